#include "desktop/CCDesktopWindow.h"

#include <SDL.h>

#include <vector>

#include "cocos2d.h"
#include "core/CCKeypadDispatcher.h"
#include "core/CCTouchSimulator.h"
#include "desktop/CCDesktopMain.h"
#include "gfx/CCGLContext.h"
#include "gfx/CCGLRenderer.h"

namespace cocos2d {


struct CCDesktopWindow::State {
  SDL_Window* window = nullptr;
  int width = 0;
  int height = 0;
  bool mouseDown = false;
  CCTouchSimulator touches;
  std::vector<unsigned char> pixels;
};

CCDesktopWindow::CCDesktopWindow() : m_state(std::make_unique<State>()) {}

CCDesktopWindow::~CCDesktopWindow() {
  if (m_state->window) SDL_DestroyWindow(m_state->window);
  if (m_state->window || SDL_WasInit(SDL_INIT_VIDEO)) SDL_Quit();
}

bool CCDesktopWindow::open(int width, int height, std::string& error) {
  if (!SDL_getenv("SDL_VIDEODRIVER") && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) {
    error = "no display to open a window on (set DISPLAY or WAYLAND_DISPLAY)";
    return false;
  }
  // The drawing context comes first: made after SDL's display connection, Mesa refuses to make
  // the surfaceless context current.
  CCGLContext::ensure();
  // The window's pixels go through plain shared memory: an accelerated window surface would want
  // a GL context of its own beside the game's.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    error = std::string("no display to open a window on (") + SDL_GetError() + ")";
    return false;
  }
  // Without a display SDL may fall back to a driver with no screen (the console's, a dummy); only
  // one that shows on a desktop counts, unless a driver was asked for by name.
  const char* driver = SDL_GetCurrentVideoDriver();
  const std::string name = driver ? driver : "";
  if (!SDL_getenv("SDL_VIDEODRIVER") && name != "x11" && name != "wayland") {
    error = "no display to open a window on (set DISPLAY or WAYLAND_DISPLAY)";
    return false;
  }
  State& s = *m_state;
  s.window = SDL_CreateWindow("Wendrel Vexa", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, 0);
  if (!s.window || !SDL_GetWindowSurface(s.window)) {
    error = std::string("cannot open a window (") + SDL_GetError() + ")";
    return false;
  }
  s.width = width;
  s.height = height;
  return true;
}

bool CCDesktopWindow::pumpEvents() {
  State& s = *m_state;
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    switch (event.type) {
      case SDL_QUIT: return false;
      case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT && !s.mouseDown) {
          s.mouseDown = true;
          s.touches.down(0, ccFramePointToView(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
        }
        break;
      case SDL_MOUSEMOTION:
        if (s.mouseDown) s.touches.move(0, ccFramePointToView(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
        break;
      case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT && s.mouseDown) {
          s.mouseDown = false;
          s.touches.up(0, ccFramePointToView(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
        }
        break;
      case SDL_KEYDOWN:
        if (event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat) {
          if (CCKeypadDispatcher* keys = CCDirector::sharedDirector()->getKeypadDispatcher()) {
            keys->dispatchKeypadMSG(kTypeBackClicked);
          }
        }
        break;
      default: break;
    }
  }
  return true;
}

void CCDesktopWindow::present() {
  State& s = *m_state;
  int w = 0;
  int h = 0;
  CCGLRenderer* renderer = CCGLRenderer::sharedRenderer();
  SDL_Surface* target = SDL_GetWindowSurface(s.window);
  if (!target || !renderer || !renderer->readFramePixels(&s.pixels, &w, &h) || w != s.width || h != s.height) {
    return;
  }
  SDL_Surface* frame =
      SDL_CreateRGBSurfaceWithFormatFrom(s.pixels.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ABGR8888);
  if (frame) {
    SDL_BlitSurface(frame, nullptr, target, nullptr);
    SDL_FreeSurface(frame);
    SDL_UpdateWindowSurface(s.window);
  }
}

}  // namespace cocos2d
