// The recharge goods the server sent, in its order. The manager owns the records.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "app/Singleton.h"
#include "net/messages/RechargeVipMessages.h"

class recharge_data_manager : public Utility::Singleton<recharge_data_manager> {
    friend class Utility::Singleton<recharge_data_manager>;

public:
    // Takes the record; a null one is ignored.
    void addRechargeItem(RechargeItem* item);
    void addRechargeItem(std::unique_ptr<RechargeItem> item);
    void clearAllOldData();
    // The server's goods list replaces the held one (the records move in, `items` is left empty),
    // then kRechargeDataResp is posted.
    void storeGoods(std::vector<std::unique_ptr<RechargeItem>>& items);
    static constexpr const char* kRechargeDataResp = "recharge_data_resp";

    bool isEmpty() const { return m_items.empty(); }
    int getDataSize() const { return static_cast<int>(m_items.size()); }
    // Null for an index outside the list.
    RechargeItem* getRechargeInfo(int index) const;

    // Only the first card with this price loses its double-gift sign: 3 (both) keeps the ribbon.
    void setDoubleSignhideByItemPrice(std::string price);

private:
    recharge_data_manager() = default;
    std::vector<std::unique_ptr<RechargeItem>> m_items;
};
