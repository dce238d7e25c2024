// Wall-clock time as the game reads it, driven by the director's virtual clock: a base taken
// once (the real time at first use, or what a test sets) plus the virtual milliseconds. Every
// time the game derives from it moves with stepFrames and advance, and only with them.
#pragma once

#include <cstdint>

#include "core/ccMacros.h"

NS_CC_BEGIN

struct cc_timeval {
  long tv_sec;
  long tv_usec;
};

class CCTime {
 public:
  static int gettimeofdayCocos2d(cc_timeval* tp, void* tzp);
  // Milliseconds from start to end.
  static double timersubCocos2d(cc_timeval* start, cc_timeval* end);
  // Base plus the virtual clock, in milliseconds since the epoch.
  static int64_t currentMillis();
  static void setWallClockBase(int64_t millisSinceEpoch);
  static int64_t wallClockBase();
};

NS_CC_END
