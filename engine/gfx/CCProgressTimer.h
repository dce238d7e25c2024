// A sprite shown in part: a radial sweep from twelve o'clock (clockwise, or anticlockwise when
// reversed) over the given percentage, and the action that runs the percentage.
#pragma once
#include "core/CCActionInterval.h"
#include "core/CCNode.h"
#include "core/CCProtocols.h"
#include "gfx/CCSprite.h"

namespace cocos2d {

enum CCProgressTimerType { kCCProgressTimerTypeRadial, kCCProgressTimerTypeBar };

// The percentage and direction are the timer's own, while colour and opacity live in the sprite.
// Values set without a sprite are lost, and the getters then give white and 255.
class CCProgressTimer : public CCNode, public CCRGBAProtocol {
 public:
  ~CCProgressTimer() override;
  static CCProgressTimer* create(CCSprite* sprite);
  bool initWithSprite(CCSprite* sprite);

  CCSprite* getSprite() const { return m_sprite; }
  void setSprite(CCSprite* sprite);
  CCProgressTimerType getType() const { return m_type; }
  void setType(CCProgressTimerType type) { m_type = type; }
  bool isReverseDirection() const { return m_reverse; }
  void setReverseProgress(bool reverse) { m_reverse = reverse; }
  // Sets the same flag as setReverseProgress(); either name may be used.
  void setReverseDirection(bool reverse) { m_reverse = reverse; }
  // 0 to 100; values outside are held at the ends.
  float getPercentage() const { return m_percentage; }
  void setPercentage(float percentage);

  void setColor(const ccColor3B& color) override;
  const ccColor3B& getColor() override;
  void setOpacity(unsigned char opacity) override;
  unsigned char getOpacity() override;
  // Ignored: the timer passes straight colour and opacity to its polygon, and the getter reports
  // false whatever was set.
  void setOpacityModifyRGB(bool) override {}
  bool isOpacityModifyRGB() override { return false; }

  void draw() override;

 private:
  CCSprite* m_sprite = nullptr;  // retained
  CCProgressTimerType m_type = kCCProgressTimerTypeRadial;
  bool m_reverse = false;
  // Starts at 0, at which draw() shows nothing.
  float m_percentage = 0;
};

// Runs between two fixed percentages, whatever the timer showed before: from 20 to 80, half time
// gives 50. Both ends are known at creation, so reverse() just swaps them.
class CCProgressFromTo : public CCActionInterval {
 public:
  static CCProgressFromTo* create(float duration, float fromPercentage, float toPercentage);
  bool initWithDuration(float duration, float fromPercentage, float toPercentage);
  CCObject* copyWithZone(CCZone* pZone) override;
  CCActionInterval* reverse() override;
  void startWithTarget(CCNode* pTarget) override;
  void update(float time) override;

 private:
  float m_from = 0;
  float m_to = 0;
};

// Runs from the timer's current percentage to a given one. Create it with the end value only.
class CCProgressTo : public CCActionInterval {
 public:
  static CCProgressTo* create(float duration, float percentage);
  bool initWithDuration(float duration, float percentage);
  CCObject* copyWithZone(CCZone* pZone) override;
  void startWithTarget(CCNode* pTarget) override;
  void update(float time) override;

 private:
  // Overwritten at each start on a timer, so copies do not carry it over.
  float m_from = 0;
  float m_to = 0;
};

}  // namespace cocos2d
