// The tutorial's second dungeon guide as a player walks it: the trigger table and the quest arrive
// through the real dispatch, each step's control is tapped where the finger points (through the
// guide's mask), the activity window's lists come back from the scripted server and the detail
// dialog's find way goes out, until the guide is finished.
#include "HandlerWorld.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "app/Global.h"
#include "core/CCDirector.h"
#include "features/activities/ActiveDetailDialog.h"
#include "features/activities/ActiveView.h"
#include "features/activities/ActivityDataManager.h"
#include "features/activities/DailyActiveView.h"
#include "features/quests/GuideDataManager.h"
#include "features/quests/NewGuideManager.h"
#include "features/quests/TaskManager.h"
#include "features/quests/guide/GuideTestSupport.h"
#include "features/quests/ui/TeamTaskWindow.h"
#include "hud/MainMutualMenu.h"
#include "hud/MainUIPage.h"
#include "roles/Hero.h"
#include "ui/UIHandle.h"

USING_NS_CC;

namespace handlertest {
namespace {

constexpr uint32_t kQuestInfoRes = 0x80000103u;
constexpr uint32_t kQuestStateReq = 0x80000109u;
constexpr uint32_t kTriggerEventRes = 0x80000322u;
constexpr uint32_t kActivitiesInfoRes = 0x80000901u;
constexpr uint32_t kResDataRes = 0x80000911u;
constexpr uint32_t kAutoControlReq = 0x00000700u;
constexpr uint32_t kTriggerOkReq = 0x00000322u;
constexpr int kTrackerDungeonGuide = 2;
constexpr int kDungeonGuide = 6;
constexpr int kQuest = 360;
// Thursday 1 January 2026, 10:00 UTC.
constexpr int64_t kThursdayTen = 1767225600000LL + 10 * 3600 * 1000;

// The dungeons' tab holds the cave first and the quest's crypt second.
const char* const kCalendar = R"([
  {"name": "Cave", "key": 1, "page": 1, "activityType": 1, "value": "inst_cave", "isWholeDay": true, "canSign": 1},
  {"name": "Crypt", "key": 2, "page": 1, "activityType": 1, "value": "inst_crypt", "isWholeDay": true, "canSign": 1,
   "map": "town", "npc": "Guard", "x": 40, "y": 60, "description": "Dark"}
])";

class ActivityGuideRoutesTest : public ShippedHandlerWorld {
protected:
    void SetUp() override {
        ShippedHandlerWorld::SetUp();
        setenv("TZ", "UTC", 1);
        tzset();
        Hero* hero = Hero::makeInstance();
        hero->getInfo()->setLevel(30);
        hero->getInfo()->setCareer(2);
        Global::Instance()->setTimeAdjust(kThursdayTen - Global::getSystemTime());
        ActivityDataManager::Instance()->readJsonText(kCalendar);
        m_page = hud();
    }
    void TearDown() override {
        if (NewGuideManager* guides = NewGuideManager::existing()) guides->stopGuide();
        UIHandle::Instance()->removeAllChildren();
        root()->removeAllChildrenWithCleanup(true);
        stepFrames(1);
        GuideDataManager::DestoryInstance();
        NewGuideManager::DestoryInstance();
        TaskManager::DestoryInstance();
        ActivityDataManager::DestoryInstance();
        ShippedHandlerWorld::TearDown();
    }
    NewGuideManager* guides() { return NewGuideManager::Instance(); }
    int step() { return guides()->getCurStep(); }
    // A finger on the middle of the hole, once the frame has shrunk onto it.
    void tapTheHole() {
        stepFrames(30);
        const CCRect rect = guidetest::hole();
        ASSERT_GT(rect.size.width, 0) << "no step is shown";
        touch().tap(CCPoint(rect.getMidX(), rect.getMidY()));
        stepFrames(2);
    }
    void expectHoleOn(CCNode* node) {
        ASSERT_NE(node, nullptr);
        const CCRect want = GuideView::targetRectOf(node);
        EXPECT_FLOAT_EQ(guidetest::hole().origin.x, want.origin.x);
        EXPECT_FLOAT_EQ(guidetest::hole().origin.y, want.origin.y);
    }

    // The trigger table with the guide's entry for the quest, then the quest taken: its objective
    // lies in the crypt.
    void takeCryptQuest(int guide) {
        Wire table;
        table.count(1).i8(static_cast<int8_t>(guide)).i8(0).i32(kQuest).i32(1);
        table.str(R"({"1":["a"],"2":["b"],"3":["c"],"4":["d"]})");
        deliver(kTriggerEventRes, table.i8(0).i8(0).i64(0));
        Wire quest;
        quest.i32(kQuest).i8(2).str("Crypt run").i8(0).str("Elder").str("Elder").str("town,100,100").str("town,100,100");
        quest.str("").str("").count(1).i32(1).str("Clear the crypt").i32(0).i32(1).str("town,50,60,inst_crypt").str("");
        deliver(kQuestInfoRes, quest.str("take it").str("about it").str("not yet").str("well done").strs({}).str(""));
        deliver(kQuestStateReq, Wire().i32(kQuest).i8(1));
    }
    // The tap on the hole opens the crypt's detail; the step then points at its action button,
    // whose tap sends the walk to the crypt's guard. The requests sent go into `types`.
    ActiveDetailDialog* walkFromTheCryptsDetail(int actionStep, std::vector<uint32_t>& types) {
        tapTheHole();
        ActiveDetailDialog* detail = ActiveDetailDialog::openedView;
        if (!detail || !detail->getEntry()) return nullptr;
        EXPECT_EQ(detail->getEntry()->getTypeValue(), "inst_crypt");
        stepFrames(1);
        EXPECT_EQ(step(), actionStep);
        expectHoleOn(detail->getActionBtn());
        sent();
        tapTheHole();
        types = sentTypes();
        EXPECT_EQ(std::count(types.begin(), types.end(), kAutoControlReq), 1) << "the walk to the guard";
        return detail;
    }
    // The state the calendar asked for on its reading.
    void answerCalendarState() {
        Wire state;
        state.count(2);
        for (int key : {1, 2}) state.i32(key).i32(3).i32(0).i32(10).i8(0).i32(0).i32(3).i16(5);
        deliver(kActivitiesInfoRes, state);
    }

    MainUIPage* m_page = nullptr;
};

TEST_F(ActivityGuideRoutesTest, TheSecondDungeonGuideLeadsFromTheFunctionListToTheQuestsDungeonAndEnds) {
    takeCryptQuest(kDungeonGuide);
    ASSERT_EQ(guides()->getRunningGuideId(), kDungeonGuide);
    stepFrames(2);

    // The function list, then its daily-activity entry.
    if (!m_page->getIsFuncListOpen()) {
        expectHoleOn(m_page->getFuncListBtn());
        tapTheHole();
        stepFrames(30);
        ASSERT_TRUE(m_page->getIsFuncListOpen());
    }
    stepFrames(1);
    ASSERT_EQ(step(), 3);
    expectHoleOn(m_page->getHUDMenuItem(kHUDMenuDailyActivity));
    tapTheHole();
    stepFrames(60);
    ActiveView* activities = ActiveView::openedView;
    ASSERT_NE(activities, nullptr);
    EXPECT_EQ(step(), 4);
    // The daily tab it opens on waits for its list (nothing to do today).
    deliver(kResDataRes, Wire().i32(DailyActiveView::kDailyType).count(0).count(0).block("").block(""));

    answerCalendarState();

    // The dungeons' tab, then the quest's dungeon among its entries.
    expectHoleOn(activities->getPageSwitch());
    tapTheHole();
    ASSERT_EQ(activities->getCurPageIndex(), 1);
    stepFrames(1);
    ASSERT_EQ(step(), 5);
    CCNode* crypt = activities->getCellByInstanceId("inst_crypt");
    ASSERT_NE(crypt, nullptr);
    EXPECT_NE(crypt, activities->getCellByInstanceId("inst_cave"));
    expectHoleOn(crypt);

    // The crypt's detail, and its action button: the way to the crypt's guard.
    std::vector<uint32_t> types;
    ASSERT_NE(walkFromTheCryptsDetail(6, types), nullptr);
    EXPECT_EQ(ActiveDetailDialog::openedView, nullptr) << "opened from the list, the walk closes the windows";
    stepFrames(2);
    EXPECT_FALSE(guides()->isGuideing());
    EXPECT_TRUE(guides()->isGuideFinish(kDungeonGuide));
    const std::vector<uint32_t> finished = sentTypes();
    types.insert(types.end(), finished.begin(), finished.end());
    EXPECT_EQ(std::count(types.begin(), types.end(), kTriggerOkReq), 1) << "the finished set";
    expectLogLines();
}

TEST_F(ActivityGuideRoutesTest, TheFirstDungeonGuideLeadsFromTheTrackersRowToTheDungeonsDetailAndEnds) {
    MainMutualMenu* bar = m_page->getTeamTaskBar();
    ASSERT_NE(bar, nullptr);
    auto* tracker = dynamic_cast<TeamTaskWindow*>(bar->getTeamTaskWin());
    ASSERT_NE(tracker, nullptr);
    answerCalendarState();
    takeCryptQuest(kTrackerDungeonGuide);
    ASSERT_EQ(guides()->getRunningGuideId(), kTrackerDungeonGuide);
    stepFrames(3);
    ASSERT_EQ(step(), 4) << "the bar open on the quest page, the quest's row pointed at";
    expectHoleOn(tracker->getCellByTaskId(kQuest));

    // The row runs the quest: its dungeon's detail opens.
    std::vector<uint32_t> types;
    ActiveDetailDialog* detail = walkFromTheCryptsDetail(5, types);
    ASSERT_NE(detail, nullptr);

    // Opened alone, the detail stays over the walk until the player closes it.
    stepFrames(2);
    EXPECT_TRUE(guides()->isGuideing());
    detail->close();
    stepFrames(2);
    EXPECT_FALSE(guides()->isGuideing());
    EXPECT_TRUE(guides()->isGuideFinish(kTrackerDungeonGuide));
    expectLogLines();
}

}  // namespace
}  // namespace handlertest
