// The world a player stands in, for the targets that feed the server's messages: the program's own
// launch (AppDelegate, so every installer and registration table of the start-up ran), a resource
// root laid out as a device has it after its first start (res/, the build's packages and the demo
// world's map and art), and then, through the real dispatch, the hero entering the demo map with
// players, monsters and NPCs in view, the HUD up, a dungeon clock running, the bag open from the
// HUD's menu and a dungeon award window open.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace liveworld {

// The program's launch alone (the resource root, AppDelegate's start-up), once per process, with a
// plain scene running in place of the splash; for targets that need the game's registrations but
// no world.
void launchProgram();
// The same with the window at a size of its own in pixels (launchProgram's is a quarter of the
// 960 x 640 design size per side); the first call's size holds.
void launchProgram(float frameWidth, float frameHeight);

// The hero on the demo map with the HUD up, the link to the scripted server made and nothing else:
// no roles, clock or windows beside it. For the benchmarks, which bring their own.
void enterMap();

// A player's and a monster's record as AROUND_CHANGE_REQ lists them.
void putPlayer(std::vector<uint8_t>& b, int32_t id, const std::string& name, int16_t level, int32_t x, int32_t y);
void putMonster(std::vector<uint8_t>& b, int32_t id, const std::string& name, int32_t x, int32_t y);

// Frames (head and body) decoded as the receive thread decodes them and queued for the pump,
// without running the clock.
void queueFrames(const uint8_t* data, size_t size);

// Makes the world on the first call and brings it back when an input left it (a scene change, the
// hero gone, the map closed); puts back what the last input may have closed. Idempotent otherwise.
void enter();

// The server's side of the link from the receive thread on: frames (head and body) are decoded as
// the receive thread decodes them and queued for the game's pump; each frame may be followed by a
// number of the clock's frames. Stops at the first frame the receive thread would drop the link on.
void feedFrames(const uint8_t* data, size_t size, bool stepsBetween);

// Runs frames of the virtual clock (the pump, timers, windows opening).
void step(int frames);

// Between inputs: closes nothing the player would not, but drops what cannot carry over (pending
// messages, the autorelease pool).
void settle();

}  // namespace liveworld
