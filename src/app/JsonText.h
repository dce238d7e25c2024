// Reading JSON that comes from outside: configuration files, server texts, service answers.
#pragma once
#include <string>
#include <string_view>

#include <json/value.h>

struct JsonTextOptions {
    bool allowComments = false;
    int stackLimit = 0;  // 0 keeps the reader's own nesting limit
};

// Parses `text` into `root`. False for malformed text, including nesting past the reader's limit,
// which jsoncpp reports by throwing rather than failing; `root` is then null and `errors`, when
// given, says why.
bool parseJsonText(std::string_view text, Json::Value& root, const JsonTextOptions& options = {},
                   std::string* errors = nullptr);
