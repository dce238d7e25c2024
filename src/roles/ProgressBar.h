// The timed cast bar near the bottom of the screen: it fills while the hero casts, uses an item
// or gathers, and tells its delegate once when full. The action rules read openedView to refuse
// or break off what must not overlap a cast.
#pragma once
#include "gfx/CCSprite.h"

class StrokeLabel;

enum kProgressType {
    kProgressSkill = 0,
    kProgressItem = 1,
    kProgressContact = 2,
};

class ProgressBarDelegate {
public:
    virtual ~ProgressBarDelegate() = default;
    virtual void progressEndCallback(cocos2d::CCObject* object) {}
};

class ProgressBar : public cocos2d::CCSprite {
public:
    static constexpr const char* kBackgroundFrame = "main_panel_jindutiao01_bg.png";
    static constexpr const char* kLineFrame = "main_panel_jindutiao01_line.png";
    static constexpr const char* kBrokenLineFrame = "main_panel_jindutiao01_line2.png";
    static constexpr const char* kGlowFrame = "main_panel_jindutiao01_guang.png";
    static constexpr const char* kRingFrame = "main_panel_jindutiao01_quan.png";
    static constexpr int kTag = 105;
    static constexpr int kRingTag = 1;
    static constexpr float kBaseY = 200;
    static constexpr float kBreakOffFade = 1.0f;
    static constexpr int kCastingState = 4;

    // The bar on screen, from entry to exit.
    static ProgressBar* openedView;

    static ProgressBar* create(float duration, const char* text, kProgressType type);
    ~ProgressBar() override;

    void setDelegate(ProgressBarDelegate* delegate, cocos2d::CCObject* object);
    void run();
    void breakOff();
    kProgressType getType() const { return m_type; }
    void setType(kProgressType type) { m_type = type; }
    float getDuration() const { return m_duration; }

    cocos2d::CCSprite* getLine() const { return m_line; }
    cocos2d::CCSprite* getGlow() const { return m_glow; }
    StrokeLabel* getLabel() const { return m_label; }

    void onEnter() override;
    void onExit() override;
    void draw() override;

private:
    bool init(float duration, const char* text, kProgressType type);
    void placeGlow();
    void releaseHero();
    void _end();
    void removeSelf();

    cocos2d::CCObject* m_object = nullptr;
    float m_duration = 0;
    cocos2d::CCSprite* m_line = nullptr;
    cocos2d::CCSprite* m_glow = nullptr;
    cocos2d::CCSprite* m_ring = nullptr;
    StrokeLabel* m_label = nullptr;
    ProgressBarDelegate* m_delegate = nullptr;
    kProgressType m_type = kProgressSkill;
};
