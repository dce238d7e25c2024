/*
 * Checks that Global's guide calls mirror what NewGuideManager holds: which guides are finished,
 * whether one is running, and which clicked target is kept. The first test feeds whole bit sets in
 * and reads the verdict through Global; the second drives one guide from start to finish and
 * watches the notification. Both work on singletons, so the fixture drops the guide manager after
 * each test to keep finished bits from leaking into the next.
 */
#include <gtest/gtest.h>

#include "../startup/AppTestSupport.h"
#include "app/Global.h"
#include "core/CCNotificationCenter.h"
#include "features/quests/NewGuideManager.h"

USING_NS_CC;

namespace {

class FinishCounter : public CCObject {
public:
    void onFinish(CCObject* sender) {
        ++count;
        // Kept without a retain, as the test only compares the pointer.
        last = sender;
    }
    int count = 0;
    CCObject* last = nullptr;
};

class GuideFacadeTest : public apptest::AppTest {
protected:
    void TearDown() override {
        NewGuideManager::DestoryInstance();
        AppTest::TearDown();
    }
};

}  // namespace

TEST_F(GuideFacadeTest, AllFinishedNeedsBitsZeroToSixteen) {
    struct Case {
        const char* name;
        int64_t finished;
        bool all;
    };
    // 0x1FFFF has bits 0 to 16 set, while 0xFFFF stops at bit 15. The last case sets only bits 17
    // and up, which must not make up for the missing ones.
    for (const Case& c : {Case{"none", 0, false}, Case{"sixteen of seventeen", 0xFFFF, false},
                          Case{"bits 0 to 16", 0x1FFFF, true}, Case{"every bit", -1, true},
                          Case{"only bits above 16", ~int64_t{0x1FFFF}, false}}) {
        SCOPED_TRACE(c.name);
        NewGuideManager::Instance()->setDefaultState(c.finished);
        EXPECT_EQ(Global::Instance()->isFinishAllGuide(), c.all);
    }
    // The last case left bit 17 set, so a false answer here comes from the range of the id and not
    // from the bit.
    EXPECT_FALSE(NewGuideManager::Instance()->isGuideFinish(17));
    EXPECT_FALSE(NewGuideManager::Instance()->isGuideFinish(-1));
}

TEST_F(GuideFacadeTest, RunningGuideGatesMovesAndFinishesOnce) {
    Global* global = Global::Instance();
    NewGuideManager* guides = NewGuideManager::Instance();
    FinishCounter counter;
    CCNotificationCenter* centre = CCNotificationCenter::sharedNotificationCenter();
    centre->addObserver(&counter, callfuncO_selector(FinishCounter::onFinish), NewGuideManager::kGuideFinishNotification,
                        nullptr);

    EXPECT_FALSE(global->isGuideing());
    guides->startGuide(4);
    EXPECT_TRUE(global->isGuideing());
    EXPECT_EQ(guides->getCurStep(), 1);

    // A click while the guide runs is held for the step routine.
    CCObject* clicked = new CCObject();
    global->sendGuideTargetClickNotify(clicked);
    EXPECT_EQ(guides->getCurStepConditionData(), clicked);
    // One reference is the test's own from new, the other belongs to the guide manager.
    EXPECT_EQ(clicked->retainCount(), 2u);

    // Cleaning up a running guide counts as finishing it: bit 4 is set and the manager itself is
    // the sender.
    global->cleanGuideState();
    EXPECT_FALSE(global->isGuideing());
    EXPECT_TRUE(guides->isGuideFinish(4));
    EXPECT_EQ(guides->getFinishedSet(), int64_t{1} << 4);
    EXPECT_EQ(counter.count, 1);
    EXPECT_EQ(counter.last, guides);

    // No guide runs: nothing more to finish, and clicks are no longer taken.
    global->cleanGuideState();
    EXPECT_EQ(counter.count, 1);
    CCObject* late = new CCObject();
    global->sendGuideTargetClickNotify(late);
    EXPECT_EQ(guides->getCurStepConditionData(), clicked);

    // A guide whose bit is set already still stops and says so.
    guides->startGuide(4);
    guides->finishGuide();
    EXPECT_EQ(counter.count, 2);
    EXPECT_EQ(guides->getFinishedSet(), int64_t{1} << 4);

    // An id beyond the seventeen guides never counts as running.
    guides->startGuide(17);
    EXPECT_FALSE(global->isGuideing());

    // The counter lives on the stack, so it must leave the centre before the test returns.
    centre->removeObserver(&counter, NewGuideManager::kGuideFinishNotification);
    NewGuideManager::DestoryInstance();
    // Destroying the manager gave back its reference to the held click.
    EXPECT_EQ(clicked->retainCount(), 1u);
    clicked->release();
    late->release();
}
