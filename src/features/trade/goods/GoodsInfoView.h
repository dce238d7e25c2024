// The goods tip: an item tip with the buy box at its bottom, made by the shop, stall, player-shop
// and mall windows for one goods.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "features/items/ItemInfoView.h"
#include "net/messages/ShopMessages.h"

struct ActivityComodity;
class GoodsBuyOptBox;

class GoodsInfoView : public ItemInfoView {
public:
    static constexpr float kWidth = 310;
    static constexpr float kHeight = 565;
    static constexpr float kBoxBottom = 7;
    static constexpr float kTextTopGap = 15;

    static GoodsInfoView* create(const GameCommodity* goods, int32_t shopId, int8_t useType, int16_t shopKind, bool byIcon);
    static GoodsInfoView* createWithItemId(int64_t itemId, int32_t shopId, int8_t useType, int32_t maximum);
    static GoodsInfoView* createWithActivityComodity(const ActivityComodity& offer, int8_t listKind);
    static GoodsInfoView* createWithData(int64_t itemId, int32_t iconId, const std::string& name, int32_t ownerId,
                                         int64_t unitPrice, int32_t maximum, const std::string& description,
                                         int8_t currency, int8_t operateType);

    void setOptButtonTitle(const char* text);

    // The tip's own copy of its goods, which the shop list may drop while the tip is open.
    const GameCommodity* getCommodity() const;
    void setCommodity(const GameCommodity* goods);
    int32_t getShopId() const { return m_shopId; }
    void setShopId(int32_t id) { m_shopId = id; }
    int8_t getUseType() const { return m_useType; }
    void setUseType(int8_t type) { m_useType = type; }
    GoodsBuyOptBox* getBuyBox() const { return m_box; }

private:
    // Resizes the tip, loads the box under it and lifts the description above the box.
    bool addOperateArea();
    void placeCloseButton();

    std::optional<GameCommodity> m_commodity;
    int32_t m_shopId = 0;
    int8_t m_useType = 0;
    GoodsBuyOptBox* m_box = nullptr;
};
