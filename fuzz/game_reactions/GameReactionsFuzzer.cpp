// Arbitrary bytes as the server's side of the stream, from the receive thread's decoding through the
// game's pump into its MessageHandler, inside a live world (liveworld::enter): the reactions meet a
// hero on a map with roles in view, the HUD, a running dungeon clock and open windows.
#include <cstddef>
#include <cstdint>

#include "LiveWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    liveworld::enter();
    liveworld::feedFrames(data, size, false);
    // The frames after the stream: scheduled reactions, windows opening, scene changes.
    liveworld::step(1);
    liveworld::settle();
    return 0;
}
