// Quest state messages through the real dispatch over the shipped program: the store follows them
// and the finished notice shows.
#include "HandlerWorld.h"

#include "features/quests/NewGuideManager.h"
#include "features/quests/Task.h"
#include "features/quests/TaskManager.h"
#include "core/CCArray.h"
#include "gfx/CCSprite.h"
#include "gfx/CCSpriteFrameCache.h"
#include "ui/player_status_prompt.h"

USING_NS_CC;

namespace handlertest {
namespace {

constexpr uint32_t kQuestInfoRes = 0x80000103u;
constexpr uint32_t kQuestStateReq = 0x80000109u;
constexpr uint32_t kQuestProcessReq = 0x80000111u;

// One quest record with a single goal of the given progress.
Wire questInfo(int32_t id, int8_t type, int8_t state, int32_t current, int32_t target)
{
    Wire w;
    w.i32(id).i8(type).str("Quest " + std::to_string(id)).i8(state)
        .str("Elder").str("Smith").str("town,100,200").str("forge,30,40").str("").str("mid,1,1");
    w.count(1).i32(3).str("forest,10,20").i32(current).i32(target).str("kill").str("wolf");
    w.str("accept").str("desc").str("not yet").str("done");
    return w.count(0).str("");
}

class QuestWindowHandlersTest : public ShippedHandlerWorld {
protected:
    void TearDown() override
    {
        NewGuideManager::DestoryInstance();
        ShippedHandlerWorld::TearDown();
    }
    TaskManager* quests() { return TaskManager::Instance(); }
};

TEST_F(QuestWindowHandlersTest, StateAndProgressChangesReachTheStoredQuest)
{
    deliver(kQuestInfoRes, questInfo(30, 1, 1, 5, 5));
    // Guides would take over the quest run; a finished tutorial leaves only the store to watch.
    NewGuideManager::Instance()->finishGuide();

    deliver(kQuestStateReq, Wire().i32(30).i8(1));
    EXPECT_EQ(quests()->getTaskWithId(30)->getTaskState(), 1) << "a repeated state changes nothing";
    deliver(kQuestStateReq, Wire().i32(30).i8(2));
    EXPECT_EQ(quests()->getTaskWithId(30)->getTaskState(), 2);
    // The finished notice, read from the start-up's classes with the shipped art, is the latest.
    player_status_prompt* notice = nullptr;
    CCArray* shown = root()->getChildren();
    for (unsigned i = 0; shown && i < shown->count(); ++i) {
        if (auto* prompt = dynamic_cast<player_status_prompt*>(shown->objectAtIndex(i))) notice = prompt;
    }
    ASSERT_NE(notice, nullptr);
    ASSERT_NE(notice->getStatusSprite(), nullptr);
    EXPECT_TRUE(notice->getStatusSprite()->isFrameDisplayed(
        CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(player_status_prompt::kQuestFinished)));

    deliver(kQuestProcessReq, Wire().i32(30).i32s({}));
    EXPECT_EQ(quests()->getTaskWithId(30)->getCurProcess()[0].curNum, 5) << "no value, no change";
    deliver(kQuestProcessReq, Wire().i32(30).i32s({3}));
    Task* task = quests()->getTaskWithId(30);
    EXPECT_EQ(task->getCurProcess()[0].curNum, 3);
    EXPECT_EQ(task->getTaskState(), 1) << "below the target again: not completed any more";

    deliver(kQuestStateReq, Wire().i32(404).i8(2));
    deliver(kQuestProcessReq, Wire().i32(404).i32s({1}));
    EXPECT_EQ(quests()->getTaskWithId(404), nullptr);
}

} // namespace
} // namespace handlertest
