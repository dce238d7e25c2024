// The page state of the recharge records window: which page the server last sent, which page
// buttons are live, and the orders of that page (owned here). Texts of one order row.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/CCNode.h"
#include "core/ccTypes.h"
#include "net/messages/RechargeVipMessages.h"

struct RechargeRecordRow {
    std::string result;
    cocos2d::ccColor3B resultColor{0, 0, 0};
    std::string time;
    std::string orderId;
    std::string amount;
};

// Result 0 is a success in green, anything else a failure in red; the amount comes in fen and is
// shown in whole yuan (the remainder dropped).
RechargeRecordRow rechargeRecordRowOf(const PlayerRechargeOrderInfo& order);

class RechargeRecordPage {
public:
    using Orders = std::vector<std::unique_ptr<PlayerRechargeOrderInfo>>;

    // Takes the orders (the vector is left empty when they are kept). True when the shown rows were
    // replaced; an empty page keeps the rows already shown and only moves the page state.
    bool updateByDate(int page, int totalPages, Orders& orders);

    int currentPage() const { return m_page; }
    int totalPages() const { return m_total; }
    bool lastPageEnabled() const { return m_page != 1; }
    bool nextPageEnabled() const { return m_page != m_total; }
    bool pageLabelVisible() const { return m_labelVisible; }
    std::string pageText() const;

    int rowCount() const { return static_cast<int>(m_orders.size()); }
    const PlayerRechargeOrderInfo* order(int index) const;

    // GET_RECHARGE_RECORD_REQ for the current page, the next or the previous one. The page itself
    // moves only when the reply comes; a page outside 1..total is never asked for.
    bool requestCurrentPage() const { return requestPage(m_page); }
    bool showNextPage() const { return requestPage(m_page + 1); }
    bool showLastPage() const { return requestPage(m_page - 1); }

private:
    bool requestPage(int page) const;

    int m_page = 1;
    int m_total = 1;
    bool m_labelVisible = false;
    Orders m_orders;
};

namespace cocos2d {
class CCLabelTTF;
}

// One row of the records table: captions and the four values of an order. A reused row shows the
// new order's values, the result's colour included.
class RechargeRecordCell : public cocos2d::CCNode {
public:
    static constexpr int kTag = 12306;

    static RechargeRecordCell* create(const PlayerRechargeOrderInfo* order);
    bool initWithOrder(const PlayerRechargeOrderInfo* order);
    void updateSelf(const PlayerRechargeOrderInfo* order);

    cocos2d::CCLabelTTF* getResultLabel() const { return m_result; }
    cocos2d::CCLabelTTF* getTimeLabel() const { return m_time; }
    cocos2d::CCLabelTTF* getOrderLabel() const { return m_orderId; }
    cocos2d::CCLabelTTF* getAmountLabel() const { return m_amount; }

private:
    cocos2d::CCLabelTTF* m_result = nullptr;
    cocos2d::CCLabelTTF* m_time = nullptr;
    cocos2d::CCLabelTTF* m_orderId = nullptr;
    cocos2d::CCLabelTTF* m_amount = nullptr;
};
