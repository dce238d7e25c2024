// The step routines of the tutorial, one per guide id. The manager calls the running guide's
// routine once per frame; a routine returns true when its guide is complete. Guides whose
// routine is not written yet have an empty slot, and the manager never starts them.
#pragma once
#include <array>
#include <functional>

using GuideId = int;

class GuideStep {
public:
    static constexpr int kGuideCount = 17;
    using Routine = std::function<bool()>;

    static bool hasRoutine(GuideId id);
    // Runs the routine of that guide; false (not complete) when it has none.
    static bool runStep(GuideId id);
    // An empty routine clears the slot; ids outside 0..16 are ignored.
    static void setRoutine(GuideId id, Routine routine);
    static void clearRoutines();

private:
    static std::array<Routine, kGuideCount>& table();
};
