/*
 * Checks the activity calendar's store from its configuration to the order shown and the routes to
 * a place. JSON entries are read first, a request then asks the server for their state, and the
 * reply fills the entries by key. Filtering and the enable test combine that state with the server
 * clock, the stored weekday and the hero's level and career. The fixture fixes clock, time zone
 * and hero, because the results depend on them. Store, hero, map and clock adjustment are
 * process-wide, so TearDown puts them back.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <unistd.h>
#include <memory>
#include <string>
#include <vector>

#include "GameServer.h"
#include "NpkWriter.h"
#include "UiWorld.h"
#include "app/Global.h"
#include "gfx/CCFileUtils.h"
#include "resources/ResManager.h"
#include "features/activities/ActivityDataManager.h"
#include "roles/Hero.h"
#include "NamedNpc.h"
#include "roles/NPC.h"
#include "roles/RoleManager.h"
#include "support/ConnectedServer.h"
#include "world/GMapLayer.h"

USING_NS_CC;

namespace {

constexpr uint32_t kActivitiesInfoReq = 0x00000901u;
// Thursday 1 January 2026, 00:00 UTC.
constexpr int64_t kThursdayMidnightMs = 1767225600000LL;

// Counts what the store asks of it and answers with a segment the test can change. It serves as
// the list window and, in a second instance, as the detail dialog.
struct Window : ActivityViewListener {
    int segment = 1;
    int reloads = 0;
    int bossRefreshes = 0;
    int detailRefreshes = 0;
    int shownSegment() const override { return segment; }
    void reloadActivityList() override { ++reloads; }
    void refreshBossGrid() override { ++bossRefreshes; }
    void refreshDetail() override { ++detailRefreshes; }
};


// The four values arrive in the entry as allowed count, used count, start level and sign. The
// fixed 2, 5 and 7 differ from each other so that a mixed-up field would show.
std::unique_ptr<ActivityData> reply(int32_t key, int32_t all, int32_t used, int32_t level, int8_t sign) {
    auto d = std::make_unique<ActivityData>();
    d->setActivityId(key);
    d->setValue1(all);
    d->setValue2(used);
    d->setValue3(level);
    d->setValue4(sign);
    d->setCurFinishCount(2);
    d->setAllFinishCount(5);
    d->setConsumePower(7);
    return d;
}

// The calendar's data, with no window: the activity window is a listener of the test's own here
// (what the store asks of it); the shipped window over the same store is in ActivityWindowsTest.
class ActivityDataManagerTest : public uitest::UiWorld {
protected:
    void SetUp() override {
        Global::Instance();  // process-wide, not a leak of the test
        UiWorld::SetUp();
        // Times and weekdays are checked as UTC. Without this a machine in another zone would get
        // other minutes, and near midnight another day. tzset makes the C library take the change.
        setenv("TZ", "UTC", 1);
        tzset();
        auto record = std::make_unique<PlayerBattleAgent>();
        record->setId(100);
        // Level 30 and career 2 are the values that the enable, career and filter tests count on.
        record->setLevel(30);
        record->setCareer(2);
        record->setSpeed(200);  // a hero with no speed never walks
        Hero::makeInstance(std::move(record));
        setClock(kThursdayMidnightMs + 10 * 3600 * 1000);
        // The weekday is stored and does not follow the clock by itself, so it is taken after the
        // clock has been set.
        ActivityDataManager::updateToday();
    }
    void TearDown() override {
        // The store goes while hero and map still exist. The map is then detached from Global
        // before its release, so that Global keeps no pointer to a destroyed map.
        ActivityDataManager::DestoryInstance();
        if (m_map) {
            Global::Instance()->setMap(nullptr);
            m_map->release();
        }
        Hero::clearInstance();
        Global::Instance()->setTimeAdjust(0);
        UiWorld::TearDown();
    }
    // Sets the server clock to the absolute time given.
    static void setClock(int64_t ms) { Global::Instance()->setTimeAdjust(ms - Global::getSystemTime()); }
    static ActivityDataManager* mgr() { return ActivityDataManager::Instance(); }

    // Takes one reference, which TearDown gives back, so a test may call this once. The height is
    // needed to convert points measured from the map's top.
    GMapLayer* enterMap(const std::string& name, int32_t height) {
        m_map = GMapLayer::create();
        m_map->retain();
        m_map->setMapName(name);
        m_map->setMapHeight(height);
        Global::Instance()->setMap(m_map);
        return m_map;
    }

    GMapLayer* m_map = nullptr;
};

TEST(ActivityItemTime, HoursAndMinutesTexts) {
    struct Case { const char* text; int minutes; };
    // Text without exactly one colon gives 0, the same as midnight. "9:5" is 9 * 60 + 5 = 545. The
    // oversized hour is capped at 100000, which gives 6000001 minutes and no overflow.
    for (const Case& c : {Case{"10:00", 600}, Case{"10:00:30", 0}, Case{"1000", 0}, Case{"", 0}, Case{"23:59", 1439},
                          Case{"9:5", 545}, Case{"99999999999:1", 100000 * 60 + 1}}) {
        EXPECT_EQ(ActivityItem::timeStrToInt(c.text), c.minutes) << c.text;
    }
}

TEST_F(ActivityDataManagerTest, TimeDayAndEnableTestsFollowTheClockAndTheHero) {
    ActivityItem timed;
    timed.setBeginTime("10:00");
    timed.setEndTime("11:00");
    struct Clock { int minute; bool suits; };
    // Both ends belong to the window: minutes 600 and 660 suit, 599 and 661 do not.
    for (const Clock& c : {Clock{599, false}, Clock{600, true}, Clock{660, true}, Clock{661, false}}) {
        setClock(kThursdayMidnightMs + int64_t(c.minute) * 60000);
        EXPECT_EQ(timed.isTimeSuit(), c.suits) << "minute " << c.minute;
    }
    ActivityItem wholeDay;
    wholeDay.setIsWholeDay(true);
    EXPECT_TRUE(wholeDay.isTimeSuit());

    ActivityItem week;
    week.setWeek({1, 2, 3, 4, 5, 6, 0});
    ActivityItem weekend;
    weekend.setWeek({0, 6});
    for (int day = 0; day < 7; ++day) {
        EXPECT_TRUE(week.isSuitForDay(day));
        // An entry without a list of days suits every day. In a list, 0 is Sunday and 6 is
        // Saturday.
        EXPECT_TRUE(ActivityItem().isSuitForDay(day));
        EXPECT_EQ(weekend.isSuitForDay(day), day == 0 || day == 6) << day;
    }

    ActivityItem career;
    // Without a list of careers the entry suits the hero; with one, the hero's career 2 must be in
    // it.
    EXPECT_TRUE(career.isCareerSuit());
    career.setCareer({1, 3});
    EXPECT_FALSE(career.isCareerSuit());
    career.setCareer({2});
    EXPECT_TRUE(career.isCareerSuit());

    // Today is Thursday (4) once the window took it; the hero is level 30.
    setClock(kThursdayMidnightMs + 10 * 3600 * 1000);
    ActivityDataManager::updateToday();
    EXPECT_EQ(ActivityDataManager::getToday(), 4);
    struct Enable { const char* name; int32_t all; int32_t used; int16_t level; std::vector<int8_t> days; bool on; };
    // An allowed count of -1 means no limit, so 99 uses do not matter, while 0 means not at all. A
    // start level of 30 still admits the level 30 hero and 31 does not. Days 1 and 2 exclude
    // Thursday.
    for (const Enable& e : {Enable{"unlimited", -1, 99, 1, {}, true}, Enable{"none allowed", 0, 0, 1, {}, false},
                            Enable{"one left", 3, 2, 30, {}, true}, Enable{"used up", 3, 3, 1, {}, false},
                            Enable{"level too low", 3, 0, 31, {}, false}, Enable{"not today", -1, 0, 1, {1, 2}, false}}) {
        ActivityItem item;
        // Whole-day entries keep the time window out of these cases, so the result depends on
        // count, level and day.
        item.setIsWholeDay(true);
        item.setAllCount(e.all);
        item.setCurUseCount(e.used);
        item.setStartLevel(e.level);
        item.setWeek(e.days);
        EXPECT_EQ(item.isEnable(), e.on) << e.name;
    }
}

TEST_F(ActivityDataManagerTest, TheConfigurationIsReadOnceSkippingBadElementsAndAsksForTheState) {
    ConnectedServer link;
    ASSERT_TRUE(link.start());
    const char* config = R"([
        {"name": "Arena", "key": 20, "page": 1, "activityType": 2, "value": "inst7", "isWholeDay": false,
         "begin": "10:00", "end": "11:00", "week": [1, 3], "career": [2], "goal": [5, 4, 3, 2],
         "map": "city", "npc": "Bo", "description": "<b>go</b>", "items": [11, 12], "passItems": [13],
         "icon": 4, "x": 30, "y": 40, "canSign": 1, "functionId": 9},
        {"key": 21, "page": 1, "activityType": 1},
        {"name": "Typed", "key": "22", "page": 1, "activityType": 1},
        {"name": "BadWeek", "key": 23, "page": 1, "activityType": 1, "week": [1, "x"]},
        {"name": "Hunt", "key": 5, "page": 2, "activityType": 3, "isWholeDay": true, "begin": "08:00"},
        {"name": "Arena again", "key": 20, "page": 3, "activityType": 1},
        7
    ])";
    mgr()->readJsonText(config);
    // Seven elements leave two entries. One has no name, one has its key as text, one has text
    // among its days and one is a bare number; these are skipped. Two of the rest share key 20 and
    // count once.
    EXPECT_EQ(mgr()->getDataCount(), 2);
    ActivityItem* hunt = mgr()->getActivityItem(5);
    ASSERT_NE(hunt, nullptr);
    EXPECT_TRUE(hunt->getIsWholeDay());
    EXPECT_EQ(hunt->getBeginTime(), "") << "whole-day entries keep no window";
    // The sequence number is the position in the file, counted from 0 with skipped elements
    // included: the fifth element gets 4.
    EXPECT_EQ(hunt->getSeq(), 4);
    EXPECT_EQ(hunt->getIcon(), -1);
    // The start level comes with the server's reply and stays at -1 until then.
    EXPECT_EQ(hunt->getStartLevel(), -1);
    ActivityItem* arena = mgr()->getActivityItem(20);
    ASSERT_NE(arena, nullptr);
    EXPECT_EQ(arena->getName(), "Arena again") << "the later duplicate wins";
    EXPECT_EQ(arena->getSeq(), 5);
    EXPECT_EQ(mgr()->getActivityItem(21), nullptr);
    EXPECT_EQ(mgr()->getActivityItem(23), nullptr);

    // One request, entries in key order.
    ASSERT_TRUE(mgr()->isRequestPending());
    ASSERT_TRUE(link.server.waitForRequests(1));
    std::vector<wire::Request> got = link.server.requests();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].type, kActivitiesInfoReq);
    wire::Reader in(got[0].body);
    // The body is the number of entries, then key, type and value for each. Key 20 carries type 1
    // and an empty value, which are those of the later duplicate.
    EXPECT_EQ(in.u32(), 2u);
    EXPECT_EQ(in.u32(), 5u);
    EXPECT_EQ(in.u8(), 3u);
    EXPECT_EQ(in.str(), "");
    EXPECT_EQ(in.u32(), 20u);
    EXPECT_EQ(in.u8(), 1u);
    EXPECT_EQ(in.str(), "");
    EXPECT_TRUE(in.ok);

    // Pending: neither a second read nor a second request.
    mgr()->readJsonText("[]");
    mgr()->requestServerData();
    EXPECT_TRUE(mgr()->checkDataComplete());
    EXPECT_EQ(mgr()->getDataCount(), 2);

    // The lookup by server identity asks for that entry alone.
    mgr()->cleanInstanceData();
    mgr()->readJsonText(config);
    EXPECT_EQ(mgr()->getActivityItemByValue("nothing"), nullptr);
    // Clears the pending request along with the entries, since a read during a request is ignored.
    mgr()->cleanInstanceData();
    mgr()->readJsonText(R"([{"name": "A", "key": 1, "page": 1, "activityType": 4, "value": "inst7"}])");
    ActivityItem* byValue = mgr()->getActivityItemByValue("inst7");
    ASSERT_NE(byValue, nullptr);
    EXPECT_EQ(byValue->getKey(), 1);
    ASSERT_TRUE(link.server.waitForRequests(2));
    got = link.server.requests();
    // Looks at the latest request: one entry with key 1, type 4 and the value that was looked up.
    wire::Reader one(got.back().body);
    EXPECT_EQ(one.u32(), 1u);
    EXPECT_EQ(one.u32(), 1u);
    EXPECT_EQ(one.u8(), 4u);
    EXPECT_EQ(one.str(), "inst7");
    link.stop();
}

TEST_F(ActivityDataManagerTest, TheFirstCheckReadsTheConfigurationPackageAndLaterChecksAskForTheState) {
    namespace fs = std::filesystem;
    // The process id keeps test programs running side by side out of each other's folder.
    const fs::path root = fs::temp_directory_path() / ("activity_cfg_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "data");
    fixtures::NpkWriter writer(27);
    // The second element has no name and is skipped, so the package gives one entry.
    writer.add("activity.json", R"([{"name": "A", "key": 3, "page": 1, "activityType": 1, "isWholeDay": true, "value": "inst_a"},
                                    {"key": 4}])", 0x1010);
    ASSERT_TRUE(writer.writeFile((root / ResManager::kConfigPackage).string()));
    CCFileUtils* files = CCFileUtils::sharedFileUtils();
    const std::string oldRoot = files->getResourceRoot();
    files->setResourceRoot(root.string());

    // The first check reads the package and sends the request but returns false; it turns true
    // once the reply has arrived.
    EXPECT_FALSE(mgr()->checkDataComplete()) << "the entries were only now read";
    EXPECT_EQ(mgr()->getDataCount(), 1);
    EXPECT_TRUE(mgr()->isRequestPending());
    std::vector<std::unique_ptr<ActivityData>> data;
    data.push_back(reply(3, -1, 0, 1, 0));
    mgr()->receivedServerData(data);
    EXPECT_TRUE(mgr()->checkDataComplete());
    // Each opening of the window asks again; the entries stay read.
    mgr()->activityViewClosed();
    EXPECT_FALSE(mgr()->checkDataComplete());
    EXPECT_TRUE(mgr()->isRequestPending());
    mgr()->cleanInstanceData();
    EXPECT_EQ(mgr()->getDataCount(), 0);
    // A dungeon quest looks its entry up before any calendar tab was shown.
    ActivityItem* byValue = mgr()->getActivityItemByValue("inst_a");
    ASSERT_NE(byValue, nullptr);
    EXPECT_EQ(byValue->getKey(), 3);

    // Drops the resource manager before the old root returns and the folder is deleted, so that
    // later tests don't work with the temporary package.
    ResManager::purgeShared();
    files->setResourceRoot(oldRoot);
    fs::remove_all(root);
}

TEST_F(ActivityDataManagerTest, TheFullEntryIsReadField) {
    mgr()->readJsonText(R"([{"name": "Arena", "key": 20, "page": 1, "activityType": 2, "value": "inst7",
        "begin": "10:00", "end": "11:00", "week": [1, 3], "career": [2], "goal": [5, 4, 3, 2], "map": "city",
        "npc": "Bo", "description": "<b>go</b>", "items": [11, 12], "passItems": [13], "icon": 4, "x": 30,
        "y": 40, "canSign": 1, "functionId": 9}])");
    ActivityItem* a = mgr()->getActivityItem(20);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->getPage(), 1);
    EXPECT_EQ(a->getActivityType(), 2);
    EXPECT_EQ(a->getTypeValue(), "inst7");
    EXPECT_EQ(a->beginTimeInMin(), 600);
    EXPECT_EQ(a->endTimeInMin(), 660);
    EXPECT_EQ(a->getWeek(), (std::vector<int8_t>{1, 3}));
    EXPECT_EQ(a->getCareer(), (std::vector<int8_t>{2}));
    EXPECT_EQ(a->getGoal(), (std::vector<int8_t>{5, 4, 3, 2}));
    EXPECT_EQ(a->getMap(), "city");
    EXPECT_EQ(a->getNPC(), "Bo");
    EXPECT_EQ(a->getDescription(), "<b>go</b>");
    EXPECT_EQ(a->getItems(), (std::vector<int32_t>{11, 12}));
    EXPECT_EQ(a->getPassItems(), (std::vector<int32_t>{13}));
    EXPECT_EQ(a->getIcon(), 4);
    EXPECT_EQ(a->getX(), 30);
    EXPECT_EQ(a->getY(), 40);
    EXPECT_EQ(a->getCanSign(), 1);
    EXPECT_EQ(a->getFunctionId(), 9);
    a->description();

    // Text that is no list, or no JSON at all, gives no entry.
    for (const char* bad : {"{}", "[", "", "\"x\""}) {
        mgr()->cleanInstanceData();
        mgr()->readJsonText(bad);
        EXPECT_EQ(mgr()->getDataCount(), 0) << bad;
    }
}

TEST_F(ActivityDataManagerTest, TheReplyFillsKnownEntriesAndReloadsTheOpenSegment) {
    mgr()->readJsonText(R"([{"name": "A", "key": 1, "page": 1, "activityType": 1},
                            {"name": "B", "key": 2, "page": 2, "activityType": 1}])");
    Window window;
    Window detail;
    mgr()->setActivityView(&window);
    mgr()->setDetailDialog(&detail);
    EXPECT_TRUE(mgr()->isRequestPending());
    EXPECT_TRUE(mgr()->checkDataComplete()) << "a request is on its way";

    std::vector<std::unique_ptr<ActivityData>> data;
    // A start level of 70000 does not fit 16 bits and is narrowed to 70000 - 65536 = 4464, as the
    // check below computes.
    data.push_back(reply(1, 3, 1, 70000, 1));
    // No entry has key 99, so this part of the reply is ignored. Entry 2 is missing from the reply
    // and keeps its count of 0.
    data.push_back(reply(99, 1, 1, 1, 1));
    mgr()->receivedServerData(data);
    ActivityItem* a = mgr()->getActivityItem(1);
    EXPECT_EQ(a->getAllCount(), 3);
    EXPECT_EQ(a->getCurUseCount(), 1);
    EXPECT_EQ(a->getStartLevel(), static_cast<int16_t>(70000));
    EXPECT_EQ(a->getSign(), 1);
    EXPECT_EQ(a->getCurFinishCount(), 2);
    EXPECT_EQ(a->getAllFinishCount(), 5);
    EXPECT_EQ(a->getConsumePower(), 7);
    EXPECT_EQ(mgr()->getActivityItem(2)->getAllCount(), 0);
    EXPECT_FALSE(mgr()->isRequestPending());
    EXPECT_TRUE(mgr()->getServerDataRecved());
    EXPECT_TRUE(mgr()->checkDataComplete());
    EXPECT_EQ(window.reloads, 1);
    EXPECT_EQ(detail.detailRefreshes, 1);

    // On a segment without entries the list is left alone.
    for (int segment : {0, 4}) {
        window.segment = segment;
        mgr()->receivedServerData(data);
    }
    EXPECT_EQ(window.reloads, 1);

    // Closing the window forgets the state and a request lost on the way.
    mgr()->activityViewClosed();
    EXPECT_FALSE(mgr()->getServerDataRecved());
    EXPECT_FALSE(mgr()->isRequestPending());
    // The dialog is a local of this test, while the store lives until TearDown, so the pointer is
    // taken back before the dialog goes.
    mgr()->setDetailDialog(nullptr);
}

TEST_F(ActivityDataManagerTest, DisplayOrderExchangesAsTheRulesSay) {
    // At 13:00 the timed entries below are open, since they begin by 12:00 and end at 23:59. That
    // leaves an allowed count of 0 as the one thing that disables an entry here.
    setClock(kThursdayMidnightMs + 13 * 3600 * 1000);
    auto entry = [](int seq, bool wholeDay, const char* begin, int16_t level, int32_t all) {
        ActivityItem item;
        item.setSeq(seq);
        item.setIsWholeDay(wholeDay);
        item.setBeginTime(begin);
        item.setEndTime("23:59");
        item.setStartLevel(level);
        item.setAllCount(all);
        return item;
    };
    // Entry a starts in front, and exchanged means that b ends there. For two timed entries either
    // reason is enough: sequence 8 at 09:00 goes behind 2 at 12:00, and sequence 1 at 09:30 goes
    // behind 2 at 09:00. Being enabled outranks both sequence and kind.
    struct Case { const char* name; ActivityItem a; ActivityItem b; bool exchanged; };
    std::vector<Case> cases = {
        {"whole-day: higher level goes back", entry(1, true, "", 30, -1), entry(5, true, "", 20, -1), true},
        {"whole-day: lower level, lower seq stays", entry(1, true, "", 20, -1), entry(5, true, "", 30, -1), false},
        {"timed: greater seq goes back", entry(8, false, "09:00", 1, -1), entry(2, false, "12:00", 1, -1), true},
        {"timed: later begin goes back", entry(1, false, "09:30", 1, -1), entry(2, false, "09:00", 1, -1), true},
        {"timed before whole-day", entry(1, false, "09:00", 1, -1), entry(2, true, "", 1, -1), true},
        {"whole-day then timed by seq", entry(3, true, "", 1, -1), entry(2, false, "09:00", 1, -1), true},
        {"enabled never goes behind disabled", entry(9, false, "09:00", 1, -1), entry(1, true, "", 1, 0), false},
        {"disabled goes behind enabled", entry(1, true, "", 1, 0), entry(9, false, "09:00", 1, -1), true},
    };
    for (Case& c : cases) {
        // Only the pointers are reordered; the entries stay in the case, so comparing addresses
        // tells which one came first.
        std::vector<ActivityItem*> list = {&c.a, &c.b};
        ActivityDataManager::reorderItems(list);
        EXPECT_EQ(list[0] == &c.b, c.exchanged) << c.name;
    }
}

TEST_F(ActivityDataManagerTest, FilteringKeepsTheSegmentsEntriesForTheHeroAndToday) {
    mgr()->readJsonText(R"([
        {"name": "late", "key": 1, "page": 1, "activityType": 1, "begin": "09:00", "end": "23:00"},
        {"name": "early", "key": 2, "page": 1, "activityType": 1, "begin": "08:00", "end": "23:00"},
        {"name": "other page", "key": 3, "page": 2, "activityType": 1, "isWholeDay": true},
        {"name": "other career", "key": 4, "page": 1, "activityType": 1, "isWholeDay": true, "career": [1]},
        {"name": "monday", "key": 5, "page": 1, "activityType": 1, "isWholeDay": true, "week": [1]},
        {"name": "all day", "key": 6, "page": 1, "activityType": 1, "isWholeDay": true}
    ])");
    std::vector<std::unique_ptr<ActivityData>> data;
    // Without a reply the entries would keep an allowed count of 0 and count as disabled, so all
    // six get no limit first.
    for (int key = 1; key <= 6; ++key) data.push_back(reply(key, -1, 0, 1, 0));
    data[1]->setValue1(0);  // "early" is used up
    mgr()->receivedServerData(data);
    std::vector<std::string> names;
    for (ActivityItem* item : mgr()->filterItems(1)) names.push_back(item->getName());
    // Key 3 is on another page, key 4 is for career 1 and key 5 is for Monday, so three remain. At
    // 10:00 "late" and "early" are both open, but "early" has no uses and goes last despite its
    // earlier begin.
    EXPECT_EQ(names, (std::vector<std::string>{"all day", "late", "early"}));
}

TEST_F(ActivityDataManagerTest, WorldBossesAreTakenOnlyWhileTheWindowIsOpen) {
    auto bosses = [](const char* name) {
        ActivityDataManager::WorldBossList list;
        list.push_back(std::make_unique<WorldBossRuntimeData>());
        list.back()->text2 = name;
        return list;
    };
    ActivityDataManager::WorldBossList late = bosses("late");
    // With no window open the reply is not taken, and the caller still owns its contents.
    mgr()->receivedWorldBossData(late);
    EXPECT_TRUE(mgr()->getWorldBossInfos().empty());
    ASSERT_EQ(late.size(), 1u) << "the reply is left to the handler to free";

    Window window;
    mgr()->setActivityView(&window);
    ActivityDataManager::WorldBossList first = bosses("first");
    mgr()->receivedWorldBossData(first);
    ActivityDataManager::WorldBossList second = bosses("second");
    mgr()->receivedWorldBossData(second);
    // The second reply replaces the first and is not added to it.
    ASSERT_EQ(mgr()->getWorldBossInfos().size(), 1u);
    EXPECT_EQ(mgr()->getWorldBossInfos()[0]->text2, "second");
    EXPECT_EQ(window.bossRefreshes, 2);
    mgr()->activityViewClosed();
    ActivityDataManager::WorldBossList after = bosses("after");
    mgr()->receivedWorldBossData(after);
    // Closing the window keeps the last bosses but refuses new ones, and the closed window is not
    // called again.
    EXPECT_EQ(mgr()->getWorldBossInfos()[0]->text2, "second");
    EXPECT_EQ(window.bossRefreshes, 2);
}

TEST_F(ActivityDataManagerTest, RoutesLeadToTheNPCOrTheBossPoint) {
    MoveManager* move = Hero::Instance()->getMoveManager();
    // No map, no route.
    mgr()->start();
    EXPECT_FALSE(move->getFindingWay());

    // A boss route, then an NPC route: the NPC route drops the old point.
    mgr()->setSearchingMap("city");
    // This point is measured from the top of the map. The route receives it unchanged, with y =
    // 100.
    mgr()->setSearchingPoint(CCPoint(30, 100));
    EXPECT_EQ(mgr()->getTargetPosOnTargetMap().x, 0) << "not on the map yet";
    enterMap("city", 800);
    mgr()->start();
    EXPECT_EQ(move->getTargetMap(), "city");
    EXPECT_EQ(move->getTargetPoint().y, 100);
    // The store names itself as the requester of the route, and autoFindingWayFinished is called
    // on it at the end.
    EXPECT_EQ(move->getRequester(), mgr());
    // On a map 800 high, y becomes 800 - 100 = 700. The second call shows that the stored point is
    // left alone; converting it in place would give 100 again.
    for (int call = 0; call < 2; ++call) {
        CCPoint p = mgr()->getTargetPosOnTargetMap();
        EXPECT_EQ(p.x, 30);
        EXPECT_EQ(p.y, 700) << "converted from the map's top on every call";
    }

    // An NPC route drops the boss point and aims at the NPC once it is found on the map.
    NPC* npc = namedNpc("Bo", 500);
    npc->setPosition(CCPoint(12, 34));
    // The NPC is looked up by name among the roles on the map, so it has to enter before the
    // target is asked for.
    RoleManager::Instance()->roleEntered(npc);
    mgr()->setSearchingNPC("Bo");
    mgr()->start();
    EXPECT_EQ(mgr()->getSearchingPoint().x, 0);
    // Asking for the position also makes the NPC the hero's target, which the next checks show.
    CCPoint at = mgr()->getTargetPosOnTargetMap();
    EXPECT_EQ(at.x, 12);
    EXPECT_EQ(at.y, 34);
    EXPECT_EQ(Hero::Instance()->getTargetId(), 500);
    EXPECT_TRUE(Hero::Instance()->getIsDoubleChoosedTarget());

    mgr()->autoFindingWayFinished();
    EXPECT_TRUE(mgr()->getSearchingMap().empty());
    EXPECT_TRUE(mgr()->getSearchingNPC().empty());
    // The hero lets go of the NPC before it leaves the map and is released, so that no target
    // points to a destroyed role.
    Hero::Instance()->setTarget(nullptr);
    RoleManager::Instance()->roleLeft(npc);
    npc->release();
}

}  // namespace
