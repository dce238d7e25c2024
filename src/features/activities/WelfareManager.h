// The welfare packages the server listed, with their states. Dropped when the world is left.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/Singleton.h"
#include "features/activities/VIPManager.h"
#include "net/messages/MailWelfareMessages.h"

class WelfareManager : public Utility::Singleton<WelfareManager> {
    friend class Utility::Singleton<WelfareManager>;

public:
    static constexpr const char* kVipType = "vip";
    static constexpr int8_t kClaimable = 0;

    // Takes the records and leaves the list given empty.
    void setWelfares(std::vector<std::unique_ptr<Welfare>>& welfares) {
        m_welfares = std::move(welfares);
        welfares.clear();
    }
    const std::vector<std::unique_ptr<Welfare>>& getWelfares() const { return m_welfares; }
    // A VIP package that can be claimed now.
    bool hasVipWelfareUngained() const {
        for (const auto& welfare : m_welfares) {
            if (welfare && welfare->type == kVipType && welfare->getState() == kClaimable) return true;
        }
        return false;
    }
    // The VIP package of the level ("vipWelfareLevel" + level), or null.
    Welfare* getVipWelfare(int16_t level) const {
        const std::string name = "vipWelfareLevel" + std::to_string(level);
        for (const auto& welfare : m_welfares) {
            if (welfare && welfare->type == kVipType && welfare->name == name) return welfare.get();
        }
        return nullptr;
    }
    // The package of the hero's current VIP level waits to be claimed.
    bool hasCurLevelVipWelfareUngained() const {
        const VIPManager* vip = VIPManager::existing();
        const int16_t level = vip ? static_cast<int8_t>(vip->getCurVipLevel() & 0xFF) : 0;
        const Welfare* welfare = getVipWelfare(level);
        return welfare && welfare->getState() == kClaimable;
    }
    void clear() { m_welfares.clear(); }

private:
    WelfareManager() = default;
    std::vector<std::unique_ptr<Welfare>> m_welfares;
};
