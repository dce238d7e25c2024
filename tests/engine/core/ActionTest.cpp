/*
 * Runs actions on nodes under a director stepped at 45 frames per second and checks their timing,
 * end values, order of callbacks, tags and pausing. The tests start an action, step a known number
 * of frames and read the node back. An action's first frame counts as elapsed 0, so one of d
 * seconds needs one frame more than d times 45, rounded up. Nodes and actions from create are
 * autoreleased, so a test that needs one outside the scene tree or beyond its removal retains it.
 */
#include <cmath>
#include <string>
#include <vector>

#include "CoreTestSupport.h"

USING_NS_CC;
using coretest::CoreTest;

namespace {
// Holds colour and opacity in plain fields, so fades and tints can be read back without a sprite
// or texture.
struct Colored : CCNode, CCRGBAProtocol {
  static Colored* create() {
    Colored* c = new Colored();
    c->autorelease();
    return c;
  }
  void setColor(const ccColor3B& color) override { m_color = color; }
  const ccColor3B& getColor() override { return m_color; }
  unsigned char getOpacity() override { return m_opacity; }
  void setOpacity(unsigned char o) override { m_opacity = o; }
  // Compares the node passed in with this object, so the log shows whether the callback received
  // the node the action ran on.
  void done(CCNode* node) { m_calls.push_back(node == this ? "done with self" : "done with other"); }
  void plain() { m_calls.push_back("plain"); }
  ccColor3B m_color = ccWHITE;
  unsigned char m_opacity = 255;
  std::vector<std::string> m_calls;
};

// A game-style move that tells a delegate on arrival from isDone, reaching the base's fields.
struct ArrivingMove : CCMoveTo {
  static ArrivingMove* create(float d, const CCPoint& p, int* arrivals) {
    ArrivingMove* m = new ArrivingMove();
    m->initWithDuration(d, p);
    m->m_arrivals = arrivals;
    m->autorelease();
    return m;
  }
  bool isDone() override {
    bool done = m_elapsed >= m_fDuration;
    // Counts just the change from not done to done, so further polls after arrival add nothing.
    if (done && !m_done) {
      ++*m_arrivals;
    }
    m_done = done;
    return done;
  }
  CCObject* copyWithZone(CCZone* pZone) override {
    ArrivingMove* copy = new ArrivingMove();
    // The zone carries the already made object to the base class, which fills in duration and end
    // point there instead of creating a plain CCMoveTo. Without it the copy would lose its isDone.
    CCZone zone(copy);
    CCMoveTo::copyWithZone(&zone);
    // The copy shares the counter but starts with m_done false, so its own arrival is counted once
    // more in the same total.
    copy->m_arrivals = m_arrivals;
    return copy;
  }
  bool m_done = false;
  int* m_arrivals = nullptr;
};
}  // namespace

class ActionTest : public CoreTest {
 protected:
  Colored* runningNode() {
    CCScene* scene = runScene();
    Colored* n = Colored::create();
    scene->addChild(n);
    return n;
  }
  // Frames until the node has no actions left (limit 1000).
  unsigned int framesUntilIdle(CCNode* node) {
    unsigned int frames = 0;
    // The limit keeps an action that never ends from hanging the test.
    while (node->numberOfRunningActions() > 0 && frames < 1000) {
      director()->stepFrames(1);
      ++frames;
    }
    return frames;
  }
};

TEST_F(ActionTest, QuarterSecondScaleEndsOnTheThirteenthFrame) {
  Colored* n = runningNode();
  n->setScale(0.9f);
  n->runAction(CCEaseBackOut::create(CCScaleTo::create(0.25f, 1.0f)));
  // First frame counts as elapsed 0; 0.25 s is 11.25 frames at 45 per second.
  director()->stepFrames(12);
  EXPECT_EQ(n->numberOfRunningActions(), 1u);
  EXPECT_GT(n->getScale(), 1.0f);  // back-out overshoots before settling
  director()->stepFrames(1);
  EXPECT_EQ(n->numberOfRunningActions(), 0u);
  EXPECT_FLOAT_EQ(n->getScale(), 1.0f);
}

TEST_F(ActionTest, FinalValuesOfTheIntervalActions) {
  struct Case {
    const char* name;
    // A factory, so that the action is made when its case runs. Actions are autoreleased, and one
    // made along with the table could be freed during the frames of an earlier case.
    CCFiniteTimeAction* (*make)();
    CCPoint position;
    float rotation;
    float scaleX;
    unsigned char opacity;
    ccColor3B color;
  };
  // The expected values start from position (10, 10), rotation 0, scale 1, opacity 255 and white.
  // Moving by (-5, 5) therefore ends at (5, 15), and three repeats of (1, 0) end at x 13. Rotating
  // to 350 takes the short way and leaves -10, not 350.
  const Case cases[] = {
      {"move to", [] { return (CCFiniteTimeAction*)CCMoveTo::create(0.5f, ccp(30, 40)); }, ccp(30, 40), 0, 1, 255, ccWHITE},
      {"move by", [] { return (CCFiniteTimeAction*)CCMoveBy::create(0.5f, ccp(-5, 5)); }, ccp(5, 15), 0, 1, 255, ccWHITE},
      {"rotate to short way", [] { return (CCFiniteTimeAction*)CCRotateTo::create(0.2f, 350); }, ccp(10, 10), -10, 1, 255, ccWHITE},
      {"rotate by", [] { return (CCFiniteTimeAction*)CCRotateBy::create(0.2f, 720); }, ccp(10, 10), 720, 1, 255, ccWHITE},
      {"scale by", [] { return (CCFiniteTimeAction*)CCScaleBy::create(0.2f, 3); }, ccp(10, 10), 0, 3, 255, ccWHITE},
      {"fade to", [] { return (CCFiniteTimeAction*)CCFadeTo::create(0.5f, 115); }, ccp(10, 10), 0, 1, 115, ccWHITE},
      {"fade out", [] { return (CCFiniteTimeAction*)CCFadeOut::create(0.5f); }, ccp(10, 10), 0, 1, 0, ccWHITE},
      {"tint to", [] { return (CCFiniteTimeAction*)CCTintTo::create(0.5f, 255, 0, 0); }, ccp(10, 10), 0, 1, 255, ccRED},
      {"in-out rate 2", [] { return (CCFiniteTimeAction*)CCEaseInOut::create(CCMoveTo::create(0.3f, ccp(0, 0)), 2); }, ccp(0, 0), 0, 1, 255, ccWHITE},
      {"bounce out", [] { return (CCFiniteTimeAction*)CCEaseBounceOut::create(CCMoveBy::create(0.3f, ccp(100, 0))); }, ccp(110, 10), 0, 1, 255, ccWHITE},
      {"bezier to", [] {
         // The first point is the end of the curve, hence the expected (50, 0); the other two are
         // control points.
         ccBezierConfig c{ccp(50, 0), ccp(20, 80), ccp(40, 80)};
         return (CCFiniteTimeAction*)CCBezierTo::create(1, c);
       }, ccp(50, 0), 0, 1, 255, ccWHITE},
      {"spawn", [] { return (CCFiniteTimeAction*)CCSpawn::create(CCMoveTo::create(0.2f, ccp(1, 1)), CCFadeIn::create(0.4f), nullptr); }, ccp(1, 1), 0, 1, 255, ccWHITE},
      {"repeat 3", [] { return (CCFiniteTimeAction*)CCRepeat::create(CCMoveBy::create(0.1f, ccp(1, 0)), 3); }, ccp(13, 10), 0, 1, 255, ccWHITE},
  };
  for (const Case& c : cases) {
    Colored* n = runningNode();
    n->setPosition(10, 10);
    n->runAction(c.make());
    framesUntilIdle(n);
    EXPECT_NEAR(n->getPositionX(), c.position.x, 1e-3) << c.name;
    EXPECT_NEAR(n->getPositionY(), c.position.y, 1e-3) << c.name;
    EXPECT_NEAR(n->getRotation(), c.rotation, 1e-3) << c.name;
    EXPECT_NEAR(n->getScaleX(), c.scaleX, 1e-4) << c.name;
    EXPECT_EQ(n->getOpacity(), c.opacity) << c.name;
    EXPECT_EQ(n->getColor(), c.color) << c.name;
    // The purge drops the scene, so n is not to be used after it. The next case starts from a
    // fresh director, with the frame rate set again.
    director()->purgeDirector();
    director()->setAnimationInterval(1.0 / 45);
  }
}

TEST_F(ActionTest, SequenceCallsBackAndRemovesItselfAtTheEnd) {
  CCScene* scene = runScene();
  Colored* n = Colored::create();
  scene->addChild(n);
  // CCRemoveSelf takes the node out of the scene, and with it the parent's reference; this one
  // keeps n readable for the checks afterwards.
  n->retain();
  n->runAction(CCSequence::create(CCDelayTime::create(0.2f), CCCallFunc::create(n, callfunc_selector(Colored::plain)),
                                  CCCallFuncN::create(n, callfuncN_selector(Colored::done)), CCRemoveSelf::create(),
                                  nullptr));
  // The delay of 0.2 s is 9 frames, but the first counts as 0, so after nine frames just 8/45 s
  // have passed and nothing is called.
  director()->stepFrames(9);
  EXPECT_TRUE(n->m_calls.empty());
  director()->stepFrames(2);
  EXPECT_EQ(n->m_calls, (std::vector<std::string>{"plain", "done with self"}));
  EXPECT_EQ(n->getParent(), nullptr);
  EXPECT_EQ(n->numberOfRunningActions(), 0u);
  n->release();
}

TEST_F(ActionTest, RepeatRunsItsActionTheGivenNumberOfTimes) {
  Colored* n = runningNode();
  n->runAction(CCRepeat::create(CCCallFunc::create(n, callfunc_selector(Colored::plain)), 3));
  n->runAction(CCRepeat::create(
      CCSequence::create(CCDelayTime::create(0.1f), CCCallFuncN::create(n, callfuncN_selector(Colored::done)), nullptr),
      2));
  framesUntilIdle(n);
  EXPECT_EQ(n->m_calls, (std::vector<std::string>{"plain", "plain", "plain", "done with self", "done with self"}));
}

TEST_F(ActionTest, TagsStopAndFindActions) {
  Colored* n = runningNode();
  CCAction* glow = CCRepeatForever::create(
      CCSequence::create(CCFadeTo::create(0.5f, 255), CCFadeTo::create(0.5f, 115), CCDelayTime::create(0.2f), nullptr));
  glow->setTag(100);
  n->runAction(glow);
  CCAction* tint = CCTintTo::create(0.5f, 0, 0, 0);
  tint->setTag(101);
  n->runAction(tint);
  EXPECT_EQ(n->getActionByTag(100), glow);
  EXPECT_EQ(n->numberOfRunningActions(), 2u);
  // 200 frames are about 4.4 s: the 0.5 s tint is long over, while the 1.2 s glow has gone round
  // more than three times.
  director()->stepFrames(200);
  EXPECT_EQ(n->getActionByTag(101), nullptr);  // finished
  EXPECT_EQ(n->getActionByTag(100), glow);     // forever
  n->stopActionByTag(100);
  EXPECT_EQ(n->numberOfRunningActions(), 0u);
}

TEST_F(ActionTest, ActionsPauseWithTheirNode) {
  CCScene* scene = runScene();
  Colored* n = Colored::create();
  n->retain();
  // The node has not entered a running scene, so the action is taken on but stays paused until
  // addChild.
  n->runAction(CCMoveBy::create(1, ccp(45, 0)));
  director()->stepFrames(10);
  EXPECT_FLOAT_EQ(n->getPositionX(), 0);  // not running yet
  scene->addChild(n);
  director()->stepFrames(10);
  float moved = n->getPositionX();
  // The speed is 45 units a second, one per frame; of the ten frames the first counts as elapsed
  // 0, leaving 9 units.
  EXPECT_NEAR(moved, 9, 1e-3);
  // Passing false skips the cleanup, so the action stays with the node, paused, instead of being
  // removed.
  scene->removeChild(n, false);
  director()->stepFrames(10);
  EXPECT_FLOAT_EQ(n->getPositionX(), moved);
  n->stopAllActions();
  n->release();
}

TEST_F(ActionTest, SubclassSeesItsFieldsAndIsPolledAfterEveryStep) {
  Colored* n = runningNode();
  int arrivals = 0;
  ArrivingMove* move = ArrivingMove::create(0.2f, ccp(90, 0), &arrivals);
  ArrivingMove* copy = static_cast<ArrivingMove*>(move->copy());  // owned here until it runs
  n->runAction(move);
  unsigned int frames = framesUntilIdle(n);
  EXPECT_GE(frames, 10u);  // 0.2 s is 9 frames after the first, elapsed-0 frame
  EXPECT_LE(frames, 11u);
  EXPECT_EQ(arrivals, 1);
  EXPECT_FLOAT_EQ(n->getPositionX(), 90);

  // Back to the start, as a move to (90, 0) from where the first one ended would cover no
  // distance.
  n->setPosition(0, 0);
  n->runAction(copy);
  copy->release();
  framesUntilIdle(n);
  EXPECT_EQ(arrivals, 2);
}

TEST_F(ActionTest, MoveIsStackableWithOutsideChanges) {
  Colored* n = runningNode();
  n->runAction(CCMoveBy::create(1, ccp(90, 0)));
  director()->stepFrames(23);  // half-way
  // An outside change while the move runs. A move that wrote its start position plus progress each
  // frame would wipe these 50 units out; the move has to build on the node's current position.
  n->setPositionY(n->getPositionY() + 50);
  framesUntilIdle(n);
  EXPECT_NEAR(n->getPositionX(), 90, 1e-3);
  EXPECT_NEAR(n->getPositionY(), 50, 1e-3);
}

TEST_F(ActionTest, FollowKeepsTheTargetCentredInsideItsBoundary) {
  CCScene* scene = runScene();
  CCNode* world = CCNode::create();
  CCNode* hero = CCNode::create();
  world->addChild(hero);
  scene->addChild(world);
  CCSize win = director()->getWinSize();
  CCFollow* follow = CCFollow::create(hero, CCRect(0, 0, win.width * 2, win.height * 2));
  ASSERT_NE(follow, nullptr);
  world->runAction(follow);
  hero->setPosition(win.width, win.height);
  director()->stepFrames(1);
  // Centring the hero at (w, h) in a window of w by h shifts the world by w/2 - w, which is -w/2,
  // and likewise for the height.
  EXPECT_EQ(world->getPosition(), ccp(-win.width / 2, -win.height / 2));
  hero->setPosition(0, 0);  // clamped at the lower-left edge of the boundary
  director()->stepFrames(1);
  // Centring the hero at (0, 0) would need a shift of +w/2 and show space outside the boundary, so
  // the shift stops at 0.
  EXPECT_EQ(world->getPosition(), ccp(0, 0));
  EXPECT_EQ(CCFollow::create(nullptr), nullptr);
}
