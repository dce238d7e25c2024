// A button control: a scale-9 background and an optional title label per state, an optional zoom
// while pressed, and the control events of a press (down, drag, up inside or outside).
#pragma once
#include <map>
#include <string>

#include "core/CCGeometry.h"
#include "ext/CCControl.h"
#include "gfx/CCScale9Sprite.h"

NS_CC_EXT_BEGIN

class CCControlButton : public CCControl {
public:
    CCControlButton();
    ~CCControlButton() override;

    static CCControlButton* create();
    static CCControlButton* create(CCScale9Sprite* sprite);
    // A null background is replaced by a new scale-9 sprite, and a null label gives a button
    // without a title.
    static CCControlButton* create(CCNode* label, CCScale9Sprite* backgroundSprite);
    static CCControlButton* create(const std::string& title, const char* fontName, float fontSize);

    bool init() override;
    virtual bool initWithLabelAndBackgroundSprite(CCNode* label, CCScale9Sprite* backgroundSprite);
    virtual bool initWithBackgroundSprite(CCScale9Sprite* sprite);
    virtual bool initWithTitleAndFontNameAndFontSize(const std::string& title, const char* fontName, float fontSize);

    // Recomputes title, colours, background and size from the current state. It has no effect
    // until the button is initialised.
    void needsLayout() override;
    void setEnabled(bool enabled) override;
    void setSelected(bool enabled) override;
    void setHighlighted(bool enabled) override;

    bool ccTouchBegan(CCTouch* pTouch, CCEvent* pEvent) override;
    void ccTouchMoved(CCTouch* pTouch, CCEvent* pEvent) override;
    void ccTouchEnded(CCTouch* pTouch, CCEvent* pEvent) override;
    void ccTouchCancelled(CCTouch* pTouch, CCEvent* pEvent) override;

    bool getZoomOnTouchDown() const { return m_zoomOnTouchDown; }
    void setZoomOnTouchDown(bool zoom) { m_zoomOnTouchDown = zoom; }
    const CCSize& getPreferredSize() const { return m_preferredSize; }
    void setPreferredSize(const CCSize& size);
    bool getAdjustBackgroundImage() const { return m_doesAdjustBackgroundImage; }
    // setPreferredSize() overwrites this flag, so call this one afterwards to combine a minimum
    // size with fitting to the title.
    void setAdjustBackgroundImage(bool adjust);
    bool isPushed() const { return m_isPushed; }
    const CCPoint& getLabelAnchorPoint() const { return m_labelAnchorPoint; }
    // Layout puts the label's anchor at the button's centre, so an anchor of (0, 0.5) makes the
    // text start at the centre and run to the right.
    void setLabelAnchorPoint(const CCPoint& point);

    CCNode* getTitleLabel() { return m_titleLabel; }
    void setTitleLabel(CCNode* label);
    CCScale9Sprite* getBackgroundSprite() { return m_backgroundSprite; }
    void setBackgroundSprite(CCScale9Sprite* sprite);

    // Per state; a state without its own falls back to the normal one.
    virtual std::string getTitleForState(CCControlState state);
    virtual void setTitleForState(const std::string& title, CCControlState state);
    virtual ccColor3B getTitleColorForState(CCControlState state);
    virtual void setTitleColorForState(ccColor3B color, CCControlState state);
    virtual CCScale9Sprite* getBackgroundSpriteForState(CCControlState state);
    virtual void setBackgroundSpriteForState(CCScale9Sprite* sprite, CCControlState state);

    void setOpacity(unsigned char opacity) override;
    void setColor(const ccColor3B& color) override;

    // Marks the zoom action so that setHighlighted() can find and stop it; other actions on the
    // button should use a different tag.
    static constexpr int kZoomActionTag = 0xCCCB0001;

protected:
    // Not retained here: the label lives through its place in the child list.
    CCNode* m_titleLabel;
    CCScale9Sprite* m_backgroundSprite;
    std::map<CCControlState, std::string> m_titles;
    std::map<CCControlState, ccColor3B> m_titleColors;
    std::map<CCControlState, CCScale9Sprite*> m_backgrounds;  // retained
    bool m_zoomOnTouchDown;
    CCSize m_preferredSize;
    bool m_doesAdjustBackgroundImage;
    // True from a claimed touch until it ends or is cancelled, even while the finger is outside.
    bool m_isPushed;
    // Keeps needsLayout() idle during CCControl::init(), whose virtual setters already call it.
    bool m_parentInited;
    CCPoint m_labelAnchorPoint;
    // Added on both sides of the title, so a margin of 24 widens the button by 48.
    float m_marginH;
    float m_marginV;
};

NS_CC_EXT_END
