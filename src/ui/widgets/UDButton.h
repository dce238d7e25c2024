// The game's button: a grey-able sprite that takes touches itself, shrinks while pressed and
// springs back with a small overshoot, brightens while pressed, can show a pressed frame, refuses
// touches during a cool-down after a click, and calls one target on click.
#pragma once
#include <cstdint>

#include "ui/UIHandle.h"
#include "ui/widgets/GraySprite.h"

namespace cocos2d {
class CCSpriteFrame;
}

class UDButton : public GraySprite, public UIHandleTouchDelegate {
public:
    static constexpr const char* kLoaderName = "UDButton";
    static constexpr int kShrinkActionTag = 111;
    static constexpr int kSpringActionTag = 112;
    static constexpr int kDefaultTouchPriority = -128;
    // A release this close to where the touch started clicks even outside the touch rectangle.
    static constexpr float kClickAllowance = 20.0f;
    static constexpr float kShrinkDuration = 0.12f;
    static constexpr float kSpringUpDuration = 0.15f;
    static constexpr float kSpringBackDuration = 0.12f;
    static constexpr float kEaseRate = 2.0f;

    UDButton();
    ~UDButton() override;

    static UDButton* create();
    static UDButton* createWithSpriteFrameName(const char* name);

    void onEnter() override;
    void onExit() override;
    bool onAssignCCBCustomProperty(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::extension::CCBValue* pCCBValue) override;
    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override {
        return false;
    }

    bool willSwallowTouchForTarget(cocos2d::CCNode* node) override;
    bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    void ccTouchMoved(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    void ccTouchEnded(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    // A touch taken away (system interruption) springs back and shows the rest frame, no click.
    void ccTouchCancelled(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;

    virtual const cocos2d::CCRect& getTouchRect() const { return m_touchRect; }
    virtual void setTouchRect(const cocos2d::CCRect& rect) { m_touchRect = rect; }
    virtual bool getSwallowTouch() const { return m_swallowTouch; }
    virtual void setSwallowTouch(bool swallow) { m_swallowTouch = swallow; }
    virtual bool getAllowTouchMove() const { return m_allowTouchMove; }
    virtual void setAllowTouchMove(bool allow) { m_allowTouchMove = allow; }
    virtual int32_t getColdTime() const { return m_coldTime; }
    virtual void setColdTime(int32_t ms) { m_coldTime = ms; }
    virtual bool getZoomWhenTouch() const { return m_zoomWhenTouch; }
    virtual void setZoomWhenTouch(bool zoom) { m_zoomWhenTouch = zoom; }
    virtual float getZoomDelta() const { return m_zoomDelta; }
    virtual void setZoomDelta(float delta) { m_zoomDelta = delta; }
    virtual float getShrinkDelta() const { return m_shrinkDelta; }
    virtual void setShrinkDelta(float delta) { m_shrinkDelta = delta; }
    virtual bool getHightlightWhenTouch() const { return m_hightlightWhenTouch; }
    virtual void setHightlightWhenTouch(bool on) { m_hightlightWhenTouch = on; }
    virtual cocos2d::CCSpriteFrame* getNormalImage() const { return m_normalImage; }
    virtual void setNormalImage(cocos2d::CCSpriteFrame* frame);
    virtual cocos2d::CCSpriteFrame* getHightImage() const { return m_hightImage; }
    virtual void setHightImage(cocos2d::CCSpriteFrame* frame);
    // End of the spring-back: the highlight goes off.
    virtual void zoomEnd();

    void setEnabled(bool enabled, bool greyChildren, bool grey);
    bool isEnabled() const { return m_enabled; }
    // Used at the next registration (entering the scene).
    void setTouchPriority(int priority) { m_touchPriority = priority; }
    int getTouchPriority() const { return m_touchPriority; }
    // Origin (x, y); negative x, y widen to the left and below, negative right, top shrink.
    void extendTouchRect(float x, float y, float right, float top);

    // One target for all three: registering any of them replaces the target.
    void registerHighlightCallFunc(cocos2d::CCObject* target, cocos2d::SEL_CallFunc fn);
    void registerCallFunc(cocos2d::CCObject* target, cocos2d::SEL_CallFunc fn);
    void registerMenuHandler(cocos2d::CCObject* target, cocos2d::SEL_MenuHandler fn);
    cocos2d::CCObject* getCallbackTarget() const { return m_target; }

    float getBaseScaleX() const { return m_baseScaleX; }
    float getBaseScaleY() const { return m_baseScaleY; }

protected:
    // The shrink-and-record step of a press.
    void pressFeedback();
    // The spring-back with the given overshoot, or the highlight off when not zooming.
    void releaseFeedback(float overshoot);
    // Click test and callbacks of a release (steps after the feedback).
    void releaseClick(cocos2d::CCTouch* pTouch);
    bool isShownUpToScene();
    bool containsTouch(cocos2d::CCTouch* pTouch);
    void showNormalImage();
    void highlightOff();

    cocos2d::CCRect m_touchRect;
    bool m_swallowTouch = true;
    bool m_allowTouchMove = true;
    int32_t m_coldTime = 0;
    bool m_zoomWhenTouch = true;
    float m_zoomDelta = 0.25f;
    float m_shrinkDelta = 0.1f;
    bool m_hightlightWhenTouch = true;
    cocos2d::CCSpriteFrame* m_normalImage = nullptr;
    cocos2d::CCSpriteFrame* m_hightImage = nullptr;
    bool m_enabled = true;
    int m_touchPriority = kDefaultTouchPriority;
    cocos2d::CCObject* m_target = nullptr;
    cocos2d::SEL_CallFunc m_highlightFunc = nullptr;
    cocos2d::SEL_CallFunc m_clickFunc = nullptr;
    cocos2d::SEL_MenuHandler m_menuHandler = nullptr;
    bool m_moved = false;
    int64_t m_lastClickTime = 0;
    float m_baseScaleX = 0;
    float m_baseScaleY = 0;
    bool m_registered = false;
};

class UDButtonLoader : public ccbClassLoader<UDButton, UDButtonLoader, cocos2d::extension::CCSpriteLoader> {};
