// The sell window of an NPC shop: the hero's bag beside the list of items sold back to the shop.
// Tapping a bag item opens its tip with the sell button; tapping a buy-back row opens its tip.
#pragma once
#include <cstdint>

#include "core/CCTouchDelegateProtocol.h"
#include "ext/CCStandardLoaders.h"
#include "features/items/BagBox.h"
#include "features/trade/npcshop/ShopBuyBox.h"
#include "gfx/CCSprite.h"
#include "ui/UIHandle.h"
#include "ui/ccb/CcbObject.h"

class SensitiveLabel;
class UDButton;

class npc_shop_sell_panel : public ccbClass<npc_shop_sell_panel, cocos2d::CCSprite>,
                            public ShopBuyBoxProtocol,
                            public BagBoxDelegate,
                            public UIHandleTouchDelegate {
public:
    static constexpr const char* kClassName = "npc_shop_sell_panel";
    static constexpr const char* kFolder = "ccb/shop";
    static constexpr float kListHeight = 430;
    static constexpr int8_t kSellUseType = 2;

    static void registerLoader();
    // Registers the loader and reads the layout; null when the file cannot be read.
    static npc_shop_sell_panel* createFromLayout();
    ~npc_shop_sell_panel() override;

    void shopCellSelected(ShopBuyBox* box, ShopBuyCell* cell) override;
    void bagCellTouchedForTimes(BagBox* box, UDPageCell* cell, const int& times) override;
    void listChanged(cocos2d::CCObject* object);
    void closeClicked();

    BagBox* getBagBox() const { return m_bagBox; }
    ShopBuyBox* getBuyBackList() const { return m_buyBack; }

    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;
    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;

private:
    void bindMoney(bool on);

    BagBox* m_bagBox = nullptr;
    ShopBuyBox* m_buyBack = nullptr;
    UDButton* m_close = nullptr;
    cocos2d::CCNode* m_bagArea = nullptr;
    cocos2d::CCNode* m_sellArea = nullptr;
    SensitiveLabel* m_goldIngot = nullptr;
    SensitiveLabel* m_goldIngotBind = nullptr;
    SensitiveLabel* m_coin = nullptr;
    SensitiveLabel* m_bill = nullptr;
    bool m_observing = false;
};

class npc_shop_sell_panelLoader : public ccbClassLoader<npc_shop_sell_panel, npc_shop_sell_panelLoader,
                                                        cocos2d::extension::CCSpriteLoader> {};
