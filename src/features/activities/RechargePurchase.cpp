/*
 * Turns a goods record into pay parameters and submits them, with prices handled as whole fen in
 * integer arithmetic. doRecharge looks up the record, turns the call away if a hand-over is
 * running, builds the parameters, and calls the custom submitter if one is set, else
 * AccessPlatform. The flag m_handingOver is up only during that call, which stops a nested
 * submission.
 */
#include "features/activities/RechargePurchase.h"

#include <algorithm>
#include <cstdint>
#include <memory>

#include "cocos2d.h"
#include "features/activities/recharge_data_manager.h"
#include "platform/AccessPlatform.h"

namespace {

// Fen (hundredths of a yuan) in a price: prices are counted in whole fen from here on, so a
// text finer than a fen is refused rather than rounded on its way to the payment.
constexpr int kFenDecimals = 2;
// Nine yuan digits and two decimals give at most 99,999,999,999 fen: too large for 32 bits, but
// well within int64_t.
constexpr int kMaxYuanDigits = 9;
constexpr size_t kMaxPriceText = 16;

}  // namespace

std::optional<int64_t> rechargePriceFen(const std::string& text) {
    if (text.size() > kMaxPriceText) return std::nullopt;
    const size_t point = text.find('.');
    // Without a point, find returns npos and substr takes the whole text.
    const std::string whole = text.substr(0, point);
    const std::string fraction = point == std::string::npos ? "" : text.substr(point + 1);
    // One side of the point may be empty: ".5" gives 50 fen and "5." gives 500, while "." alone is
    // refused.
    if (whole.size() > kMaxYuanDigits || (whole.empty() && fraction.empty())) return std::nullopt;
    auto digits = [](const std::string& part) {
        return std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (!digits(whole) || !digits(fraction)) return std::nullopt;
    // Extra decimals pass only as zeros, so "0.500" is still 50 fen.
    for (size_t i = kFenDecimals; i < fraction.size(); ++i)
        if (fraction[i] != '0') return std::nullopt;
    int64_t fen = 0;
    for (char c : whole) fen = fen * 10 + (c - '0');
    // Missing decimals count as 0: "12.3" goes from 12 to 123 to 1230 fen.
    for (int i = 0; i < kFenDecimals; ++i)
        fen = fen * 10 + (static_cast<size_t>(i) < fraction.size() ? fraction[i] - '0' : 0);
    // Refuses a price of zero, such as "0.00".
    if (fen <= 0) return std::nullopt;
    return fen;
}

namespace {

std::unique_ptr<RechargePurchase>& instance() {
    static std::unique_ptr<RechargePurchase> purchase;
    return purchase;
}

}  // namespace

std::optional<sp_platform::_Wendrel_Pay_Param> makeRechargePayParam(const RechargeItem& item, int roleId,
                                                                     const std::string& serverCode) {
    std::optional<int64_t> fen = rechargePriceFen(item.text3);
    // text1 becomes the product id below, so a record without it is refused like one with a bad
    // price.
    if (!fen || item.text1.empty()) return std::nullopt;
    sp_platform::_Wendrel_Pay_Param pay;
    pay.roleId = std::to_string(roleId);
    pay.amount = 1;
    pay.productName = item.text2;
    pay.serverCode = serverCode;
    pay.productId = item.text1;
    pay.unitPriceFen = *fen;
    // The amount is fixed at 1, so the total equals the unit price; a larger amount would need it
    // multiplied here.
    pay.totalMoneyFen = *fen;
    pay.reserve_1 = sp_platform::_Wendrel_Role_Info{}.toJsonString();
    return pay;
}

RechargePurchase* RechargePurchase::shared() {
    // After purge the next call builds a new object, without the submitter set on the old one;
    // pointers kept from before are no longer valid.
    if (!instance()) instance() = std::make_unique<RechargePurchase>();
    return instance().get();
}

void RechargePurchase::purge() { instance().reset(); }

bool RechargePurchase::doRecharge(int index, int roleId, const std::string& serverCode) {
    CCLOG("[doRecharge] current selected index : %d", index);
    RechargeItem* item = recharge_data_manager::Instance()->getRechargeInfo(index);
    if (!item) return false;
    if (m_handingOver) {
        CCLOG("[doRecharge] a payment is still being handed over");
        return false;
    }
    std::optional<sp_platform::_Wendrel_Pay_Param> pay = makeRechargePayParam(*item, roleId, serverCode);
    if (!pay) {
        CCLOG("[doRecharge] goods %d has no valid price", index);
        return false;
    }
    m_handingOver = true;
    const bool accepted = m_submitter ? m_submitter(*pay) : AccessPlatform::share()->SubmitBuy(*pay);
    m_handingOver = false;
    CCLOG("call AccessPlatform::SubmitBuy with :");
    CCLOG("------------------------------------------------");
    CCLOG("payParam.roleId : %s", pay->roleId.c_str());
    CCLOG("payParam.amount : %d", pay->amount);
    CCLOG("payParam.productName : %s", pay->productName.c_str());
    CCLOG("payParam.serverCode : %s", pay->serverCode.c_str());
    CCLOG("payParam.productId : %s", pay->productId.c_str());
    // The price becomes a floating-point number of yuan only for the log; the submitted values
    // stay in fen.
    CCLOG("payParam.unitPrice : %f", static_cast<double>(pay->unitPriceFen) / 100);
    CCLOG("payParam.totalMoney : %f", static_cast<double>(pay->totalMoneyFen) / 100);
    CCLOG("------------------------------------------------END");
    return accepted;
}
