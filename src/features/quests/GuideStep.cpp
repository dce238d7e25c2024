#include "features/quests/GuideStep.h"

#include <utility>

namespace {

bool inRange(GuideId id) { return id >= 0 && id < GuideStep::kGuideCount; }

}  // namespace

std::array<GuideStep::Routine, GuideStep::kGuideCount>& GuideStep::table() {
    static std::array<Routine, kGuideCount> routines;
    return routines;
}

bool GuideStep::hasRoutine(GuideId id) { return inRange(id) && static_cast<bool>(table()[static_cast<size_t>(id)]); }

bool GuideStep::runStep(GuideId id) {
    if (!hasRoutine(id)) return false;
    // A copy: the routine may replace its own slot while it runs.
    Routine routine = table()[static_cast<size_t>(id)];
    return routine();
}

void GuideStep::setRoutine(GuideId id, Routine routine) {
    if (inRange(id)) table()[static_cast<size_t>(id)] = std::move(routine);
}

void GuideStep::clearRoutines() {
    for (Routine& routine : table()) routine = nullptr;
}
