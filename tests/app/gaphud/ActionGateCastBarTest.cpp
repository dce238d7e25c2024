/*
 * Checks the two gates that an open cast bar takes part in. Global::checkAction only answers
 * whether an action is allowed, while breakoffByAction also stops what the hero is doing and tells
 * whether the action may go on. Each case opens a bar if needed, sends the hero walking at a
 * target, breaks off by action type and then looks at bar, target and walk. A delegate shared by
 * all cases makes sure that no bar reports a normal end.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ShippedWorld.h"
#include "app/Global.h"
#include "roles/Hero.h"
#include "roles/ProgressBar.h"

USING_NS_CC;

namespace {

struct CountingDelegate : public ProgressBarDelegate {
    int calls = 0;
    void progressEndCallback(CCObject*) override { ++calls; }
};

// A long cast bar on the shipped HUD and a hero walking at a chosen target.
class ActionGateCastBarTest : public uitest::ShippedWorld {
protected:
    // Long enough that a bar left alone does not run out during the frames stepped in a case.
    static constexpr float kLongCast = 10.0f;
    static constexpr unsigned kFadeFrames = 50;  // past the one-second fade of a broken bar

    void SetUp() override {
        ShippedWorld::SetUp();
        // Without this the setup would go on after a failed base SetUp; the target then stays
        // null, which TearDown allows for.
        if (HasFatalFailure()) return;
        hero = Hero::makeInstance();
        hero->getInfo()->setSpeed(200);  // a hero with no speed never walks
        // Made with new, so the fixture owns this reference and releases it in TearDown.
        target = new RoleBase();
        target->setPosition(cocos2d::CCPoint(500, 0));  // out of contact, so the hero walks
    }
    void TearDown() override {
        if (target) target->release();
        Hero::clearInstance();
        Global::DestoryInstance();
        ShippedWorld::TearDown();
    }
    ProgressBar* openBar(kProgressType type) {
        ProgressBar* bar = ProgressBar::create(kLongCast, "Casting", type);
        EXPECT_NE(bar, nullptr) << "the cast bar's shipped frames";
        if (!bar) return nullptr;
        // Set before run, so that an end of the bar at any time would be counted.
        bar->setDelegate(&delegate, nullptr);
        bar->run();
        stepFrames(1);
        return bar;
    }
    void walkAtTarget() {
        // Target, double choice and walk are all set anew, since most cases clear at least one of
        // them.
        hero->setTarget(target);
        hero->setIsDoubleChoosedTarget(true);
        hero->getMoveManager()->moveBy(CCPoint(1, 0));
    }
    Hero* hero = nullptr;
    RoleBase* target = nullptr;
    CountingDelegate delegate;
};

TEST_F(ActionGateCastBarTest, AnOpenBarRefusesItems) {
    EXPECT_EQ(Global::checkAction(kActionTypeItem), kActionAllowed);
    ProgressBar* bar = openBar(kProgressSkill);
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(ProgressBar::openedView, bar);
    EXPECT_EQ(Global::checkAction(kActionTypeItem), kActionRefusedProgressBar);
    // With a stall name set two refusals apply at once, and the item check has to report the bar
    // first.
    hero->setStallName("stall");
    EXPECT_EQ(Global::checkAction(kActionTypeItem), kActionRefusedProgressBar) << "the bar before the stall";
    EXPECT_EQ(Global::checkAction(kActionTypeMove), kActionRefusedStalling) << "moving ignores the bar";
    hero->setStallName("");
    // The bar is still open, yet a skill passes this check; it is breakoffByAction that turns a
    // skill down during a cast.
    EXPECT_EQ(Global::checkAction(kActionTypeSkill), kActionAllowed);
    bar->breakOff();
    stepFrames(kFadeFrames);
    EXPECT_EQ(ProgressBar::openedView, nullptr);
    EXPECT_EQ(Global::checkAction(kActionTypeItem), kActionAllowed);
}

TEST_F(ActionGateCastBarTest, BreakingOffByActionType) {
    struct Case {
        const char* name;
        int type;
        bool withBar;
        kProgressType barType;
        bool result, barBroken, targetCleared, stillMoving;
    };
    // The result is false only for a skill, item or buff while a bar is open. Even then the target
    // is cleared and the walk stopped, but the bar itself stays. A hit breaks only a gathering
    // bar, and takes the target with it.
    const Case cases[] = {
        {"everything stops", kActionTypeAll, true, kProgressItem, true, true, true, false},
        {"steering keeps the walk", kActionTypeMove, true, kProgressSkill, true, true, true, true},
        {"death", kActionTypeDead, true, kProgressContact, true, true, true, false},
        {"picking a target", kActionTypeChooseTarget, false, kProgressSkill, true, false, true, false},
        {"a quest step", kActionTypeTask, true, kProgressSkill, true, true, true, false},
        {"a hit breaks a gathering", kActionTypeHurt, true, kProgressContact, true, true, true, true},
        {"a hit spares a cast", kActionTypeHurt, true, kProgressSkill, true, false, false, true},
        {"a hit with no bar", kActionTypeHurt, false, kProgressSkill, true, false, false, true},
        {"a skill during a cast", kActionTypeSkill, true, kProgressSkill, false, false, true, false},
        {"a skill with no bar", kActionTypeSkill, false, kProgressSkill, true, false, true, false},
        {"an item during a cast", kActionTypeItem, true, kProgressItem, false, false, true, false},
        {"a buff during a cast", kActionTypeBuff, true, kProgressContact, false, false, true, false},
        {"another type", 5, true, kProgressSkill, true, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProgressBar* bar = c.withBar ? openBar(c.barType) : nullptr;
        walkAtTarget();
        EXPECT_EQ(Global::Instance()->breakoffByAction(c.type), c.result);
        EXPECT_EQ(hero->getTarget() == nullptr, c.targetCleared);
        EXPECT_EQ(hero->getIsDoubleChoosedTarget(), !c.targetCleared);
        EXPECT_EQ(hero->getMoveManager()->isMoving(), c.stillMoving);
        // A broken bar stays open while it fades, so openedView can be judged only after these
        // frames.
        stepFrames(kFadeFrames);
        if (bar) {
            EXPECT_EQ(ProgressBar::openedView == nullptr, c.barBroken);
            // Removes a spared bar, or the next case would begin with it still open.
            if (ProgressBar::openedView) ProgressBar::openedView->removeFromParentAndCleanup(true);
        }
        hero->getMoveManager()->stopMove();
    }
    // Broken bars and those removed by hand must not report an end either.
    EXPECT_EQ(delegate.calls, 0) << "no bar ran to its end";
}

}  // namespace
