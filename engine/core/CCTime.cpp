#include "core/CCTime.h"

#include <atomic>
#include <chrono>

#include "core/CCDirector.h"

NS_CC_BEGIN

namespace {
constexpr int64_t kUnset = INT64_MIN;
std::atomic<int64_t> s_base{kUnset};
}  // namespace

int64_t CCTime::wallClockBase() {
  int64_t base = s_base.load();
  if (base == kUnset) {
    int64_t now = std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::system_clock::now().time_since_epoch())
                      .count();
    // The first reader fixes the base; a concurrent first reader keeps the same one.
    if (s_base.compare_exchange_strong(base, now)) {
      base = now;
    }
  }
  return base;
}

void CCTime::setWallClockBase(int64_t millisSinceEpoch) { s_base.store(millisSinceEpoch); }

int64_t CCTime::currentMillis() { return wallClockBase() + CCDirector::sharedDirector()->getClockMillis(); }

int CCTime::gettimeofdayCocos2d(cc_timeval* tp, void* tzp) {
  if (!tp) {
    return -1;
  }
  int64_t ms = currentMillis();
  tp->tv_sec = static_cast<long>(ms / 1000);
  tp->tv_usec = static_cast<long>((ms % 1000) * 1000);
  return 0;
}

double CCTime::timersubCocos2d(cc_timeval* start, cc_timeval* end) {
  if (!start || !end) {
    return 0;
  }
  return (end->tv_sec * 1000.0 + end->tv_usec / 1000.0) - (start->tv_sec * 1000.0 + start->tv_usec / 1000.0);
}

NS_CC_END
