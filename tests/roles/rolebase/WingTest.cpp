// Wings, quest marks and the path-finding effect from the shipped layouts.
#include <gtest/gtest.h>

#include "ShippedWorld.h"
#include "ext/CCBAnimationManager.h"
#include "roles/HeadTitle.h"
#include "roles/Wing.h"

USING_NS_CC;

namespace {
class WingTest : public uitest::ShippedWorld {
protected:
    HeadTitle* plateOnStage() {
        HeadTitle* plate = HeadTitle::create();
        sceneHandler()->addChild(plate);
        return plate;
    }
};
}  // namespace

TEST_F(WingTest, FacingPlaysItsTimelineAndFlipsForTheRight) {
    for (int bad : {0, -1}) EXPECT_EQ(Wing::create(bad), nullptr) << bad;
    EXPECT_EQ(Wing::create(4), nullptr) << "no layout for wing 4";
    expectLogLines();  // the reader logs the missing wing
    Wing* wing = Wing::create(1);
    ASSERT_NE(wing, nullptr);
    EXPECT_EQ(wing->getWingId(), 1);
    ASSERT_NE(wing->getImageNode(), nullptr);
    sceneHandler()->addChild(wing);

    struct Case {
        int direction;
        const char* sequence;
        int z;
        bool flipped;
    };
    for (const Case& c : {Case{1, "down", Wing::kBehindZ, false}, Case{3, "right", 0, true}, Case{0, "up", 0, false},
                          Case{9, "up", 0, false}}) {
        wing->setDirection(c.direction);
        EXPECT_STREQ(wing->getAnimationManager()->getRunningSequenceName(), c.sequence) << c.direction;
        EXPECT_EQ(wing->getZOrder(), c.z) << c.direction;
        EXPECT_EQ(wing->getImageNode()->isFlipX(), c.flipped) << c.direction;
    }
}

TEST_F(WingTest, QuestMarksPlayTheirStateOverThePlate) {
    HeadTitle* plate = plateOnStage();
    plate->setTaskFlag(6);
    CCNode* row = plate->getChildByTag(HeadTitle::kTagFlags);
    ASSERT_NE(row, nullptr);
    auto* flag = dynamic_cast<TaskFlag*>(row->getChildByTag(kTitleFlagTask));
    ASSERT_NE(flag, nullptr);
    struct Case {
        int state;
        const char* sequence;
    };
    for (const Case& c : {Case{6, "q_yellow"}, Case{1, "q_black"}, Case{2, "e_blue"}, Case{3, "e_yellow"},
                          Case{4, "e_black"}, Case{5, "q_blue"}}) {
        plate->setTaskFlag(c.state);
        EXPECT_STREQ(flag->getAnimationManager()->getRunningSequenceName(), c.sequence) << c.state;
    }
    plate->setTaskFlag(7);
    EXPECT_EQ(plate->getChildByTag(HeadTitle::kTagFlags), nullptr) << "state 7 removes the mark";
}

TEST_F(WingTest, PathFindingEffectComesAndGoes) {
    HeadTitle* plate = plateOnStage();
    plate->setAutoFindingWay(true);
    CCNode* effect = plate->getChildByTag(HeadTitle::kTagAutoFind);
    ASSERT_NE(dynamic_cast<AutoFindWayEffect*>(effect), nullptr);
    EXPECT_TRUE(effect->getAnchorPoint().equals(CCPoint(0.5f, 0)));
    plate->setAutoFindingWay(true);
    EXPECT_EQ(plate->getChildByTag(HeadTitle::kTagAutoFind), effect) << "shown once";
    plate->setAutoFindingWay(false);
    EXPECT_EQ(plate->getChildByTag(HeadTitle::kTagAutoFind), nullptr);
}
