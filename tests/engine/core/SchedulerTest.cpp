/*
 * Exercises when scheduled callbacks fire, counted in frames rather than in clock time. Most tests
 * put a Ticker into a running scene, schedule one of its methods, step the director and read back
 * the ticks and frame numbers it recorded. One second is taken as 45 frames, so another animation
 * interval would upset the expected numbers. Ticker's fields let a callback change the schedule
 * while the scheduler is working through it.
 */
#include <vector>

#include "CoreTestSupport.h"

USING_NS_CC;
using coretest::CoreTest;

namespace {
struct Ticker : CCNode {
  static Ticker* create() {
    Ticker* t = new Ticker();
    t->autorelease();
    return t;
  }
  void tick(float) {
    ++m_ticks;
    // Keeps the frame number, so a test can check when a tick came and not just how many there
    // were.
    m_frames.push_back(CCDirector::sharedDirector()->getTotalFrames());
    // Zero means that the ticker does not stop itself.
    if (m_stopAfter && m_ticks == m_stopAfter) {
      unschedule(schedule_selector(Ticker::tick));
    }
    if (m_addOther) {
      // Cleared first, so the second timer is added once and not on each tick.
      m_addOther = false;
      schedule(schedule_selector(Ticker::other));
    }
  }
  void other(float) { ++m_others; }
  // The order vector has to be set before updates are scheduled; it is null by default and not
  // checked.
  void update(float) override { m_updateOrder->push_back(m_id); }
  int m_ticks = 0;
  int m_others = 0;
  int m_stopAfter = 0;
  bool m_addOther = false;
  int m_id = 0;
  std::vector<int>* m_updateOrder = nullptr;
  std::vector<unsigned int> m_frames;
};
}  // namespace

class SchedulerTest : public CoreTest {
 protected:
  // The scene must run first: a timer on a node outside a running scene waits, and nothing would
  // fire.
  Ticker* runningTicker() {
    CCScene* scene = runScene();
    Ticker* t = Ticker::create();
    scene->addChild(t);
    return t;
  }
};

TEST_F(SchedulerTest, OneSecondTimerWithRepeatThreeFiresExactlyFourTimes) {
  Ticker* t = runningTicker();
  unsigned int start = director()->getTotalFrames();
  // The repeat count excludes the first call, so 3 means four ticks, on frames 45, 90, 135 and 180
  // after the start.
  t->schedule(schedule_selector(Ticker::tick), 1.0f, 3, 0);
  // 270 frames leave room after the fourth tick, so a fifth on frame 225 would show up.
  director()->stepFrames(45 * 6);
  EXPECT_EQ(t->m_ticks, 4);
  std::vector<unsigned int> expected;
  for (unsigned int i = 1; i <= 4; ++i) {
    expected.push_back(start + 45 * i);
  }
  EXPECT_EQ(t->m_frames, expected);
  EXPECT_FALSE(t->isScheduled(schedule_selector(Ticker::tick)));
}

TEST_F(SchedulerTest, IntervalDelayAndOnceCountInFrames) {
  struct Case {
    const char* name;
    float interval;
    unsigned int repeat;
    float delay;
    unsigned int frames;
    int expectTicks;
    unsigned int firstFrame;  // after the scheduling frame
  };
  // 0.3 s is 13.5 frames, so the first tick falls on frame 14 and a second still fits into 28. A
  // repeat of 0 gives a single call, here after a delay of 45 frames. In the last case the delay
  // leads to the first tick and two repeats follow, making three.
  for (const Case& c : {Case{"every frame", 0, kCCRepeatForever, 0, 10, 10, 1},
                        Case{"0.3 s dots", 0.3f, kCCRepeatForever, 0, 28, 2, 14},
                        Case{"once after 1 s", 0, 0, 1.0f, 200, 1, 45},
                        Case{"delay then interval", 0.5f, 2, 1.0f, 200, 3, 45}}) {
    Ticker* t = runningTicker();
    unsigned int start = director()->getTotalFrames();
    t->schedule(schedule_selector(Ticker::tick), c.interval, c.repeat, c.delay);
    director()->stepFrames(c.frames);
    EXPECT_EQ(t->m_ticks, c.expectTicks) << c.name;
    // Stops the test here if nothing fired, since the next check reads the first element.
    ASSERT_FALSE(t->m_frames.empty()) << c.name;
    EXPECT_EQ(t->m_frames[0] - start, c.firstFrame) << c.name;
    // Ends this case's scene and ticker so they do not run on into the next one. The interval is
    // then set again because the table assumes 45 frames a second.
    director()->purgeDirector();
    director()->setAnimationInterval(1.0 / 45);
  }
}

TEST_F(SchedulerTest, TimerRemovedInsideItsOwnCallbackNeverFiresAgain) {
  Ticker* t = runningTicker();
  t->m_stopAfter = 2;
  t->schedule(schedule_selector(Ticker::tick), 0);
  director()->stepFrames(10);
  EXPECT_EQ(t->m_ticks, 2);
  EXPECT_EQ(director()->getScheduler()->timerCount(t), 0u);
}

TEST_F(SchedulerTest, TimerAddedInsideACallbackStartsSafely) {
  Ticker* t = runningTicker();
  t->m_addOther = true;
  t->schedule(schedule_selector(Ticker::tick), 0);
  director()->stepFrames(3);
  EXPECT_EQ(t->m_ticks, 3);
  // The added timer may first fire in the frame that adds it or in the next, so both 3 and 2 are
  // accepted.
  EXPECT_GE(t->m_others, 2);
  EXPECT_LE(t->m_others, 3);
}

TEST_F(SchedulerTest, TimersWaitWhileTheNodeIsNotRunning) {
  Ticker* t = Ticker::create();
  // Keeps the pointer valid while the ticker has no parent, both before addChild and after
  // removeChild.
  t->retain();
  t->schedule(schedule_selector(Ticker::tick), 0);
  director()->stepFrames(5);
  EXPECT_EQ(t->m_ticks, 0);
  CCScene* scene = runScene();
  scene->addChild(t);
  director()->stepFrames(2);
  EXPECT_EQ(t->m_ticks, 2);
  scene->removeChild(t, false);  // no clean-up: the timer stays, paused
  director()->stepFrames(2);
  EXPECT_EQ(t->m_ticks, 2);
  EXPECT_TRUE(t->isScheduled(schedule_selector(Ticker::tick)));
  // The removal skipped the clean-up, so the timer has to be taken off by hand before the last
  // reference is given up.
  t->unscheduleAllSelectors();
  t->release();
}

TEST_F(SchedulerTest, PerFrameUpdatesRunByPriorityThenRegistration) {
  std::vector<int> order;
  CCScene* scene = runScene();
  int ids[] = {1, 2, 3, 4};
  int priorities[] = {0, -5, 0, 3};
  for (int i = 0; i < 4; ++i) {
    Ticker* t = Ticker::create();
    t->m_id = ids[i];
    t->m_updateOrder = &order;
    scene->addChild(t);
    t->scheduleUpdateWithPriority(priorities[i]);
  }
  director()->stepFrames(1);
  // Priority -5 puts 2 first; 1 and 3 share priority 0 and keep their registration order; 4 with
  // priority 3 comes last.
  EXPECT_EQ(order, (std::vector<int>{2, 1, 3, 4}));
}

TEST_F(SchedulerTest, TargetsAreRetainedWhileScheduledAndDroppedOnCleanup) {
  Ticker* t = runningTicker();
  unsigned int before = t->retainCount();
  t->scheduleUpdate();
  t->schedule(schedule_selector(Ticker::tick), 1);
  // The update and the timer hold one reference each. The scene and the pool have their own, which
  // is why the count is compared with an earlier one.
  EXPECT_EQ(t->retainCount(), before + 2);
  // No frame has been stepped since the ticker was made, so its pending autorelease keeps the
  // pointer usable below.
  t->removeFromParent();  // clean-up unschedules everything
  EXPECT_FALSE(director()->getScheduler()->isUpdateScheduled(t));
}

TEST_F(SchedulerTest, UpdateTargetHeldOnlyByTheSchedulerCanUnregisterInsideItsUpdate) {
  struct SelfStopping : CCObject {
    explicit SelfStopping(bool* destroyed) : m_destroyed(destroyed) {}
    ~SelfStopping() override { *m_destroyed = true; }
    void update(float) override {
      // Gives up the registration that holds the last reference, so the scheduler itself must keep
      // the target alive until this call returns.
      CCDirector::sharedDirector()->getScheduler()->unscheduleUpdateForTarget(this);
      // Still alive for the rest of its own call (ASan would see a freed object here).
      m_updatesAfterStop = m_updatesAfterStop + 1;
    }
    bool* m_destroyed;
    int m_updatesAfterStop = 0;
  };
  bool destroyed = false;
  // Not autoreleased, so that after the release below no pool keeps it alive and hides an early
  // destruction.
  SelfStopping* target = new SelfStopping(&destroyed);
  director()->getScheduler()->scheduleUpdateForTarget(target, 0, false);
  target->release();  // the scheduler holds the only reference now
  EXPECT_FALSE(destroyed);
  director()->stepFrames(1);
  EXPECT_TRUE(destroyed);
}
