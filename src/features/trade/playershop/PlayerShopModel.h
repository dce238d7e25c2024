// What the player-shop windows share: the own-shop record, shop types and business states, the
// string-table keys and the shop-type chooser. The server keeps every shop; the windows hold only
// what its last message gave them.
#pragma once
#include <cstdint>
#include <new>
#include <string>

#include "core/CCNode.h"
#include "core/CCTouchDelegateProtocol.h"
#include "ext/CCStandardLoaders.h"
#include "ext/CCTableView.h"
#include "net/messages/ShopMessages.h"
#include "ui/UIHandle.h"
#include "ui/ccb/CcbObject.h"

class UDButton;

enum Player_Shop_Type : uint8_t {
    kPlayerShopType0 = 0,
    kPlayerShopType1 = 1,
    kPlayerShopType2 = 2,
    kPlayerShopTypeNone = 255,
};

enum PlayerShopState : int {
    kShopClosed = 0,
    kShopOpen = 1,
    kShopFrozen = 2,
    kShopBroken = 3,
};

// The hero's own shop as MY_SHOP_VIEW_RES tells it. Hot and fame keep their full widths.
struct HeroStoreInfo {
    int32_t shopId = 0;
    uint8_t container = 0;
    std::string name;
    uint8_t shopType = 0;
    int16_t taxRate = 0;  // hundredths of a percent
    int64_t fame = 0;
    int16_t hot = 0;      // a percentage
    int32_t dayCost = 0;
    int32_t hourCost = 0;
    int32_t money = 0;
    int32_t turnoverCount = 0;
    std::string detail;
    uint8_t businessState = 0;
    int16_t businessTime = 0;
    int16_t rank = 0;

    static HeroStoreInfo fromView(int16_t taxRate, int16_t hot, int32_t dayCost, int32_t hourCost,
                                  const PlayerStoreCount& shop);
};

namespace playershop {

constexpr int kFirstContainer = 50;
constexpr int kLastContainer = 54;
constexpr int8_t kTypeUnchanged = -1;  // 255 on the wire

// Strings::strForKey(dictionary, key), or "".
std::string text(const char* dictionary, const char* key);
// "playerShopType"/"type_%d".
std::string typeName(int type);
// The sign picture of a business state, or null above 3.
const char* signFrame(int state);
// Shows a sign picture on a sprite when the state has one.
void showSign(cocos2d::CCSprite* sprite, int state);
// The amount text of subsystem 13 (1,234,567).
std::string amount(int64_t value);
// Digits only.
std::string plain(int64_t value);
// A node removed from its parent, kept alive until the frame ends.
void removeLater(cocos2d::CCNode* node);
// A touch on a shown node.
bool touchInside(cocos2d::CCNode* node, cocos2d::CCTouch* touch);
// Number read as C's atoi does: leading blanks and a sign, digits up to the first other character.
int64_t leadingNumber(const std::string& text);

}  // namespace playershop

// A table cell owning one shop row, made on first fill and refilled when the cell is reused.
template <class Row>
class PlayerShopRowCell : public cocos2d::extension::CCTableViewCell {
public:
    template <class Cell>
    static Cell* make(const PlayerStoreCount* entry) {
        auto* cell = new (std::nothrow) Cell();
        if (cell && cell->init() && cell->initWithData(entry)) {
            cell->autorelease();
            return cell;
        }
        delete cell;
        return nullptr;
    }
    bool initWithData(const PlayerStoreCount* entry) {
        if (m_item) {
            m_item->initWithData(entry);
            return true;
        }
        m_item = Row::createWithData(entry);
        if (!m_item) return false;
        addChild(m_item);
        setContentSize(m_item->getContentSize());
        return true;
    }
    Row* getItem() const { return m_item; }

private:
    Row* m_item = nullptr;  // a child
};

// The popup with the three shop types; a tap on one calls the opener back and closes it.
class ChooseShopType : public ccbClass<ChooseShopType, cocos2d::CCNode>,
                       public once_singleton<ChooseShopType>,
                       public UIHandleTouchDelegate {
public:
    static constexpr const char* kClassName = "ChooseShopType";
    static constexpr const char* kFolder = "ccb/playerShop/";
    static constexpr float kRise = 40;

    static void registerLoader();
    // Null for a type above 2.
    static ChooseShopType* createWithType(int type);
    static ChooseShopType* openedView() {
        ChooseShopType* view = once_singleton<ChooseShopType>::singleton;
        return view && view->getParent() ? view : nullptr;
    }
    void registerCallFunc(cocos2d::CCObject* target, cocos2d::SEL_CallFuncN callback);
    void typeTapped(cocos2d::CCObject* sender);
    UDButton* typeButton(int type) const { return type >= 0 && type <= 2 ? m_types[type] : nullptr; }

    // Opens the chooser over an opener's choose button; nothing while one is open.
    static void openOver(cocos2d::CCNode* opener, cocos2d::CCNode* chooseButton, int type,
                         cocos2d::SEL_CallFuncN callback);

    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override { return true; }
    void ccTouchEnded(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;

private:
    UDButton* m_types[3] = {nullptr, nullptr, nullptr};
    cocos2d::CCObject* m_target = nullptr;
    cocos2d::SEL_CallFuncN m_callback = nullptr;
};

class ChooseShopTypeLoader
    : public ccbClassLoader<ChooseShopType, ChooseShopTypeLoader, cocos2d::extension::CCNodeLoader> {};
