/*
 * Lays out a button from its current control state and turns a tracked touch into control events.
 * Titles, title colours and backgrounds live in maps keyed by state; needsLayout() picks the
 * entries for m_eState, falling back to the normal ones, and sizes the button around them. Setters
 * store a value and ask for a new layout, while the touch methods update the highlight before they
 * send an event. The factories all lead to initWithLabelAndBackgroundSprite(), and layout does
 * nothing until that has set up the base class.
 */
#include "ext/CCControlButton.h"

#include <algorithm>

#include "core/CCActionInterval.h"
#include "gfx/CCLabelTTF.h"

NS_CC_EXT_BEGIN

CCControlButton::CCControlButton()
    : m_titleLabel(nullptr),
      m_backgroundSprite(nullptr),
      m_zoomOnTouchDown(true),
      m_doesAdjustBackgroundImage(true),
      m_isPushed(false),
      m_parentInited(false),
      m_labelAnchorPoint(0.5f, 0.5f),
      m_marginH(24),
      m_marginV(12) {}

CCControlButton::~CCControlButton() {
    // Balances the retain() in setBackgroundSpriteForState(); the child list holds a reference of
    // its own.
    for (auto& [state, sprite] : m_backgrounds) CC_SAFE_RELEASE(sprite);
}

CCControlButton* CCControlButton::create() {
    auto* button = new CCControlButton();
    if (button->init()) {
        button->autorelease();
        return button;
    }
    delete button;
    return nullptr;
}

CCControlButton* CCControlButton::create(CCScale9Sprite* sprite) {
    auto* button = new CCControlButton();
    if (button->initWithBackgroundSprite(sprite)) {
        button->autorelease();
        return button;
    }
    delete button;
    return nullptr;
}

CCControlButton* CCControlButton::create(CCNode* label, CCScale9Sprite* backgroundSprite) {
    auto* button = new CCControlButton();
    if (button->initWithLabelAndBackgroundSprite(label, backgroundSprite)) {
        button->autorelease();
        return button;
    }
    delete button;
    return nullptr;
}

CCControlButton* CCControlButton::create(const std::string& title, const char* fontName, float fontSize) {
    auto* button = new CCControlButton();
    if (button->initWithTitleAndFontNameAndFontSize(title, fontName, fontSize)) {
        button->autorelease();
        return button;
    }
    delete button;
    return nullptr;
}

bool CCControlButton::init() {
    return initWithLabelAndBackgroundSprite(CCLabelTTF::create("", "Helvetica", 12), CCScale9Sprite::create());
}

bool CCControlButton::initWithLabelAndBackgroundSprite(CCNode* label, CCScale9Sprite* backgroundSprite) {
    // The base version is named explicitly because the virtual init() would lead straight back
    // into this method.
    if (!CCControl::init()) return false;
    if (!backgroundSprite) backgroundSprite = CCScale9Sprite::create();
    if (!backgroundSprite) return false;
    // From here on needsLayout() does real work; the calls that CCControl::init() caused were
    // ignored, as there was nothing to lay out yet.
    m_parentInited = true;
    m_isPushed = false;
    m_zoomOnTouchDown = true;
    setTouchEnabled(true);
    // A layer ignores its anchor point when positioned unless told otherwise; with this and the
    // next line, the button's position means its centre.
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(CCPoint(0.5f, 0.5f));
    // The label's text is the normal title; keep it before the first layout sets the label.
    if (auto* text = dynamic_cast<CCLabelProtocol*>(label)) m_titles[CCControlStateNormal] = text->getString();
    setTitleLabel(label);
    setBackgroundSprite(backgroundSprite);
    setBackgroundSpriteForState(backgroundSprite, CCControlStateNormal);
    m_titleColors[CCControlStateNormal] = ccc3(255, 255, 255);
    setLabelAnchorPoint(CCPoint(0.5f, 0.5f));
    needsLayout();
    return true;
}

bool CCControlButton::initWithBackgroundSprite(CCScale9Sprite* sprite) {
    return initWithLabelAndBackgroundSprite(CCLabelTTF::create("", "Arial", 30), sprite);
}

bool CCControlButton::initWithTitleAndFontNameAndFontSize(const std::string& title, const char* fontName,
                                                          float fontSize) {
    return initWithLabelAndBackgroundSprite(CCLabelTTF::create(title.c_str(), fontName, fontSize),
                                            CCScale9Sprite::create());
}

void CCControlButton::setTitleLabel(CCNode* label) {
    // Without this return, removing the old label could free the very object that is about to be
    // added again.
    if (label == m_titleLabel) return;
    if (m_titleLabel) removeChild(m_titleLabel, true);
    m_titleLabel = label;
    if (m_titleLabel) addChild(m_titleLabel, 1);
    needsLayout();
}

void CCControlButton::setBackgroundSprite(CCScale9Sprite* sprite) {
    if (sprite == m_backgroundSprite) return;
    m_backgroundSprite = sprite;
    needsLayout();
}

void CCControlButton::setPreferredSize(const CCSize& size) {
    m_preferredSize = size;
    // A size with no positive side goes back to fitting the title; CCSize(200, 50) turns fitting
    // off and fixes the size.
    m_doesAdjustBackgroundImage = size.width <= 0 && size.height <= 0;
    for (auto& [state, sprite] : m_backgrounds)
        if (sprite) sprite->setPreferredSize(size);
    needsLayout();
}

void CCControlButton::setAdjustBackgroundImage(bool adjust) {
    m_doesAdjustBackgroundImage = adjust;
    needsLayout();
}

void CCControlButton::setLabelAnchorPoint(const CCPoint& point) {
    m_labelAnchorPoint = point;
    if (m_titleLabel) m_titleLabel->setAnchorPoint(point);
}

std::string CCControlButton::getTitleForState(CCControlState state) {
    auto it = m_titles.find(state);
    // An entry with empty text still counts as the state's own title, so only a missing entry
    // falls back to the normal one.
    if (it != m_titles.end()) return it->second;
    it = m_titles.find(CCControlStateNormal);
    return it != m_titles.end() ? it->second : std::string();
}

void CCControlButton::setTitleForState(const std::string& title, CCControlState state) {
    m_titles[state] = title;
    // A title for another state is only stored here and shows once a layout runs in that state.
    if (getState() == state) needsLayout();
}

ccColor3B CCControlButton::getTitleColorForState(CCControlState state) {
    auto it = m_titleColors.find(state);
    if (it != m_titleColors.end()) return it->second;
    it = m_titleColors.find(CCControlStateNormal);
    return it != m_titleColors.end() ? it->second : ccc3(255, 255, 255);
}

void CCControlButton::setTitleColorForState(ccColor3B color, CCControlState state) {
    m_titleColors[state] = color;
    if (getState() == state) needsLayout();
}

CCScale9Sprite* CCControlButton::getBackgroundSpriteForState(CCControlState state) {
    auto it = m_backgrounds.find(state);
    if (it != m_backgrounds.end() && it->second) return it->second;
    it = m_backgrounds.find(CCControlStateNormal);
    return it != m_backgrounds.end() ? it->second : nullptr;
}

void CCControlButton::setBackgroundSpriteForState(CCScale9Sprite* sprite, CCControlState state) {
    auto it = m_backgrounds.find(state);
    if (it != m_backgrounds.end() && it->second) {
        if (it->second == sprite) return;
        // The map's reference keeps the sprite alive through removeChild(), so it is released only
        // afterwards.
        removeChild(it->second, true);
        it->second->release();
        m_backgrounds.erase(it);
    }
    if (sprite) {
        sprite->retain();
        m_backgrounds[state] = sprite;
        // Stays hidden until needsLayout() selects it; otherwise the backgrounds of several states
        // would show at once.
        sprite->setVisible(false);
        sprite->setAnchorPoint(CCPoint(0.5f, 0.5f));
        addChild(sprite);
        if (m_preferredSize.width > 0 || m_preferredSize.height > 0) sprite->setPreferredSize(m_preferredSize);
    }
    if (getState() == state) needsLayout();
}

void CCControlButton::setEnabled(bool enabled) {
    CCControl::setEnabled(enabled);
    needsLayout();
}

void CCControlButton::setSelected(bool enabled) {
    CCControl::setSelected(enabled);
    needsLayout();
}

void CCControlButton::setHighlighted(bool enabled) {
    CCControl::setHighlighted(enabled);
    // Ends a zoom still running from the previous change, so that a quick press and release do not
    // leave two actions setting the scale.
    stopActionByTag(kZoomActionTag);
    needsLayout();
    if (m_zoomOnTouchDown) {
        // The targets are absolute scales, not factors of the current one: 1.1 when highlighted
        // and 1.0 when not, reached in 0.05 seconds.
        CCAction* zoom = CCScaleTo::create(0.05f, enabled ? 1.1f : 1.0f);
        zoom->setTag(kZoomActionTag);
        runAction(zoom);
    }
}

void CCControlButton::needsLayout() {
    if (!m_parentInited) return;
    // Both casts yield null when there is no label or it lacks that interface, and the step is
    // then skipped.
    if (auto* label = dynamic_cast<CCLabelProtocol*>(m_titleLabel)) label->setString(getTitleForState(m_eState).c_str());
    if (auto* rgba = dynamic_cast<CCRGBAProtocol*>(m_titleLabel)) rgba->setColor(getTitleColorForState(m_eState));
    for (auto& [state, sprite] : m_backgrounds)
        if (sprite) sprite->setVisible(false);
    // Chosen afresh in each layout, so the map and not the previous pointer decides which sprite
    // is shown.
    m_backgroundSprite = getBackgroundSpriteForState(m_eState);
    CCSize labelSize = m_titleLabel ? m_titleLabel->getContentSize() : CCSize(0, 0);
    CCSize size = m_preferredSize;
    // When fitting, the preferred size acts as a minimum. With the default margins of 24 and 12, a
    // 60x20 label gives 108x44, and a preferred size of 150x30 raises that to 150x44.
    if (m_doesAdjustBackgroundImage || (size.width <= 0 && size.height <= 0)) {
        size = CCSize(labelSize.width + 2 * m_marginH, labelSize.height + 2 * m_marginV);
        size.width = std::max(size.width, m_preferredSize.width);
        size.height = std::max(size.height, m_preferredSize.height);
    }
    if (m_backgroundSprite) {
        m_backgroundSprite->setPreferredSize(size);
        m_backgroundSprite->setPosition(CCPoint(size.width / 2, size.height / 2));
        m_backgroundSprite->setVisible(true);
    }
    // The content size also sets the touch area, since isTouchInside() tests the bounding box.
    setContentSize(size);
    if (m_titleLabel) m_titleLabel->setPosition(CCPoint(size.width / 2, size.height / 2));
}

bool CCControlButton::ccTouchBegan(CCTouch* pTouch, CCEvent* pEvent) {
    // Returning false leaves the touch unclaimed, so the dispatcher offers it to others and sends
    // no moves or end for it here.
    if (!isTouchInside(pTouch) || !isEnabled() || !isVisible() || !hasVisibleParents()) return false;
    m_isPushed = true;
    // The highlight is set before the event goes out, so a handler already sees the pressed state.
    setHighlighted(true);
    sendActionsForControlEvents(CCControlEventTouchDown);
    return true;
}

void CCControlButton::ccTouchMoved(CCTouch* pTouch, CCEvent* pEvent) {
    // A button disabled or selected in mid-press loses its highlight and sends no more drag
    // events.
    if (!isEnabled() || !m_isPushed || isSelected()) {
        if (isHighlighted()) setHighlighted(false);
        return;
    }
    bool inside = isTouchInside(pTouch);
    // The highlight doubles as a record of whether the last position was inside. A finger that
    // slides out, moves on outside and comes back sends DragExit, DragOutside and then DragEnter;
    // further moves inside send DragInside.
    if (inside && !isHighlighted()) {
        setHighlighted(true);
        sendActionsForControlEvents(CCControlEventTouchDragEnter);
    } else if (inside) {
        sendActionsForControlEvents(CCControlEventTouchDragInside);
    } else if (isHighlighted()) {
        setHighlighted(false);
        sendActionsForControlEvents(CCControlEventTouchDragExit);
    } else {
        sendActionsForControlEvents(CCControlEventTouchDragOutside);
    }
}

void CCControlButton::ccTouchEnded(CCTouch* pTouch, CCEvent* pEvent) {
    // The press is over before the event is sent, so a handler finds the button neither pushed nor
    // highlighted.
    m_isPushed = false;
    setHighlighted(false);
    sendActionsForControlEvents(isTouchInside(pTouch) ? CCControlEventTouchUpInside : CCControlEventTouchUpOutside);
}

void CCControlButton::ccTouchCancelled(CCTouch* pTouch, CCEvent* pEvent) {
    m_isPushed = false;
    setHighlighted(false);
    // A cancelled touch sends neither of the up events, so an action bound to TouchUpInside does
    // not run.
    sendActionsForControlEvents(CCControlEventTouchCancel);
}

void CCControlButton::setOpacity(unsigned char opacity) {
    CCControl::setOpacity(opacity);
    for (auto& [state, sprite] : m_backgrounds)
        if (sprite) sprite->setOpacity(opacity);
    if (auto* rgba = dynamic_cast<CCRGBAProtocol*>(m_titleLabel)) rgba->setOpacity(opacity);
}

void CCControlButton::setColor(const ccColor3B& color) {
    CCControl::setColor(color);
    // The title is left out on purpose of layout: its colour comes from m_titleColors, which
    // needsLayout() would apply over any tint set here.
    for (auto& [state, sprite] : m_backgrounds)
        if (sprite) sprite->setColor(color);
}

NS_CC_EXT_END
