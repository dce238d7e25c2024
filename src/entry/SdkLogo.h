// The splash: the publisher logo on white, held for 1.1 s, then fading, and after 2 s the
// version check is pushed on top of it.
#pragma once
#include <functional>
#include <string>

#include "core/CCLayer.h"

namespace cocos2d {
class CCScene;
class CCSprite;
}  // namespace cocos2d

class SdkLogo : public cocos2d::CCLayerColor {
public:
    static constexpr float kCheckInterval = 0.01f;
    static constexpr float kFadeStart = 1.1f;
    static constexpr float kHandOver = 2.0f;
    static constexpr int kFadeStep = 2;

    // A scene with the splash layer; an empty scene when the layer cannot be made.
    static cocos2d::CCScene* createWithSpriteFrameName(const char* fileName);
    static SdkLogo* create(const char* fileName);

    // The scene pushed at the hand-over: the version check, set by whoever builds it.
    using NextScene = std::function<cocos2d::CCScene*()>;
    static void setNextScene(NextScene next);

    bool initWithFile(const char* fileName);
    void onEnter() override;
    void lifeCycleCheck(float dt);

    cocos2d::CCSprite* getLogo() const { return m_logo; }
    int getLogoOpacity() const { return m_opacity; }
    float getElapsed() const { return m_elapsed; }
    bool hasHandedOver() const { return m_handedOver; }

private:
    cocos2d::CCSprite* m_logo = nullptr;
    int m_opacity = 255;
    float m_elapsed = 0;
    bool m_handedOver = false;
};
