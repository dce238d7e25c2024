/*
 * Turns server records and raw values into what the shop windows display, and runs the shop-type
 * popup. The helpers answer missing strings with empty text and unknown states with null, so
 * callers can pass on what they were sent. For the popup, openOver creates it, stores the opener's
 * callback and attaches it; typeTapped later runs that callback and removes the popup, while a
 * touch ending outside just removes it.
 */
#include "features/trade/playershop/PlayerShopModel.h"

#include <cctype>
#include <cstdio>

#include "app/Strings.h"
#include "features/trade/shop/shop_manager.h"
#include "gfx/CCSprite.h"
#include "gfx/CCSpriteFrameCache.h"
#include "ui/UIHelper.h"
#include "ui/widgets/UDButton.h"

USING_NS_CC;
USING_NS_CC_EXT;

HeroStoreInfo HeroStoreInfo::fromView(int16_t taxRate, int16_t hot, int32_t dayCost, int32_t hourCost,
                                      const PlayerStoreCount& shop) {
    HeroStoreInfo info;
    info.shopId = shop.shopId;
    // The general-purpose fields of the message get their meaning here. The casts keep the low 8
    // bits: container 50 stays 50, and a shop type of -1 becomes 255, kPlayerShopTypeNone.
    info.container = static_cast<uint8_t>(shop.valueA);
    info.name = shop.shopName;
    info.shopType = static_cast<uint8_t>(shop.valueB);
    info.taxRate = taxRate;
    info.fame = shop.longValue;
    info.hot = hot;
    info.dayCost = dayCost;
    info.hourCost = hourCost;
    info.money = shop.value1;
    info.turnoverCount = shop.valueF;
    info.detail = shop.fourthText;
    info.businessState = static_cast<uint8_t>(shop.valueE);
    info.businessTime = shop.valueD;
    info.rank = shop.valueC;
    return info;
}

namespace playershop {

std::string text(const char* dictionary, const char* key) {
    const char* found = Strings::shared()->strForKey(dictionary, key);
    return found ? found : "";
}

std::string typeName(int type) {
    // "type_" plus at most 11 characters and the terminator need 17 bytes.
    char key[32];
    std::snprintf(key, sizeof key, "type_%d", type);
    return text("playerShopType", key);
}

const char* signFrame(int state) {
    switch (state) {
    case kShopClosed: return "sign_shangdian_ting.png";
    case kShopOpen: return "sign_shangdian_kai.png";
    case kShopFrozen: return "sign_shangdian_dong.png";
    case kShopBroken: return "sign_shangdian_po.png";
    default: return nullptr;
    }
}

void showSign(CCSprite* sprite, int state) {
    const char* name = signFrame(state);
    // An unknown state keeps the picture already on the sprite, and so does a frame missing from
    // the cache.
    if (!sprite || !name) return;
    if (CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name)) {
        sprite->setDisplayFrame(frame);
    }
}

std::string amount(int64_t value) {
    return shop_manager::amountText(value);
}

std::string plain(int64_t value) {
    return std::to_string(value);
}

void removeLater(CCNode* node) {
    // A node already detached is skipped, so a second call does no harm.
    if (!node || !node->getParent()) return;
    // The parent may own the last reference; this one carries the node through its removal for
    // callers still running inside it.
    node->retain();
    node->removeFromParentAndCleanup(true);
    node->autorelease();
}

bool touchInside(CCNode* node, CCTouch* touch) {
    return node && node->isVisible() && touchInSelf(node, touch);
}

// "  -12a3" gives -12; empty text or text without leading digits gives 0.
int64_t leadingNumber(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    // Takes one sign at most, so "+-5" stops at the minus and gives 0.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    int64_t value = 0;
    // Held within 32 bits, as the amount it becomes.
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        value = value * 10 + (text[i] - '0');
        // Clamping at every digit also keeps the next step from overflowing: 2147483647 * 10 + 9
        // fits easily in 64 bits. "99999999999" gives 2147483647, and the lowest result is
        // -2147483647.
        if (value > INT32_MAX) value = INT32_MAX;
    }
    return negative ? -value : value;
}

}  // namespace playershop

void ChooseShopType::registerLoader() {
    registerLayoutClass<ChooseShopTypeLoader>(kClassName);
}

ChooseShopType* ChooseShopType::createWithType(int type) {
    // The type only decides whether a popup is made; kPlayerShopTypeNone, 255, gives null.
    if (type < 0 || type > 2) return nullptr;
    registerLoader();
    return createFile(kClassName, kFolder);
}

bool ChooseShopType::onAssignCCBMemberVariable(CCObject*, const char* pMemberVariableName, CCNode* pNode) {
    const std::string name = pMemberVariableName;
    for (int type = 0; type < 3; ++type) {
        if (name != "type_" + std::to_string(type)) continue;
        m_types[type] = dynamic_cast<UDButton*>(pNode);
        if (m_types[type]) m_types[type]->registerMenuHandler(this, menu_selector(ChooseShopType::typeTapped));
        // "type_1" fills m_types[1]; a node of that name that is not a UDButton is reported as not
        // assigned.
        return m_types[type] != nullptr;
    }
    return false;
}

void ChooseShopType::registerCallFunc(CCObject* target, SEL_CallFuncN callback) {
    // The target is not retained. In openOver it is the popup's own parent.
    m_target = target;
    m_callback = callback;
}

void ChooseShopType::typeTapped(CCObject* sender) {
    // The callback may itself remove the popup, and this object is still used afterwards.
    retain();
    if (m_target && m_callback) (m_target->*m_callback)(dynamic_cast<CCNode*>(sender));
    playershop::removeLater(this);
    release();
}

void ChooseShopType::ccTouchEnded(CCTouch* pTouch, CCEvent*) {
    // ccTouchBegan claims every touch, so one ending outside arrives here and closes the popup.
    if (!touchInSelf(this, pTouch)) playershop::removeLater(this);
}

void ChooseShopType::openOver(CCNode* opener, CCNode* chooseButton, int type, SEL_CallFuncN callback) {
    if (!opener || openedView()) return;
    ChooseShopType* chooser = createWithType(type);
    if (!chooser) return;
    chooser->registerCallFunc(opener, callback);
    chooser->ignoreAnchorPointForPosition(false);
    chooser->setAnchorPoint(CCPoint(0.5f, 0));
    const CCPoint at = chooseButton ? chooseButton->getPosition() : CCPointZero;
    // Anchored at its bottom centre, the popup rises from just above the button: a button at (200,
    // 100) puts it at (200, 140).
    chooser->setPosition(CCPoint(at.x, at.y + kRise));
    opener->addChild(chooser, 20);
}
