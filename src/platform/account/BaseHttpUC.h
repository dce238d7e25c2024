// The account centre's request and answer bases: a request renders its own URL tail, an answer
// filters the service's JSON text into typed fields.
#pragma once
#include <json/json.h>

#include <string>
#include <vector>

class BaseHttpUCReq {
public:
    virtual ~BaseHttpUCReq() = default;
    virtual std::string makeUrlParams() = 0;
    virtual std::string getCatagory() { return "user"; }
    // Whether the request carries account data (passwords, tokens, ids): such requests go only to
    // an https or loopback account centre.
    virtual bool carriesAccountData() const { return true; }

    // category "/" action "?act=" action, then "&key=value" per pair; a lone last entry is dropped.
    // Keys and values are percent-encoded, so a value holding "&" or "=" cannot add parameters.
    std::string spliceUrlParamsExt(const std::string& action, const std::vector<std::string>& keyValues);

    // RFC 3986 unreserved characters stay, every other byte becomes %XX.
    static std::string urlEncode(const std::string& text);
};

class BaseHttpUCRes {
public:
    virtual ~BaseHttpUCRes() = default;
    virtual void filterResData(const std::string& text) = 0;
    int getCode() const { return code; }

    // Parses an answer; false (root left null) for anything that is not JSON, including
    // documents nested past the reader's limit.
    static bool parseJson(const std::string& text, Json::Value& root);
    // The decimal value at the start of a text (sign allowed), 0 when there is none, held to int.
    static int leadingInt(const std::string& text);

    int code = 0;
};

// Reads the keyed fields of an answer object: each key's value as text (missing or null gives
// ""; numbers and booleans give their decimal text; arrays and objects give ""), logged as it is
// read unless it is secret.
class UCKeyedReader {
public:
    explicit UCKeyedReader(const Json::Value& root) : m_root(root) {}
    bool isObject() const { return m_root.isObject(); }
    std::string text(const char* key) const;
    void readText(const char* key, std::string& out, bool secret = false) const;
    void readInt(const char* key, int& out) const;

private:
    const Json::Value& m_root;
};
