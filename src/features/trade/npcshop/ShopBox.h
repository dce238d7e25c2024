// The goods grid of a shop: rows of goods cells over the shop's list in shop_manager. The NPC
// shop, the mall, the mystery shop and the merit shop all show their goods through it.
#pragma once
#include <cstdint>
#include <string>

#include "ext/CCTableView.h"
#include "features/trade/shop/shop_manager.h"
#include "ui/widgets/UDButton.h"

class BagItemCell;
class ShopBox;

namespace cocos2d {
class CCLabelBMFont;
class CCLabelTTF;
class CCSprite;
namespace extension {
class CCScale9Sprite;
}
}  // namespace cocos2d

// One goods: its icon, name, price and the currency it is paid in.
class ShopCell : public UDButton {
public:
    static constexpr float kWidth = 270;
    static constexpr float kHeight = 100;
    static constexpr float kPriceRight = 260;
    static constexpr float kNameWidth = 160;
    static constexpr const char* kBackground = "panel_box_04.png";
    static constexpr const char* kPriceFont = "font/font_number.fnt";
    static constexpr const char* kPriceKey = "price";

    static ShopCell* createWithCommodity(const GameCommodity* goods);
    void refresh(const GameCommodity* goods);

    int64_t getCargoId() const { return m_cargoId; }
    void setCargoId(int64_t id) { m_cargoId = id; }
    int32_t getAriticleId() const { return m_articleId; }
    void setAriticleId(int32_t id) { m_articleId = id; }
    int32_t getIndex() const { return m_index; }
    void setIndex(int32_t index) { m_index = index; }

    BagItemCell* getItemCell() const { return m_itemCell; }
    cocos2d::CCLabelTTF* getNameLabel() const { return m_nameLabel; }
    cocos2d::CCLabelBMFont* getPriceLabel() const { return m_priceLabel; }
    cocos2d::CCLabelTTF* getCurrencyName() const { return m_currencyName; }
    cocos2d::CCSprite* getCurrencyIcon() const { return m_currencyIcon; }

    // A currency name as the cell lays it out: 5 or more wide characters in lines of 3, exactly
    // 4 in lines of 2.
    static std::string currencyNameLines(const std::string& name);

private:
    bool initWithCommodity(const GameCommodity* goods);
    void applyCommodity(const GameCommodity* goods);
    // The left edge of the currency element, or the price area's start when there is none.
    float currencyLeft() const;

    int64_t m_cargoId = 0;
    int32_t m_articleId = 0;
    int32_t m_index = -1;
    float m_priceStart = 0;
    BagItemCell* m_itemCell = nullptr;
    cocos2d::CCLabelTTF* m_nameLabel = nullptr;
    cocos2d::CCLabelTTF* m_priceTitle = nullptr;
    cocos2d::CCLabelBMFont* m_priceLabel = nullptr;
    cocos2d::CCLabelTTF* m_currencyName = nullptr;
    cocos2d::CCSprite* m_currencyIcon = nullptr;
};

class ShopBoxProtocol {
public:
    virtual ~ShopBoxProtocol() = default;
    virtual void shopCellSelected(ShopBox* box, ShopCell* cell) = 0;
};

class GoodsInfoView;

class ShopBox : public cocos2d::extension::CCTableView, public cocos2d::extension::CCTableViewDataSource {
public:
    static constexpr float kRowHeight = 100;
    static constexpr float kColumnWidth = 270;
    static constexpr float kIndicatorInset = 4;
    static constexpr const char* kSelectFrame = "button_big_dianji.png";
    static constexpr float kSelectWidth = 264;
    static constexpr float kSelectHeight = 94;
    static constexpr unsigned char kSelectOpacity = 200;

    static ShopBox* create(int32_t shopId, uint8_t columns, float height);
    ~ShopBox() override;

    void changeShop(int32_t shopId);
    // The tip of the selected goods, or null when nothing is selected.
    GoodsInfoView* getSelectedCellInfoView();

    int32_t getShopId() const { return m_shopId; }
    void setShopId(int32_t id) { m_shopId = id; }
    ShopBoxProtocol* getDelegate() const { return m_delegate; }
    void setDelegate(ShopBoxProtocol* delegate) { m_delegate = delegate; }
    int32_t getSelectedIndex() const { return m_selectedIndex; }
    uint8_t getColumns() const { return m_columns; }
    // The frame over the selected cell; null until a cell was selected.
    cocos2d::extension::CCScale9Sprite* getSelectFrame() const { return m_selectFrame; }

    void onEnter() override;
    void onExit() override;

    cocos2d::CCSize cellSizeForTable(cocos2d::extension::CCTableView* table) override;
    cocos2d::extension::CCTableViewCell* tableCellAtIndex(cocos2d::extension::CCTableView* table,
                                                          unsigned int idx) override;
    unsigned int numberOfCellsInTableView(cocos2d::extension::CCTableView* table) override;

    void shopCellTouched(cocos2d::CCObject* sender);
    void shopListChanged(cocos2d::CCObject* object);

private:
    ShopBox() = default;
    bool initShop(int32_t shopId, uint8_t columns, float height);
    // Takes the shop's list from the manager, asking the server when none is held.
    void takeList(bool request);
    const GameCommodity* goodsAt(int32_t index) const;
    void selectCell(ShopCell* cell);
    void unselectCell(ShopCell* cell);

    ShopBoxProtocol* m_delegate = nullptr;
    shop_manager::GoodsList* m_goods = nullptr;
    uint8_t m_columns = 1;
    int32_t m_selectedIndex = -1;
    cocos2d::extension::CCScale9Sprite* m_selectFrame = nullptr;
    int32_t m_shopId = 0;
    bool m_observing = false;
    bool m_indicatorAdded = false;
};
