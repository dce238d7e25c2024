#include "desktop/CCDesktopWindow.h"

#include <SDL.h>

#include <vector>

#include "cocos2d.h"
#include "core/CCKeypadDispatcher.h"
#include "core/CCTouchSimulator.h"
#include "gfx/CCGLRenderer.h"

namespace cocos2d {

namespace {
// Window pixels (origin at the top left) to GL points of the view.
CCPoint viewPoint(int px, int py) {
  CCEGLView* view = CCEGLView::sharedOpenGLView();
  const CCRect& port = view->getViewPortRect();
  const float frameHeight = view->getFrameSize().height;
  const float scaleX = view->getScaleX() > 0 ? view->getScaleX() : 1.f;
  const float scaleY = view->getScaleY() > 0 ? view->getScaleY() : 1.f;
  return CCPoint((static_cast<float>(px) - port.origin.x) / scaleX,
                 (frameHeight - static_cast<float>(py) - port.origin.y) / scaleY);
}
}  // namespace

struct CCDesktopWindow::State {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  int width = 0;
  int height = 0;
  bool mouseDown = false;
  CCTouchSimulator touches;
  std::vector<unsigned char> pixels;
};

CCDesktopWindow::CCDesktopWindow() : m_state(std::make_unique<State>()) {}

CCDesktopWindow::~CCDesktopWindow() {
  if (m_state->texture) SDL_DestroyTexture(m_state->texture);
  if (m_state->renderer) SDL_DestroyRenderer(m_state->renderer);
  if (m_state->window) SDL_DestroyWindow(m_state->window);
  if (m_state->window || SDL_WasInit(SDL_INIT_VIDEO)) SDL_Quit();
}

bool CCDesktopWindow::open(int width, int height, std::string& error) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    error = std::string("no display to open a window on (") + SDL_GetError() + ")";
    return false;
  }
  State& s = *m_state;
  s.window = SDL_CreateWindow("Wendrel Vexa", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, 0);
  if (s.window) s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_SOFTWARE);
  if (s.renderer) {
    s.texture = SDL_CreateTexture(s.renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STREAMING, width, height);
  }
  if (!s.texture) {
    error = std::string("cannot open a window (") + SDL_GetError() + ")";
    return false;
  }
  SDL_RenderSetLogicalSize(s.renderer, width, height);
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
          s.touches.down(0, viewPoint(event.button.x, event.button.y));
        }
        break;
      case SDL_MOUSEMOTION:
        if (s.mouseDown) s.touches.move(0, viewPoint(event.motion.x, event.motion.y));
        break;
      case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT && s.mouseDown) {
          s.mouseDown = false;
          s.touches.up(0, viewPoint(event.button.x, event.button.y));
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
  if (renderer && renderer->readFramePixels(&s.pixels, &w, &h) && w == s.width && h == s.height) {
    SDL_UpdateTexture(s.texture, nullptr, s.pixels.data(), w * 4);
  }
  SDL_RenderClear(s.renderer);
  SDL_RenderCopy(s.renderer, s.texture, nullptr, nullptr);
  SDL_RenderPresent(s.renderer);
}

}  // namespace cocos2d
