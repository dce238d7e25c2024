// Ratio bars: a scale-9 bar that grows or shrinks toward a target ratio a step per drawn frame,
// either stretched to the ratio's width or clipped to it; and the clipped bar with a turning screw
// at its end.
#pragma once
#include "ext/CCBSelectorResolver.h"
#include "ext/CCStandardLoaders.h"
#include "gfx/CCScale9Sprite.h"
#include "gfx/CCSprite.h"
#include "ui/ccb/CcbObject.h"

// Stretch changes the size of the nine-patch itself; Clip leaves the size alone and cuts off what
// lies beyond the ratio's width.
enum kRatioBarStyle {
    kRatioBarStyleStretch = 0,
    kRatioBarStyleClip = 1,
};

namespace ratiobar {
// Ratio added or removed per drawn frame: a full run from 0 to 1 takes 34 frames.
constexpr float kAnimateStep = 0.03f;
// Moves shown toward target by step without passing it, then clamps to 0..1.
float stepToward(float shown, float target, float step);
}  // namespace ratiobar

// A bar made by the plain create() has no full width yet and, in the default clip style, draws
// nothing until setPreferredSize(), setMaxWidth() or a minimum width supplies one.
class RatioBar : public cocos2d::extension::CCScale9Sprite, public virtual cocos2d::extension::CCBMemberVariableAssigner {
public:
    // The name under which the custom property handler looks up this class's loader, so it must
    // match the name used at registration.
    static constexpr const char* kLoaderName = "RatioBar";
    static constexpr const char* kMinPercentProperty = "minPercent";

    static RatioBar* create();
    static RatioBar* create(const char* frameName, const cocos2d::CCSize& size, kRatioBarStyle style);
    static RatioBar* create(const char* frameName);

    bool initRatio(const char* frameName, const cocos2d::CCSize& size, kRatioBarStyle style);

    virtual float getMaxWidth() const { return m_maxWidth; }
    // Takes effect at the next visit(), which works out the width afresh from the maximum and the
    // shown ratio.
    virtual void setMaxWidth(float width) { m_maxWidth = width; }
    virtual float getMinwidth() const { return m_minWidth; }
    virtual void setMinwidth(float width) { m_minWidth = width; }
    virtual float getAnimateStep() const { return m_animateStep; }
    virtual void setAnimateStep(float step) { m_animateStep = step; }

    // With animate, only the target changes and visit() catches up; without it, both ratios are
    // clamped and jump at once.
    void setRatio(const float& ratio, bool animate);
    // The target, not what is on screen: during an animation the two differ, and getShownRatio()
    // gives the drawn one.
    float getRatio() const { return m_targetRatio; }
    float getShownRatio() const { return m_shownRatio; }
    void setStyle(kRatioBarStyle style);
    kRatioBarStyle getStyle() const { return m_style; }

    void setPreferredSize(const cocos2d::CCSize& size) override;
    void visit() override;

    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override {
        return false;
    }
    bool onAssignCCBCustomProperty(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::extension::CCBValue* pCCBValue) override;

protected:
    // Width at ratio 1; zero means not set yet, which lets setPreferredSize() fill it in.
    float m_maxWidth = 0;
    // Lower limit of the drawn width, applied even at ratio 0.
    float m_minWidth = 0;
    float m_animateStep = ratiobar::kAnimateStep;
    kRatioBarStyle m_style = kRatioBarStyleClip;
    float m_shownRatio = 0;
    float m_targetRatio = 0;
};

class RatioBarLoader : public ccbClassLoader<RatioBar, RatioBarLoader, cocos2d::extension::CCScale9SpriteLoader> {};

// The screw is a child drawn under the same clip as the rest, so other children of this node are
// cut at the bar's end too.
class ScrewRatioBar : public cocos2d::CCNode, public cocos2d::extension::CCNodeLoaderListener {
public:
    static constexpr const char* kSheet = "plist/screwBar";
    static constexpr float kDefaultMaxWidth = 486;
    // Below a ratio of about 0.08 (40 / 486) the default bar no longer gets shorter, which leaves
    // room for the screw.
    static constexpr float kDefaultMinWidth = 40;
    static constexpr float kHeight = 50;
    static constexpr int kScrewFrames = 20;
    // Twenty frames at this time make one turn of the screw last 0.6 seconds.
    static constexpr float kScrewFrameTime = 0.03f;

    static ScrewRatioBar* create();
    bool init() override;
    ~ScrewRatioBar() override;

    void setRatio(const float& ratio, bool animate);
    float getRatio() const { return m_targetRatio; }
    float getShownRatio() const { return m_shownRatio; }
    // Also resizes the node, keeping its height.
    void setMaxWidth(const float& width);
    float getMaxWidth() const { return m_maxWidth; }
    virtual float getAnimateStep() const { return m_animateStep; }
    virtual void setAnimateStep(float step) { m_animateStep = step; }
    cocos2d::CCSprite* getScrew() const { return m_screw; }

    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;
    void onEnter() override;
    void visit() override;

private:
    float barWidth() const;

    float m_animateStep = ratiobar::kAnimateStep;
    float m_shownRatio = 0;
    float m_targetRatio = 0;
    float m_maxWidth = kDefaultMaxWidth;
    float m_minWidth = kDefaultMinWidth;
    // Null until the first onEnter(); retained here besides the child list's own reference, and
    // released in the destructor.
    cocos2d::CCSprite* m_screw = nullptr;
};

class ScrewRatioBarLoader : public ccbClassLoader<ScrewRatioBar, ScrewRatioBarLoader, cocos2d::extension::CCNodeLoader> {};
