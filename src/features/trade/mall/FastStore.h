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

// A delegate carries a Lifeline: the store reports to it only while it is alive and on the screen.
class FastStoreDelegate : public virtual Lifeline {
public:
    virtual ~FastStoreDelegate() = default;
    virtual void buyResultCallBack(int articleId, int count, QuickBuyResultType result) = 0;
};

class FastStore : public cocos2d::CCObject, public Utility::Singleton<FastStore>, public AlertViewDelegate {
public:
    static constexpr const char* kHintKey = "fastStoreHint";
    static constexpr const char* kBagChange = "bagChange";
    // A purchase whose item has not come in this long is taken as lost: a later arrival of the
    // same article (a pick-up, a mail) is not reported as bought.
    static constexpr int64_t kArrivalWaitMillis = 30000;
    // The shop's answer: 1 is a purchase made.
    static constexpr int8_t kBuyDone = 1;

    FastStore();
    ~FastStore() override;

    void quickBuy(int32_t articleId, int32_t count, FastStoreDelegate* delegate);
    void clearDelegate(FastStoreDelegate* delegate);
    // The server's goods for the asked article (first record used).
    void initWithData(int32_t shopId, std::vector<std::unique_ptr<GameCommodity>>& goods);

    void alertViewCallback(AlertMsg& msg, kAlertBtnType button) override;
    void bagChangeCallBack(cocos2d::CCObject* object);
    // The shop's answer to a purchase; a refusal in the quick buy's shop ends its wait.
    void buyAnswered(int32_t shopId, int8_t result);

    // The confirmation: the hint text with the goods name, count, total and currency name put in
    // for its conversions, in that order.
    static std::string hintText(const std::string& pattern, const std::string& name, int32_t count,
                                long long total, const std::string& currency);

    FastStoreDelegate* getDelegate() const { return m_delegate.get(); }
    void setDelegate(FastStoreDelegate* delegate) { m_delegate = delegate; }
    int32_t getArticleId() const { return m_articleId; }
    int32_t getCount() const { return m_count; }
    int32_t getShopId() const { return m_shopId; }
    const GameCommodity* getGoods() const { return m_goods.get(); }
    bool isWaitingForItem() const { return m_observing; }

private:
    void report(QuickBuyResultType result);
    void stopObserving();

    CallerRef<FastStoreDelegate> m_delegate;
    int32_t m_articleId = -1;
    int32_t m_count = 0;
    int32_t m_shopId = -1;
    std::unique_ptr<GameCommodity> m_goods;
    bool m_observing = false;
    int64_t m_waitStarted = 0;  // the virtual clock's milliseconds at the confirmed purchase
};
