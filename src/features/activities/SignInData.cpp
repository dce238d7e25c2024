/*
 * Holds the sign-in state of each day as one byte in a string and asks the server for the states
 * when none are held. checkData sets the current day, setSignState fills the states, and
 * signInForDay changes one of them; the last two keep the total in step. Until checkData has run,
 * m_today is 0 and kToday names no day.
 */
#include "features/activities/SignInData.h"

#include <ctime>

#include "app/Global.h"
#include "app/Strings.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "ui/WaitingLayer.h"

namespace {
constexpr float kWaitSeconds = 30;

uint8_t dayOfMonthNow() {
    const std::time_t seconds = static_cast<std::time_t>(Global::Instance()->getServerTime() / 1000);
    std::tm local{};
    // 0 is no day of a month, so it marks a failed conversion.
    if (!localtime_r(&seconds, &local)) return 0;
    return static_cast<uint8_t>(local.tm_mday);
}
} // namespace

void SignInData::checkData() {
    const uint8_t today = dayOfMonthNow();
    if (!m_states.empty() && today != m_today) {
        setTotalSignInCount(0);
        m_states.clear();
    }
    m_today = today;
    if (!m_states.empty()) return;
    WaitingLayer::instance()->show(Strings::Instance()->strForKey("wait"), kWaitSeconds);
    NetworkLogic::send_message(GameMessageFactory::construct_GET_SIGN_IN_DATA_REQ());
}

void SignInData::setSignState(const std::string& states) {
    m_states = states;
    int32_t total = 0;
    for (char state : m_states) {
        if (static_cast<int8_t>(state) == kSigned) ++total;
    }
    setTotalSignInCount(total);
}

void SignInData::signInForDay(int day) {
    if (day == kToday) day = m_today;
    if (day <= 0 || day > static_cast<int>(m_states.size())) return;
    char& state = m_states[static_cast<size_t>(day - 1)];
    // A day already signed returns here, so the total is not raised twice.
    if (static_cast<int8_t>(state) == kSigned) return;
    state = static_cast<char>(kSigned);
    setTotalSignInCount(getTotalSignInCount() + 1);
}

int8_t SignInData::stateOfDay(int day) const {
    if (day <= 0 || day > static_cast<int>(m_states.size())) return 0;
    return static_cast<int8_t>(m_states[static_cast<size_t>(day - 1)]);
}

bool SignInData::isSignInByToday() const {
    // With no known day, or no state held for it, today counts as signed.
    if (m_today == 0 || m_today > m_states.size()) return true;
    return stateOfDay(m_today) == kSigned;
}

void SignInData::purgeData() {
    m_states.clear();
    m_total = 0;
    m_today = 0;
}
