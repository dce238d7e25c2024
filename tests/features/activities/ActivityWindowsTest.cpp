// The activity windows as a player reaches them: the HUD's activity entrance, the server's answers
// through the real dispatch, and the requests the windows send back to the scripted server.
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "HandlerWorld.h"
#include "app/Global.h"
#include "core/CCDirector.h"
#include "core/CCTouch.h"
#include "features/activities/ActiveConfig.h"
#include "features/activities/ActiveDetailDialog.h"
#include "features/activities/ActiveMgr.h"
#include "features/activities/ActiveView.h"
#include "features/activities/ActivityDataManager.h"
#include "features/activities/DailyActiveView.h"
#include "features/activities/LivenessView.h"
#include "features/activities/MarketActive.h"
#include "gfx/CCLabelTTF.h"
#include "gfx/CCSpriteFrameCache.h"
#include "hud/HudWindows.h"
#include "hud/MainUIPage.h"
#include "resources/ResManager.h"
#include "roles/Hero.h"
#include "NamedNpc.h"
#include "roles/NPC.h"
#include "roles/RoleManager.h"
#include "ui/TipsCenter.h"
#include "ui/UIHandle.h"
#include "ui/widgets/UDButton.h"
#include "world/GMapLayer.h"
#include "world/MoveManager.h"

// Plays the server to the activity windows and checks both ends: what the cells, captions and
// marks show, and which requests come back. A case opens a window, feeds it packed answer bodies
// through deliver, presses buttons or calls the window's own handlers, then reads the requests
// gathered by sent(). The packing helpers must write fields in the order the client reads them, so
// a change of message layout has to be made here too. Hero, clock, data managers and open-window
// pointers are shared singletons, so the fixture sets a known hero and time before a case and
// takes the windows down before the objects they use.
USING_NS_CC;

namespace handlertest {
namespace {

// An answer's number is its request's number with the top bit set: 0x901 is answered by
// 0x80000901.
constexpr uint32_t kActivitiesInfoReq = 0x00000901u;
constexpr uint32_t kActivitiesInfoRes = 0x80000901u;
constexpr uint32_t kWorldBossReq = 0x00000902u;
constexpr uint32_t kWorldBossRes = 0x80000902u;
constexpr uint32_t kTransferReq = 0x00000903u;
constexpr uint32_t kAutoControlReq = 0x00000700u;
constexpr uint32_t kSignUpReq = 0x00000609u;
constexpr uint32_t kSignUpRes = 0x80000609u;
constexpr uint32_t kResetInfoReq = 0x00000919u;
constexpr uint32_t kResetInfoRes = 0x80000919u;
constexpr uint32_t kTypeDataReq = 0x00000910u;
constexpr uint32_t kTypeDataRes = 0x80000910u;
constexpr uint32_t kResDataReq = 0x00000911u;
constexpr uint32_t kResDataRes = 0x80000911u;
constexpr uint32_t kAwardDataReq = 0x00000912u;
constexpr uint32_t kAwardDataRes = 0x80000912u;
constexpr uint32_t kGainReq = 0x00000913u;
constexpr uint32_t kGainRes = 0x80000913u;
// Sent by the server unasked, so it has no top bit although the cases deliver it to the client.
constexpr uint32_t kStateUpdate = 0x00000923u;
constexpr uint32_t kBuyPowerReq = 0x00000970u;
constexpr uint32_t kBuyPowerRes = 0x80000970u;
constexpr uint32_t kTypeNamesReq = 0x00000981u;
constexpr uint32_t kTypeNamesRes = 0x80000981u;
// Thursday 1 January 2026, 10:00 UTC.
constexpr int64_t kThursdayTen = 1767225600000LL + 10 * 3600 * 1000;

// Page 1: a whole-day dungeon, one for Mondays only, one for another career, one at noon; page 2: one.
const char* const kCalendar = R"([
  {"name": "Cave", "key": 1, "page": 1, "activityType": 1, "value": "inst_cave", "isWholeDay": true,
   "map": "town", "npc": "Guard", "x": 40, "y": 60, "canSign": 1, "items": [5, 6], "description": "Deep"},
  {"name": "Monday", "key": 2, "page": 1, "activityType": 1, "value": "inst_mon", "isWholeDay": true, "week": [1]},
  {"name": "Mages", "key": 3, "page": 1, "activityType": 1, "value": "inst_mage", "isWholeDay": true, "career": [3]},
  {"name": "Noon", "key": 4, "page": 1, "activityType": 1, "value": "inst_noon", "begin": "12:00", "end": "13:00"},
  {"name": "Hunt", "key": 5, "page": 2, "activityType": 3, "value": "hunt", "isWholeDay": true}
])";

// Each row gives the first five fields of one entry and must hold at least five values, since they
// are indexed unchecked. The row {1, 3, 1, 10, 0} is key 1 with three runs allowed, one used,
// level 10 and not signed up.
Wire activityState(std::initializer_list<std::vector<int>> rows) {
    Wire body;
    // The last three values are the same for each entry; the detail dialog later shows them as
    // "2/5" and "7".
    body.count(static_cast<int64_t>(rows.size()));
    // key, all, used, level, sign, finished, all finished, power
    for (const auto& r : rows) body.i32(r[0]).i32(r[1]).i32(r[2]).i32(r[3]).i8(r[4]).i32(2).i32(5).i16(7);
    return body;
}

// One activity as typeRecords packs it. A state of 1 is claimable, 2 is done and 0 is still open.
// leadTypes and leads belong together by position: {9, 2} with {"x", "town,3,4"} pairs type 2 with
// the town point.
struct Record {
    int id;
    std::string name;
    int state;
    std::vector<int64_t> leadTypes;
    std::vector<std::string> leads;
};

// Packs the records of one activity type. The ids, names and leads come first, then three further
// sections that run parallel to the records, so the record order must be the same in each loop.
Wire typeRecords(int type, const std::vector<Record>& records) {
    Wire body;
    body.i32(type).count(static_cast<int64_t>(records.size()));
    for (const Record& r : records) {
        body.i32(r.id).str(r.name).count(static_cast<int64_t>(r.leadTypes.size()));
        for (int64_t v : r.leadTypes) body.i32(v);
        body.count(static_cast<int64_t>(r.leads.size()));
        for (const std::string& t : r.leads) body.str(t);
    }
    // The texts are counted separately from the records; record 71 gets "71/3".
    body.count(static_cast<int64_t>(records.size()));
    for (const Record& r : records) body.str(std::to_string(r.id) + "/3");
    std::string states;
    // One byte for each record, so a state has to fit a char; the cases use 0 to 2.
    for (const Record& r : records) states.push_back(static_cast<char>(r.state));
    // The second block is as long as the first and filled with zero bytes; an empty record list
    // gives two empty blocks.
    body.block(states).block(std::string(records.size(), '\0'));
    return body;
}

// Award details: one first award entry, and a second entry whose key carries the points.
Wire awardDetails(int id, const std::string& points) {
    Wire body;
    body.i32(id).count(1).str("ITEM").str("7").str("1").i32(3).str("Potion");
    // Empty points still send the second list, with a count of 0, so the fields behind it stay
    // where the reader expects them.
    if (points.empty()) {
        body.count(0);
    } else {
        // The points travel as text in the second field: "10" here is what the liveness panel
        // later adds up.
        body.count(1).str("SCORE").str(points).str("0").i32(-1).str("");
    }
    body.i16(0).i8(0);
    return body;
}


// Reads the leading four bytes of a request body as a signed number. The reader is made anew on
// each call, so the same request can be read again from its start.
int firstInt(const wire::Request& r) {
    wire::Reader in(r.body);
    return static_cast<int32_t>(in.u32());
}

// The same for a body that begins with a string, such as the segment name in the type data
// request.
std::string firstString(const wire::Request& r) {
    wire::Reader in(r.body);
    return in.str();
}

// The shipped program with a known hero and clock. Expected texts in the cases rest on these
// values: level 30 against the start levels, career 2 against the calendar's career 3, power
// 40/100 and liveness 25.
class ActivityWindowsTest : public ShippedHandlerWorld {
protected:
    void SetUp() override {
        ShippedHandlerWorld::SetUp();
        // The opening hours and weekdays are compared with 10:00 on a Thursday. In another time
        // zone the noon entry could already be open, or the 18:30 boss refresh already past, so
        // the zone is fixed and tzset makes the C library read it again.
        setenv("TZ", "UTC", 1);
        tzset();
        NetworkLogic::setHandler(&handler);
        auto record = std::make_unique<PlayerBattleAgent>();
        record->setId(100);
        record->setLevel(30);
        record->setCareer(2);
        record->setSpeed(200);
        record->setCurPower(40);
        record->setMaxPower(100);
        record->setCurLiveness(25);
        // The record is handed over to the hero here, so its fields are set first; later changes
        // go through getInfo().
        Hero::makeInstance(std::move(record));
        // The adjustment is the wanted time minus the current system time, so the adjusted clock
        // starts at 10:00 whatever the machine's clock says. It is worked out anew for each case
        // and runs on from there.
        Global::Instance()->setTimeAdjust(kThursdayTen - Global::getSystemTime());
    }
    // Takes things down in order of use: windows first, then the map, then the data managers and
    // the network handler, and the base world last.
    void TearDown() override {
        UIHandle::Instance()->removeAllChildren();
        root()->removeAllChildrenWithCleanup(true);
        // Null in the cases that never call enterMap.
        if (m_map) {
            // The global pointer is cleared before the release, so nothing can reach the map
            // through it once the last reference is gone.
            Global::Instance()->setMap(nullptr);
            m_map->release();
        }
        // The managers keep the calendar and the server's answers; destroying them makes the next
        // case start from its own data.
        ActivityDataManager::DestoryInstance();
        ActiveMgr::DestoryInstance();
        NetworkLogic::setHandler(nullptr);
        ShippedHandlerWorld::TearDown();
    }
    // The daily-activity button of the HUD: the window it reads, opened over the dimming layer.
    ActiveView* openFromHud() {
        CCNode* window = hud::readWindow("ActiveView", "ccb/ccb/");
        // The reading gives null while an activity window is already open, and the caller sees
        // that as a null view.
        if (!window) return nullptr;
        hud::centre(window);
        UIHandle::Instance()->addChildWithShader(window);
        stepFrames(60);  // the opening animation
        // Answers with the pointer the window class keeps itself, so this also shows that the
        // window registered as the open one.
        return ActiveView::openedView;
    }
    // A press on the button itself: refused like a finger's when it is disabled or hidden.
    void tap(UDButton* button) {
        // A failed assertion leaves this helper only; the calling case carries on with its next
        // line.
        ASSERT_NE(button, nullptr);
        const CCSize size = button->getContentSize();
        // A touch holds screen coordinates with y running down, while nodes use y running up. The
        // button's middle therefore goes from node to world space and then to UI space; without
        // the last step the press would land mirrored in height.
        const CCPoint at = CCDirector::sharedDirector()->convertToUI(
            button->convertToWorldSpace(CCPoint(size.width / 2, size.height / 2)));
        CCTouch finger;
        finger.setTouchInfo(1, at.x, at.y);
        // The end of the touch follows only if the beginning was accepted, as the touch dispatcher
        // does it. A disabled button thus gets no click at all.
        if (button->ccTouchBegan(&finger, nullptr)) button->ccTouchEnded(&finger, nullptr);
        // One frame lets work put off to the next frame finish before the case looks at the
        // result.
        stepFrames(1);
    }
    // Picks one type out of the requests sent since the last reading. sent() empties its list, so
    // asking for one type also uses up the others. That is why a bare sent() serves as a reset,
    // and why a later count holds only what the last steps sent.
    std::vector<wire::Request> sentOf(uint32_t type) {
        std::vector<wire::Request> out;
        for (const wire::Request& r : sent()) {
            if (r.type == type) out.push_back(r);
        }
        return out;
    }
    // Makes a map and names it the current one. Call it once in a case: m_map holds a single
    // reference, which TearDown gives back.
    void enterMap(const std::string& name) {
        m_map = GMapLayer::create();
        // create() returns an autoreleased object, which would be gone after a frame or so without
        // this reference.
        m_map->retain();
        m_map->setMapName(name);
        m_map->setMapHeight(800);
        Global::Instance()->setMap(m_map);
    }
    GMapLayer* m_map = nullptr;
};

// The shipped configuration package carries a calendar: the dungeon tab lists its entries.
TEST_F(ActivityWindowsTest, TheShippedCalendarFillsTheDungeonTab) {
    // No calendar text is read in here, so the entries can come only from the packed
    // configuration.
    ActiveView* view = openFromHud();
    ASSERT_NE(view, nullptr);
    view->getSegment()->segmentClicked(view->getSegment()->segmentAt(1));
    deliver(kActivitiesInfoRes, activityState({{1, 2, 0, 1, 0}, {2, 1, 0, 1, 0}}));
    // Stops the case before the first item is read from an empty list.
    ASSERT_FALSE(view->getShownItems().empty()) << "activity.json ships with the dungeon tab's entries";
    EXPECT_EQ(view->getShownItems()[0]->getName(), "试炼洞窟");
}

TEST_F(ActivityWindowsTest, TheCalendarTabListsTheDaysEntriesForTheHeroInOrder) {
    // The text is read before the window opens, and the reading itself sends the state request.
    // The window must find that request pending and not send a second one.
    ActivityDataManager::Instance()->readJsonText(kCalendar);
    ActiveView* view = openFromHud();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(hud::readWindow("ActiveView", "ccb/ccb/"), nullptr) << "one activity window at a time";
    ASSERT_EQ(sentOf(kActivitiesInfoReq).size(), 1u) << "the configuration's reading asked once, and no more while it is on the way";
    EXPECT_EQ(view->getChoosedSegmentIdx(), ActiveView::kDailyTab);

    view->getSegment()->segmentClicked(view->getSegment()->segmentAt(1));
    // Key 1 has 3 runs with 1 used, which gives the note "2". Key 4 is kept out by the hour alone,
    // as level 10 is below the hero's 30. Key 5 is on page 2 and so does not show on this tab.
    deliver(kActivitiesInfoRes, activityState({{1, 3, 1, 10, 0}, {4, 2, 0, 10, 0}, {5, 1, 0, 1, 0}}));
    ASSERT_EQ(view->getShownItems().size(), 2u) << "Mondays' and the other career's entries stay out";
    EXPECT_EQ(view->getShownItems()[0]->getKey(), 1) << "the open entry before the closed one";
    EXPECT_EQ(view->getShownItems()[1]->getKey(), 4);
    auto* cave = dynamic_cast<ActiveCell*>(view->getGrid()->getCellAtIdx(0));
    auto* noon = dynamic_cast<ActiveCell*>(view->getGrid()->getCellAtIdx(1));
    ASSERT_NE(cave, nullptr);
    ASSERT_NE(noon, nullptr);
    EXPECT_EQ(cave->getNote(), "2") << "two runs left";
    EXPECT_FALSE(cave->isGrey());
    EXPECT_EQ(noon->getNote(), "12:00~13:00开放");
    EXPECT_TRUE(noon->isGrey());
    EXPECT_EQ(view->getActiveCellByInstanceId("inst_noon"), noon);
    // An empty id must find no cell.
    EXPECT_EQ(view->getActiveCellByInstanceId(""), nullptr);
    EXPECT_TRUE(view->getPowerLine()->isVisible());
    EXPECT_STREQ(view->getPowerLabel()->getString(), "体力：40/100");

    // The power purchase says how it went and the line follows the hero's power.
    view->buyPower();
    EXPECT_EQ(sentOf(kBuyPowerReq).size(), 1u);
    // The power is changed on the hero before the answer arrives, because the answer carries just
    // a result and a text. The label has to read the new 60 from the hero when the answer comes
    // in.
    Hero::Instance()->getInfo()->setCurPower(60);
    deliver(kBuyPowerRes, Wire().i8(1).str("Bought"));
    EXPECT_STREQ(view->getPowerLabel()->getString(), "体力：60/100");

    // Choosing the same tab again reloads nothing; other tabs keep their list.
    view->openSegByIndex(1);
    // Tabs 4 and 0 do not take an entry to select, so both calls refuse and the chosen tab stays
    // at 1.
    EXPECT_FALSE(view->openInstanceSegAndSelectItem(4, 1));
    EXPECT_FALSE(view->openInstanceSegAndSelectItem(0, 1));
    EXPECT_EQ(view->getChoosedSegmentIdx(), 1);
    EXPECT_TRUE(sentOf(kActivitiesInfoReq).empty());

    // Closing marks the state stale: the next window asks again.
    tap(view->getCloseBtn());
    EXPECT_EQ(ActiveView::openedView, nullptr);
    EXPECT_FALSE(ActivityDataManager::Instance()->getServerDataRecved());
    ASSERT_NE(openFromHud(), nullptr);
    EXPECT_EQ(sentOf(kActivitiesInfoReq).size(), 1u);
}

// Builds cells straight from an entry, without a window or an answer, so each reason for a note
// can be tried alone and together.
TEST_F(ActivityWindowsTest, CellsSayWhyTheyAreClosedOrHowManyRunsAreLeft) {
    // The hero is level 30 and it is 10:00.
    struct Case { int startLevel; bool wholeDay; int all, used; std::string note; bool grey; };
    // With 3 runs and 1 used the note is "2"; with 3 used it is empty, yet the cell is not grey. A
    // count of -1 means no limit and gives no note. Start level 50 is above the hero's 30 and
    // greys the cell, as do hours that have not begun. If both apply, the level comes first and
    // the hours follow on a new line.
    for (const Case& c : {Case{10, true, 3, 1, "2", false}, Case{10, true, 3, 3, "", false},
                          Case{10, true, -1, 0, "", false}, Case{50, true, 3, 1, "50级开放", true},
                          Case{10, false, 3, 1, "12:00~13:00开放", true},
                          Case{50, false, 3, 1, "50级开放\n12:00~13:00开放", true}}) {
        ActivityItem entry;
        entry.setName("Cave");
        entry.setStartLevel(static_cast<int16_t>(c.startLevel));
        entry.setIsWholeDay(c.wholeDay);
        // The hours are set for whole-day entries too, which shows that they are ignored there.
        entry.setBeginTime("12:00");
        entry.setEndTime("13:00");
        entry.setAllCount(c.all);
        entry.setCurUseCount(c.used);
        ActiveCell* cell = ActiveCell::create(&entry);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->getNote(), c.note) << c.startLevel << " " << c.wholeDay << " " << c.used;
        EXPECT_EQ(cell->isGrey(), c.grey) << c.startLevel << " " << c.wholeDay;
    }
}

TEST_F(ActivityWindowsTest, TheDetailDialogSignsUpWalksAndTransfers) {
    ActivityDataManager::Instance()->readJsonText(kCalendar);
    ActiveView* view = openFromHud();
    ASSERT_NE(view, nullptr);
    // Key 1 is given 7 used runs out of 5 on purpose, to see the shown count held at "5/5".
    deliver(kActivitiesInfoRes, activityState({{1, 5, 7, 10, 0}, {4, 2, 0, 10, 0}, {5, -1, 0, 1, 0}}));
    // The entrance menu's road: a calendar tab with one entry's detail shown.
    hud::openActivityEntrance(1, 1);
    ASSERT_EQ(view->getChoosedSegmentIdx(), 1);
    ActiveDetailDialog* detail = ActiveDetailDialog::openedView;
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->getMode(), ActiveDetailDialog::kModeEntry);
    EXPECT_EQ(detail->labelText("_name"), "Cave");
    EXPECT_EQ(detail->labelText("_joinCountValue"), "5/5") << "the count never shows more used than allowed";
    EXPECT_EQ(detail->labelText("_powerValue"), "7");
    EXPECT_EQ(detail->labelText("_passAwardValue"), "2/5");
    EXPECT_EQ(detail->getSignUpCaption(), "报名");
    EXPECT_EQ(detail->numberOfCellsInPageView(detail->getAwardGrid()), 5) << "two awards, five places";
    // The touch is null, so the answer cannot depend on where the finger is.
    EXPECT_TRUE(detail->ccTouchBegan(nullptr, nullptr)) << "the dialog keeps every touch";
    ASSERT_NE(detail->getCloseBtn(), nullptr);
    EXPECT_TRUE(detail->getCloseBtn()->isFrameDisplayed(
        CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("close_window.png")))
        << "the close button draws the shipped close art";
    // The buttons need a drawn frame before their art and captions can be compared.
    stepFrames(1);
    EXPECT_TRUE(showsButtonArt(detail->getBtnSignUp(), "common_button_normal.png", "报名"));
    EXPECT_TRUE(showsButtonArt(detail->getBtnFindWay(), "common_button_normal.png", "Find the way"));
    EXPECT_TRUE(showsButtonArt(detail->getBtnTransfer(), "common_button_normal.png", "Transfer"));

    // Drops what opening the windows sent, so that the next reading holds the press alone.
    sent();
    tap(detail->getBtnSignUp());
    std::vector<wire::Request> signUps = sentOf(kSignUpReq);
    ASSERT_EQ(signUps.size(), 1u);
    wire::Reader in(signUps[0].body);
    EXPECT_EQ(in.str(), "inst_cave");
    EXPECT_EQ(in.u8(), 1);
    EXPECT_EQ(ActiveView::openedView, nullptr) << "signing up closes the windows";
    // Signing up has closed the dialog, so the old pointer must not be used again.
    detail = nullptr;

    // The quest log's dungeon quest opens the dialog alone; the answer marks the entry signed up.
    ActivityItem* cave = ActivityDataManager::Instance()->getActivityItem(1);
    // There is no activity window now; the dialog is filled from the entry and put on the UI layer
    // by itself.
    detail = ActiveDetailDialog::createCCBNode();
    ASSERT_NE(detail, nullptr);
    detail->updateByData(cave);
    UIHandle::Instance()->addChild(detail);
    // The answer names the entry by its value, "inst_cave", not by its key. It changes the shared
    // entry as well as the open dialog's caption.
    deliver(kSignUpRes, Wire().str("inst_cave").i8(1));
    EXPECT_EQ(detail->getSignUpCaption(), "取消报名");
    EXPECT_EQ(cave->getSign(), 1);
    // The two numbers are joined behind the id: 1 and 3 give "inst_cave:1/3".
    deliver(kResetInfoRes, Wire().str("inst_cave").i32(1).i32(3));
    EXPECT_EQ(detail->getResetInfo(), "inst_cave:1/3");

    // Find way: the hero is routed to the entry's NPC and the server hears auto control 0.
    enterMap("town");
    // The case holds a reference to this NPC and gives it back at the end. It must be among the
    // roles before findWay, which looks for the entry's "Guard" on the map.
    NPC* guard = namedNpc("Guard", 500);
    guard->setPosition(CCPoint(300, 300));
    RoleManager::Instance()->roleEntered(guard);
    sent();
    detail->findWay();
    MoveManager* move = Hero::Instance()->getMoveManager();
    EXPECT_EQ(move->getTargetMap(), "town");
    EXPECT_EQ(move->getRequester(), ActivityDataManager::Instance());
    std::vector<wire::Request> control = sentOf(kAutoControlReq);
    ASSERT_EQ(control.size(), 1u);
    wire::Reader control0(control[0].body);
    EXPECT_EQ(control0.u8(), 0);
    // Ends the walk so that it does not run on into the transfer.
    move->stopMove();

    // The transfer goes to the calendar's own point, 40 and 60, and not to the NPC standing at
    // 300, 300.
    detail->transfer();
    std::vector<wire::Request> transfers = sentOf(kTransferReq);
    ASSERT_EQ(transfers.size(), 1u);
    wire::Reader to(transfers[0].body);
    EXPECT_EQ(to.u8(), 0);
    EXPECT_EQ(to.str(), "town");
    EXPECT_EQ(static_cast<int32_t>(to.u32()), 40);
    EXPECT_EQ(static_cast<int32_t>(to.u32()), 60);
    // The hero's target and the role list are cleared before the release, so neither is left
    // pointing at an NPC that may be gone.
    Hero::Instance()->setTarget(nullptr);
    RoleManager::Instance()->roleLeft(guard);
    guard->release();
}

// "Hunt" has neither map, NPC nor point in the calendar, which makes both ways of travelling fail.
TEST_F(ActivityWindowsTest, AnItemLedEntryWithoutTheOrderTipsAndAResetEntryAsksForItsInformation) {
    ActivityDataManager::Instance()->readJsonText(kCalendar);
    ActivityItem* hunt = ActivityDataManager::Instance()->getActivityItem(5);
    ActiveView* view = openFromHud();
    ASSERT_NE(view, nullptr);
    ActiveDetailDialog* detail = ActiveDetailDialog::createCCBNode();
    ASSERT_NE(detail, nullptr);
    view->addChild(detail);
    detail->updateByData(hunt);
    // No activity state was delivered in this case, so the entry still has its starting counts,
    // and these read as unlimited.
    EXPECT_EQ(detail->labelText("_joinCountValue"), "不限");
    EXPECT_EQ(detail->labelText("_passAwardValue"), "暂无") << "no pass awards known";
    sent();
    detail->transfer();
    EXPECT_TRUE(sentOf(kTransferReq).empty());
    EXPECT_NE(ActiveView::openedView, nullptr) << "transfer without the order keeps the windows";
    detail->findWay();
    EXPECT_EQ(ActiveView::openedView, nullptr) << "find way without the order closes them";

    // A reset entry asks for the reset information only for VIP 2 and up.
    ActivityItem* cave = ActivityDataManager::Instance()->getActivityItem(1);
    // A value of 2 turns the sign-up button into a reset button; the calendar gave this entry 1.
    cave->setCanSign(2);
    // VIP 1 must send nothing and VIP 2 exactly one request. Each reading empties the list, so the
    // second round does not count the first.
    for (int vip : {1, 2}) {
        Hero::Instance()->getInfo()->setVipLevel(static_cast<int16_t>(vip));
        ActiveDetailDialog* resetting = ActiveDetailDialog::createCCBNode();
        ASSERT_NE(resetting, nullptr);
        resetting->updateByData(cave);
        EXPECT_EQ(resetting->getSignUpCaption(), "重置");
        EXPECT_EQ(sentOf(kResetInfoReq).size(), vip >= 2 ? 1u : 0u) << "VIP " << vip;
    }
}

// Opens the boss tab, which asks for its list when chosen, and follows one boss into the detail
// dialog.
TEST_F(ActivityWindowsTest, TheBossTabShowsTheServersBosses) {
    ActiveView* view = openFromHud();
    ASSERT_NE(view, nullptr);
    sent();
    view->openSegByIndex(ActiveView::kBossTab);
    EXPECT_EQ(sentOf(kWorldBossReq).size(), 1u);
    Wire bosses;
    bosses.count(2);
    for (const char* name : {"Ogre", "Wyrm"}) {
        // The 18 and 30 are the refresh hour and minute. The flag after them says whether the boss
        // is alive: 1 for Ogre, 0 for Wyrm.
        bosses.str("boss_x").str(name).i16(40).i8(18).i8(30).i8(name[0] == 'O').str("Ann").str("Big").str("hill");
        // The three ids at the end become the three award places checked in the dialog.
        bosses.i32(30).i32(100).i32s({11, 12, 13});
    }
    deliver(kWorldBossRes, bosses);
    auto* ogre = dynamic_cast<WorldBossCell*>(view->getGrid()->getCellAtIdx(0));
    auto* wyrm = dynamic_cast<WorldBossCell*>(view->getGrid()->getCellAtIdx(1));
    ASSERT_NE(ogre, nullptr);
    ASSERT_NE(wyrm, nullptr);
    EXPECT_EQ(ogre->getStatusText(), "已刷新");
    EXPECT_EQ(wyrm->getStatusText(), "18:30刷新") << "at 10:00 the 18:30 refresh is still to come";

    // The boss's detail holds its own copy: a later list does not pull it away.
    view->vGridCellTouched(view->getGrid(), wyrm);
    ActiveDetailDialog* detail = ActiveDetailDialog::openedView;
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->getMode(), ActiveDetailDialog::kModeBoss);
    // A boss cannot be signed up for, so the shared dialog hides that button.
    EXPECT_FALSE(detail->getBtnSignUp()->isVisible());
    EXPECT_EQ(detail->numberOfCellsInPageView(detail->getAwardGrid()), 3);
    deliver(kWorldBossRes, Wire().count(0));
    EXPECT_EQ(detail->labelText("_playerName"), "Ann");
    // The label alone could simply be old text. Filling the view again after the empty list shows
    // that the dialog still has the boss's data.
    detail->updateView();
    EXPECT_EQ(detail->labelText("_name"), "Wyrm");
}

// The status reads the shipped texts, so it runs over the shipped program: a bare case here
// would leave the string table it read alive for the next case's leak count.
TEST_F(ActivityWindowsTest, ABossIsAliveDueLaterOrKilled) {
    WorldBossRuntimeData boss;
    struct Case { int alive, hour, minute, refreshHour, refreshMinute; std::string text; bool red; };
    // A dead boss is due while the clock is before the refresh, and killed from that minute on:
    // 18:10 gives "18:30刷新", 18:30 gives "已击杀". A refresh of 0:00 stands for no known time. 7:59
    // against 8:05 catches a comparison of minutes apart from hours, and also checks the padding
    // to "08:05". An alive boss shows as refreshed whatever the time.
    for (const Case& c : {Case{0, 18, 10, 18, 30, "18:30刷新", false}, Case{0, 18, 30, 18, 30, "已击杀", true},
                          Case{0, 9, 0, 0, 0, "--:--", false}, Case{0, 23, 59, 0, 0, "--:--", false},
                          Case{0, 7, 59, 8, 5, "08:05刷新", false}, Case{1, 20, 0, 8, 5, "已刷新", false}}) {
        // The same object serves each round, so the three fields the status depends on are set
        // anew each time.
        boss.value2 = static_cast<int8_t>(c.refreshHour);
        boss.value3 = static_cast<int8_t>(c.refreshMinute);
        boss.value4 = static_cast<int8_t>(c.alive);
        // The clock is passed in, so these results do not depend on the time set in SetUp.
        WorldBossCell::Status status = WorldBossCell::statusAt(boss, c.hour, c.minute);
        EXPECT_EQ(status.text, c.text) << c.hour << ":" << c.minute;
        EXPECT_EQ(status.colour.r == 255 && status.colour.g == 0, c.red) << "killed shows red";
    }
}

TEST_F(ActivityWindowsTest, DailyActivitiesClaimLeadAndMarkTheirTab) {
    // The map has to be there before "Go" is pressed, since the instruction names a point on
    // "town".
    enterMap("town");
    ActiveView* view = openFromHud();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(once_singleton<DailyActiveView>::singleton, nullptr);
    std::vector<wire::Request> asked = sentOf(kResDataReq);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(firstInt(asked[0]), DailyActiveView::kDailyType);

    // The type must be the one the window asked for. The four rows cover a claimable award, an
    // open one with a usable lead, a finished one, and an open one whose lead type -1 leads
    // nowhere. Only the first two get a button that can be pressed.
    deliver(kResDataRes, typeRecords(20015, {{71, "Quiz", 1, {}, {}},
                                             {72, "Patrol", 0, {2}, {"town,100,200"}},
                                             {73, "Done", 2, {}, {}},
                                             {74, "Idle", 0, {-1}, {"town,1,1"}}}));
    DailyActiveView* daily = once_singleton<DailyActiveView>::singleton;
    ASSERT_EQ(daily->numberOfCellsInTableView(daily->getTable()), 4u);
    std::vector<DailyActiveCell*> rows;
    for (unsigned i = 0; i < 4; ++i) rows.push_back(dynamic_cast<DailyActiveCell*>(daily->getTable()->cellAtIndex(i)));
    for (DailyActiveCell* row : rows) ASSERT_NE(row, nullptr);
    struct Expect { const char* caption; bool enabled; };
    const Expect expects[] = {{"领取", true}, {"前往", true}, {"进行中", false}, {"进行中", false}};
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i]->getCaption(), expects[i].caption) << i;
        EXPECT_EQ(rows[i]->getButton()->isEnabled(), expects[i].enabled) << i;
    }
    EXPECT_EQ(sentOf(kAwardDataReq).size(), 4u) << "each row asks for its award";

    // The claimable one marks the daily tab; claiming clears it and asks for the list again.
    deliver(kStateUpdate, Wire().i32(20015).i32(71).i8(1));
    // Looks for the mark afresh on each call, because the notice is a child node that comes and
    // goes.
    auto marked = [&] { return view->getSegment()->segmentAt(0)->getChildByTag(UDStackSegment::kNoticeTag) != nullptr; };
    EXPECT_TRUE(marked());
    tap(rows[0]->getButton());
    std::vector<wire::Request> claims = sentOf(kGainReq);
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(firstInt(claims[0]), 71);
    // The body is the record's id, a success flag and a text, here empty.
    deliver(kGainRes, Wire().i32(71).i8(1).str(""));
    EXPECT_FALSE(marked());
    // The answer to this request is never delivered, so the table keeps the rows gathered above
    // and the second one can still be pressed.
    EXPECT_EQ(sentOf(kResDataReq).size(), 1u) << "the claimed list is asked for again";

    // "Go" walks the hero to the point of its instruction.
    tap(rows[1]->getButton());
    MoveManager* move = Hero::Instance()->getMoveManager();
    EXPECT_TRUE(move->getFindingWay());
    EXPECT_EQ(move->getTargetMap(), "town");
    // The instruction "town,100,200" is map, x and y.
    EXPECT_EQ(move->getTargetPoint().x, 100);
    EXPECT_EQ(move->getTargetPoint().y, 200);
    move->stopMove();
}

// Follows one award from closed to claimable to claimed, and watches the HUD's notice mask and the
// tab's mark together.
TEST_F(ActivityWindowsTest, TheHudsDailyButtonOpensTheWindowAndItsMarkFollowsTheClaimableAward) {
    MainUIPage* page = hud();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->getHUDMenuItem(kHUDMenuDailyActivity), nullptr);
    // Menu id n has bit n - 1 in the mask, so id 1 is the lowest bit.
    constexpr unsigned kDailyBit = 1u << (kHUDMenuDailyActivity - 1);

    // Calls the button's handler directly; the sender is not needed, so null will do.
    page->button_normalday(nullptr);
    stepFrames(60);
    ActiveView* view = ActiveView::openedView;
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getChoosedSegmentIdx(), ActiveView::kDailyTab);
    deliver(kResDataRes, typeRecords(20015, {{71, "Quiz", 0, {}, {}}}));
    // State 0 is not claimable, so opening the window and receiving the list must leave the bit
    // clear.
    EXPECT_EQ(page->getHUDNoticeMask() & kDailyBit, 0u);

    // The server makes the award claimable: the HUD's button and the daily tab light up.
    deliver(kStateUpdate, Wire().i32(20015).i32(71).i8(1));
    EXPECT_EQ(page->getHUDNoticeMask() & kDailyBit, kDailyBit);
    EXPECT_NE(view->getSegment()->segmentAt(0)->getChildByTag(UDStackSegment::kNoticeTag), nullptr);
    // No claim was pressed here: the server's answer alone is enough to put the light out.
    deliver(kGainRes, Wire().i32(71).i8(1).str(""));
    EXPECT_EQ(page->getHUDNoticeMask() & kDailyBit, 0u) << "claimed, nothing left to claim";

    UIHandle::Instance()->removeAllChildren();
}

TEST_F(ActivityWindowsTest, GoInstructionsReadTheirNumbersStrictly) {
    sent();
    // The refused forms are a missing y, a y that is no number, digits with a letter behind them,
    // an unknown lead type and an empty text. Each must return false and start nothing.
    EXPECT_FALSE(ActiveConfig::ActiveLead(ActiveConfig::kLeadTransfer, "town,5"));
    EXPECT_FALSE(ActiveConfig::ActiveLead(ActiveConfig::kLeadTransfer, "town,5,y"));
    EXPECT_FALSE(ActiveConfig::ActiveLead(ActiveConfig::kLeadUseItem, "12a"));
    EXPECT_FALSE(ActiveConfig::ActiveLead(9, "x"));
    EXPECT_FALSE(ActiveConfig::ActiveLead(ActiveConfig::kLeadActivity, ""));
    // A refused instruction must not have sent a transfer with half of its numbers.
    EXPECT_TRUE(sentOf(kTransferReq).empty());
    EXPECT_TRUE(ActiveConfig::ActiveLead(ActiveConfig::kLeadTransfer, "town,5,6"));
    ASSERT_EQ(sentOf(kTransferReq).size(), 1u);

    // Type 5 opens the activity window on that tab with nothing chosen.
    EXPECT_TRUE(ActiveConfig::ActiveLead(ActiveConfig::kLeadActivity, "2"));
    stepFrames(60);
    ASSERT_NE(ActiveView::openedView, nullptr);
    EXPECT_EQ(ActiveView::openedView->getChoosedSegmentIdx(), 2);
    EXPECT_EQ(ActiveDetailDialog::openedView, nullptr);
    // A second number asks for an entry to be selected, which tab 4 does not offer, so the lead is
    // refused.
    EXPECT_FALSE(ActiveConfig::ActiveLead(ActiveConfig::kLeadActivity, "4,1"));
}

// Needs two lists, scoring activities and award boxes, and the award details of each record before
// both grids can be built. The answers are therefore delivered step by step.
TEST_F(ActivityWindowsTest, LivenessShowsItsPointsAndClaimsItsBoxes) {
    ActiveView* view = openFromHud();
    ASSERT_NE(view, nullptr);
    sent();
    tap(view->getLivenessBtn());
    LivenessView* liveness = once_singleton<LivenessView>::singleton;
    ASSERT_NE(liveness, nullptr);
    std::vector<wire::Request> asked = sentOf(kResDataReq);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(firstInt(asked[0]), LivenessView::kScoringType);
    EXPECT_EQ(firstInt(asked[1]), LivenessView::kAwardType);

    // "Kill" has two leads, and type 9 has no name; this sets up the menu check further down.
    deliver(kResDataRes, typeRecords(20004, {{81, "Kill", 1, {9, 2}, {"x", "town,3,4"}},
                                             {82, "Talk", 0, {}, {}}, {83, "Fish", 0, {}, {}}}));
    deliver(kResDataRes, typeRecords(20005, {{91, "30", 0, {}, {}}, {92, "60", 1, {}, {}}, {93, "90", 2, {}, {}}}));
    // Three scoring records and three boxes make six requests.
    EXPECT_EQ(sentOf(kAwardDataReq).size(), 6u);
    deliver(kAwardDataRes, awardDetails(81, "10"));
    deliver(kAwardDataRes, awardDetails(82, "20"));
    // Two of three scores are in, so a grid built now would have a wrong total.
    EXPECT_EQ(liveness->getActiveGrid(), nullptr) << "the left list waits for every score";
    deliver(kAwardDataRes, awardDetails(83, "30"));
    ASSERT_NE(liveness->getActiveGrid(), nullptr);
    // The hero's liveness of 25 over the sum of the scores, 10 + 20 + 30 = 60.
    EXPECT_EQ(liveness->getScoreText(), "25/60");
    for (int id : {91, 92, 93}) deliver(kAwardDataRes, awardDetails(id, ""));
    ASSERT_NE(liveness->getAwardGrid(), nullptr);
    std::vector<LivenessAwardCell*> boxes;
    for (int i = 0; i < 3; ++i) boxes.push_back(dynamic_cast<LivenessAwardCell*>(liveness->getAwardGrid()->getCellAtIdx(i)));
    for (LivenessAwardCell* box : boxes) ASSERT_NE(box, nullptr);
    // State 0 already has the claim caption but a disabled button, state 1 can be pressed, and
    // state 2 shows as claimed.
    EXPECT_EQ(boxes[0]->getCaption(), "领取");
    EXPECT_FALSE(boxes[0]->getClaimButton()->isEnabled());
    EXPECT_TRUE(boxes[1]->getClaimButton()->isEnabled());
    EXPECT_EQ(boxes[2]->getCaption(), "已领取");
    tap(boxes[1]->getClaimButton());
    std::vector<wire::Request> claims = sentOf(kGainReq);
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(firstInt(claims[0]), 92);
    deliver(kGainRes, Wire().i32(92).i8(1).str("Got it"));
    // The cell is fetched again because the claim's answer may have rebuilt the grid; the pointer
    // in boxes could be out of date.
    auto* claimed = dynamic_cast<LivenessAwardCell*>(liveness->getAwardGrid()->getCellAtIdx(1));
    ASSERT_NE(claimed, nullptr);
    EXPECT_EQ(claimed->getCaption(), "已领取");

    // A scoring activity's menu holds the lead types with names only; the choice runs the second lead.
    auto* kill = dynamic_cast<LivenessActiveCell*>(liveness->getActiveGrid()->getCellAtIdx(0));
    ASSERT_NE(kill, nullptr);
    liveness->vGridCellTouched(liveness->getActiveGrid(), kill);
    // Type 9 has been left out, so menu place 0 stands for the second lead. A choice must be
    // looked up in this shortened list, not in the record's own.
    ASSERT_EQ(liveness->getMenuLeads().size(), 1u);
    EXPECT_EQ(liveness->getMenuLeads()[0].first, 2);
    enterMap("town");
    // Place 0 runs lead type 2 with "town,3,4", hence the target x of 3.
    liveness->popupMenuClicked(0);
    EXPECT_EQ(Hero::Instance()->getMoveManager()->getTargetPoint().x, 3);
    Hero::Instance()->getMoveManager()->stopMove();

    // Another tab hides the panel.
    view->openSegByIndex(2);
    EXPECT_FALSE(liveness->isVisible());
}

// Here the window appears only once the server has named its segments: choosing the tab sends a
// request, the names open the window, and each answer sets off the next request down to the
// awards.
TEST_F(ActivityWindowsTest, TheOperationalWindowOpensFromTheServersSegments) {
    ActiveView* view = openFromHud();
    ASSERT_NE(view, nullptr);
    sent();
    view->openSegByIndex(ActiveView::kOperationalTab);
    EXPECT_EQ(sentOf(kTypeNamesReq).size(), 1u);

    deliver(kTypeNamesRes, Wire().strs({"Spend", "Collect"}));
    MarketActive* window = MarketActive::openedView();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getCurrentSegment(), 0);
    // The first segment is chosen on opening, and its data is asked for by name and not by number.
    std::vector<wire::Request> asked = sentOf(kTypeDataReq);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(firstString(asked[0]), "Spend");
    deliver(kTypeNamesRes, Wire().strs({"Other"}));
    EXPECT_EQ(MarketActive::openedView(), window) << "an open window keeps its segments";

    Wire types;
    types.str("Spend").count(2);
    types.i32(30001).str("Big spender").str("1.1").str("1.7").str("1.8").str("1.9").str("Spend ingots");
    types.i32(30002).str("Saver").str("1.1").str("1.7").str("1.8").str("1.9").str("Keep ingots");
    deliver(kTypeDataRes, types);
    OpActiveView* list = window->getView();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(OpActiveView::openedView, list);
    EXPECT_EQ(list->numberOfCellsInTableView(list->getTitleTable()), 2u);
    asked = sentOf(kResDataReq);
    // Two types arrived, but the list is asked for the first one alone, which is the one selected.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(firstInt(asked[0]), 30001);

    // The states arrive as 0, 2, 0, 1 and must be shown as 2, 1, 0, 0.
    deliver(kResDataRes, typeRecords(30001, {{1, "a", 0, {}, {}}, {2, "b", 2, {}, {}}, {3, "c", 0, {}, {}}, {4, "d", 1, {}, {}}}));
    const std::vector<ActiveResData*>* shown = list->activitiesOf(30001);
    ASSERT_NE(shown, nullptr);
    std::vector<int> states;
    for (ActiveResData* d : *shown) states.push_back(d->getState());
    EXPECT_EQ(states, (std::vector<int>{2, 1, 0, 0}));
    OpActiveNode* detail = list->getDetail();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->getActiveTypeId(), 30001);
    ASSERT_EQ(detail->numberOfCellsInTableView(detail->getTable()), 4u);
    // The argument is the record's id, not a row number: id 4 is "d", the claimable one, which the
    // sorting has moved up.
    OpActiveNodeCell* claimable = detail->visibleRow(4);
    ASSERT_NE(claimable, nullptr);
    EXPECT_TRUE(claimable->getMenu()->isEnabled());
    EXPECT_EQ(claimable->numberOfCellsInPageView(claimable->getGrid()), 0) << "no awards until they arrive";
    // The details hold one award and no points, so the row's grid goes from 0 places to 1.
    deliver(kAwardDataRes, awardDetails(4, ""));
    EXPECT_EQ(claimable->numberOfCellsInPageView(claimable->getGrid()), 1);

    // A claimable notice marks the segment and the type's title.
    deliver(kStateUpdate, Wire().i32(30001).i32(3).i8(1));
    EXPECT_NE(window->getSegment()->segmentAt(0)->getChildByTag(UDStackSegment::kNoticeTag), nullptr);
    // The notice was for type 30001, the first title; the second, 30002, must stay unmarked.
    EXPECT_TRUE(list->titleMarked(0));
    EXPECT_FALSE(list->titleMarked(1));
}

// An empty list of names still opens the window, but no segment bar or list is built, so both
// pointers stay null and code using them has to expect that.
TEST_F(ActivityWindowsTest, NoSegmentsShowOnlyThePrompt) {
    deliver(kTypeNamesRes, Wire().strs({}));
    MarketActive* window = MarketActive::openedView();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getSegment(), nullptr);
    EXPECT_EQ(window->getView(), nullptr);
    ASSERT_NE(window->getPromptLabel(), nullptr);
    EXPECT_TRUE(window->getPromptLabel()->isVisible());
}

}  // namespace
}  // namespace handlertest
