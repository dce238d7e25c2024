// Builds layout files (docs/layout-format.md) in code:
//   LayoutNode root("MyWindow");
//   root.contentSize(200, 100).child(LayoutNode("CCSprite").member("icon").prop("frame", "a.png"));
//   LayoutBuilder(root).sequence("shine", 1.0f).text();
#pragma once
#include <string>
#include <utility>
#include <vector>

#include <json/value.h>

class LayoutNode {
public:
    explicit LayoutNode(std::string className);

    LayoutNode& id(const std::string& id);
    LayoutNode& prop(const std::string& name, Json::Value value);
    LayoutNode& position(float x, float y);
    LayoutNode& anchor(float x, float y);
    LayoutNode& contentSize(float w, float h);
    LayoutNode& tag(int tag);
    LayoutNode& visible(bool visible);
    LayoutNode& customInt(const std::string& name, int value);
    LayoutNode& customFloat(const std::string& name, float value);
    LayoutNode& customBool(const std::string& name, bool value);
    LayoutNode& customString(const std::string& name, const std::string& value);
    // target is "root" or "owner".
    LayoutNode& member(const std::string& name, const std::string& target = "root");
    LayoutNode& selector(const std::string& name, const std::string& target = "root", int events = 0);
    LayoutNode& child(const LayoutNode& node);
    // A sub-file node: the root of the layout at that path takes its place.
    static LayoutNode subFile(const std::string& path);

    const Json::Value& json() const { return json_; }

private:
    Json::Value json_;
};

class LayoutBuilder {
public:
    explicit LayoutBuilder(const LayoutNode& root);

    using Keys = std::vector<std::pair<float, Json::Value>>;
    LayoutBuilder& sequence(const std::string& name, float duration, bool autoplay = false,
                            const std::string& next = "");
    // Adds a track to the sequence added last.
    LayoutBuilder& track(const std::string& nodeId, const std::string& property, const Keys& keys);

    std::string text() const;
    // Writes the file, creating its folders; false when it cannot be written.
    bool writeTo(const std::string& path) const;

    static Json::Value vec2(float x, float y);

private:
    Json::Value json_;
};
