// A one-line notice on a title bar in the middle of the screen: it stays 2 s, then fades out.
// One at a time: a new notice replaces the one before it at once.
#pragma once
#include <string>

#include "core/CCLayer.h"
#include "core/ccTypes.h"

namespace cocos2d {
class CCLabelTTF;
}

class FadeAlertView : public cocos2d::CCLayer {
public:
    static constexpr float kHoldSeconds = 2.0f;
    static constexpr float kStepSeconds = 0.03f;
    static constexpr int kOpacityStep = 5;

    // Removes the notice on screen, if any, and makes a new one.
    static FadeAlertView* shared();
    // The notice on screen (or made and not yet gone), or null.
    static FadeAlertView* current();
    ~FadeAlertView() override;

    void show(std::string text, const cocos2d::ccColor3B& colour, int fontSize, const char* fontName);

    cocos2d::CCLabelTTF* getLabel() { return m_label; }
    cocos2d::CCNode* getBackground() { return m_background; }
    int getOpacityCounter() const { return m_opacity; }

private:
    FadeAlertView() = default;
    void step(float dt);

    float m_hold = kHoldSeconds;
    float m_elapsed = 0;
    cocos2d::CCLabelTTF* m_label = nullptr;
    cocos2d::CCNode* m_background = nullptr;
    int m_opacity = 255;
};
