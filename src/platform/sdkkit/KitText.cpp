#include "platform/sdkkit/KitText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <exception>
#include <locale>
#include <limits>
#include <memory>
#include <mutex>
#include <sstream>

#include <json/json.h>

#include "app/JsonText.h"
#include "platform/WdlPrint.h"

namespace sp_platform {

namespace {

constexpr std::array<std::string_view, 6> kSecretKeys = {"token", "password", "cardPassword", "cardNo", "mobile", "email"};
constexpr std::string_view kRedacted = "***";

bool isSecretKey(std::string_view key) {
    for (std::string_view secret : kSecretKeys) {
        if (key.size() != secret.size()) continue;
        bool same = true;
        for (size_t i = 0; i < key.size() && same; ++i) {
            same = std::tolower(static_cast<unsigned char>(key[i])) == std::tolower(static_cast<unsigned char>(secret[i]));
        }
        if (same) return true;
    }
    return false;
}

// Index just past the string starting with the quote at `open` (the end when it never closes).
size_t skipString(std::string_view text, size_t open) {
    char quote = text[open];
    size_t i = open + 1;
    while (i < text.size()) {
        if (text[i] == '\\') {
            i += 2;
            continue;
        }
        if (text[i] == quote) return i + 1;
        ++i;
    }
    return text.size();
}

size_t skipSpaces(std::string_view text, size_t i) {
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    return i;
}

// Index just past a value that is not a string: up to the next separator at this level.
size_t skipBareValue(std::string_view text, size_t i) {
    int depth = 0;
    while (i < text.size()) {
        char c = text[i];
        if (c == '"' || c == '\'') {
            i = skipString(text, i);
            continue;
        }
        if (c == '{' || c == '[') ++depth;
        if (c == '}' || c == ']') {
            if (depth == 0) return i;
            --depth;
        }
        if (c == ',' && depth == 0) return i;
        ++i;
    }
    return text.size();
}

std::mutex& logMutex() {
    static std::mutex mutex;
    return mutex;
}
KitPrinter g_printer = nullptr;
void* g_printerUser = nullptr;

}  // namespace

std::string jsonEscape(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    for (char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char buffer[8];
                std::snprintf(buffer, sizeof buffer, "\\u%04x", static_cast<unsigned>(static_cast<unsigned char>(c)));
                out += buffer;
            } else {
                out += c;
            }
        }
    }
    return out;
}

std::string floatText(double value) {
    if (!std::isfinite(value)) return "0";
    std::ostringstream stream;
    stream.imbue(std::locale::classic());
    stream << value;
    return stream.str();
}

std::string formEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3 / 2);
    for (char c : text) {
        unsigned char u = static_cast<unsigned char>(c);
        if (std::isalnum(u) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += c;
        } else {
            out += '%';
            out += kHex[u >> 4];
            out += kHex[u & 0x0F];
        }
    }
    return out;
}

std::string redactSecrets(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        char c = text[i];
        if (c != '"' && c != '\'') {
            out += c;
            ++i;
            continue;
        }
        size_t end = skipString(text, i);
        out.append(text.substr(i, end - i));
        bool closed = end - i >= 2 && text[end - 1] == c;
        std::string_view key = closed ? text.substr(i + 1, end - i - 2) : std::string_view();
        i = end;
        size_t colon = skipSpaces(text, i);
        if (!closed || colon >= text.size() || text[colon] != ':' || !isSecretKey(key)) continue;
        out.append(text.substr(i, colon + 1 - i));
        size_t value = skipSpaces(text, colon + 1);
        out.append(text.substr(colon + 1, value - colon - 1));
        if (value >= text.size()) {
            i = value;
            continue;
        }
        if (text[value] == '"' || text[value] == '\'') {
            char quote = text[value];
            out += quote;
            out += kRedacted;
            out += quote;
            i = skipString(text, value);
        } else {
            out += kRedacted;
            i = skipBareValue(text, value);
        }
    }
    return out;
}

Json::Value parseJsonText(std::string_view text, bool* ok) {
    Json::Value root;
    bool parsed = ::parseJsonText(text, root);
    if (ok) *ok = parsed;
    return root;
}

std::string readText(const Json::Value& object, const char* key) {
    if (!object.isObject()) return "";
    const Json::Value& value = object[key];
    return value.isString() ? value.asString() : std::string();
}

int readInt(const Json::Value& object, const char* key) {
    if (!object.isObject()) return 0;
    const Json::Value& value = object[key];
    return value.isInt() ? value.asInt() : 0;
}

unsigned readUInt(const Json::Value& object, const char* key) {
    if (!object.isObject()) return 0;
    const Json::Value& value = object[key];
    return value.isUInt() ? value.asUInt() : 0;
}

double readDouble(const Json::Value& object, const char* key) {
    if (!object.isObject()) return 0;
    const Json::Value& value = object[key];
    return value.isNumeric() ? value.asDouble() : 0;
}

std::optional<int64_t> readFen(const Json::Value& object, const char* key) {
    if (!object.isObject()) return 0;
    const Json::Value& value = object[key];
    if (!value.isNumeric()) return 0;
    if (value.isInt64()) {
        const int64_t yuan = value.asInt64();
        constexpr int64_t kMaxYuan = 100000000000;
        if (yuan > kMaxYuan || yuan < -kMaxYuan) return std::nullopt;
        return yuan * 100;
    }
    // A decimal yuan arrives as the nearest double: whole fen within a hair of rounding.
    const double fen = value.asDouble() * 100.0;
    constexpr double kMaxFen = 1e13;
    if (!std::isfinite(fen) || std::fabs(fen) > kMaxFen) return std::nullopt;
    const double whole = std::round(fen);
    const double slack = std::max(1e-6, std::fabs(fen) * 4 * std::numeric_limits<double>::epsilon());
    if (std::fabs(fen - whole) > slack) return std::nullopt;
    return static_cast<int64_t>(whole);
}

std::string yuanText(int64_t fen) {
    const bool negative = fen < 0;
    const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(fen) : static_cast<uint64_t>(fen);
    std::string text = (negative ? "-" : "") + std::to_string(magnitude / 100);
    const unsigned cents = static_cast<unsigned>(magnitude % 100);
    if (cents) {
        text += '.';
        text += static_cast<char>('0' + cents / 10);
        if (cents % 10) text += static_cast<char>('0' + cents % 10);
    }
    return text;
}

void kitLog(const std::string& line) {
    std::lock_guard<std::mutex> lock(logMutex());
    if (g_printer) {
        g_printer(line, g_printerUser);
    } else {
        _WDL_Print("%s", line.c_str());
    }
}

void setKitPrinter(KitPrinter printer, void* user) {
    std::lock_guard<std::mutex> lock(logMutex());
    g_printer = printer;
    g_printerUser = printer ? user : nullptr;
}

}  // namespace sp_platform
