// Timers on member functions and per-frame updates. Targets are retained while they have a timer
// or an update; a node drops its own in cleanup. Adding and removing from inside a callback is
// safe: a pass works over a snapshot and skips what was removed meanwhile.
#pragma once

#include <list>
#include <map>
#include <memory>
#include <vector>

#include "core/CCObject.h"

NS_CC_BEGIN

class CCTimer : public CCObject {
 public:
  CCTimer() = default;
  static CCTimer* timerWithTarget(CCObject* pTarget, SEL_SCHEDULE pfnSelector, float fSeconds = 0);
  bool initWithTarget(CCObject* pTarget, SEL_SCHEDULE pfnSelector, float fSeconds, unsigned int nRepeat, float fDelay);

  float getInterval() const { return m_fInterval; }
  void setInterval(float fInterval) { m_fInterval = fInterval; }
  SEL_SCHEDULE getSelector() const { return m_pfnSelector; }
  CCObject* getTarget() const { return m_pTarget; }
  unsigned int getTimesExecuted() const { return m_uTimesExecuted; }
  // Advances by dt; fires at most once. True when the timer has run out its repeats.
  bool advance(float dt);
  void update(float dt) override { advance(dt); }

 protected:
  CCObject* m_pTarget = nullptr;
  double m_fElapsed = 0;
  bool m_bRunForever = true;
  bool m_bUseDelay = false;
  unsigned int m_uTimesExecuted = 0;
  unsigned int m_uRepeat = 0;
  float m_fDelay = 0;
  float m_fInterval = 0;
  SEL_SCHEDULE m_pfnSelector = nullptr;
};

// Priorities at or below this run before the system ones (actions run at this priority).
enum { kCCPrioritySystem = -2147483647 - 1 };

class CCScheduler : public CCObject {
 public:
  CCScheduler();
  ~CCScheduler() override;

  float getTimeScale() const { return m_fTimeScale; }
  void setTimeScale(float fTimeScale) { m_fTimeScale = fTimeScale; }

  // Per-frame updates in priority order (ties by registration), then timers by target registration.
  void update(float dt) override;

  // Interval 0 fires every frame; repeat N fires N + 1 times; the first firing comes after the
  // delay when one is given.
  void scheduleSelector(SEL_SCHEDULE pfnSelector, CCObject* pTarget, float fInterval, unsigned int repeat,
                        float delay, bool bPaused);
  void scheduleSelector(SEL_SCHEDULE pfnSelector, CCObject* pTarget, float fInterval, bool bPaused);
  void scheduleUpdateForTarget(CCObject* pTarget, int nPriority, bool bPaused);
  void unscheduleSelector(SEL_SCHEDULE pfnSelector, CCObject* pTarget);
  void unscheduleUpdateForTarget(const CCObject* pTarget);
  void unscheduleAllForTarget(CCObject* pTarget);
  void unscheduleAll();
  void unscheduleAllWithMinPriority(int nMinPriority);

  bool isScheduled(SEL_SCHEDULE pfnSelector, CCObject* pTarget) const;
  bool isUpdateScheduled(const CCObject* pTarget) const;
  unsigned int timerCount(CCObject* pTarget) const;

  void pauseTarget(CCObject* pTarget);
  void resumeTarget(CCObject* pTarget);
  bool isTargetPaused(CCObject* pTarget);

 private:
  struct Timer {
    CCTimer* timer = nullptr;  // owned
    bool removed = false;
  };
  struct TimerEntry {
    CCObject* target = nullptr;  // retained
    std::vector<std::shared_ptr<Timer>> timers;
    bool paused = false;
    bool removed = false;
  };
  struct UpdateEntry {
    CCObject* target = nullptr;  // retained
    int priority = 0;
    unsigned long order = 0;
    bool paused = false;
    bool removed = false;
  };

  std::shared_ptr<TimerEntry> timerEntryFor(const CCObject* pTarget) const;
  void removeTimerEntry(const std::shared_ptr<TimerEntry>& entry);
  void releaseLater(CCObject* pObject);

  float m_fTimeScale = 1.0f;
  unsigned long m_nextOrder = 0;
  int m_updateDepth = 0;
  std::vector<std::shared_ptr<TimerEntry>> m_timerEntries;  // in registration order
  std::vector<std::shared_ptr<UpdateEntry>> m_updates;      // sorted by (priority, order)
  // Releases deferred to the end of a pass, so a target is not destroyed inside its own callback.
  std::vector<CCObject*> m_pendingReleases;
};

NS_CC_END
