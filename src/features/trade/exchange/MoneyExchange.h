// The money exchange: fixed batches of 10, 100 or 500 gold ingots set against coins. The hero browses
// the open sell orders of one batch size page by page (pulling the table at either end) and buys
// one, or posts a sell order of his own. Two modes under the main page's "me_tag" tab bar: ingot
// mode (an order offers ingots for coins) and coin mode (an order offers coins for ingots). The
// server keeps the orders; the window changes its list only when a page arrives.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "app/AlertMsg.h"
#include "ext/CCStandardLoaders.h"
#include "gfx/CCSprite.h"
#include "hud/HudWindows.h"
#include "net/messages/TradeMessages.h"
#include "ui/NumberInputView.h"
#include "ui/UIHandle.h"
#include "ui/ccb/CcbObject.h"
#include "ui/widgets/CBTableView.h"
#include "ui/widgets/UDButton.h"
#include "ui/widgets/UDStackSegment.h"

namespace cocos2d::extension {
class CCControlButton;
}
class ScrollIndicator;

// One sell order's row.
class MoneyExchangeCell : public ccbClass<MoneyExchangeCell, UDButton> {
public:
    static constexpr const char* kClassName = "MoneyExchangeCell";
    static constexpr const char* kFolder = "ccb/shop";

    static MoneyExchangeCell* createFromLayout();

    // mode: 1 ingot mode, 0 coin mode; batch: the buy batch size the order is for.
    void initSelf(const SellOrder& order, int mode, int32_t batch);
    // The copy taken by the last initSelf.
    const SellOrder& getOrder() const { return m_order; }
    cocos2d::CCNode* getNumLabel() const { return m_num; }
    cocos2d::CCNode* getPriceLabel() const { return m_price; }
    cocos2d::CCNode* getPriceTip() const { return m_priceTip; }
    cocos2d::CCNode* getBuyLabel() const { return m_buyLabel; }
    cocos2d::CCSprite* getPriceIcon() const { return m_priceIcon; }

    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;
    void onExit() override;

private:
    // A copy, so the row stays valid when the window clears or replaces its list.
    SellOrder m_order;
    int m_mode = 1;
    // The offered amount with its unit: the batch in ingot mode, value1 in coin mode. m_price
    // shows the other of the two. These nodes belong to the layout's tree and stay null if the
    // layout does not bind them.
    cocos2d::CCNode* m_num = nullptr;
    cocos2d::CCNode* m_price = nullptr;
    cocos2d::CCNode* m_priceTip = nullptr;
    cocos2d::CCNode* m_buyLabel = nullptr;
    // Given another picture in coin mode only.
    cocos2d::CCSprite* m_priceIcon = nullptr;
};

// Derives from the button's loader because the row is itself a UDButton.
class MoneyExchangeCellLoader : public ccbClassLoader<MoneyExchangeCell, MoneyExchangeCellLoader, UDButtonLoader> {};

// The window is its own table source, table delegate, segment delegate and alert delegate, so
// these callbacks all work on the same fields. They hold plain pointers to it, which is why the
// destructor withdraws its alerts.
class MoneyExchange : public ccbClass<MoneyExchange, cocos2d::CCSprite>,
                      public UIHandleTouchDelegate,
                      public hud::TabbedPage,
                      public UDStackSegmentDelegate,
                      public AlertViewDelegate,
                      public cocos2d::extension::CCTableViewDataSource,
                      public CBTableViewDelegate {
public:
    static constexpr const char* kClassName = "MoneyExchange";
    static constexpr const char* kFolder = "ccb/shop/";
    // Sent to the server as they are. They run opposite to the tabs: tab 0 is mode 1, tab 1 is
    // mode 0.
    static constexpr int kIngotMode = 1;
    static constexpr int kCoinMode = 0;
    // Node tags, which buttonClicked reads from the sender. The batch buttons take 23, 24 and 25,
    // in the order of the batch sizes 10, 100 and 500, so tags and sizes must be changed together.
    enum Button { kSell = 21, kBuy = 22, kSellBatchFirst = 23 };
    // Which question the alert is asking; alertViewCallback chooses its request by it.
    enum Pending { kPendingSell = 0, kPendingBuy = 1, kPendingNone = 2 };
    // The end of the table a request comes from. In m_direction it also decides the merge:
    // kFromTop replaces the list, kFromBottom adds to it.
    enum Direction { kFromBottom = 0, kFromTop = 1 };
    static constexpr int kRootTag = 37;
    static constexpr int kKeypadTag = 29;
    // Marks the MoneyExchangeCell inside a table cell, so that a reused cell's row can be found
    // again.
    static constexpr int kCellTag = 12306;
    static constexpr float kRowWidth = 380;
    // Four rows take 384 of the table's 400 and a fifth overflows it, which is why initWithData
    // tests for fewer than five. A change to either height affects that test.
    static constexpr float kRowHeight = 96;
    static constexpr float kTableWidth = 392;
    static constexpr float kTableHeight = 400;

    // Not owning. Set by onEnter and cleared by onExit or the destructor, so it is null while no
    // window is on stage and must be tested before use.
    static inline MoneyExchange* openedView = nullptr;

    static MoneyExchange* createFromLayout();
    MoneyExchange();
    ~MoneyExchange() override;

    // Tab 0 ingot mode, tab 1 coin mode.
    void changeView(int tab);
    void changeViewType(int tab) override { changeView(tab); }
    // Repeats the request with the current mode, batch, cursor and direction; a caller that wants
    // the first page sets the cursor and direction beforehand.
    void refreshMoneyExchange();
    // A page of the server's orders; takes them over.
    void initWithData(int16_t pageCursor, std::vector<std::unique_ptr<SellOrder>>& orders);
    // After a sell or buy the server accepted.
    void updateByData();
    void buttonClicked(cocos2d::CCObject* sender);
    void inputNumClicked(cocos2d::CCObject* sender, cocos2d::extension::CCControlEvent event);
    void keyboardFinished(_sKeyBoardData* data, int64_t value);
    void closeClicked(cocos2d::CCObject* sender);
    // Puts the question for the chosen row; the request goes out only after the hero confirms.
    void buySelected();

    int getMode() const { return m_mode; }
    int32_t getcurGoldIndotNums() const { return m_buyBatch; }
    // Only stores the size: it neither asks for orders nor redraws rows, unlike a choice on the
    // segment.
    void setcurGoldIndotNums(int32_t batch) { m_buyBatch = batch; }
    int32_t getSellBatch() const { return m_sellBatch; }
    int32_t getTypedPrice() const { return m_typedPrice; }
    int16_t getPageCursor() const { return m_pageCursor; }
    bool isLoading() const { return m_loading; }
    int getPending() const { return m_pending; }
    // Changes with each page, so pointers into it should not be kept across initWithData.
    const std::vector<std::unique_ptr<SellOrder>>& getOrders() const { return m_orders; }
    CBTableView* getTable() const { return m_table; }
    UDStackSegment* getSegment() const { return m_segment; }
    cocos2d::CCNode* getIngotLabel() const { return m_goldIngot; }
    cocos2d::CCNode* getCoinLabel() const { return m_goldCoin; }
    cocos2d::CCNode* getInputLabel() const { return m_inputNumLabel; }
    cocos2d::CCNode* getSellTitle() const { return m_sellBtnTitle; }
    cocos2d::CCNode* getDescriptionNode() const { return m_descriptionNode; }
    cocos2d::CCNode* getGoldArea() const { return m_goldNodeArea; }
    cocos2d::CCNode* getCoinArea() const { return m_coinNodeArea; }

    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    cocos2d::extension::SEL_CCControlHandler onResolveCCBCCControlSelector(cocos2d::CCObject* pTarget,
                                                                           const char* pSelectorName) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;
    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;

    void segmentChoosedAtIndexCallback(UDStackSegment* segment, int index) override;
    void alertViewCallback(AlertMsg& msg, kAlertBtnType button) override;

    cocos2d::CCSize cellSizeForTable(cocos2d::extension::CCTableView* table) override;
    cocos2d::extension::CCTableViewCell* tableCellAtIndex(cocos2d::extension::CCTableView* table,
                                                           unsigned int idx) override;
    unsigned int numberOfCellsInTableView(cocos2d::extension::CCTableView* table) override;
    void tableCellTouched(cocos2d::extension::CCTableView* table, cocos2d::extension::CCTableViewCell* cell) override;
    void updateFromTop(CBTableView* table) override;
    void updateFromBottom(CBTableView* table) override;

private:
    void propertyChanged(cocos2d::CCObject* value);
    void showHoldings();
    void buildDescription();
    void removeTable();
    void chooseSellBatch(int tag);
    void resetTypedPrice();
    void askPage(int direction);

    int m_mode = kIngotMode;
    // The batch size being browsed, chosen on the segment. It is independent of m_sellBatch, which
    // the three sell buttons set.
    int32_t m_buyBatch = 10;
    int32_t m_sellBatch = 10;
    // The coins asked or offered for one sell batch, never negative. 0 means no price yet and
    // blocks selling.
    int32_t m_typedPrice = 0;
    // Holds no null entries and no two orders with the same id, as initWithData sees to both; rows
    // are therefore filled without a null test.
    std::vector<std::unique_ptr<SellOrder>> m_orders;
    // Taken from the server's last page and sent back with the next request; 0 asks from the
    // start.
    int16_t m_pageCursor = 0;
    // How the next page will be merged. initWithData puts it back to kFromTop after each page.
    int m_direction = kFromTop;
    // True from askPage until a page arrives; it holds back pulls at both ends.
    bool m_loading = false;
    // An index into m_orders, or -1 for none; reset whenever the list is replaced or the table
    // removed.
    int m_selectedRow = -1;
    int m_pending = kPendingNone;
    // The id of the order in the last purchase question, kept apart from the row index because
    // rows can move.
    int64_t m_buyingId = 0;
    int32_t m_buyingPrice = 0;

    // Held by the node tree, not by this pointer. Null before the first page and after a tab or
    // batch change, until the next page builds it again.
    CBTableView* m_table = nullptr;
    // Retained by the window from its creation to the destructor, since it is taken off the stage
    // together with each table.
    ScrollIndicator* m_indicator = nullptr;
    UDStackSegment* m_segment = nullptr;
    cocos2d::CCNode* m_goldIngot = nullptr;
    cocos2d::CCNode* m_goldCoin = nullptr;
    cocos2d::CCNode* m_description = nullptr;
    cocos2d::CCNode* m_descriptionNode = nullptr;
    cocos2d::CCNode* m_sellBtnTitle = nullptr;
    cocos2d::CCNode* m_inputNumLabel = nullptr;
    cocos2d::CCNode* m_coinTipsLabel = nullptr;
    cocos2d::CCNode* m_goldIngotTipsLabel = nullptr;
    // The tap area over the price field. It gets its own touch priority while the layout is being
    // bound.
    cocos2d::extension::CCControlButton* m_inputArea = nullptr;
    cocos2d::CCNode* m_coinNodeArea = nullptr;
    cocos2d::CCNode* m_goldNodeArea = nullptr;
};

// Builds on the sprite loader because the window is a CCSprite.
class MoneyExchangeLoader
    : public ccbClassLoader<MoneyExchange, MoneyExchangeLoader, cocos2d::extension::CCSpriteLoader> {};
