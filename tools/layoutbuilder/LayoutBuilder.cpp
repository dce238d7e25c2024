/*
 * Builds a layout description as a jsoncpp tree and turns it into text or a file. LayoutNode
 * setters fill one JSON object and return the node, so calls chain; child() and the LayoutBuilder
 * constructor copy the JSON they are given. A tree is therefore built from the leaves up, and the
 * root must be complete before the builder takes it. After that sequence() and track() add
 * animation data beside the root, and text() or writeTo() gives the result.
 */
#include "LayoutBuilder.h"

#include <json/writer.h>

#include <filesystem>
#include <fstream>

LayoutNode::LayoutNode(std::string className) : json_(Json::objectValue) { json_["class"] = std::move(className); }

LayoutNode& LayoutNode::id(const std::string& id) {
    json_["id"] = id;
    return *this;
}

// Indexing with a new key creates the "props" object on first use, so a node without properties
// has none. Setting the same name again replaces the earlier value.
LayoutNode& LayoutNode::prop(const std::string& name, Json::Value value) {
    json_["props"][name] = std::move(value);
    return *this;
}

LayoutNode& LayoutNode::position(float x, float y) { return prop("position", LayoutBuilder::vec2(x, y)); }
LayoutNode& LayoutNode::anchor(float x, float y) { return prop("anchor", LayoutBuilder::vec2(x, y)); }
LayoutNode& LayoutNode::contentSize(float w, float h) { return prop("contentSize", LayoutBuilder::vec2(w, h)); }
LayoutNode& LayoutNode::tag(int tag) { return prop("tag", tag); }
LayoutNode& LayoutNode::visible(bool visible) { return prop("visible", visible); }

// The four custom setters store the value under its type name, so customInt("speed", 3) gives
// "custom": {"speed": {"int": 3}}.
LayoutNode& LayoutNode::customInt(const std::string& name, int value) {
    json_["custom"][name]["int"] = value;
    return *this;
}
LayoutNode& LayoutNode::customFloat(const std::string& name, float value) {
    json_["custom"][name]["float"] = value;
    return *this;
}
LayoutNode& LayoutNode::customBool(const std::string& name, bool value) {
    json_["custom"][name]["bool"] = value;
    return *this;
}
LayoutNode& LayoutNode::customString(const std::string& name, const std::string& value) {
    json_["custom"][name]["string"] = value;
    return *this;
}

LayoutNode& LayoutNode::member(const std::string& name, const std::string& target) {
    json_["member"]["name"] = name;
    json_["member"]["target"] = target;
    return *this;
}

LayoutNode& LayoutNode::selector(const std::string& name, const std::string& target, int events) {
    json_["selector"]["name"] = name;
    json_["selector"]["target"] = target;
    // Zero means no event mask, and the key is then left out.
    if (events) json_["selector"]["events"] = events;
    return *this;
}

LayoutNode LayoutNode::subFile(const std::string& path) {
    // The path goes beside "class" as "file", not into "props".
    LayoutNode node("CCBFile");
    node.json_["file"] = path;
    return node;
}

LayoutNode& LayoutNode::child(const LayoutNode& node) {
    // This appends a snapshot: later changes to the child do not reach the parent. Children keep
    // the order of the calls.
    json_["children"].append(node.json());
    return *this;
}

LayoutBuilder::LayoutBuilder(const LayoutNode& root) : json_(Json::objectValue) {
    json_["format"] = "layout/1";
    json_["root"] = root.json();
}

LayoutBuilder& LayoutBuilder::sequence(const std::string& name, float duration, bool autoplay,
                                       const std::string& next) {
    Json::Value seq(Json::objectValue);
    seq["name"] = name;
    seq["duration"] = duration;
    if (autoplay) seq["autoplay"] = true;
    if (!next.empty()) seq["next"] = next;
    json_["sequences"].append(seq);
    return *this;
}

LayoutBuilder& LayoutBuilder::track(const std::string& nodeId, const std::string& property, const Keys& keys) {
    Json::Value& sequences = json_["sequences"];
    // A track belongs to the last sequence, so without one there is nothing to hold it and the
    // call changes no track.
    if (!sequences.isArray() || sequences.empty()) return *this;
    Json::Value track(Json::objectValue);
    track["node"] = nodeId;
    track["property"] = property;
    for (const auto& [time, value] : keys) {
        Json::Value key(Json::objectValue);
        key["time"] = time;
        key["value"] = value;
        track["keys"].append(key);
    }
    sequences[sequences.size() - 1]["tracks"].append(track);
    return *this;
}

std::string LayoutBuilder::text() const {
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "  ";
    return Json::writeString(writer, json_);
}

bool LayoutBuilder::writeTo(const std::string& path) const {
    std::error_code ec;
    std::filesystem::path p(path);
    // The error code is not read because a folder that could not be made shows up as a failed open
    // below.
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text();
    return static_cast<bool>(out);
}

Json::Value LayoutBuilder::vec2(float x, float y) {
    Json::Value v(Json::arrayValue);
    v.append(x);
    v.append(y);
    return v;
}
