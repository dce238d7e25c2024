#include <gtest/gtest.h>

#include <string>

#include "LayoutBuilder.h"
#include "UiFrames.h"
#include "UiWorld.h"
#include "core/CCScene.h"
#include "roles/HeadTitle.h"
#include "roles/Wing.h"

USING_NS_CC;

namespace {
class WingTest : public uitest::UiWorld {
protected:
    // A layout with the named root, an image member (wings only) and one empty timeline per name.
    void writeLayout(const std::string& path, const char* rootClass, std::initializer_list<const char*> sequences) {
        LayoutNode root(rootClass);
        if (std::string(rootClass) == Wing::kClassName) root.child(LayoutNode("CCSprite").id("img").member(Wing::kImageMember));
        LayoutBuilder builder(root);
        for (const char* name : sequences) builder.sequence(name, 0.5f);
        writeFile(path, builder.text());
    }
};
}  // namespace

TEST_F(WingTest, FacingPlaysItsTimelineAndFlipsForTheRight) {
    writeLayout("ccb/ccb/wing3.ccbi", Wing::kClassName, {"up", "down", "left", "right"});
    for (int bad : {0, -1}) EXPECT_EQ(Wing::create(bad), nullptr) << bad;
    EXPECT_EQ(Wing::create(4), nullptr) << "no layout for wing 4";
    Wing* wing = Wing::create(3);
    ASSERT_NE(wing, nullptr);
    EXPECT_EQ(wing->getWingId(), 3);
    ASSERT_NE(wing->getImageNode(), nullptr);
    director()->getRunningScene()->addChild(wing);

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
    expectLogLines();
}

TEST_F(WingTest, QuestMarksPlayTheirStateOverThePlate) {
    writeLayout("ccb/ccb/TaskFlag.ccbi", TaskFlag::kClassName, {"q_black", "e_blue", "e_yellow", "e_black", "q_blue", "q_yellow"});
    HeadTitle* plate = HeadTitle::create();
    director()->getRunningScene()->addChild(plate);
    plate->setTaskFlag(6);
    CCNode* row = plate->getChildByTag(HeadTitle::kTagFlags);
    ASSERT_NE(row, nullptr);
    auto* flag = dynamic_cast<TaskFlag*>(row->getChildByTag(kTitleFlagTask));
    ASSERT_NE(flag, nullptr);
    EXPECT_STREQ(flag->getAnimationManager()->getRunningSequenceName(), "q_yellow");
    plate->setTaskFlag(2);
    EXPECT_STREQ(flag->getAnimationManager()->getRunningSequenceName(), "e_blue");
    plate->setTaskFlag(7);
    EXPECT_EQ(plate->getChildByTag(HeadTitle::kTagFlags), nullptr) << "state 7 removes the mark";
}

TEST_F(WingTest, PathFindingEffectComesAndGoes) {
    writeFile("ccb/ccb/AutoFindWayEffect.ccbi", LayoutBuilder(LayoutNode(AutoFindWayEffect::kClassName).contentSize(40, 30)).text());
    HeadTitle* plate = HeadTitle::create();
    director()->getRunningScene()->addChild(plate);
    plate->setAutoFindingWay(true);
    CCNode* effect = plate->getChildByTag(HeadTitle::kTagAutoFind);
    ASSERT_NE(dynamic_cast<AutoFindWayEffect*>(effect), nullptr);
    EXPECT_TRUE(effect->getAnchorPoint().equals(CCPoint(0.5f, 0)));
    plate->setAutoFindingWay(true);
    EXPECT_EQ(plate->getChildByTag(HeadTitle::kTagAutoFind), effect) << "shown once";
    plate->setAutoFindingWay(false);
    EXPECT_EQ(plate->getChildByTag(HeadTitle::kTagAutoFind), nullptr);
}
