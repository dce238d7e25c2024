/*
 * Runs a group of check boxes in which choosing one releases the one before. addChild() gives a
 * box the group's images and makes the group its click target. A touch is remembered in
 * ccTouchBegan() and activated in ccTouchEnded(), which leads through checkBoxClicked() to
 * choose() and then to the registered callback. The choice is held twice, as a tag and as an item
 * pointer, and choose() and resetCurSelect() change both together. Style, size and anchor are read
 * when a box is added, so they must be set first.
 */
#include "ui/widgets/UDRadioBox.h"

#include "gfx/CCSprite.h"
#include "gfx/CCSpriteFrame.h"
#include "gfx/CCSpriteFrameCache.h"
#include "ui/widgets/StrokeLabel.h"

USING_NS_CC;

namespace {
const ccColor3B kTitleColour = {255, 255, 255};
const ccColor3B kTitleStroke = {0, 0, 0};
}  // namespace

UDCheckBox* UDCheckBox::create(int id, const std::string& name, const std::string& title) {
    UDCheckBox* box = new UDCheckBox();
    box->m_id = id;
    box->m_name = name;
    if (!box->init()) {
        delete box;
        return nullptr;
    }
    box->autorelease();
    // The title comes after init() because it adds a child node. An empty title makes no label,
    // and getTitleLabel() then stays null.
    box->setTitleName(title);
    return box;
}

bool UDCheckBox::init() {
    return initWithTarget(nullptr, nullptr);
}

void UDCheckBox::setTitleName(const std::string& title) {
    // An empty title is ignored, so it can't be used to clear a caption already shown.
    if (title.empty()) return;
    if (m_titleLabel) {
        m_titleLabel->setString(title.c_str());
        return;
    }
    m_titleLabel = StrokeLabel::create(title.c_str(), kTitleFont, kTitleSize, kTitleColour, kTitleStroke);
    if (!m_titleLabel) return;
    m_titleLabel->setPosition(CCPointZero);
    addChild(m_titleLabel, 1);
}

void UDCheckBox::setTitleNamePosition(const CCPoint& point) {
    // Without a label the position is dropped, not kept for a title set later.
    if (m_titleLabel) m_titleLabel->setPosition(point);
}

// While chosen the box shows its chosen image in place of the normal one.
void UDCheckBox::selected() {
    // Calls CCMenuItem directly, passing over CCMenuItemSprite's own image switching. The images
    // swap only when both exist, so a box lacking the chosen one keeps its normal image.
    CCMenuItem::selected();
    if (m_pNormalImage && m_pSelectedImage) {
        m_pNormalImage->setVisible(false);
        m_pSelectedImage->setVisible(true);
    }
}

void UDCheckBox::unselected() {
    CCMenuItem::unselected();
    if (m_pNormalImage && m_pSelectedImage) {
        m_pNormalImage->setVisible(true);
        m_pSelectedImage->setVisible(false);
    }
}

void UDCheckBox::setEnabled(bool enabled) {
    CCMenuItemSprite::setEnabled(enabled);
}

void UDCheckBox::updateImagesVisibility() {
    CCMenuItemSprite::updateImagesVisibility();
}

UDRadioBox::UDRadioBox() = default;

UDRadioBox::UDRadioBox(const std::string& unchosen, const std::string& chosen, const std::string& disabled,
                       CCObject* target, SEL_RadioBoxCallback callback)
    : m_target(target), m_callback(callback) {
    setCheckBoxStyle(unchosen, chosen, disabled);
}

UDRadioBox* UDRadioBox::create(const std::string& unchosen, const std::string& chosen, const std::string& disabled,
                               CCObject* target, SEL_RadioBoxCallback callback) {
    UDRadioBox* box = new UDRadioBox(unchosen, chosen, disabled, target, callback);
    if (!box->init()) {
        delete box;
        return nullptr;
    }
    box->autorelease();
    return box;
}

bool UDRadioBox::init() {
    return CCMenu::init();
}

void UDRadioBox::setCheckBoxStyle(const std::string& unchosen, const std::string& chosen, const std::string& disabled) {
    // The two frames are taken as a pair: if either name is empty, both defaults are used, so a
    // custom image is never mixed with a default one. The disabled frame may stay empty.
    if (unchosen.empty() || chosen.empty()) {
        m_unchosenFrame = kUnchosenFrame;
        m_chosenFrame = kChosenFrame;
    } else {
        m_unchosenFrame = unchosen;
        m_chosenFrame = chosen;
    }
    m_disabledFrame = disabled;
}

void UDRadioBox::setCallBack(CCObject* target, SEL_RadioBoxCallback callback) {
    // The target is held as a plain pointer and not retained, so it must outlive the group or be
    // replaced here before it goes.
    m_target = target;
    m_callback = callback;
}

CCSize UDRadioBox::getCheckBoxSize() {
    // A set size counts only when both sides are positive; 40 by 0 falls through to the size of
    // the unchosen frame, and to zero if that frame isn't cached.
    if (m_checkBoxSize.width > 0 && m_checkBoxSize.height > 0) return m_checkBoxSize;
    if (CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(m_unchosenFrame.c_str()))
        return frame->getOriginalSize();
    return CCSizeZero;
}

void UDRadioBox::setCheckBoxAnchorPoint(const CCPoint& point) {
    // A point outside 0 to 1 on either axis is ignored and the former anchor stays.
    if (point.x < 0 || point.x > 1 || point.y < 0 || point.y > 1) return;
    m_checkBoxAnchor = point;
}

CCSprite* UDRadioBox::spriteOf(const std::string& frame) {
    // A name that is empty or not in the frame cache gives null, and the box simply goes without
    // that image.
    if (frame.empty() || !CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frame.c_str())) return nullptr;
    CCSprite* sprite = CCSprite::createWithSpriteFrameName(frame.c_str());
    if (sprite) sprite->setAnchorPoint(m_checkBoxAnchor);
    return sprite;
}

bool UDRadioBox::addChild(UDCheckBox* box) {
    // The id becomes the child's tag, so it must be unique for lookups by tag. Negative ids are
    // refused because -1 stands for no choice.
    if (!box || box->getID() < 0 || getChildByTag(box->getID())) return false;
    CCSprite* normal = spriteOf(m_unchosenFrame);
    CCSprite* chosen = spriteOf(m_chosenFrame);
    CCSprite* disabled = spriteOf(m_disabledFrame);
    box->setNormalImage(normal);
    box->setSelectedImage(chosen);
    box->setDisabledImage(disabled);
    // The item places its images at its origin; the group's anchor is put back afterwards.
    for (CCSprite* sprite : {normal, chosen, disabled})
        if (sprite) sprite->setAnchorPoint(m_checkBoxAnchor);
    box->setTarget(this, menu_selector(UDRadioBox::checkBoxClicked));
    // The size is set after the images, since giving the item its normal image also sizes it.
    if (m_checkBoxSize.width > 0 && m_checkBoxSize.height > 0) box->setContentSize(m_checkBoxSize);
    else if (normal) box->setContentSize(normal->getContentSize());
    // The chosen image waits hidden until the box is chosen.
    if (normal && chosen) chosen->setVisible(false);
    CCMenu::addChild(box, 0, box->getID());
    return true;
}

bool UDRadioBox::choose(UDCheckBox* box) {
    // With box 2 chosen, a click on 5 releases 2, selects 5 and returns true. A second click on 5
    // returns false, and with one-select off it also clears the choice to -1.
    if (box->getTag() == m_currSelectedIndex) {
        if (!m_oneSelect) resetCurSelect();
        return false;
    }
    if (m_currentItem) m_currentItem->unselected();
    m_currSelectedIndex = box->getTag();
    m_currentItem = box;
    box->selected();
    return true;
}

void UDRadioBox::resetCurSelect() {
    if (m_currentItem) m_currentItem->unselected();
    m_currSelectedIndex = -1;
    m_currentItem = nullptr;
}

void UDRadioBox::setDefaultSelect(int index) {
    m_defaultSelect = index;
    // The index is a box's id, so the box must have been added already. Going straight to choose()
    // means the callback isn't called.
    if (UDCheckBox* box = dynamic_cast<UDCheckBox*>(getChildByTag(index))) choose(box);
}

void UDRadioBox::checkBoxClicked(CCObject* sender) {
    UDCheckBox* box = dynamic_cast<UDCheckBox*>(sender);
    if (!box) return;
    // Clearing the choice (one-select off) calls nothing; a new choice calls once.
    if (choose(box) && m_target && m_callback) (m_target->*m_callback)(box);
}

bool UDRadioBox::ccTouchBegan(CCTouch* pTouch, CCEvent* pEvent) {
    // Cleared first because a cancelled touch leaves the old item in place.
    m_touchedItem = nullptr;
    if (!isVisible() || !isEnabled()) return false;
    // A node's visible flag says nothing of its ancestors, so each one is checked; otherwise a box
    // on a hidden panel would still take touches.
    for (CCNode* c = getParent(); c; c = c->getParent())
        if (!c->isVisible()) return false;
    m_touchedItem = itemForTouch(pTouch);
    return m_touchedItem != nullptr;
}

void UDRadioBox::ccTouchEnded(CCTouch* pTouch, CCEvent* pEvent) {
    CCMenuItem* item = m_touchedItem;
    m_touchedItem = nullptr;
    if (!item) return;
    // The callback may remove the group or the box from the scene; both are retained so that they
    // survive until activate() returns.
    retain();
    item->retain();
    item->activate();
    item->release();
    release();
}
