/*
 * Carries one quick purchase at a time from the request to the arrival in the bag. quickBuy asks
 * for the article's goods, initWithData takes the answer and opens a confirmation, and
 * alertViewCallback sends the order and starts watching bag changes. The wait then ends in
 * bagChangeCallBack or buyAnswered. The steps share the article id, count, shop id and goods held
 * in members, and m_observing tells whether a wait is running.
 */
#include "features/trade/mall/FastStore.h"

#include <cstdio>

#include "app/Strings.h"
#include "core/CCNotificationCenter.h"
#include "core/CCTime.h"
#include "features/items/BagDataManager.h"
#include "features/trade/shop/shop_manager.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "net/messages/ForgingMessages.h"
#include "ui/AlertView.h"

USING_NS_CC;

namespace {

constexpr int8_t kBagContainer = 0;

}  // namespace

FastStore::FastStore() { setInstance(this); }

FastStore::~FastStore() {
    // The notification centre does not retain its targets, so the observer must be gone before
    // this object is. Open confirmations name it as their delegate and are withdrawn as well.
    stopObserving();
    if (AlertView* alerts = AlertView::existing()) alerts->removeMsgsForDelegateOrTarget(this);
}

void FastStore::quickBuy(int32_t articleId, int32_t count, FastStoreDelegate* delegate) {
    // Rejected input is dropped without a report, and an earlier wait goes on undisturbed.
    if (articleId < 1 || count < 1) return;
    // A new ask ends the wait for an earlier purchase, so a later arrival is not taken for it.
    stopObserving();
    m_articleId = articleId;
    m_count = count;
    m_delegate = delegate;
    NetworkLogic::send_message(GameMessageFactory::construct_DIRECT_COMMODITY_REQ(articleId));
}

void FastStore::clearDelegate(FastStoreDelegate* delegate) {
    // Only the current delegate can clear itself, so a window that closes late does not cut off
    // the one that asked after it.
    if (m_delegate.address() == delegate) m_delegate.reset();
}

void FastStore::report(QuickBuyResultType result) {
    if (FastStoreDelegate* delegate = m_delegate.get()) delegate->buyResultCallBack(m_articleId, m_count, result);
}

std::string FastStore::hintText(const std::string& pattern, const std::string& name, int32_t count, long long total,
                                const std::string& currency) {
    // The pattern comes from the string table: its conversions are filled in order and never
    // handed to printf, so a changed text cannot read arguments it was not given.
    const std::string values[] = {name, std::to_string(count), shop_manager::amountText(total), currency};
    std::string out;
    size_t next = 0;
    for (size_t i = 0; i < pattern.size(); ++i) {
        // A percent sign at the very end has no conversion letter and is copied as it is.
        if (pattern[i] != '%' || i + 1 >= pattern.size()) {
            out += pattern[i];
            continue;
        }
        const char kind = pattern[i + 1];
        if (kind == '%') {
            out += '%';
            ++i;
        } else if ((kind == 's' || kind == 'd') && next < std::size(values)) {
            // Both letters take the next value whatever its kind: "%s x%d" with "Sword" and 3
            // gives "Sword x3". Once the four values are used up, further conversions stay in the
            // text.
            out += values[next++];
            ++i;
        } else {
            // Only the percent sign is copied and the next character gets its own pass, so "%5d"
            // comes out unchanged.
            out += pattern[i];
        }
    }
    return out;
}

void FastStore::initWithData(int32_t shopId, std::vector<std::unique_ptr<GameCommodity>>& goods) {
    // The article must match the latest ask; the test for m_articleId also covers the initial -1,
    // when nothing was asked.
    if (goods.empty() || !goods.front() || m_articleId <= 0 || goods.front()->articleId != m_articleId) {
        report(kQuickBuyNotBought);
        return;
    }
    m_goods = std::move(goods.front());
    // The record has been moved out, so this drops just the empty pointer; the other records stay
    // with the caller.
    goods.erase(goods.begin());
    m_shopId = shopId;
    const char* pattern = Strings::shared()->strForKey(kHintKey);
    char typeKey[32];
    std::snprintf(typeKey, sizeof typeKey, "type_%d", static_cast<int>(m_goods->currencyType));
    const std::string text =
        hintText(pattern ? pattern : "", m_goods->name, m_count, shop_manager::totalAmount(m_count, m_goods->realPrice),
                 Strings::shared()->strForKey("moneyType", typeKey));
    AlertView::shared()->show(text.c_str(), static_cast<AlertViewDelegate*>(this), true);
}

void FastStore::alertViewCallback(AlertMsg& msg, kAlertBtnType button) {
    // A press on the sure button counts only if goods are held; otherwise the result is not
    // bought.
    const bool confirmed = button == kAlertBtnSure && m_goods;
    if (confirmed) {
        if (!m_observing) {
            // Registered before the order is sent, and only once, so one bag change gives one
            // callback.
            CCNotificationCenter::sharedNotificationCenter()->addObserver(
                this, callfuncO_selector(FastStore::bagChangeCallBack), kBagChange, nullptr);
            m_observing = true;
        }
        m_waitStarted = CCTime::currentMillis();
        NetworkLogic::send_message(
            GameMessageFactory::construct_SHOP_BUY_GOODS_REQ(m_shopId, m_goods->commodityId, m_count));
    }
    report(confirmed ? kQuickBuySent : kQuickBuyNotBought);
}

void FastStore::bagChangeCallBack(CCObject* object) {
    auto* event = dynamic_cast<BagEventObject*>(object);
    if (!event || event->getContainerType() != kBagContainer) return;
    // The limit is tested only when a bag event comes, as there is no timer. An arrival at exactly
    // 30000 ms still counts.
    if (CCTime::currentMillis() - m_waitStarted > kArrivalWaitMillis) {
        CCLog("quick buy: article %d never came, the wait is over", m_articleId);
        stopObserving();
        return;
    }
    Item* item = BagDataManager::shared()->getItem(event->getItemId());
    if (!item || item->articleId != m_articleId) return;
    report(kQuickBuyArrived);
    stopObserving();
    DestoryInstance();
}

void FastStore::buyAnswered(int32_t shopId, int8_t result) {
    // A successful answer leaves the wait running, since the item's bag event is what completes
    // it.
    if (!m_observing || shopId != m_shopId || result == kBuyDone) return;
    // The wait ends before the report, so the delegate already finds the store idle in its
    // callback.
    stopObserving();
    report(kQuickBuyNotBought);
}

void FastStore::stopObserving() {
    if (!m_observing) return;
    CCNotificationCenter::sharedNotificationCenter()->removeObserver(this, kBagChange);
    m_observing = false;
}
