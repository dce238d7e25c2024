// Which activities the hero has a reward waiting in, by activity type. Dropped when the world is
// left.
#pragma once
#include <cstdint>
#include <set>

#include "app/Singleton.h"

class ActiveMgr : public Utility::Singleton<ActiveMgr> {
    friend class Utility::Singleton<ActiveMgr>;

public:
    void setUngained(int32_t activeType, bool ungained) {
        if (ungained) {
            m_ungained.insert(activeType);
        } else {
            m_ungained.erase(activeType);
        }
    }
    bool isUngained(int32_t activeType) const { return m_ungained.count(activeType) != 0; }
    bool hasUngained() const { return !m_ungained.empty(); }
    void purgeData() { m_ungained.clear(); }

private:
    ActiveMgr() = default;
    std::set<int32_t> m_ungained;
};
