// The currency market between ingots and coins: the five best buy and sell orders of all players,
// the hero's own open orders (three rows) with their cancel buttons, and the order dialog. The
// server keeps the book; the window shows what it sends and asks again after each change.
// CurrencyTransaction::openedView points at the one open market.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/CCLayer.h"
#include "core/CCTouchDelegateProtocol.h"
#include "ext/CCStandardLoaders.h"
#include "gfx/CCSprite.h"
#include "net/messages/TradeMessages.h"
#include "ui/NumberInputView.h"
#include "ui/ccb/CcbObject.h"

class UDButton;

enum CT_update_type { kCTBook = 0, kCTOwnOrders = 1 };
enum CT_bourseType { kCTBuy = 0, kCTSell = 1 };

class CurrencyTransaction : public ccbClass<CurrencyTransaction, cocos2d::CCSprite> {
public:
    static constexpr const char* kClassName = "CurrencyTransaction";
    static constexpr const char* kFolder = "ccb/consumerMall/";
    // Its own tag: the mall sits at 30.
    static constexpr int kTag = 31;
    static constexpr int kDialogHolderTag = 100;
    static constexpr int kBookRows = 5;
    static constexpr int kOwnRows = 3;
    enum Button { kClose = 0, kCancelFirst = 10, kBuy = 20, kSell = 21 };

    static inline CurrencyTransaction* openedView = nullptr;

    // Opens the market unless it is open already; the open one.
    static CurrencyTransaction* EnterUIView();
    void ExitUIView();
    static CurrencyTransaction* createFromLayout();
    CurrencyTransaction();
    ~CurrencyTransaction() override;

    // Asks for the book and the hero's own orders.
    void updateByMsg();
    void initWithMsg(CT_update_type type, const std::vector<std::unique_ptr<BourseBuyOrder>>& buys,
                     const std::vector<std::unique_ptr<BourseSellOrder>>& sells);
    void openOrderView(CT_bourseType kind);
    void buttonClicked(cocos2d::CCObject* sender);
    void showHoldings();

    int32_t getBestBuyPrice() const { return m_bestBuy; }
    int32_t getBestSellPrice() const { return m_bestSell; }
    int64_t getOwnOrderId(int row) const { return row >= 0 && row < kOwnRows ? m_ownIds[row] : -1; }
    int8_t getOwnOrderKind(int row) const { return row >= 0 && row < kOwnRows ? m_ownKinds[row] : 0; }
    cocos2d::CCNode* getPanel(int which) const;  // 0 buy, 1 sell, 2 own orders
    cocos2d::CCNode* getIngotLabel() const { return m_ingot; }
    cocos2d::CCNode* getCoinLabel() const { return m_coin; }

    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;
    void onExit() override;

private:
    template <class Order>
    int32_t fillBook(cocos2d::CCNode* panel, const std::vector<std::unique_ptr<Order>>& orders,
                     const cocos2d::ccColor3B& bestColour, int32_t previousBest);

    int32_t m_bestBuy = 0;
    int32_t m_bestSell = 0;
    std::array<int64_t, kOwnRows> m_ownIds{-1, -1, -1};
    std::array<int8_t, kOwnRows> m_ownKinds{};
    cocos2d::CCNode* m_sellPanel = nullptr;
    cocos2d::CCNode* m_buyPanel = nullptr;
    cocos2d::CCNode* m_ownPanel = nullptr;
    cocos2d::CCNode* m_ingot = nullptr;
    cocos2d::CCNode* m_coin = nullptr;
};

class CurrencyTransactionLoader
    : public ccbClassLoader<CurrencyTransaction, CurrencyTransactionLoader, cocos2d::extension::CCSpriteLoader> {};

enum CTadd_bourseType { kCTAddBuy = 0, kCTAddSell = 1 };
enum CTadd_inputType { kCTInputPrice = 0, kCTInputCount = 1 };

// The dialog that places one order: price and count typed on the keypad, confirm sends.
class CurrencyTransactionAddOrder : public ccbClass<CurrencyTransactionAddOrder, cocos2d::CCLayer> {
public:
    static constexpr const char* kClassName = "CurrencyTransactionAddOrder";
    static constexpr const char* kFolder = "ccb/consumerMall/";
    // The wire carries 32-bit prices and counts.
    static constexpr int64_t kMostTyped = 2147483647;
    enum Button { kClose = 0, kConfirm = 1 };

    // The one dialog, read from its layout on first use; null when it cannot be read.
    static CurrencyTransactionAddOrder* shared();
    ~CurrencyTransactionAddOrder() override;

    void initCurrencyTransactionAddOrder(CTadd_bourseType kind, int64_t price, int64_t count);
    void openKeyBoard(CTadd_inputType input, int64_t min, int64_t max);
    void fieldTouched(CTadd_inputType input);
    void keyboardFinished(_sKeyBoardData* data, int64_t value);
    void buttonClicked(cocos2d::CCObject* sender);

    int getKind() const { return m_kind; }
    int64_t getPrice() const { return m_price; }
    int64_t getCount() const { return m_count; }
    cocos2d::CCNode* getPriceCaption() const { return m_priceCaption; }
    cocos2d::CCNode* getPriceLabel() const { return m_priceLabel; }
    cocos2d::CCNode* getCountLabel() const { return m_countLabel; }

    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;
    bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    void ccTouchEnded(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;

private:
    void showValues();

    static inline CurrencyTransactionAddOrder* s_shared = nullptr;
    int m_kind = kCTAddBuy;
    int64_t m_price = 0;
    int64_t m_count = 0;
    cocos2d::CCNode* m_priceCaption = nullptr;
    cocos2d::CCNode* m_countCaption = nullptr;
    cocos2d::CCNode* m_priceLabel = nullptr;
    cocos2d::CCNode* m_countLabel = nullptr;
    cocos2d::CCNode* m_priceField = nullptr;
    cocos2d::CCNode* m_countField = nullptr;
    UDButton* m_close = nullptr;
    UDButton* m_confirm = nullptr;
};

class CurrencyTransactionAddOrderLoader
    : public ccbClassLoader<CurrencyTransactionAddOrder, CurrencyTransactionAddOrderLoader,
                            cocos2d::extension::CCLayerLoader> {};
