// The hero's daily sign-in state as the server keeps it: one state per day of the month (2 may
// be signed in late, 3 signed) and the total. Refreshed on the first check of each new day and
// dropped when the world is left.
#pragma once
#include <cstdint>
#include <string>

#include "app/Singleton.h"

class SignInData : public Utility::Singleton<SignInData> {
    friend class Utility::Singleton<SignInData>;

public:
    static constexpr int8_t kMakeUp = 2;
    static constexpr int8_t kSigned = 3;
    static constexpr int kToday = -1;
    // The byte SIGN_IN_REQ carries for today.
    static constexpr int8_t kTodayRequest = static_cast<int8_t>(255);

    virtual ~SignInData() = default;
    virtual int32_t getTotalSignInCount() const { return m_total; }
    virtual void setTotalSignInCount(int32_t total) { m_total = total; }

    // Drops yesterday's states on a new day, and asks the server when none are held.
    void checkData();
    // Replaces the states; the total is the number of signed days.
    void setSignState(const std::string& states);
    // Marks the day (kToday for the stored today) signed; days outside the states change nothing.
    void signInForDay(int day);
    bool isSignInByToday() const;

    const std::string& getStates() const { return m_states; }
    // The state of the day (1-based), or 0 outside the states.
    int8_t stateOfDay(int day) const;
    uint8_t getToday() const { return m_today; }

    void purgeData();

private:
    SignInData() = default;
    int32_t m_total = 0;
    std::string m_states;
    uint8_t m_today = 0;
};
