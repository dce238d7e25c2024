// The one GL ES 2 context: EGL on Mesa's surfaceless platform (no display), drawing into an
// offscreen framebuffer. Created on first use on the main thread; every GL call runs on it.
#pragma once
#include <string>

namespace cocos2d {

class CCGLContext {
public:
    // Creates the display, context and framebuffer when needed and makes them current on the
    // calling thread, which becomes the GL thread. False (with lastError()) when no GL ES 2 is
    // available, or when called from another thread before the context exists.
    static bool ensure();
    // Whether the caller may make GL calls: the context exists and this is its thread.
    static bool isGLThread();
    static bool isReady();
    static const std::string& lastError();
    // Resizes the offscreen framebuffer (pixels) and binds it.
    static bool setFramebufferSize(int width, int height);
    static int framebufferWidth();
    static int framebufferHeight();
    // The framebuffer every frame draws into (render textures bind their own and come back here).
    static unsigned int defaultFramebuffer();
    static void bindDefaultFramebuffer();
    // Tears the context down (the process end, or tests checking a clean shutdown).
    static void shutdown();
};

}  // namespace cocos2d
