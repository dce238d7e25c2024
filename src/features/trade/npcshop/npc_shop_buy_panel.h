// The buy window of an NPC shop: the shop's goods grid, the free bag cells and the hero's holding
// of the shop's currency. Tapping a goods opens its tip beside the grid.
#pragma once
#include <cstdint>
#include <string>

#include "core/CCTouchDelegateProtocol.h"
#include "features/trade/npcshop/ShopBox.h"
#include "gfx/CCSprite.h"
#include "ui/ccb/CcbObject.h"

namespace cocos2d {
class CCLabelBMFont;
class CCLabelTTF;
}  // namespace cocos2d

class npc_shop_buy_panel : public ccbClass<npc_shop_buy_panel, cocos2d::CCSprite>,
                           public ShopBoxProtocol,
                           public cocos2d::CCTargetedTouchDelegate {
public:
    static constexpr const char* kClassName = "npc_shop_buy_panel";
    static constexpr const char* kFolder = "ccb/shop";
    static constexpr uint8_t kColumns = 3;
    static constexpr float kTableHeight = 400;
    static constexpr float kTableBottom = 120;

    ~npc_shop_buy_panel() override;
    // Registers the loader and reads the layout; null when the file cannot be read.
    static npc_shop_buy_panel* createFromLayout();

    void initSelf(int32_t shopId, const std::string& shopName);
    void shopCellSelected(ShopBox* box, ShopCell* cell) override;
    // Puts a goods tip beside the column (index mod 3) of a three-column goods grid and adds it
    // to the window; the merit shop places its tips the same way.
    static void placeTipByColumn(cocos2d::CCNode* window, GoodsInfoView* tip, int32_t index);

    void bagChanged(cocos2d::CCObject* object);
    void propertyChanged(cocos2d::CCObject* object);
    void closeClicked();

    int32_t getShopId() const { return m_shopId; }
    ShopBox* getShopBox() const { return m_shopBox; }
    cocos2d::CCLabelTTF* getNameLabel() const { return m_name; }
    cocos2d::CCLabelTTF* getBagUseLabel() const { return m_bagUse; }
    cocos2d::CCLabelBMFont* getCoinLabel() const { return m_coin; }

    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;
    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;

private:
    // The holding of the shop's pay order; a negative or unknown holding leaves the label alone.
    void showHolding(long long value);

    int32_t m_shopId = 0;
    ShopBox* m_shopBox = nullptr;
    UDButton* m_close = nullptr;
    cocos2d::CCLabelTTF* m_name = nullptr;
    cocos2d::CCLabelTTF* m_bagUse = nullptr;
    cocos2d::CCLabelBMFont* m_coin = nullptr;
    cocos2d::CCSprite* m_currencyIcon = nullptr;
    bool m_observing = false;
};

class npc_shop_buy_panelLoader
    : public ccbClassLoader<npc_shop_buy_panel, npc_shop_buy_panelLoader, cocos2d::extension::CCSpriteLoader> {};
