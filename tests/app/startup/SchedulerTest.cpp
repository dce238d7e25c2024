/*
 * Steps the director frame by frame and checks when the shared Scheduler calls its targets, when
 * it drops a timer, and that it stays registered for frames just as long as a timer remains. A
 * target counts its calls and can run a hook in the middle of a pass. The Scheduler is one
 * instance shared by the tests, so a test has to end with no timers left and with its own
 * references to the targets released.
 */
#include <functional>

#include "AppTestSupport.h"
#include "core/CCScheduler.h"

using apptest::AppTest;

namespace {

class Target : public cocos2d::CCObject, public Lifeline {
public:
    void fire() {
        ++fired;
        if (onFire) onFire();
    }
    void other() { ++otherFired; }
    int fired = 0;
    int otherFired = 0;
    std::function<void()> onFire;
};

Target* makeTarget() {
    Target* t = new Target();
    return t;
}

constexpr float kFrame = 1.0f / 45;

}  // namespace

class SchedulerTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // The counts below rest on this interval: 45 frames make one second, so another rate would
        // shift when the 0.1 s and 1 s timers fire.
        cocos2d::CCDirector::sharedDirector()->setAnimationInterval(kFrame);
    }
    Scheduler* scheduler() { return Scheduler::Instance(); }
    void frames(unsigned n) { cocos2d::CCDirector::sharedDirector()->stepFrames(n); }
};

TEST_F(SchedulerTest, OnceForeverAndTimes) {
    Target* once = makeTarget();
    Target* forever = makeTarget();
    Target* times = makeTarget();
    scheduler()->performOnceFor(once, callfunc_selector(Target::fire), 0);
    EXPECT_TRUE(scheduler()->isRegistered());
    scheduler()->performForever(forever, callfunc_selector(Target::fire), 0.1f);
    scheduler()->performForTimes(times, callfunc_selector(Target::fire), 0, 3);
    frames(1);
    EXPECT_EQ(once->fired, 1) << "delay 0 fires on the next frame";
    frames(44);
    EXPECT_EQ(once->fired, 1);
    EXPECT_EQ(times->fired, 3);
    // 0.1 s is 4.5 frames; the time past the interval is not carried over, so every 5th frame.
    EXPECT_EQ(forever->fired, 9);
    // The one-shot and the three-shot timer have removed themselves, so the endless one is what
    // remains.
    EXPECT_EQ(scheduler()->timerCount(), 1u);
    scheduler()->removeSelectorFor(forever);
    EXPECT_EQ(scheduler()->timerCount(), 0u);
    EXPECT_FALSE(scheduler()->isRegistered()) << "no frames once the last timer is gone";
    once->release();
    forever->release();
    times->release();
}

TEST_F(SchedulerTest, TheLastTimerGoneStopsTheFrames) {
    Target* t = makeTarget();
    scheduler()->performForTimes(t, callfunc_selector(Target::fire), 0, 3);
    frames(3);
    EXPECT_EQ(t->fired, 3);
    EXPECT_FALSE(scheduler()->isRegistered());
    frames(3);
    EXPECT_EQ(t->fired, 3);
    t->release();
}

TEST_F(SchedulerTest, AReleasedTargetIsNeverCalled) {
    Target* t = makeTarget();
    scheduler()->performOnceFor(t, callfunc_selector(Target::fire), 1.0f);
    EXPECT_EQ(t->retainCount(), 2u);
    t->release();  // only the timer holds it now
    // One frame is 1/45 s, far short of the 1 s delay, so the timer goes because nobody else holds
    // the target and not because it fired. The pointer t must not be used from here on.
    frames(1);
    EXPECT_EQ(scheduler()->timerCount(), 0u);
    EXPECT_FALSE(scheduler()->isRegistered());
}

TEST_F(SchedulerTest, RemoveBySelectorKeepsTheOthers) {
    Target* a = makeTarget();
    Target* b = makeTarget();
    scheduler()->performForever(a, callfunc_selector(Target::fire), 0);
    scheduler()->performForever(a, callfunc_selector(Target::other), 0);
    scheduler()->performForever(b, callfunc_selector(Target::fire), 0);
    scheduler()->removeSelectorFor(a, callfunc_selector(Target::fire));
    frames(2);
    EXPECT_EQ(a->fired, 0);
    EXPECT_EQ(a->otherFired, 2);
    EXPECT_EQ(b->fired, 2);
    scheduler()->removeSelectorFor(a);
    scheduler()->removeSelectorFor(b);
    a->release();
    b->release();
}

TEST_F(SchedulerTest, CallbacksThatAddAndRemoveTimers) {
    Target* a = makeTarget();
    Target* b = makeTarget();
    Target* c = makeTarget();
    // a removes every timer (its own included) and adds one for c; b, later in the list, is
    // removed before its turn and never runs.
    a->onFire = [&] {
        scheduler()->removeSelectorFor(a);
        scheduler()->removeSelectorFor(b);
        // The same target and selector are added fifty times and stay fifty separate timers, which
        // the count of 50 after the next frame confirms.
        for (int i = 0; i < 50; ++i) scheduler()->performOnceFor(c, callfunc_selector(Target::fire), 0);
    };
    scheduler()->performForever(a, callfunc_selector(Target::fire), 0);
    scheduler()->performForever(b, callfunc_selector(Target::fire), 0);
    frames(1);
    EXPECT_EQ(a->fired, 1);
    EXPECT_EQ(b->fired, 0);
    EXPECT_EQ(c->fired, 0) << "timers added during a pass wait for the next frame";
    frames(1);
    EXPECT_EQ(c->fired, 50);
    EXPECT_EQ(scheduler()->timerCount(), 0u);

    // A callback that drops the only other reference to its own target.
    Target* self = makeTarget();
    // The timer's own reference keeps the target alive until the callback returns; after that the
    // timer is the sole holder and is dropped. This is also why self is not released at the end of
    // the test.
    self->onFire = [&] { self->release(); };
    scheduler()->performOnceFor(self, callfunc_selector(Target::fire), 0);
    frames(2);
    EXPECT_EQ(scheduler()->timerCount(), 0u);
    a->release();
    b->release();
    c->release();
}
