// Hands a chosen recharge card to the publisher's payment SDK through the platform bridge. Every tap
// reaches the bridge, whose SDK layer ignores a submission while its payment screen is up; so a
// player who cancels a payment can pay again at once. Only a tap arriving while the hand-over itself
// runs (the SDK calling back into the window) is refused.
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
    static RechargePurchase* shared();
    static void purge();

    // Who takes the parameters; by default the platform bridge.
    void setSubmitter(Submitter submitter) { m_submitter = std::move(submitter); }

    // Submits the goods record at `index` of the recharge list. False when there is no record there,
    // its price is malformed, the bridge refused it, or a hand-over is already running.
    bool doRecharge(int index, int roleId, const std::string& serverCode);

private:
    Submitter m_submitter;
    bool m_handingOver = false;
};
