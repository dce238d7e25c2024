/*
 * Keeps the welfare packages in a two-level map, type and then name, and owns each record in it.
 * Handlers file records here and later change their state through the plain pointers the lookups
 * return; such a pointer holds only until its record is replaced or the store is cleared. The
 * questions about VIP packages are answered from the "vip" branch, where the name carries the
 * level. The main page reaches the store through a hook set in the constructor.
 */
#include "features/activities/WelfareManager.h"

#include <cstring>
#include <utility>

#include "features/activities/ActiveMgr.h"
#include "features/activities/VIPManager.h"
#include "hud/FeatureLinks.h"

namespace {
// Menu items whose marks follow the welfare packages.
constexpr int kHUDMenuWelfareNotice = 1;
constexpr int kHUDMenuWelfareSecond = 5;
// Longer digit runs cannot be a VIP level of a 16-bit number.
constexpr size_t kMaxLevelDigits = 4;
} // namespace

WelfareManager::WelfareManager() {
    // The main page asks for its VIP welfare mark when it comes up.
    featureLinks.vipWelfareUngained = [] {
        // Looked up on each call instead of capturing this, so the hook answers false when there
        // is no manager.
        WelfareManager* welfare = existing();
        return welfare && welfare->hasVipWelfareUngained();
    };
}

// Null records are turned away here, which is why the loops over stored packages use them without
// a test. Replacing a record destroys the old one, and pointers to it with it.
void WelfareManager::addWelfares(std::unique_ptr<Welfare> record) {
    if (!record) return;
    Records& records = m_welfares[record->type];
    const std::string name = record->name;
    records[name] = std::move(record);
}

void WelfareManager::setWelfares(std::vector<std::unique_ptr<Welfare>>& welfares) {
    for (auto& welfare : welfares) addWelfares(std::move(welfare));
    welfares.clear();
}

const WelfareManager::Records* WelfareManager::getWelfaresOfType(const std::string& type) const {
    auto found = m_welfares.find(type);
    return found == m_welfares.end() ? nullptr : &found->second;
}

Welfare* WelfareManager::getWelfare(const std::string& name) const {
    for (const auto& [type, records] : m_welfares) {
        auto found = records.find(name);
        if (found != records.end()) return found->second.get();
    }
    return nullptr;
}

Welfare* WelfareManager::getVipWelfare(int16_t level) const {
    const Records* records = getWelfaresOfType(kVipType);
    if (!records) return nullptr;
    auto found = records->find(kVipNamePrefix + std::to_string(level));
    return found == records->end() ? nullptr : found->second.get();
}

int WelfareManager::getVipWelfareCount() const {
    const Records* records = getWelfaresOfType(kVipType);
    return records ? static_cast<int>(records->size()) : 0;
}

bool WelfareManager::hasVipWelfareUngained() const {
    const Records* records = getWelfaresOfType(kVipType);
    if (!records) return false;
    for (const auto& [name, welfare] : *records) {
        if (welfare->getState() == kClaimable) return true;
    }
    return false;
}

bool WelfareManager::hasCurLevelVipWelfareUngained() const {
    const VIPManager* vip = VIPManager::existing();
    // Only the low byte of the level counts: 259 would look for the package of level 3. Without a
    // VIPManager the level is 0.
    const int16_t level = vip ? static_cast<int16_t>(vip->getCurVipLevel() & 0xFF) : 0;
    const Welfare* welfare = getVipWelfare(level);
    return welfare && welfare->getState() == kClaimable;
}

std::optional<int16_t> WelfareManager::vipLevelOfName(const std::string& name) {
    std::string rest;
    for (char c : name) {
        // strchr also finds the terminating zero of the prefix, so a zero byte in the name is
        // tested for separately. It is kept, and then fails the digit check below.
        if (!std::strchr(kVipNamePrefix, c) || c == '\0') rest += c;
    }
    // "vipWelfareLevel12" leaves "12" and gives 12; "vipWelfareLevel" leaves nothing and gives no
    // level. Four digits reach 9999 at most, so the cast to 16 bits cannot overflow.
    if (rest.empty() || rest.size() > kMaxLevelDigits) return std::nullopt;
    int level = 0;
    for (char c : rest) {
        if (c < '0' || c > '9') return std::nullopt;
        level = level * 10 + (c - '0');
    }
    return static_cast<int16_t>(level);
}

// The marks are removed whether or not there were any records. Without an ActiveMgr, or while it
// has no mark sink, only the records go.
void WelfareManager::clear() {
    m_welfares.clear();
    ActiveMgr* activities = ActiveMgr::existing();
    if (HUDMarkSink* marks = activities ? activities->getHUDMarks() : nullptr) {
        marks->removeNoticeFlagForHUDMenuItem(kHUDMenuWelfareNotice);
        marks->removeNoticeFlagForHUDMenuItem(kHUDMenuWelfareSecond);
    }
}
