#include "platform/sdkkit/BaseDataModel.h"

#include <utility>

#include "platform/sdkkit/KitText.h"

namespace sp_platform {

namespace {

int64_t readCommandId(const Json::Value& answer) {
    if (!answer.isObject()) return 0;
    const Json::Value& id = answer["commandId"];
    // Answer ids pass INT_MAX (0x80001001), so never read them as int.
    return id.isInt64() ? id.asInt64() : 0;
}

}  // namespace

// ---- Base ----

std::string BaseDataModel::toJsonString() const {
    return JsonObjectText().add(getJsonPair("commandId", m_commandId)).str();
}

bool BaseDataModel::operator==(const BaseDataModel& other) const {
    return m_className == other.m_className && toJsonString() == other.toJsonString();
}

void BaseDataModel::superInit() {
    if (m_className.empty()) setClassName("BaseDataModel");
    m_commandId = 0;
}

std::string BaseDataModel::getJsonPair(std::string_view key, std::string_view value) {
    return "\"" + jsonEscape(key) + "\":\"" + jsonEscape(value) + "\"";
}

std::string BaseDataModel::getJsonPair(std::string_view key, int64_t value) {
    return "\"" + jsonEscape(key) + "\":" + std::to_string(value);
}

std::string BaseDataModel::getJsonPair(std::string_view key, float value) {
    return "\"" + jsonEscape(key) + "\":" + floatText(value);
}

std::string BaseDataModel::getYuanPair(std::string_view key, int64_t fen) {
    return "\"" + jsonEscape(key) + "\":" + yuanText(fen);
}

std::string BaseDataModel::getJsonPair(std::string_view key, bool value) {
    return "\"" + jsonEscape(key) + "\":" + (value ? "true" : "false");
}

std::string BaseDataModel::getJsonRawPair(std::string_view key, std::string_view json) {
    return "\"" + jsonEscape(key) + "\":" + std::string(json);
}

Json::Value BaseDataModel::parsepStringToJson(std::string_view text) {
    bool ok = false;
    Json::Value value = parseJsonText(text, &ok);
    if (!ok) kitLog("------- BaseDataModel::parsepStringToJson error! --------");
    return value;
}

Json::Value BaseDataModel::parsepBaseDataModelToJson(const BaseDataModel& bean) {
    return parsepStringToJson(bean.toJsonString());
}

JsonObjectText& JsonObjectText::add(std::string pair) {
    if (!m_first) m_text += ',';
    m_first = false;
    m_text += pair;
    return *this;
}

// ---- Requests ----

LoginCheckData::LoginCheckData() {
    setClassName("LoginCheckData");
    m_commandId = kCmdLoginCheck;
}

std::string LoginCheckData::toJsonString() const {
    return JsonObjectText()
        .add(getJsonPair("commandId", m_commandId))
        .add(getJsonPair("act", act))
        .add(getJsonPair("channelUserid", channelUserid))
        .add(getJsonPair("channelUsername", channelUsername))
        .add(getJsonPair("password", password))
        .add(getJsonPair("appCode", appCode))
        .add(getJsonPair("channelCode", channelCode))
        .add(getJsonPair("version", version))
        .add(getJsonPair("token", token))
        .add(getJsonPair("clientType", clientType))
        .str();
}

const char* _Wendrel_CardInfo::typeName(int type) {
    switch (type) {
    case 2: return "CU";
    case 3: return "CT";
    default: return "CM";
    }
}

std::string _Wendrel_CardInfo::toJsonString() const {
    return JsonObjectText()
        .add(BaseDataModel::getJsonPair("cardType", typeName(cardType)))
        .add(BaseDataModel::getJsonPair("cardValue", cardValue))
        .add(BaseDataModel::getJsonPair("cardNo", cardNo))
        .add(BaseDataModel::getJsonPair("cardPassword", cardPassword))
        .add(BaseDataModel::getJsonPair("reserved", reserved))
        .str();
}

BillingCheckData::BillingCheckData() {
    setClassName("BillingCheckData");
    m_commandId = kCmdCreateOrder;
}

std::string BillingCheckData::toJsonString() const {
    JsonObjectText text;
    text.add(getJsonPair("commandId", m_commandId))
        .add(getJsonPair("act", act))
        .add(getJsonPair("userid", userid))
        .add(getJsonPair("roleid", roleid))
        .add(getJsonPair("amount", amount))
        .add(getJsonPair("commodity", commodity))
        .add(getJsonPair("commodityId", commodityId))
        .add(getYuanPair("unitPrice", unitPriceFen))
        .add(getYuanPair("money", moneyFen))
        .add(getJsonPair("appCode", appCode))
        .add(getJsonPair("serverCode", serverCode))
        .add(getJsonPair("channelCode", channelCode))
        .add(getJsonPair("reserve_1", reserve_1));
    if (!card.cardNo.empty()) text.add(getJsonRawPair("cardInfo", card.toJsonString()));
    return text.str();
}

QueryResultOrder::QueryResultOrder() {
    setClassName("QueryResultOrder");
    m_commandId = kCmdQueryOrder;
}

std::string QueryResultOrder::toJsonString() const {
    return JsonObjectText()
        .add(getJsonPair("commandId", m_commandId))
        .add(getJsonPair("act", act))
        .add(getJsonPair("orderId", orderId))
        .str();
}

ModefyUserInfoBean::ModefyUserInfoBean(int64_t commandId, std::string act) : act(std::move(act)) {
    setClassName("ModefyUserInfoBean");
    m_commandId = commandId;
}

std::string ModefyUserInfoBean::toJsonString() const {
    return JsonObjectText()
        .add(getJsonPair("commandId", m_commandId))
        .add(getJsonPair("act", act))
        .add(getJsonPair("userId", userId))
        .add(getJsonPair("userName", userName))
        .add(getJsonPair("nickName", nickName))
        .add(getJsonPair("password", password))
        .add(getJsonPair("email", email))
        .str();
}

// ---- Answers ----

bool AnswerDataModel::readError(const Json::Value& answer) {
    const Json::Value& code = answer.isObject() ? answer["errorCode"] : Json::Value::nullSingleton();
    // A missing code means success; a code that is not an integer is no success we can trust.
    if (code.isNull()) {
        m_errorCode = 0;
    } else if (code.isInt()) {
        m_errorCode = code.asInt();
    } else {
        m_errorCode = -1;
    }
    m_errorMsg = readText(answer, "errorMsg");
    if (m_errorCode != 0) {
        m_commandId = -1;
        return false;
    }
    m_commandId = readCommandId(answer);
    return true;
}

std::unique_ptr<LoginCheckDataHandle> LoginCheckDataHandle::CreateBeanForJson(const Json::Value& answer) {
    auto bean = std::make_unique<LoginCheckDataHandle>();
    if (!bean->readError(answer)) return bean;
    bean->username = readText(answer, "username");
    bean->userid = readText(answer, "userid");
    bean->nickName = readText(answer, "nickName");
    bean->gender = readText(answer, "gender");
    bean->createdDate = readUInt(answer, "createdDate");
    bean->mobile = readText(answer, "mobile");
    bean->email = readText(answer, "email");
    bean->token = readText(answer, "token");
    bean->action = readText(answer, "action");
    return bean;
}

std::string LoginCheckDataHandle::toJsonString() const {
    return JsonObjectText()
        .add(getJsonPair("commandId", m_commandId))
        .add(getJsonPair("username", username))
        .add(getJsonPair("userid", userid))
        .add(getJsonPair("nickName", nickName))
        .add(getJsonPair("gender", gender))
        .add(getJsonPair("createdDate", createdDate))
        .add(getJsonPair("mobile", mobile))
        .add(getJsonPair("email", email))
        .add(getJsonPair("token", token))
        .add(getJsonPair("action", action))
        .str();
}

std::unique_ptr<BillingCheckDataHandle> BillingCheckDataHandle::CreateBeanForJson(const Json::Value& answer) {
    auto bean = std::make_unique<BillingCheckDataHandle>();
    if (!bean->readError(answer)) return bean;
    bean->orderNo = readText(answer, "orderNo");
    bean->commodity = readText(answer, "commodity");
    bean->commodityId = readText(answer, "commodityId");
    bean->amount = readInt(answer, "amount");
    const std::optional<int64_t> unitPrice = readFen(answer, "unitPrice");
    const std::optional<int64_t> money = readFen(answer, "money");
    if (!unitPrice || !money) {
        // The order's price is not a whole number of fen: no order is taken from it.
        bean->m_errorCode = kBadPriceCode;
        bean->m_errorMsg = "price is not a whole number of fen";
        return bean;
    }
    bean->unitPriceFen = *unitPrice;
    bean->moneyFen = *money;
    bean->reserve_1 = readText(answer, "reserve_1");
    return bean;
}

std::string BillingCheckDataHandle::toJsonString() const {
    return JsonObjectText()
        .add(getJsonPair("commandId", m_commandId))
        .add(getJsonPair("orderNo", orderNo))
        .add(getJsonPair("commodity", commodity))
        .add(getJsonPair("commodityId", commodityId))
        .add(getJsonPair("amount", amount))
        .add(getYuanPair("unitPrice", unitPriceFen))
        .add(getYuanPair("money", moneyFen))
        .add(getJsonPair("reserve_1", reserve_1))
        .str();
}

std::unique_ptr<QueryResultOrderHandle> QueryResultOrderHandle::CreateBeanForJson(const Json::Value& answer) {
    auto bean = std::make_unique<QueryResultOrderHandle>();
    if (!bean->readError(answer)) return bean;
    bean->orderId = readText(answer, "orderId");
    bean->tradingTime = readText(answer, "tradingTime");
    bean->money = readInt(answer, "money");
    return bean;
}

std::string QueryResultOrderHandle::toJsonString() const {
    return JsonObjectText()
        .add(getJsonPair("commandId", m_commandId))
        .add(getJsonPair("orderId", orderId))
        .add(getJsonPair("tradingTime", tradingTime))
        .add(getJsonPair("money", money))
        .str();
}

}  // namespace sp_platform
