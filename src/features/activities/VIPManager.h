// The VIP levels with their functions and the hero's use of those functions. Reset when the world
// is left, so the next role starts without the last one's records.
#pragma once
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "app/Singleton.h"
#include "net/messages/RechargeVipMessages.h"

class VIPManager : public Utility::Singleton<VIPManager> {
    friend class Utility::Singleton<VIPManager>;

public:
    // Both take the records and leave the lists given empty.
    void setVipInfos(std::vector<std::unique_ptr<VIPInfo>>& infos) {
        m_infos = std::move(infos);
        infos.clear();
    }
    void setVipRecords(std::vector<std::unique_ptr<PlayerCurVipRecord>>& records) {
        m_records = std::move(records);
        records.clear();
    }
    const std::vector<std::unique_ptr<VIPInfo>>& getVipInfos() const { return m_infos; }
    const std::vector<std::unique_ptr<PlayerCurVipRecord>>& getVipRecords() const { return m_records; }
    // Times the hero used the function; 0 when it has no record.
    int getTimesUsed(const std::string& funcName) const {
        for (const auto& record : m_records) {
            if (record && record->funcName == funcName) return record->timesUsed;
        }
        return 0;
    }
    // The hero's VIP level as the server last reported it.
    virtual const int16_t& getCurVipLevel() const { return m_curVipLevel; }
    virtual void setCurVipLevel(const int16_t& level) { m_curVipLevel = level; }

    void reset() {
        m_curVipLevel = 0;
        m_infos.clear();
        m_records.clear();
    }

private:
    VIPManager() = default;
    int16_t m_curVipLevel = 0;
    std::vector<std::unique_ptr<VIPInfo>> m_infos;
    std::vector<std::unique_ptr<PlayerCurVipRecord>> m_records;
};
