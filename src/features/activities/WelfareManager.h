// The welfare packages the server listed, with their states. Dropped when the world is left.
#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "app/Singleton.h"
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
    void clear() { m_welfares.clear(); }

private:
    WelfareManager() = default;
    std::vector<std::unique_ptr<Welfare>> m_welfares;
};
