// The kit's login record, one per process: the identity the Java side hands over, the centres'
// answers, the pay parameters and the role data. Java threads and the main thread both use it,
// so every access goes through its lock and readers get copies.
#pragma once
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "platform/sdkkit/BaseDataModel.h"
#include "platform/sdkkit/wdl_NetSystem.h"

namespace sp_platform {

struct _Wendrel_Sys_Context {
    std::string appCode = "MIRELO";
    std::string text;
    int channelId = 45;
    std::string channelCode = "TARVOK";
};

struct _Wendrel_Token_Param {
    std::string channelToken, channelUserId, loginToken, orderNo, notifyUrl, reserved;
};

struct _Wendrel_User_Info {
    std::string clientType = "Unknown";
    std::string userId, userName, password, nickName, unused, email, mobile;
};

struct _Wendrel_Pay_Param {
    std::string roleId;
    int amount = 0;
    std::string productName, serverCode, productId;
    // Whole fen (hundredths of a yuan); the centre and the Java side see yuan numbers.
    int64_t unitPriceFen = 0, totalMoneyFen = 0;
    std::string reserve_1;
};

struct _Wendrel_Query_Result {
    std::string orderId, tradingTime;
    int money = 0;
};

struct _Wendrel_Role_Info {
    int balance = 0;
    std::string vip;
    int level = 0;
    std::string partyName, roleName, roleId, serverName, serverId;

    // {'balance':B,'vip':'V',...}: the Java side reads this single-quoted form. Quotes and
    // backslashes in names are escaped so a role name cannot break it.
    std::string toJsonString() const;
};

class wdl_UserInfo {
public:
    struct Fields {
        _Wendrel_Sys_Context head;
        _Wendrel_Token_Param token;
        _Wendrel_User_Info user;
        _Wendrel_Pay_Param pay;
        std::string queryOrderId;
        _Wendrel_Query_Result query;
        _Wendrel_Role_Info role;
        bool firstRoleData = true;
    };
    using RoleInfoProvider = std::function<_Wendrel_Role_Info()>;

    static wdl_UserInfo* GetSingleton();
    static void DestroySingleton();

    // Empties the token and user blocks, the pay parameters and the role record.
    void reset();

    Fields snapshot() const;
    void modify(const std::function<void(Fields&)>& change);

    void setPayData(const _Wendrel_Pay_Param& pay);
    void setQueryOrderData(const std::string& orderId);
    void setRoleInfo(const _Wendrel_Role_Info& role);
    // Asks the provider for fresh data first when one is set.
    _Wendrel_Role_Info getRoleInfo();
    void setRoleInfoProvider(RoleInfoProvider provider);

    std::unique_ptr<http_net::DATA_PACK> CreateLoginCheckPack() const;
    std::unique_ptr<http_net::DATA_PACK> CreateCreateBuyPack() const;
    std::unique_ptr<http_net::DATA_PACK> CreateCreateBuyPack(const _Wendrel_Pay_Param& pay);
    std::unique_ptr<http_net::DATA_PACK> CreateQueryResultOrderPack(const std::string& orderId);

    void SaveLoginCheckData(const LoginCheckDataHandle& answer);
    void SaveCreateBuyData(const BillingCheckDataHandle& answer);
    void SaveReQueryBuyData(const QueryResultOrderHandle& answer);
    void SaveRegistData(const LoginCheckDataHandle& answer);

private:
    wdl_UserInfo() = default;

    mutable std::mutex m_mutex;
    Fields m_fields;
    RoleInfoProvider m_provider;
};

struct wdl_Global {
    // The whole part with "%d" when decimals < 1, else fixed-point with that many decimals.
    static std::string TransformToStr(float value, int decimals);
};

}  // namespace sp_platform
