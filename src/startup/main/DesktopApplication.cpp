// The desktop program runs the game's own application.
#include "app/AppDelegate.h"
#include "desktop/CCDesktopMain.h"

cocos2d::CCApplication* ccDesktopCreateApplication() { return new AppDelegate(); }
