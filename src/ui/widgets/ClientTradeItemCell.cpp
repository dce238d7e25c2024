/*
 * Fills one grid cell from an award entry: a slot frame, an icon picked by the entry's type string
 * and a badge for amounts of two or more. initWithItem sets the frame first, because setIcon
 * centres the icon by the cell's content size. setIcon and setCount can be called again later and
 * replace or remove what they made before. The icon and badge are children of the cell, and the
 * fields only point to them.
 */
#include "ui/widgets/ClientTradeItemCell.h"

#include <cstdio>
#include <cstdlib>

#include "core/CCProtocols.h"
#include "gfx/CCLabelTTF.h"
#include "gfx/CCSprite.h"
#include "ui/widgets/ArticleSprite.h"

USING_NS_CC;

namespace {
struct FrameIcon {
    const char* type;
    const char* frame;
};
const FrameIcon kFrameIcons[] = {
    {"GOLDCOIN", "icon_game_coin.png"},
    {"GOLDCOINBILL", "icon_game_coin_bind.png"},
    {"GOLDINGOT", "icon_rmb.png"},
    {"GOLDINGOTBIND", "icon_rmb_bind.png"},
};
// Types that are known but have no picture. Listing one here only keeps setIcon from logging it as
// unknown.
const char* const kNoIconTypes[] = {"ATTRIBUTE", "ITEMLIST", "SUMMON", "TITELE", "PET", "BUFF"};
}  // namespace

ClientTradeItemCell* ClientTradeItemCell::create(int32_t index, const ClientTradeItem* item, bool enabled, bool doubleTouch) {
    ClientTradeItemCell* cell = new ClientTradeItemCell();
    if (cell->initWithItem(index, item, enabled, doubleTouch)) {
        cell->autorelease();
        return cell;
    }
    delete cell;
    return nullptr;
}

bool ClientTradeItemCell::initWithItem(int32_t index, const ClientTradeItem* item, bool enabled, bool doubleTouch) {
    const char* frame = (item && item->iconId == kLockedIcon) ? kLockedFrame : kEmptyFrame;
    // If the slot frame is missing, a plain sprite without a picture is used, and creation fails
    // only when that fails too.
    if (!initWithSpriteFrameName(frame) && !init()) return false;
    // A null entry is a valid empty slot: it keeps the empty frame and gets no identifier, icon or
    // type.
    if (!item) return true;
    // Other types keep 1, which shows no badge, whatever their value text holds.
    int64_t count = 1;
    if (item->type == "REALITEM" || item->type == "ARTICLEITEM") {
        // Amounts are decimal text from the server; anything unreadable counts as none.
        count = std::strtoll(item->value.c_str(), nullptr, 10);
    }
    setIdentifier(index);
    setAnchorPoint(CCPointZero);
    setEnabled(enabled, false, false);
    enableDoubleTouchMode(doubleTouch);
    setIcon(item->iconId, item->type);
    // Clamped before narrowing to 32 bits: "3000000000" is shown as 2147483647.
    setCount(count > INT32_MAX ? INT32_MAX : static_cast<int32_t>(count));
    m_type = item->type;
    return true;
}

CCTexture2D* ClientTradeItemCell::get_article_texture(int number) {
    return ArticleSprite::getArticleTexture(number);
}

void ClientTradeItemCell::setIcon(int32_t iconId, const std::string& type) {
    if (m_icon) {
        m_icon->removeFromParentAndCleanup(true);
        m_icon = nullptr;
    }
    CCNode* icon = nullptr;
    if (type == "REALITEM") {
        // Integer division, so a run of consecutive icon ids shares one texture, which is shown
        // whole.
        if (CCTexture2D* texture = get_article_texture(iconId / ArticleSprite::kIconsPerImage)) icon = CCSprite::createWithTexture(texture);
    } else if (type == "ARTICLEITEM") {
        icon = ArticleSprite::create(iconId);
    } else if (type == "EXPITEM" || type == "PETEXP") {
        icon = CCSprite::create(kExpTexture);
    } else {
        bool known = false;
        for (const FrameIcon& row : kFrameIcons) {
            if (type == row.type) {
                icon = CCSprite::createWithSpriteFrameName(row.frame);
                known = true;
            }
        }
        for (const char* name : kNoIconTypes) known = known || type == name;
        if (!known) {
            CCLog("%s. %d", __FUNCTION__, __LINE__);
            CCLog("the itemType is not found! itemType = %s", type.c_str());
        }
    }
    if (!icon) return;
    const CCSize size = getContentSize();
    icon->setPosition(CCPoint(size.width / 2, size.height / 2));
    addChild(icon);
    m_icon = icon;
}

void ClientTradeItemCell::setCount(int32_t count) {
    // The label is a child of the badge and goes with it, so both pointers are cleared together. A
    // count going from 5 to 1 removes the badge, and a later 7 builds a new one.
    if (count < 2) {
        if (m_countBg) m_countBg->removeFromParentAndCleanup(true);
        m_countBg = nullptr;
        m_countLabelTTF = nullptr;
        return;
    }
    // Enough for any count that gets here: at most ten digits and the terminator.
    char text[16];
    std::snprintf(text, sizeof text, "%d", count);
    if (m_countLabelTTF) {
        m_countLabelTTF->setString(text);
        return;
    }
    m_countBg = CCSprite::createWithSpriteFrameName(kCountBackground);
    if (!m_countBg) return;
    m_countBg->setAnchorPoint(CCPointZero);
    // Order 1 keeps the badge above the icon, which is added at 0, even when setIcon replaces the
    // icon later.
    addChild(m_countBg, 1);
    m_countLabelTTF = CCLabelTTF::create(text, "Arial", 18);
    const CCSize size = m_countBg->getContentSize();
    m_countLabelTTF->setPosition(CCPoint(size.width / 2, size.height / 2));
    m_countBg->addChild(m_countLabelTTF);
}

void ClientTradeItemCell::hideBg() {
    // Calls the sprite's version directly to skip the override below, which would fade the badge
    // too.
    CCSprite::setOpacity(0);
    if (m_type == "ARTICLEITEM") {
        if (CCRGBAProtocol* rgba = dynamic_cast<CCRGBAProtocol*>(m_icon)) rgba->setOpacity(0);
    }
}

void ClientTradeItemCell::setOpacity(unsigned char opacity) {
    UDPageCell::setOpacity(opacity);
    // The icon is held as a plain CCNode, so its colour interface has to be looked up; the cast
    // gives null when there is no icon.
    if (CCRGBAProtocol* rgba = dynamic_cast<CCRGBAProtocol*>(m_icon)) rgba->setOpacity(opacity);
    if (m_countBg) m_countBg->setOpacity(opacity);
    if (m_countLabelTTF) m_countLabelTTF->setOpacity(opacity);
}
