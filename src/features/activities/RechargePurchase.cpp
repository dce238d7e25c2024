#include "features/activities/RechargePurchase.h"

#include <cmath>
#include <cstdlib>
#include <memory>

#include "cocos2d.h"
#include "features/activities/recharge_data_manager.h"
#include "platform/sdkkit/WendrelPlatform.h"

namespace {

// "6", "30", "0.1": digits with at most one point, nothing else, and above zero.
std::optional<float> priceOf(const std::string& text) {
    if (text.empty() || text.size() > 16) return std::nullopt;
    int points = 0;
    for (char c : text) {
        if (c == '.') {
            if (++points > 1) return std::nullopt;
        } else if (c < '0' || c > '9') {
            return std::nullopt;
        }
    }
    if (text == ".") return std::nullopt;
    float value = std::strtof(text.c_str(), nullptr);
    if (!std::isfinite(value) || value <= 0.f) return std::nullopt;
    return value;
}

std::unique_ptr<RechargePurchase>& instance() {
    static std::unique_ptr<RechargePurchase> purchase;
    return purchase;
}

}  // namespace

std::optional<sp_platform::_Wendrel_Pay_Param> makeRechargePayParam(const RechargeItem& item, int roleId,
                                                                     const std::string& serverCode) {
    std::optional<float> price = priceOf(item.text3);
    if (!price || item.text1.empty()) return std::nullopt;
    sp_platform::_Wendrel_Pay_Param pay;
    pay.roleId = std::to_string(roleId);
    pay.amount = 1;
    pay.productName = item.text2;
    pay.serverCode = serverCode;
    pay.productId = item.text1;
    pay.unitPrice = *price;
    pay.totalMoney = *price;
    pay.reserve_1 = sp_platform::_Wendrel_Role_Info{}.toJsonString();
    return pay;
}

RechargePurchase* RechargePurchase::shared() {
    if (!instance()) instance() = std::make_unique<RechargePurchase>();
    return instance().get();
}

void RechargePurchase::purge() { instance().reset(); }

bool RechargePurchase::doRecharge(int index, int roleId, const std::string& serverCode) {
    CCLOG("[doRecharge] current selected index : %d", index);
    RechargeItem* item = recharge_data_manager::Instance()->getRechargeInfo(index);
    if (!item) return false;
    if (inFlight()) {
        CCLOG("[doRecharge] a payment is still under way");
        return false;
    }
    std::optional<sp_platform::_Wendrel_Pay_Param> pay = makeRechargePayParam(*item, roleId, serverCode);
    if (!pay) {
        CCLOG("[doRecharge] goods %d has no valid price", index);
        return false;
    }
    bool accepted = m_submitter ? m_submitter(*pay) : sp_platform::WendrelPlatform::getWendrelSDK()->WDL_SubmitBuy(*pay);
    CCLOG("call AccessPlatform::SubmitBuy with :");
    CCLOG("------------------------------------------------");
    CCLOG("payParam.roleId : %s", pay->roleId.c_str());
    CCLOG("payParam.amount : %d", pay->amount);
    CCLOG("payParam.productName : %s", pay->productName.c_str());
    CCLOG("payParam.serverCode : %s", pay->serverCode.c_str());
    CCLOG("payParam.productId : %s", pay->productId.c_str());
    CCLOG("payParam.unitPrice : %f", static_cast<double>(pay->unitPrice));
    CCLOG("payParam.totalMoney : %f", static_cast<double>(pay->totalMoney));
    CCLOG("------------------------------------------------END");
    if (!accepted) return false;
    m_inFlight = true;
    m_startFrame = cocos2d::CCDirector::sharedDirector()->getTotalFrames();
    return true;
}

bool RechargePurchase::inFlight() const {
    if (!m_inFlight) return false;
    cocos2d::CCDirector* director = cocos2d::CCDirector::sharedDirector();
    double elapsed = (director->getTotalFrames() - m_startFrame) * director->getAnimationInterval();
    return elapsed < m_latchSeconds;
}
