#include "ui/widgets/UDPageCell.h"

#include "app/GlobalUI.h"
#include "core/CCActionInterval.h"
#include "core/CCNotificationCenter.h"
#include "gfx/CCLabelBMFont.h"
#include "gfx/CCSprite.h"
#include "ui/widgets/ButtonSounds.h"

USING_NS_CC;

UDPageCell::UDPageCell() {
    m_swallowTouch = false;
    m_zoomWhenTouch = false;
}

UDPageCell::~UDPageCell() = default;

UDPageCell* UDPageCell::create() {
    return createWithSpriteFrameName(kEmptyFrame);
}

UDPageCell* UDPageCell::createWithSpriteFrameName(const char* name) {
    UDPageCell* cell = new UDPageCell();
    if (cell->initWithSpriteFrameName(name)) {
        cell->autorelease();
        return cell;
    }
    delete cell;
    return nullptr;
}

UDPageCell* UDPageCell::createWithFile(const char* file) {
    UDPageCell* cell = new UDPageCell();
    if (cell->initWithFile(file)) {
        cell->autorelease();
        return cell;
    }
    delete cell;
    return nullptr;
}

void UDPageCell::setImage(CCSprite* image) {
    if (m_image) {
        m_image->removeFromParentAndCleanup(true);
        m_image = nullptr;
    }
    if (!image) return;
    const CCSize& size = getContentSize();
    image->setAnchorPoint(CCPoint(0.5f, 0.5f));
    image->setPosition(CCPoint(size.width / 2, size.height / 2));
    addChild(image);
    m_image = image;
}

void UDPageCell::removeCountBadge() {
    if (m_countBackground) {
        m_countBackground->removeFromParentAndCleanup(true);
        m_countBackground = nullptr;
    }
    m_countLabel = nullptr;
}

void UDPageCell::setCount(int n) {
    if (n < 2) {
        removeCountBadge();
        return;
    }
    const std::string text = std::to_string(n);
    if (m_countLabel) {
        m_countLabel->setString(text.c_str());
        return;
    }
    CCSprite* background = CCSprite::createWithSpriteFrameName(kCountBackground);
    CCLabelBMFont* label = CCLabelBMFont::create(text.c_str(), kNumberFont);
    if (!background || !label) {
        CCLog("not found bmfont text: %s", text.c_str());
        return;
    }
    background->setAnchorPoint(CCPoint(0, 0));
    background->setOpacity(0);
    addChild(background, 1);
    label->setScale(kCountScale);
    label->setAnchorPoint(CCPoint(0, 0.5f));
    label->setPosition(CCPoint(3, background->getContentSize().height / 2));
    background->addChild(label);
    m_countBackground = background;
    m_countLabel = label;
}

void UDPageCell::setCount(const std::string& text, bool corner) {
    removeCountBadge();
    if (text.empty()) return;
    if (m_textLabel) {
        m_textLabel->setString(text.c_str());
        return;
    }
    CCLabelBMFont* label = CCLabelBMFont::create(text.c_str(), kNumberFont);
    if (!label) {
        CCLog("not found bmfont text: %s", text.c_str());
        return;
    }
    label->setScale(kCountScale);
    if (corner) {
        label->setAnchorPoint(CCPoint(0, 0));
        label->setPosition(CCPoint(3, 3));
    } else {
        label->setAnchorPoint(CCPoint(0.5f, 0));
        label->setPosition(CCPoint(getContentSize().width / 2, 3));
    }
    addChild(label, 1);
    m_textLabel = label;
}

void UDPageCell::showButton(const std::string& text, const char* fontFile) {
    if (!m_buttonMask) {
        CCSprite* mask = CCSprite::createWithSpriteFrameName(kMaskFrame);
        if (!mask) return;
        mask->setAnchorPoint(CCPoint(0, 0));
        mask->setPosition(CCPoint(0, -mask->getContentSize().height));
        addChild(mask, 2);
        if (CCLabelBMFont* label = CCLabelBMFont::create(text.c_str(), fontFile ? fontFile : "")) {
            const CCSize& size = mask->getContentSize();
            label->setPosition(CCPoint(size.width / 2, size.height / 2));
            mask->addChild(label);
        } else {
            CCLog("not found bmfont text: %s", text.c_str());
        }
        m_buttonMask = mask;
    }
    m_buttonMask->stopAllActions();
    m_buttonMask->runAction(CCMoveTo::create(kMaskSlide, CCPoint(0, 0)));
}

void UDPageCell::hideButton() {
    m_touchTimes = 0;
    if (!m_buttonMask) return;
    m_buttonMask->stopAllActions();
    m_buttonMask->runAction(CCMoveTo::create(kMaskSlide, CCPoint(0, -m_buttonMask->getContentSize().height)));
}

void UDPageCell::clear_cell() {
    removeAllChildrenWithCleanup(true);
    m_image = nullptr;
    m_countBackground = nullptr;
    m_countLabel = nullptr;
    m_textLabel = nullptr;
    m_buttonMask = nullptr;
    m_touchTimes = 0;
    m_beganTaken = false;
    m_doubleTouchMode = false;
    m_identifier = -1;
}

void UDPageCell::onEnter() {
    UDButton::onEnter();
    if (m_autoHideButton && !m_observing) {
        CCNotificationCenter::sharedNotificationCenter()->addObserver(
            this, callfuncO_selector(UDPageCell::onTouchEnd), kTouchEndNotification, nullptr);
        m_observing = true;
    }
}

void UDPageCell::onExit() {
    UDButton::onExit();
    if (m_observing) {
        CCNotificationCenter::sharedNotificationCenter()->removeObserver(this, kTouchEndNotification);
        m_observing = false;
    }
}

void UDPageCell::onTouchEnd(CCObject* object) {
    if (m_autoHideButton && m_doubleTouchMode && !m_beganTaken && m_touchTimes == 1) hideButton();
    m_beganTaken = false;
}

void UDPageCell::visit() {
    if (!m_clipToBound || !isVisible()) {
        UDButton::visit();
        return;
    }
    CCRect clip = boundingBox();
    clip.origin = convertToWorldSpace(CCPoint(0, 0));
    beforeDraw(clip);
    UDButton::visit();
    afterDraw();
}

bool UDPageCell::ccTouchBegan(CCTouch* pTouch, CCEvent* pEvent) {
    bool taken = UDButton::ccTouchBegan(pTouch, pEvent);
    m_beganTaken = taken;
    if (m_doubleTouchMode) {
        if (taken && m_delegate) ++m_touchTimes;
    } else {
        m_touchTimes = 0;
    }
    return taken;
}

void UDPageCell::ccTouchEnded(CCTouch* pTouch, CCEvent* pEvent) {
    releaseFeedback(kCellZoomDelta);
    if (m_moved && !m_allowTouchMove) {
        m_touchTimes = m_touchTimes < 2 ? 0 : m_touchTimes - 1;
        showNormalImage();
        return;
    }
    if (!m_delegate) {
        releaseClick(pTouch);
        return;
    }
    // The delegate may rebuild the grid and drop this cell.
    retain();
    ButtonSounds::playMaterialMusicByPageCell(this);
    m_delegate->cellTouchedForTimes(this, m_touchTimes);
    if (m_touchTimes == 2) {
        hideButton();
        m_touchTimes = 0;
    }
    release();
}
