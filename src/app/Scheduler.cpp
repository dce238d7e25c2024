/*
 * Runs delayed and repeating member-function calls from one vector of timers that the engine ticks
 * through update. Removal marks a timer first; sweep then erases the marked ones, at once or,
 * during an update pass, at its end. The scheduler signs up with the engine when the first live
 * timer arrives and signs off once the vector is empty, so m_registered and the vector have to
 * change together.
 */
#include "app/Scheduler.h"

#include <algorithm>

#include "core/CCDirector.h"
#include "core/CCScheduler.h"

USING_NS_CC;

sTimer::sTimer(CCObject* target, CallerRef<CCObject> caller, SEL_CallFunc selector, float interval, int repeat,
               Mode mode)
    : selector(selector), interval(interval), repeat(repeat), mode(mode), m_caller(caller) {
    setTarget(target);
}

CCObject* sTimer::callableTarget() const {
    // A count of 1 is the timer's own retain from setTarget, so nobody else holds the target any
    // more.
    if (!m_target || m_target->retainCount() == 1) return nullptr;
    return m_caller.get();
}

sTimer::~sTimer() { setTarget(nullptr); }

void sTimer::setTarget(CCObject* target) {
    // Retained before the old one is released, so setting the same target again cannot destroy it
    // in between.
    if (target) target->retain();
    if (m_target) m_target->release();
    m_target = target;
}

Scheduler::~Scheduler() {
    if (m_registered) CCDirector::sharedDirector()->getScheduler()->unscheduleUpdateForTarget(this);
}

void Scheduler::removeSelectorFor(CCObject* target) { removeWhere(target, nullptr); }

void Scheduler::removeSelectorFor(CCObject* target, SEL_CallFunc selector) { removeWhere(target, &selector); }

size_t Scheduler::timerCount() const {
    return static_cast<size_t>(
        std::count_if(m_timers.begin(), m_timers.end(), [](const auto& t) { return !t->removed; }));
}

void Scheduler::add(std::unique_ptr<sTimer> timer) {
    if (!timer->getTarget()) return;
    m_timers.push_back(std::move(timer));
    // When the last timer's final callback adds a new one, the old one is already marked and the
    // count is 1 again; registerForFrames then returns early.
    if (timerCount() == 1) registerForFrames();
}

void Scheduler::removeWhere(CCObject* target, const SEL_CallFunc* selector) {
    for (auto& timer : m_timers) {
        if (timer->removed || timer->getTarget() != target) continue;
        if (selector && timer->selector != *selector) continue;
        timer->removed = true;
    }
    // Outside a pass the timers go at once; inside, the pass sweeps them when it is done, so the
    // timer whose callback is running stays whole until that callback has returned.
    if (!m_updating) {
        sweep();
        unregisterWhenEmpty();
    }
}

void Scheduler::sweep() {
    m_timers.erase(std::remove_if(m_timers.begin(), m_timers.end(), [](const auto& t) { return t->removed; }),
                   m_timers.end());
}

void Scheduler::update(float dt) {
    // A nested pass would sweep the timer whose callback is still running.
    if (m_updating) return;
    m_updating = true;
    retain();  // a callback may drop the instance
    // Timers added by a callback wait for the next frame; indices stay valid as only appends happen.
    size_t count = m_timers.size();
    for (size_t i = 0; i < count; ++i) {
        sTimer* timer = m_timers[i].get();
        if (timer->removed) continue;
        CCObject* target = timer->callableTarget();
        if (!target) {
            timer->removed = true;
            continue;
        }
        timer->elapsed += dt;
        if (timer->elapsed < timer->interval) continue;
        switch (timer->mode) {
            case sTimer::kForever:
                // The overshoot is dropped, not carried over: interval 0.1 with dt 0.25 gives one
                // call, and counting restarts from 0.
                timer->elapsed = 0;
                break;
            case sTimer::kTimes:
                timer->elapsed = 0;
                // Marked before the callback runs: with repeat 3, fired reaches 3 and the third
                // call is still made below.
                if (++timer->fired >= timer->repeat) timer->removed = true;
                break;
            default:
                timer->removed = true;
                break;
        }
        SEL_CallFunc selector = timer->selector;
        if (selector) {
            // Held across the call, so the target may release itself from inside.
            target->retain();
            (target->*selector)();
            target->release();
        }
    }
    sweep();
    m_updating = false;
    unregisterWhenEmpty();
    // Comes last because it may destroy this object.
    release();
}

void Scheduler::registerForFrames() {
    if (m_registered) return;
    m_registered = true;
    CCDirector::sharedDirector()->getScheduler()->scheduleUpdateForTarget(this, 0, false);
}

void Scheduler::unregisterWhenEmpty() {
    if (!m_registered || !m_timers.empty()) return;
    m_registered = false;
    CCDirector::sharedDirector()->getScheduler()->unscheduleUpdateForTarget(this);
}
