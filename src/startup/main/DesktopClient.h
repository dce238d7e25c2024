// The desktop program as a library: the command line of the engine's desktop main plus the
// desktop account, the game's application, and the program's exit. client_demo's main and the
// whole-road test run this same function.
#pragma once

#include <functional>

namespace desktop {

// Options besides the engine's: --user NAME and --token-file FILE (the desktop SDK's account;
// the token stays out of the process list and the log). beforeFrame, when given, runs before each
// frame with the frames run so far (the window tour drives the game from it). Returns the exit code.
int runClient(int argc, const char* const* argv, std::function<void(unsigned int frames)> beforeFrame = {});

}  // namespace desktop
