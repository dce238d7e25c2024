/*
 * Builds a package sprite from a welfare record and repaints it for a given state. Creation fixes
 * the icon and title once, and setState then changes only frames, colours and the claimed mark, so
 * it can be called again whenever the record's state moves on. The record may be null, which gives
 * the default icon and an empty title.
 */
#include "features/activities/welfare/WelfarePackage.h"

#include "features/items/BagDataManager.h"
#include "net/messages/MailWelfareMessages.h"

USING_NS_CC;

namespace {
constexpr float kTitleFontSize = 18;
const CCPoint kTitlePosition(42.5f, -15);
const ccColor3B kTitleColour{0, 255, 0};
const ccColor3B kClaimableTitleColour{255, 212, 120};
const ccColor3B kIconLit{255, 255, 255};
const ccColor3B kIconGrey{100, 100, 100};

// A frame name missing from the cache leaves the sprite showing what it had.
void setFrame(CCSprite* sprite, const char* name) {
    if (CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name)) {
        sprite->setDisplayFrame(frame);
    }
}
} // namespace

WelfarePackage* WelfarePackage::create(Welfare* welfare) {
    auto* package = new WelfarePackage();
    if (package->initWithWelfare(welfare)) {
        package->autorelease();
        return package;
    }
    delete package;
    return nullptr;
}

bool WelfarePackage::initWithWelfare(Welfare* welfare) {
    // A bare sprite is accepted if the background cannot be used; only when both attempts fail
    // does create delete the package and return null.
    if (!initWithSpriteFrameName(kBackground) && !init()) return false;
    m_welfare = welfare;
    const CCSize size = getContentSize();
    const int iconId = welfare ? welfare->iconId : -1;
    CCTexture2D* texture = BagDataManager::Instance()->getImageByIconId(iconId, kIconPartWhole);
    if (texture) {
        m_icon = CCSprite::createWithTexture(texture);
    } else {
        CCLOG("use default welfare package icon (not find: %d)", iconId);
        m_icon = CCSprite::create(kDefaultIcon);
    }
    // The default image may fail to load too. The icon then stays null, and setState returns at
    // once for this package.
    if (m_icon) {
        m_icon->setPosition(CCPoint(size.width / 2, size.height / 2));
        addChild(m_icon);
    }
    m_title = CCLabelTTF::create(welfare ? welfare->title.c_str() : "", "Arial", kTitleFontSize);
    m_title->setPosition(kTitlePosition);
    m_title->setColor(kTitleColour);
    addChild(m_title);
    return true;
}

void WelfarePackage::setState(int state) {
    if (!m_icon) return;
    setFrame(this, kBackground);
    m_title->setColor(kTitleColour);
    // Taking the old mark off first means that setting state 2 twice still leaves one mark, and
    // leaving state 2 clears it.
    removeChildByTag(kClaimedTag, true);
    switch (state) {
    case 0:
        setFrame(this, kClaimableBackground);
        m_icon->setColor(kIconLit);
        m_title->setColor(kClaimableTitleColour);
        break;
    case 1:
    case 3:
        m_icon->setColor(kIconGrey);
        break;
    case 2:
        m_icon->setColor(kIconGrey);
        if (CCSprite* got = CCSprite::createWithSpriteFrameName(kClaimedFrame)) {
            got->setPosition(CCPoint(getContentSize().width / 2, getContentSize().height / 2));
            addChild(got, 0, kClaimedTag);
        }
        break;
    // An unlisted state gets the plain background and title colour, while the icon keeps its last
    // tint.
    default:
        break;
    }
}
