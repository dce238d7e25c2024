// A vertical scroll bar beside one of the engine's scroll views: the thumb's height shows how much
// of the content is visible and its place how far the view is scrolled.
#pragma once
#include "ext/CCScrollView.h"
#include "gfx/CCScale9Sprite.h"

class ScrollIndicator : public cocos2d::extension::CCScale9Sprite {
public:
    static constexpr const char* kTrackFrame = "scrollbar_down.png";
    static constexpr const char* kThumbFrame = "scrollbar_up.png";
    static constexpr float kMarginExtra = 3;

    static ScrollIndicator* create(cocos2d::extension::CCScrollView* view);
    ~ScrollIndicator() override;

    virtual cocos2d::extension::CCScrollView* getTarget() const { return m_target; }
    virtual void setTarget(cocos2d::extension::CCScrollView* view);

    void resetLocation();
    void draw() override;
    cocos2d::extension::CCScale9Sprite* getThumb() const { return m_thumb; }

private:
    bool init(cocos2d::extension::CCScrollView* view);
    void placeMargins();

    cocos2d::extension::CCScrollView* m_target = nullptr;
    cocos2d::extension::CCScale9Sprite* m_thumb = nullptr;
    float m_topMargin = 0;
    float m_travel = 0;
    float m_minThumbHeight = 0;
};
