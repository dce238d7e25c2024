// The client's store of what the server says about shops: the goods lists of the shops looked at,
// the settings of the NPC shop opened last, the refresh rate of the last list, the item-detail
// texts waited for by an item tip, and the table of shop currencies (name, icon, the hero's
// holding). The message reactions write into it; the shop windows read from it.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Singleton.h"
#include "net/messages/ShopMessages.h"

namespace cocos2d {
class CCSprite;
}  // namespace cocos2d

class shop_manager : public Utility::Singleton<shop_manager> {
public:
    using GoodsList = std::vector<std::unique_ptr<GameCommodity>>;
    struct WaitData {
        int32_t iconId = -1;  // below 1: the tip keeps its own icon
        std::string text;
    };

    // Currency kinds: the currency byte of a goods, the pay order of a shop.
    enum CurrencyKind : uint8_t {
        kCurrencyCoin = 0,
        kCurrencyCoinBill = 1,
        kCurrencyIngot = 2,
        kCurrencyArticle = 3,
        kCurrencyMerit = 4,
        kCurrencyNone = 5,
        kCurrencyBoundIngot = 6,
    };

    static constexpr const char* kShopNotification = "shop";
    static constexpr const char* kGoodsChangeNotification = "shop_goods_change";
    static constexpr const char* kWaitDataNotification = "tips_wait_view";
    static constexpr const char* kCurrencyNamesKey = "titleHotIngot";
    static constexpr const char* kMeritIconKey = "GongXunShopItem";
    static constexpr const char* kMeritIconFont = "font/font_label.fnt";
    // Currency icons are fitted to this many points.
    static constexpr float kIconSide = 25.0f;

    shop_manager() = default;
    ~shop_manager() override = default;
    shop_manager(const shop_manager&) = delete;
    shop_manager& operator=(const shop_manager&) = delete;

    // The NPC shop opened last.
    virtual int32_t getShopID() const { return m_shopId; }
    virtual void setShopID(const int32_t& id) { m_shopId = id; }
    virtual const std::string& getShopName() const { return m_shopName; }
    virtual void setShopName(const std::string& name) { m_shopName = name; }
    virtual uint8_t get_pay_order() const { return m_payOrder; }
    virtual void set_pay_order(const uint8_t& kind) { m_payOrder = kind; }
    virtual int32_t get_article_id() const { return m_articleId; }
    virtual void set_article_id(const int32_t& id) { m_articleId = id; }
    virtual int32_t get_icon_id() const { return m_iconId; }
    virtual void set_icon_id(const int32_t& id) { m_iconId = id; }
    virtual int8_t getSecret() const { return m_secret; }
    virtual void setSecret(const int8_t& secret) { m_secret = secret; }
    virtual const std::string& getCurrencyArticleName() const { return m_currencyArticleName; }
    virtual void setCurrencyArticleName(const std::string& name) { m_currencyArticleName = name; }
    virtual uint8_t getRefreshRate() const { return m_refreshRate; }
    virtual void setRefreshRate(const uint8_t& rate) { m_refreshRate = rate; }

    // The list held for the shop, or null; never makes an entry. The pointer stays good across
    // later pushes for the same shop and ends with clear_shop.
    GoodsList* get_shop_data(int shopId);
    // Takes the records over (the caller's vector is left empty; null is an empty list), keeps
    // the refresh rate and posts "shop" with the shop id.
    void push_shop_data(int shopId, uint8_t refreshRate, GoodsList* goods);
    // Drops the first record with each id (an id named twice drops two) and posts
    // "shop_goods_change", also when no list is held.
    void delectGoods(int shopId, const std::vector<int64_t>& goodsIds);
    void clear_shop(int shopId);
    // Stores or replaces an item's detail text and posts "tips_wait_view" with the item id.
    void push_wait_data(int64_t itemId, int32_t iconId, const std::string& text);
    const WaitData* get_wait_data(int64_t itemId) const;

    std::string getCurrencyName(uint8_t kind) const;
    // Puts the kind's icon on the sprite and fits it to the icon side. Merit has no picture: a
    // label takes the sprite's place under its parent.
    void setCurrencyIcon(cocos2d::CCSprite* sprite, uint8_t kind);

    // What the shop-window message carries, stored in the order the shop windows expect; the
    // shop id and name are set when the main page opens the shop.
    void storeNpcShopInfo(int32_t shopId, const std::string& shopName, int8_t secret, int8_t payOrder,
                          int32_t articleId, const std::string& currencyArticleName, int32_t iconId);

    // The hero's holding of a currency, or none (no hero yet, kind 5, unknown kinds, a shop
    // without a currency article).
    std::optional<int64_t> getCurrencyHolding(uint8_t kind) const;
    // The value "propertyChanged" carries when that holding changes; -1 when none does.
    static int getCurrencyPropertyId(uint8_t kind);

    // Money as the player reads it: 1234567 -> "1,234,567", -1500 -> "- 1,500".
    static std::string amountText(long long value);
    // count x price, held at the ends of the 64-bit range instead of wrapping.
    static long long totalAmount(long long count, long long price);

private:
    int32_t m_shopId = 0;
    std::string m_shopName;
    uint8_t m_payOrder = 0;
    int32_t m_articleId = -1;
    int32_t m_iconId = 0;
    int8_t m_secret = 0;
    std::string m_currencyArticleName;
    uint8_t m_refreshRate = 0;
    // By the full shop id: shops whose ids share a low byte keep lists of their own.
    std::map<int32_t, GoodsList> m_goodsByShop;
    std::map<int64_t, WaitData> m_waitData;
};
