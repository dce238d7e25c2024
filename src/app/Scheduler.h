// The game's own timers beside the engine's scheduler: a member function of an object once after
// a delay, forever at an interval, or n times. A timer holds its target and a reference that can
// tell: when nobody else holds the target any more, or a node target has left the screen, the
// timer is dropped without calling it.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "app/Lifeline.h"
#include "app/Singleton.h"
#include "core/CCObject.h"

class sTimer {
public:
    enum Mode : uint8_t { kOnce = 0, kTimes = 1, kForever = 255 };

    sTimer(cocos2d::CCObject* target, CallerRef<cocos2d::CCObject> caller, cocos2d::SEL_CallFunc selector,
           float interval, int repeat, Mode mode);
    virtual ~sTimer();
    sTimer(const sTimer&) = delete;
    sTimer& operator=(const sTimer&) = delete;

    virtual cocos2d::CCObject* getTarget() const { return m_target; }
    // The target while it may still be called: held by somebody else and, for a node, on the screen.
    cocos2d::CCObject* callableTarget() const;

    cocos2d::SEL_CallFunc selector;
    float elapsed = 0;
    float interval;
    int repeat;
    int fired = 0;
    Mode mode;
    // Set when removed during an update pass; the pass sweeps it afterwards.
    bool removed = false;

private:
    void setTarget(cocos2d::CCObject* target);

    cocos2d::CCObject* m_target = nullptr;
    CallerRef<cocos2d::CCObject> m_caller;
};

class Scheduler : public cocos2d::CCObject, public Utility::Singleton<Scheduler> {
    friend class Utility::Singleton<Scheduler>;

public:
    ~Scheduler() override;

    template <class T>
    void performOnceFor(T* target, cocos2d::SEL_CallFunc selector, float delay) {
        add(std::make_unique<sTimer>(target, CallerRef<cocos2d::CCObject>(target), selector, delay, 0, sTimer::kOnce));
    }
    template <class T>
    void performForever(T* target, cocos2d::SEL_CallFunc selector, float interval) {
        add(std::make_unique<sTimer>(target, CallerRef<cocos2d::CCObject>(target), selector, interval, 0,
                                     sTimer::kForever));
    }
    template <class T>
    void performForTimes(T* target, cocos2d::SEL_CallFunc selector, float interval, int times) {
        if (times < 1) return;
        add(std::make_unique<sTimer>(target, CallerRef<cocos2d::CCObject>(target), selector, interval, times,
                                     sTimer::kTimes));
    }
    void removeSelectorFor(cocos2d::CCObject* target);
    void removeSelectorFor(cocos2d::CCObject* target, cocos2d::SEL_CallFunc selector);

    void update(float dt) override;

    // Live timers (not counting ones removed during the current pass).
    size_t timerCount() const;
    bool isRegistered() const { return m_registered; }

private:
    Scheduler() = default;
    void add(std::unique_ptr<sTimer> timer);
    void removeWhere(cocos2d::CCObject* target, const cocos2d::SEL_CallFunc* selector);
    void sweep();
    void registerForFrames();
    void unregisterWhenEmpty();

    std::vector<std::unique_ptr<sTimer>> m_timers;
    bool m_updating = false;
    bool m_registered = false;
};
