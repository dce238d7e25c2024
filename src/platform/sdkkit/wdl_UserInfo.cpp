#include "platform/sdkkit/wdl_UserInfo.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <utility>

#include "platform/sdkkit/KitText.h"

namespace sp_platform {

namespace {

std::mutex g_singletonMutex;
std::unique_ptr<wdl_UserInfo> g_singleton;

// Inside single quotes: the Java side's lenient reader takes \' and \\.
std::string singleQuoted(const std::string& text) {
    std::string out = "'";
    for (char c : text) {
        if (c == '\'' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            out += jsonEscape(std::string(1, c));
        } else {
            out += c;
        }
    }
    return out + "'";
}

std::unique_ptr<http_net::DATA_PACK> makePack(unsigned id, std::unique_ptr<BaseDataModel> bean) {
    auto pack = std::make_unique<http_net::DATA_PACK>();
    pack->packetId = id;
    pack->bean = std::move(bean);
    return pack;
}

}  // namespace

std::string _Wendrel_Role_Info::toJsonString() const {
    return "{'balance':" + std::to_string(balance) + ",'vip':" + singleQuoted(vip) + ",'level':" + std::to_string(level) +
           ",'partyName':" + singleQuoted(partyName) + ",'roleName':" + singleQuoted(roleName) +
           ",'roleId':" + singleQuoted(roleId) + ",'serverName':" + singleQuoted(serverName) +
           ",'serverID':" + singleQuoted(serverId) + "}";
}

wdl_UserInfo* wdl_UserInfo::GetSingleton() {
    std::lock_guard<std::mutex> lock(g_singletonMutex);
    if (!g_singleton) g_singleton.reset(new wdl_UserInfo());
    return g_singleton.get();
}

void wdl_UserInfo::DestroySingleton() {
    std::lock_guard<std::mutex> lock(g_singletonMutex);
    g_singleton.reset();
}

void wdl_UserInfo::reset() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_fields.token = _Wendrel_Token_Param();
    m_fields.user = _Wendrel_User_Info();
    m_fields.pay = _Wendrel_Pay_Param();
    m_fields.role = _Wendrel_Role_Info();
    m_fields.firstRoleData = true;
}

wdl_UserInfo::Fields wdl_UserInfo::snapshot() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_fields;
}

void wdl_UserInfo::modify(const std::function<void(Fields&)>& change) {
    if (!change) return;
    std::lock_guard<std::mutex> lock(m_mutex);
    change(m_fields);
}

void wdl_UserInfo::setPayData(const _Wendrel_Pay_Param& pay) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_fields.pay = pay;
}

void wdl_UserInfo::setQueryOrderData(const std::string& orderId) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_fields.queryOrderId = orderId;
}

void wdl_UserInfo::setRoleInfo(const _Wendrel_Role_Info& role) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_fields.role = role;
}

_Wendrel_Role_Info wdl_UserInfo::getRoleInfo() {
    RoleInfoProvider provider;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        provider = m_provider;
    }
    // The provider runs outside the lock: it reads the game's own snapshot, which has its own.
    if (provider) {
        kitLog("update role info");
        _Wendrel_Role_Info fresh = provider();
        std::lock_guard<std::mutex> lock(m_mutex);
        m_fields.role = fresh;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_fields.role;
}

void wdl_UserInfo::setRoleInfoProvider(RoleInfoProvider provider) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_provider = std::move(provider);
}

std::unique_ptr<http_net::DATA_PACK> wdl_UserInfo::CreateLoginCheckPack() const {
    auto bean = std::make_unique<LoginCheckData>();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        bean->act = "LOGIN";
        bean->channelUserid = m_fields.token.channelUserId;
        bean->channelUsername = m_fields.token.reserved;
        bean->password = m_fields.user.password;
        bean->appCode = "MIRELO";
        bean->channelCode = m_fields.head.channelCode;
        bean->version = "";
        bean->token = m_fields.token.channelToken;
        bean->clientType = m_fields.user.clientType;
    }
    return makePack(http_net::GAME_LOGIN_CHECK_REQ, std::move(bean));
}

std::unique_ptr<http_net::DATA_PACK> wdl_UserInfo::CreateCreateBuyPack() const {
    auto bean = std::make_unique<BillingCheckData>();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const _Wendrel_Pay_Param& pay = m_fields.pay;
        bean->act = "CREATE";
        bean->userid = m_fields.user.userId;
        bean->roleid = pay.roleId;
        bean->amount = pay.amount;
        bean->commodity = pay.productName;
        bean->commodityId = pay.productId;
        bean->unitPriceFen = pay.unitPriceFen;
        bean->moneyFen = pay.totalMoneyFen;
        bean->appCode = "MIRELO";
        bean->serverCode = pay.serverCode;
        bean->channelCode = m_fields.head.channelCode;
        bean->reserve_1 = pay.reserve_1;
    }
    return makePack(http_net::GAME_CREATE_ORDER_REQ, std::move(bean));
}

std::unique_ptr<http_net::DATA_PACK> wdl_UserInfo::CreateCreateBuyPack(const _Wendrel_Pay_Param& pay) {
    setPayData(pay);
    return CreateCreateBuyPack();
}

std::unique_ptr<http_net::DATA_PACK> wdl_UserInfo::CreateQueryResultOrderPack(const std::string& orderId) {
    setQueryOrderData(orderId);
    auto bean = std::make_unique<QueryResultOrder>();
    bean->act = "Query";
    bean->orderId = orderId;
    return makePack(http_net::GAME_QUERY_ORDER_REQ, std::move(bean));
}

void wdl_UserInfo::SaveLoginCheckData(const LoginCheckDataHandle& answer) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_fields.user.userId = answer.userid;
    m_fields.user.userName = answer.username;
    m_fields.user.nickName = answer.nickName;
    m_fields.user.mobile = answer.mobile;
    m_fields.user.email = answer.email;
    m_fields.token.loginToken = answer.token;
}

void wdl_UserInfo::SaveCreateBuyData(const BillingCheckDataHandle& answer) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_fields.token.orderNo = answer.orderNo;
    m_fields.pay.productId = answer.commodityId;
    m_fields.pay.productName = answer.commodity;
    m_fields.pay.amount = answer.amount;
    m_fields.pay.unitPriceFen = answer.unitPriceFen;
    m_fields.pay.totalMoneyFen = answer.moneyFen;
    m_fields.pay.reserve_1 = answer.reserve_1;
}

void wdl_UserInfo::SaveReQueryBuyData(const QueryResultOrderHandle& answer) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_fields.query.orderId = answer.orderId;
    m_fields.query.tradingTime = answer.tradingTime;
    m_fields.query.money = answer.money;
}

void wdl_UserInfo::SaveRegistData(const LoginCheckDataHandle& answer) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_fields.user.userName = answer.username;
    m_fields.user.password = answer.token;
}

std::string wdl_Global::TransformToStr(float value, int decimals) {
    if (!std::isfinite(value)) return "0";
    if (decimals < 1) {
        double whole = std::trunc(static_cast<double>(value));
        whole = std::clamp(whole, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX));
        return std::to_string(static_cast<int>(whole));
    }
    // More decimals than a float holds only print noise; the cap keeps the text small.
    constexpr int kMaxDecimals = 20;
    char format[16];
    std::snprintf(format, sizeof format, "%%.%df", std::min(decimals, kMaxDecimals));
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, format, static_cast<double>(value));
    return buffer;
}

}  // namespace sp_platform
