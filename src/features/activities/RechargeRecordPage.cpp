#include "features/activities/RechargeRecordPage.h"

#include <utility>

#include "app/Global.h"
#include "app/Strings.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"

namespace {

std::string stringFor(const char* key) {
    const char* text = Strings::Instance()->strForKey(key);
    return text ? text : "";
}

}  // namespace

RechargeRecordRow rechargeRecordRowOf(const PlayerRechargeOrderInfo& order) {
    RechargeRecordRow row;
    bool success = order.value1 == 0;
    row.result = stringFor(success ? "rechargeSuccess" : "rechargeFaild");
    row.resultColor = success ? cocos2d::ccColor3B{0, 255, 0} : cocos2d::ccColor3B{255, 0, 0};
    row.time = Global::formatMicToSec(order.time);
    row.orderId = order.orderText;
    row.amount = std::to_string(order.value2 / 100) + stringFor("recharge_unit_yuan");
    return row;
}

bool RechargeRecordPage::updateByDate(int page, int totalPages, Orders& orders) {
    m_page = page;
    m_total = totalPages;
    m_labelVisible = true;
    if (orders.empty()) return false;
    m_orders = std::move(orders);
    orders.clear();
    return true;
}

std::string RechargeRecordPage::pageText() const {
    return std::to_string(m_page) + "/" + std::to_string(m_total);
}

const PlayerRechargeOrderInfo* RechargeRecordPage::order(int index) const {
    if (index < 0 || index >= rowCount()) return nullptr;
    return m_orders[static_cast<size_t>(index)].get();
}

bool RechargeRecordPage::requestPage(int page) const {
    // The first page is always asked for; later ones only inside what the server said exists.
    if (page < 1 || (page != 1 && page > m_total)) return false;
    NetworkLogic::send_message(GameMessageFactory::construct_GET_RECHARGE_RECORD_REQ(page));
    return true;
}
