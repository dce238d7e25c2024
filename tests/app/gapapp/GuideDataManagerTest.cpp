/*
 * Checks how guide talk JSON is parsed into numbered steps, and how the guide table holds its
 * entries, finds them by id and passes finished state on to the runner. The parser cases need no
 * fixture. The table test works on two process-wide instances, which its fixture destroys
 * afterwards.
 */
#include <gtest/gtest.h>

#include "features/quests/GuideDataManager.h"
#include "features/quests/NewGuideManager.h"

namespace {

std::unique_ptr<TriggerEventInfo> entry(int8_t id, const std::string& talk) {
    auto e = std::make_unique<TriggerEventInfo>();
    e->setId(id);
    e->setTriggerTalk(talk);
    return e;
}

class GuideDataManagerTest : public ::testing::Test {
protected:
    // Without this, entries and finished state set by one test would still be held when the next
    // one in the process starts.
    void TearDown() override {
        GuideDataManager::DestoryInstance();
        NewGuideManager::DestoryInstance();
    }
};

}  // namespace

TEST(GuideTalk, StepsAndLines) {
    using Lines = std::vector<std::string>;
    struct Case {
        const char* name;
        const char* text;
        GuideTalkMap expect;
    };
    // 2000 nested arrays under step 1 must give an empty map, not a crash. The string is a named
    // local because the case keeps only its c_str() pointer.
    const std::string tooDeep = "{\"1\":" + std::string(2000, '[') + std::string(2000, ']') + "}";
    for (const Case& c : {
             Case{"nested past the JSON limit", tooDeep.c_str(), {}},
             Case{"strings only, step 0 ignored", R"({"1":["a","b"],"2":["c",5],"0":["x"]})",
                  {{1, Lines{"a", "b"}}, {2, Lines{"c"}}}},
             Case{"same number: first name wins", R"({"01":["first"],"1":["second"]})", {{1, Lines{"first"}}}},
             Case{"names that are no number", R"({"abc":["x"],"-1":["y"],"99999999999":["z"]})", {}},
             Case{"not an array", R"({"3":"line"})", {{3, Lines{}}}},
             Case{"empty", "", {}},
             Case{"broken", R"({"1":["a")", {}},
             Case{"not an object", R"(["a"])", {}},
         }) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(parseGuideTalk(c.text), c.expect);
    }
}

TEST_F(GuideDataManagerTest, EntriesByIdTakenOverAndStateForwarded) {
    std::vector<std::unique_ptr<TriggerEventInfo>> events;
    events.push_back(entry(0, R"({"1":["hello"]})"));
    events.push_back(entry(5, ""));
    events.push_back(entry(1, R"({"2":["there"]})"));
    events.push_back(entry(1, R"({"2":["later"]})"));
    GuideDataManager* data = GuideDataManager::Instance();
    // Asked before the test itself calls NewGuideManager::Instance(), so a runner found here came
    // from making the table.
    EXPECT_NE(NewGuideManager::existing(), nullptr) << "making the table makes the runner";
    data->setTriggerEvents(events);
    EXPECT_TRUE(events.empty());
    ASSERT_EQ(data->getTriggerEvents().size(), 4u);

    struct Case {
        int id;
        size_t index;  // into the held list; 99 for none
    };
    // The held order is ids 0, 5, 1, 1, so id 1 must give index 2, the first of its duplicates.
    for (const Case& c : {Case{0, 0}, Case{1, 2}, Case{5, 1}, Case{7, 99}, Case{-1, 99}}) {
        SCOPED_TRACE(c.id);
        TriggerEventInfo* found = data->getTriggerEventInfoById(c.id);
        EXPECT_EQ(found, c.index == 99 ? nullptr : data->getTriggerEvents()[c.index].get());
    }
    EXPECT_EQ(data->getTalkMapById(1).at(2), std::vector<std::string>{"there"});
    EXPECT_TRUE(data->getTalkMapById(7).empty());

    data->setDefaultState(0x1FFFF);
    EXPECT_TRUE(NewGuideManager::Instance()->isAllGuideFinish());
}
