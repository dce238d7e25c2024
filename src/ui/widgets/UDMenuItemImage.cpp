#include "ui/widgets/UDMenuItemImage.h"

#include "core/CCActionEase.h"
#include "core/CCActionInstant.h"
#include "core/CCActionInterval.h"
#include "ui/widgets/GraySprite.h"
#include "ui/widgets/UDButton.h"

USING_NS_CC;

UDMenuItemImage* UDMenuItemImage::create() {
    UDMenuItemImage* item = new UDMenuItemImage();
    if (item->init()) {
        item->autorelease();
        return item;
    }
    delete item;
    return nullptr;
}

UDMenuItemImage* UDMenuItemImage::create(const char* normalImage, const char* selectedImage) {
    UDMenuItemImage* item = new UDMenuItemImage();
    if (item->initWithNormalImage(normalImage, selectedImage, nullptr, nullptr, nullptr)) {
        item->autorelease();
        return item;
    }
    delete item;
    return nullptr;
}

void UDMenuItemImage::selected() {
    CCMenuItemImage::selected();
    if (m_hightlightWhenTouch) {
        m_highlighted = nullptr;
        for (CCNode* image : {getNormalImage(), getSelectedImage(), getDisabledImage()}) {
            if (image && image->isVisible()) {
                m_highlighted = image;
                break;
            }
        }
        setHightlight(m_highlighted, true);
    }
    if (m_zoomWhenTouch) {
        stopAllActions();
        if (m_baseScaleX == 0) {
            m_baseScaleX = getScaleX();
        } else {
            setScaleX(m_baseScaleX);
        }
        if (m_baseScaleY == 0) {
            m_baseScaleY = getScaleY();
        } else {
            setScaleY(m_baseScaleY);
        }
        runAction(CCScaleTo::create(UDButton::kShrinkDuration, m_baseScaleX - kShrinkDelta, m_baseScaleY - kShrinkDelta));
    }
}

void UDMenuItemImage::springBack() {
    if (m_zoomWhenTouch) {
        // The menu sends unselect and then activate for one release: one spring is enough.
        stopActionByTag(kSpringActionTag);
        CCAction* spring = CCSequence::create(
            CCEaseInOut::create(CCScaleTo::create(UDButton::kSpringUpDuration, m_baseScaleX + kZoomDelta,
                                                  m_baseScaleY + kZoomDelta),
                                UDButton::kEaseRate),
            CCEaseInOut::create(CCScaleTo::create(UDButton::kSpringBackDuration, m_baseScaleX, m_baseScaleY),
                                UDButton::kEaseRate),
            CCCallFunc::create(this, callfunc_selector(UDMenuItemImage::zoomEnd)), nullptr);
        spring->setTag(kSpringActionTag);
        runAction(spring);
    } else {
        zoomEnd();
    }
}

void UDMenuItemImage::unselected() {
    // The item shows its normal image again on release.
    CCMenuItemImage::unselected();
    springBack();
}

void UDMenuItemImage::activate() {
    retain();
    CCMenuItemImage::activate();
    springBack();
    release();
}

void UDMenuItemImage::zoomEnd() {
    // Only while it is still one of the item's images: a replaced image is gone.
    bool stillOurs = m_highlighted && (m_highlighted == getNormalImage() || m_highlighted == getSelectedImage() ||
                                       m_highlighted == getDisabledImage());
    if (m_hightlightWhenTouch && stillOurs) setHightlight(m_highlighted, false);
    {
        m_highlighted = nullptr;
    }
}

void UDMenuItemImage::extendTouchArea(float dx, float dy) {
    const CCSize& size = getContentSize();
    setContentSize(CCSize(size.width + 2 * dx, size.height + 2 * dy));
}
