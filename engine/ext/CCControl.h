// The base of controls: a touch layer with a state (enabled, selected, highlighted) that sends
// control events to registered (target, action) pairs.
#pragma once
#include <vector>

#include "core/CCLayer.h"
#include "core/CCProtocols.h"

NS_CC_EXT_BEGIN

enum {
    // Each event is a single bit, so one mask can name several; sendActionsForControlEvents()
    // walks them by bit number.
    CCControlEventTouchDown = 1 << 0,
    CCControlEventTouchDragInside = 1 << 1,
    CCControlEventTouchDragOutside = 1 << 2,
    CCControlEventTouchDragEnter = 1 << 3,
    CCControlEventTouchDragExit = 1 << 4,
    CCControlEventTouchUpInside = 1 << 5,
    CCControlEventTouchUpOutside = 1 << 6,
    CCControlEventTouchCancel = 1 << 7,
    CCControlEventValueChanged = 1 << 8
};
typedef unsigned int CCControlEvent;

enum {
    // These are bits too, but updateState() sets exactly one at a time, and CCControlButton uses
    // them as map keys.
    CCControlStateNormal = 1 << 0,
    CCControlStateHighlighted = 1 << 1,
    CCControlStateDisabled = 1 << 2,
    CCControlStateSelected = 1 << 3
};
typedef unsigned int CCControlState;

typedef void (CCObject::*SEL_CCControlHandler)(CCObject*, CCControlEvent);
// The cast lets a method of a derived class be stored as a CCObject method. The target registered
// with it must really be an object of that class, because the call goes through a CCObject
// pointer.
#define cccontrol_selector(_SELECTOR) (cocos2d::extension::SEL_CCControlHandler)(&_SELECTOR)

class CCControl : public CCLayer, public CCRGBAProtocol {
public:
    CCControl();
    ~CCControl() override;
    bool init() override;
    static CCControl* create();

    void onEnter() override;
    void onExit() override;
    void registerWithTouchDispatcher() override;

    virtual void setEnabled(bool bEnabled);
    virtual bool isEnabled() { return m_bEnabled; }
    virtual void setSelected(bool bSelected);
    virtual bool isSelected() { return m_bSelected; }
    virtual void setHighlighted(bool bHighlighted);
    virtual bool isHighlighted() { return m_bHighlighted; }
    virtual CCControlState getState() { return m_eState; }
    bool hasVisibleParents();
    // Runs at the end of updateState(), even when the state came out the same, so overrides must
    // tolerate repeated calls.
    virtual void needsLayout() {}

    // The pair is called for every event in the mask; the target is not retained.
    virtual void addTargetWithActionForControlEvents(CCObject* target, SEL_CCControlHandler action,
                                                     CCControlEvent controlEvents);
    // A null target or action matches any, so passing null for both clears the given events from
    // all pairs.
    virtual void removeTargetWithActionForControlEvents(CCObject* target, SEL_CCControlHandler action,
                                                        CCControlEvent controlEvents);
    // Lower event bits go first; within one event, pairs are called in the order they were
    // registered.
    virtual void sendActionsForControlEvents(CCControlEvent controlEvents);

    virtual CCPoint getTouchLocation(CCTouch* touch);
    virtual bool isTouchInside(CCTouch* touch);

    // Colour and opacity are only recorded at this level; CCControlButton overrides both setters
    // to pass them to its sprites.
    void setColor(const ccColor3B& color) override { m_tColor = color; }
    const ccColor3B& getColor() override { return m_tColor; }
    unsigned char getOpacity() override { return m_cOpacity; }
    void setOpacity(unsigned char opacity) override { m_cOpacity = opacity; }
    void setOpacityModifyRGB(bool bValue) override { m_bIsOpacityModifyRGB = bValue; }
    bool isOpacityModifyRGB() override { return m_bIsOpacityModifyRGB; }

protected:
    void updateState();

    // A stored entry has a non-null action and a non-zero mask: adding rejects anything else, and
    // removing erases entries that run empty.
    struct Invocation {
        CCObject* target;
        SEL_CCControlHandler action;
        CCControlEvent events;
    };
    std::vector<Invocation> m_invocations;
    bool m_bEnabled;
    bool m_bSelected;
    bool m_bHighlighted;
    bool m_hasVisibleParents;
    // Derived from the three flags by updateState(). Change a flag through its setter, or this
    // value goes stale.
    CCControlState m_eState;
    ccColor3B m_tColor;
    unsigned char m_cOpacity;
    bool m_bIsOpacityModifyRGB;
};

NS_CC_EXT_END
