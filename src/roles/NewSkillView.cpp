/*
 * Shows the hero's skills in a panel of cells, with a bubble of details and a learn button for the
 * skill touched. The layout binds the members, onNodeLoaded gathers the cells, and onEnter fills
 * labels and cells from the hero's record and SkillCenter. Touching an icon adds a bubble as the
 * panel's child, and its button sends the learn request to the server. Panel and bubble each
 * publish themselves in their own openedView between onEnter and onExit. Without a hero, the fills
 * leave what is shown unchanged.
 */
#include "roles/NewSkillView.h"

#include <cstdio>

#include "app/Global.h"
#include "app/Strings.h"
#include "core/CCActionInterval.h"
#include "core/CCDirector.h"
#include "core/CCInteger.h"
#include "core/CCNotificationCenter.h"
#include "core/CCTouch.h"
#include "ext/CCScrollView.h"
#include "gfx/CCLabelBMFont.h"
#include "gfx/CCLabelTTF.h"
#include "gfx/CCSpriteFrameCache.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "net/records/AbstractPlayer.h"
#include "roles/Hero.h"
#include "roles/HudLinks.h"
#include "net/records/PlayerBattleAgent.h"
#include "roles/ShortcutIcon.h"
#include "roles/SkillCenter.h"
#include "ui/TagParser.h"
#include "ui/UIHelper.h"
#include "ui/widgets/TagNode.h"
#include "ui/widgets/UDButton.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
constexpr ccColor3B kGreen = {0, 255, 0};
constexpr ccColor3B kWhite = {255, 255, 255};
constexpr ccColor3B kRed = {255, 0, 0};
constexpr ccColor3B kYellow = {255, 255, 0};
constexpr ccColor3B kGrey = {166, 166, 166};
constexpr ccColor3B kTitleColour = {0, 255, 255};
constexpr int kPassiveType = 0;
constexpr int kSummonType = 15;
const CCPoint kMarkAt(123, 183);
const CCPoint kArrowAt(123, 269);
constexpr const char* kPropertyChanged = "propertyChanged";
constexpr const char* kTouchEnd = "touchEnd";

// The record's fields by what they mean.
int requiredLevel(const SkillPanelInfoBean& r) { return r.value3; }
int64_t requiredMoney(const SkillPanelInfoBean& r) { return r.value5; }
int64_t requiredExp(const SkillPanelInfoBean& r) { return r.value6; }
int maxLevel(const SkillPanelInfoBean& r) { return r.byte1; }
int currentLevel(const SkillPanelInfoBean& r) { return r.byte2; }
const std::string& description(const SkillPanelInfoBean& r) { return r.text1; }
const std::string& nextDescription(const SkillPanelInfoBean& r) { return r.text2; }

// Null while there is no hero, so callers test the result before reading it.
const PlayerBattleAgent* heroInfo() {
    Hero* hero = Hero::Instance();
    return hero ? hero->getInfo() : nullptr;
}

// Both kinds of coin count towards a price: 300 of one and 200 of the other meet a price of 500.
// Each is widened first so the sum is made in 64 bits.
int64_t heroMoney(const PlayerBattleAgent& info) {
    return static_cast<int64_t>(info.getGoldcoin()) + static_cast<int64_t>(info.getGoldcoinBill());
}

// All three needs must hold, and an exact match is enough. makeInfoNode repeats these comparisons
// to colour its lines, so a change here has to be made there too.
bool meetsRequirements(const SkillPanelInfoBean& r, const PlayerBattleAgent& info) {
    return info.getLevel() >= requiredLevel(r) && info.getExp() >= requiredExp(r) && heroMoney(info) >= requiredMoney(r);
}

std::string uiString(const char* key) { return Strings::shared()->strForKey(key); }
std::string skillString(const char* key) { return Strings::shared()->strForKey("skillInfo", key); }
std::string number(long long n) { return std::to_string(n); }

// "\n" written as two characters in the server's texts is a line break.
std::string withBreaks(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // The four characters a, backslash, n, b come out as three: a, a line break, b. The bound
        // check lets a lone backslash at the end be copied as it is, and other escapes are left
        // alone.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

void setFrame(CCSprite* sprite, const char* frame) {
    // A null sprite is ignored, and an unknown frame name leaves the sprite with the picture it
    // had.
    if (!sprite) return;
    if (CCSpriteFrame* f = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frame)) sprite->setDisplayFrame(f);
}

}  // namespace

// One skill's cell.

bool NewSkillViewCell::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    if (pTarget != this) return false;
    CCB_MEMBER_ASSIGN("_labelBg", CCSprite, m_labelBg)
    CCB_MEMBER_ASSIGN("_skillNameLabel", CCLabelTTF, m_name)
    CCB_MEMBER_ASSIGN("_skillBtn", CCSprite, m_skillBtn)
    CCB_MEMBER_ASSIGN("_skillIconSprite", SkillIcon, m_icon)
    CCB_MEMBER_ASSIGN("_levelDes", CCLabelTTF, m_levelDes)
    CCB_MEMBER_ASSIGN("_updateFlag", CCSprite, m_updateFlag)
    CCB_MEMBER_ASSIGN("_maxFlag", CCSprite, m_maxFlag)
    return false;
}

void NewSkillViewCell::onNodeLoaded(CCNode*, CCNodeLoader*) {
    // A missing member is only logged, so the methods below still test each pointer before using
    // it.
    if (!m_labelBg || !m_name || !m_skillBtn || !m_icon || !m_levelDes || !m_updateFlag || !m_maxFlag)
        CCLog("[ASSERT] NewSkillViewCell: a layout member is missing");
    if (m_updateFlag) m_updateFlag->setVisible(false);
    if (m_maxFlag) m_maxFlag->setVisible(false);
}

// Fills the cell from the record, and may be called again to refresh it. Level 0 means not learnt:
// the label then gives the level that opens the skill, red while the hero is below it. With a
// required level of 20, a hero of level 15 sees red and one of level 20 sees green.
void NewSkillViewCell::setSkillStatus(const SkillPanelInfoBean* record) {
    const PlayerBattleAgent* info = heroInfo();
    if (!record || !info) return;
    if (m_name) m_name->setString(record->skillName.c_str());
    if (m_icon) {
        m_icon->setVisible(true);
        m_icon->setEnabled(true);
    }
    const int level = currentLevel(*record);
    char text[96];
    if (level != 0) {
        if (m_icon) m_icon->setColor(kWhite);
        std::snprintf(text, sizeof text, "%d%s", level, uiString("level").c_str());
        if (m_levelDes) {
            m_levelDes->setString(text);
            m_levelDes->setColor(kGreen);
        }
        setFrame(m_skillBtn, kLearnedFrame);
    } else {
        if (m_icon) m_icon->setColor(kGrey);
        std::snprintf(text, sizeof text, "%d%s%s", requiredLevel(*record), uiString("level").c_str(), uiString("open").c_str());
        if (m_levelDes) {
            m_levelDes->setString(text);
            m_levelDes->setColor(info->getLevel() < requiredLevel(*record) ? kRed : kGreen);
        }
        setFrame(m_skillBtn, kLockedFrame);
    }
    // Learning counts as an upgrade: level 0 of 5 qualifies once the needs are met, while 5 of 5
    // does not, however rich the hero is.
    const bool upgradable = level != maxLevel(*record) && meetsRequirements(*record, *info);
    if (!m_updateFlag) return;
    if (upgradable) {
        // An arrow already bobbing is left alone, so a refresh does not make it jump. Otherwise it
        // is stopped and put back at its start first, because the move is relative and would carry
        // on from wherever the arrow stood.
        if (!m_updateFlag->isVisible() || m_updateFlag->numberOfRunningActions() == 0) {
            m_updateFlag->stopAllActions();
            m_updateFlag->setPosition(kArrowAt);
            CCActionInterval* up = CCMoveBy::create(kArrowSeconds, CCPoint(0, kArrowBob));
            // The move and its reverse cancel out, so each round ends where it began and the arrow
            // does not drift.
            m_updateFlag->runAction(CCRepeatForever::create(CCSequence::createWithTwoActions(up, up->reverse())));
        }
        m_updateFlag->setVisible(true);
        return;
    }
    m_updateFlag->stopAllActions();
    m_updateFlag->setVisible(false);
    if (m_maxFlag) m_maxFlag->setVisible(level == maxLevel(*record));
}

// The panel.

NewSkillView::~NewSkillView() {
    // Cleared only if it still points here, so a panel opened since then keeps its place.
    if (openedView == this) openedView = nullptr;
}

bool NewSkillView::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    if (pTarget != this) return false;
    CCB_MEMBER_ASSIGN("_curLevel", CCLabelBMFont, m_curLevel)
    CCB_MEMBER_ASSIGN("_curExp", CCLabelBMFont, m_curExp)
    CCB_MEMBER_ASSIGN("_curMoney", CCLabelBMFont, m_curMoney)
    CCB_MEMBER_ASSIGN("_lblXiuWeiValue", CCLabelTTF, m_training)
    CCB_MEMBER_ASSIGN("close", UDButton, m_close)
    static const char* const kCellNames[kCells] = {"_skill0", "_skill1", "_skill2", "_skill3", "_skill4"};
    for (int i = 0; i < kCells; ++i) CCB_MEMBER_ASSIGN(kCellNames[i], NewSkillViewCell, m_cellMembers[i])
    return false;
}

void NewSkillView::onNodeLoaded(CCNode*, CCNodeLoader*) {
    m_cells.clear();
    // Unbound cells are dropped and the rest close up: without _skill2, index 2 would give the
    // cell of _skill3.
    for (NewSkillViewCell* cell : m_cellMembers) {
        if (cell) m_cells.push_back(cell);
    }
    if (m_close) m_close->registerMenuHandler(this, menu_selector(NewSkillView::close));
}

void NewSkillView::onEnter() {
    ccbClass::onEnter();
    openedView = this;
    if (const PlayerBattleAgent* info = heroInfo(); info && m_curLevel)
        m_curLevel->setString(number(info->getLevel()).c_str());
    showExp();
    showMoney();
    setSkillInfos();
    // The observer goes in after the first fill and comes out in onExit. The notification center
    // does not retain its observers, so one left behind would be called after the panel is gone.
    // The null object accepts the notification whatever it carries.
    CCNotificationCenter::sharedNotificationCenter()->addObserver(
        this, callfuncO_selector(NewSkillView::rolePropertyChanged), kPropertyChanged, nullptr);
    showTraining();
    // Opening the panel clears the notice on its menu item. With no HUD link installed the call
    // does nothing.
    hud_links::call(hudLinks.menuItemNoticeGone, kSkillMenuItem);
}

void NewSkillView::onExit() {
    CCNotificationCenter::sharedNotificationCenter()->removeObserver(this, kPropertyChanged);
    if (openedView == this) openedView = nullptr;
    ccbClass::onExit();
}

bool NewSkillView::ccTouchBegan(CCTouch* pTouch, CCEvent*) { return isVisible() && touchInSelf(this, pTouch); }

void NewSkillView::showExp() {
    const PlayerBattleAgent* info = heroInfo();
    if (info && m_curExp) m_curExp->setString(number(info->getExp()).c_str());
}

void NewSkillView::showMoney() {
    const PlayerBattleAgent* info = heroInfo();
    // The bill amount comes first: 200 in bills and 300 in coins show as 200/300.
    if (info && m_curMoney)
        m_curMoney->setString((number(info->getGoldcoinBill()) + "/" + number(info->getGoldcoin())).c_str());
}

void NewSkillView::showTraining() {
    const PlayerBattleAgent* info = heroInfo();
    if (!info || !m_training) return;
    char text[32];
    // The value is held in tenths, so 125 shows as 12.5; dividing by 10.0 rather than 10 keeps the
    // fraction.
    std::snprintf(text, sizeof text, "%.1f", info->getTrainValue() / 10.0);
    m_training->setString(text);
}

// Only the labels: the hero's own-field handler refreshes the cells and the bubble.
void NewSkillView::rolePropertyChanged(CCObject* object) {
    // The notification carries the changed field's id as a CCInteger; another kind of object, or a
    // field not listed here, changes nothing.
    auto* member = dynamic_cast<CCInteger*>(object);
    if (!member) return;
    switch (member->getValue()) {
    case kPlayerMem_Exp: showExp(); break;
    // The two amounts share one label, so a change in either redraws both.
    case kPlayerMem_Goldcoin:
    case kPlayerMem_GoldcoinBill: showMoney(); break;
    case kPlayerMem_TrainValue: showTraining(); break;
    default: break;
    }
}

// Puts skill i into cell i - 1, starting at 1 because entry 0 has no cell. With 6 levels in the
// list, skills 1 to 5 go to cells 0 to 4. Entries beyond the last cell get null from getCell and
// are passed over.
void NewSkillView::setSkillInfos() {
    const PlayerBattleAgent* info = heroInfo();
    if (!info) return;
    SkillCenter* skills = SkillCenter::Instance();
    const int n = static_cast<int>(info->getSkillCurLevels().size());
    for (int i = 1; i < n; ++i) {
        NewSkillViewCell* cell = getCell(i - 1);
        if (!cell) continue;
        const int id = skills->getSkillIdAtIndex(i);
        if (SkillIcon* icon = cell->getSkillIcon()) {
            icon->setSwallowTouch(false);
            icon->setAllowTouchMove(false);
            icon->registerMenuHandler(this, menu_selector(NewSkillView::skillIconTouched));
            setFrame(icon, skills->getIconNameBySkillId(id).c_str());
            // A second fill meets the same icons again, and the search keeps each of them in the
            // list once.
            if (std::find(m_icons.begin(), m_icons.end(), icon) == m_icons.end()) m_icons.push_back(icon);
            // Only the last three digits become the tag, so an id of 12034 gives 34.
            icon->setTag(id % 1000);
        }
        const SkillPanelInfoBean* record = skills->getSkillInfo(id);
        if (record) cell->setSkillStatus(record);
        const char* mark = nullptr;
        // An active skill is marked by whether it is aimed at a group, whatever its type. The type
        // is looked at only for other skills that have a record, and one that is neither passive
        // nor summoning gets no mark.
        if (auto* active = dynamic_cast<ActiveSkill*>(skills->getSkillById(id))) {
            mark = active->isToGroup() ? "jineng_icon_sign03.png" : "jineng_icon_sign04.png";
        } else if (record) {
            const int type = skills->getSkillType(id);
            mark = type == kPassiveType ? "jineng_icon_sign06.png" : type == kSummonType ? "jineng_icon_sign05.png" : nullptr;
        }
        constexpr int kMarkTag = 7;
        // The old mark goes first, so that repeated fills do not stack marks and a skill that no
        // longer has one loses it.
        cell->removeChildByTag(kMarkTag);
        if (mark) {
            if (CCSprite* sprite = CCSprite::createWithSpriteFrameName(mark)) {
                sprite->setPosition(kMarkAt);
                cell->addChild(sprite, 1, kMarkTag);
            }
        }
    }
}

void NewSkillView::skillIconTouched(CCObject* sender) {
    auto* icon = dynamic_cast<SkillIcon*>(sender);
    if (!icon) return;
    // As a child of the panel the bubble leaves with it. create gives null when the icon has no
    // skill record, and then nothing opens.
    if (NewSkillViewTips* tips = NewSkillViewTips::create(icon, icon->getSkillInfo())) addChild(tips, 10);
}

// Removal may drop the last reference to the panel, so nothing may use it after this call.
void NewSkillView::close(CCObject*) { removeFromParentAndCleanup(true); }

NewSkillViewCell* NewSkillView::getCell(int index) const {
    // The sign is tested before the cast, since -1 as a size_t would be a huge index.
    return index >= 0 && static_cast<size_t>(index) < m_cells.size() ? m_cells[static_cast<size_t>(index)] : nullptr;
}

CCNode* NewSkillView::getSkillCell(int index) { return getCell(index); }
CCNode* NewSkillView::getCloseBtn() { return m_close; }

// The details bubble.

NewSkillViewTips::NewSkillViewTips() : m_parser(std::make_unique<TagParser>()) { m_parser->setRowInterval(kRowInterval); }

NewSkillViewTips::~NewSkillViewTips() {
    if (openedView == this) openedView = nullptr;
}

// Null without an icon or a record. The bubble comes back autoreleased, so the caller must add it
// to a parent to keep it.
NewSkillViewTips* NewSkillViewTips::create(CCNode* icon, const SkillPanelInfoBean* record) {
    if (!icon || !record) return nullptr;
    auto* tips = new NewSkillViewTips();
    if (!tips->initWith(icon, record)) {
        delete tips;
        return nullptr;
    }
    tips->autorelease();
    return tips;
}

bool NewSkillViewTips::initWith(CCNode* icon, const SkillPanelInfoBean* record) {
    // Without the panel's frame a plain sprite is set up instead, so the bubble opens without its
    // background.
    if (!initWithSpriteFrameName("tips_panel.png") && !init()) return false;
    setContentSize(CCSize(kWidth, kHeight));
    // The id is kept rather than the record, and refreshInfoNode looks the record up again by it.
    m_skillId = record->skillId;
    const CCSize iconSize = icon->getContentSize();
    // The icon's place is saved in world coordinates because the bubble has no parent yet;
    // autoAdjustPosition uses it on entering. The icon itself is not kept, so it may go away while
    // the bubble is up.
    m_iconCentre = icon->convertToWorldSpace(CCPoint(iconSize.width / 2, iconSize.height / 2));
    m_iconSize = iconSize;

    CCScale9Sprite* titleBox = CCScale9Sprite::createWithSpriteFrameName("tips_panel_textbox.png");
    if (!titleBox) titleBox = CCScale9Sprite::create();
    titleBox->setAnchorPoint(CCPoint(0.5f, 0.5f));
    titleBox->setContentSize(CCSize(260, 40));
    titleBox->setPosition(CCPoint(165, 480));
    addChild(titleBox);
    CCLabelTTF* title = CCLabelTTF::create(record->skillName.c_str(), "Arial", 24);
    title->setColor(kTitleColour);
    title->setPosition(CCPoint(130, 20));
    Global::Instance()->addStroke(title, ccc3(0, 0, 0), 1);
    titleBox->addChild(title);

    m_closeBtn = UDButton::createWithSpriteFrameName("tips_button_close.png");
    // An empty button stands in when the frame is missing, since the pointer is used straight
    // away.
    if (!m_closeBtn) m_closeBtn = UDButton::create();
    m_closeBtn->setPosition(CCPoint(320, 510));
    m_closeBtn->registerMenuHandler(this, menu_selector(NewSkillViewTips::closeTips));
    addChild(m_closeBtn, 1);

    m_funcBtn = UDButton::createWithSpriteFrameName("tips_button_normal.png");
    if (!m_funcBtn) m_funcBtn = UDButton::create();
    m_funcBtn->setPosition(CCPoint(165, 40));
    m_funcBtn->registerMenuHandler(this, menu_selector(NewSkillViewTips::funcBtnClicked));
    addChild(m_funcBtn, 1);
    m_funcLabel = CCLabelBMFont::create("", "font/font_button.fnt");
    if (m_funcLabel) {
        const CCSize size = m_funcBtn->getContentSize();
        m_funcLabel->setPosition(CCPoint(size.width / 2, size.height / 2));
        m_funcBtn->addChild(m_funcLabel);
    }
    // The text area leaves 10 at each side, 70 below for the button and the remaining 80 above for
    // the title.
    m_scroll = CCScrollView::create(CCSize(kWidth - 20, kHeight - 150));
    m_scroll->setDirection(kCCScrollViewDirectionVertical);
    m_scroll->setPosition(CCPoint(10, 70));
    addChild(m_scroll);
    // This comes last because makeInfoNode also sets the button's label and enabled state, and
    // placeInfo needs the scroll view.
    placeInfo(makeInfoNode(record));
    return true;
}

void NewSkillViewTips::placeInfo(CCNode* info) {
    // With nothing to show, the text already in the bubble stays.
    if (!info) return;
    m_scroll->setContainer(info);
    m_scroll->setContentSize(info->getContentSize());
    // The offset lines up the tops, as the origin is at the bottom left. Text 500 high in a view
    // of 300 gives -200, so reading starts at the first line; text 200 high gives 100 and sits at
    // the top.
    const float top = m_scroll->getViewSize().height - info->getContentSize().height;
    m_scroll->setContentOffset(CCPoint(0, top), false);
}

// Writes the skill's details as markup and has the parser turn them into a node. It also sets the
// button's label and enabled state, so each call brings the button up to date with the text.
// Without a record or a hero it returns null before changing either.
CCNode* NewSkillViewTips::makeInfoNode(const SkillPanelInfoBean* record) {
    const PlayerBattleAgent* info = heroInfo();
    if (!record || !info) return nullptr;
    SkillCenter* skills = SkillCenter::Instance();
    const int level = currentLevel(*record);
    const bool learned = level != 0;
    if (m_funcLabel) m_funcLabel->setString(uiString(learned ? "levelUp" : "study").c_str());
    std::string m;
    auto line = [&m](const ccColor3B& colour, const std::string& text) { TagParser::addText(m, colour, kTextSize, text); };
    line(kGreen, skillString("skillLevel"));
    const int heroLevel = skills->getSkillLevelBySkillId(m_skillId, true);
    line(kWhite, heroLevel == 0 ? skillString("notStudy") : number(heroLevel) + uiString("level"));
    TagParser::addChangeLine(m);
    if (const ActiveSkill* active = skills->getActiveSkillById(m_skillId)) {
        const bool magic = active->isSpendMagic();
        line(kGreen, skillString("attackType"));
        line(kWhite, skillString(magic ? "attackMagic" : "attackPhy"));
        TagParser::addChangeLine(m);
        const std::vector<int32_t>& costs = magic ? active->getMpSpend() : active->getAngerSpend();
        // Costs are listed from level 1, so level 3 reads entry 2. An unlearnt skill, a level
        // beyond the list or a cost of zero shows no cost line.
        if (level >= 1 && static_cast<size_t>(level) <= costs.size() && costs[static_cast<size_t>(level) - 1] != 0) {
            line(kGreen, skillString(magic ? "magicCost" : "angerCost"));
            line(kWhite, number(costs[static_cast<size_t>(level) - 1]));
        }
        TagParser::addChangeLine(m);
        // An unlearnt skill has only its next level to describe. Of 5 levels, level 0 shows the
        // next description, level 2 shows its own and then the next, and level 5 shows its own
        // alone.
        line(learned ? kGreen : kRed, skillString(learned ? "skillDes" : "nextLevel"));
        line(kWhite, withBreaks(learned ? description(*record) : nextDescription(*record)));
        TagParser::addBlankLineByRow(m, 1);
        if (learned && level < maxLevel(*record)) {
            line(kRed, skillString("nextLevel"));
            line(kWhite, withBreaks(nextDescription(*record)));
        }
    } else if (skills->getSkillType(m_skillId) == kPassiveType) {
        // A passive skill gets one description and no cost. A skill that is neither active nor
        // passive goes straight from its level to the upgrade needs.
        line(kGreen, skillString("pssiveSkill"));
        TagParser::addChangeLine(m);
        line(kGreen, skillString("skillDes"));
        line(kWhite, withBreaks(learned ? description(*record) : nextDescription(*record)));
        TagParser::addChangeLine(m);
    }
    // True when there is no further level: 5 of 5 gives 6 > 5, while 4 of 5 gives 5 > 5, which is
    // false.
    const bool pastMax = level + 1 > maxLevel(*record);
    TagParser::addBlankLineByRow(m, 1);
    line(kYellow, skillString("upgradeNeed"));
    if (pastMax) line(kYellow, skillString("maxLevel"));
    TagParser::addChangeLine(m);
    if (pastMax) {
        line(kWhite, skillString("levelFull"));
    } else {
        line(kGreen, skillString("needLevel"));
        // An unmet need is red and a met one white, by the same tests as meetsRequirements, so the
        // button is enabled exactly when none of the three is red.
        line(info->getLevel() < requiredLevel(*record) ? kRed : kWhite, number(requiredLevel(*record)));
        TagParser::addChangeLine(m);
        line(kGreen, skillString("needExp"));
        line(info->getExp() >= requiredExp(*record) ? kWhite : kRed, number(requiredExp(*record)));
        TagParser::addChangeLine(m);
        line(kGreen, skillString("needMoney"));
        line(heroMoney(*info) < requiredMoney(*record) ? kRed : kWhite, number(requiredMoney(*record)));
        TagParser::addChangeLine(m);
    }
    if (m_funcBtn) m_funcBtn->setEnabled(!pastMax && meetsRequirements(*record, *info), false, true);
    m_markup = m;
    return m_parser->makeTag(kTextWidth, m, false, 0, 0, "Arial", "ffffff");
}

void NewSkillViewTips::refreshInfoNode() {
    placeInfo(makeInfoNode(SkillCenter::Instance()->getSkillInfo(m_skillId)));
}

void NewSkillViewTips::onEnter() {
    CCScale9Sprite::onEnter();
    openedView = this;
    // Done on entering because the position has to be turned into the parent's coordinates.
    autoAdjustPosition();
}

void NewSkillViewTips::onExit() {
    CCNotificationCenter::sharedNotificationCenter()->removeAllObservers(this);
    // Reset along with the observers; otherwise a bubble that entered again would not register for
    // the end of a touch.
    m_watchingTouchEnd = false;
    if (openedView == this) openedView = nullptr;
    CCScale9Sprite::onExit();
}

// Opens the bubble towards the roomier side of the window. In a 960 by 640 window, an icon of 90
// by 90 centred at (800, 500) gives anchor (1, 1) at (770, 470), so the bubble spreads left and
// down. Moving by a third of the icon, less than half, keeps that corner over the icon.
void NewSkillViewTips::autoAdjustPosition() {
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    CCPoint at = m_iconCentre;
    CCPoint anchor;
    if (at.x > win.width / 2) {
        anchor.x = 1;
        at.x -= m_iconSize.width / 3;
    } else {
        anchor.x = 0;
        at.x += m_iconSize.width / 3;
    }
    if (at.y > win.height / 2) {
        anchor.y = 1;
        at.y -= m_iconSize.height / 3;
    } else {
        anchor.y = 0;
        at.y += m_iconSize.height / 3;
    }
    // Kept inside the window: the bubble's corner from its anchor.
    const CCSize size = getContentSize();
    float left = at.x - anchor.x * size.width;
    float bottom = at.y - anchor.y * size.height;
    // The lower limit is applied last, so a bubble too large for the window is held at the left or
    // bottom edge and runs over the other one.
    left = std::max(kEdge, std::min(left, win.width - kEdge - size.width));
    bottom = std::max(kEdge, std::min(bottom, win.height - kEdge - size.height));
    setAnchorPoint(anchor);
    // setPosition places the anchor, so the anchor's share of the size is added back to the corner
    // just limited.
    const CCPoint worldPoint(left + anchor.x * size.width, bottom + anchor.y * size.height);
    setPosition(getParent() ? getParent()->convertToNodeSpace(worldPoint) : worldPoint);
}

void NewSkillViewTips::funcBtnClicked(CCObject*) {
    // The request carries only the last two digits of the id: 12034 is sent as 34. Nothing shown
    // changes here; the text stays until refreshInfoNode is called.
    NetworkLogic::send_message(GameMessageFactory::construct_LEARN_SKILL_REQ(0, static_cast<int16_t>(m_skillId % 100)));
    if (Global::Instance()->isGuideing()) Global::Instance()->sendGuideTargetClickNotify(this);
}

CCNode* NewSkillViewTips::getLearnBtn() { return m_funcBtn; }

// A touch inside is claimed. One outside is let through to what lies beneath, and since an
// unclaimed touch brings no ccTouchEnded, the bubble closes on the touch-end notification instead.
// The flag stops a second finger from registering the observer twice.
bool NewSkillViewTips::ccTouchBegan(CCTouch* pTouch, CCEvent*) {
    if (touchInSelf(this, pTouch)) return true;
    if (!m_watchingTouchEnd) {
        CCNotificationCenter::sharedNotificationCenter()->addObserver(this, callfuncO_selector(NewSkillViewTips::touchAllEnd),
                                                                      kTouchEnd, nullptr);
        m_watchingTouchEnd = true;
    }
    return false;
}

void NewSkillViewTips::touchAllEnd(CCObject*) { closeTips(); }

// Leaving the parent runs onExit, which takes the observers out. The bubble may be destroyed by
// this, so nothing may follow.
void NewSkillViewTips::closeTips(CCObject*) { removeFromParentAndCleanup(true); }
