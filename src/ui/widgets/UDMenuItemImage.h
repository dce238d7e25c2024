// The engine's image menu item with the buttons' press feedback: shrink and brighten while
// selected, spring back on release.
#pragma once
#include "ext/CCStandardLoaders.h"
#include "gfx/CCMenuItem.h"
#include "ui/ccb/CcbObject.h"

class UDMenuItemImage : public cocos2d::CCMenuItemImage {
public:
    static constexpr int kSpringActionTag = 112;
    static constexpr float kShrinkDelta = 0.1f;
    static constexpr float kZoomDelta = 0.25f;

    static UDMenuItemImage* create();
    static UDMenuItemImage* create(const char* normalImage, const char* selectedImage);

    void activate() override;
    void selected() override;
    void unselected() override;

    virtual bool getZoomWhenTouch() const { return m_zoomWhenTouch; }
    virtual void setZoomWhenTouch(bool zoom) { m_zoomWhenTouch = zoom; }
    virtual bool getHightlightWhenTouch() const { return m_hightlightWhenTouch; }
    virtual void setHightlightWhenTouch(bool on) { m_hightlightWhenTouch = on; }

    // The content size grows by 2 dx by 2 dy.
    void extendTouchArea(float dx, float dy);
    void zoomEnd();

    float getBaseScaleX() const { return m_baseScaleX; }
    float getBaseScaleY() const { return m_baseScaleY; }
    cocos2d::CCNode* getHighlightedImage() const { return m_highlighted; }

private:
    void springBack();

    bool m_zoomWhenTouch = true;
    bool m_hightlightWhenTouch = true;
    float m_baseScaleX = 0;
    float m_baseScaleY = 0;
    cocos2d::CCNode* m_highlighted = nullptr;  // one of the item's own images
};

class UDMenuItemImageLoader
    : public ccbClassLoader<UDMenuItemImage, UDMenuItemImageLoader, cocos2d::extension::CCMenuItemImageLoader> {};
