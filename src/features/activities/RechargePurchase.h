// Hands a chosen recharge card to the publisher's payment SDK. One purchase is in flight at a
// time: a second tap while the SDK's payment screen is up is refused until the SDK reports back
// (create-order failure, pay result) or the latch times out.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "net/messages/RechargeVipMessages.h"
#include "platform/sdkkit/wdl_UserInfo.h"

// A goods price text in yuan ("6", "0.5", "12.30") as a whole number of fen; nothing when the
// text is not a plain positive decimal number or is finer than a fen ("0.105").
std::optional<int64_t> rechargePriceFen(const std::string& text);

// The pay parameters for one unit of the card, or nothing when the card's price is refused by
// `rechargePriceFen` (a malformed goods record never reaches the SDK).
std::optional<sp_platform::_Wendrel_Pay_Param> makeRechargePayParam(const RechargeItem& item, int roleId,
                                                                     const std::string& serverCode);

class RechargePurchase {
public:
    using Submitter = std::function<bool(const sp_platform::_Wendrel_Pay_Param&)>;
    static constexpr float kLatchSeconds = 120.f;

    static RechargePurchase* shared();
    static void purge();

    // Who takes the parameters; by default the SDK kit facade.
    void setSubmitter(Submitter submitter) { m_submitter = std::move(submitter); }

    // Submits the goods record at `index` of the recharge list. False (nothing sent) when there is
    // no record there, its price is malformed, or a purchase is still in flight.
    bool doRecharge(int index, int roleId, const std::string& serverCode);

    // The latch lets go by itself after the latch time (on the director's clock) in case the SDK
    // never answers.
    bool inFlight() const;
    void setLatchSeconds(float seconds) { m_latchSeconds = seconds; }
    // The SDK reported back (order refused, paid, cancelled): the next tap may submit again.
    void finish() { m_inFlight = false; }

private:
    Submitter m_submitter;
    bool m_inFlight = false;
    unsigned int m_startFrame = 0;
    float m_latchSeconds = kLatchSeconds;
};
