/*
 * Drives the arena window and what opens from it. Creating the arena sends two requests;
 * initStatus shows the hero's standing and cool-down, and setPlayerInfos sorts the opponents and
 * hands them to the cards, whose button sends a challenge carrying both rankings. The rank list
 * and the fight records send their own request on creation, take the first answer that has entries
 * and draw it through reused table rows. The node tree owns the labels, panels and tables, so the
 * plain pointers kept to them are borrowed. The arena must have a ranking before a card can
 * challenge.
 */
#include "features/gangs/ui/Competition.h"

#include <algorithm>
#include <cstring>
#include <ctime>

#include "app/Global.h"
#include "app/ServerNumbers.h"
#include "app/GlobalUI.h"
#include "app/Strings.h"
#include "app/TextFormat.h"
#include "core/CCInteger.h"
#include "core/CCNotificationCenter.h"
#include "features/gangs/ui/GangList.h"
#include "features/social/RoleTitleManager.h"
#include "gfx/CCLabelBMFont.h"
#include "gfx/CCLabelTTF.h"
#include "gfx/CCScale9Sprite.h"
#include "hud/HudWindows.h"
#include "hud/panels/SystemHelp.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "roles/Hero.h"
#include "ui/CommonRewardWin.h"
#include "ui/UIHelper.h"
#include "ui/widgets/SpriteBatchNumber.h"
#include "ui/widgets/ScrollIndicator.h"
#include "ui/widgets/UDButton.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
constexpr const char* kPanelFrame = "tips_panel.png";
constexpr const char* kCloseFrame = "tips_button_close.png";
constexpr const char* kRowFrame = "panel_box_02.png";
constexpr const char* kRowSelectedFrame = "panel_box_02_yellow.png";
constexpr const char* kSameSign = "sign_jingji_paiming_bubian.png";
constexpr const char* kRoseSign = "sign_jingji_paiming_shangsheng.png";
constexpr const char* kFellSign = "sign_jingji_paiming_xiajiang.png";
constexpr const char* kLostFrame = "zhandoujiesuan_jingjishengli_text02.png";
constexpr const char* kDigitsFont = "font/num_charmap_yellow3.png";
const CCSize kPanelSize(586, 475);
const ccColor3B kWhite = {255, 255, 255};
const ccColor3B kYellow = {255, 255, 0};
const ccColor3B kGreen = {0, 255, 0};
const ccColor3B kRed = {255, 0, 0};
// The position of a name is the index of its label in m_labels, so this array and the StatusLabel
// enum must keep the same order: "_coldTimer" at index 2 is kColdTimer.
const char* const kStatusLabels[5] = {"_gongXunVal", "_leftTimes", "_coldTimer", "_addTimesDes", "_clearColdDes"};
enum StatusLabel { kMerit, kLeftTimes, kColdTimer, kAddTimesDes, kClearColdDes };
// In initStatus a price equal to its default leaves the label's present text alone; another price
// rewrites it.
constexpr int kDefaultAddPrice = 5;
constexpr int kDefaultClearPrice = 2;
constexpr int kCloseTag = 99;

std::string priceText(int32_t price) {
    return formatWithParts(Strings::shared()->strForKey("goldingotCost"), {std::to_string(price)});
}

// Minutes are not carried into hours: 90 seconds give "01:30" and 3725 give "62:05".
std::string clockText(int seconds) { return formatText("%02d:%02d", seconds / 60, seconds % 60); }

// The sign of a ranking move: a smaller number is a rise.
const char* moveSign(int32_t before, int32_t after) {
    // A ranking going from 12 to 8 gives the rise sign, 8 to 12 the fall. The result must be one
    // of the three constants themselves, because setReportRow compares it by address.
    if (after == before) return kSameSign;
    return after < before ? kRoseSign : kFellSign;
}

// Calls the setter only if a channel differs, which spares the work on a reused row that already
// has the right colour.
void setLabelColor(CCLabelTTF* label, const ccColor3B& colour) {
    const ccColor3B shown = label->getColor();
    if (shown.r != colour.r || shown.g != colour.g || shown.b != colour.b) label->setColor(colour);
}

// A nine-slice panel of the arena with its close button at the upper right.
bool initArenaPanel(CCScale9Sprite* panel, CCObject* owner, SEL_MenuHandler close) {
    // The background frame is required: without it the panel fails and its create method deletes
    // it. A missing close button frame is tolerated below and leaves a panel without the button.
    CCSpriteFrame* frame = getSpriteFrame(kPanelFrame);
    if (!frame || !panel->initWithSpriteFrame(frame)) return false;
    panel->setPreferredSize(kPanelSize);
    panel->setContentSize(kPanelSize);
    if (UDButton* button = getSpriteFrame(kCloseFrame) ? UDButton::createWithSpriteFrameName(kCloseFrame) : nullptr) {
        button->setPosition(CCPoint(kPanelSize.width, kPanelSize.height));
        button->registerMenuHandler(owner, close);
        // Order 1 keeps the button in front of the rows and the table, which are added at the
        // default order 0.
        panel->addChild(button, 1, kCloseTag);
    }
    return true;
}

// Builds the table for either panel, centred across it with its foot at y. The result is null if
// no table can be made; otherwise the panel owns it as a child. The rank list passes a height of
// 375 and y 90, so its table ends at 465 within the panel's 475.
MyTable* makeArenaTable(CCTableViewDataSource* source, MyTableDelegate* delegate, float height, float y, CCNode* panel,
                        bool topDown) {
    MyTable* table = MyTable::create(source, CCSize(CompetitionRow::kWidth, height));
    if (!table) return nullptr;
    table->setMyTableDelegate(delegate);
    if (topDown) table->setVerticalFillOrder(kCCTableViewFillTopDown);
    // Scroll views are layers, which ignore their anchor point by default; with that switched off,
    // y means the table's foot.
    table->ignoreAnchorPointForPosition(false);
    table->setAnchorPoint(CCPoint(0.5f, 0));
    table->setPosition(CCPoint(kPanelSize.width / 2, y));
    panel->addChild(table);
    // The scroll indicator stands at the panel's right edge, level with the table's foot.
    if (ScrollIndicator* indicator = ScrollIndicator::create(table)) {
        indicator->ignoreAnchorPointForPosition(false);
        indicator->setAnchorPoint(CCPoint(1, 0));
        indicator->setPosition(CCPoint(kPanelSize.width, y));
        panel->addChild(indicator);
    }
    return table;
}

// Reuses a row the table has let go of, or makes a new one. A reused row still carries its old
// content, so the caller has to fill it again.
CompetitionRow* rowFor(CCTableView* table) {
    auto* row = dynamic_cast<CompetitionRow*>(table->dequeueCell());
    return row ? row : CompetitionRow::create();
}
}  // namespace

// ---- CompetitionCell ----

void CompetitionCell::onNodeLoaded(CCNode*, CCNodeLoader*) {
    // The cards sit inside the arena's layout, whose members bind to the arena: a card finds its
    // own controls by their tags.
    m_name = dynamic_cast<CCLabelTTF*>(getChildByTag(kNameTag));
    // A tag that is absent or belongs to another type of node leaves the pointer null, and setInfo
    // then skips that control.
    m_ranking = dynamic_cast<CCLabelTTF*>(getChildByTag(kRankingTag));
    m_equipScore = dynamic_cast<CCLabelTTF*>(getChildByTag(kEquipScoreTag));
    m_level = dynamic_cast<CCLabelTTF*>(getChildByTag(kLevelTag));
    m_head = dynamic_cast<CCSprite*>(getChildByTag(kHeadTag));
    m_fightBtn = dynamic_cast<UDButton*>(getChildByTag(kFightTag));
    if (m_fightBtn) m_fightBtn->registerMenuHandler(this, menu_selector(CompetitionCell::fightClicked));
}

// Takes over the record: valueA is the ranking, valueB the level, valueC the equip score, and
// value picks the head texture. A null record drops the held one but leaves the old texts in
// place, and fightClicked then sends nothing.
void CompetitionCell::setInfo(std::unique_ptr<PlayerCompetitionRankPojo> record) {
    m_record = std::move(record);
    if (!m_record) return;
    if (m_name) m_name->setString(m_record->name.c_str());
    if (m_ranking) m_ranking->setString(std::to_string(m_record->valueA).c_str());
    if (m_equipScore) {
        m_equipScore->setString(std::to_string(m_record->valueC).c_str());
        // The limit has to follow setString, since it is the width of the new text that counts.
        LimitNodeWidth(m_equipScore, 82);
    }
    if (m_level) m_level->setString(std::to_string(m_record->valueB).c_str());
    if (m_head) {
        if (CCTexture2D* head = Global::Instance()->getHeadTexture(0, m_record->value)) m_head->setTexture(head);
    }
}

// Sends the opponent's id, the hero's ranking and the opponent's ranking as this card shows it.
// Nothing goes out without a record, without an arena, or while the hero's ranking is negative, as
// it is before the first status.
void CompetitionCell::fightClicked(CCObject*) {
    Competition* arena = Competition::singleton;
    if (!m_record || !arena || arena->getMyRanking() < 0) return;
    NetworkLogic::send_message(GameMessageFactory::construct_WANT_COMPETITION_FIGHT_REQ(
        m_record->playerId, arena->getMyRanking(), m_record->valueA));
}

// ---- Competition ----

Competition* Competition::createFromLayout() {
    // Both loaders must be registered before the file is read, because the arena's layout contains
    // the cards and the reader looks classes up by name.
    registerLayoutClass<CompetitionLoader>(kClassName);
    registerLayoutClass<CompetitionCellLoader>(CompetitionCell::kClassName);
    Competition* arena = Competition::createFile(kClassName, kFolder);
    if (!arena) return nullptr;
    // The requests go out only once the arena exists, so a layout that fails to load asks for
    // nothing.
    NetworkLogic::send_message(GameMessageFactory::construct_QUERY_MY_COMPETITION_INFO_REQ());
    NetworkLogic::send_message(GameMessageFactory::construct_QUERY_COMPETITION_INFO_REQ());
    return arena;
}

// onExit drops the observers too, but onNodeLoaded adds one before the arena is on stage. This
// covers an arena destroyed without having entered it; the notification centre does not retain its
// observers, so a leftover entry would point at a dead object.
Competition::~Competition() { CCNotificationCenter::sharedNotificationCenter()->removeAllObservers(this); }

bool Competition::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    if (pTarget != this) return false;
    for (int i = 0; i < 5; ++i) CCB_MEMBER_ASSIGN(kStatusLabels[i], CCLabelTTF, m_labels[i])
    CCB_MEMBER_ASSIGN("_coldTipNode", CCNode, m_coldTipNode)
    CCB_MEMBER_ASSIGN("_leftTimesNode", CCNode, m_leftTimesNode)
    if (std::strcmp(pMemberVariableName, "button") == 0) {
        // No pointer is kept for these buttons, so several can share the one member name;
        // buttonClicked tells them apart by tag.
        if (auto* button = dynamic_cast<UDButton*>(pNode)) {
            button->registerMenuHandler(this, menu_selector(Competition::buttonClicked));
            return true;
        }
    }
    return false;
}

void Competition::onNodeLoaded(CCNode*, CCNodeLoader*) {
    for (int i = 0; i < kCards; ++i) {
        // The cards stay hidden until setPlayerInfos has records for them.
        if (CCNode* card = getChildByTag(kCardTag + i)) card->setVisible(false);
    }
    // The null last argument sets no filter on the posted object, so propertyChanged has to pick
    // out the property it wants.
    CCNotificationCenter::sharedNotificationCenter()->addObserver(
        this, callfuncO_selector(Competition::propertyChanged), Hero::kPropertyChanged, nullptr);
}

// The timer flag is cleared together with the schedule; if it stayed true, a later initStatus
// would not start the countdown again.
void Competition::onExit() {
    unschedule(schedule_selector(Competition::timerTick));
    m_timerOn = false;
    CCNotificationCenter::sharedNotificationCenter()->removeAllObservers(this);
    CCSprite::onExit();
}

// Gives null when no child has the tag or the child is not a card. The const_cast is there because
// getChildByTag is not a const method.
CompetitionCell* Competition::cellAtIndex(int index) const {
    return dynamic_cast<CompetitionCell*>(const_cast<Competition*>(this)->getChildByTag(kCardTag + index));
}

// Finds a status label by its layout name; null for an unknown name and for a label the layout did
// not bind.
CCLabelTTF* Competition::label(const char* member) const {
    for (int i = 0; i < 5; ++i) {
        if (std::strcmp(member, kStatusLabels[i]) == 0) return m_labels[i];
    }
    return nullptr;
}

// Reads the current and the highest merit from the hero at the time of the call, so callers pass
// no values. Without a hero or a label it does nothing.
void Competition::showMerit() {
    Hero* hero = Hero::Instance();
    if (!hero || !m_labels[kMerit]) return;
    m_labels[kMerit]->setString(
        ganglayout::fraction(hero->getInfo()->getGongXunValue(), hero->getInfo()->getMaxGongxunValue()).c_str());
    LimitNodeWidth(m_labels[kMerit], 175);
}

void Competition::propertyChanged(CCObject* object) {
    auto* property = dynamic_cast<CCInteger*>(object);
    // The posted number says which property changed, not its new value; showMerit fetches that
    // from the hero.
    if (property && property->getValue() == kMeritProperty) showMerit();
}

// May be called again for a fresh status: the former title and digits are removed before new ones
// are added, and a running timer is not scheduled twice. coldEndMs is a point in server time, in
// milliseconds.
void Competition::initStatus(int32_t titleId, int32_t ranking, int32_t leftTimes, int32_t addPrice, int64_t coldEndMs,
                             int32_t clearPrice) {
    m_myRanking = ranking;
    std::string title;
    const TitleData* data = RoleTitleManager::existing() ? RoleTitleManager::existing()->getTitleById(titleId) : nullptr;
    if (data) {
        title = data->name;
    } else {
        // Reached both when there is no title manager and when the id is unknown; the text stored
        // under "empty" then takes the title's place.
        CCLog("Not Found Data For Role Title: %d", titleId);
        title = Strings::shared()->strForKey("empty");
    }
    if (m_title) m_title->removeFromParentAndCleanup(true);
    if (CCLabelTTF* titleLabel = CCLabelTTF::create(title.c_str(), "Arial", 22)) {
        titleLabel->setColor(kGreen);
        titleLabel->setAnchorPoint(CCPoint(0, 0.5f));
        titleLabel->setPosition(CCPoint(170, 520));
        addChild(titleLabel);
        LimitNodeWidth(titleLabel, 150);
        m_title = titleLabel;
    }
    showMerit();
    if (m_rankingDigits) m_rankingDigits->removeFromParentAndCleanup(true);
    // The character map has cells of 28 by 34 beginning at '0', so a digit's cell follows from its
    // distance to '0'.
    m_rankingDigits = CCLabelAtlas::create(std::to_string(ranking).c_str(), kDigitsFont, 28, 34, '0');
    if (m_rankingDigits) {
        m_rankingDigits->setAnchorPoint(CCPoint(0, 0.5f));
        m_rankingDigits->setPosition(CCPoint(720, 520));
        addChild(m_rankingDigits);
        LimitNodeWidth(m_rankingDigits, 128);
    }
    if (m_leftTimesNode) m_leftTimesNode->setVisible(true);
    if (m_labels[kLeftTimes]) m_labels[kLeftTimes]->setString(std::to_string(leftTimes).c_str());
    // An end 90,500 ms ahead gives 90 seconds. An end in the past, or less than a full second
    // away, counts as no cool-down. The clamp comes before the cast so that a far-off end still
    // fits an int.
    const int64_t seconds = servernum::saturatingSub(coldEndMs, Global::Instance()->getServerTime()) / 1000;
    m_coldSeconds = seconds > 0 ? static_cast<int>(std::min<int64_t>(seconds, INT32_MAX)) : 0;
    if (m_coldSeconds > 0) {
        if (m_coldTipNode) m_coldTipNode->setVisible(true);
        showCold();
        // A new status during a cool-down just replaces m_coldSeconds, and the timer already
        // running goes on from there.
        if (!m_timerOn) {
            schedule(schedule_selector(Competition::timerTick), 1.0f);
            m_timerOn = true;
        }
    }
    if (addPrice != kDefaultAddPrice && m_labels[kAddTimesDes]) m_labels[kAddTimesDes]->setString(priceText(addPrice).c_str());
    if (clearPrice != kDefaultClearPrice && m_labels[kClearColdDes]) {
        m_labels[kClearColdDes]->setString(priceText(clearPrice).c_str());
    }
}

void Competition::showCold() {
    if (m_labels[kColdTimer]) m_labels[kColdTimer]->setString(clockText(m_coldSeconds).c_str());
}

// Runs once a second during a cool-down. The step from 1 to 0 stops the schedule, hides the tip
// and still writes "00:00" to the label. The test before the decrement keeps the count from going
// below zero.
void Competition::timerTick(float) {
    if (m_coldSeconds > 0) --m_coldSeconds;
    if (m_coldSeconds <= 0) {
        unschedule(schedule_selector(Competition::timerTick));
        m_timerOn = false;
        if (m_coldTipNode) m_coldTipNode->setVisible(false);
    }
    showCold();
}

// Sorts by ranking, smallest first, and moves the leading records into the cards, which leaves
// null entries in the caller's vector. With three records the fourth card is hidden; with six, the
// last two stay with the caller. An empty list returns early, so the opponents on show remain.
// Entries must not be null, as the sort reads through them.
void Competition::setPlayerInfos(std::vector<std::unique_ptr<PlayerCompetitionRankPojo>>& players) {
    if (players.empty()) return;
    std::stable_sort(players.begin(), players.end(),
                     [](const auto& a, const auto& b) { return a->valueA < b->valueA; });
    for (int i = 0; i < kCards; ++i) {
        CompetitionCell* card = cellAtIndex(i);
        if (!card) continue;
        const bool filled = static_cast<size_t>(i) < players.size();
        card->setVisible(filled);
        if (filled) card->setInfo(std::move(players[static_cast<size_t>(i)]));
    }
}

// Writes the price even when it equals the default, unlike initStatus, so it also replaces a
// different price shown earlier.
void Competition::setLeftCompetitionTimes(int32_t left, int32_t price) {
    if (m_labels[kLeftTimes]) m_labels[kLeftTimes]->setString(std::to_string(left).c_str());
    if (m_labels[kAddTimesDes]) m_labels[kAddTimesDes]->setString(priceText(price).c_str());
}

// Ends the cool-down at once instead of waiting for a tick. Schedule, flag and seconds are reset
// together, so that a later initStatus can begin a new countdown.
void Competition::resetClearTimeCost(int32_t price) {
    if (m_labels[kClearColdDes]) m_labels[kClearColdDes]->setString(priceText(price).c_str());
    if (m_coldTipNode) m_coldTipNode->setVisible(false);
    unschedule(schedule_selector(Competition::timerTick));
    m_timerOn = false;
    m_coldSeconds = 0;
}

// Centres a panel on the arena, 10 below the middle, at order 1 in front of the arena's own
// content. The null that a failed create returns is ignored.
void Competition::openPanel(CCNode* panel) {
    if (!panel) return;
    const CCSize size = getContentSize();
    panel->ignoreAnchorPointForPosition(false);
    panel->setAnchorPoint(CCPoint(0.5f, 0.5f));
    panel->setPosition(CCPoint(size.width / 2, size.height / 2 - 10));
    addChild(panel, 1);
}

// The sender's tag, read against the Button enum, chooses the action; an unknown tag does nothing.
void Competition::buttonClicked(CCObject* sender) {
    auto* node = dynamic_cast<CCNode*>(sender);
    if (!node) return;
    switch (node->getTag()) {
        case kRecords:
            // The singleton test keeps a second tap from stacking another panel and, since create
            // sends the query, from asking again.
            if (!CompetitionReport::singleton) openPanel(CompetitionReport::create());
            break;
        case kRanks:
            if (!CompetitionRank::singleton) openPanel(CompetitionRank::create());
            break;
        case kHelp: {
            if (SystemHelp::singleton) break;
            registerLayoutClass<SystemHelpLoader>(SystemHelp::kClassName);
            if (SystemHelp* help = SystemHelp::createFile(SystemHelp::kClassName, SystemHelp::kFolder)) {
                help->showHelpId(kHelpId);
                const CCSize size = getContentSize();
                help->setPosition(CCPoint(size.width / 2, size.height / 2));
                addChild(help, 1);
                ShowWithBackOutAct(help);
            }
            break;
        }
        case kMeritShop:
            if (CCNode* shop = hud::readWindow("GongXunShop", "ccb/shop/")) {
                const CCSize size = getContentSize();
                shop->setPosition(CCPoint(size.width / 2, size.height / 2));
                addChild(shop, 1);
            }
            break;
        case kNewOpponents:
            // The same query as on opening. The cards keep their present records until
            // setPlayerInfos is called with new ones.
            NetworkLogic::send_message(GameMessageFactory::construct_QUERY_COMPETITION_INFO_REQ());
            break;
        case kAddTimes:
            NetworkLogic::send_message(GameMessageFactory::construct_ADD_COMPETITION_COUNT_REQ());
            break;
        case kClearCold:
            NetworkLogic::send_message(GameMessageFactory::construct_CLEAR_COMPETITION_COOLTIME_REQ());
            break;
        case kClose:
            // This can destroy the arena, so no member may be used after it.
            removeFromParentAndCleanup(true);
            break;
        default:
            break;
    }
}

// ---- CompetitionResult ----

CompetitionResult* CompetitionResult::createFromLayout() {
    registerLayoutClass<CompetitionResultLoader>(kClassName);
    return CompetitionResult::createFile(kClassName, Competition::kFolder);
}

bool CompetitionResult::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    if (pTarget != this) return false;
    CCB_MEMBER_ASSIGN("_resultSign", CCSprite, m_resultSign)
    CCB_MEMBER_ASSIGN("_timer", CCLabelTTF, m_timer)
    CCB_MEMBER_ASSIGN("button", UDButton, m_button)
    return false;
}

// Runs after the layout's members are bound, so m_button is already set if the layout has one.
void CompetitionResult::onNodeLoaded(CCNode*, CCNodeLoader*) {
    if (m_button) m_button->registerMenuHandler(this, menu_selector(CompetitionResult::closeClicked));
}

// Only a lost fight, with value2 zero, changes the result sprite; otherwise the picture from the
// layout stays. value3 is the new ranking and value4 the earlier one, so 20 in value4 and 15 in
// value3 give the rise sign.
void CompetitionResult::setRecord(const PlayerCompetitionRecordPojo& record) {
    if (record.value2 == 0 && m_resultSign) {
        if (CCSpriteFrame* lost = getSpriteFrame(kLostFrame)) m_resultSign->setDisplayFrame(lost);
    }
    // Follows the right edge of the digits so that the sign fits behind a number of any length.
    // Digits 60 wide end at 135 and the sign starts at 145; without digits it starts at 85.
    float end = 75;
    if (SpriteBatchNumber* digits = SpriteBatchNumber::create(record.value3, kSbYellow)) {
        digits->setAnchorPoint(CCPoint(0, 0.5f));
        digits->setPosition(CCPoint(75, 28));
        addChild(digits);
        end += digits->getContentSize().width;
    }
    // Stored before the frame is looked up, so getMoveSign gives the outcome even if the picture
    // is missing.
    m_moveSign = moveSign(record.value4, record.value3);
    if (CCSpriteFrame* frame = getSpriteFrame(m_moveSign.c_str())) {
        CCSprite* sign = CCSprite::createWithSpriteFrame(frame);
        sign->setAnchorPoint(CCPoint(0, 0.5f));
        sign->setPosition(CCPoint(end + 10, 28));
        addChild(sign);
    }
}

// The countdown starts when the notice enters the stage, so time spent between creation and
// display does not shorten it.
void CompetitionResult::onEnter() {
    CCNode::onEnter();
    schedule(schedule_selector(CompetitionResult::tick), 1.0f);
}

void CompetitionResult::tick(float) {
    // Starting from 5, four ticks show 4, 3, 2 and 1, and the fifth removes the notice, so 0 is
    // not shown. The return is needed because the removal can destroy this object.
    if (m_countdown <= 1) {
        removeFromParentAndCleanup(true);
        return;
    }
    --m_countdown;
    if (m_timer) m_timer->setString(std::to_string(m_countdown).c_str());
}

void CompetitionResult::closeClicked(CCObject*) { removeFromParentAndCleanup(true); }

// ---- CompetitionRow ----

CompetitionRow* CompetitionRow::create() {
    // After autorelease the caller must add the row to a parent or retain it, or it goes away with
    // the pool. A row whose init fails is not in a pool yet and is deleted directly.
    auto* row = new CompetitionRow();
    if (row->init()) {
        row->autorelease();
        return row;
    }
    delete row;
    return nullptr;
}

bool CompetitionRow::init() {
    if (!CCTableViewCell::init()) return false;
    setContentSize(CCSize(kWidth, kHeight));
    // Builds the first background: as long as there is none, changeSelectedState does not return
    // early, even though the state is unchanged.
    changeSelectedState(false);
    m_selected = false;
    return true;
}

// Replaces the whole background, as each state has its own frame, and returns at once if the right
// one is already there. If the frame is missing the row goes without a background and the next
// call tries again.
void CompetitionRow::changeSelectedState(bool selected) {
    if (m_background && selected == m_selected) return;
    m_selected = selected;
    if (m_background) m_background->removeFromParentAndCleanup(true);
    const char* frame = selected ? kRowSelectedFrame : kRowFrame;
    m_background = getSpriteFrame(frame) ? CCScale9Sprite::createWithSpriteFrameName(frame) : nullptr;
    if (!m_background) return;
    // A background of 60 in a row of 68 leaves 4 free above and below, which puts 8 between
    // neighbouring rows.
    m_background->setPreferredSize(CCSize(kWidth, 60));
    m_background->setPosition(CCPoint(kWidth / 2, kHeight / 2));
    // Order -1 keeps the background behind the labels and sprites, although a change of selection
    // adds it after them.
    addChild(m_background, -1);
}

// x and size count only on the first call for a slot; later calls return the same label where it
// stands. A slot therefore has to keep one column, and must lie between 0 and 5.
CCLabelTTF* CompetitionRow::labelAt(int slot, float x, float size) {
    if (!m_labels[slot]) {
        m_labels[slot] = CCLabelTTF::create("", "Arial", size);
        m_labels[slot]->setPosition(CCPoint(x, kHeight / 2));
        addChild(m_labels[slot]);
    }
    return m_labels[slot];
}

// As with labelAt, x counts only on the first call; slot must lie between 0 and 2. A name without
// a frame hides the sprite, so a reused row does not go on showing an old picture.
void CompetitionRow::showSprite(int slot, float x, const char* frame) {
    m_frames[slot] = frame;
    CCSpriteFrame* found = *frame ? getSpriteFrame(frame) : nullptr;
    if (!m_sprites[slot]) {
        m_sprites[slot] = CCSprite::create();
        m_sprites[slot]->setPosition(CCPoint(x, kHeight / 2));
        addChild(m_sprites[slot]);
    }
    if (found) m_sprites[slot]->setDisplayFrame(found);
    m_sprites[slot]->setVisible(found != nullptr);
}

// ---- CompetitionRank ----

CompetitionRank* CompetitionRank::create() {
    auto* panel = new CompetitionRank();
    if (panel->initPanel()) {
        panel->autorelease();
        // Sent only after the panel is set up, so a failed panel asks for nothing.
        NetworkLogic::send_message(GameMessageFactory::construct_QUERY_COMPETITION_RANK_REQ());
        return panel;
    }
    delete panel;
    return nullptr;
}

bool CompetitionRank::initPanel() {
    return initArenaPanel(this, this, menu_selector(CompetitionRank::closeClicked));
}

void CompetitionRank::closeClicked(CCObject*) { removeFromParentAndCleanup(true); }

// Skips a row that already shows this player. The id is enough to decide that, because showRank
// accepts a single list and a player's data does not change while the panel is open.
void CompetitionRank::setRankRow(CompetitionRow* row, const PlayerCompetitionRankPojo& record) {
    if (row->shownId == record.playerId) return;
    row->shownId = record.playerId;
    const char* medals[3] = {"sign_g.png", "sign_s.png", "sign_c.png"};
    // Rankings 1 to 3 show a medal in place of the number: ranking 2 takes medals[1]. Both stand
    // at x 50, so one is hidden when the other shows; ranking 4 hides the medal and shows "4".
    const bool medal = record.valueA >= 1 && record.valueA <= 3;
    row->showSprite(0, 50, medal ? medals[record.valueA - 1] : "");
    CCLabelTTF* number = row->labelAt(0, 50, 22);
    number->setString(medal ? "" : std::to_string(record.valueA).c_str());
    number->setVisible(!medal);
    row->labelAt(1, 206, 18)->setString(record.name.c_str());
    row->labelAt(2, 358, 18)->setString(ganglayout::arrayEntry("careerMgr", record.value).c_str());
    CCLabelTTF* score = row->labelAt(3, 485, 18);
    score->setString(std::to_string(record.valueC).c_str());
    score->setColor(kGreen);
}

void CompetitionRank::showRank(std::vector<std::unique_ptr<PlayerCompetitionRankPojo>>& records) {
    // The first answer only: a later one is dropped with the records it brought.
    if (records.empty() || m_shown) return;
    // Set only for an answer with entries, so an empty one does not block the next.
    m_shown = true;
    m_records = std::move(records);
    records.clear();
    // The first entry is the hero's own. It is taken out before the table counts its cells, so
    // five records leave four rows in the list. The entry is freed on return, when the row has
    // what it shows.
    std::unique_ptr<PlayerCompetitionRankPojo> own = std::move(m_records.front());
    m_records.erase(m_records.begin());
    m_own = CompetitionRow::create();
    if (m_own) {
        setRankRow(m_own, *own);
        m_own->changeSelectedState(true);
        m_own->ignoreAnchorPointForPosition(false);
        m_own->setAnchorPoint(CCPoint(0.5f, 0.5f));
        // Centred at 45 and 68 high, the row spans 11 to 79 and clears the table, whose foot is at
        // 90.
        m_own->setPosition(CCPoint(kPanelSize.width / 2, 45));
        addChild(m_own);
    }
    m_table = makeArenaTable(this, this, 375, 90, this, false);
    if (m_table) m_table->reloadData();
}

CCSize CompetitionRank::cellSizeForTable(CCTableView*) { return CCSize(CompetitionRow::kWidth, CompetitionRow::kHeight); }

unsigned int CompetitionRank::numberOfCellsInTableView(CCTableView*) { return static_cast<unsigned>(m_records.size()); }

CCTableViewCell* CompetitionRank::tableCellAtIndex(CCTableView* table, unsigned int idx) {
    CompetitionRow* row = rowFor(table);
    if (row && idx < m_records.size()) setRankRow(row, *m_records[idx]);
    return row;
}

// Reacts to the table's own rows. The hero's row is a child of the panel instead, so it keeps its
// selected background.
void CompetitionRank::myTableCellSelected(CCTableViewCell* cell, bool selected) {
    if (auto* row = dynamic_cast<CompetitionRow*>(cell)) row->changeSelectedState(selected);
}

// ---- CompetitionReport ----

CompetitionReport* CompetitionReport::create() {
    auto* panel = new CompetitionReport();
    if (panel->initPanel()) {
        panel->autorelease();
        NetworkLogic::send_message(GameMessageFactory::construct_QUERY_COMPETITION_RECORD_REQ());
        return panel;
    }
    delete panel;
    return nullptr;
}

bool CompetitionReport::initPanel() {
    if (!initArenaPanel(this, this, menu_selector(CompetitionReport::closeClicked))) return false;
    // These are panel positions. A row begins 13 further right, (586 - 560) / 2, so the title at
    // 120 stands over the row's label at 108, which falls on 121.
    const float xs[5] = {54, 120, 228, 381, 516};
    for (int i = 0; i < 5; ++i) {
        CCLabelTTF* title = CCLabelTTF::create(ganglayout::arrayEntry("competitionReport", i).c_str(), "Arial", 18);
        if (!title) continue;
        title->setPosition(CCPoint(xs[i], 443));
        addChild(title);
    }
    return true;
}

void CompetitionReport::closeClicked(CCObject*) { removeFromParentAndCleanup(true); }

// Sets each part again, so a reused row keeps nothing of the fight it showed before. value2 not
// zero is a win, and value5 is the time in milliseconds.
void CompetitionReport::setReportRow(CompetitionRow* row, const PlayerCompetitionRecordPojo& record) {
    row->showSprite(0, 42, record.value2 != 0 ? "sign_jingji_shengfu_sheng.png" : "sign_jingji_shengfu_fu.png");
    const time_t seconds = static_cast<time_t>(record.value5 / 1000);
    std::tm local{};
    // Starts empty, so a failed conversion shows no time at all. The text is in the device's local
    // time zone.
    char clock[16] = "";
    if (localtime_r(&seconds, &local)) std::strftime(clock, sizeof clock, "%H:%M", &local);
    row->labelAt(0, 108, 18)->setString(clock);
    Hero* hero = Hero::Instance();
    const std::string me = hero ? hero->getName() : std::string();
    // The challenger stands first. If value1 is 1, the other player comes first in white and the
    // hero second in yellow; otherwise they change places and the hero stays yellow.
    const bool theyChallenged = record.value1 == 1;
    CCLabelTTF* first = row->labelAt(1, 214, 18);
    CCLabelTTF* second = row->labelAt(2, 369, 18);
    first->setString((theyChallenged ? record.name : me).c_str());
    second->setString((theyChallenged ? me : record.name).c_str());
    setLabelColor(first, theyChallenged ? kWhite : kYellow);
    setLabelColor(second, theyChallenged ? kYellow : kWhite);
    CCLabelTTF* ranking = row->labelAt(3, 510, 18);
    // Anchored at its right edge, so a longer number grows to the left, away from the sign.
    ranking->setAnchorPoint(CCPoint(1, 0.5f));
    ranking->setString(std::to_string(record.value3).c_str());
    const char* sign = moveSign(record.value4, record.value3);
    // A rise is red and a fall green. Comparing addresses works because moveSign returns the
    // constants themselves.
    setLabelColor(ranking, sign == kSameSign ? kWhite : sign == kRoseSign ? kRed : kGreen);
    row->showSprite(1, 515, sign);
}

void CompetitionReport::showReport(std::vector<std::unique_ptr<PlayerCompetitionRecordPojo>>& records) {
    // An empty answer leaves m_shown unset, so a later one can still fill the panel. Once it is
    // filled, further answers stay untouched with the caller.
    if (records.empty() || m_shown) return;
    m_shown = true;
    m_records = std::move(records);
    records.clear();
    // Sorted before the table is built, because a cell index is used directly as an index into
    // m_records. Fights with the same time keep the order they came in.
    std::stable_sort(m_records.begin(), m_records.end(), [](const auto& a, const auto& b) { return a->value5 > b->value5; });
    m_table = makeArenaTable(this, this, 405, 15, this, true);
    if (m_table) m_table->reloadData();
}

CCSize CompetitionReport::cellSizeForTable(CCTableView*) {
    return CCSize(CompetitionRow::kWidth, CompetitionRow::kHeight);
}

unsigned int CompetitionReport::numberOfCellsInTableView(CCTableView*) { return static_cast<unsigned>(m_records.size()); }

CCTableViewCell* CompetitionReport::tableCellAtIndex(CCTableView* table, unsigned int idx) {
    CompetitionRow* row = rowFor(table);
    if (row && idx < m_records.size()) setReportRow(row, *m_records[idx]);
    return row;
}

void CompetitionReport::myTableCellSelected(CCTableViewCell* cell, bool selected) {
    if (auto* row = dynamic_cast<CompetitionRow*>(cell)) row->changeSelectedState(selected);
}
