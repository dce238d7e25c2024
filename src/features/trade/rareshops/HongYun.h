// The fortune shop, a panel of the bonus hub: cards of the goods the server offers (some with a
// discount mark), each bought as a whole batch with one press; the player's fortune value; the
// hero's coin, ingot and bound ingot; and buttons to reroll the goods, buy them all and open the
// worship panel. The server's list reaches it only while it is open.
#pragma once
#include <cstdint>

#include "app/Singleton.h"
#include "features/trade/shop/shop_manager.h"
#include "ui/ccb/CcbObject.h"
#include "ui/widgets/UDPageCell.h"
#include "ui/widgets/VerticalGrid.h"

namespace cocos2d {
class CCLabelBMFont;
class CCLabelTTF;
}  // namespace cocos2d

class BagItemCell;

// One goods card: icon with its bundle count, name, price and a buy button for the whole batch.
class HongYunCell : public UDPageCell {
public:
    static constexpr float kWidth = 206;
    static constexpr float kHeight = 190;
    static constexpr float kCentreX = 93;
    static constexpr int kMarkTag = 11;
    static constexpr int kMarkDigitTag = 12;
    static constexpr int kPriceTag = 13;
    static constexpr int kGlowTag = 14;
    static constexpr const char* kBackground = "recharge_item_bgd.png";
    static constexpr const char* kFrame = "hongyun_box01.png";
    static constexpr const char* kBuyButton = "hongyun_button01.png";
    static constexpr const char* kBuyButtonDown = "hongyun_button01_down.png";
    static constexpr const char* kMark = "hongyun_sign01.png";
    static constexpr const char* kPriceDigits = "font/num_charmap_blue.png";

    // Null for a missing record.
    static HongYunCell* create(const GameCommodity* goods, int32_t shopId);

    void buy();
    void itemTapped(cocos2d::CCObject* sender);

    int32_t getArticleId() const { return m_articleId; }
    int64_t getGoodsId() const { return m_goodsId; }
    int32_t getNum() const { return m_num; }
    BagItemCell* getItemCell() const { return m_itemCell; }
    UDButton* getBuyButton() const { return m_buyButton; }
    // The discount digit shown, or -1 without a mark.
    int getMarkDigit() const { return m_markDigit; }

private:
    bool initWithGoods(const GameCommodity* goods, int32_t shopId);
    void addPrice(const GameCommodity* goods);
    void addMark(int digit);

    int32_t m_articleId = 0;
    int64_t m_goodsId = 0;
    int32_t m_num = 0;
    int32_t m_shopId = -1;
    int m_markDigit = -1;
    BagItemCell* m_itemCell = nullptr;
    UDButton* m_buyButton = nullptr;
};

class HongYun : public ccbClass<HongYun, cocos2d::CCNode>, public once_singleton<HongYun>, public VerticalGridDelegate {
public:
    static constexpr const char* kClassName = "HongYun";
    static constexpr const char* kFolder = "ccb/ccb/";
    static constexpr const char* kSheet = "plist/recharge";
    static constexpr const char* kFortuneDigits = "font/num_charmap_yellow2.png";
    static constexpr const char* kBuyAllKey = "buyAll";
    static constexpr const char* kRefreshKey = "refreshHongYun";
    static constexpr int kRerollTag = 0;
    static constexpr int kWorshipTag = 1;
    static constexpr int kBuyAllTag = 2;
    static constexpr int kPendingReroll = 0;
    static constexpr int kPendingBuyAll = 1;
    static constexpr float kExtraWidth = 38;

    ~HongYun() override;
    static void registerLoader();
    // Reads the layout; null when it cannot be read.
    static HongYun* createCCBNode();

    void deploy();
    void setHongYunValue(int value);
    void setExtraValue(int value);
    // Kind 0 coin, 1 ingot, 2 bound ingot.
    void setMoneyValue(int kind, int value);
    void buttonClicked(cocos2d::CCObject* sender);
    void operaterCallback();
    void closeClicked();
    void propertyChanged(cocos2d::CCObject* object);
    void goodsChanged(cocos2d::CCObject* object);

    int32_t getShopId() const { return m_shopId; }
    // A new shop id drops the list of the previous one, which only this panel showed.
    void setShopId(int32_t id);
    int32_t getRefreshConsume() const { return m_refreshConsume; }
    void setRefreshConsume(int32_t consume) { m_refreshConsume = consume; }
    int32_t getExtraValue() const { return m_extraValue; }
    VerticalGrid* getGrid() const { return m_grid; }
    cocos2d::CCNode* getFortuneLabel() const { return m_fortune; }
    cocos2d::CCLabelBMFont* getExtraLabel() const { return m_extraLabel; }
    cocos2d::CCLabelTTF* getMoneyLabel(int kind) const;

    int vGridNumberOfCellsIn(VerticalGrid* grid) override;
    cocos2d::CCSize vGridCellSize(VerticalGrid* grid) override;
    UDPageCell* vGridCellAtIndex(VerticalGrid* grid, int index) override;

    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;
    void onEnter() override;
    void onExit() override;

private:
    void confirm(const char* key, int value, int pending);

    int32_t m_shopId = -1;
    int32_t m_refreshConsume = -1;
    cocos2d::CCNode* m_fortune = nullptr;
    VerticalGrid* m_grid = nullptr;
    shop_manager::GoodsList* m_goods = nullptr;
    int32_t m_extraValue = -1;
    int m_pending = kPendingReroll;
    bool m_observing = false;
    cocos2d::CCLabelTTF* m_money[3] = {nullptr, nullptr, nullptr};
    cocos2d::CCLabelBMFont* m_extraLabel = nullptr;
    UDButton* m_close = nullptr;
};

class HongYunLoader : public ccbClassLoader<HongYun, HongYunLoader, cocos2d::extension::CCNodeLoader> {};
