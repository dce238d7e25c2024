// The dice that rolls on a button: the dice frames, then the button's own picture again.
#pragma once

namespace cocos2d {
class CCAnimation;
class CCSprite;
}  // namespace cocos2d

namespace DiceAnimation {
constexpr const char* kFrame = "shaizi%03d.png";
constexpr int kFrames = 14;
constexpr float kFrameTime = 1.0f / 30;

// The animation for the button (autoreleased); null, with "dice animation image error:%s" logged,
// when a dice frame is missing.
cocos2d::CCAnimation* build(cocos2d::CCSprite* button);
}  // namespace DiceAnimation
