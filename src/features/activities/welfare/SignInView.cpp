/*
 * Shows the current month as a calendar to sign in on, and below it the sign-in awards with a
 * claim button. The first onEnter builds both halves: createCalendar lays out the day buttons, and
 * createSegment lists the awards and calls showAward for the first. Taps only send requests; the
 * calendar changes when refreshState or signInSuccess is called, the award part when ActiveMgr
 * posts a notification. m_activeId ties the award part together, since the grid callbacks, the
 * claim button and the notification handlers all work on that one award.
 */
#include "features/activities/welfare/SignInView.h"

#include <ctime>
#include <string>

#include "app/Global.h"
#include "core/CCNotificationCenter.h"
#include "core/CCNumbers.h"
#include "core/ccMacros.h"
#include "features/activities/ActiveMgr.h"
#include "features/activities/SignInData.h"
#include "features/activities/welfare/WelfareCells.h"
#include "gfx/CCScale9Sprite.h"
#include "gfx/CCSpriteFrameCache.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "ui/WaitingLayer.h"
#include "ui/widgets/UDButton.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
using welfare::intOf;
constexpr const char* kLabelFont = "font/font_label.fnt";
constexpr const char* kDayFrame = "qiandao_sign_button_lan.png";
constexpr const char* kSignedFrame = "qiandao_sign_button_huang.png";
constexpr const char* kGreyFrame = "qiandao_sign_button_hui.png";
constexpr const char* kTodayFrame = "qiandao_sign_today.png";
constexpr const char* kCheckFrame = "qiandao_sign_gou.png";
const ccColor3B kMakeUpColour{255, 234, 116};
const CCSize kCellSize(106, 34);
const CCPoint kMonthPosition(46, 445);
const CCPoint kTotalPosition(790, 147);
const CCPoint kAwardSegmentPosition(55, 132);
const CCPoint kGridPosition(50, 22);
// Shared by the make-up label and the check mark, which therefore occupy the same spot on a day
// cell.
constexpr float kMarkX = 75;

// Turns a running cell index into a place in a seven-column table whose rows go downwards. Index 9
// is row 1, column 2, which gives (97 + 228, 388 - 38) = (325, 350).
CCPoint cellPosition(int index) {
    const int row = index / 7;
    const int column = index % 7;
    return CCPoint(97 + 114 * column, 388 - 38 * row);
}

// The server time is divided by 1000 to get seconds, then broken down in the device's time zone.
// The fields keep the C conventions: months from 0, years from 1900, Sunday as weekday 0.
std::tm serverCalendar() {
    const std::time_t seconds = static_cast<std::time_t>(Global::Instance()->getServerTime() / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

void addDayNumber(CCNode* cell, int day) {
    CCNode* number = welfare::fontLabel(std::to_string(day), kLabelFont);
    if (!number) return;
    number->setAnchorPoint(CCPoint(0, 0.5f));
    number->setPosition(CCPoint(10, cell->getContentSize().height / 2 - 3));
    cell->addChild(number);
}

CCSprite* greyCell(int day) {
    CCSprite* cell = CCSprite::createWithSpriteFrameName(kGreyFrame);
    if (!cell) cell = CCSprite::create();
    if (!cell) return nullptr;
    // Without a picture the sprite has no size. It is given one before the number is added,
    // because addDayNumber places the number by the cell's height.
    if (cell->getContentSize().width <= 0) cell->setContentSize(kCellSize);
    addDayNumber(cell, day);
    return cell;
}

}  // namespace

SignInView* SignInView::createCCBNode() {
    registerLayoutClass<SignInViewLoader>(kClassName);
    return createFile(kClassName, kFolder);
}

// Months run from 1 to 12, and anything else gives 0. February has 29 days in 2024 and 2000 but 28
// in 1900, since a century year has to be divisible by 400.
int SignInView::daysOfMonth(int month, int year) {
    switch (month) {
        case 1: case 3: case 5: case 7: case 8: case 10: case 12: return 31;
        case 4: case 6: case 9: case 11: return 30;
        case 2: return ((year % 4 == 0 && year % 100 != 0) || year % 400 == 0) ? 29 : 28;
        default: return 0;
    }
}

int SignInView::leadingCells(int day, int weekday) {
    // Weeks are laid out from Monday, so Sunday, 0 in the calendar struct, becomes 7.
    const int mondayFirst = weekday == 0 ? 7 : weekday;
    int k = mondayFirst - (day % 7) + 1;
    // Wednesday the 17th gives 3 - 3 + 1 = 1, so no cells come before the month. Monday the 20th
    // gives 1 - 6 + 1 = -4, which is lifted to 3, so two cells come before it.
    if (k <= 0) k += 7;
    return k - 1;
}

bool SignInView::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    CCB_MEMBER_ASSIGN("_signInLabel", CCNode, m_signInLabel)
    CCB_MEMBER_ASSIGN("_welfareBg", CCScale9Sprite, _welfareBg)
    CCB_MEMBER_ASSIGN("_signInBtn", UDButton, _signInBtn)
    CCB_MEMBER_ASSIGN("_welfareBtn", UDButton, _welfareBtn)
    return false;
}

void SignInView::onNodeLoaded(CCNode*, CCNodeLoader*) {
    if (_signInBtn) _signInBtn->registerCallFunc(this, callfunc_selector(SignInView::onSignIn));
    if (_welfareBtn) _welfareBtn->registerCallFunc(this, callfunc_selector(SignInView::onGetWelfare));
}

void SignInView::onEnter() {
    ccbClass::onEnter();
    openedView = this;
    // Built when the page first shows, so reading the layout alone asks the server nothing.
    if (m_days.empty()) {
        // Runs before the calendar is built, because the cells and the total are read from
        // SignInData. On later entries m_days is filled, and the existing cells are kept.
        SignInData::Instance()->checkData();
        createCalendar();
        createSegment();
    }
    CCNotificationCenter* centre = CCNotificationCenter::sharedNotificationCenter();
    // The four notifications differ in reach: a new award list rebuilds the segments, an award's
    // data reloads the grid and button, a state change updates the button, and a gained award
    // turns it off.
    centre->addObserver(this, callfuncO_selector(SignInView::onRecvActTypeData), ActiveMgr::kRecvActTypeData, nullptr);
    centre->addObserver(this, callfuncO_selector(SignInView::onRecvActData), ActiveMgr::kRecvActData, nullptr);
    centre->addObserver(this, callfuncO_selector(SignInView::onActStateChg), ActiveMgr::kActStateChg, nullptr);
    centre->addObserver(this, callfuncO_selector(SignInView::onAwardGained), ActiveMgr::kAwardGained, nullptr);
}

void SignInView::onExit() {
    if (openedView == this) openedView = nullptr;
    if (WaitingLayer* waiting = WaitingLayer::existing()) waiting->hide();
    // Drops all four registrations at once. The notification centre does not retain observers, so
    // none may be left behind when the page is destroyed.
    CCNotificationCenter::sharedNotificationCenter()->removeAllObservers(this);
    ccbClass::onExit();
}

// Fills the table in three runs that share one running cell index: grey days of the previous
// month, a button for each day of this month, then grey days of the next month. Day and month are
// read once here, and m_today stays as it is for the other methods.
void SignInView::createCalendar() {
    const std::tm now = serverCalendar();
    const int day = now.tm_mday;
    const int month = now.tm_mon + 1;
    const int year = now.tm_year + 1900;
    m_today = day;
    m_leading = leadingCells(day, now.tm_wday);
    CCLOG("time info: %d, %d, %d", year, month, m_leading + 1);

    // January looks back to December of the year before.
    const int previousDays = month == 1 ? daysOfMonth(12, year - 1) : daysOfMonth(month - 1, year);
    int cell = 0;
    for (; cell < m_leading; ++cell) {
        // Counts up to the previous month's last day: with 30 days and two leading cells the
        // numbers are 29 and 30.
        if (CCSprite* grey = greyCell(previousDays - m_leading + 1 + cell)) {
            grey->setPosition(cellPosition(cell));
            addChild(grey);
        }
    }
    SignInData* data = SignInData::Instance();
    const int days = daysOfMonth(month, year);
    m_days.clear();
    // Continues from the cell index the grey run stopped at, so day j lands in cell m_leading + j
    // - 1.
    for (int j = 1; j <= days; ++j, ++cell) {
        UDButton* button = UDButton::createWithSpriteFrameName(kDayFrame);
        if (!button) button = UDButton::create();
        if (!button) continue;
        if (button->getContentSize().width <= 0) button->setContentSize(kCellSize);
        // The tag carries the day of the month, and signInDay reads it back to know what to
        // request.
        button->setTag(j);
        button->setPosition(cellPosition(cell));
        addDayNumber(button, j);
        addChild(button);
        m_days.push_back(button);
        if (j <= day) {
            // Days up to today can be tapped, and later ones are disabled below. The handler is
            // attached before the state is applied, as a signed day is disabled again by
            // markSigned.
            button->registerMenuHandler(this, menu_selector(SignInView::signInDay));
            const int8_t state = data->stateOfDay(j);
            // A state is applied only where the list reaches. With five states on the 8th, days 6
            // to 8 stay plain until refreshState runs with a complete list.
            if (j <= static_cast<int>(data->getStates().size())) refreshCalendarCellState(button, state, j);
        } else {
            button->setEnabled(false, false, false);
        }
        if (j == day) {
            if (CCSprite* mark = CCSprite::createWithSpriteFrameName(kTodayFrame)) {
                mark->setAnchorPoint(CCPoint(1, 1));
                mark->setPosition(CCPoint(button->getContentSize().width, button->getContentSize().height));
                // Placed above the make-up label and the check mark, which use order 0. The tag
                // identifies the mark among the button's children.
                button->addChild(mark, 1, kTodayMarkTag);
            }
        }
    }
    // Numbers the remaining cells from 1 until the table holds kCells. With two leading cells and
    // 31 days, the run starts at cell index 33.
    for (int next = 1; cell < kCells; ++cell, ++next) {
        if (CCSprite* grey = greyCell(next)) {
            grey->setPosition(cellPosition(cell));
            addChild(grey);
        }
    }
    if (CCNode* monthLabel = welfare::charMapLabel(std::to_string(month), "font/num_charmap_yellow.png", 18, 25)) {
        monthLabel->setAnchorPoint(CCPoint(0.5f, 0));
        monthLabel->setPosition(kMonthPosition);
        addChild(monthLabel);
    }
    // Created empty; showTotal at the end fills in the number, so creation and later updates use
    // the same path.
    if ((m_totalLabel = welfare::fontLabel("", kLabelFont))) {
        m_totalLabel->setAnchorPoint(CCPoint(0, 0.5f));
        m_totalLabel->setPosition(kTotalPosition);
        addChild(m_totalLabel);
    }
    showTotal();
}

UDButton* SignInView::dayButton(int day) const {
    // Days count from 1 while m_days counts from 0, so day 1 is entry 0. Days outside the month
    // give null.
    if (day <= 0 || day > static_cast<int>(m_days.size())) return nullptr;
    return m_days[static_cast<size_t>(day - 1)];
}

// Applies one server state to one day cell. States other than make-up and signed leave the cell's
// look alone. For today it also sets the caption, and a signed today turns off the main sign-in
// button as well.
void SignInView::refreshCalendarCellState(UDButton* button, int8_t state, int day) {
    if (!button) return;
    const float height = button->getContentSize().height;
    if (state == SignInData::kMakeUp) {
        // The same day is refreshed many times, so the label is looked up by tag first and not
        // stacked.
        if (!button->getChildByTag(kMakeUpTag)) {
            if (CCNode* label = welfare::fontLabel(welfare::text("buqian"), kLabelFont)) {
                // fontLabel hands back a plain node, so the colour is set only when that node
                // supports colours.
                if (auto* rgba = dynamic_cast<CCRGBAProtocol*>(label)) rgba->setColor(kMakeUpColour);
                label->setPosition(CCPoint(kMarkX, height / 2 - 3));
                button->addChild(label, 0, kMakeUpTag);
            }
        }
    } else if (state == SignInData::kSigned) {
        markSigned(button);
        if (day == m_today && _signInBtn) _signInBtn->setEnabled(false, false, true);
    }
    if (day == m_today) showSignInCaption(state == SignInData::kSigned);
}

// Can be run repeatedly on the same button: the make-up label is removed if present, and the check
// mark is added only once. Both refreshCalendarCellState and signInSuccess end here.
void SignInView::markSigned(UDButton* button) {
    button->removeChildByTag(kMakeUpTag, true);
    if (!button->getChildByTag(kCheckTag)) {
        if (CCSprite* check = CCSprite::createWithSpriteFrameName(kCheckFrame)) {
            check->setPosition(CCPoint(kMarkX, button->getContentSize().height / 2));
            button->addChild(check, 0, kCheckTag);
        }
    }
    if (CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(kSignedFrame)) {
        button->setNormalImage(frame);
        button->setDisplayFrame(frame);
    }
    // A signed day is disabled, so tapping it does not send another request.
    button->setEnabled(false, false, false);
}

void SignInView::showSignInCaption(bool signedIn) {
    welfare::setLabelText(m_signInLabel, welfare::text(signedIn ? "signIned" : "signIn"));
}

void SignInView::showTotal() {
    welfare::setLabelText(m_totalLabel, std::to_string(SignInData::Instance()->getTotalSignInCount()));
}

void SignInView::refreshState() {
    // Hidden before the completeness check, so the wait also ends when the states turn out to be
    // unusable.
    if (WaitingLayer* waiting = WaitingLayer::existing()) waiting->hide();
    SignInData* data = SignInData::Instance();
    // A short list is refused as a whole: on the 10th, nine states change nothing, while ten
    // refresh days 1 to 10.
    if (static_cast<int>(data->getStates().size()) < m_today) {
        CCLOG("sign in state datas are incomplete");
        return;
    }
    for (int day = 1; day <= m_today; ++day) refreshCalendarCellState(dayButton(day), data->stateOfDay(day), day);
    showTotal();
}

void SignInView::signInSuccess(int day) {
    // Translated to the real day of the month, since dayButton looks buttons up by that number.
    if (day == SignInData::kToday) day = m_today;
    if (UDButton* button = dayButton(day)) markSigned(button);
    showSignInCaption(true);
    if (_signInBtn) _signInBtn->setEnabled(false, false, true);
    showTotal();
}

// Asks for today by a fixed value, not by day number. Nothing is marked here; the cell changes
// when signInSuccess or refreshState is called.
void SignInView::onSignIn() { NetworkLogic::send_message(GameMessageFactory::construct_SIGN_IN_REQ(SignInData::kTodayRequest)); }

void SignInView::signInDay(CCObject* sender) {
    auto* button = dynamic_cast<UDButton*>(sender);
    // Accepts days from 1 to today. A day of the month is at most 31, so the cast to int8_t below
    // loses nothing.
    if (!button || button->getTag() <= 0 || button->getTag() > m_today) return;
    CCLOG("sign in day %d", button->getTag());
    NetworkLogic::send_message(GameMessageFactory::construct_SIGN_IN_REQ(static_cast<int8_t>(button->getTag())));
}

void SignInView::createSegment() {
    const ActiveMgr::Records* awards = ActiveMgr::Instance()->getActiveDatasForType(ActiveMgr::kSignInType);
    // With no awards there is nothing to claim, so the button is turned off, and segments already
    // shown stay in place.
    if (!awards || awards->empty()) {
        if (_welfareBtn) _welfareBtn->setEnabled(false, false, true);
        return;
    }
    std::vector<std::string> titles;
    // A null award still gets an empty title, so segment positions stay in step with the award
    // list that segmentChoosedAtIndexCallback looks them up in.
    for (const auto& award : *awards) titles.push_back(award ? award->getName() : "");
    if (m_awardSegment) m_awardSegment->removeFromParentAndCleanup(true);
    m_awardSegment = UDStackSegment::create(titles, false, 1, kLabelFont, kLabelFont, 0, "cm_tab_btn02_normal.png",
                                            "cm_tab_btn02_selected.png");
    if (m_awardSegment) {
        m_awardSegment->setTitleScale(0.8f);
        m_awardSegment->setDelegate(this);
        m_awardSegment->setPosition(kAwardSegmentPosition);
        addChild(m_awardSegment);
    }
    // Created once and kept when the segments are rebuilt; showAward below reloads its contents.
    if (!m_grid && (m_grid = UDPageViewGrid::create(1, 7, this, -1, 6, 10))) {
        m_grid->setPosition(kGridPosition);
        addChild(m_grid, 1);
    }
    // Reordering puts a node last among siblings of equal order. The background therefore draws
    // over the new segments, the button, moved second, over the background, and the grid at order
    // 1 over both.
    if (_welfareBg) reorderChild(_welfareBg, 0);
    if (_welfareBtn) reorderChild(_welfareBtn, 0);
    // A null first award gives -1, an id that onGetWelfare does not send.
    showAward(awards->front() ? awards->front()->getActiveId() : -1);
}

void SignInView::showAward(int32_t id) {
    // Set before the reload, because the grid's callbacks read the award through m_activeId. If
    // its data still has to be fetched, onRecvActData reloads the grid once it arrives.
    m_activeId = id;
    ActiveMgr::Instance()->requestActiveDataIfNeed(id);
    if (m_grid) m_grid->reloadData();
    updateWelfareButton();
}

void SignInView::updateWelfareButton() {
    if (!_welfareBtn) return;
    // Enabled in the claimable state alone; other states leave the button off.
    _welfareBtn->setEnabled(ActiveMgr::Instance()->getActiveState(m_activeId) == ActiveMgr::kStateClaimable, false, true);
}

void SignInView::segmentChoosedAtIndexCallback(UDStackSegment*, int index) {
    // A position without award data leaves the current award on show.
    if (ActiveResData* award = ActiveMgr::Instance()->getActiveDataForTypeAtIdx(ActiveMgr::kSignInType, index)) {
        showAward(award->getActiveId());
    }
}

int SignInView::numberOfCellsInPageView(UDPageViewGrid*) { return ActiveMgr::Instance()->getAwardCountForActiveId(m_activeId); }

UDPageCell* SignInView::gridCellAtIndex(UDPageViewGrid*, int index) {
    return welfare::awardCell(ActiveMgr::Instance()->getAwardItemAtIdx(m_activeId, index));
}

void SignInView::pageCellTouchedForTimes(UDPageViewGrid*, UDPageCell* cell, int) {
    if (!cell) return;
    // The item is looked up at the moment of the tap from the award shown now and the cell's
    // index.
    welfare::openAwardTip(this, cell, ActiveMgr::Instance()->getAwardItemAtIdx(m_activeId, cell->getIndex()), 2);
}

void SignInView::onGetWelfare() {
    // Skips ids of 0 or below, such as the -1 set for a missing award. The button is not switched
    // off here; that follows from onAwardGained.
    if (m_activeId > 0) NetworkLogic::send_message(GameMessageFactory::construct_GAIN_ACTIVE_AWARD_REQ(m_activeId, ""));
}

void SignInView::onRecvActTypeData(CCObject* object) {
    const int32_t type = intOf(object);
    // The notification is posted for other award types too, and those are ignored.
    CCLOG("recv sign act type: %d", type);
    // A second list replaces the segments rather than stacking another set over them.
    if (type == ActiveMgr::kSignInType) createSegment();
}

void SignInView::onRecvActData(CCObject* object) {
    const int32_t id = intOf(object);
    CCLOG("recv active data: %d, %d", id, m_activeId);
    // Data for another award changes nothing on screen, since the grid and button show m_activeId
    // alone; it is read from ActiveMgr when its segment is chosen.
    if (id != m_activeId) return;
    if (m_grid) m_grid->reloadData();
    CCLOG("sign state chg0 %d", id);
    updateWelfareButton();
}

void SignInView::onActStateChg(CCObject* object) {
    const int32_t id = intOf(object);
    // As with award data, a change to an award that is not on show is passed over, because
    // showAward reads the state afresh when that award is chosen.
    if (id != m_activeId) return;
    CCLOG("sign state chg %d", id);
    updateWelfareButton();
}

void SignInView::onAwardGained(CCObject* object) {
    // Turns the button off directly instead of asking for the state, so the result does not depend
    // on ActiveMgr having updated it yet.
    if (intOf(object) == m_activeId && _welfareBtn) _welfareBtn->setEnabled(false, false, true);
}
