// Animation records on nodes: sprites made once, the drawing action's timing and loops, the
// rectangle, sheet retains, the shake action and the bit set.
#include <gtest/gtest.h>

#include <cmath>

#include "AnimFixture.h"
#include "gfx/CCSprite.h"
#include "resources/CBAnimation.h"

using namespace cocos2d;

namespace {

// Delegate that stores each callback in arrival order, so a test can check how many loops had
// ended after a given step and which anchor position came last. The animation is handed its bare
// address, so it must stay alive while the action is being stepped.
class Recorder : public AnimationProtocol {
public:
    void animationLoopEnded(int targetState) override { loops.push_back(targetState); }
    void anchorPositionUpdate(const CCPoint& p) override { anchors.push_back(p); }
    std::vector<int> loops;
    std::vector<CCPoint> anchors;
};

// Each module is written as image id, x, y and flags. In these tests flag 2 mirrors the image and
// flag 4 turns it. The frame is returned as a unique_ptr because addFrame takes it over.
std::unique_ptr<CBFrame> frameOf(std::vector<CBFrame::Module> modules) {
    auto frame = std::make_unique<CBFrame>();
    frame->modules() = std::move(modules);
    return frame;
}

// Durations 100 and 300: x1 at (0, 0), then x3 at (5, -5).
CBStandardAnimation* walk() {
    CBStandardAnimation* a = CBStandardAnimation::create();
    a->addFrame(frameOf({{1, 0, 0, 0}}), 100);
    a->addFrame(frameOf({{3, 5, -5, 0}}), 300);
    // The sequence is built from the durations already added and spans 100 + 300 = 400 units:
    // units 0 to 99 show frame 0 and units 100 to 399 show frame 1. The fractions and times in the
    // tests below follow from this split.
    a->calculateFrameSequence(a->getDurations().data(), 2);
    return a;
}

// Returns -1 for no child and also for more than one, so a matching tag proves as well that the
// sprite of the previous frame was taken off.
int shownTag(CCNode* node) {
    if (node->getChildrenCount() != 1) return -1;
    return static_cast<CCNode*>(node->getChildren()->objectAtIndex(0))->getTag();
}

}  // namespace

// Gives each test a small set of named images and an empty node to play on. Image ids are looked
// up by kind: id 1 is x1.png for an ordinary animation, id 50 is a50.png once the type is avatar.
class AnimationPlaybackTest : public AnimFixture {
protected:
    void SetUp() override {
        AnimFixture::SetUp();
        // The numbers are x, y, width and height. a51 is the one image that is not square, since
        // swapped sides would not show on a square one.
        addFrames({{"x1.png", 0, 0, 8, 8}, {"x2.png", 8, 0, 8, 8}, {"x3.png", 0, 8, 8, 8}, {"a50.png", 0, 0, 15, 15},
                   {"a51.png", 0, 0, 10, 20}});
        node = CCNode::create();
        // create() hands out an autoreleased node. This retain keeps it alive when a test drains
        // the pool, and TearDown gives it back.
        node->retain();
    }
    void TearDown() override {
        CC_SAFE_RELEASE_NULL(node);
        AnimFixture::TearDown();
    }
    CCNode* node = nullptr;
};

// Drives the action by hand with fractions of its 0.4 s: 0.24 of 400 units is unit 96, still frame
// 0, while 0.25 is unit 100, the first one of frame 1.
TEST_F(AnimationPlaybackTest, FrameDueAtEachFraction) {
    CBAnimationDraw* draw = CBAnimationDraw::create(walk());
    ASSERT_TRUE(draw);
    EXPECT_FLOAT_EQ(draw->getDuration(), 0.4f);
    draw->startWithTarget(node);
    EXPECT_EQ(shownTag(node), 1);  // frame 0 put on at the start
    draw->update(0.24f);
    EXPECT_EQ(draw->getCurrentFrame(), 0);
    EXPECT_EQ(shownTag(node), 1);
    draw->update(0.25f);
    EXPECT_EQ(draw->getCurrentFrame(), 1);
    EXPECT_EQ(shownTag(node), 3);
    // The new frame replaces the old one: with both sprites left on the node the count would be 2.
    EXPECT_EQ(node->getChildren()->count(), 1u);
    EXPECT_FALSE(draw->isDone());
    EXPECT_EQ(CBAnimationDraw::create(nullptr), nullptr);
}

// Steps the action without an action manager. The table carries the elapsed time from row to row,
// so its rows depend on their order.
TEST_F(AnimationPlaybackTest, LoopsWithTheOvershootAndTellsTheDelegate) {
    CBStandardAnimation* a = walk();
    Recorder recorder;
    a->setDelegate(&recorder);
    a->setTargetState(7);
    a->setAnchorImageId(3);
    CBAnimationDraw* draw = CBAnimationDraw::create(a);
    // Nothing else holds the action here, because it never goes through runAction. The retain is
    // paired with the release at the end.
    draw->retain();
    draw->startWithTarget(node);
    struct Step { float dt; int frame; size_t loops; };
    const Step steps[] = {
        {0.5f, 0, 0},   // the first step after a start counts 0
        {0.35f, 1, 0},  // 0.35 s
        {0.1f, 0, 1},   // 0.45 s: a loop ended, 0.05 s into the next
        {0.03f, 0, 1},  // 0.08 s
        {0.05f, 1, 1},  // 0.13 s: frame 1 is due from 0.1 s
    };
    for (const Step& s : steps) {
        draw->step(s.dt);
        EXPECT_EQ(draw->getCurrentFrame(), s.frame) << s.dt;
        EXPECT_EQ(recorder.loops.size(), s.loops) << s.dt;
    }
    // The delegate gets the target state set above, not a frame number or a loop count.
    EXPECT_EQ(recorder.loops.front(), 7);
    ASSERT_FALSE(recorder.anchors.empty());
    // Image 3 was named as the anchor image and sits at (5, -5) in frame 1, the last frame shown,
    // so that is the last position reported.
    EXPECT_EQ(recorder.anchors.back().x, 5.0f);
    EXPECT_EQ(recorder.anchors.back().y, -5.0f);
    // A very long step does not spin: it folds whole loops.
    draw->step(1000.0f);
    // 1000 s hold 2500 loops of 0.4 s. The bound of 70 includes the loop recorded earlier and
    // proves that the delegate is not called for each of them.
    EXPECT_LE(recorder.loops.size(), 70u);
    draw->release();
}

// Contrasts the two kinds of animation: a single picture puts its sprites on the node directly,
// while one with several frames starts one action.
TEST_F(AnimationPlaybackTest, StillPictureAddsSpritesAndNoAction) {
    CCScene* running = scene;
    CCDirector::sharedDirector()->stepFrames(1);  // drains the pool: make the animation after it
    CBSingleFrameAnimation* still = CBSingleFrameAnimation::create();
    still->addFrame(frameOf({{2, 0, 0, 0}, {1, 4, 4, 2}}), 0);
    running->addChild(node);
    still->runAnimaiton(node);
    EXPECT_EQ(node->getChildrenCount(), 2u);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    auto* flipped = static_cast<CCSprite*>(node->getChildren()->objectAtIndex(1));
    EXPECT_TRUE(flipped->isFlipX());
    // The mirrored module also gets its anchor point at the top edge, so its y is the upper side
    // of the image.
    EXPECT_EQ(flipped->getAnchorPoint().y, 1.0f);

    CCNode* other = CCNode::create();
    running->addChild(other);
    walk()->runAnimaiton(other);
    EXPECT_EQ(other->numberOfRunningActions(), 1u);
    CCDirector::sharedDirector()->advance(0.2);
    EXPECT_EQ(shownTag(other), 3);
}

// Image 999 does not exist. Its slot stays in the sprite list as null, so sprite indexes still
// match module indexes, and the animation still counts as made.
TEST_F(AnimationPlaybackTest, MissingImageLeavesAGap) {
    CBStandardAnimation* a = CBStandardAnimation::create();
    a->addFrame(frameOf({{1, 0, 0, 0}, {999, 0, 0, 0}, {2, 0, 0, 0}}), 100);
    a->addFrame(frameOf({{1, 0, 0, 0}}), 100);
    a->addToCCNode(node);
    EXPECT_EQ(node->getChildrenCount(), 2u);
    EXPECT_EQ(a->getFrame(0)->sprites()[1], nullptr);
    EXPECT_TRUE(a->spritesMade());
}

// The 15 x 15 image at (-5, -5) reaches from -5 to 10 on both axes. The height is kept as it is,
// but the width is widened to at least -12 to 12.
TEST_F(AnimationPlaybackTest, RectangleIsClampedAndTurnedImagesSwapSides) {
    CBStandardAnimation* a = CBStandardAnimation::create();
    a->setType(kAnimationTypeAvatar);
    a->addFrame(frameOf({{50, -5, -5, 0}}), 100);
    a->calcRectangle();
    EXPECT_EQ(a->getMinX(), -12.0f);
    EXPECT_EQ(a->getMinY(), -5.0f);
    EXPECT_EQ(a->getMaxX(), 12.0f);
    EXPECT_EQ(a->getMaxY(), 10.0f);

    CBStandardAnimation* turned = CBStandardAnimation::create();
    turned->setType(kAnimationTypeAvatar);
    turned->addFrame(frameOf({{51, 0, 0, 4}}), 100);  // 10 x 20, turned
    turned->calcRectangle();
    // Turned, 10 x 20 covers 20 x 10. Without the swap this would be the minimum of 12, and the
    // height 20.
    EXPECT_EQ(turned->getMaxX(), 20.0f);
    EXPECT_EQ(turned->getMaxY(), 10.0f);
}

// A sheet reads -1 before its first use and 0 once its retains are given back, so the checks can
// tell never used from released.
TEST_F(AnimationPlaybackTest, FramesGiveBackTheirSheetRetains) {
    ResManager* res = ResManager::shared();
    CBStandardAnimation* a = walk();
    EXPECT_EQ(res->sheetRetainCount("npc_a"), -1);
    a->addToCCNode(node);
    a->addToCCNode(node);  // sprites are made once
    EXPECT_EQ(res->sheetRetainCount("npc_a"), 1);
    EXPECT_EQ(res->sheetRetainCount("npc_b"), 1);
    // The children go first, then the pool drops the last reference to the animation, whose end
    // gives the sheets back.
    node->removeAllChildren();
    CCPoolManager::sharedPoolManager()->finalize();  // the animation goes with the pool
    EXPECT_EQ(res->sheetRetainCount("npc_a"), 0);
    EXPECT_EQ(res->sheetRetainCount("npc_b"), 0);
    CBStandardAnimation* unused = walk();  // never put on a node: gives nothing back
    (void)unused;
}

// Zero and negative durations take no units: {2, 0, 3, -4} gives 2 + 3 = 5 units, with frame 0 on
// units 0 and 1 and frame 2 on units 2 to 4. Units outside 0 to 4 answer frame 0.
TEST_F(AnimationPlaybackTest, FrameSequence) {
    CBStandardAnimation* a = CBStandardAnimation::create();
    const int16_t durations[] = {2, 0, 3, -4};
    a->calculateFrameSequence(durations, 4);
    EXPECT_EQ(a->sequenceLength(), 5);
    std::vector<int> seq;
    for (int i = 0; i < 5; ++i) seq.push_back(a->getFrameIndexBySequence(i));
    EXPECT_EQ(seq, (std::vector<int>{0, 0, 2, 2, 2}));
    EXPECT_EQ(a->getFrameIndexBySequence(-1), 0);
    EXPECT_EQ(a->getFrameIndexBySequence(5), 0);
    // This total stays 0 because no frame was added. The duration below comes from the sequence: 5
    // units of 0.01 s.
    EXPECT_EQ(a->getTotalDelayUnits(), 0);
    a->setDelayPerUnit(0.01f);
    EXPECT_FLOAT_EQ(a->getDuration(), 0.05f);
    // The longest runs a file can ask for keep their order and length without one entry per unit.
    std::vector<int16_t> longest(127, 32767);
    longest.push_back(1);
    a->calculateFrameSequence(longest.data(), int(longest.size()));
    EXPECT_EQ(a->sequenceLength(), 127 * 32767 + 1);
    // Units on both sides of frame borders. The last one, 127 * 32767, is the single unit of frame
    // 127.
    for (int unit : {0, 32766, 32767, 126 * 32767 - 1, 126 * 32767, 127 * 32767}) {
        EXPECT_EQ(a->getFrameIndexBySequence(unit), unit / 32767) << unit;
    }
}

// The allowed offset grows with the fraction: at 0.5 the node may stray 2 in x and 1 in y. The
// start at (10, 20) shows that the shake works around the node's own position, and the 1e-4 covers
// float rounding.
TEST_F(AnimationPlaybackTest, ShakeStaysWithinItsStrengthAndPutsTheNodeBack) {
    node->setPosition(ccp(10, 20));
    CBShake* shake = CBShake::createWithStrength(1.0f, 4.0f, 2.0f);
    shake->retain();
    shake->startWithTarget(node);
    for (float t : {0.1f, 0.5f, 1.0f}) {
        shake->update(t);
        EXPECT_LE(std::abs(node->getPosition().x - 10), 4.0f * t + 1e-4f);
        EXPECT_LE(std::abs(node->getPosition().y - 20), 2.0f * t + 1e-4f);
    }
    shake->stop();
    EXPECT_EQ(node->getPosition().x, 10.0f);
    EXPECT_EQ(node->getPosition().y, 20.0f);
    shake->release();
    EXPECT_TRUE(CBShake::create(0.5f, 3.0f));
}

// Sizes go in words of 64 bits. Bit 65 needs two words, giving 128. Bit 300 needs five, more than
// twice two, giving 320.
TEST(CBSimpleBitSetTest, SetsGrowsComparesAndPrints) {
    CBSimpleBitSet bits(64);
    EXPECT_EQ(bits.size(), 64);
    bits.set(1);
    bits.set(65);
    EXPECT_EQ(bits.ToString(), "{1, 65}");
    EXPECT_EQ(bits.size(), 128);
    bits.set(300);
    EXPECT_EQ(bits.size(), 320);  // the words needed, or twice the words, whichever is more
    bits.set(-1);                 // refused
    EXPECT_FALSE(bits.get(-1));
    bits.clear(300);
    CBSimpleBitSet other(10);
    other.set(1);
    other.set(65, true);
    // bits still has five words here after bit 300 was cleared, yet it equals the smaller set:
    // extra empty words do not count, whichever side they are on.
    EXPECT_TRUE(bits.Equals(other));
    EXPECT_TRUE(other.Equals(bits));
    // clone() returns a bare pointer that the caller owns, hence the unique_ptr.
    std::unique_ptr<CBSimpleBitSet> copy(other.clone());
    copy->set(2);
    EXPECT_FALSE(copy->Equals(other));
    copy->clear();
    EXPECT_EQ(copy->ToString(), "{}");
}
