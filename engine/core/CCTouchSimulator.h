// Drives the director's touch dispatcher the way the platform would, for tests and tools.
// Points are GL points (origin bottom-left). Each finger id keeps one CCTouch from down to
// up or cancel, so every delegate sees the same object.
#pragma once

#include <map>

#include "core/CCGeometry.h"

NS_CC_BEGIN

class CCTouch;
class CCTouchDispatcher;

class CCTouchSimulator {
 public:
  // Null dispatches through the director's dispatcher.
  explicit CCTouchSimulator(CCTouchDispatcher* dispatcher = nullptr);
  ~CCTouchSimulator();
  CCTouchSimulator(const CCTouchSimulator&) = delete;
  CCTouchSimulator& operator=(const CCTouchSimulator&) = delete;

  // A down for an id that is already down is ignored, as are moves and ups of unknown ids.
  CCTouch* down(int id, const CCPoint& p);
  void move(int id, const CCPoint& p);
  void up(int id, const CCPoint& p);
  void up(int id);
  void cancel(int id);
  // Down and up at one point with finger 0.
  void tap(const CCPoint& p);
  // Down at a, `steps` moves evenly to b, up at b.
  void drag(const CCPoint& a, const CCPoint& b, int steps = 4);
  // Cancels every finger still down.
  void cancelAll();
  CCTouch* touch(int id) const;

 private:
  CCTouchDispatcher* dispatcher() const;
  void send(CCTouch* touch, unsigned int phase);

  CCTouchDispatcher* m_dispatcher;
  std::map<int, CCTouch*> m_touches;
};

NS_CC_END
