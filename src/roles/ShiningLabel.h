// A button-font label with a small glow that sweeps across it from left to right once every 3 s.
#pragma once
#include <string>

#include "core/CCNode.h"
#include "core/ccTypes.h"

namespace cocos2d {
class CCSprite;
}

class ShiningLabel : public cocos2d::CCNode {
public:
    static constexpr const char* kFont = "font/font_button.fnt";
    static constexpr const char* kGlowPicture = "data/particle/circleDot.png";
    static constexpr float kPeriodSeconds = 3.0f;
    static constexpr float kSweepSeconds = 1.0f;
    static constexpr float kGlowScaleX = 0.5f;
    static constexpr float kGlowScaleY = 0.6f;
    static constexpr float kGlowSkew = 20.0f;
    static constexpr unsigned char kGlowOpacity = 150;
    // The label when the button font is missing.
    static constexpr const char* kFallbackFont = "Bold";
    static constexpr float kFallbackSize = 20;

    static ShiningLabel* create(const std::string& text);
    bool initWithString(const std::string& text);

    void setString(const std::string& text);
    std::string getString() const;
    void setColor(const cocos2d::ccColor3B& colour);
    cocos2d::ccColor3B getColor() const;
    cocos2d::CCNode* getLabel() const { return m_label; }
    // Null when the glow picture is missing: the label shows without it.
    cocos2d::CCSprite* getGlow() const { return m_glow; }

private:
    // The glow's run over the label's width, again after every period.
    void restartSweep();

    cocos2d::CCNode* m_label = nullptr;  // a child
    cocos2d::CCSprite* m_glow = nullptr;  // a child
};
