// The buy-back list of the NPC shop's sell panel: one row per item sold back to the shop, each
// with its price and a button that buys the whole stack back.
#pragma once
#include <cstdint>
#include <vector>

#include "ext/CCTableView.h"
#include "ui/widgets/UDButton.h"

struct Item;
class BagItemCell;
class GoodsInfoView;
class ShopBuyBox;

namespace cocos2d {
class CCLabelBMFont;
class CCLabelTTF;
class CCSprite;
}  // namespace cocos2d

class ShopBuyCell : public UDButton {
public:
    static constexpr float kWidth = 380;
    static constexpr float kHeight = 100;
    static constexpr float kPriceWidth = 70;
    static constexpr int kCountTag = 10101;
    static constexpr const char* kBackground = "panel_box_04.png";
    static constexpr const char* kButtonFrame = "hud_wheel.png";
    static constexpr const char* kCountFrame = "article_count_bg.png";
    static constexpr const char* kPriceFont = "font/font_number.fnt";
    static constexpr const char* kButtonFont = "font/font_button.fnt";
    static constexpr const char* kTitleKey = "stall_text";
    static constexpr const char* kTitleSubKey = "price";
    static constexpr const char* kBuyBackKey = "buyBack";

    // Null when the item's article is unknown.
    static ShopBuyCell* createWithItem(const Item* item);
    // False (nothing changed) when the item's article is unknown.
    bool refresh(const Item* item);
    // 1 or less shows no badge.
    void setCount(int32_t count);

    int32_t getIndex() const { return m_index; }
    void setIndex(int32_t index) { m_index = index; }
    int64_t getItemId() const { return m_itemId; }
    int32_t getCount() const { return m_count; }
    BagItemCell* getItemCell() const { return m_itemCell; }
    cocos2d::CCLabelTTF* getNameLabel() const { return m_nameLabel; }
    cocos2d::CCLabelBMFont* getPriceLabel() const { return m_priceLabel; }
    UDButton* getBuyBackButton() const { return m_buyBack; }

    void buyBackClicked();

private:
    bool initWithItem(const Item* item);

    int32_t m_index = -1;
    int64_t m_itemId = 0;
    int32_t m_count = 0;
    BagItemCell* m_itemCell = nullptr;
    cocos2d::CCLabelTTF* m_nameLabel = nullptr;
    cocos2d::CCLabelBMFont* m_priceLabel = nullptr;
    cocos2d::CCSprite* m_currencyIcon = nullptr;
    UDButton* m_buyBack = nullptr;
};

class ShopBuyBoxProtocol {
public:
    virtual ~ShopBuyBoxProtocol() = default;
    virtual void shopCellSelected(ShopBuyBox* box, ShopBuyCell* cell) = 0;
};

class ShopBuyBox : public cocos2d::extension::CCTableView, public cocos2d::extension::CCTableViewDataSource {
public:
    static constexpr float kRowHeight = 100;
    static constexpr float kColumnWidth = 380;

    static ShopBuyBox* create(float height, uint8_t columns);

    // Reads the buy-back container again and reloads.
    void refreshList();
    // The tip of the selected row's item, or null.
    GoodsInfoView* getSelectedCellInfoView();

    ShopBuyBoxProtocol* getDelegate() const { return m_delegate; }
    void setDelegate(ShopBuyBoxProtocol* delegate) { m_delegate = delegate; }
    int32_t getSelectedIndex() const { return m_selectedIndex; }
    // The non-empty places of the container, in order.
    const std::vector<long long>& getPlaces() const { return m_places; }

    cocos2d::CCSize cellSizeForTable(cocos2d::extension::CCTableView* table) override;
    cocos2d::extension::CCTableViewCell* tableCellAtIndex(cocos2d::extension::CCTableView* table,
                                                          unsigned int idx) override;
    unsigned int numberOfCellsInTableView(cocos2d::extension::CCTableView* table) override;

    void shopCellTouched(cocos2d::CCObject* sender);

private:
    ShopBuyBox() = default;
    bool initBox(float height, uint8_t columns);
    void takePlaces();

    ShopBuyBoxProtocol* m_delegate = nullptr;
    uint8_t m_columns = 1;
    int32_t m_selectedIndex = -1;
    // Holes (-1) are left out, so items after a hole still get a row.
    std::vector<long long> m_places;
};
