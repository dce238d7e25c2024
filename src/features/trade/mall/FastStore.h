// Quick buy: another window asks for an article it lacks; the store finds the goods that sell it,
// asks the player to confirm the price, buys, and tells the caller how it went, up to the item's
// arrival in the bag.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/Singleton.h"
#include "core/CCObject.h"
#include "net/messages/ShopMessages.h"
#include "app/AlertMsg.h"

enum QuickBuyResultType : int8_t {
    kQuickBuyNotBought = 0,
    kQuickBuySent = 1,
    kQuickBuyArrived = 2,
};

class FastStoreDelegate {
public:
    virtual ~FastStoreDelegate() = default;
    virtual void buyResultCallBack(int articleId, int count, QuickBuyResultType result) = 0;
};

class FastStore : public cocos2d::CCObject, public Utility::Singleton<FastStore>, public AlertViewDelegate {
public:
    static constexpr const char* kHintKey = "fastStoreHint";
    static constexpr const char* kBagChange = "bagChange";

    FastStore();
    ~FastStore() override;

    void quickBuy(int32_t articleId, int32_t count, FastStoreDelegate* delegate);
    void clearDelegate(FastStoreDelegate* delegate);
    // The server's goods for the asked article (first record used).
    void initWithData(int32_t shopId, std::vector<std::unique_ptr<GameCommodity>>& goods);

    void alertViewCallback(AlertMsg& msg, kAlertBtnType button) override;
    void bagChangeCallBack(cocos2d::CCObject* object);

    // The confirmation: the hint text with the goods name, count, total and currency name put in
    // for its conversions, in that order.
    static std::string hintText(const std::string& pattern, const std::string& name, int32_t count,
                                long long total, const std::string& currency);

    FastStoreDelegate* getDelegate() const { return m_delegate; }
    void setDelegate(FastStoreDelegate* delegate) { m_delegate = delegate; }
    int32_t getArticleId() const { return m_articleId; }
    int32_t getCount() const { return m_count; }
    int32_t getShopId() const { return m_shopId; }
    const GameCommodity* getGoods() const { return m_goods.get(); }
    bool isWaitingForItem() const { return m_observing; }

private:
    void report(QuickBuyResultType result);
    void stopObserving();

    FastStoreDelegate* m_delegate = nullptr;
    int32_t m_articleId = -1;
    int32_t m_count = 0;
    int32_t m_shopId = -1;
    std::unique_ptr<GameCommodity> m_goods;
    bool m_observing = false;
};
