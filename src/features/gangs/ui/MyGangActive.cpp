/*
 * Runs the activities page as a loop of request and reply. Choosing a segment stores its index,
 * locks that activity's buttons, fills title and help text, and asks the server for its state; the
 * reset methods then apply the replies to buttons, labels and countdown. One countdown, m_leftTime
 * with m_timerOn, serves the three activities, so a new reply replaces the running one. The cart
 * activity also builds a paged view of health and rewards from copies kept in the page. Leaving
 * the scene stops the timer and frees the reward items.
 */
#include "features/gangs/ui/MyGangActive.h"

#include <cstring>

#include "app/Global.h"
#include "app/GlobalUI.h"
#include "app/Strings.h"
#include "core/CCDictionary.h"
#include "core/CCDirector.h"
#include "core/CCString.h"
#include "features/activities/ActivityUi.h"
#include "features/gangs/GangDataManager.h"
#include "features/gangs/ui/GangList.h"
#include "features/items/ItemInfoView.h"
#include "gfx/CCLabelTTF.h"
#include "gfx/CCSprite.h"
#include "gfx/CCSpriteFrameCache.h"
#include "hud/panels/SystemHelp.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "platform/WendrelSdkInterface.h"
#include "roles/Hero.h"
#include "ui/TagParser.h"
#include "ui/UIHandle.h"
#include "ui/UIHelper.h"
#include "ui/widgets/ClientTradeItemCell.h"
#include "ui/widgets/UDButton.h"
#include "ui/widgets/UDFormatText.h"
#include "world/MoveManager.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
const CCPoint kSegmentPosition(5, 410);
const char* const kSegmentNormal = "cm_tab_btn02_normal.png";
const char* const kSegmentSelected = "cm_tab_btn02_selected.png";
// Indexed by segment: the layer at position i is the one resetActiveLayer shows for activity i, so
// the order has to match the titles in the segment bar.
const char* const kMenuLayers[MyGang_active::kSegmentCount] = {"_rongyanMenuLayer", "_zhengxianMenuLayer",
                                                              "_dartCarMenuLayer"};
const CCSize kCartPageSize(500, 200);
const CCPoint kCartPagesPosition(20, 0);
const ccColor3B kYellow = {255, 255, 0};
const ccColor3B kWhite = {255, 255, 255};
constexpr int kHelpZ = 11;
constexpr int kEmptyTextSize = 18;
constexpr int kTextSize = 20;
constexpr int kRewardCells = 3;
constexpr float kCellGap = 15;
constexpr int64_t kMillis = 1000;

std::string gangText(const char* key) { return ganglayout::text(key); }

// A missing entry becomes an empty string, because building a std::string from a null pointer is
// undefined behaviour.
std::string dartText(const char* key) {
    const char* found = Strings::shared()->strForKey("dartCarWinString", key);
    return found ? found : "";
}

std::string plainText(const char* key) {
    const char* found = Strings::shared()->strForKey(key);
    return found ? found : "";
}

// The entry of a "gangText" dictionary.
std::string gangSubText(const char* dictionary, const char* key) {
    // The cast yields null both for a missing key and for an entry that is not a dictionary;
    // either way the caller gets an empty string.
    auto* dict = dynamic_cast<CCDictionary*>(Strings::shared()->objectByKey(ganglayout::kGangText, dictionary));
    const CCString* found = dict ? dict->valueForKey(key) : nullptr;
    return found ? found->getCString() : "";
}

// A table format with one placeholder (%s or %d) filled with the text; other characters as they stand.
std::string fillOne(const std::string& format, const std::string& part) {
    // Stops at the first placeholder, so a second one stays in the text. With format "Cart %d" and
    // part "3" the match is at i = 5, giving "Cart " + "3" + "". The bound i + 1 keeps the
    // look-ahead inside the string and also covers an empty format.
    for (size_t i = 0; i + 1 < format.size(); ++i) {
        if (format[i] == '%' && (format[i + 1] == 's' || format[i + 1] == 'd')) {
            return format.substr(0, i) + part + format.substr(i + 2);
        }
    }
    return format;
}

// Feeds both the bar's captions and the heading in reView, so the two show the same names.
std::vector<std::string> segmentTitles() {
    return activityui::textsOf(Strings::shared()->strArrayForKey(ganglayout::kGangText, "activeSeg"));
}

// An item tip's description: 80 points of space, then the text in white at size 20.
std::string rewardDescription(const std::string& text) {
    std::string markup;
    TagParser::addEmptyWidth(markup, 80);
    TagParser::addText(markup, kWhite, kTextSize, text);
    return markup;
}
}  // namespace

MyGang_active* MyGang_active::createFromLayout() {
    // The loader is registered under the class name before the layout is read, since the reader
    // looks up custom classes by that name.
    registerLayoutClass<MyGang_activeLoader>(kClassName);
    return MyGang_active::createFile(kClassName, ganglayout::kFolder);
}

MyGang_active::~MyGang_active() = default;

bool MyGang_active::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    if (pTarget != this) return false;
    // Several layout nodes share the name gangBtn, so they are collected in a list and told apart
    // later by their tags. A node of another type is left out, which is why the loops over
    // m_gangButtons need no null check.
    if (std::strcmp(pMemberVariableName, "gangBtn") == 0) {
        if (auto* button = dynamic_cast<UDButton*>(pNode)) m_gangButtons.push_back(button);
        return true;
    }
    for (int i = 0; i < kSegmentCount; ++i) {
        if (std::strcmp(pMemberVariableName, kMenuLayers[i]) == 0) {
            m_menuLayers[i] = pNode;
            return true;
        }
    }
    CCB_MEMBER_ASSIGN("_textView", UDFormatText, m_textView)
    CCB_MEMBER_ASSIGN("_activeName", CCLabelTTF, m_activeName)
    CCB_MEMBER_ASSIGN("_stateSprite", CCSprite, m_stateSprite)
    CCB_MEMBER_ASSIGN("_timerLayer", CCNode, m_timerLayer)
    CCB_MEMBER_ASSIGN("_timerTitleLab", CCLabelTTF, m_timerTitleLab)
    CCB_MEMBER_ASSIGN("_timerLab", CCLabelTTF, m_timerLab)
    CCB_MEMBER_ASSIGN("_robTips", CCLabelTTF, m_robTips)
    CCB_MEMBER_ASSIGN("_dartCarStateTitle", CCLabelTTF, m_dartCarStateTitle)
    CCB_MEMBER_ASSIGN("_dartCarState", CCLabelTTF, m_dartCarState)
    CCB_MEMBER_ASSIGN("_carInfoNode", CCNode, m_carInfoNode)
    CCB_MEMBER_ASSIGN("_leftBtn", UDButton, m_leftBtn)
    CCB_MEMBER_ASSIGN("_rightBtn", UDButton, m_rightBtn)
    return false;
}

// Runs once the layout has bound its members. The members tested here may be null if the layout
// lacks them. The timer layer stays hidden until addTimer shows it.
void MyGang_active::onNodeLoaded(CCNode*, CCNodeLoader*) {
    for (CCLabelTTF* label : {m_activeName, m_timerTitleLab, m_timerLab}) {
        if (label) AddStroke(label);
    }
    showTitle("");
    if (m_timerLayer) m_timerLayer->setVisible(false);
    for (UDButton* button : m_gangButtons) button->registerMenuHandler(this, menu_selector(MyGang_active::gangBtnCallBack));
    for (UDButton* arrow : {m_leftBtn, m_rightBtn}) {
        if (arrow) arrow->registerMenuHandler(this, menu_selector(MyGang_active::changePageCallBack));
    }
}

void MyGang_active::makeSegmentView() {
    // Both onEnter and changeSeqFromOutSide call this, in either order, so an existing bar is kept
    // rather than a second one added.
    if (m_segmentView) return;
    m_segmentView = UDStackSegment::create(segmentTitles(), false, 1.0f, ganglayout::kSegmentFont, ganglayout::kSegmentFont, 1,
                                           kSegmentNormal, kSegmentSelected);
    if (!m_segmentView) return;
    m_segmentView->setDelegate(this);
    m_segmentView->setPosition(kSegmentPosition);
    addChild(m_segmentView);
}

void MyGang_active::onEnter() {
    MyGangSegView::onEnter();
    if (!m_segmentView) {
        makeSegmentView();
        // Activity 0 is the default only if none was chosen before. When changeSeqFromOutSide has
        // run first, the bar exists already and its choice stands.
        if (m_curSeg == -1) {
            if (m_segmentView) m_segmentView->chooseSegmentAtIndex(0);
            // Called directly so the page loads whether or not choosing the segment calls back. If
            // it did, m_curSeg is already 0 and this second call returns without sending the
            // requests again.
            changeSegByIdx(0);
        }
    }
    for (UDButton* arrow : {m_leftBtn, m_rightBtn}) {
        // Z-order 1 draws the arrows over siblings that sit at the default 0.
        if (arrow) arrow->setZOrder(1);
    }
}

// The timer is stopped before the base class leaves the scene. Resetting an entry frees the item
// but keeps its slot, so cellTouchedForTimes has to check for a null item as well as for the index
// range.
void MyGang_active::onExit() {
    removeTimer();
    m_cartRewards.clear();
    for (auto& page : m_pageItems) {
        for (auto& entry : page) entry.reset();
    }
    MyGangSegView::onExit();
}

// May run before onEnter, so it creates the bar itself. An index outside 0 to 2 changes neither
// the bar nor the activity.
void MyGang_active::changeSeqFromOutSide(int index) {
    makeSegmentView();
    if (m_segmentView && index >= 0 && index < kSegmentCount) m_segmentView->chooseSegmentAtIndex(index);
    changeSegByIdx(index);
}

void MyGang_active::segmentChoosedAtIndexCallback(UDStackSegment*, int index) { changeSegByIdx(index); }

void MyGang_active::changeSegByIdx(int index) {
    // Choosing the activity already shown does nothing, so repeated taps send no further requests.
    if (index < 0 || index >= kSegmentCount || index == m_curSeg) return;
    // Stored before reView, which takes the layer, title, request and help text from m_curSeg.
    m_curSeg = index;
    reView();
}

// The level is read from the open gang window at each call rather than cached here; without that
// window it is 0.
int MyGang_active::gangLevel() const {
    MyGang* gang = MyGang::singleton;
    return gang ? gang->getGangInfo().getValue1() : 0;
}

void MyGang_active::showTitle(const std::string& text) {
    if (m_activeName) m_activeName->setString(text.c_str());
}

void MyGang_active::reView() {
    // The buttons are locked before the requests go out, so they stay disabled until a reply for
    // the activity enables them.
    resetActiveLayer(m_curSeg);
    if (m_textView) {
        m_textView->setIsDynamicSize_y(false);
        m_textView->setText("", false, kEmptyTextSize);
    }
    showTitle("");
    if (m_curSeg == 2) {
        // The cart's heading carries a level instead of the segment name: the gang's own level
        // here, and the level of the visible page once pageChangeCallBack runs.
        showTitle(fillOne(gangText("dartCarName"), std::to_string(gangLevel())));
    } else {
        const std::vector<std::string> titles = segmentTitles();
        const std::string title = static_cast<size_t>(m_curSeg) < titles.size() ? titles[static_cast<size_t>(m_curSeg)] : "";
        showTitle(fillOne(gangText("activeTitleFormat"), title));
    }
    switch (m_curSeg) {
        case 0:
            NetworkLogic::send_message(GameMessageFactory::construct_GET_GANG1_BUTTON_STATE_REQ(kRongYanDongKind));
            break;
        case 1:
            // This segment covers two kinds, the war and its sign-up, each with its own button.
            // Their states are asked for separately and both come back through resetActiveState.
            NetworkLogic::send_message(GameMessageFactory::construct_GET_GANG1_BUTTON_STATE_REQ(kGangWarKind));
            NetworkLogic::send_message(GameMessageFactory::construct_GET_GANG1_BUTTON_STATE_REQ(kSignUpKind));
            break;
        default:
            NetworkLogic::send_message(GameMessageFactory::construct_DARTCAR_WIN_INFO_REQ(1));
            break;
    }
    if (m_textView) {
        m_textView->setIsDynamicSize_y(true);
        // Help ids follow the segment order: segment 0 shows 17, segment 1 shows 18, segment 2
        // sets 19 on a view that resetActiveLayer has hidden. A later resetActiveInfo for the same
        // segment replaces this text.
        m_textView->setText(SystemHelp::getHelpContent(kFirstHelpId + m_curSeg), false, kTextSize);
    }
}

UDButton* MyGang_active::button(int tag) const {
    for (UDButton* b : m_gangButtons) {
        if (b->getTag() == tag) return b;
    }
    return nullptr;
}

// A tag with no button in the layout is ignored, so callers need not check which buttons exist.
void MyGang_active::enable(int tag, bool enabled) {
    if (UDButton* b = button(tag)) b->setEnabled(enabled, true, true);
}

void MyGang_active::resetActiveLayer(int segment) {
    for (int i = 0; i < kSegmentCount; ++i) {
        if (m_menuLayers[i]) m_menuLayers[i]->setVisible(i == segment);
    }
    // The cart details stay hidden until resetDartCarInfo has data to put in them.
    if (m_carInfoNode) m_carInfoNode->setVisible(false);
    if (m_textView) m_textView->setVisible(segment != 2);
    // Waiting for the server's state.
    if (segment == 0) enable(kRongYanDongTag, false);
    if (segment == 1) {
        enable(kGangWarTag, false);
        enable(kSignUpTag, false);
    }
    if (segment == 2) {
        enable(kWalkToCartTag, false);
        enable(kTeleportTag, false);
    }
}

// State 1 alone enables the button. State 2 also counts as running in resetActiveState, so the
// countdown to the end can show while the button is disabled.
void MyGang_active::resetRongYanDongMenu(int8_t, int8_t state) { enable(kRongYanDongTag, state == 1); }

void MyGang_active::resetZhengXiangDaoMenu(int8_t kind, int8_t state) {
    if (kind == kGangWarKind) {
        enable(kGangWarTag, state == 1);
        return;
    }
    const bool elder = GangDataManager::Instance()->moreThanElder(-1);
    UDButton* signUp = button(kSignUpTag);
    if (!signUp) return;
    // Signing up needs both the rank and state 4. The caption is chosen separately: state 5 gives
    // "signUped" whatever the rank, otherwise an elder sees "signUp" and others "un_signUp". An
    // elder in state 3 therefore sees "signUp" on a disabled button.
    signUp->setEnabled(elder && state == 4, true, true);
    const char* key = state == 5 ? "signUped" : elder ? "signUp" : "un_signUp";
    activityui::setLabelString(signUp->getChildByTag(kLabelTag), gangSubText("gangWarSignUpBtnTitle", key));
}

void MyGang_active::resetDartCarMenu(int8_t, int8_t state) {
    // Other states leave the buttons and texts as they are.
    if (state != 0 && state != 1) return;
    const bool ready = state == 1;
    enable(kWalkToCartTag, ready);
    enable(kTeleportTag, ready);
    if (m_robTips) m_robTips->setString(dartText(ready ? "robStart" : "waitForRob").c_str());
    if (m_dartCarState) m_dartCarState->setString(dartText(ready ? "carReadyToGo" : "addGoods").c_str());
}

// The sign-up kind is left out, so its reply changes the sign-up button without overwriting the
// countdown and state picture set by the gang war's reply.
bool MyGang_active::isNeedResetWarFlagState(int8_t kind) {
    return kind == kRongYanDongKind || kind == kGangWarKind || kind == kDartCarKind;
}

void MyGang_active::showStateFrame(bool running) {
    if (!m_stateSprite) return;
    // If the cache does not hold the frame, the sprite keeps its current picture.
    if (CCSpriteFrame* frame =
            CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(running ? kWarFrame : kRestFrame)) {
        m_stateSprite->setDisplayFrame(frame);
    }
}

// Applies a state reply in two steps: the buttons of its kind first, then, unless the kind is
// sign-up, the caption, picture and countdown shared by the activities.
void MyGang_active::resetActiveState(int8_t kind, int8_t state, int64_t start, int64_t end) {
    switch (kind) {
        case kRongYanDongKind:
            resetRongYanDongMenu(kind, state);
            break;
        case kGangWarKind:
        case kSignUpKind:
            resetZhengXiangDaoMenu(kind, state);
            break;
        case kDartCarKind:
            resetDartCarMenu(kind, state);
            break;
        default:
            break;
    }
    if (!isNeedResetWarFlagState(kind)) return;
    const bool running = state == 1 || state == 2;
    // A running activity counts down to its end, another one to its start. With state 2, end 90000
    // and server time 60000, 30000 ms remain. A target already past gives 0 instead of a negative
    // time.
    const int64_t target = running ? end : start;
    if (m_timerTitleLab) m_timerTitleLab->setString(gangText(running ? "timerStr_end" : "timerStr_start").c_str());
    const int64_t now = Global::Instance()->getServerTime();
    const int64_t remaining = target > now ? target - now : 0;
    CCLOG("curtime:%lld", static_cast<long long>(now));
    CCLOG("starttime:%lld", static_cast<long long>(start));
    CCLOG("endTime:%lld", static_cast<long long>(end));
    showStateFrame(running);
    if (m_timerLab) m_timerLab->setString(WendrelSdkInterface::getClockTime(remaining).c_str());
    addTimer(remaining);
}

void MyGang_active::resetActiveInfo(int32_t id, const std::string& text) {
    // The id is compared with the segment on show, so a description arriving after the player
    // switched away is dropped.
    if (id != m_curSeg || !m_textView) return;
    m_textView->setIsDynamicSize_y(true);
    m_textView->setText(text, false, kTextSize);
}

void MyGang_active::addTimer(int64_t ms) {
    // The old timer goes first so the callback is not scheduled twice. removeTimer also zeroes
    // m_leftTime, so the new time has to be set after it.
    removeTimer();
    if (m_timerLayer) m_timerLayer->setVisible(true);
    m_leftTime = ms;
    schedule(schedule_selector(MyGang_active::timerScheduler), 1.0f);
    m_timerOn = true;
}

void MyGang_active::removeTimer() {
    if (m_timerOn) unschedule(schedule_selector(MyGang_active::timerScheduler));
    m_timerOn = false;
    m_leftTime = 0;
}

// Subtracts the time really elapsed, not a fixed second. From 2500 ms with ticks of one second the
// label goes to 1500, 500, then 0 after clamping; the fourth tick finds nothing left, stops the
// timer and hides the layer. A countdown started at 0 thus stays visible until its first tick.
void MyGang_active::timerScheduler(float dt) {
    if (m_leftTime > 0) {
        m_leftTime -= static_cast<int64_t>(dt * kMillis);
        if (m_leftTime < 0) m_leftTime = 0;
        if (m_timerLab) m_timerLab->setString(WendrelSdkInterface::getClockTime(m_leftTime).c_str());
        return;
    }
    removeTimer();
    if (m_timerLab) m_timerLab->setString("");
    if (m_timerLayer) m_timerLayer->setVisible(false);
}

void MyGang_active::resetDartCarInfo(int8_t robOpen, int8_t cartButton, int8_t, int32_t seconds,
                                     const std::vector<int32_t>& health,
                                     const std::vector<std::unique_ptr<YunDartReward>>& rewards, const std::string& map,
                                     int16_t x, int16_t y) {
    // Checked before anything is touched, so a late cart reply cannot replace the countdown of
    // another activity.
    if (m_curSeg != 2 || rewards.empty()) return;
    // The reply gives seconds, the timer wants milliseconds. The product is taken in 64 bits:
    // 3000000 seconds become 3000000000, more than an int32 holds.
    addTimer(static_cast<int64_t>(seconds) * kMillis);
    m_cartRewards.clear();
    // A null record becomes a default one instead of being skipped, so reward i still belongs to
    // page i and to health i.
    for (const auto& reward : rewards) m_cartRewards.push_back(reward ? *reward : YunDartReward{});
    m_cartMap = map;
    m_cartX = x;
    m_cartY = y;
    // m_cartRewards and m_pageCount are both read by buildCartPages, so they are filled before the
    // call below.
    m_pageCount = static_cast<int>(m_cartRewards.size());
    if (!m_cartPageView) buildCartPages(health);
    if (robOpen != 0) {
        if (m_robTips) m_robTips->setString(dartText("robStart").c_str());
        if (m_dartCarState) m_dartCarState->setString(dartText("carReadyToGo").c_str());
        // 0 enables walking to the cart, another value the teleport. The button not named keeps
        // its state, which is disabled after resetActiveLayer.
        if (cartButton == 0) {
            enable(kWalkToCartTag, true);
        } else {
            enable(kTeleportTag, true);
        }
        showStateFrame(true);
    } else {
        if (m_robTips) m_robTips->setString(dartText("waitForRob").c_str());
        if (m_dartCarState) m_dartCarState->setString(dartText("addGoods").c_str());
        showStateFrame(false);
    }
    if (m_carInfoNode) m_carInfoNode->setVisible(true);
}

void MyGang_active::buildCartPages(const std::vector<int32_t>& health) {
    if (!m_carInfoNode) return;
    m_cartPageView = UDPageView::create(kCartPageSize, m_pageCount, false);
    if (!m_cartPageView) return;
    m_cartPageView->setPageViewDelegate(this);
    m_cartPageView->ignoreAnchorPointForPosition(false);
    m_cartPageView->setAnchorPoint(CCPoint(0, 0));
    m_cartPageView->setPosition(kCartPagesPosition);
    m_carInfoNode->addChild(m_cartPageView);
    for (int i = 0; i < m_pageCount; ++i) {
        const YunDartReward& reward = m_cartRewards[static_cast<size_t>(i)];
        CCNode* page = CCNode::create();
        page->setContentSize(kCartPageSize);
        page->ignoreAnchorPointForPosition(false);
        page->setAnchorPoint(CCPoint(0, 0));
        // Pages lie side by side, one page width apart: page 0 at x = 0, page 1 at 500, page 2 at
        // 1000.
        page->setPosition(CCPoint(kCartPageSize.width * static_cast<float>(i), 0));
        m_cartPageView->getContainer()->addChild(page, 0, i + 1);

        CCLabelTTF* bloodLab = activityui::arial(plainText("dartCarBlood"), 26, kYellow);
        bloodLab->setAnchorPoint(CCPoint(0, 0.5f));
        bloodLab->setPosition(CCPoint(20, 130));
        page->addChild(bloodLab);
        CCNode* barBack = activityui::panel("others_prop_item_bg.png", CCSize(286, 26));
        barBack->ignoreAnchorPointForPosition(false);
        barBack->setAnchorPoint(CCPoint(0, 0.5f));
        // Starts where the caption ends, so a longer translation pushes the bar to the right
        // instead of running under it.
        barBack->setPosition(CCPoint(bloodLab->getPositionX() + bloodLab->getContentSize().width, bloodLab->getPositionY()));
        page->addChild(barBack);
        CCNode* bar = activityui::panel("monster_bar_dot.png", CCSize(280, 22));
        bar->ignoreAnchorPointForPosition(false);
        bar->setAnchorPoint(CCPoint(0.5f, 0.5f));
        bar->setPosition(CCPoint(barBack->getContentSize().width / 2, barBack->getContentSize().height / 2));
        barBack->addChild(bar);
        // The health list may be shorter than the reward list; a page without a value shows 0.
        const int32_t blood = static_cast<size_t>(i) < health.size() ? health[static_cast<size_t>(i)] : 0;
        CCLabelTTF* bloodNum = activityui::arial(std::to_string(blood), 24, kWhite);
        bloodNum->setAnchorPoint(CCPoint(0.5f, 0.5f));
        bloodNum->setPosition(CCPoint(bar->getContentSize().width / 2, bar->getContentSize().height / 2));
        bar->addChild(bloodNum);

        CCLabelTTF* guardLab = activityui::arial(plainText("guardReward"), 26, kYellow);
        guardLab->setAnchorPoint(CCPoint(0, 0.5f));
        guardLab->setPosition(CCPoint(20, 50));
        page->addChild(guardLab);

        std::vector<std::unique_ptr<ClientTradeItem>> entries;
        auto coins = std::make_unique<ClientTradeItem>("GOLDCOINBILL");
        // The record's fields are not in cell order: value2 fills the coin cell, value1 the
        // experience cell, and value3 to value5 the article's key, icon and description.
        coins->text = rewardDescription(plainText("coinNumDesc") + std::to_string(reward.value2));
        auto exp = std::make_unique<ClientTradeItem>("EXPITEM");
        exp->text = rewardDescription(plainText("expNumDesc") + std::to_string(reward.value1));
        auto article = std::make_unique<ClientTradeItem>("ARTICLEITEM");
        article->key = std::to_string(reward.value3);
        article->iconId = reward.value4;
        article->text = rewardDescription(plainText("gangdistriDesc") + std::to_string(reward.value5));
        entries.push_back(std::move(coins));
        entries.push_back(std::move(exp));
        entries.push_back(std::move(article));
        const float left = static_cast<float>(static_cast<int>(guardLab->getPositionX() + guardLab->getContentSize().width));
        for (int j = 0; j < kRewardCells; ++j) {
            ClientTradeItemCell* cell = ClientTradeItemCell::create(j, entries[static_cast<size_t>(j)].get(), true, false);
            if (!cell) continue;
            cell->setDelegate(this);
            // Cells follow the caption with a gap of 15. If the caption ends at x = 120 and a cell
            // is 80 wide, they stand at 120, 215 and 310.
            cell->setPosition(CCPoint(left + static_cast<float>(j) * (cell->getContentSize().width + kCellGap),
                                      guardLab->getPositionY() - guardLab->getContentSize().height));
            page->addChild(cell);
        }
        // Moving the list hands over ownership without moving the items, so the pointers given to
        // the cells above still refer to them. One list is added per page, in page order, as
        // cellTouchedForTimes expects.
        m_pageItems.push_back(std::move(entries));
    }
    // Page indices start at 0 and levels at 1, so a gang of level 3 opens on page 2.
    m_cartPageView->switchToPage(gangLevel() - 1, true);
}

// Keeps m_curPage, the arrows and the heading in step with the view. With three pages, page 0
// disables the left arrow and page 2 the right one, and the heading shows the page index plus one
// as the level.
void MyGang_active::pageChangeCallBack(UDPageView* view, int page) {
    if (view != m_cartPageView) return;
    m_curPage = page;
    if (m_leftBtn) m_leftBtn->setEnabled(page > 0, true, true);
    if (m_rightBtn) m_rightBtn->setEnabled(page < m_pageCount - 1, true, true);
    showTitle(fillOne(gangText("dartCarName"), std::to_string(page + 1)));
}

// Asks the view to move but leaves m_curPage alone; pageChangeCallBack updates it. At either end
// the target equals the current page and no switch is requested.
void MyGang_active::changePageCallBack(CCObject* sender) {
    if (!m_cartPageView) return;
    int target = m_curPage;
    if (sender == m_leftBtn && m_curPage > 0) target = m_curPage - 1;
    if (sender == m_rightBtn && m_curPage < m_pageCount - 1) target = m_curPage + 1;
    if (target != m_curPage) m_cartPageView->switchToPage(target, true);
}

void MyGang_active::cellTouchedForTimes(UDPageCell* cell, int) {
    if (!cell || m_curPage < 0 || static_cast<size_t>(m_curPage) >= m_pageItems.size()) return;
    const auto& entries = m_pageItems[static_cast<size_t>(m_curPage)];
    // The cell carries its index within the page, while the page comes from m_curPage, so the two
    // together find the item.
    const int64_t index = cell->getIdentifier();
    if (index < 0 || static_cast<size_t>(index) >= entries.size() || !entries[static_cast<size_t>(index)]) return;
    ItemInfoView* tip = ItemInfoView::create(entries[static_cast<size_t>(index)].get());
    if (!tip) return;
    tip->setAnchorPoint(CCPoint(0.5f, 0.5f));
    UIHandle::Instance()->addChild(tip);
    ccnode_adjust_postion(tip, cell, CCRect(5, 5, 5, 20));
}

void MyGang_active::showHelp(int id) {
    registerLayoutClass<SystemHelpLoader>(SystemHelp::kClassName);
    if (SystemHelp* help = SystemHelp::createFile(SystemHelp::kClassName, SystemHelp::kFolder)) {
        help->showHelpId(id);
        const CCSize screen = CCDirector::sharedDirector()->getWinSize();
        help->setPosition(CCPoint(screen.width / 2, screen.height / 2));
        UIHandle::Instance()->addChild(help, kHelpZ, 0);
    }
}

void MyGang_active::gangBtnCallBack(CCObject* sender) {
    auto* node = dynamic_cast<CCNode*>(sender);
    if (!node) return;
    const int tag = node->getTag();
    // Tags 1 to 16 go to the server unchanged as the button number, with the hero's id or 0 when
    // there is no hero. The tags above that range have their own branches.
    if (tag >= 1 && tag <= kLastRequestTag) {
        Hero* hero = Hero::Instance();
        NetworkLogic::send_message(GameMessageFactory::construct_GANG1_BUTTON_REQ(static_cast<int8_t>(tag), hero ? hero->getId() : 0));
    } else if (tag == kWalkToCartTag) {
        Hero* hero = Hero::Instance();
        if (hero && hero->getMoveManager()) {
            // Map and position come from the last cart reply, so the walk button relies on
            // resetDartCarInfo having stored them.
            hero->getMoveManager()->moveToMap(m_cartMap, nullptr, true, CCPoint(static_cast<float>(m_cartX), static_cast<float>(m_cartY)));
        }
    } else if (tag == kTeleportTag) {
        NetworkLogic::send_message(GameMessageFactory::construct_DARTCAR_TELEPORT_TO_DARTCAR_REQ(1));
    } else if (tag == kHelpTag) {
        showHelp(kButtonHelpId);
    }
}

// Finds a label by its layout name. Null means either an unknown name or a label the layout did
// not supply.
CCLabelTTF* MyGang_active::label(const char* member) const {
    const std::pair<const char*, CCLabelTTF*> labels[] = {{"_activeName", m_activeName},   {"_timerTitleLab", m_timerTitleLab},
                                                          {"_timerLab", m_timerLab},       {"_robTips", m_robTips},
                                                          {"_dartCarState", m_dartCarState}, {"_dartCarStateTitle", m_dartCarStateTitle}};
    for (const auto& [name, label] : labels) {
        if (std::strcmp(name, member) == 0) return label;
    }
    return nullptr;
}
