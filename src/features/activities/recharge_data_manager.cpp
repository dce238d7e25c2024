/*
 * Keeps the recharge goods in the order they arrive and hands them out by index. A new list goes
 * through storeGoods, which empties the old one first and posts the notification last, so a
 * listener reading inside the callback sees the complete list. Pointers from getRechargeInfo die
 * with the next clear.
 */
#include "features/activities/recharge_data_manager.h"

#include <utility>

#include "cocos2d.h"

namespace {
constexpr int8_t kFlagBoth = 3;
constexpr int8_t kFlagRibbon = 2;
constexpr int8_t kFlagNone = 0;
}  // namespace

void recharge_data_manager::addRechargeItem(RechargeItem* item) {
    addRechargeItem(std::unique_ptr<RechargeItem>(item));
}

void recharge_data_manager::addRechargeItem(std::unique_ptr<RechargeItem> item) {
    if (item) m_items.push_back(std::move(item));
}

void recharge_data_manager::clearAllOldData() { m_items.clear(); }

void recharge_data_manager::storeGoods(std::vector<std::unique_ptr<RechargeItem>>& items) {
    clearAllOldData();
    for (auto& item : items) addRechargeItem(std::move(item));
    items.clear();
    cocos2d::CCNotificationCenter::sharedNotificationCenter()->postNotification(kRechargeDataResp);
}

RechargeItem* recharge_data_manager::getRechargeInfo(int index) const {
    if (index < 0 || index >= getDataSize()) return nullptr;
    return m_items[static_cast<size_t>(index)].get();
}

void recharge_data_manager::setDoubleSignhideByItemPrice(std::string price) {
    for (auto& item : m_items) {
        if (item->text3 != price) continue;
        // 3 becomes 2 and 1 becomes 0.
        item->value3 = item->value3 == kFlagBoth ? kFlagRibbon : kFlagNone;
        return;
    }
}
