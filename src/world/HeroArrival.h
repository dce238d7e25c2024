// What the stores above the map scene do once the hero's record has arrived at login. The world
// cannot name them, so the start-up code installs the call; unset, nothing happens.
#pragma once

namespace world {
inline void (*heroArrivalHook)() = nullptr;
}  // namespace world
