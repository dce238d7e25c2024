/*
 * Drives per-frame updates and interval timers for registered targets. Updates sit in a list
 * sorted by priority; timers are grouped in one entry per target, and each registration of either
 * kind retains the target. update() runs the updates first, then the timers, both over copies of
 * the lists, because callbacks may schedule and unschedule freely. Removal therefore marks the
 * shared entry as removed as well as erasing it, and target releases are parked until the
 * outermost update() ends.
 */
#include "core/CCScheduler.h"

#include <algorithm>

NS_CC_BEGIN

namespace {
// Frame times are floats; a timer of 1 s at 45 frames per second must fire on the 45th frame.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

CCTimer* CCTimer::timerWithTarget(CCObject* pTarget, SEL_SCHEDULE pfnSelector, float fSeconds) {
  CCTimer* pTimer = new CCTimer();
  pTimer->initWithTarget(pTarget, pfnSelector, fSeconds, kCCRepeatForever, 0.0f);
  pTimer->autorelease();
  return pTimer;
}

bool CCTimer::initWithTarget(CCObject* pTarget, SEL_SCHEDULE pfnSelector, float fSeconds, unsigned int nRepeat,
                             float fDelay) {
  m_pTarget = pTarget;
  m_pfnSelector = pfnSelector;
  m_fElapsed = 0;
  m_fInterval = fSeconds;
  m_fDelay = fDelay;
  // The delay replaces the first interval instead of adding to it: with delay 5 and interval 2,
  // calls fall due at about 5, 7 and 9 seconds.
  m_bUseDelay = fDelay > 0.0f;
  m_uRepeat = nRepeat;
  m_bRunForever = nRepeat == kCCRepeatForever;
  m_uTimesExecuted = 0;
  return true;
}

// Returns true once the timer has made its last call; the caller then unschedules it.
bool CCTimer::advance(float dt) {
  m_fElapsed += dt;
  double due = m_bUseDelay ? m_fDelay : m_fInterval;
  if (m_fElapsed + kTimeEpsilon < due) {
    return false;
  }
  // The callback receives the time that really passed: with interval 0.5 and steps of 0.3, it
  // fires on the second step with 0.6.
  float elapsed = static_cast<float>(m_fElapsed);
  // Time beyond the interval is not carried over.
  m_fElapsed = 0;
  m_bUseDelay = false;
  ++m_uTimesExecuted;
  if (m_pTarget && m_pfnSelector) {
    (m_pTarget->*m_pfnSelector)(elapsed);
  }
  // The first call is not counted as a repeat: repeat 0 gives one call, repeat 2 gives three.
  return !m_bRunForever && m_uTimesExecuted > m_uRepeat;
}

CCScheduler::CCScheduler() = default;

CCScheduler::~CCScheduler() {
  unscheduleAll();
  for (CCObject* o : m_pendingReleases) {
    o->release();
  }
}

// During an update, the target's own method may be on the stack, and dropping the last reference
// would delete it there.
void CCScheduler::releaseLater(CCObject* pObject) {
  if (m_updateDepth > 0) {
    m_pendingReleases.push_back(pObject);
  } else {
    pObject->release();
  }
}

std::shared_ptr<CCScheduler::TimerEntry> CCScheduler::timerEntryFor(const CCObject* pTarget) const {
  for (const auto& e : m_timerEntries) {
    if (e->target == pTarget) {
      return e;
    }
  }
  return nullptr;
}

// The flags matter to a running update(), which may still hold this entry and its timers in its
// copies and must skip them, since the timer pointers become null below.
void CCScheduler::removeTimerEntry(const std::shared_ptr<TimerEntry>& entry) {
  entry->removed = true;
  for (auto& t : entry->timers) {
    t->removed = true;
  }
  auto it = std::find(m_timerEntries.begin(), m_timerEntries.end(), entry);
  if (it != m_timerEntries.end()) {
    m_timerEntries.erase(it);
  }
  // The timers hold no reference of their own; the entry's reference on the target goes now.
  std::vector<std::shared_ptr<Timer>> timers;
  timers.swap(entry->timers);
  for (auto& t : timers) {
    t->timer->release();
    t->timer = nullptr;
  }
  releaseLater(entry->target);
}

// The pause flag counts only when the target has no timers yet; otherwise the entry keeps its
// state. Scheduling a selector again changes its interval alone, and the existing repeat count and
// delay stay.
void CCScheduler::scheduleSelector(SEL_SCHEDULE pfnSelector, CCObject* pTarget, float fInterval, unsigned int repeat,
                                   float delay, bool bPaused) {
  if (!pfnSelector || !pTarget) {
    CCAssert(false, "Argument selector and target must be non-nil");
    return;
  }
  std::shared_ptr<TimerEntry> entry = timerEntryFor(pTarget);
  if (!entry) {
    entry = std::make_shared<TimerEntry>();
    entry->target = pTarget;
    // One reference covers the whole entry, however many timers it collects.
    pTarget->retain();
    entry->paused = bPaused;
    m_timerEntries.push_back(entry);
  }
  for (auto& t : entry->timers) {
    if (t->timer->getSelector() == pfnSelector) {
      CCLog("CCScheduler#scheduleSelector. Selector already scheduled. Updating interval from: %.4f to %.4f",
            t->timer->getInterval(), fInterval);
      t->timer->setInterval(fInterval);
      return;
    }
  }
  auto t = std::make_shared<Timer>();
  t->timer = new CCTimer();
  t->timer->initWithTarget(pTarget, pfnSelector, fInterval, repeat, delay);
  entry->timers.push_back(t);
}

void CCScheduler::scheduleSelector(SEL_SCHEDULE pfnSelector, CCObject* pTarget, float fInterval, bool bPaused) {
  scheduleSelector(pfnSelector, pTarget, fInterval, kCCRepeatForever, 0.0f, bPaused);
}

void CCScheduler::scheduleUpdateForTarget(CCObject* pTarget, int nPriority, bool bPaused) {
  if (!pTarget) {
    return;
  }
  // A second registration is ignored, so the first priority stays in force.
  for (auto& u : m_updates) {
    if (u->target == pTarget) {
      return;
    }
  }
  auto u = std::make_shared<UpdateEntry>();
  u->target = pTarget;
  pTarget->retain();
  u->priority = nPriority;
  u->order = m_nextOrder++;
  u->paused = bPaused;
  // Finds the place after all entries of equal priority, which keeps registration order among
  // them: adding priority 0 to 0, 0, 5 inserts at index 2.
  auto pos = std::upper_bound(m_updates.begin(), m_updates.end(), u,
                              [](const std::shared_ptr<UpdateEntry>& a, const std::shared_ptr<UpdateEntry>& b) {
                                return a->priority < b->priority;
                              });
  m_updates.insert(pos, u);
}

void CCScheduler::unscheduleSelector(SEL_SCHEDULE pfnSelector, CCObject* pTarget) {
  std::shared_ptr<TimerEntry> entry = timerEntryFor(pTarget);
  if (!entry || !pfnSelector) {
    return;
  }
  for (auto it = entry->timers.begin(); it != entry->timers.end(); ++it) {
    if ((*it)->timer->getSelector() == pfnSelector) {
      // Keeps the record alive past the erase, which may drop the last other holder.
      std::shared_ptr<Timer> t = *it;
      t->removed = true;
      entry->timers.erase(it);
      t->timer->release();
      t->timer = nullptr;
      break;
    }
  }
  // Dropping the last timer also gives up the entry's reference on the target.
  if (entry->timers.empty()) {
    removeTimerEntry(entry);
  }
}

void CCScheduler::unscheduleUpdateForTarget(const CCObject* pTarget) {
  for (auto it = m_updates.begin(); it != m_updates.end(); ++it) {
    if ((*it)->target == pTarget) {
      std::shared_ptr<UpdateEntry> u = *it;
      u->removed = true;
      m_updates.erase(it);
      releaseLater(u->target);
      return;
    }
  }
}

void CCScheduler::unscheduleAllForTarget(CCObject* pTarget) {
  if (!pTarget) {
    return;
  }
  if (std::shared_ptr<TimerEntry> entry = timerEntryFor(pTarget)) {
    removeTimerEntry(entry);
  }
  // The update registration holds its own reference, separate from the one the timer entry has
  // just given up.
  unscheduleUpdateForTarget(pTarget);
}

void CCScheduler::unscheduleAll() { unscheduleAllWithMinPriority(kCCPrioritySystem); }

// The priority limits updates only; timers have none and are all removed. With a minimum of 1, an
// update at priority 0 stays.
void CCScheduler::unscheduleAllWithMinPriority(int nMinPriority) {
  std::vector<std::shared_ptr<TimerEntry>> entries = m_timerEntries;
  for (auto& e : entries) {
    // Releasing an earlier target can run a destructor that unschedules others, so an entry in the
    // copy may already be gone.
    if (!e->removed) {
      removeTimerEntry(e);
    }
  }
  std::vector<std::shared_ptr<UpdateEntry>> updates = m_updates;
  for (auto& u : updates) {
    if (u->priority >= nMinPriority) {
      unscheduleUpdateForTarget(u->target);
    }
  }
}

bool CCScheduler::isScheduled(SEL_SCHEDULE pfnSelector, CCObject* pTarget) const {
  std::shared_ptr<TimerEntry> entry = timerEntryFor(pTarget);
  if (!entry) {
    return false;
  }
  for (const auto& t : entry->timers) {
    if (t->timer->getSelector() == pfnSelector) {
      return true;
    }
  }
  return false;
}

bool CCScheduler::isUpdateScheduled(const CCObject* pTarget) const {
  for (const auto& u : m_updates) {
    if (u->target == pTarget) {
      return true;
    }
  }
  return false;
}

unsigned int CCScheduler::timerCount(CCObject* pTarget) const {
  std::shared_ptr<TimerEntry> entry = timerEntryFor(pTarget);
  return entry ? static_cast<unsigned int>(entry->timers.size()) : 0;
}

void CCScheduler::pauseTarget(CCObject* pTarget) {
  if (std::shared_ptr<TimerEntry> entry = timerEntryFor(pTarget)) {
    entry->paused = true;
  }
  for (auto& u : m_updates) {
    if (u->target == pTarget) {
      u->paused = true;
    }
  }
}

void CCScheduler::resumeTarget(CCObject* pTarget) {
  if (std::shared_ptr<TimerEntry> entry = timerEntryFor(pTarget)) {
    entry->paused = false;
  }
  for (auto& u : m_updates) {
    if (u->target == pTarget) {
      u->paused = false;
    }
  }
}

bool CCScheduler::isTargetPaused(CCObject* pTarget) {
  // The timer entry answers first; the update entry is consulted only when the target has no
  // timers, and an unknown target counts as not paused.
  if (std::shared_ptr<TimerEntry> entry = timerEntryFor(pTarget)) {
    return entry->paused;
  }
  for (auto& u : m_updates) {
    if (u->target == pTarget) {
      return u->paused;
    }
  }
  return false;
}

void CCScheduler::update(float dt) {
  ++m_updateDepth;
  if (m_fTimeScale != 1.0f) {
    dt *= m_fTimeScale;
  }

  std::vector<std::shared_ptr<UpdateEntry>> updates = m_updates;
  for (auto& u : updates) {
    if (!u->removed && !u->paused) {
      u->target->update(dt);
    }
  }

  // Copied after the updates have run, so a timer scheduled by one of them already advances in
  // this frame.
  std::vector<std::shared_ptr<TimerEntry>> entries = m_timerEntries;
  for (auto& e : entries) {
    // Pause is read once per target, before its timers run.
    if (e->removed || e->paused) {
      continue;
    }
    std::vector<std::shared_ptr<Timer>> timers = e->timers;
    for (auto& t : timers) {
      if (t->removed || e->removed) {
        continue;
      }
      // Keep the timer object alive even if its own callback unschedules it.
      CCTimer* timer = t->timer;
      timer->retain();
      bool finished = timer->advance(dt);
      // If the callback unscheduled its selector and scheduled it afresh, the old record is marked
      // removed; without this test the new timer would be unscheduled in its place.
      if (finished && !t->removed && !e->removed) {
        unscheduleSelector(timer->getSelector(), e->target);
      }
      timer->release();
    }
  }

  if (--m_updateDepth == 0) {
    while (!m_pendingReleases.empty()) {
      std::vector<CCObject*> pending;
      // Swapped out before the walk because a destructor run by release() may call back into the
      // scheduler; the outer loop picks up anything parked meanwhile.
      pending.swap(m_pendingReleases);
      for (CCObject* o : pending) {
        o->release();
      }
    }
  }
}

NS_CC_END
