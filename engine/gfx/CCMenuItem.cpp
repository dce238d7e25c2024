/*
 * Provides the things a menu can select and activate: a base item that calls a target's method,
 * one that switches between up to three images, and one that wraps a label and grows while
 * selected. The menu drives them with selected(), unselected() and activate(); the derived classes
 * let the base update its flags and add their own visuals. The flags m_bSelected and m_bEnabled
 * decide what is shown and whether the callback runs. The content size follows the normal image or
 * the label, and the menu's hit test depends on it.
 */
#include "gfx/CCMenuItem.h"

#include "gfx/CCLabelTTF.h"
#include "gfx/CCSprite.h"
#include "gfx/CCSpriteFrame.h"

namespace cocos2d {

namespace {
enum { kNormalTag = 0x8001, kSelectedTag = 0x8002, kDisabledTag = 0x8003 };
// A label at scale 1 is shown at 1.2 while selected.
constexpr float kLabelZoom = 1.2f;
}  // namespace

CCMenuItem::CCMenuItem()
    : m_bSelected(false), m_bEnabled(false), m_pListener(nullptr), m_pfnSelector(nullptr), m_tColor(ccWHITE), m_cOpacity(255) {}

CCMenuItem::~CCMenuItem() = default;

CCMenuItem* CCMenuItem::create() { return create(nullptr, nullptr); }

CCMenuItem* CCMenuItem::create(CCObject* target, SEL_MenuHandler selector) {
    auto* item = new CCMenuItem();
    item->initWithTarget(target, selector);
    item->autorelease();
    return item;
}

bool CCMenuItem::initWithTarget(CCObject* target, SEL_MenuHandler selector) {
    CCNode::init();
    // Centred, as the menu's align methods expect when they place an item by its middle.
    setAnchorPoint(ccp(0.5f, 0.5f));
    m_pListener = target;  // not retained: the target usually owns the menu
    m_pfnSelector = selector;
    m_bEnabled = true;
    m_bSelected = false;
    return true;
}

// Gives the box in the parent's space, without the scale: a 100 by 40 item at (200, 100) with a
// centred anchor starts at (150, 80).
CCRect CCMenuItem::rect() {
    return CCRect(m_obPosition.x - m_obContentSize.width * m_obAnchorPoint.x,
                  m_obPosition.y - m_obContentSize.height * m_obAnchorPoint.y, m_obContentSize.width,
                  m_obContentSize.height);
}

void CCMenuItem::activate() {
    // An item without a target or selector is valid and does nothing. The callback receives the
    // item itself, so one method can serve several items.
    if (m_bEnabled && m_pListener && m_pfnSelector) (m_pListener->*m_pfnSelector)(this);
}

void CCMenuItem::selected() { m_bSelected = true; }
void CCMenuItem::unselected() { m_bSelected = false; }
void CCMenuItem::setEnabled(bool enabled) { m_bEnabled = enabled; }

// The target is held without a reference here too, so it must outlive the item or be replaced
// before it goes.
void CCMenuItem::setTarget(CCObject* target, SEL_MenuHandler selector) {
    m_pListener = target;
    m_pfnSelector = selector;
}

CCMenuItemSprite::CCMenuItemSprite() : m_pNormalImage(nullptr), m_pSelectedImage(nullptr), m_pDisabledImage(nullptr) {}

CCMenuItemSprite* CCMenuItemSprite::create(CCNode* normal, CCNode* selected, CCNode* disabled) {
    return create(normal, selected, disabled, nullptr, nullptr);
}

CCMenuItemSprite* CCMenuItemSprite::create(CCNode* normal, CCNode* selected, CCObject* target, SEL_MenuHandler selector) {
    return create(normal, selected, nullptr, target, selector);
}

CCMenuItemSprite* CCMenuItemSprite::create(CCNode* normal, CCNode* selected, CCNode* disabled, CCObject* target,
                                           SEL_MenuHandler selector) {
    auto* item = new CCMenuItemSprite();
    item->initWithNormalSprite(normal, selected, disabled, target, selector);
    item->autorelease();
    return item;
}

bool CCMenuItemSprite::initWithNormalSprite(CCNode* normal, CCNode* selected, CCNode* disabled, CCObject* target,
                                            SEL_MenuHandler selector) {
    // Must come first: it sets the enabled and selected flags that the image setters below read to
    // decide what is visible.
    CCMenuItem::initWithTarget(target, selector);
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    if (m_pNormalImage) setContentSize(m_pNormalImage->getContentSize());
    return true;
}

// Swaps one of the three images. slot is a reference to the member itself, so it has to be
// assigned before updateImagesVisibility(), which reads the members. A null image just takes the
// old one away.
void CCMenuItemSprite::replaceImage(CCNode*& slot, CCNode* image, int tag) {
    // Setting the same image again must stop here, or the removal below would take away the very
    // child that is to stay.
    if (image == slot) return;
    if (image) {
        addChild(image, 0, tag);
        // Anchored at its lower left corner, the image covers the item's box from (0, 0).
        image->setAnchorPoint(CCPointZero);
    }
    if (slot) removeChild(slot, true);
    slot = image;
    updateImagesVisibility();
}

void CCMenuItemSprite::setNormalImage(CCNode* image) {
    replaceImage(m_pNormalImage, image, kNormalTag);
    // Only the normal image sets the item's size; clearing it keeps the last size, and the other
    // two images never change it.
    if (m_pNormalImage) setContentSize(m_pNormalImage->getContentSize());
}

void CCMenuItemSprite::setSelectedImage(CCNode* image) { replaceImage(m_pSelectedImage, image, kSelectedTag); }
void CCMenuItemSprite::setDisabledImage(CCNode* image) { replaceImage(m_pDisabledImage, image, kDisabledTag); }

// Shows one state's image out of those present. Selected without a selected image, or disabled
// without a disabled one, falls back on the normal image, so the item does not vanish.
void CCMenuItemSprite::updateImagesVisibility() {
    auto show = [](CCNode* n, bool v) {
        if (n) n->setVisible(v);
    };
    if (m_bEnabled) {
        show(m_pNormalImage, !m_bSelected || !m_pSelectedImage);
        show(m_pSelectedImage, m_bSelected);
        show(m_pDisabledImage, false);
    } else if (m_pDisabledImage) {
        show(m_pNormalImage, false);
        show(m_pSelectedImage, false);
        show(m_pDisabledImage, true);
    } else {
        show(m_pNormalImage, true);
        show(m_pSelectedImage, false);
    }
}

void CCMenuItemSprite::selected() {
    // The base sets the flag first, because the visibility is worked out from it.
    CCMenuItem::selected();
    updateImagesVisibility();
}

void CCMenuItemSprite::unselected() {
    CCMenuItem::unselected();
    updateImagesVisibility();
}

void CCMenuItemSprite::setEnabled(bool enabled) {
    // No change means no work; the selected flag is left alone, so it counts again once the item
    // is enabled.
    if (m_bEnabled == enabled) return;
    CCMenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

void CCMenuItemSprite::setColor(const ccColor3B& color) {
    CCMenuItem::setColor(color);
    // Images that are not set are null, and the cast of null gives null, so they are passed over
    // along with nodes that take no colour.
    for (CCNode* n : {m_pNormalImage, m_pSelectedImage, m_pDisabledImage})
        if (auto* rgba = dynamic_cast<CCRGBAProtocol*>(n)) rgba->setColor(color);
}

void CCMenuItemSprite::setOpacity(unsigned char opacity) {
    CCMenuItem::setOpacity(opacity);
    for (CCNode* n : {m_pNormalImage, m_pSelectedImage, m_pDisabledImage})
        if (auto* rgba = dynamic_cast<CCRGBAProtocol*>(n)) rgba->setOpacity(opacity);
}

CCMenuItemImage* CCMenuItemImage::create() {
    auto* item = new CCMenuItemImage();
    if (!item->init()) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

CCMenuItemImage* CCMenuItemImage::create(const char* normal, const char* selected) {
    return create(normal, selected, nullptr, nullptr, nullptr);
}

CCMenuItemImage* CCMenuItemImage::create(const char* normal, const char* selected, const char* disabled) {
    return create(normal, selected, disabled, nullptr, nullptr);
}

CCMenuItemImage* CCMenuItemImage::create(const char* normal, const char* selected, CCObject* target,
                                         SEL_MenuHandler selector) {
    return create(normal, selected, nullptr, target, selector);
}

CCMenuItemImage* CCMenuItemImage::create(const char* normal, const char* selected, const char* disabled,
                                         CCObject* target, SEL_MenuHandler selector) {
    auto* item = new CCMenuItemImage();
    if (!item->initWithNormalImage(normal, selected, disabled, target, selector)) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

bool CCMenuItemImage::init() { return initWithNormalSprite(nullptr, nullptr, nullptr, nullptr, nullptr); }

bool CCMenuItemImage::initWithNormalImage(const char* normal, const char* selected, const char* disabled,
                                          CCObject* target, SEL_MenuHandler selector) {
    CCNode* normalSprite = normal ? CCSprite::create(normal) : nullptr;
    // A null path is allowed, but a normal image that was named and could not be made fails the
    // whole item, and create() then returns null. The other two merely stay null and fall back on
    // the normal image.
    if (normal && !normalSprite) return false;
    CCNode* selectedSprite = selected ? CCSprite::create(selected) : nullptr;
    CCNode* disabledSprite = disabled ? CCSprite::create(disabled) : nullptr;
    return initWithNormalSprite(normalSprite, selectedSprite, disabledSprite, target, selector);
}

// Going through the image setter replaces the old sprite and updates size and visibility together.
void CCMenuItemImage::setNormalSpriteFrame(CCSpriteFrame* frame) { setNormalImage(CCSprite::createWithSpriteFrame(frame)); }
void CCMenuItemImage::setSelectedSpriteFrame(CCSpriteFrame* frame) { setSelectedImage(CCSprite::createWithSpriteFrame(frame)); }
void CCMenuItemImage::setDisabledSpriteFrame(CCSpriteFrame* frame) { setDisabledImage(CCSprite::createWithSpriteFrame(frame)); }

CCMenuItemLabel::CCMenuItemLabel()
    : m_pLabel(nullptr), m_tColorBackup(ccWHITE), m_tDisabledColor(ccc3(126, 126, 126)), m_fOriginalScale(1) {}

CCMenuItemLabel::~CCMenuItemLabel() = default;

CCMenuItemLabel* CCMenuItemLabel::create(CCNode* label, CCObject* target, SEL_MenuHandler selector) {
    auto* item = new CCMenuItemLabel();
    item->initWithLabel(label, target, selector);
    item->autorelease();
    return item;
}

CCMenuItemLabel* CCMenuItemLabel::create(CCNode* label) { return create(label, nullptr, nullptr); }

bool CCMenuItemLabel::initWithLabel(CCNode* label, CCObject* target, SEL_MenuHandler selector) {
    CCMenuItem::initWithTarget(target, selector);
    m_fOriginalScale = 1.0f;
    m_tColorBackup = ccWHITE;
    setCascadeColorEnabled(true);
    setLabel(label);
    return true;
}

// Anchors the label at the item's lower left corner and takes over its size, so the touch area
// matches the text. With null the old label goes and the size stays.
void CCMenuItemLabel::setLabel(CCNode* label) {
    if (label) {
        addChild(label);
        label->setAnchorPoint(CCPointZero);
        setContentSize(label->getContentSize());
    }
    if (m_pLabel) removeChild(m_pLabel, true);
    m_pLabel = label;
}

void CCMenuItemLabel::setString(const char* text) {
    // Works with any node that implements the label protocol; others, and a missing label, are
    // left as they are.
    if (auto* protocol = dynamic_cast<CCLabelProtocol*>(m_pLabel)) {
        protocol->setString(text);
        // A new text can change the label's size, so it is read again after setString() or the
        // touch area would keep the old width.
        setContentSize(m_pLabel->getContentSize());
    }
}

void CCMenuItemLabel::activate() {
    if (!m_bEnabled) return;
    // Back to the unzoomed scale before the callback, which may look at the item or remove it.
    setScale(m_fOriginalScale);
    CCMenuItem::activate();
}

void CCMenuItemLabel::selected() {
    if (!m_bEnabled) return;
    CCMenuItem::selected();
    // Remembers the scale at this moment, so an item at 0.5 grows to 0.6 and returns to 0.5. Calls
    // must alternate with unselected(): a second one in a row would save the zoomed scale, and 1
    // would go to 1.2 and then 1.44.
    m_fOriginalScale = getScale();
    setScale(m_fOriginalScale * kLabelZoom);
}

void CCMenuItemLabel::unselected() {
    if (!m_bEnabled) return;
    CCMenuItem::unselected();
    setScale(m_fOriginalScale);
}

void CCMenuItemLabel::setEnabled(bool enabled) {
    // Also protects the saved colour: disabling twice would otherwise store the disabled grey as
    // the colour to return to.
    if (m_bEnabled == enabled) return;
    auto* rgba = dynamic_cast<CCRGBAProtocol*>(m_pLabel);
    if (rgba) {
        if (!enabled) {
            // The colour is read before the grey replaces it. A white label turns to (126, 126,
            // 126) and gets its white back when enabled.
            m_tColorBackup = rgba->getColor();
            rgba->setColor(m_tDisabledColor);
        } else {
            rgba->setColor(m_tColorBackup);
        }
    }
    CCMenuItem::setEnabled(enabled);
}

// Keeps the item's own colour and the label's the same; a label that takes no colour is skipped.
void CCMenuItemLabel::setColor(const ccColor3B& color) {
    CCMenuItem::setColor(color);
    if (auto* rgba = dynamic_cast<CCRGBAProtocol*>(m_pLabel)) rgba->setColor(color);
}

void CCMenuItemLabel::setOpacity(unsigned char opacity) {
    CCMenuItem::setOpacity(opacity);
    if (auto* rgba = dynamic_cast<CCRGBAProtocol*>(m_pLabel)) rgba->setOpacity(opacity);
}

}  // namespace cocos2d
