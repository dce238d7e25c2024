// The layout-file slider: minus and plus buttons, a draggable thumb over the track from x 71 to
// 276, and a value label. Windows route its touches through the window root.
#pragma once
#include <cstdint>

#include "ext/CCStandardLoaders.h"
#include "gfx/CCLabelTTF.h"
#include "gfx/CCSprite.h"
#include "ui/UIHandle.h"
#include "ui/ccb/CcbObject.h"

// Declares a slider whose value is read from the position of its thumb, and the delegate that
// hears about changes made by touch. The layout file supplies the sprites and the label, the owner
// sets the range and the delegate, and the touch methods then move the thumb. Changes during a
// drag and the end of a touch are reported separately.
class SliderBar;

// Both callbacks have empty bodies, so a listener overrides just what it needs.
class SliderBarDelegate {
public:
    virtual ~SliderBarDelegate() = default;
    // Sent while the thumb is dragged, once for each new whole value. A step by button does not
    // come here; it is reported by sliderTouchEnded.
    virtual void sliderValueChanged(SliderBar* slider, int32_t value) {}
    virtual void sliderTouchEnded(SliderBar* slider, int32_t value) {}
};

class SliderBar : public ccbClass<SliderBar, cocos2d::CCSprite>, public UIHandleTouchDelegate {
public:
    // The two ends are x positions in the slider's own space and leave a track 205 points long.
    static constexpr float kTrackStart = 71;
    static constexpr float kTrackEnd = 276;

    // The part that the current touch holds; kPartNone between touches and for a touch that hit
    // none of them.
    enum Part { kPartNone, kPartLeft, kPartRight, kPartMid };

    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;

    virtual float getMinVal() const { return m_minVal; }
    virtual void setMinVal(float v) { m_minVal = v; }
    virtual float getMaxVal() const { return m_maxVal; }
    virtual void setMaxVal(float v) { m_maxVal = v; }
    virtual SliderBarDelegate* getDelegate() const { return m_delegate; }
    virtual void setDelegate(SliderBarDelegate* delegate) { m_delegate = delegate; }
    bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    void ccTouchMoved(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    void ccTouchEnded(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;

    // Leaves the thumb where it is, so the same position reads differently afterwards: a thumb at
    // the middle gives 5 in 0 to 10 and 50 in 0 to 100. Call setValue after it.
    void setRegion(float min, float max);
    int32_t getValue() const;
    void setValue(float x);

    cocos2d::CCSprite* getLeft() const { return m_left; }
    cocos2d::CCSprite* getRight() const { return m_right; }
    cocos2d::CCSprite* getMid() const { return m_mid; }
    cocos2d::CCLabelTTF* getValLabel() const { return m_valLabel; }

private:
    void showValue();
    void pressBlend(cocos2d::CCSprite* sprite, bool pressed);

    // Bound by name from the layout file and not retained here. A part absent from the layout
    // stays null, and the code checks for that.
    cocos2d::CCSprite* m_left = nullptr;
    cocos2d::CCSprite* m_right = nullptr;
    cocos2d::CCSprite* m_mid = nullptr;
    cocos2d::CCLabelTTF* m_valLabel = nullptr;
    Part m_touched = kPartNone;
    float m_trackStart = kTrackStart;
    float m_trackEnd = kTrackEnd;
    float m_minVal = 0;
    float m_maxVal = 10;
    // Not owned, so it must be cleared before the delegate is destroyed.
    SliderBarDelegate* m_delegate = nullptr;
    // Cleared when a touch begins and set once the value moves during it.
    bool m_changed = false;
};

class SliderBarLoader : public ccbClassLoader<SliderBar, SliderBarLoader, cocos2d::extension::CCSpriteLoader> {};
