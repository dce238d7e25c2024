// Quest messages through the real dispatch into the quest store (the state changes, which put up
// the status notices, are in QuestWindowHandlersTest over the shipped program).
#include "HandlerWorld.h"

#include "features/quests/NewGuideManager.h"
#include "features/quests/Task.h"
#include "features/quests/TaskManager.h"

namespace handlertest {
namespace {

// Feeds hand-built server messages through the dispatch and checks two results: what the quest
// store holds and which quest-info requests go back. A full quest record puts a quest into the
// store, while the id lists only make the client ask for quests it does not hold yet. The first
// test therefore stores one quest before sending the lists, and the second compares a stored
// record with the text it was parsed from.
constexpr uint32_t kAcceptableListRes = 0x80000101u;
constexpr uint32_t kAcceptedListRes = 0x80000102u;
constexpr uint32_t kQuestInfoRes = 0x80000103u;
constexpr uint32_t kUpdateAcceptableReq = 0x00000110u;
constexpr uint32_t kQuestInfoReq = 0x00000103u;

struct Goal {
    int32_t kind;
    std::string place;
    int32_t current;
    int32_t target;
};

// Writes one quest record in the order the fields are read, so a change of order here shifts every
// later field. Goals and awards are each preceded by their count, taken from the vectors. The
// middle NPC is left empty while its place "mid,1,1" is filled, which the second test relies on.
Wire questInfo(int32_t id, int8_t type, int8_t state, std::vector<Goal> goals, std::vector<std::string> awards)
{
    Wire w;
    w.i32(id).i8(type).str("Quest " + std::to_string(id)).i8(state)
        .str("Elder").str("Smith").str("town,100,200").str("forge,30,40").str("").str("mid,1,1");
    w.count(static_cast<int64_t>(goals.size()));
    for (const Goal& g : goals) {
        w.i32(g.kind).str(g.place).i32(g.current).i32(g.target).str("kill").str("wolf");
    }
    w.str("accept").str("desc").str("not yet").str("done");
    w.count(static_cast<int64_t>(awards.size()));
    for (const std::string& a : awards) {
        w.str(a);
    }
    return w.str("cycle 1/10");
}

class QuestHandlersTest : public HandlerWorld {
protected:
    void TearDown() override
    {
        // The guide manager is a singleton, so it is dropped here to keep its state from reaching
        // the next test.
        NewGuideManager::DestoryInstance();
        HandlerWorld::TearDown();
    }
    TaskManager* quests() { return TaskManager::Instance(); }
    // The quest-info requests sent, as (list, id) pairs.
    std::vector<std::pair<int, int32_t>> infoRequests()
    {
        std::vector<std::pair<int, int32_t>> asked;
        for (const wire::Request& r : sent()) {
            EXPECT_EQ(r.type, kQuestInfoReq);
            wire::Reader in(r.body);
            // The body is one byte for the list, then four for the quest id; the ok check follows
            // both reads so that it covers them.
            const int list = in.u8();
            asked.emplace_back(list, static_cast<int32_t>(in.u32()));
            EXPECT_TRUE(in.ok);
        }
        return asked;
    }
};

TEST_F(QuestHandlersTest, OnlyQuestsTheStoreLacksAreAskedFor)
{
    deliver(kQuestInfoRes, questInfo(5, 1, 0, {}, {}));
    ASSERT_NE(quests()->getTaskWithId(5), nullptr);

    struct Case {
        const char* name;
        uint32_t type;
        Wire body;
        std::vector<std::pair<int, int32_t>> expect;
    };
    // Quest 5 is in the store already, so no case expects it. The acceptable list and the offer
    // update ask with list 0, the accepted list with 1. In the last case 6 stands only among the
    // removed ids, which leaves 9.
    const Case cases[] = {
        {"acceptable", kAcceptableListRes, Wire().i32s({5, 6, 7}), {{0, 6}, {0, 7}}},
        {"accepted", kAcceptedListRes, Wire().i32s({8, 5}), {{1, 8}}},
        {"accepted, all held", kAcceptedListRes, Wire().i32s({5}), {}},
        {"added to the offer, removed ones unused", kUpdateAcceptableReq, Wire().i32s({5, 9}).i32s({6}), {{0, 9}}},
    };
    for (const Case& c : cases) {
        deliver(c.type, c.body);
        // Expects this case's requests alone, so those of earlier cases must no longer be in
        // sent().
        EXPECT_EQ(infoRequests(), c.expect) << c.name;
    }
}

TEST_F(QuestHandlersTest, AQuestDescriptionBecomesAStoredQuest)
{
    // The item award is read as id and count pairs: "item,1001,2,1002,5" gives ids 1001 and 1002
    // with counts 2 and 5. From "exp,Experience,300" the first and last parts are kept, and the
    // other two awards leave no entry.
    deliver(kQuestInfoRes, questInfo(21, 2, 1,
                                     {{3, "forest,10,20,77", 1, 5}, {4, "two,parts", 0, 1}},
                                     {"item,1001,2,1002,5", "exp,Experience,300", "odd,one", "title,x,y"}));
    Task* task = quests()->getTaskWithId(21);
    ASSERT_NE(task, nullptr);
    EXPECT_EQ(task->getTaskType(), 2);
    EXPECT_EQ(task->getTaskState(), 1);
    EXPECT_EQ(task->getAcceptMap(), "town");
    EXPECT_EQ(task->getAcceptPos().x, 100);
    EXPECT_EQ(task->getDeliverMap(), "forge");
    EXPECT_TRUE(task->getMidNPC().empty()) << "a middle place without its NPC is dropped";
    EXPECT_TRUE(task->getMidMap().empty());
    // Stops the test on a wrong size, because the lines below index both goals.
    ASSERT_EQ(task->getCurProcess().size(), 2u);
    EXPECT_EQ(task->getCurProcess()[0].conditionKey, 3);
    EXPECT_EQ(task->getCurProcess()[0].curNum, 1);
    EXPECT_EQ(task->getCurProcess()[0].totalNum, 5);
    EXPECT_EQ(task->getCurProcess()[1].conditionKey, 4);
    EXPECT_EQ(task->getArticleIds(), (std::vector<int32_t>{1001, 1002}));
    EXPECT_EQ(task->getArticleCount(), (std::vector<int32_t>{2, 5}));
    EXPECT_EQ(task->getAwardTypes(), (std::vector<std::string>{"exp"}));
    EXPECT_EQ(task->getAwardVals(), (std::vector<std::string>{"300"}));
    EXPECT_EQ(task->getCurCycleInfo(), "cycle 1/10");
}

} // namespace
} // namespace handlertest
