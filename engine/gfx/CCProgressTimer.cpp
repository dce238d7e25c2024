/*
 * Draws a share of a circle as a filled polygon cut to the node's rectangle, and provides two
 * timed actions that change that share. The timer takes its size, colour and opacity from a
 * retained sprite, but draws a flat shape instead of the sprite's picture. The actions reach the
 * timer through a dynamic_cast in update(), so on any other kind of node they run without effect.
 * They set the percentage through setPercentage(), which keeps it within 0 to 100.
 */
#include "gfx/CCProgressTimer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "core/CCActionCopy.h"
#include "gfx/CCDrawingPrimitives.h"

namespace cocos2d {

namespace {
// Segments in a full turn, 7.5 degrees each. Smaller shares use proportionally fewer.
constexpr int kArcSegments = 48;
}

CCProgressTimer::~CCProgressTimer() { CC_SAFE_RELEASE(m_sprite); }

CCProgressTimer* CCProgressTimer::create(CCSprite* sprite) {
  auto* timer = new CCProgressTimer();
  if (!timer->initWithSprite(sprite)) {
    delete timer;
    return nullptr;
  }
  timer->autorelease();
  return timer;
}

bool CCProgressTimer::initWithSprite(CCSprite* sprite) {
  if (!CCNode::init()) return false;
  setAnchorPoint(CCPoint(0.5f, 0.5f));
  setSprite(sprite);
  return true;
}

// The new sprite is retained before the old one is released, in case the old one holds the last
// reference to it. The content size is copied only here, so a sprite that changes size later does
// not resize the timer.
void CCProgressTimer::setSprite(CCSprite* sprite) {
  if (sprite == m_sprite) return;
  CC_SAFE_RETAIN(sprite);
  CC_SAFE_RELEASE(m_sprite);
  m_sprite = sprite;
  setContentSize(sprite ? sprite->getContentSize() : CCSizeZero);
}

void CCProgressTimer::setPercentage(float percentage) { m_percentage = std::clamp(percentage, 0.0f, 100.0f); }

void CCProgressTimer::setColor(const ccColor3B& color) {
  if (m_sprite) m_sprite->setColor(color);
}

const ccColor3B& CCProgressTimer::getColor() {
  // Static because the function returns a reference, which must stay valid when there is no sprite
  // to refer to.
  static const ccColor3B kWhite = {255, 255, 255};
  return m_sprite ? m_sprite->getColor() : kWhite;
}

void CCProgressTimer::setOpacity(unsigned char opacity) {
  if (m_sprite) m_sprite->setOpacity(opacity);
}

unsigned char CCProgressTimer::getOpacity() { return m_sprite ? m_sprite->getOpacity() : 255; }

void CCProgressTimer::draw() {
  // The shown part is a solid sector in the sprite's colour and opacity: the mask pictures the
  // game puts under a timer are plain round shades.
  if (!m_sprite || m_percentage <= 0) return;
  const CCSize size = getContentSize();
  const CCPoint centre(size.width / 2, size.height / 2);
  // Half the diagonal, so the arc reaches the corners: a 60 by 80 node gives 50.
  const float radius = std::hypot(size.width, size.height) / 2;
  const float sweep = 2 * std::numbers::pi_v<float> * m_percentage / 100;
  const ccColor3B c = m_sprite->getColor();
  const ccColor4F colour = {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, m_sprite->getOpacity() / 255.0f};
  std::vector<CCPoint> fan{centre};
  // At 25 percent this gives 12 steps. At 1 percent 0.48 is cut to 0, and the minimum of 1 keeps a
  // sliver visible and the division below valid.
  const int steps = std::max(1, static_cast<int>(kArcSegments * m_percentage / 100));
  for (int i = 0; i <= steps; ++i) {
    const float along = sweep * static_cast<float>(i) / static_cast<float>(steps);
    // Angles grow anticlockwise from the positive x axis, so a quarter turn points up and
    // subtracting runs clockwise.
    const float angle = std::numbers::pi_v<float> / 2 + (m_reverse ? along : -along);
    CCPoint p(centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle));
    // Pulls the arc back onto the rectangle. In a 100 by 100 node the first point, about (50,
    // 120.7), becomes (50, 100).
    p.x = std::clamp(p.x, 0.0f, size.width);
    p.y = std::clamp(p.y, 0.0f, size.height);
    fan.push_back(p);
  }
  ccDrawSolidPoly(fan.data(), static_cast<unsigned>(fan.size()), colour);
}

CCProgressFromTo* CCProgressFromTo::create(float duration, float fromPercentage, float toPercentage) {
  auto* action = new CCProgressFromTo();
  action->initWithDuration(duration, fromPercentage, toPercentage);
  action->autorelease();
  return action;
}

bool CCProgressFromTo::initWithDuration(float duration, float fromPercentage, float toPercentage) {
  CCActionInterval::initWithDuration(duration);
  m_from = fromPercentage;
  m_to = toPercentage;
  return true;
}

CCObject* CCProgressFromTo::copyWithZone(CCZone* pZone) {
  auto* copy = ccCopyTarget<CCProgressFromTo>(pZone);
  // Carries the new object down to the base class, so that it fills this copy and does not make
  // another.
  CCZone zone(copy);
  CCActionInterval::copyWithZone(&zone);
  copy->initWithDuration(m_fDuration, m_from, m_to);
  return copy;
}

CCActionInterval* CCProgressFromTo::reverse() { return create(m_fDuration, m_to, m_from); }

void CCProgressFromTo::startWithTarget(CCNode* pTarget) { CCActionInterval::startWithTarget(pTarget); }

void CCProgressFromTo::update(float time) {
  if (auto* timer = dynamic_cast<CCProgressTimer*>(m_pTarget)) timer->setPercentage(m_from + (m_to - m_from) * time);
}

CCProgressTo* CCProgressTo::create(float duration, float percentage) {
  auto* action = new CCProgressTo();
  action->initWithDuration(duration, percentage);
  action->autorelease();
  return action;
}

bool CCProgressTo::initWithDuration(float duration, float percentage) {
  CCActionInterval::initWithDuration(duration);
  m_to = percentage;
  return true;
}

CCObject* CCProgressTo::copyWithZone(CCZone* pZone) {
  auto* copy = ccCopyTarget<CCProgressTo>(pZone);
  CCZone zone(copy);
  CCActionInterval::copyWithZone(&zone);
  copy->initWithDuration(m_fDuration, m_to);
  return copy;
}

void CCProgressTo::startWithTarget(CCNode* pTarget) {
  CCActionInterval::startWithTarget(pTarget);
  // The start is read when the action starts, so running it again continues from the timer's
  // percentage at that moment. From 30 to 80, half time gives 55.
  if (auto* timer = dynamic_cast<CCProgressTimer*>(pTarget)) m_from = timer->getPercentage();
}

void CCProgressTo::update(float time) {
  if (auto* timer = dynamic_cast<CCProgressTimer*>(m_pTarget)) timer->setPercentage(m_from + (m_to - m_from) * time);
}

}  // namespace cocos2d
