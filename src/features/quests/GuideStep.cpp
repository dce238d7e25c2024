/*
 * Keeps one replaceable routine per guide id in a single shared table and runs the one asked for.
 * Lookups and replacements check the id range before they touch the table, so a foreign id reads
 * as a guide without a routine.
 */
#include "features/quests/GuideStep.h"

#include <utility>

namespace {

bool inRange(GuideId id) { return id >= 0 && id < GuideStep::kGuideCount; }

}  // namespace

// The position in this list is the guide id: the first entry answers id 0, the last id 16.
// Reordering it would give guides each other's routines.
std::array<GuideStep::Routine, GuideStep::kGuideCount> GuideStep::builtIn() {
    // In guide id order.
    return {&GuideId_skill_1_step,      &GuideId_forging_1_step,   &GuideId_instance_1_step,
            &GuideId_skill_2_step,      &GuideId_bagua_1_step,     &GuideId_forging_2_step,
            &GuideId_instance_2_step,   &GuideId_mall_step,        &GuideId_gang_open_step,
            &GuideId_pet_fight_step,    &GuideId_pet_wash_step,    &GuideId_pet_skill_1_step,
            &GuideId_pet_compose_step,  &GuideId_pet_possession_step, &GuideId_pet_skill_2_step,
            &GuideId_dailyActive_step,  &GuideId_hand_levelUp_step};
}

std::array<GuideStep::Routine, GuideStep::kGuideCount>& GuideStep::table() {
    // Built at first use, so it is ready even for a caller that runs during static initialisation.
    static std::array<Routine, kGuideCount> routines = builtIn();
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

// Also discards the replacements made through setRoutine().
void GuideStep::restoreRoutines() { table() = builtIn(); }
