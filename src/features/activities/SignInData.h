// The hero's daily sign-in state: the days of the month signed and whether today is. Dropped when
// the world is left.
#pragma once
#include <set>

#include "app/Singleton.h"

class SignInData : public Utility::Singleton<SignInData> {
    friend class Utility::Singleton<SignInData>;

public:
    static constexpr int kMaxDay = 31;

    // Days outside 1..31 are ignored.
    void setSigned(int day) {
        if (day >= 1 && day <= kMaxDay) m_signedDays.insert(day);
    }
    bool isSigned(int day) const { return m_signedDays.count(day) != 0; }
    int signedCount() const { return static_cast<int>(m_signedDays.size()); }
    void setTodaySigned(bool done) { m_todaySigned = done; }
    bool isTodaySigned() const { return m_todaySigned; }
    void purgeData() {
        m_signedDays.clear();
        m_todaySigned = false;
    }

private:
    SignInData() = default;
    std::set<int> m_signedDays;
    bool m_todaySigned = false;
};
