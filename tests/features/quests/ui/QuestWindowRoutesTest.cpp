// The server's messages open the quest and dungeon windows through the real dispatch.
#include "HandlerWorld.h"

#include "features/quests/TaskManager.h"
#include "features/quests/ui/InstanceComplete.h"
#include "features/quests/ui/SlayerOrder.h"
#include "features/quests/ui/TaskAcceptView.h"
#include "features/quests/ui/npcDialog.h"
#include "gfx/CCLabelTTF.h"
#include "resources/ResManager.h"

namespace handlertest {
namespace {

constexpr uint32_t kNpcWindowRes = 0x80001E23u;
constexpr uint32_t kInstanceAwardRes = 0x80000929u;

Wire npcTalk(std::vector<std::pair<int32_t, int>> quests, int options)
{
    Wire w;
    w.i32(3).str("Elder").str("Welcome");
    w.count(static_cast<int64_t>(quests.size()));
    for (auto [id, state] : quests) {
        w.i32(id).str("q").i8(state);
    }
    w.count(options);
    for (int i = 0; i < options; ++i) {
        w.i32(700 + i).i32(0).str("option").i32(0).i32(0).strs({"x"});
    }
    return w;
}

Task stored(int id, int state)
{
    Task task;
    task.setTaskId(id);
    task.setTaskState(static_cast<int8_t>(state));
    return task;
}

class QuestWindowRoutesTest : public HandlerWorld {
protected:
    void TearDown() override
    {
        TaskManager::DestoryInstance();
        HandlerWorld::TearDown();
    }
};

TEST_F(QuestWindowRoutesTest, AnNpcTalkOpensTheDialogOrTheSingleQuestsDialog)
{
    useShippedLayout("ccb/ccb/npcDialog.ccbi");
    TaskManager::Instance()->addTask(stored(50, 2));
    TaskManager::Instance()->addTask(stored(51, 3));

    // One known quest and nothing else goes straight to the quest dialog.
    deliver(kNpcWindowRes, npcTalk({{50, 2}}, 0));
    auto* view = dynamic_cast<TaskAcceptView*>(root()->getChildByTag(TaskAcceptView::kTag));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getTaskId(), 50);
    EXPECT_EQ(root()->getChildByTag(npcDialog::kTag), nullptr);
    root()->removeAllChildren();

    // A delivered quest has no dialog.
    deliver(kNpcWindowRes, npcTalk({{51, 3}}, 0));
    EXPECT_EQ(root()->getChildByTag(TaskAcceptView::kTag), nullptr);

    deliver(kNpcWindowRes, npcTalk({{50, 2}}, 2));
    auto* dialog = dynamic_cast<npcDialog*>(root()->getChildByTag(npcDialog::kTag));
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->getList(), nullptr);
    EXPECT_EQ(dialog->getList()->getRowCount(), 3);
    EXPECT_EQ(dialog->getNpcName(), "Elder");
    EXPECT_TRUE(sent().empty());
    expectLogLines();
}

TEST_F(QuestWindowRoutesTest, TheAwardPanelClosesNineSecondsAfterItOpened)
{
    ResManager::registerCCBClass();
    useShippedLayout("ccb/ccb/InstanceComplete.ccbi");
    Wire award = Wire().i32(3).i32(1200).i32(500).i32(60);
    award.count(2).i32(8001).i32(2).i32(0).i32(0).i32(8002).i32(1).i32(0).i32(0);
    deliver(kInstanceAwardRes, award.str("well done"));
    InstanceComplete* panel = InstanceComplete::openedView;
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getAwardCount(), 2u);
    EXPECT_EQ(std::string(panel->getCoinValue()->getString()), "500");
    EXPECT_EQ(std::string(panel->getCountdownLabel()->getString()), "8");
    stepFrames(45 * 8 + 5);
    EXPECT_NE(InstanceComplete::openedView, nullptr);
    EXPECT_EQ(std::string(panel->getCountdownLabel()->getString()), "0");
    stepFrames(45 + 5);
    EXPECT_EQ(InstanceComplete::openedView, nullptr);
    expectLogLines();
}

}  // namespace
}  // namespace handlertest
