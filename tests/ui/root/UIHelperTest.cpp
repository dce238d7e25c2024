/*
 * Checks the UI helper functions: a hit test of a node against a touch, two placements of a popup
 * panel beside another node, and small conversions. The cases lay plain boxes at exact places,
 * call a helper and compare the result with numbers worked out from the boxes' corners and sizes.
 */
#include <gtest/gtest.h>

#include "UiWorld.h"
#include "core/CCTouch.h"
#include "ui/UIHelper.h"

USING_NS_CC;

namespace {

// Helper tests on UiWorld: plain boxes at exact places.
class UIHelperTest : public uitest::UiWorld {
protected:
    CCNode* box(float x, float y, float w, float h, CCNode* parent) {
        CCNode* n = CCNode::create();
        n->setPosition(CCPoint(x, y));
        n->setContentSize(CCSize(w, h));
        parent->addChild(n);
        return n;
    }
};

TEST_F(UIHelperTest, TouchInSelfComparesInTheParentsSpace) {
    CCNode* parent = box(100, 100, 400, 400, root());
    parent->setScale(2);
    CCNode* child = box(10, 10, 20, 20, parent);  // world (120..160, 120..160)
    // In the parent's space 150 becomes (150 - 100) / 2 = 25, inside the child's 10..30; the 165
    // used below becomes 32.5, past its right edge.
    CCTouch* t = touch().down(0, CCPoint(150, 150));
    EXPECT_TRUE(touchInSelf(child, t));
    touch().up(0);
    t = touch().down(0, CCPoint(165, 150));
    EXPECT_FALSE(touchInSelf(child, t));
    EXPECT_FALSE(touchInSelf(nullptr, t));
    touch().up(0);
}

TEST_F(UIHelperTest, PopupPanelGoesAwayFromTheNearestCornerWithinTheMargins) {
    struct Case {
        const char* name;
        CCPoint anchorAt;  // lower-left corner of a 60 x 40 anchor
        CCRect margins;
        CCPoint position;
        CCPoint anchorPoint;
    };
    // The panel's point lies a third of the anchor's size from the anchor's centre, towards the
    // middle of the screen: 930 - 60 / 3 = 910. With a left margin of 300 a right edge at 480
    // would put the left edge at 280, so it moves to 500. With a top margin of 250 the top stops
    // at 640 - 250 = 390.
    const Case cases[] = {
        {"top right", CCPoint(900, 600), CCRect(), CCPoint(910, 620 - 40.0f / 3), CCPoint(1, 1)},
        {"bottom left", CCPoint(10, 10), CCRect(), CCPoint(60, 30 + 40.0f / 3), CCPoint(0, 0)},
        {"pushed by the left margin", CCPoint(470, 600), CCRect(300, 0, 0, 0), CCPoint(500, 620 - 40.0f / 3),
         CCPoint(1, 1)},
        {"pushed by the top margin", CCPoint(10, 300), CCRect(0, 0, 0, 250), CCPoint(60, 290), CCPoint(0, 0)},
    };
    for (const Case& c : cases) {
        CCNode* anchor = box(c.anchorAt.x, c.anchorAt.y, 60, 40, root());
        CCNode* panel = box(0, 0, 200, 100, root());
        ccnode_adjust_postion(panel, anchor, c.margins);
        EXPECT_NEAR(panel->getPositionX(), c.position.x, 1e-3) << c.name;
        EXPECT_NEAR(panel->getPositionY(), c.position.y, 1e-3) << c.name;
        EXPECT_EQ(panel->getAnchorPoint(), c.anchorPoint) << c.name;
        anchor->removeFromParent();
        panel->removeFromParent();
    }
}

TEST_F(UIHelperTest, CentredPanelStaysInsideItsParentBesideTheAnchor) {
    CCNode* window = box(0, 0, 800, 400, root());
    CCNode* cell = box(100, 350, 60, 40, window);  // left half, near the top
    CCNode* panel = box(0, 0, 200, 100, window);
    ccnode_adjust_postion_center(panel, cell, CCRect());
    EXPECT_EQ(panel->getAnchorPoint(), CCPoint(0, 0.5f));
    EXPECT_FLOAT_EQ(panel->getPositionX(), 160);
    EXPECT_FLOAT_EQ(panel->getPositionY(), 400 - 15 - 50);

    CCNode* farCell = box(760, 10, 60, 40, window);  // right half, at the bottom
    // The same panel is placed again, so the call must replace both anchor point and position.
    // Centred on y 30 its lower edge would be at -20; lifting that edge to 15 gives 15 + 50 = 65.
    ccnode_adjust_postion_center(panel, farCell, CCRect());
    EXPECT_EQ(panel->getAnchorPoint(), CCPoint(1, 0.5f));
    EXPECT_FLOAT_EQ(panel->getPositionX(), 760);
    EXPECT_FLOAT_EQ(panel->getPositionY(), 65);
}

TEST_F(UIHelperTest, IntegerTextsCanBeUsedTogether) {
    std::string a = constNameInt(12);
    std::string b = constNameInt(-345);
    EXPECT_EQ(a, "12");
    EXPECT_EQ(b, "-345");
    EXPECT_EQ(sizeToCenter(CCSize(30, 11)), CCPoint(15, 5.5f));
    EXPECT_EQ(getSpriteFrame("nothing.png"), nullptr);
}

}  // namespace
