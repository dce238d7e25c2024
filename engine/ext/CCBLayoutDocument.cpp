/*
 * Turns the bytes of a layout file into a CCBLayoutDocument, or into null and a readable error.
 * parseCCBLayout() checks size, JSON syntax and the format marker, then hands the tree to a
 * Parser, which walks the nodes recursively and after them the sequences. The first failure ends
 * the whole parse, and its message carries the path to the offending element. The Parser writes
 * into the caller's error string and keeps one node count for the whole file.
 */
#include "ext/CCBLayoutDocument.h"

#include <exception>
#include <json/reader.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace cocos2d {
namespace extension {
namespace {

// The lookups below go through const values, where jsoncpp returns a null value for a missing key
// instead of adding one. They need an object, so each isObject() check has to come before the
// first lookup.
struct Parser {
    std::string& error;
    int nodes = 0;

    // Returns false so that a check can fail in one statement. Functions that return a pointer
    // write "return fail(...), nullptr": the comma sets the error first and then yields null.
    bool fail(const std::string& where, const std::string& what) {
        error = where + ": " + what;
        return false;
    }

    // The type is tested first because asDouble() throws on values it cannot convert. The finite
    // test matters for the range checks too, since NaN compares false against both bounds and
    // would pass them.
    bool finiteNumber(const Json::Value& v) { return v.isNumeric() && std::isfinite(v.asDouble()); }

    bool binding(const Json::Value& v, const std::string& where, CCBBindingDesc& out, bool allowEvents) {
        // An absent binding is valid and leaves the target at none, which is how it differs from
        // one that defaults to the root.
        if (v.isNull()) return true;
        if (!v.isObject()) return fail(where, "must be an object");
        const Json::Value& name = v["name"];
        if (!name.isString() || name.asString().empty()) return fail(where, "needs a non-empty \"name\"");
        out.name = name.asString();
        // get() returns a value, not a reference; binding it to a const reference keeps it alive
        // to the end of the function.
        const Json::Value& target = v.get("target", "root");
        if (!target.isString()) return fail(where, "\"target\" must be \"root\" or \"owner\"");
        if (target.asString() == "root")
            out.target = CCBTargetType::documentRoot;
        else if (target.asString() == "owner")
            out.target = CCBTargetType::owner;
        else
            return fail(where, "\"target\" must be \"root\" or \"owner\"");
        // Only the selector binding asks for events; the member binding passes false.
        if (allowEvents && v.isMember("events")) {
            if (!v["events"].isInt()) return fail(where, "\"events\" must be an integer");
            out.events = v["events"].asInt();
        }
        return true;
    }

    bool custom(const Json::Value& v, const std::string& where, CCBNodeDesc& node) {
        if (v.isNull()) return true;
        if (!v.isObject()) return fail(where, "\"custom\" must be an object");
        for (const std::string& key : v.getMemberNames()) {
            const Json::Value& entry = v[key];
            std::string at = where + ".custom." + key;
            if (key.empty()) return fail(where, "custom property without a name");
            // Exactly one entry, so {"int": 1, "float": 2} is refused instead of one kind being
            // picked.
            if (!entry.isObject() || entry.size() != 1) return fail(at, "must be {\"int\"|\"float\"|\"bool\"|\"string\": value}");
            CCBCustomValueDesc out;
            // A kind whose value has the wrong type, such as {"int": "5"}, matches no branch and
            // ends in the error below. {"float": 3} is accepted, as whole numbers are numeric too.
            if (entry.isMember("int") && entry["int"].isInt()) {
                out.kind = CCBCustomValueDesc::Kind::intValue;
                out.intValue = entry["int"].asInt();
            } else if (entry.isMember("float") && finiteNumber(entry["float"])) {
                out.kind = CCBCustomValueDesc::Kind::floatValue;
                out.floatValue = entry["float"].asFloat();
            } else if (entry.isMember("bool") && entry["bool"].isBool()) {
                out.kind = CCBCustomValueDesc::Kind::boolValue;
                out.boolValue = entry["bool"].asBool();
            } else if (entry.isMember("string") && entry["string"].isString()) {
                out.kind = CCBCustomValueDesc::Kind::stringValue;
                out.stringValue = entry["string"].asString();
            } else {
                return fail(at, "must be {\"int\"|\"float\"|\"bool\"|\"string\": value} of that type");
            }
            node.custom.emplace_back(key, std::move(out));
        }
        return true;
    }

    std::unique_ptr<CCBNodeDesc> node(const Json::Value& v, const std::string& where, int depth) {
        // The root has depth 0, so depth 64 is still accepted and 65 refused. This also bounds the
        // recursion.
        if (depth > CCBLayoutLimits::maxDepth) return fail(where, "nodes nested too deeply"), nullptr;
        // Counted on entry, before the node is known to be valid: the 20000th node passes and the
        // next one fails.
        if (++nodes > CCBLayoutLimits::maxNodes) return fail(where, "too many nodes"), nullptr;
        if (!v.isObject()) return fail(where, "a node must be an object"), nullptr;
        auto out = std::make_unique<CCBNodeDesc>();
        const Json::Value& cls = v["class"];
        if (!cls.isString() || cls.asString().empty()) return fail(where, "a node needs a \"class\""), nullptr;
        out->className = cls.asString();
        // The path grows with each level, for example root(CCNode).children[2](CCSprite), so an
        // error leads straight to its node.
        std::string at = where + "(" + out->className + ")";
        if (v.isMember("id")) {
            if (!v["id"].isString()) return fail(at, "\"id\" must be a string"), nullptr;
            out->id = v["id"].asString();
        }
        if (v.isMember("props")) {
            if (!v["props"].isObject()) return fail(at, "\"props\" must be an object"), nullptr;
            // Copied unchecked; only being an object is required at this point.
            out->props = v["props"];
        }
        // Entered from either side, so a "file" on another class and a sub-file node without a
        // "file" both fail.
        if (v.isMember("file") || out->className == kCCBFileClass) {
            if (out->className != kCCBFileClass) return fail(at, "only a CCBFile node names a \"file\""), nullptr;
            if (depth == 0) return fail(at, "the root cannot be a sub-file node"), nullptr;
            if (!v["file"].isString() || v["file"].asString().empty())
                return fail(at, "a sub-file node needs a \"file\""), nullptr;
            // The node only stands in for another file's root, so it may not bring its own
            // content. Mere presence is refused, even with a null value. An id, props and a member
            // binding remain allowed.
            for (const char* field : {"custom", "selector", "children"})
                if (v.isMember(field))
                    return fail(at, std::string("a sub-file node takes no \"") + field + "\""), nullptr;
            out->file = v["file"].asString();
        }
        if (!custom(v["custom"], at, *out)) return nullptr;
        if (!binding(v["member"], at + ".member", out->member, false)) return nullptr;
        if (!binding(v["selector"], at + ".selector", out->selector, true)) return nullptr;
        const Json::Value& children = v["children"];
        if (!children.isNull()) {
            if (!children.isArray()) return fail(at, "\"children\" must be an array"), nullptr;
            for (Json::ArrayIndex i = 0; i < children.size(); ++i) {
                auto child = node(children[i], at + ".children[" + std::to_string(i) + "]", depth + 1);
                // The child has already set the error with its deeper path, so it is passed up
                // unchanged.
                if (!child) return nullptr;
                out->children.push_back(std::move(child));
            }
        }
        // Refusing unknown fields turns a misspelt one into an error instead of a silently ignored
        // setting. A new node field must be added to this set as well.
        for (const std::string& key : v.getMemberNames()) {
            static const std::set<std::string> known = {"class", "id",       "props",   "custom",
                                                        "member", "selector", "children", "file"};
            if (!known.count(key)) return fail(at, "unknown node field \"" + key + "\""), nullptr;
        }
        return out;
    }

    bool sequence(const Json::Value& v, const std::string& where, CCBSequenceDesc& out) {
        if (!v.isObject()) return fail(where, "a sequence must be an object");
        if (!v["name"].isString() || v["name"].asString().empty()) return fail(where, "a sequence needs a \"name\"");
        out.name = v["name"].asString();
        std::string at = where + "(" + out.name + ")";
        const Json::Value& duration = v["duration"];
        // Both ends are allowed. The message spells out the upper bound, so it has to change
        // together with maxDuration.
        if (!finiteNumber(duration) || duration.asDouble() < 0 || duration.asDouble() > CCBLayoutLimits::maxDuration)
            return fail(at, "\"duration\" must be a number of seconds from 0 to 3600");
        out.duration = duration.asFloat();
        if (v.isMember("autoplay")) {
            if (!v["autoplay"].isBool()) return fail(at, "\"autoplay\" must be true or false");
            out.autoplay = v["autoplay"].asBool();
        }
        if (v.isMember("next")) {
            if (!v["next"].isString()) return fail(at, "\"next\" must be a sequence name");
            // Kept as a name and not looked up, so it may refer to a sequence that comes later in
            // the file.
            out.next = v["next"].asString();
        }
        const Json::Value& tracks = v["tracks"];
        if (tracks.isNull()) return true;
        if (!tracks.isArray()) return fail(at, "\"tracks\" must be an array");
        for (Json::ArrayIndex i = 0; i < tracks.size(); ++i) {
            const Json::Value& t = tracks[i];
            std::string tat = at + ".tracks[" + std::to_string(i) + "]";
            if (!t.isObject()) return fail(tat, "a track must be an object");
            if (!t["node"].isString()) return fail(tat, "a track needs a \"node\" id");
            if (!t["property"].isString()) return fail(tat, "a track needs a \"property\"");
            CCBTrackDesc track;
            track.nodeId = t["node"].asString();
            track.property = t["property"].asString();
            const Json::Value& keys = t["keys"];
            // An empty track is an error, while a sequence without any tracks is fine and just
            // lasts for its duration.
            if (!keys.isArray() || keys.empty()) return fail(tat, "a track needs a non-empty \"keys\" array");
            if (keys.size() > static_cast<Json::ArrayIndex>(CCBLayoutLimits::maxKeyframes))
                return fail(tat, "too many key frames");
            for (Json::ArrayIndex k = 0; k < keys.size(); ++k) {
                const Json::Value& key = keys[k];
                // The value only has to be present; its shape depends on the property and is not
                // checked here.
                if (!key.isObject() || !finiteNumber(key["time"]) || !key.isMember("value"))
                    return fail(tat, "a key frame is {\"time\": seconds, \"value\": ...}");
                double time = key["time"].asDouble();
                if (time < 0 || time > CCBLayoutLimits::maxDuration) return fail(tat, "key frame time out of range");
                track.keys.push_back({static_cast<float>(time), key["value"]});
            }
            // Keys may come in any order in the file. The sort is stable so that two keys at the
            // same time keep their file order, which decides the value before and after a jump:
            // times 2, 0, 1a, 1b become 0, 1a, 1b, 2.
            std::stable_sort(track.keys.begin(), track.keys.end(),
                             [](const CCBKeyframeDesc& a, const CCBKeyframeDesc& b) { return a.time < b.time; });
            out.tracks.push_back(std::move(track));
        }
        return true;
    }
};

}  // namespace

std::unique_ptr<CCBLayoutDocument> parseCCBLayout(const char* data, size_t size, std::string& error) {
    error.clear();
    if (!data || size == 0) {
        error = "empty layout";
        return nullptr;
    }
    // Checked before parsing, so an oversized file costs no parsing work. Exactly 4194304 bytes is
    // still accepted.
    if (size > CCBLayoutLimits::maxFileBytes) {
        error = "layout larger than " + std::to_string(CCBLayoutLimits::maxFileBytes) + " bytes";
        return nullptr;
    }
    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    // Each node level takes two JSON levels, the object and its "children" array. A node at depth
    // 64 therefore sits at level 130, and one level more still gets the Parser's own message
    // rather than jsoncpp's. Raising maxDepth much means raising this too.
    builder["stackLimit"] = 200;
    // Without this a repeated key would silently replace the earlier one.
    builder["rejectDupKeys"] = true;
    // Refuses anything but white space after the end of the document.
    builder["failIfExtra"] = true;
    Json::Value root;
    std::string parseErrors;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    // Stays false when parse() throws, so both kinds of failure reach the same error path.
    bool parsed = false;
    try {
        parsed = reader->parse(data, data + size, &root, &parseErrors);
    } catch (const std::exception& e) {
        // jsoncpp throws, rather than failing, past its nesting limit.
        parseErrors = e.what();
    }
    if (!parsed) {
        // jsoncpp ends its messages with a newline, which is trimmed to fit a one-line report.
        error = "not valid JSON: " + parseErrors;
        while (!error.empty() && (error.back() == '\n' || error.back() == ' ')) error.pop_back();
        return nullptr;
    }
    // The marker must match exactly, so a file of any other format version is refused before its
    // content is looked at.
    if (!root.isObject() || !root["format"].isString() || root["format"].asString() != kCCBLayoutFormat) {
        error = std::string("not a layout file (the \"format\" marker must be \"") + kCCBLayoutFormat + "\")";
        return nullptr;
    }
    Parser p{error};
    auto doc = std::make_unique<CCBLayoutDocument>();
    // A missing "root" arrives as null and fails the object check in node().
    doc->root = p.node(root["root"], "root", 0);
    if (!doc->root) return nullptr;
    // Covers this file alone: a sub-file node counts as one, whatever its own file holds.
    doc->nodeCount = p.nodes;
    const Json::Value& sequences = root["sequences"];
    if (!sequences.isNull()) {
        if (!sequences.isArray()) {
            error = "\"sequences\" must be an array";
            return nullptr;
        }
        if (sequences.size() > static_cast<Json::ArrayIndex>(CCBLayoutLimits::maxSequences)) {
            error = "too many sequences";
            return nullptr;
        }
        // Sequences are started and chained by name and a lookup finds the first match, so a
        // second one of the same name could not be reached that way.
        std::set<std::string> names;
        for (Json::ArrayIndex i = 0; i < sequences.size(); ++i) {
            CCBSequenceDesc seq;
            if (!p.sequence(sequences[i], "sequences[" + std::to_string(i) + "]", seq)) return nullptr;
            if (!names.insert(seq.name).second) {
                error = "sequence \"" + seq.name + "\" defined twice";
                return nullptr;
            }
            doc->sequences.push_back(std::move(seq));
        }
    }
    return doc;
}

}  // namespace extension
}  // namespace cocos2d
