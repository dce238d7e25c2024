#include "core/CCTouchSimulator.h"

#include "core/CCDirector.h"
#include "core/CCSet.h"
#include "core/CCTouch.h"
#include "core/CCTouchDispatcher.h"

NS_CC_BEGIN

CCTouchSimulator::CCTouchSimulator(CCTouchDispatcher* dispatcher) : m_dispatcher(dispatcher) {
  CC_SAFE_RETAIN(m_dispatcher);
}

CCTouchSimulator::~CCTouchSimulator() {
  for (auto& [id, t] : m_touches) {
    t->release();
  }
  CC_SAFE_RELEASE(m_dispatcher);
}

CCTouchDispatcher* CCTouchSimulator::dispatcher() const {
  return m_dispatcher ? m_dispatcher : CCDirector::sharedDirector()->getTouchDispatcher();
}

void CCTouchSimulator::send(CCTouch* touch, unsigned int phase) {
  CCSet* set = new CCSet();
  set->addObject(touch);
  CCEvent* event = new CCEvent();
  dispatcher()->touches(set, event, phase);
  event->release();
  set->release();
}

namespace {
CCPoint toView(const CCPoint& gl) { return CCDirector::sharedDirector()->convertToUI(gl); }
}  // namespace

CCTouch* CCTouchSimulator::down(int id, const CCPoint& p) {
  if (m_touches.count(id)) {
    return m_touches[id];
  }
  CCTouch* t = new CCTouch();
  CCPoint v = toView(p);
  t->setTouchInfo(id, v.x, v.y);
  m_touches[id] = t;
  send(t, kCCTouchBegan);
  return t;
}

void CCTouchSimulator::move(int id, const CCPoint& p) {
  auto it = m_touches.find(id);
  if (it == m_touches.end()) {
    return;
  }
  CCPoint v = toView(p);
  it->second->setTouchInfo(id, v.x, v.y);
  send(it->second, kCCTouchMoved);
}

void CCTouchSimulator::up(int id, const CCPoint& p) {
  auto it = m_touches.find(id);
  if (it == m_touches.end()) {
    return;
  }
  CCTouch* t = it->second;
  m_touches.erase(it);
  CCPoint v = toView(p);
  t->setTouchInfo(id, v.x, v.y);
  send(t, kCCTouchEnded);
  t->release();
}

void CCTouchSimulator::up(int id) {
  auto it = m_touches.find(id);
  if (it != m_touches.end()) {
    up(id, it->second->getLocation());
  }
}

void CCTouchSimulator::cancel(int id) {
  auto it = m_touches.find(id);
  if (it == m_touches.end()) {
    return;
  }
  CCTouch* t = it->second;
  m_touches.erase(it);
  send(t, kCCTouchCancelled);
  t->release();
}

void CCTouchSimulator::tap(const CCPoint& p) {
  down(0, p);
  up(0, p);
}

void CCTouchSimulator::drag(const CCPoint& a, const CCPoint& b, int steps) {
  down(0, a);
  for (int i = 1; i <= steps; ++i) {
    float f = static_cast<float>(i) / static_cast<float>(steps);
    move(0, a + (b - a) * f);
  }
  up(0, b);
}

void CCTouchSimulator::cancelAll() {
  while (!m_touches.empty()) {
    cancel(m_touches.begin()->first);
  }
}

CCTouch* CCTouchSimulator::touch(int id) const {
  auto it = m_touches.find(id);
  return it == m_touches.end() ? nullptr : it->second;
}

NS_CC_END
