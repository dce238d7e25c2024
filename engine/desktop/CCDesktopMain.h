// The desktop program's entry point lives in engine_desktop_main. A program picks its
// application by defining ccDesktopCreateApplication (or by constructing a CCApplication
// before main); without either, an empty scene runs.
#pragma once

#include <functional>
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

// --touch FRAME:X,Y (frame pixels, origin at the top left) or --tap FRAME:NODE-PATH presses once
// FRAME frames have run and lifts a frame later.
struct CCDesktopTouch {
  unsigned int frame = 0;
  std::string path;  // empty for a point
  float x = 0;
  float y = 0;
  std::string option;  // as given, for messages
};

// Parsed command line of the desktop program.
struct CCDesktopArguments {
  CCLaunchOptions options;
  std::vector<CCDesktopShot> shots;     // in frame order
  std::vector<CCDesktopTouch> touches;  // in frame order
  bool realTime = false;  // --frames 0: run at the animation interval in real time
  bool window = false;    // --window: an on-screen window, mouse and keyboard, real time
  bool help = false;
  // Called before each frame with the frames run so far, for tools that drive the run from code.
  std::function<void(unsigned int frames)> beforeFrame;
};

class CCNode;

// The node NODE-PATH names under root: segments split by '/', each naming a visible descendant
// of the previous match (depth first) by the member name its layout gave it or by its class
// name, with an optional [N] for the N-th such node (from 0). Null when there is none.
CCNode* ccFindNodeByPath(CCNode* root, const std::string& path);

// The option lines of the usage text, one per option (for programs that add their own).
const char* ccDesktopOptionsHelp();

// Frame pixels (origin at the top left) to GL points of the view.
CCPoint ccFramePointToView(float px, float py);

// False with a message when an option is unknown or its value malformed.
bool ccParseDesktopArguments(int argc, const char* const* argv, CCDesktopArguments& out, std::string& error);

// Runs the application as main does; returns the process exit code.
int ccRunDesktop(const CCDesktopArguments& args);

}  // namespace cocos2d
