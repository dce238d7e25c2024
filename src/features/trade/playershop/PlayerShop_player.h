// The shop browser: one page of player shops, the goods of the shop picked from it, paging and a
// mail to the picked shop's owner. Opened by the server's shop list; buying goes through the
// goods tip's buy box.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/Singleton.h"
#include "ext/CCStandardLoaders.h"
#include "ext/CCTableView.h"
#include "gfx/CCSprite.h"
#include "features/trade/playershop/PlayerShopModel.h"
#include "net/messages/ShopMessages.h"
#include "ui/UIHandle.h"
#include "ui/ccb/CcbObject.h"
#include "ui/widgets/UDPageViewGrid.h"

namespace cocos2d {
class CCLabelTTF;
namespace extension {
class CCScale9Sprite;
}  // namespace extension
}  // namespace cocos2d
class SensitiveLabel;
class UDButton;
struct _sKeyBoardData;

// One shop row of the browser.
class PlayerShop_shopItem : public ccbClass<PlayerShop_shopItem, cocos2d::CCNode> {
public:
    static constexpr const char* kClassName = "PlayerShop_shopItem";
    static constexpr const char* kFolder = "ccb/playerShop/";
    // Takes the entry as a raw pointer, so ownership stays with the caller; in the browser the
    // entries live in the unique_ptr list PlayerShop_player keeps in m_shops.
    static PlayerShop_shopItem* createWithData(const PlayerStoreCount* entry);
    void initWithData(const PlayerStoreCount* entry);
    void setSelected(bool selected);
    int32_t getShopId() const { return m_shopId; }
    bool getSelected() const { return m_selected; }
    cocos2d::CCLabelTTF* getFameLab() const { return m_fameLab; }
    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;

private:
    // Starts at -1, the same "no shop" value as the browser's m_shownShopId and m_selectedShopId,
    // so a row without data must not be matched against those ids.
    int32_t m_shopId = -1;
    bool m_selected = false;
    cocos2d::extension::CCScale9Sprite* m_itemBg = nullptr;
    cocos2d::CCLabelTTF* m_shopTypeLab = nullptr;
    cocos2d::CCLabelTTF* m_shopNameLab = nullptr;
    cocos2d::CCLabelTTF* m_fameLab = nullptr;
};

// The loader base has to match the node base: the row derives from CCNode, hence CCNodeLoader,
// while the browser below derives from CCSprite and uses CCSpriteLoader. Change both together.
class PlayerShop_shopItemLoader
    : public ccbClassLoader<PlayerShop_shopItem, PlayerShop_shopItemLoader, cocos2d::extension::CCNodeLoader> {};

// Table cell around one shop row. CCTableView handles cells, not plain nodes, so the row's own
// state such as its shop id and selection stays in the wrapped PlayerShop_shopItem.
class PlayerShop_shopItemCell : public PlayerShopRowCell<PlayerShop_shopItem> {
public:
    static PlayerShop_shopItemCell* createWithData(const PlayerStoreCount* entry) { return make<PlayerShop_shopItemCell>(entry); }
};

// One object serves two lists: as table data source and delegate it supplies the shop rows, as
// grid delegate it supplies the goods of one shop. The grid and the table pull their contents
// through the callbacks below, so m_shops and m_goods must be current before either is reloaded.
class PlayerShop_player : public ccbClass<PlayerShop_player, cocos2d::CCSprite>,
                          public once_singleton<PlayerShop_player>,
                          public UDPageViewGridDelegate,
                          public cocos2d::extension::CCTableViewDataSource,
                          public cocos2d::extension::CCTableViewDelegate,
                          public UIHandleTouchDelegate {
public:
    using Shops = std::vector<std::unique_ptr<PlayerStoreCount>>;
    using Goods = std::vector<std::unique_ptr<GameCommodity>>;
    static constexpr const char* kClassName = "PlayerShop_player";
    static constexpr const char* kFolder = "ccb/playerShop/";
    static constexpr int kCloseTag = 0;
    static constexpr int kPreviousTag = 2;
    static constexpr int kNextTag = 3;
    static constexpr int kMailTag = 4;
    static constexpr int8_t kPlayerShopTipKind = 4;
    static constexpr int kSocialView = 9;
    static constexpr int kMailTab = 2;

    static void registerLoader();
    // Null (and nothing kept) when the page is refused.
    static PlayerShop_player* createWithData(int16_t page, int16_t pageCount, Shops& shops);
    // The singleton pointer alone does not prove that the window is on screen: a view can exist
    // before it is added or after it was taken off its parent. Both cases give null here, so
    // callers get a view that has a parent at that moment.
    static PlayerShop_player* openedView() {
        PlayerShop_player* view = once_singleton<PlayerShop_player>::singleton;
        return view && view->getParent() ? view : nullptr;
    }

    // The list comes as a non-const reference because unique_ptr elements cannot be copied. Taking
    // them over means moving them out of the caller's vector, so do not rely on its contents after
    // the call.
    bool initPlayerStoreList(int16_t page, int16_t pageCount, Shops& shops);
    void initPlayerStoreInfo(int32_t shopId, const std::string& shopName, int64_t shopKey,
                             const std::string& ownerName, Goods& goods);
    void refreshPlayerShopData(int64_t goodsId, int16_t count);
    void checkShopListByPageNum(int16_t page);
    GameCommodity* getCommodityByIid(int64_t id);
    PlayerShop_shopItemCell* getShopItemByShopId(int32_t shopId);
    void setSelectByShopId(int32_t shopId);
    void cleanSelectState();
    void menuCallBack(cocos2d::CCObject* sender);
    void pageNumberChosen(_sKeyBoardData* data, int64_t value);
    void openPageInput();

    // Read together with getPageCount(); a view that has received no data reports page 1 of 1.
    int16_t getPage() const { return m_page; }
    int16_t getPageCount() const { return m_pageCount; }
    int32_t getShownShopId() const { return m_shownShopId; }
    int32_t getSelectedShopId() const { return m_selectedShopId; }
    const Shops& getShops() const { return m_shops; }
    // Gives the live vector, not a copy. A raw pointer taken from an element dangles as soon as
    // the list drops that element, so do not keep one across a new load of goods.
    const Goods& getGoods() const { return m_goods; }
    UDPageViewGrid* getGoodsGrid() const { return m_grid; }
    cocos2d::extension::CCTableView* getShopTable() const { return m_table; }
    cocos2d::CCLabelTTF* getItemPrice() const { return m_itemPrice; }
    cocos2d::CCLabelTTF* getItemTotal() const { return m_itemTotal; }
    cocos2d::CCLabelTTF* getPageLab() const { return m_pageLab; }
    cocos2d::CCLabelTTF* getShopNameLab() const { return m_shopNameLab; }
    UDButton* getPreviousButton() const { return m_previous; }
    UDButton* getNextButton() const { return m_next; }

    UDPageCell* gridCellAtIndex(UDPageViewGrid* grid, int index) override;
    int numberOfCellsInPageView(UDPageViewGrid* grid) override;
    UDPageCell* defaultCellInPageView(UDPageViewGrid* grid) override;
    void pageCellTouchedForTimes(UDPageViewGrid* grid, UDPageCell* cell, int times) override;
    cocos2d::CCSize cellSizeForTable(cocos2d::extension::CCTableView* table) override;
    // CCTableView passes an unsigned index, so a comparison with a signed number needs care; a
    // valid idx is below what numberOfCellsInTableView returned.
    cocos2d::extension::CCTableViewCell* tableCellAtIndex(cocos2d::extension::CCTableView* table,
                                                          unsigned int idx) override;
    unsigned int numberOfCellsInTableView(cocos2d::extension::CCTableView* table) override;
    void tableCellTouched(cocos2d::extension::CCTableView* table,
                          cocos2d::extension::CCTableViewCell* cell) override;

    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onEnter() override;
    void onExit() override;
    // In cocos2d-x, returning true claims the touch and brings the later move and end events here;
    // returning false leaves it to other handlers.
    bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;

private:
    void showGoodsGrid();

    int16_t m_page = 1;
    int16_t m_pageCount = 1;
    // Owns the entries. Since each sits behind its own unique_ptr, its address stays the same when
    // the vector grows, and it is freed when its element is erased or the vector is replaced.
    Shops m_shops;
    int32_t m_shownShopId = -1;
    std::string m_ownerName;
    Goods m_goods;
    // Held apart from m_shownShopId, so the picked row and the shop whose goods are shown can be
    // two different ids; choose deliberately which one a new request should use.
    int32_t m_selectedShopId = -1;
    UDPageViewGrid* m_grid = nullptr;
    cocos2d::extension::CCTableView* m_table = nullptr;

    cocos2d::CCLabelTTF* m_shopNameLab = nullptr;
    cocos2d::CCLabelTTF* m_itemPrice = nullptr;
    cocos2d::CCLabelTTF* m_itemTotal = nullptr;
    cocos2d::CCLabelTTF* m_pageLab = nullptr;
    cocos2d::CCNode* m_pageInputView = nullptr;
    SensitiveLabel* m_coin = nullptr;
    UDButton* m_previous = nullptr;
    UDButton* m_next = nullptr;
};

// Pairs with CCSpriteLoader because the browser is a CCSprite.
class PlayerShop_playerLoader
    : public ccbClassLoader<PlayerShop_player, PlayerShop_playerLoader, cocos2d::extension::CCSpriteLoader> {};
