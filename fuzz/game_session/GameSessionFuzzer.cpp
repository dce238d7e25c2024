// A session with a hostile server: a sequence of frames, each followed by one byte saying how many
// of the clock's frames pass before the next, through the receive thread's decoding and the game's
// pump into the live world (liveworld::enter). Orders no single message shows are tried: a role
// leaving before it came, a window closed by one message and fed by the next, a scene change with
// answers still queued, timers firing between a message and its follow-up. The world carries over
// from input to input, as a session does, and is built again when an input ended it.
#include <cstddef>
#include <cstdint>

#include "LiveWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    liveworld::enter();
    liveworld::feedFrames(data, size, true);
    liveworld::step(2);
    liveworld::settle();
    return 0;
}
