// The hero's VIP standing as the server reports it: level, recharge progress towards the next
// level, the table of levels with their functions, and how often each function was used. The
// numbers and use counts are reset when the world is left; the level table is the same for every
// role and stays.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "app/Singleton.h"
#include "net/messages/RechargeVipMessages.h"

struct Welfare;

class VIPManager : public Utility::Singleton<VIPManager> {
    friend class Utility::Singleton<VIPManager>;

public:
    virtual ~VIPManager() = default;

    virtual const int16_t& getCurVipLevel() const { return m_curVipLevel; }
    // A new level also reaches the hero's record and the star of the hero's name plate.
    virtual void setCurVipLevel(const int16_t& level);
    virtual const int16_t& getNextVipLevel() const { return m_nextVipLevel; }
    virtual void setNextVipLevel(const int16_t& level) { m_nextVipLevel = level; }
    virtual const int32_t& getCurRechargeGoldingot() const { return m_curRecharge; }
    virtual void setCurRechargeGoldingot(const int32_t& ingots) { m_curRecharge = ingots; }
    virtual const int32_t& getNextRechargeGoldingot() const { return m_nextRecharge; }
    virtual void setNextRechargeGoldingot(const int32_t& ingots) { m_nextRecharge = ingots; }

    VIPInfo* getVipInfoByLevel(const int16_t& level) const;
    // Level 1's record stands in while the hero has no VIP level.
    VIPInfo* getCurLevelVipInfo() const;
    // Takes the record; one of the same level is replaced.
    void addVipInfo(std::unique_ptr<VIPInfo> info);
    const std::map<int16_t, std::unique_ptr<VIPInfo>>& getVipInfos() const { return m_infos; }

    int32_t getUsedTimesForVipFunc(const std::string& key) const;
    void setUsedTimesForVipFunc(const std::string& key, const int32_t& times) { m_usedTimes[key] = times; }

    bool isVipLevelFull() const { return m_nextVipLevel != 0 && m_nextVipLevel == m_curVipLevel; }
    // The VIP package of the current level, or of level 1 while the hero has none.
    Welfare* getCurLevelVipWelfare() const;

    void reset();

private:
    VIPManager() = default;
    int16_t m_curVipLevel = 0;
    int16_t m_nextVipLevel = 0;
    int32_t m_curRecharge = 0;
    int32_t m_nextRecharge = 0;
    std::map<int16_t, std::unique_ptr<VIPInfo>> m_infos;
    std::map<std::string, int32_t> m_usedTimes;
};
