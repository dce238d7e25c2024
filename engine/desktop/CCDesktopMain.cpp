// main() of desktop programs: parse the command line and run the application.
#include <cstdio>
#include <string>

#include "desktop/CCDesktopMain.h"

int main(int argc, char** argv) {
  cocos2d::CCDesktopArguments args;
  std::string error;
  if (!cocos2d::ccParseDesktopArguments(argc, argv, args, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 2;
  }
  if (args.help) {
    std::printf(
        "usage: %s [--frames N] [--out DIR] [--shot FRAME:NAME]... [--res DIR] [--writable DIR] [--size WxH]\n"
        "          [--touch FRAME:X,Y]... [--tap FRAME:PATH]... [--window]\n"
        "  --frames N    run N frames on the virtual clock (each frame waits for HTTP answers in\n"
        "                flight, so every run sees them at the same frame); 0 runs in real time\n"
        "                until stopped\n"
        "  --out DIR     write DIR/last-frame.png at the end\n"
        "  --shot FRAME:NAME  also write DIR/NAME.png after frame FRAME (repeatable)\n"
        "  --touch FRAME:X,Y  press at pixel X,Y (from the top left) after FRAME frames, lift a frame later\n"
        "  --tap FRAME:PATH   the same at the middle of the visible node PATH names (layout member or\n"
        "                class names split by '/', [N] for the N-th)\n"
        "  --window      show the frames in a window: the mouse touches, Escape is the back key\n"
        "  --res DIR     resource root\n"
        "  --writable DIR  writable folder (settings, downloads)\n"
        "  --size WxH    frame size in pixels (default 960x640)\n",
        argv[0]);
    return 0;
  }
  return cocos2d::ccRunDesktop(args);
}
