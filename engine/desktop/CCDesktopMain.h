// The desktop program's entry point lives in engine_desktop_main. A program picks its
// application by defining ccDesktopCreateApplication (or by constructing a CCApplication
// before main); without either, an empty scene runs.
#pragma once

#include <string>
#include <vector>

#include "core/CCApplication.h"

// Returns a new application the desktop main owns and deletes at exit.
cocos2d::CCApplication* ccDesktopCreateApplication() __attribute__((weak));

namespace cocos2d {

// --shot FRAME:NAME writes OUT/NAME.png once FRAME frames have run.
struct CCDesktopShot {
  unsigned int frame = 0;
  std::string name;
};

// Parsed command line of the desktop program.
struct CCDesktopArguments {
  CCLaunchOptions options;
  std::vector<CCDesktopShot> shots;  // in frame order
  bool realTime = false;  // --frames 0: run at the animation interval in real time
  bool help = false;
};

// False with a message when an option is unknown or its value malformed.
bool ccParseDesktopArguments(int argc, const char* const* argv, CCDesktopArguments& out, std::string& error);

// Runs the application as main does; returns the process exit code.
int ccRunDesktop(const CCDesktopArguments& args);

}  // namespace cocos2d
