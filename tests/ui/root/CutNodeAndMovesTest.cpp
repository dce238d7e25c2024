/*
 * Tests clipping by UDCutNode and the timing of UDMoveTo and UDFollow, by stepping whole frames
 * and reading the result. The cut tests build a small tree of coloured blocks, draw one frame and
 * compare what remains visible in world points. The move tests run actions on one plain node while
 * a delegate records arrivals. Frames last 1/45 s, and an action's first step only starts its
 * clock, so expected counts are the duration in frames, rounded up, plus one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiWorld.h"
#include "core/CCLayer.h"
#include "ui/widgets/UDCutNode.h"
#include "ui/widgets/UDMoveTo.h"

USING_NS_CC;

namespace {

// Widget tests on UiWorld: cut nodes and blocks at exact places show what is clipped.
class CutNodeTest : public uitest::UiWorld {
protected:
    // cocos2d-x places layers by their lower left corner, so (x, y) is that corner and not the
    // centre.
    CCLayerColor* block(float x, float y, float w, float h) {
        CCLayerColor* layer = CCLayerColor::create(ccc4(255, 255, 255, 255), w, h);
        layer->setPosition(CCPoint(x, y));
        return layer;
    }
    UDCutNode* cutNode(float x, float y, float w, float h) {
        UDCutNode* cut = UDCutNode::create();
        cut->setPosition(CCPoint(x, y));
        cut->setContentSize(CCSize(w, h));
        return cut;
    }
    // Compares field by field, so that float rounding is tolerated and a failure shows which side
    // is off.
    static void expectRect(const CCRect& got, const CCRect& want, const char* what) {
        EXPECT_FLOAT_EQ(got.origin.x, want.origin.x) << what;
        EXPECT_FLOAT_EQ(got.origin.y, want.origin.y) << what;
        EXPECT_FLOAT_EQ(got.size.width, want.size.width) << what;
        EXPECT_FLOAT_EQ(got.size.height, want.size.height) << what;
    }
};

TEST_F(CutNodeTest, ClipsChildrenToTheBoxOrTheCustomRectangle) {
    struct Case {
        const char* name;
        bool useCut;
        bool custom;
        // In world points, not relative to the cut node: the node stands at (100, 100), yet a
        // rectangle at (150, 150) shows at (150, 150) and not at (250, 250).
        CCRect customRect;
        CCRect visible;  // of a 300 x 300 child at the cut node's origin, in world points
    };
    const Case cases[] = {
        {"bounding box", true, false, CCRect(), CCRect(100, 100, 100, 80)},
        {"custom rectangle", true, true, CCRect(150, 150, 20, 30), CCRect(150, 150, 20, 30)},
        {"cut off", false, false, CCRect(), CCRect(100, 100, 300, 300)},
    };
    for (const Case& c : cases) {
        UDCutNode* cut = cutNode(100, 100, 100, 80);
        cut->setUseCut(c.useCut);
        cut->setUseCustomCut(c.custom);
        cut->setCustomCutRect(c.customRect);
        CCLayerColor* child = block(0, 0, 300, 300);
        cut->addChild(child);
        root()->addChild(cut, 1);
        // The visible rectangles come from what was drawn, so a frame has to pass before they are
        // read.
        stepFrames(1);
        expectRect(visibleRect(child), c.visible, c.name);
        // getVisibleRect() does not depend on useCut: with cutting off it still gives the node's
        // box, although the child shows in full.
        expectRect(cut->getVisibleRect(), c.custom ? c.customRect : CCRect(100, 100, 100, 80), c.name);
        cut->removeFromParent();
    }
}

TEST_F(CutNodeTest, OffScreenCustomRectangleDrawsNothing) {
    UDCutNode* cut = cutNode(0, 0, 960, 640);
    // setUseCut() is not called, so this test also relies on cutting being on by default.
    cut->setUseCustomCut(true);
    cut->setCustomCutRect(CCRect(2000, 2000, 100, 100));
    CCLayerColor* a = block(0, 0, 500, 500);
    CCLayerColor* b = block(400, 300, 200, 200);
    cut->addChild(a);
    cut->addChild(b);
    root()->addChild(cut, 1);
    // Drawn after the cut node because of its higher z order, and well outside the custom
    // rectangle; a clip left in force would hide it.
    CCLayerColor* after = block(10, 10, 50, 50);
    root()->addChild(after, 2);
    stepFrames(1);
    for (CCNode* child : {static_cast<CCNode*>(a), static_cast<CCNode*>(b)}) {
        ASSERT_NE(drawn(child), nullptr);
        EXPECT_FALSE(drawn(child)->isVisible());
    }
    ASSERT_NE(drawn(after), nullptr);
    EXPECT_FALSE(drawn(after)->clipped) << "the clip ends with the cut node";
}

TEST_F(CutNodeTest, NestedCutNodesIntersectAndUnwind) {
    UDCutNode* outer = cutNode(100, 100, 200, 200);
    // Its position is relative to outer, so in the world it covers 250..450 on both axes. Outer
    // covers 100..300, which leaves the 50 x 50 square from 250 to 300.
    UDCutNode* inner = cutNode(150, 150, 200, 200);  // overlaps the outer one in (250..300, 250..300)
    // In world points this starts at x = 600, while outer ends at 300, so the two clips have no
    // common area.
    UDCutNode* apart = cutNode(500, 0, 50, 50);        // inside outer's space but outside its box
    CCLayerColor* deep = block(0, 0, 400, 400);
    CCLayerColor* lost = block(0, 0, 50, 50);
    CCLayerColor* sibling = block(0, 0, 400, 400);
    inner->addChild(deep);
    apart->addChild(lost);
    outer->addChild(inner);
    outer->addChild(apart);
    // The higher z order draws it after both nested cut nodes, so it shows whether their clips
    // were taken off again.
    outer->addChild(sibling, 1);
    root()->addChild(outer, 1);
    stepFrames(1);
    expectRect(visibleRect(deep), CCRect(250, 250, 50, 50), "inner inside outer");
    EXPECT_FALSE(drawn(lost)->isVisible()) << "no overlap with the clip in force: nothing shows";
    expectRect(visibleRect(sibling), CCRect(100, 100, 200, 200), "back to the outer clip");
}

class MoveRecorder : public UDMoveToDelegate {
public:
    void endOfMoveToCallback(CCNode* node) override {
        ++arrivals;
        // Read inside the callback, so it shows where the node stood when the arrival was
        // reported, not where it went later.
        arrivedAt = node->getPosition();
    }
    int arrivals = 0;
    CCPoint arrivedAt;
};

// Widget tests on UiWorld: moves of a plain node, counted in frames.
class MoveTest : public uitest::UiWorld {
protected:
    // The node starts at (0, 0), so a first move's speed is simply the length of its end point
    // divided by the duration.
    void SetUp() override {
        UiWorld::SetUp();
        node = CCNode::create();
        root()->addChild(node, 1);
    }
    // Starts the move and counts the frames until the delegate hears of the arrival.
    unsigned framesToArrive(UDMoveTo* move, unsigned limit = 400) {
        // The count starts at 1 for the first frame stepped here; 0 means that nothing arrived
        // within the limit.
        for (unsigned frame = 1; frame <= limit; ++frame) {
            // Looks for a change rather than a total, so the same recorder can serve a second
            // arrival.
            int before = recorder.arrivals;
            stepFrames(1);
            if (recorder.arrivals != before) return frame;
        }
        return 0;
    }
    CCNode* node = nullptr;
    MoveRecorder recorder;
};

TEST_F(MoveTest, MoveArrivesAfterTheExpectedFramesAndTellsItsDelegateOnce) {
    // 101 points at 100 points a second: 1.01 s, so the first frame plus 46 frames of 1/45 s.
    UDMoveTo* move = UDMoveTo::create(1.01f, CCPoint(101, 0));
    move->setDelegate(&recorder);
    node->runAction(move);
    EXPECT_FLOAT_EQ(move->getSpeed(), 100);
    // 45 frames make 1.0 s, just short of 1.01 s, and the 46th makes 1.022 s. Because the duration
    // lies between two frames, float rounding cannot shift the count.
    EXPECT_EQ(framesToArrive(move), 47u);
    EXPECT_EQ(node->getPosition(), CCPoint(101, 0));
    stepFrames(10);
    EXPECT_EQ(recorder.arrivals, 1);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(MoveTest, RetargetWhileMovingKeepsTheSpeed) {
    UDMoveTo* move = UDMoveTo::create(2.0f, CCPoint(200, 0));
    // The running action is released when it finishes, so the test holds a reference of its own
    // until its last use of the pointer.
    move->retain();
    move->setDelegate(&recorder);
    node->runAction(move);
    // The first frame moves nothing; the other 45 make one second at 200 / 2 = 100 points a
    // second.
    stepFrames(46);  // one second in
    CCPoint at = node->getPosition();
    EXPECT_NEAR(at.x, 100, 1.5);
    // A duration of 0 means keep the speed: 50 points up at 100 a second take 0.5 s.
    move->reset(CCPoint(at.x, 50), 0);
    EXPECT_FLOAT_EQ(move->getSpeed(), 100);
    EXPECT_NEAR(move->getDuration(), 0.5f, 1e-4);
    // A reset restarts the clock, so this frame only marks the new start. The 0.5 s left are 22.5
    // frames, hence about 23 below.
    stepFrames(1);
    EXPECT_NEAR(node->getPositionX(), at.x, 1e-3) << "continues from where the node stands";
    unsigned frames = framesToArrive(move);
    EXPECT_GE(frames, 22u);
    EXPECT_LE(frames, 24u);
    EXPECT_NEAR(node->getPositionY(), 50, 1e-3);
    EXPECT_EQ(recorder.arrivals, 1);
    move->release();
}

TEST_F(MoveTest, AfterArrivingResetRunsTheSameActionAgain) {
    UDMoveTo* move = UDMoveTo::create(0.2f, CCPoint(20, 0));
    // Essential here: the action leaves the node on arrival, and without this reference reset()
    // would be called on a freed object.
    move->retain();
    move->setDelegate(&recorder);
    node->runAction(move);
    ASSERT_GT(framesToArrive(move), 0u);
    move->reset(CCPoint(20, 30), 0);  // at 100 points a second
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    ASSERT_GT(framesToArrive(move), 0u);
    EXPECT_EQ(recorder.arrivals, 2);
    EXPECT_EQ(recorder.arrivedAt, CCPoint(20, 30));
    move->release();
}

// The hero walking a path: each arrival sends the same action on to the next way point.
class PathWalker : public UDMoveToDelegate {
public:
    std::vector<CCPoint> points;
    std::vector<CCPoint> reached;
    UDMoveTo* move = nullptr;
    void endOfMoveToCallback(CCNode* node) override {
        reached.push_back(node->getPosition());
        // After the push, the size is the index of the next point: 1 after the first arrival, and
        // 3 after the last, which ends the walk. The reset happens inside the callback, while the
        // action is still finishing, so UDMoveTo must not drop an action that its delegate has
        // just sent on.
        if (reached.size() < points.size()) move->reset(points[reached.size()], 0);
    }
};

TEST_F(MoveTest, ArrivalCallbackCanSendTheMoveOnAlongAPath) {
    PathWalker walker;
    walker.points = {CCPoint(30, 0), CCPoint(30, 30), CCPoint(0, 30)};
    walker.move = UDMoveTo::create(0.3f, walker.points[0]);  // 100 points a second
    walker.move->retain();
    walker.move->setDelegate(&walker);
    node->runAction(walker.move);
    // Each leg is 30 points or 0.3 s, which is 13.5 frames, so about 15 with the starting one.
    // Three legs need about 45 of these 60 frames.
    stepFrames(60);
    ASSERT_EQ(walker.reached.size(), 3u);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(walker.reached[i], walker.points[i]) << i;
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    walker.move->release();
}

TEST_F(MoveTest, ResetsThatChangeNothing) {
    // No distance and no time: the speed comes out as 0 instead of a division by zero, and the
    // arrival is still reported once.
    UDMoveTo* still = UDMoveTo::create(0, CCPoint(0, 0));
    still->retain();
    still->setDelegate(&recorder);
    node->runAction(still);
    stepFrames(2);
    ASSERT_EQ(recorder.arrivals, 1);
    EXPECT_FLOAT_EQ(still->getSpeed(), 0);
    still->reset(CCPoint(50, 50), 0);
    stepFrames(5);
    EXPECT_EQ(node->getPosition(), CCPointZero) << "no speed, no duration: nothing to run";
    EXPECT_EQ(recorder.arrivals, 1);

    still->resetSpeed(0);
    EXPECT_FLOAT_EQ(still->getSpeed(), 0);
    UDMoveTo* home = UDMoveTo::create(1, CCPoint(0, 0));
    home->retain();
    // Moved away from the end point first, so there is a real distance that a new speed could
    // retime. At 40 points a second, 10 points would take 0.25 s instead of 1 s.
    node->setPosition(CCPoint(10, 0));
    node->runAction(home);
    stepFrames(1);
    float duration = home->getDuration();
    home->resetSpeed(40);
    EXPECT_FLOAT_EQ(home->getDuration(), duration) << "an end point of (0,0) is taken for no target";
    still->release();
    home->release();
}

TEST_F(MoveTest, ResetSpeedRetimesTheRunningMoveAndStopMoveLandsAtOnce) {
    UDMoveTo* move = UDMoveTo::create(1.0f, CCPoint(100, 0));
    move->retain();
    move->setDelegate(&recorder);
    node->runAction(move);
    stepFrames(23);
    float x = node->getPositionX();
    // Retimes only the distance that is left. After 23 frames x is about 48.9, so some 51.1 points
    // at 50 a second give about 1.02 s.
    move->resetSpeed(50);
    EXPECT_NEAR(move->getDuration(), (100 - x) / 50, 1e-4);
    stepFrames(2);
    // Stopping means jumping to the end point, not staying put; the arrival is counted once, as
    // for a full move.
    move->stopMove();
    stepFrames(1);
    EXPECT_EQ(node->getPosition(), CCPoint(100, 0));
    EXPECT_EQ(recorder.arrivals, 1);
    move->release();
}

// The layer goes to half the screen minus the followed point minus the offset, then is clamped. In
// the middle: 480 - 1000 - 50 = -570 and 320 - 500 - 20 = -200. Near the origin 480 - 100 = 380 is
// cut to 0; past the corner 480 - 1990 = -1510 is cut to -1040.
TEST_F(MoveTest, FollowClampsToItsBoundaryWithTheOffset) {
    struct Case {
        const char* name;
        CCPoint followed;
        CCPoint offset;
        CCPoint layer;
    };
    // A 2000 x 1000 map on a 960 x 640 screen: x in [-1040, 0], y in [-360, 0].
    const Case cases[] = {
        {"near the origin", CCPoint(100, 100), CCPoint(0, 0), CCPoint(0, 0)},
        {"in the middle", CCPoint(1000, 500), CCPoint(50, 20), CCPoint(-570, -200)},
        {"past the far corner", CCPoint(1990, 990), CCPoint(0, 0), CCPoint(-1040, -360)},
    };
    for (const Case& c : cases) {
        CCNode* map = CCNode::create();
        CCNode* hero = CCNode::create();
        hero->setPosition(c.followed);
        map->addChild(hero);
        root()->addChild(map, 1);
        UDFollow* follow = UDFollow::create(hero, CCRect(0, 0, 2000, 1000), c.offset);
        ASSERT_NE(follow, nullptr);
        map->runAction(follow);
        stepFrames(1);
        EXPECT_EQ(map->getPosition(), c.layer) << c.name;
        map->removeFromParent();
    }
    // A boundary of negative width and a missing node to follow are both refused with null, so
    // callers have to check before running the action.
    EXPECT_EQ(UDFollow::create(node, CCRect(0, 0, -5, 10), CCPointZero), nullptr);
    EXPECT_EQ(UDFollow::create(nullptr, CCRect(0, 0, 5, 10), CCPointZero), nullptr);
}

TEST_F(MoveTest, FollowWithoutBoundaryIgnoresTheOffsetAndACoveredBoundaryHoldsStill) {
    CCNode* hero = CCNode::create();
    hero->setPosition(CCPoint(100, 50));
    node->addChild(hero);
    // An empty rectangle means no boundary. The result is 480 - 100 = 380 and 320 - 50 = 270,
    // without the offset of 30.
    node->runAction(UDFollow::create(hero, CCRectZero, CCPoint(30, 30)));
    stepFrames(1);
    EXPECT_EQ(node->getPosition(), CCPoint(380, 270));

    CCNode* small = CCNode::create();
    small->setPosition(CCPoint(7, 7));
    root()->addChild(small, 2);
    CCNode* target = CCNode::create();
    small->addChild(target);
    // The boundary is smaller than the screen both ways, so there is nothing to scroll and the
    // layer keeps its own position.
    small->runAction(UDFollow::create(target, CCRect(0, 0, 100, 100), CCPointZero));
    stepFrames(1);
    EXPECT_EQ(small->getPosition(), CCPoint(7, 7));
}

}  // namespace
