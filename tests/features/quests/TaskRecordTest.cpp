// The quest record as the client builds it from the server's: places, goals, awards, the order
// the quest log shows them in and the marks above the quest's NPC. No window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QuestRecords.h"
#include "features/quests/TaskManager.h"

USING_NS_CC;

namespace {

using questtest::goal;
using questtest::makeTask;

// A place is read as map, x, y and needs its three parts. A goal's place may carry a fourth, the
// dungeon, which ends up on the task itself. A null goal is skipped, so one goal remains of two.
TEST(TaskRecordTest, BuiltFromTheServersRecord) {
    QuestInfo info;
    info.questId = 42;
    info.questType = 1;
    info.state = 1;
    info.acceptNpc = "Elder";
    info.acceptPlace = "village,120,340";
    info.deliverPlace = "town,7";  // too short: no place
    info.midNpc = "";
    info.midPlace = "cave,1,2";  // no mid NPC: no mid station
    info.goals.push_back(goal(0, "Slay wolves", "forest,10.5,20.25,dungeon7", "Wolf"));
    info.goals.push_back(nullptr);
    // The awards spread over several fields: articles with their counts, rows of type, name and
    // value, and a field of its own for the pet. The gold award of 0 adds no row, and malformed
    // entries are passed over without spoiling the rest.
    info.awards = {"item,101,2,102,3,103", "exp,Experience,500", "gold,Gold,0", "petItem,x,77", "title,a,b",
                   "item,201,1", ",,", "bad"};
    Task task = Task::fromQuestInfo(info);

    EXPECT_EQ(task.getAcceptMap(), "village");
    EXPECT_EQ(task.getAcceptPos().x, 120);
    EXPECT_EQ(task.getAcceptPos().y, 340);
    EXPECT_EQ(task.getDeliverMap(), "");
    EXPECT_EQ(task.getDeliverPos().x, 0);
    EXPECT_EQ(task.getMidMap(), "");
    EXPECT_EQ(task.getMidNPC(), "");
    ASSERT_EQ(task.getCurProcess().size(), 1u);
    const QuestCurProcess& first = task.getCurProcess()[0];
    EXPECT_EQ(processDesc(first), "Slay wolves");
    EXPECT_EQ(targetKey(first), "Wolf");
    EXPECT_EQ(first.mapName, "forest");
    EXPECT_FLOAT_EQ(first.x, 10.5f);
    EXPECT_FLOAT_EQ(first.y, 20.25f);
    EXPECT_EQ(task.getInstanceId(), "dungeon7");
    EXPECT_EQ(task.getArticleIds(), std::vector<int32_t>{201});
    EXPECT_EQ(task.getArticleCount(), std::vector<int32_t>{1});
    EXPECT_EQ(task.getAwardNames(), std::vector<std::string>{"Experience"});
    EXPECT_EQ(task.getAwardVals(), std::vector<std::string>{"500"});
    EXPECT_EQ(task.getAwardTypes(), std::vector<std::string>{"exp"});
    EXPECT_EQ(task.getAwardPetType(), 77);
    // One goal is stored, so 1 is just past the end; an index out of range on either side gives
    // null.
    EXPECT_EQ(task.getProcessWithIndex(1), nullptr);
    EXPECT_EQ(task.getProcessWithIndex(-1), nullptr);
}

TEST(TaskRecordTest, ANewTaskIsEmptyWithNoPetAward) {
    Task task;
    EXPECT_EQ(task.getTaskId(), 0);
    // -1 marks the lack of a pet award, so 0 is not to be read as none.
    EXPECT_EQ(task.getAwardPetType(), -1);
    EXPECT_TRUE(task.getCurProcess().empty());
    EXPECT_EQ(task.firstProcess(), nullptr);
}

// The result is a difference kept in an unsigned byte, so a negative one wraps: state 2 against 0
// gives -2, which is 254, and type 0 against 5 gives 256 - 5 = 251. Callers cannot test for less
// than zero. Types count only when the states rank alike, as the ended states 3 and 5 do.
TEST(TaskRecordTest, ShowPriorityByStateThenTypeWrappingAsAByte) {
    struct Case {
        int state, type, otherState, otherType, expected;
    } cases[] = {
        {1, 0, 1, 0, 0}, {0, 0, 2, 0, 2}, {2, 0, 0, 0, 254}, {3, 1, 5, 1, 0},
        {4, 2, 6, 2, 0}, {1, 0, 1, 5, 251}, {1, 5, 1, 0, 5},
    };
    for (const Case& c : cases) {
        Task a = makeTask(1, c.state, c.type), b = makeTask(2, c.otherState, c.otherType);
        EXPECT_EQ(a.compareShowPriority(b), c.expected) << c.state << "/" << c.type << " vs " << c.otherState;
    }
}

// The state picks the sign, with 0 and 2 each having their own, and the type picks its colour: 0
// and 1 share one, 2 and 5 the other. In the remaining states tried, 1 and 4, the type makes no
// difference.
TEST(TaskRecordTest, MarkPictureAndColours) {
    struct Case {
        int state, type;
        const char* picture;
    } cases[] = {
        {0, 0, "tanhao_y_01.png"}, {0, 2, "tanhao_b_01.png"}, {2, 1, "wenhao_y_01.png"},
        {2, 5, "wenhao_b_01.png"}, {1, 0, "wenhao_h_01.png"}, {4, 2, "wenhao_h_01.png"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TaskManager::type_state_pic_name(makeTask(1, c.state, c.type)), c.picture);
    }
    ccColor3B running = TaskManager::stateColor(makeTask(1, 1, 0));
    EXPECT_EQ(running.r, 245);
    EXPECT_EQ(running.b, 30);
    ccColor3B other = TaskManager::typeColor(makeTask(1, 0, 9));
    // A channel holds at most 255, so this sum is reached only by pure white, the colour for an
    // unknown type.
    EXPECT_EQ(other.r + other.g + other.b, 3 * 255);
    EXPECT_EQ(TaskManager::typePre(makeTask(1, 0, 9)), "");
}

}  // namespace
