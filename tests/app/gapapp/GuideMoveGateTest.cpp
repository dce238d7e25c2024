// The window root's drag gate while a guide runs, on a window and button of the test's own: a
// toolkit test of UIHandle (no shipped window, text or frame takes part), so it stays on UiWorld.
#include <gtest/gtest.h>

#include "../../ui/root/UiTestNodes.h"
#include "UiWorld.h"
#include "app/Global.h"
#include "features/quests/NewGuideManager.h"

USING_NS_CC;

namespace {

class GuideMoveGateTest : public uitest::UiWorld {
protected:
    void TearDown() override {
        NewGuideManager::DestoryInstance();
        Global::DestoryInstance();
        UiWorld::TearDown();
    }
};

}  // namespace

TEST_F(GuideMoveGateTest, MovesStopWhileAGuideRuns) {
    CCNode* window = uitest::makeWindow(100, 100, 200, 100);
    uitest::TestButton* button = uitest::TestButton::create(100, 50);
    button->setPosition(CCPoint(50, 25));
    window->addChild(button);
    root()->addChild(window, 1, UIHandle::kChildNormal, 0);
    // Starting a guide closes every window; the guide's steps open the ones they point into.
    window->retain();
    Global::Instance();

    struct Step {
        const char* name;
        bool guide;
        int moves;
    };
    int expected = 0;
    for (const Step& s : {Step{"no guide", false, 1}, Step{"guide running", true, 0}, Step{"guide finished", false, 1}}) {
        SCOPED_TRACE(s.name);
        if (s.guide) {
            NewGuideManager::Instance()->startGuide(0);
            root()->addChild(window, 1, UIHandle::kChildNormal, 0);
        } else {
            NewGuideManager::Instance()->finishGuide();
        }
        touch().down(0, CCPoint(200, 150));
        touch().move(0, CCPoint(205, 150));
        touch().up(0, CCPoint(205, 150));
        expected += s.moves;
        EXPECT_EQ(button->moved, expected);
        EXPECT_EQ(button->clicks > 0, true) << "taps still reach the control the guide points at";
    }
    window->release();
}
