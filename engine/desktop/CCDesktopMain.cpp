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
    std::printf("usage: %s [options]\n%s", argv[0], cocos2d::ccDesktopOptionsHelp());
    return 0;
  }
  return cocos2d::ccRunDesktop(args);
}
