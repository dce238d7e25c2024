/*
 * Keeps a platform text field aligned with a scene node and switches it off while something covers
 * the screen. The field lives outside the node tree, so onEnter and draw turn the node's position
 * into world space and pass it on when it changes. Between onEnter and onExit the box listens for
 * two notifications, which raise and lower m_shieldCount. That count decides when setEnabled is
 * called for the box and its field.
 */
#include "ui/widgets/GEditBox.h"

#include <vector>

#include "core/CCApplication.h"
#include "core/CCNotificationCenter.h"
#include "gfx/CCScale9Sprite.h"
#include "gfx/CCSpriteFrame.h"
#include "gfx/CCTexture2D.h"

USING_NS_CC;
USING_NS_CC_EXT;

GEditBox::GEditBox() = default;

GEditBox::~GEditBox() {
    // The notification centre does not retain its observers, so an entry left behind would point
    // to a destroyed box.
    if (m_observing) {
        CCNotificationCenter::sharedNotificationCenter()->removeObserver(this, kShieldOn);
        CCNotificationCenter::sharedNotificationCenter()->removeObserver(this, kShieldOff);
    }
}

GEditBox* GEditBox::create(const CCSize& size, int heightBorder) {
    CCApplication* app = CCApplication::sharedApplication();
    const bool tallField = app && static_cast<int>(app->getTargetPlatform()) == kTallFieldPlatform;
    auto* box = new GEditBox();
    // Set before initWith, which adds the border twice to the height: with border 5, a 200 by 40
    // box becomes 50 high. On other platforms the border is 0.
    box->m_heightBorder = tallField ? heightBorder : 0;
    if (box->initWith(size, nullptr)) {
        box->autorelease();
        return box;
    }
    delete box;
    return nullptr;
}

GEditBox* GEditBox::create(const CCSize& size, CCScale9Sprite* background) {
    auto* box = new GEditBox();
    if (box->initWith(size, background)) {
        box->autorelease();
        return box;
    }
    delete box;
    return nullptr;
}

bool GEditBox::initWith(const CCSize& size, CCScale9Sprite* background) {
    if (!background) {
        // The field draws itself; the control only needs something invisible to hold.
        std::vector<unsigned char> pixels(kTextureSide * kTextureSide * 2, 0);
        auto* texture = new CCTexture2D();
        // RGBA4444 takes 2 bytes a pixel, so 8 * 8 * 2 = 128 zero bytes make a fully transparent
        // square.
        const bool made = texture->initWithData(pixels.data(), kCCTexture2DPixelFormat_RGBA4444, kTextureSide,
                                                kTextureSide, CCSize(kTextureSide, kTextureSide));
        if (made) {
            background = CCScale9Sprite::createWithSpriteFrame(
                CCSpriteFrame::createWithTexture(texture, CCRect(0, 0, kTextureSide, kTextureSide)));
        }
        // Drops the reference from new, on failure as well; the sprite frame holds its own.
        texture->release();
        if (!background) return false;
    }
    return initWithSizeAndBackgroundSprite(CCSize(size.width, size.height + 2.0f * m_heightBorder), background);
}

// Gives null when there is no field yet or it is of another kind, so callers test the result.
GEditBoxImpl* GEditBox::gameImpl() { return dynamic_cast<GEditBoxImpl*>(m_pEditBoxImpl); }

void GEditBox::insertText(const char* text, int len) { CCLOG("insertText"); }

// A node's position is in its parent's space, so the parent converts it. Without a parent the
// point is returned unchanged.
CCPoint GEditBox::worldOf(const CCPoint& local) {
    return getParent() ? getParent()->convertToWorldSpace(local) : local;
}

void GEditBox::setPosition(const CCPoint& pos) {
    // Goes past CCEditBox's version, which would hand the field the local position instead of the
    // world one.
    CCControlButton::setPosition(pos);
    if (m_pEditBoxImpl) m_pEditBoxImpl->setPosition(worldOf(CCPoint(pos.x, pos.y - m_heightBorder)));
}

void GEditBox::onEnter() {
    CCEditBox::onEnter();
    m_lastWorldPosition = worldOf(getPosition());
    if (m_pEditBoxImpl) m_pEditBoxImpl->setPosition(m_lastWorldPosition);
    // The flag keeps the box registered once per notification and tells onExit and the destructor
    // whether there is anything to remove.
    if (!m_observing) {
        CCNotificationCenter* centre = CCNotificationCenter::sharedNotificationCenter();
        centre->addObserver(this, callfuncO_selector(GEditBox::onShieldOn), kShieldOn, nullptr);
        centre->addObserver(this, callfuncO_selector(GEditBox::onShieldOff), kShieldOff, nullptr);
        m_observing = true;
    }
}

void GEditBox::onExit() {
    CCEditBox::onExit();
    if (m_observing) {
        CCNotificationCenter* centre = CCNotificationCenter::sharedNotificationCenter();
        centre->removeObserver(this, kShieldOn);
        centre->removeObserver(this, kShieldOff);
        m_observing = false;
    }
}

void GEditBox::draw() {
    CCEditBox::draw();
    // Any ancestor may have moved since the last frame.
    const CCPoint world = worldOf(getPosition());
    // The field is moved only when the world position has changed, which spares a platform call on
    // every frame.
    if (!world.equals(m_lastWorldPosition)) {
        m_lastWorldPosition = world;
        if (m_pEditBoxImpl) m_pEditBoxImpl->setPosition(world);
    }
}

void GEditBox::setEnabled(bool enabled) {
    CCEditBox::setEnabled(enabled);
    if (GEditBoxImpl* impl = gameImpl()) impl->setEnabled(enabled);
}

void GEditBox::setBorderStyle(GEditBoxBorderStyle style) {
    if (GEditBoxImpl* impl = gameImpl()) impl->setBorderStyle(style);
}

void GEditBox::onShieldOn(CCObject* object) {
    // The count never falls below 0, so each arrival disables the box, also when it is already
    // off.
    const int before = m_shieldCount++;
    if (before >= 0) setEnabled(false);
}

void GEditBox::onShieldOff(CCObject* object) {
    // A box that entered while an alert was up hears only its going: the count stays at 0, so
    // the next alert still switches the box off.
    if (m_shieldCount <= 0) {
        m_shieldCount = 0;
        return;
    }
    // Only the last departure enables the box. With two alerts up the count is 2: the first to go
    // leaves 1 and the box stays off, the second finds 1 and switches it on.
    const int before = m_shieldCount--;
    if (before == 1) setEnabled(true);
}

void GEditBox::keyboardWillShow(CCIMEKeyboardNotificationInfo& info) {
    CCRect box = boundingBox();
    // The keyboard's rectangle is compared in world space, so the box's origin is converted first;
    // its size is taken as it is.
    if (getParent()) box.origin = getParent()->convertToWorldSpace(box.origin);
    if (!info.end.intersectsRect(box)) {
        CCLOG("needn't to adjust view layout.");
        return;
    }
    // The distance from the bottom of the box to the top of the keyboard: a keyboard reaching up
    // to 300 over a box that starts at 100 gives 200. When they do not overlap, the earlier value
    // stays.
    m_fAdjustHeight = info.end.getMaxY() - box.getMinY();
    if (m_pEditBoxImpl) m_pEditBoxImpl->doAnimationWhenKeyboardMove(info.duration, m_fAdjustHeight);
}
