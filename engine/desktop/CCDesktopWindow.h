// The desktop program's on-screen window (SDL2): shows each drawn frame, turns the mouse into
// touches and the Escape key into the back key.
#pragma once
#include <memory>
#include <string>

namespace cocos2d {

class CCTouchSimulator;

class CCDesktopWindow {
 public:
  CCDesktopWindow();
  ~CCDesktopWindow();
  CCDesktopWindow(const CCDesktopWindow&) = delete;
  CCDesktopWindow& operator=(const CCDesktopWindow&) = delete;

  // False with a one-line reason when no window can be opened (no display, no video driver).
  bool open(int width, int height, std::string& error);
  // Passes the window's events on; false once the window was closed.
  bool pumpEvents();
  // Shows the frame drawn last.
  void present();

 private:
  struct State;
  std::unique_ptr<State> m_state;
};

}  // namespace cocos2d
