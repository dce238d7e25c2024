/*
 * Reads JSON text with jsoncpp under the caller's options and folds its two ways of failing, a
 * false return and an exception, into one result.
 */
#include "app/JsonText.h"

#include <exception>
#include <memory>

#include <json/reader.h>

bool parseJsonText(std::string_view text, Json::Value& root, const JsonTextOptions& options, std::string* errors) {
    Json::CharReaderBuilder builder;
    builder["allowComments"] = options.allowComments;
    builder["collectComments"] = false;
    if (options.stackLimit > 0) builder["stackLimit"] = options.stackLimit;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string why;
    bool parsed = false;
    Json::Value value;
    try {
        parsed = reader->parse(text.data(), text.data() + text.size(), &value, &why);
    } catch (const std::exception& e) {
        why = e.what();
    }
    // Parsing into a local keeps half-read data out of `root`; on failure its old contents are
    // replaced by null.
    root = parsed ? std::move(value) : Json::Value();
    if (errors) *errors = why;
    return parsed;
}
