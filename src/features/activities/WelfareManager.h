// The welfare packages the server listed, with their states, filed by type and then by name. The
// type "vip" holds one package per VIP level. Dropped when the world is left.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Singleton.h"
#include "net/messages/MailWelfareMessages.h"

class WelfareManager : public Utility::Singleton<WelfareManager> {
    friend class Utility::Singleton<WelfareManager>;

public:
    using Records = std::map<std::string, std::unique_ptr<Welfare>>;

    static constexpr const char* kVipType = "vip";
    static constexpr const char* kVipNamePrefix = "vipWelfareLevel";
    static constexpr int8_t kClaimable = 0;
    static constexpr int8_t kClaimed = 2;

    // Files the record under its type and name; a record of the same type and name is replaced.
    void addWelfares(std::unique_ptr<Welfare> record);
    // Files every record of the list and leaves the list empty.
    void setWelfares(std::vector<std::unique_ptr<Welfare>>& welfares);
    const std::map<std::string, Records>& getWelfares() const { return m_welfares; }
    // The packages of one type, or null.
    const Records* getWelfaresOfType(const std::string& type) const;

    // The first package of that name, searching the types in key order; null when none.
    Welfare* getWelfare(const std::string& name) const;
    // The package "vipWelfareLevel" + level under type "vip", or null.
    Welfare* getVipWelfare(int16_t level) const;
    int getVipWelfareCount() const;
    bool hasVipWelfareUngained() const;
    // The package of the hero's current VIP level waits to be claimed.
    bool hasCurLevelVipWelfareUngained() const;

    // The level a VIP package's name stands for: what is left once the letters of
    // "vipWelfareLevel" are dropped, when that is a decimal number.
    static std::optional<int16_t> vipLevelOfName(const std::string& name);

    // Drops every record and the welfare marks of the main screen's menu.
    void clear();

private:
    WelfareManager();
    std::map<std::string, Records> m_welfares;
};
