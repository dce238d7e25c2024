// The calling thread's own CPU time, for benchmarks that time single walks or frames: a run the
// scheduler preempts on a busy machine is not charged for the wait, which the wall clock would be.
#pragma once
#include <time.h>

namespace benchclock {

inline double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

}  // namespace benchclock
