// The horizontal value slider of the game's windows, read from a layout that supplies its track,
// fill, thumb and value label. The thumb moves only inside the allowed range; touches come through
// the window root.
#pragma once
#include "ext/CCStandardLoaders.h"
#include "gfx/CCLabelBMFont.h"
#include "gfx/CCScale9Sprite.h"
#include "gfx/CCSprite.h"
#include "ui/UIHandle.h"
#include "ui/ccb/CcbObject.h"

class UDSlider;
typedef void (cocos2d::CCObject::*SEL_UDSliderHandler)(UDSlider*);
// The C-style cast turns a member function of a CCObject subclass into the general handler type.
// It also accepts a function of the wrong signature, so the handler must really take one UDSlider*
// and the target must be an object of the class named in the selector.
#define udslider_selector(_SELECTOR) (SEL_UDSliderHandler)(&_SELECTOR)

class UDSlider : public ccbClass<UDSlider, cocos2d::CCNode>, public UIHandleTouchDelegate {
public:
    static constexpr float kDefaultLength = 350;
    static constexpr float kMinFillWidth = 10;

    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;

    // These four pairs are bare accessors: a setter swaps the pointer and does nothing else. It
    // takes no reference, moves no sprite and leaves m_dirty alone. A getter may return null,
    // since the pointers start that way.
    virtual cocos2d::extension::CCScale9Sprite* getSliderBg() const { return m_sliderBg; }
    virtual void setSliderBg(cocos2d::extension::CCScale9Sprite* node) { m_sliderBg = node; }
    virtual cocos2d::extension::CCScale9Sprite* getProgressSprite() const { return m_progressSprite; }
    virtual void setProgressSprite(cocos2d::extension::CCScale9Sprite* node) { m_progressSprite = node; }
    virtual cocos2d::CCSprite* getThumbSprite() const { return m_thumbSprite; }
    virtual void setThumbSprite(cocos2d::CCSprite* node) { m_thumbSprite = node; }
    virtual cocos2d::CCLabelBMFont* getValueLab() const { return m_valueLab; }
    virtual void setValueLab(cocos2d::CCLabelBMFont* node) { m_valueLab = node; }
    bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    void ccTouchMoved(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    void ccTouchEnded(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    void visit() override;

    // All four arguments are floats, so a swapped pair compiles without complaint; the order is
    // minimum, maximum, value, length.
    void initWithValue(float min, float max, float value, float length);
    void setSliderLenght(float length);
    void setMinimumValue(float v);
    void setMaximumValue(float v);
    void setMaximumAllowedValue(float v);
    void setMinimumAllowedValue(float v);
    float getMinimumValue() const { return m_minimumValue; }
    float getMaximumValue() const { return m_maximumValue; }
    float getMaximumAllowedValue() const { return m_maximumAllowedValue; }
    float getMinimumAllowedValue() const { return m_minimumAllowedValue; }
    // The class has no field for the current value. What it keeps is the thumb's place in
    // m_thumbX, together with the limits, so a change to either side has to keep the two in step.
    float getValue() const;
    void setValue(float v);
    void setThumbPositionX(float x);
    void setUseProgressBar(bool use);
    bool getUseProgressBar() const { return m_useProgressBar; }
    void setShowValueLab(bool show);

    // Plain reads of stored positions: none of these getters computes a layout, so they show what
    // was last written to the fields and give 0 for the positions before that.
    float getTrackStartX() const { return m_trackStartX; }
    float getTrackEndX() const { return m_trackEndX; }
    float getMinAllowedX() const { return m_minAllowedX; }
    float getMaxAllowedX() const { return m_maxAllowedX; }
    float getThumbX() const { return m_thumbX; }
    float getTrackLength() const { return m_trackLength; }
    // Reading the flag does not clear it.
    bool isDirty() const { return m_dirty; }

    void registerValueChangeingCallBack(cocos2d::CCObject* target, SEL_UDSliderHandler fn);
    void registerValueChangedCallBack(cocos2d::CCObject* target, SEL_UDSliderHandler fn);
    void removeValueChangeingCallBack();
    void removeValueChangedCallBack();

private:
    float thumbWidth() const;
    float backgroundX() const;
    // The width of the whole scale, not of the allowed part: limits of 20 and 70 give 50 whatever
    // the allowed values are. It is 0 when both limits are equal and negative when they are
    // reversed, so check it before dividing by it.
    float range() const { return m_maximumValue - m_minimumValue; }
    // Where a value sits on the track; an empty range or track puts every value at the start.
    float xOfValue(float v) const;
    void replace();
    void moveThumb(float x);
    void refreshProgress();
    void valueChanging();
    bool touchInSlider(cocos2d::CCTouch* touch);

    cocos2d::extension::CCScale9Sprite* m_sliderBg = nullptr;
    cocos2d::extension::CCScale9Sprite* m_progressSprite = nullptr;
    cocos2d::CCSprite* m_thumbSprite = nullptr;
    cocos2d::CCLabelBMFont* m_valueLab = nullptr;
    bool m_dirty = false;
    // The allowed limits start equal to the full ones, 0 to 100, so a new slider restricts nothing
    // until they are narrowed.
    float m_minimumValue = 0;
    float m_maximumValue = 100;
    float m_maximumAllowedValue = 100;
    float m_minimumAllowedValue = 0;
    bool m_useProgressBar = true;
    float m_trackStartX = 0;
    float m_trackEndX = 0;
    float m_minAllowedX = 0;
    float m_maxAllowedX = 0;
    float m_thumbX = 0;
    float m_trackLength = kDefaultLength;
    // Target and function belong together and are set as a pair. The changing and changed pairs
    // are separate, so one may be registered without the other, and both start null.
    cocos2d::CCObject* m_changingTarget = nullptr;
    SEL_UDSliderHandler m_changingFn = nullptr;
    cocos2d::CCObject* m_changedTarget = nullptr;
    SEL_UDSliderHandler m_changedFn = nullptr;
};

class UDSliderLoader : public ccbClassLoader<UDSlider, UDSliderLoader, cocos2d::extension::CCNodeLoader> {};
