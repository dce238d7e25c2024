#include "platform/account/HttpUCRequests.h"

#include <cstdint>

#include "app/Global.h"
#include "app/Strings.h"
#include "core/ccMacros.h"

USING_NS_CC;

namespace {
// Parses the text and gives a reader over it; a text that is not a JSON object reads nothing.
struct Answer {
    explicit Answer(const std::string& text) : ok(BaseHttpUCRes::parseJson(text, root) && root.isObject()), keys(root) {}
    Json::Value root;
    bool ok;
    UCKeyedReader keys;
};
}  // namespace

std::string HttpPlatformLoginReq::makeUrlParams() {
    return spliceUrlParamsExt("sdkLogin", {"userId", m_userId, "token", m_token, "appCode", m_appCode, "deviceNo", m_deviceNo});
}

void HttpPlatformLoginRes::filterResData(const std::string& text) {
    Answer answer(text);
    if (!answer.ok) return;
    const Json::Value& errorCode = answer.root["errorCode"];
    if (errorCode.isInt()) code = errorCode.asInt();
    else if (errorCode.isNumeric()) code = errorCode.asDouble() < 0 ? INT32_MIN : INT32_MAX;
    if (answer.root["promptMsg"].isString()) m_msg = answer.root["promptMsg"].asString();
    CCLog("errorCode = %d\n", code);
    CCLog("promptMsg = (%zu bytes)\n", m_msg.size());
}

std::string HttpPlatformLoginRes::failureText() const {
    return m_msg.empty() ? Strings::shared()->strForKey("sdkLoginFail") : m_msg;
}

std::string HttpGetServerListReq::makeUrlParams() {
    return spliceUrlParamsExt("getServerList", {"appId", m_appId, "userId", m_userId, "minVer", m_minVer, "maxVer", m_maxVer});
}

void HttpGetServerListRes::filterResData(const std::string& text) {
    CCLog("######%s#########\n", text.c_str());
    Json::Value root;
    if (BaseHttpUCRes::parseJson(text, root) && root.isObject()) {
        static constexpr char kCode[] = "code";
        const Json::Value* value = root.find(kCode, kCode + sizeof kCode - 1);
        if (value && value->isString()) code = leadingInt(value->asString());
    }
    CCLog("code = %d\n", code);
    Global::Instance()->getServerList() = std::move(root);
}

std::string HttpGetServerListRes::failureText() { return Strings::shared()->strForKey("serverListFail"); }

std::string HttpGetAppVersionReq::makeUrlParams() { return spliceUrlParamsExt("getAppVersion", {"appId", m_appId}); }

void HttpGetAppVersionRes::filterResData(const std::string& text) {
    CCLog("HttpGetAppVersionRes is : %s", text.c_str());
    Answer answer(text);
    if (!answer.ok) return;
    const UCKeyedReader& keys = answer.keys;
    keys.readInt("code", code);
    keys.readInt("minMainNum", m_minMainNum);
    keys.readInt("maxMainNum", m_maxMainNum);
    keys.readInt("minResNum", m_minResNum);
    keys.readInt("maxResNum", m_maxResNum);
    keys.readText("dlMainUrl", m_dlMainUrl);
    keys.readText("dlResUrl", m_dlResUrl);
    keys.readText("noticeUrl", m_noticeUrl);
    // Absent in answers of older services: counts as "0" and "".
    keys.readInt("updateApkMinVersionNumber", m_updateApkMinVersionNumber);
    keys.readText("downloadApkUrl", m_downloadApkUrl);
    keys.readText("dlMainSha256", m_dlMainSha256);
}

std::string HttpLoginReq::makeUrlParams() {
    return spliceUrlParamsExt("login", {"username", m_username, "password", m_password, "deviceNo", m_deviceNo});
}

void HttpLoginRes::filterResData(const std::string& text) {
    Answer answer(text);
    if (!answer.ok) return;
    answer.keys.readInt("code", code);
    answer.keys.readText("success", m_success);
    answer.keys.readText("username", m_username);
    answer.keys.readText("password", m_password, true);
    answer.keys.readText("userId", m_userId);
}

std::string HttpNewAccountReq::makeUrlParams() {
    return spliceUrlParamsExt("register", {"username", m_username, "password", m_password, "source", m_source, "appId",
                                           m_appId, "deviceNo", m_deviceNo});
}

void HttpAccountInfoRes::filterResData(const std::string& text) {
    Answer answer(text);
    if (!answer.ok) return;
    answer.keys.readInt("code", code);
    answer.keys.readText("userId", m_userId);
    answer.keys.readText("udid", m_udid);
    answer.keys.readText("eMail", m_email);
    answer.keys.readText("username", m_username);
}

std::string HttpRegistUDIDReq::makeUrlParams() {
    return spliceUrlParamsExt("registerByUDID", {"udid", m_udid, "source", m_source, "appId", m_appId});
}

void HttpUserIdRes::filterResData(const std::string& text) {
    Answer answer(text);
    if (!answer.ok) return;
    answer.keys.readInt("code", code);
    answer.keys.readText("userId", m_userId);
}

std::string HttpNewAccountThirdReq::makeUrlParams() {
    return spliceUrlParamsExt("registerByThirdParty", {"userIdThirdParty", m_userIdThirdParty, "thirdPartyId",
                                                       m_thirdPartyId, "source", m_source, "appId", m_appId});
}

std::string HttpUserInfoReq::makeUrlParams() { return spliceUrlParamsExt("getUserInfo", {"userId", m_userId}); }

std::string HttpLoginThirdReq::makeUrlParams() {
    return spliceUrlParamsExt("loginByThirdParty",
                              {"userIdThirdParty", m_userIdThirdParty, "thirdPartyId", m_thirdPartyId});
}

void HttpLoginThirdRes::filterResData(const std::string& text) {
    Answer answer(text);
    if (!answer.ok) return;
    answer.keys.readInt("code", code);
    answer.keys.readText("success", m_success);
    answer.keys.readText("userId", m_userId);
}

std::string HttpSetEmailReq::makeUrlParams() {
    return spliceUrlParamsExt("setEmail", {"userId", m_userId, "eMail", m_eMail});
}

void HttpCodeRes::filterResData(const std::string& text) {
    Answer answer(text);
    if (answer.ok) answer.keys.readInt("code", code);
}

void HttpSuccessRes::filterResData(const std::string& text) {
    Answer answer(text);
    if (!answer.ok) return;
    answer.keys.readInt("code", code);
    answer.keys.readText("success", m_success);
}

std::string HttpSendEmailRestReq::makeUrlParams() {
    return spliceUrlParamsExt("sendEMailForResetPassword", {"username", m_username});
}

std::string HttpResetPasswordReq::makeUrlParams() {
    return spliceUrlParamsExt("resetPassword", {"username", m_username, "password", m_password, "sKey", m_sKey});
}

std::string HttpPaymentByAppStoreReq::makeUrlParams() {
    return spliceUrlParamsExt("paymentByAppStore", {"orderId", m_orderId, "userId", m_userId, "appId", m_appId,
                                                    "playerId", m_playerId, "productId", m_productId, "amount", m_amount});
}

std::string HttpGetOrderByOrderIdReq::makeUrlParams() {
    return spliceUrlParamsExt("getOrderByOrderId", {"orderId", m_orderId});
}

void HttpGetOrderByOrderIdRes::filterResData(const std::string& text) {
    Answer answer(text);
    if (!answer.ok) return;
    answer.keys.readInt("code", code);
    answer.keys.readText("orderId", m_orderId);
    answer.keys.readText("userId", m_userId);
    answer.keys.readText("appId", m_appId);
    answer.keys.readText("playerId", m_playerId);
    answer.keys.readText("productId", m_productId);
    answer.keys.readInt("amount", m_amount);
    answer.keys.readText("completed", m_completed);
}
