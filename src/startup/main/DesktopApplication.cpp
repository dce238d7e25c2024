// The desktop program runs the game's own application.
#include "startup/AppDelegate.h"
#include "desktop/CCDesktopMain.h"

cocos2d::CCApplication* ccDesktopCreateApplication() { return new AppDelegate(); }
