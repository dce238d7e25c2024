/*
 * Builds a single EGL context without a window surface and gives it an offscreen framebuffer to
 * draw into, all held in one function-local State. ensure() drives the sequence: create() brings
 * up display and context, then setFramebufferSize() allocates the buffers, with ready raised in
 * between. The size may be set before the context exists; it is then kept and used when the
 * buffers are made. After that, the size, bind and shutdown calls issue GL or EGL commands and
 * belong on the thread that owns the context.
 */
#include "gfx/CCGLContext.h"

#include <atomic>
#include <cstdio>
#include <thread>

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include "core/ccMacros.h"

namespace cocos2d {

namespace {

struct State {
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLContext context = EGL_NO_CONTEXT;
    GLuint framebuffer = 0;
    GLuint colorBuffer = 0;
    GLuint depthStencil = 0;
    int width = 0;
    int height = 0;
    bool tried = false;
    // Atomic because other threads poll it through isReady() and isGLThread(). owner is written
    // before it turns true, so a thread that sees true also sees the owner.
    std::atomic<bool> ready{false};
    std::thread::id owner;
    std::string error;
};

State& state() {
    static State s;
    return s;
}

// eglGetError() also clears the error, so call this right after the failing EGL call. Returns
// false so callers can return its result directly.
bool fail(const char* what) {
    char line[160];
    std::snprintf(line, sizeof line, "%s (EGL error 0x%04X)", what, static_cast<unsigned>(eglGetError()));
    state().error = line;
    CCLog("GL unavailable: %s", line);
    return false;
}

bool create() {
    State& s = state();
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (getPlatformDisplay) s.display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (s.display == EGL_NO_DISPLAY) s.display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    if (s.display == EGL_NO_DISPLAY) return fail("no EGL display");
    EGLint major = 0, minor = 0;
    if (!eglInitialize(s.display, &major, &minor)) {
        // Cleared so that shutdown() does not terminate a display that was never initialised.
        s.display = EGL_NO_DISPLAY;
        return fail("eglInitialize failed");
    }
    if (!eglBindAPI(EGL_OPENGL_ES_API)) return fail("eglBindAPI failed");
    const EGLint configAttribs[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    eglChooseConfig(s.display, configAttribs, &config, 1, &count);
    const EGLint contextAttribs[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    // Falls back to a context without a config when none matched, which needs driver support for
    // it.
    s.context = eglCreateContext(s.display, count > 0 ? config : EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, contextAttribs);
    if (s.context == EGL_NO_CONTEXT) return fail("eglCreateContext failed");
    if (!eglMakeCurrent(s.display, EGL_NO_SURFACE, EGL_NO_SURFACE, s.context))
        return fail("eglMakeCurrent without a surface failed");
    return true;
}

}  // namespace

// The thread that ran the static initialisers: the program's main thread, the only one that may
// create the context. Workers decoding textures or asking the configuration never become the
// GL thread.
const std::thread::id s_mainThread = std::this_thread::get_id();

bool CCGLContext::ensure() {
    State& s = state();
    if (s.ready) return true;
    if (std::this_thread::get_id() != s_mainThread) return false;
    // One attempt per process: a failure is remembered, and since shutdown() leaves tried set, no
    // second context is built after it.
    if (s.tried) return false;
    s.tried = true;
    bool made = create();
    s.owner = std::this_thread::get_id();
    if (!made) return false;
    // Must precede setFramebufferSize(), which only stores the size while ready is false.
    s.ready = true;
    if (!setFramebufferSize(s.width > 0 ? s.width : 960, s.height > 0 ? s.height : 640)) {
        s.ready = false;
        return false;
    }
    return true;
}

bool CCGLContext::isReady() { return state().ready; }
bool CCGLContext::isGLThread() { return state().ready && state().owner == std::this_thread::get_id(); }
const std::string& CCGLContext::lastError() { return state().error; }
int CCGLContext::framebufferWidth() { return state().width; }
int CCGLContext::framebufferHeight() { return state().height; }
unsigned int CCGLContext::defaultFramebuffer() { return state().framebuffer; }

void CCGLContext::bindDefaultFramebuffer() {
    State& s = state();
    if (!s.ready) return;
    glBindFramebuffer(GL_FRAMEBUFFER, s.framebuffer);
    glViewport(0, 0, s.width, s.height);
}

bool CCGLContext::setFramebufferSize(int width, int height) {
    State& s = state();
    if (width <= 0 || height <= 0) return false;
    if (!s.ready) {
        s.width = width;
        s.height = height;
        return true;
    }
    // Same size: the storage and its contents are kept, and only the binding and viewport are
    // restored.
    if (s.framebuffer && s.width == width && s.height == height) {
        bindDefaultFramebuffer();
        return true;
    }
    if (!s.framebuffer) glGenFramebuffers(1, &s.framebuffer);
    if (!s.colorBuffer) glGenRenderbuffers(1, &s.colorBuffer);
    if (!s.depthStencil) glGenRenderbuffers(1, &s.depthStencil);
    glBindRenderbuffer(GL_RENDERBUFFER, s.colorBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8_OES, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, s.depthStencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8_OES, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, s.framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, s.colorBuffer);
    // One packed buffer serves both attachment points, because core ES 2 has no combined
    // depth-stencil attachment.
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, s.depthStencil);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, s.depthStencil);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        s.error = "offscreen framebuffer incomplete";
        CCLog("%s", s.error.c_str());
        return false;
    }
    // Recorded only after the completeness check, so a failed resize still reports the previous
    // size.
    s.width = width;
    s.height = height;
    glViewport(0, 0, width, height);
    return true;
}

void CCGLContext::shutdown() {
    State& s = state();
    if (s.display == EGL_NO_DISPLAY) return;
    // Deletion has to come before the context is released below, since GL calls need a current
    // context.
    if (s.ready) {
        if (s.framebuffer) glDeleteFramebuffers(1, &s.framebuffer);
        if (s.colorBuffer) glDeleteRenderbuffers(1, &s.colorBuffer);
        if (s.depthStencil) glDeleteRenderbuffers(1, &s.depthStencil);
    }
    s.framebuffer = s.colorBuffer = s.depthStencil = 0;
    eglMakeCurrent(s.display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (s.context != EGL_NO_CONTEXT) eglDestroyContext(s.display, s.context);
    eglTerminate(s.display);
    eglReleaseThread();
    s.context = EGL_NO_CONTEXT;
    s.display = EGL_NO_DISPLAY;
    s.ready = false;
}

}  // namespace cocos2d
