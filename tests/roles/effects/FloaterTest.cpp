/*
 * Checks the numbers and marks that float up from a role when its health or experience changes. A
 * value and a kind become a list of frame names, the frames become sprites laid side by side in
 * one node, and show moves that node until it removes itself. A role that is given a floater puts
 * it on the map above its head, pushes its older ones up and drops each from its list when it
 * ends. The frame names are checked without a scene; the rest runs on the shipped number sheet.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "EffectsWorld.h"
#include "gfx/CCSprite.h"
#include "roles/Floater.h"

USING_NS_CC;
using effectstest::EffectsWorld;

namespace {
using Names = std::vector<std::string>;

class FloaterTest : public EffectsWorld {};

// The kind picks the colour letter, the sign and any leading mark, and the digits follow from the
// highest down, so 120 of kind 0 gives a minus, 1, 2, 0. Kind 4 shows a miss and ignores the
// value; missOnHero picks its colour. Kind 6 has no sign, and INT_MIN gives the ten digits of
// 2147483648, which an int cannot hold. Kinds outside 0 to 10 give an empty list.
TEST(FloaterFrames, EachKindShowsItsLetterSignAndLeadingFrame) {
    struct Case {
        int value;
        int kind;
        bool missOnHero;
        Names names;
    };
    for (const Case& c : {
             Case{120, 0, false, {"w_-.png", "w_1.png", "w_2.png", "w_0.png"}},
             Case{35, 8, false, {"g_+.png", "g_3.png", "g_5.png"}},
             Case{7, 1, false, {"deadAttack.png", "w_-.png", "w_7.png"}},
             Case{7, 3, false, {"deadAttack.png", "y_-.png", "y_7.png"}},
             Case{9, 5, false, {"y_-.png", "y_9.png"}},
             Case{9, 7, false, {"deadAttack.png", "r_-.png", "r_9.png"}},
             Case{4, 9, false, {"b_+.png", "b_4.png"}},
             Case{60, 10, false, {"jingyan.png", "y_+.png", "y_6.png", "y_0.png"}},
             Case{500, 4, true, {"miss_red.png"}},
             Case{500, 4, false, {"miss_yellow.png"}},
             // A negative damage from the server turns positive instead of overflowing.
             Case{INT_MIN, 6, false, {"r_2.png", "r_1.png", "r_4.png", "r_7.png", "r_4.png", "r_8.png", "r_3.png",
                                      "r_6.png", "r_4.png", "r_8.png"}},
             Case{5, 11, false, {}},
             Case{5, -1, false, {}},
         }) {
        EXPECT_EQ(Floater::frameNames(c.value, c.kind, c.missOnHero), c.names) << c.kind << " " << c.value;
    }
}

// The shipped number sheet: digits and signs 16 x 20, the critical mark 30 x 20.
TEST_F(FloaterTest, DigitsLieSideBySideAndKindsBeyondTheTableShowNothing) {
    // A kind with no frames gives no node at all, so callers must expect null.
    EXPECT_EQ(Floater::create(5, 11, CCPoint(), false), nullptr);

    Floater* floater = Floater::create(120, 1, CCPoint(300, 400), false);
    ASSERT_NE(floater, nullptr);
    ASSERT_EQ(floater->getChildrenCount(), 5u);
    std::vector<float> xs;
    for (unsigned i = 0; i < 5; ++i) {
        auto* sprite = static_cast<CCSprite*>(floater->getChildren()->objectAtIndex(i));
        // With the anchor at the left middle, each sprite's x is the sum of the widths before it,
        // and one shared y lines up frames of different heights.
        EXPECT_EQ(sprite->getAnchorPoint(), CCPoint(0, 0.5f));
        EXPECT_FLOAT_EQ(sprite->getPositionY(), 10) << "half the first frame's height";
        xs.push_back(sprite->getPositionX());
    }
    // The critical mark is 30 wide and the sign and digits 16 each, so the last digit starts at 78
    // and the whole is 78 + 16 = 94 wide.
    EXPECT_EQ(xs, (std::vector<float>{0, 30, 46, 62, 78}));
    EXPECT_EQ(floater->getContentSize(), CCSize(94, 20));
    // The node hangs by its bottom middle, so a number of any length stays centred on its point.
    EXPECT_EQ(floater->getAnchorPoint(), CCPoint(0.5f, 0));
    EXPECT_EQ(floater->getPosition(), CCPoint(300, 400));
    // A floater belongs to no one until a role's addFloater fills in the type and id.
    EXPECT_EQ(floater->getTarType(), -1);
    EXPECT_EQ(floater->getTarId(), -1);
}

// Every kind finds each of its frames in the shipped sheet: the critical, experience and miss
// marks as well as the digits.
TEST_F(FloaterTest, EveryKindShowsAllItsFramesFromTheShippedSheet) {
    for (int kind = 0; kind <= 10; ++kind) {
        for (bool missOnHero : {false, true}) {
            Floater* floater = Floater::create(35, kind, CCPoint(), missOnHero);
            ASSERT_NE(floater, nullptr) << kind;
            EXPECT_EQ(floater->getChildrenCount(), Floater::frameNames(35, kind, missOnHero).size())
                << "kind " << kind << (missOnHero ? " on the hero" : "");
        }
    }
}

TEST_F(FloaterTest, EachMotionEndsByRemovingTheNode) {
    struct Case {
        int kind;
        CCPoint moved;
        float scale;
        int lifeFrames;  // motion length at 45 frames a second, rounded up
    };
    // Kind 0 rises, kind 2 flies off to the upper left, kind 1 grows in place to one and a half
    // times its size, and kind 8 rises as far as kind 0 in less time.
    for (const Case& c : {Case{0, CCPoint(0, 50), 1, 32}, Case{2, CCPoint(-150, 100), 1, 41},
                          Case{1, CCPoint(0, 0), 1.5f, 36}, Case{8, CCPoint(0, 50), 1, 23}}) {
        Floater* floater = Floater::create(5, c.kind, CCPoint(100, 100), false);
        ASSERT_NE(floater, nullptr);
        map->addChild(floater);
        // The motion ends by removing the node, and the position and scale are read after that.
        floater->retain();
        floater->show();
        // Stops two frames before the end and then goes two past it, so a motion that is too short
        // or too long fails.
        stepFrames(c.lifeFrames - 2);
        EXPECT_NE(floater->getParent(), nullptr) << c.kind << " still moving";
        stepFrames(4);
        EXPECT_EQ(floater->getParent(), nullptr) << c.kind << " removed at the end";
        EXPECT_NEAR(floater->getPositionX(), 100 + c.moved.x, 0.01f) << c.kind;
        EXPECT_NEAR(floater->getPositionY(), 100 + c.moved.y, 0.01f) << c.kind;
        EXPECT_FLOAT_EQ(floater->getScale(), c.scale) << c.kind;
        floater->release();
    }
}

TEST_F(FloaterTest, TheRoleStacksItsFloatersAndForgetsThemWhenTheyEnd) {
    effectstest::TestRole* role = addRole(7, CCPoint(500, 600));
    // New floaters start at the top of the role's bounding box, measured from its feet at y 600.
    const float top = 600 + role->getMaxBounding().size.height;

    Floater* first = Floater::create(5, 0, CCPoint(), false);
    role->addFloater(first);
    EXPECT_EQ(first->getParent(), map);
    EXPECT_EQ(first->getPosition(), CCPoint(500, top));
    EXPECT_EQ(first->getTarId(), 7);
    EXPECT_EQ(first->getTarType(), kRoleTypeMonster);
    stepFrames(5);  // the first has risen a little, less than the gap

    Floater* second = Floater::create(5, 0, CCPoint(), false);
    role->addFloater(second);
    // The older floater is set to exactly one gap above the new one, however far it had risen by
    // itself.
    EXPECT_FLOAT_EQ(first->getPositionY(), top + RoleBase::kFloaterGap) << "pushed up above the new one";
    Floater* burst = Floater::create(5, 1, CCPoint(), false);
    role->addFloater(burst);
    // The list runs from oldest to newest. Kind 1 stays in place, so it takes no part in the
    // stacking.
    EXPECT_EQ(role->getFloaters(), (std::vector<Floater*>{first, second})) << "bursts are not kept";

    // 60 frames outlast the 32 of kind 0. The role must have dropped its pointers by then, as the
    // nodes they point to are gone.
    stepFrames(60);
    EXPECT_TRUE(role->getFloaters().empty());
}
TEST_F(FloaterTest, FloatersOfOneMomentStackThirtyPixelsApart) {
    effectstest::TestRole* role = addRole(8, CCPoint(500, 600));
    const float top = 600 + role->getMaxBounding().size.height;
    std::vector<Floater*> shown;
    // No frame passes between the three, so only the pushing separates them: the third moves the
    // second up one gap and the first up two.
    for (int i = 0; i < 3; ++i) {
        shown.push_back(Floater::create(5, 0, CCPoint(), false));
        role->addFloater(shown.back());
    }
    // Newest at the role's top, each older one a gap above the next newer.
    EXPECT_FLOAT_EQ(shown[2]->getPositionY(), top);
    EXPECT_FLOAT_EQ(shown[1]->getPositionY(), top + RoleBase::kFloaterGap);
    EXPECT_FLOAT_EQ(shown[0]->getPositionY(), top + 2 * RoleBase::kFloaterGap);
    stepFrames(60);
    EXPECT_TRUE(role->getFloaters().empty());
}
}  // namespace
