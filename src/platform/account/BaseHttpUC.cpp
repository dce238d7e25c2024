#include "platform/account/BaseHttpUC.h"

#include <climits>
#include <memory>
#include <sstream>

#include "app/JsonText.h"
#include "app/NumberText.h"
#include "core/ccMacros.h"

USING_NS_CC;

namespace {
bool isUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

std::string beforeQuery(const std::string& text) { return text.substr(0, text.find('?')); }
}  // namespace

std::string BaseHttpUCReq::urlEncode(const std::string& text) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        if (isUnreserved(c)) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0f];
        }
    }
    return out;
}

std::string BaseHttpUCReq::spliceUrlParamsExt(const std::string& action, const std::vector<std::string>& keyValues) {
    std::string category = getCatagory();
    std::string tail = category.empty() ? action : category + "/" + action;
    tail += "?act=" + urlEncode(action);
    for (size_t i = 0; i + 1 < keyValues.size(); i += 2) {
        tail += "&" + urlEncode(keyValues[i]) + "=" + urlEncode(keyValues[i + 1]);
    }
    // The query carries tokens and passwords: only the path is logged.
    CCLog("http req : %s", beforeQuery(tail).c_str());
    return tail;
}

bool BaseHttpUCRes::parseJson(const std::string& text, Json::Value& root) {
    return parseJsonText(text, root);
}

int BaseHttpUCRes::leadingInt(const std::string& text) { return leadingIntOf(text); }

std::string UCKeyedReader::text(const char* key) const {
    if (!m_root.isObject()) return "";
    const Json::Value* value = m_root.find(key, key + std::char_traits<char>::length(key));
    if (!value) return "";
    switch (value->type()) {
        case Json::stringValue: return value->asString();
        case Json::intValue: return std::to_string(value->asLargestInt());
        case Json::uintValue: return std::to_string(value->asLargestUInt());
        case Json::realValue: {
            std::ostringstream out;
            out.precision(17);
            out << value->asDouble();
            return out.str();
        }
        case Json::booleanValue: return value->asBool() ? "1" : "0";
        default: return "";
    }
}

void UCKeyedReader::readText(const char* key, std::string& out, bool secret) const {
    out = text(key);
    if (secret) CCLog("%s = (%zu bytes)\n", key, out.size());
    else CCLog("%s = %s\n", key, out.c_str());
}

void UCKeyedReader::readInt(const char* key, int& out) const {
    out = BaseHttpUCRes::leadingInt(text(key));
    CCLog("%s = %d\n", key, out);
}
