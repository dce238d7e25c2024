/*
 * Shows gang skills as cells and as a tip of their effects, and sends the request to learn a
 * skill's next level. A cell is read from its layout, which binds labels and button by name, and
 * is then filled from a borrowed skill record and from the hero's level string, looked up by the
 * cell's position. While the cell is on stage, a notification from the hero makes it read that
 * level again. A click checks the hero's contribution and gold before the request goes out. The
 * tip is independent of the cells: it gets record and level from its caller and turns them into
 * one tagged text.
 */
#include "features/gangs/ui/GangSkill.h"

#include <cstdio>
#include <cstring>

#include "app/GlobalUI.h"
#include "app/Strings.h"
#include "app/TextFormat.h"
#include "core/CCNotificationCenter.h"
#include "core/CCTouch.h"
#include "features/activities/ActivityUi.h"
#include "features/gangs/ui/GangList.h"
#include "features/gangs/ui/MyGang.h"
#include "gfx/CCLabelTTF.h"
#include "gfx/CCSprite.h"
#include "gfx/CCTextureCache.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "roles/Hero.h"
#include "ui/AlertView.h"
#include "ui/TagParser.h"
#include "ui/widgets/UDButtonClose.h"
#include "ui/widgets/UDFormatText.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
constexpr const char* kSkillTable = "skillInfo";
constexpr ccColor3B kGreen = {0, 255, 0};
constexpr ccColor3B kWhite = {255, 255, 255};
constexpr ccColor3B kRed = {255, 0, 0};
constexpr ccColor3B kNameColour = {0, 255, 255};

std::string skillText(const char* key) { return Strings::shared()->strForKey(kSkillTable, key); }

// The two characters "\n" in the server's descriptions are a line break.
std::string withBreaks(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    size_t from = 0;
    // For the four characters a\nb the marker is found at 1: "a" and a real line break are
    // appended, and the search goes on from 3, behind both marker characters.
    for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", from)) {
        out.append(text, from, at - from).push_back('\n');
        from = at + 2;
    }
    // Appends the rest behind the last marker. Without a marker that is the whole text; with a
    // marker at the very end, from equals the size and nothing is added.
    return out.append(text, from, std::string::npos);
}

const std::string& heroLevels() {
    // A reference is returned, so the empty string for the case without a hero must outlive the
    // call.
    static const std::string none;
    Hero* hero = Hero::Instance();
    return hero ? hero->getInfo()->getGuildSkillLevels() : none;
}
}  // namespace

// The level string holds one byte per skill. The result -1 means no such position and differs from
// 0, which is a level.
int gangskill::heroLevelAt(int index) {
    const std::string& levels = heroLevels();
    if (index < 0 || static_cast<size_t>(index) >= levels.size()) return -1;
    // char may be signed: without the cast a byte of 200 would come out as -56 and callers would
    // take it for a missing level.
    return static_cast<uint8_t>(levels[static_cast<size_t>(index)]);
}

int gangskill::heroLevelCount() { return static_cast<int>(heroLevels().size()); }

// ---- GangSkillIcon ----

GangSkillIcon* GangSkillIcon::createWithData(const SkillPanelInfoBean* skill) {
    auto* icon = new GangSkillIcon();
    if (icon->initWithSpriteFrameName(kEmptyFrame) && icon->initWithData(skill)) {
        icon->autorelease();
        return icon;
    }
    // The icon has not been autoreleased yet, so a plain delete is right here.
    delete icon;
    return nullptr;
}

CCTexture2D* GangSkillIcon::iconTexture(int32_t skillId) {
    char path[64];
    // The remainder counts from 0 and the files from 1: id 50001003 gives remainder 3 and file
    // number 4.
    std::snprintf(path, sizeof path, kIconFormat, static_cast<int>(skillId % gangskill::kSkillIdBase) + 1);
    CCTextureCache* cache = CCTextureCache::sharedTextureCache();
    if (CCTexture2D* texture = cache->addImage(path)) return texture;
    CCLog("execute GangSkillIcon::getIconTexture error! could not find the file: %s", path);
    // This can be null as well, which is why initWithData tests the texture again.
    return cache->addImage(kFallbackIcon);
}

// Serves the first set-up and later refreshes alike, since a cell calls it again on the icon it
// already has.
bool GangSkillIcon::initWithData(const SkillPanelInfoBean* skill) {
    if (!skill) return false;
    setAnchorPoint(CCPoint(0.5f, 0.5f));
    setEnabled(true, false, false);
    enableDoubleTouchMode(false);
    setIdentifier(skill->skillId);
    CCTexture2D* texture = iconTexture(skill->skillId);
    if (!texture) return false;
    setImage(CCSprite::createWithTexture(texture));
    return true;
}

// ---- GangSkillCell ----

GangSkillCell* GangSkillCell::createWithData(const SkillPanelInfoBean* skill, int index) {
    // The loader has to be registered before the layout is read, or the reader cannot create the
    // class by its name.
    registerLayoutClass<GangSkillCellLoader>(kClassName);
    GangSkillCell* cell = createFile(kClassName, ganglayout::kFolder);
    if (!cell) return nullptr;
    // A null skill is allowed and gives an empty slot, so the cell is returned whatever the
    // record.
    cell->initWithData(skill, index);
    return cell;
}

bool GangSkillCell::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    if (pTarget != this) return false;
    CCB_MEMBER_ASSIGN("skillNameLab", CCLabelTTF, m_skillNameLab)
    CCB_MEMBER_ASSIGN("conditionLayer", CCNode, m_conditionLayer)
    CCB_MEMBER_ASSIGN("offerPriceLab", CCNode, m_offerPriceLab)
    CCB_MEMBER_ASSIGN("moneyPriceLab", CCNode, m_moneyPriceLab)
    CCB_MEMBER_ASSIGN("infoLab", CCLabelTTF, m_infoLab)
    CCB_MEMBER_ASSIGN("maxLevelLab", CCLabelTTF, m_maxLevelLab)
    CCB_MEMBER_ASSIGN("levelUp", UDButton, m_levelUp)
    return false;
}

void GangSkillCell::onNodeLoaded(CCNode*, CCNodeLoader*) {
    for (CCLabelTTF* label : {m_skillNameLab, m_infoLab, m_maxLevelLab}) {
        if (label) AddStroke(label);
    }
    if (m_levelUp) m_levelUp->registerMenuHandler(this, menu_selector(GangSkillCell::levelUp));
}

// Finds a bound node by its layout name. Null means either an unknown name or a node the layout
// did not bind.
CCNode* GangSkillCell::node(const char* member) const {
    const std::pair<const char*, CCNode*> members[] = {
        {"skillNameLab", m_skillNameLab}, {"conditionLayer", m_conditionLayer}, {"offerPriceLab", m_offerPriceLab},
        {"moneyPriceLab", m_moneyPriceLab}, {"infoLab", m_infoLab},           {"maxLevelLab", m_maxLevelLab},
        {"levelUp", m_levelUp}};
    for (const auto& [name, node] : members) {
        if (std::strcmp(name, member) == 0) return node;
    }
    return nullptr;
}

int GangSkillCell::gangLevel() {
    MyGang* gang = MyGang::singleton;
    return gang ? gang->getGangInfo().getValue1() : 0;
}

void GangSkillCell::showName(int level) {
    if (m_skillNameLab && m_skill) {
        m_skillNameLab->setString(
            fillParts(ganglayout::text("skillName"), {std::to_string(level), m_skill->skillName}).c_str());
    }
}

bool GangSkillCell::initWithData(const SkillPanelInfoBean* skill, int index) {
    m_idx = index;
    // Only the pointer is kept, and levelUp and levelChangeCallBack read through it later, so the
    // record must outlive its use by the cell.
    m_skill = skill;
    const bool shown = skill != nullptr;
    for (CCNode* node : {static_cast<CCNode*>(m_skillNameLab), m_offerPriceLab, m_moneyPriceLab,
                         static_cast<CCNode*>(m_infoLab)}) {
        if (node) node->setVisible(shown);
    }
    // A first setting for both cases; with a record it is narrowed further down, once level and
    // gang are known.
    if (m_levelUp) m_levelUp->setEnabled(shown, true, true);
    if (!skill) {
        // An empty slot of the grid.
        if (m_conditionLayer) m_conditionLayer->setVisible(false);
        if (m_maxLevelLab) m_maxLevelLab->setVisible(false);
        return true;
    }
    const int level = gangskill::heroLevelAt(index);
    const bool known = level >= 0;
    if (known) showName(level);
    // Outside the hero's levels the skill cannot rise.
    const bool canRise = known && level < gangskill::maxLevel(*skill);
    if (m_conditionLayer) m_conditionLayer->setVisible(canRise);
    if (m_maxLevelLab) m_maxLevelLab->setVisible(!canRise);
    if (canRise) {
        activityui::setLabelString(m_offerPriceLab, std::to_string(gangskill::contributionCost(*skill)));
        activityui::setLabelString(m_moneyPriceLab, std::to_string(gangskill::goldCost(*skill)));
    }
    const int required = gangskill::requiredGangLevel(*skill);
    // Without the gang window there is no gang level to compare with, so the label is left as it
    // is. The string from fillParts lives until the end of the statement, long enough for its
    // c_str.
    if (m_infoLab && MyGang::singleton) {
        m_infoLab->setString(
            gangLevel() < required ? fillParts(ganglayout::text("skillInfo"), {std::to_string(required)}).c_str() : "");
    }
    // Both conditions must hold: a skill that needs gang level 4 stays disabled at gang level 3.
    // Without the gang window gangLevel gives 0, so any positive requirement disables the button.
    if (m_levelUp) m_levelUp->setEnabled(canRise && gangLevel() >= required, true, true);

    // The icon is made once, with the first record, and later only gets new data, so icons do not
    // pile up on the cell.
    if (m_icon) {
        m_icon->initWithData(skill);
    } else if ((m_icon = GangSkillIcon::createWithData(skill))) {
        m_icon->setPosition(CCPoint(kIconX, kIconY));
        addChild(m_icon);
    }
    return true;
}

void GangSkillCell::setSkillIconDelegate(UDPageCellDelegate* delegate) {
    // The delegate is not remembered, so this has an effect only after initWithData has made the
    // icon. A null delegate leaves the earlier one in place.
    if (delegate && m_icon) m_icon->setDelegate(delegate);
}

// The notification's object is not used. The cell reads its own level by position, so one
// notification serves all cells.
void GangSkillCell::levelChangeCallBack(CCObject*) {
    if (!m_skill) return;
    const int level = gangskill::heroLevelAt(m_idx);
    if (level < 0) return;
    showName(level);
    const bool canRise = level < gangskill::maxLevel(*m_skill);
    if (m_conditionLayer) m_conditionLayer->setVisible(canRise);
    if (m_maxLevelLab) m_maxLevelLab->setVisible(!canRise);
}

void GangSkillCell::levelUp(CCObject*) {
    Hero* hero = Hero::Instance();
    if (!m_skill || !hero) return;
    const std::string next = std::to_string(gangskill::recordLevel(*m_skill) + 1);
    const int64_t contribution = hero->getGangHelptribute();
    const int64_t contributionCost = gangskill::contributionCost(*m_skill);
    // Contribution is tested before gold, and the first shortage ends the call, so one alert
    // appears at most. Holding 300 of 500 reports 200 missing; holding exactly the cost passes.
    if (contribution < contributionCost) {
        AlertView::Instance()->show(fillParts(ganglayout::text("gangHelptribute_less"),
                                              {m_skill->skillName, next, std::to_string(contributionCost - contribution)})
                                        .c_str());
        return;
    }
    const int64_t gold = hero->getInfo()->getGoldcoin();
    const int64_t goldCost = gangskill::goldCost(*m_skill);
    if (gold < goldCost) {
        AlertView::Instance()->show(
            fillParts(ganglayout::text("goldcoin_less"), {m_skill->skillName, next, std::to_string(goldCost - gold)})
                .c_str());
        return;
    }
    CCLog("_skillId = %d", m_skill->skillId);
    // The request carries only the last two digits of the id, so 50001003 is sent as 3. The cell's
    // own display is not touched here; it follows when the hero's level notification arrives.
    NetworkLogic::send_message(
        GameMessageFactory::construct_LEARN_SKILL_REQ(gangskill::kGangKind, static_cast<int16_t>(m_skill->skillId % 100)));
}

void GangSkillCell::onEnter() {
    ccbClass::onEnter();
    CCNotificationCenter::sharedNotificationCenter()->addObserver(
        this, callfuncO_selector(GangSkillCell::levelChangeCallBack), Hero::kGangSkillLevelChanged, nullptr);
}

void GangSkillCell::onExit() {
    // The notification centre does not retain its observers, so a cell that left without this
    // could be called after its destruction.
    CCNotificationCenter::sharedNotificationCenter()->removeObserver(this, Hero::kGangSkillLevelChanged);
    ccbClass::onExit();
}

// ---- GangSkillInfoView ----

GangSkillInfoView* GangSkillInfoView::create() {
    auto* view = new GangSkillInfoView();
    if (view->init()) {
        view->autorelease();
        return view;
    }
    delete view;
    return nullptr;
}

bool GangSkillInfoView::init() {
    // A missing panel frame is no failure: the view falls back to an empty scale sprite of the
    // same size.
    if (!initWithSpriteFrameName(kPanelFrame) && !CCScale9Sprite::init()) return false;
    setPreferredSize(CCSize(kWidth, kHeight));
    setContentSize(CCSize(kWidth, kHeight));
    CCNode* textBox = activityui::panel(kTextBoxFrame, CCSize(260, 40));
    textBox->ignoreAnchorPointForPosition(false);
    textBox->setAnchorPoint(CCPoint(0.5f, 0.5f));
    textBox->setPosition(CCPoint(165, 480));
    addChild(textBox);
    m_name = CCLabelTTF::create("", "Arial", 24);
    m_name->setColor(kNameColour);
    // The middle of the 260 by 40 text box, whose child the label is.
    m_name->setPosition(CCPoint(130, 20));
    AddStroke(m_name);
    textBox->addChild(m_name);
    m_close = UDButtonClose::createWithSpriteFrameName(kCloseFrame);
    if (!m_close) m_close = UDButtonClose::create();
    if (m_close) {
        m_close->setPosition(CCPoint(320, 510));
        m_close->registerMenuHandler(this, menu_selector(GangSkillInfoView::closeClicked));
        // The order 1 keeps the button above the text box added below with the default order 0.
        addChild(m_close, 1);
    }
    m_info = UDFormatText::createWithContentSize(CCSize(320, 420));
    // The close button may be missing, the text box may not: initWithData uses m_info without a
    // test.
    if (!m_info) return false;
    m_info->setPosition(CCPoint(5, 20));
    addChild(m_info);
    return true;
}

GangSkillInfoView* GangSkillInfoView::createWithData(const SkillPanelInfoBean* skill, int level) {
    if (!skill) return nullptr;
    GangSkillInfoView* view = create();
    // create has already autoreleased the view, so nothing needs freeing on this path.
    if (!view || !view->initWithData(skill, level)) return nullptr;
    return view;
}

bool GangSkillInfoView::initWithData(const SkillPanelInfoBean* skill, int level) {
    if (!skill) return false;
    m_name->setString(skill->skillName.c_str());
    m_info->setIsDynamicSize_y(true);
    m_info->setText(makeSkillInfoStr(*skill, level), false, kTextSize);
    return true;
}

// Level 0 shows only the next effect. With a maximum of 5, level 3 shows the current effect and
// then the next one, and level 5 only the current one.
std::string GangSkillInfoView::makeSkillInfoStr(const SkillPanelInfoBean& skill, int level) {
    std::string str;
    auto line = [&str](const ccColor3B& colour, const std::string& text) {
        TagParser::addText(str, colour, kTextSize, text);
    };
    line(kGreen, skillText("skillLevel"));
    line(kWhite, std::to_string(level));
    TagParser::addChangeLine(str);
    line(kGreen, skillText("attackType"));
    line(kWhite, skillText("pssive"));
    TagParser::addChangeLine(str);
    TagParser::addBlankLineByRow(str, 1);
    if (level <= 0) {
        line(kRed, skillText("nextLevel"));
        line(kWhite, withBreaks(gangskill::nextDescription(skill)));
    } else {
        line(kGreen, skillText("skillDes"));
        line(kWhite, withBreaks(gangskill::currentDescription(skill)));
    }
    TagParser::addBlankLineByRow(str, 1);
    if (level > 0 && level < gangskill::maxLevel(skill)) {
        line(kRed, skillText("nextLevel"));
        line(kWhite, withBreaks(gangskill::nextDescription(skill)));
    }
    return str;
}

bool GangSkillInfoView::ccTouchBegan(CCTouch* pTouch, CCEvent*) {
    return claimTouchOrClose(this, pTouch);
}

void GangSkillInfoView::closeClicked(CCObject*) {
    // Removal from the parent can drop the last reference while the button's click is still
    // running. The extra retain, given back by the autorelease pool, keeps the view alive until
    // then.
    retain();
    autorelease();
    removeFromParentAndCleanup(true);
}
