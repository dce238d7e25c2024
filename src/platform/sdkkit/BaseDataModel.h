// The SDK kit's beans: every request to the account and billing centres writes itself as a JSON
// text by hand (the centres rely on the exact member order and forms), and every answer is read
// back into a bean from the parsed JSON.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include <json/value.h>

namespace sp_platform {

// Command ids of the kit's requests; an answer carries its request's id with the top bit set.
enum : uint32_t {
    kCmdLoginCheck = 0x1001,
    kCmdRegist = 0x1002,
    kCmdUser3 = 0x1003,
    kCmdUser4 = 0x1004,
    kCmdCreateOrder = 0x1005,
    kCmdQueryOrder = 0x1006,
    kCmdAnswerBit = 0x80000000u,
};

class BaseDataModel {
public:
    BaseDataModel() = default;
    virtual ~BaseDataModel() = default;

    virtual std::string toJsonString() const;
    virtual bool operator==(const BaseDataModel& other) const;
    virtual void setClassName(const std::string& name) { m_className = name; }
    virtual int getErrorCode() const { return -1; }
    virtual std::string getErrorMsg() const { return ""; }

    void superInit();
    const std::string& getClassName() const { return m_className; }
    // 64 bits: answers carry ids above INT_MAX, and a failed answer says -1.
    int64_t getCommandId() const { return m_commandId; }
    void setCommandId(int64_t id) { m_commandId = id; }

    // One "key":value pair of the hand-written form.
    static std::string getJsonPair(std::string_view key, std::string_view value);
    static std::string getJsonPair(std::string_view key, const char* value) { return getJsonPair(key, std::string_view(value)); }
    static std::string getJsonPair(std::string_view key, int64_t value);
    static std::string getJsonPair(std::string_view key, int value) { return getJsonPair(key, static_cast<int64_t>(value)); }
    static std::string getJsonPair(std::string_view key, unsigned value) { return getJsonPair(key, static_cast<int64_t>(value)); }
    static std::string getJsonPair(std::string_view key, float value);
    static std::string getJsonPair(std::string_view key, bool value);
    // A money member: fen written as the yuan number the peers expect.
    static std::string getYuanPair(std::string_view key, int64_t fen);
    // An already formed JSON text as the value.
    static std::string getJsonRawPair(std::string_view key, std::string_view json);

    // The kit's "MD5" forms hash nothing: both give the text unchanged.
    static std::string toMD5JsonString(const BaseDataModel& bean) { return bean.toJsonString(); }
    static std::string parseMD5JsonString(const std::string& text) { return text; }
    // A text that does not parse logs the kit's error and gives a null value.
    static Json::Value parsepStringToJson(std::string_view text);
    static Json::Value parsepBaseDataModelToJson(const BaseDataModel& bean);

protected:
    int64_t m_commandId = 0;
    std::string m_className;
};

// "{" pairs joined by "," "}", no spaces.
class JsonObjectText {
public:
    JsonObjectText& add(std::string pair);
    std::string str() const { return m_text + "}"; }

private:
    std::string m_text = "{";
    bool m_first = true;
};

// ---- Requests ----

class LoginCheckData : public BaseDataModel {
public:
    LoginCheckData();
    std::string toJsonString() const override;

    std::string act = "LOGIN";
    std::string channelUserid, channelUsername, password, appCode, channelCode, version, token, clientType;
};

struct _Wendrel_CardInfo {
    int cardType = 0;
    std::string cardValue, cardNo, cardPassword, reserved;

    // "CM" for 1 and any unknown type, "CU" for 2, "CT" for 3.
    static const char* typeName(int type);
    std::string toJsonString() const;
};

class BillingCheckData : public BaseDataModel {
public:
    BillingCheckData();
    std::string toJsonString() const override;

    std::string act = "CREATE";
    std::string userid, roleid;
    int amount = 0;
    std::string commodity, commodityId;
    int64_t unitPriceFen = 0, moneyFen = 0;  // written as yuan numbers
    std::string appCode, serverCode, channelCode, reserve_1;
    _Wendrel_CardInfo card;   // written only when the card number is set
};

class QueryResultOrder : public BaseDataModel {
public:
    QueryResultOrder();
    std::string toJsonString() const override;

    std::string act = "Query";
    std::string orderId;
};

// No request of this kind is built; kept for the centre's interface.
class ModefyUserInfoBean : public BaseDataModel {
public:
    ModefyUserInfoBean(int64_t commandId, std::string act);
    std::string toJsonString() const override;

    std::string act;
    std::string userId, userName, nickName, password, email;
};

// ---- Answers ----

// What every answer carries. A non-zero error code leaves only the error in the bean.
class AnswerDataModel : public BaseDataModel {
public:
    int getErrorCode() const override { return m_errorCode; }
    std::string getErrorMsg() const override { return m_errorMsg; }

protected:
    // Reads "errorCode" and "errorMsg"; true when the answer reports success.
    bool readError(const Json::Value& answer);

    int m_errorCode = 0;
    std::string m_errorMsg;
};

class LoginCheckDataHandle : public AnswerDataModel {
public:
    LoginCheckDataHandle() { setClassName("LoginCheckDataHandle"); }
    static std::unique_ptr<LoginCheckDataHandle> CreateBeanForJson(const Json::Value& answer);
    std::string toJsonString() const override;

    std::string username, userid, nickName, gender;
    unsigned createdDate = 0;
    std::string mobile, email, token, action;
};

class BillingCheckDataHandle : public AnswerDataModel {
public:
    // The error code of an answer whose price is not a whole number of fen.
    static constexpr int kBadPriceCode = -1;
    BillingCheckDataHandle() { setClassName("BillingCheckDataHandle"); }
    static std::unique_ptr<BillingCheckDataHandle> CreateBeanForJson(const Json::Value& answer);
    std::string toJsonString() const override;

    std::string orderNo, commodity, commodityId;
    int amount = 0;
    int64_t unitPriceFen = 0, moneyFen = 0;  // read from yuan numbers; a price finer than a fen is an error
    std::string reserve_1;
};

class QueryResultOrderHandle : public AnswerDataModel {
public:
    QueryResultOrderHandle() { setClassName("QueryResultOrderHandle"); }
    static std::unique_ptr<QueryResultOrderHandle> CreateBeanForJson(const Json::Value& answer);
    std::string toJsonString() const override;

    std::string orderId, tradingTime;
    int money = 0;
};

}  // namespace sp_platform
