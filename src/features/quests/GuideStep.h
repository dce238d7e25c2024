// The step routines of the tutorial, one per guide id. The manager calls the running guide's
// routine once per frame; a routine looks at the current step, waits until the game is in the
// state that step needs, points the guide view at the next control and advances. It returns true
// when its guide is complete. The table starts with the built-in routines; a slot can be replaced
// (or emptied, and the manager then never starts that guide).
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
    // Back to the built-in routines.
    static void restoreRoutines();

    static bool GuideId_skill_1_step();
    static bool GuideId_forging_1_step();
    static bool GuideId_instance_1_step();
    static bool GuideId_skill_2_step();
    static bool GuideId_bagua_1_step();
    static bool GuideId_forging_2_step();
    static bool GuideId_instance_2_step();
    static bool GuideId_mall_step();
    static bool GuideId_gang_open_step();
    static bool GuideId_pet_fight_step();
    static bool GuideId_pet_wash_step();
    static bool GuideId_pet_skill_1_step();
    static bool GuideId_pet_compose_step();
    static bool GuideId_pet_possession_step();
    static bool GuideId_pet_skill_2_step();
    static bool GuideId_dailyActive_step();
    static bool GuideId_hand_levelUp_step();

private:
    static std::array<Routine, kGuideCount>& table();
    static std::array<Routine, kGuideCount> builtIn();
};
