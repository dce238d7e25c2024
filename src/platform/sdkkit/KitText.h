// Text helpers of the SDK kit: the hand-written JSON forms of the beans, the form encoding of the
// request body, and the one redaction used by every log line that may carry a secret.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <json/value.h>

namespace sp_platform {

// The value escaped as JSON wants it inside double quotes (quotes, backslashes, control characters).
std::string jsonEscape(std::string_view text);
// The number as the default stream writes it: up to six significant digits, no trailing zeros.
// Not-a-number and infinities are written as 0 so the text stays JSON.
std::string floatText(double value);

// application/x-www-form-urlencoded: unreserved characters stay, everything else is %XX.
std::string formEncode(std::string_view text);

// The text with the values of secret members ("token", "password", "cardPassword", "cardNo",
// "mobile", "email") replaced by "***". Works on partial or broken JSON too, since answers are
// logged while they arrive.
std::string redactSecrets(std::string_view text);

// Parses an answer; malformed text (or nesting past the reader's limit) gives a null value.
// `ok` tells the two apart when wanted.
Json::Value parseJsonText(std::string_view text, bool* ok = nullptr);

// Typed reads of an answer member: a missing member or one of another type gives the default.
std::string readText(const Json::Value& object, const char* key);
int readInt(const Json::Value& object, const char* key);
unsigned readUInt(const Json::Value& object, const char* key);
double readDouble(const Json::Value& object, const char* key);
// Money as the kit keeps it: whole fen (hundredths of a yuan). Its peers write yuan as JSON
// numbers; a missing member or one of another type gives 0, and a number that is not a whole
// number of fen (0.105) or past 10^13 fen gives nothing, to be refused.
std::optional<int64_t> readFen(const Json::Value& object, const char* key);
// Fen as a yuan JSON number with no trailing zeros: 600 -> "6", 50 -> "0.5", 1234 -> "12.34".
std::string yuanText(int64_t fen);

// The kit's log line, through the installed printer or else `WDL_Print`. Callers redact first.
// Any thread may log; the printer is called under the kit's log lock.
void kitLog(const std::string& line);
using KitPrinter = void (*)(const std::string& line, void* user);
// nullptr puts `WDL_Print` back.
void setKitPrinter(KitPrinter printer, void* user);

}  // namespace sp_platform
