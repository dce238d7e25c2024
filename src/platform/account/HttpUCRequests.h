// The account centre's requests and answers, one pair per action, and the update service's
// version query. Parameters are texts with a setter and a getter each.
#pragma once
#include <string>

#include "platform/account/BaseHttpUC.h"

#define UC_PARAM(Name, field)                                  \
public:                                                        \
    void set##Name(const std::string& v) { field = v; }        \
    const std::string& get##Name() const { return field; }     \
                                                               \
private:                                                       \
    std::string field;

#define UC_FIELD(Type, Name, field)                            \
public:                                                        \
    Type get##Name() const { return field; }                   \
                                                               \
private:                                                       \
    Type field{};

// ---- sdkLogin
class HttpPlatformLoginReq : public BaseHttpUCReq {
public:
    std::string makeUrlParams() override;
    UC_PARAM(UserId, m_userId)
    UC_PARAM(Token, m_token)
    UC_PARAM(AppCode, m_appCode)
    UC_PARAM(DeviceNo, m_deviceNo)
};

class HttpPlatformLoginRes : public BaseHttpUCRes {
public:
    // "errorCode" (a JSON number, 1 = success) and "promptMsg": the session password on success,
    // so it is never logged.
    void filterResData(const std::string& text) override;
    // What the player is told when the code is not 1: the service's message, or the string table's
    // "sdkLoginFail" when the answer brought none (a malformed answer).
    std::string failureText() const;
    UC_FIELD(std::string, Msg, m_msg)
};

// ---- getServerList
class HttpGetServerListReq : public BaseHttpUCReq {
public:
    std::string makeUrlParams() override;
    std::string getCatagory() override { return "app"; }
    UC_PARAM(AppId, m_appId)
    UC_PARAM(UserId, m_userId)
    UC_PARAM(MinVer, m_minVer)
    UC_PARAM(MaxVer, m_maxVer)
};

class HttpGetServerListRes : public BaseHttpUCRes {
public:
    // "code" counts only as a JSON text; the parsed document (null when unreadable) becomes
    // Global's server list either way.
    void filterResData(const std::string& text) override;
    // What the player is told when the code is not 1: the string table's "serverListFail".
    static std::string failureText();
};

// ---- getAppVersion (update service)
class HttpGetAppVersionReq : public BaseHttpUCReq {
public:
    std::string makeUrlParams() override;
    std::string getCatagory() override { return ""; }
    bool carriesAccountData() const override { return false; }
    UC_PARAM(AppId, m_appId)
};

class HttpGetAppVersionRes : public BaseHttpUCRes {
public:
    void filterResData(const std::string& text) override;
    UC_FIELD(int, RequiredMainVersionNumber, m_minMainNum)
    UC_FIELD(int, LatestMainVersionNumber, m_maxMainNum)
    UC_FIELD(int, RequiredResVersionNumber, m_minResNum)
    UC_FIELD(int, LatestResVersionNumber, m_maxResNum)
    UC_FIELD(std::string, DownloadMainUrl, m_dlMainUrl)
    UC_FIELD(std::string, DownloadResUrl, m_dlResUrl)
    UC_FIELD(std::string, NoticeUrl, m_noticeUrl)
    UC_FIELD(int, UpdateApkMinVersionNumber, m_updateApkMinVersionNumber)
    UC_FIELD(std::string, DownloadApkUrl, m_downloadApkUrl)
    // SHA-256 (hex) of the archive at DownloadMainUrl; services that send none leave it "".
    UC_FIELD(std::string, DownloadMainSha256, m_dlMainSha256)
};

// ---- login
class HttpLoginReq : public BaseHttpUCReq {
public:
    std::string makeUrlParams() override;
    UC_PARAM(Username, m_username)
    UC_PARAM(Password, m_password)
    UC_PARAM(DeviceNo, m_deviceNo)
};

class HttpLoginRes : public BaseHttpUCRes {
public:
    void filterResData(const std::string& text) override;
    UC_FIELD(std::string, Success, m_success)
    UC_FIELD(std::string, Username, m_username)
    UC_FIELD(std::string, Password, m_password)
    UC_FIELD(std::string, UserId, m_userId)
};

// ---- register (sent by POST)
class HttpNewAccountReq : public BaseHttpUCReq {
public:
    std::string makeUrlParams() override;
    UC_PARAM(Username, m_username)
    UC_PARAM(Password, m_password)
    UC_PARAM(Source, m_source)
    UC_PARAM(AppId, m_appId)
    UC_PARAM(DeviceNo, m_deviceNo)
};

// The account fields that registration and the user-information query answer with.
class HttpAccountInfoRes : public BaseHttpUCRes {
public:
    void filterResData(const std::string& text) override;
    UC_FIELD(std::string, UserId, m_userId)
    UC_FIELD(std::string, Udid, m_udid)
    UC_FIELD(std::string, Email, m_email)
    UC_FIELD(std::string, Username, m_username)
};

class HttpNewAccountRes : public HttpAccountInfoRes {};

// ---- registerByUDID
class HttpRegistUDIDReq : public BaseHttpUCReq {
public:
    std::string makeUrlParams() override;
    UC_PARAM(Udid, m_udid)
    UC_PARAM(Source, m_source)
    UC_PARAM(AppId, m_appId)
};

// The answers that carry "code" and "userId" only.
class HttpUserIdRes : public BaseHttpUCRes {
public:
    void filterResData(const std::string& text) override;
    UC_FIELD(std::string, UserId, m_userId)
};

class HttpRegistUDIDRes : public HttpUserIdRes {};

// ---- registerByThirdParty
class HttpNewAccountThirdReq : public BaseHttpUCReq {
public:
    std::string makeUrlParams() override;
    UC_PARAM(UserIdThirdParty, m_userIdThirdParty)
    UC_PARAM(ThirdPartyId, m_thirdPartyId)
    UC_PARAM(Source, m_source)
    UC_PARAM(AppId, m_appId)
};

class HttpNewAccountThirdRes : public HttpUserIdRes {};

// ---- getUserInfo
class HttpUserInfoReq : public BaseHttpUCReq {
public:
    std::string makeUrlParams() override;
    UC_PARAM(UserId, m_userId)
};

class HttpUserInfoRes : public HttpAccountInfoRes {};

// ---- loginByThirdParty
class HttpLoginThirdReq : public BaseHttpUCReq {
public:
    std::string makeUrlParams() override;
    UC_PARAM(UserIdThirdParty, m_userIdThirdParty)
    UC_PARAM(ThirdPartyId, m_thirdPartyId)
};

class HttpLoginThirdRes : public BaseHttpUCRes {
public:
    void filterResData(const std::string& text) override;
    UC_FIELD(std::string, Success, m_success)
    UC_FIELD(std::string, UserId, m_userId)
};

// ---- setEmail
class HttpSetEmailReq : public BaseHttpUCReq {
public:
    std::string makeUrlParams() override;
    UC_PARAM(UserId, m_userId)
    UC_PARAM(EMail, m_eMail)
};

// The answers that carry "code" only.
class HttpCodeRes : public BaseHttpUCRes {
public:
    void filterResData(const std::string& text) override;
};

class HttpSetEmailRes : public HttpCodeRes {};

// The answers that carry "code" and "success".
class HttpSuccessRes : public BaseHttpUCRes {
public:
    void filterResData(const std::string& text) override;
    UC_FIELD(std::string, Success, m_success)
};

// ---- sendEMailForResetPassword
class HttpSendEmailRestReq : public BaseHttpUCReq {
public:
    std::string makeUrlParams() override;
    UC_PARAM(Username, m_username)
};

class HttpSendEmailRestRes : public HttpSuccessRes {};

// ---- resetPassword
class HttpResetPasswordReq : public BaseHttpUCReq {
public:
    std::string makeUrlParams() override;
    UC_PARAM(Username, m_username)
    UC_PARAM(Password, m_password)
    UC_PARAM(SKey, m_sKey)
};

class HttpResetPasswordRes : public HttpSuccessRes {};

// ---- paymentByAppStore
class HttpPaymentByAppStoreReq : public BaseHttpUCReq {
public:
    std::string makeUrlParams() override;
    std::string getCatagory() override { return "payment"; }
    UC_PARAM(OrderId, m_orderId)
    UC_PARAM(UserId, m_userId)
    UC_PARAM(AppId, m_appId)
    UC_PARAM(PlayerId, m_playerId)
    UC_PARAM(ProductId, m_productId)
    UC_PARAM(Amount, m_amount)
};

class HttpPaymentByAppStoreRes : public HttpSuccessRes {};

// ---- getOrderByOrderId
class HttpGetOrderByOrderIdReq : public BaseHttpUCReq {
public:
    std::string makeUrlParams() override;
    std::string getCatagory() override { return "payment"; }
    UC_PARAM(OrderId, m_orderId)
};

class HttpGetOrderByOrderIdRes : public BaseHttpUCRes {
public:
    void filterResData(const std::string& text) override;
    UC_FIELD(std::string, OrderId, m_orderId)
    UC_FIELD(std::string, UserId, m_userId)
    UC_FIELD(std::string, AppId, m_appId)
    UC_FIELD(std::string, PlayerId, m_playerId)
    UC_FIELD(std::string, ProductId, m_productId)
    UC_FIELD(int, Amount, m_amount)
    UC_FIELD(std::string, Completed, m_completed)
};

#undef UC_PARAM
#undef UC_FIELD
