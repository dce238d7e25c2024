// The parsed form of one layout file ("ccb/<folder>/<Class>.ccbi", our JSON layout format; see
// docs/layout-format.md). Parsing checks the structure and bounds it; the reader then builds
// nodes from it. Property values stay JSON and are checked by the loader that applies them.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include <json/value.h>

namespace cocos2d {
namespace extension {

enum class CCBTargetType { none, documentRoot, owner };

struct CCBCustomValueDesc {
    enum class Kind { intValue, floatValue, boolValue, stringValue } kind = Kind::intValue;
    int intValue = 0;
    float floatValue = 0;
    bool boolValue = false;
    std::string stringValue;
};

struct CCBBindingDesc {
    std::string name;
    CCBTargetType target = CCBTargetType::none;
    int events = 0;  // control events for selectors on controls
};

struct CCBNodeDesc {
    std::string className;
    std::string file;  // a sub-file node: the nested layout it stands for
    std::string id;  // names the node for timelines
    Json::Value props{Json::objectValue};
    std::vector<std::pair<std::string, CCBCustomValueDesc>> custom;
    CCBBindingDesc member;
    CCBBindingDesc selector;
    std::vector<std::unique_ptr<CCBNodeDesc>> children;
};

struct CCBKeyframeDesc {
    float time = 0;
    Json::Value value;
};

struct CCBTrackDesc {
    std::string nodeId;
    std::string property;  // position, scale, rotation, opacity, visible, frame
    std::vector<CCBKeyframeDesc> keys;  // sorted by time
};

struct CCBSequenceDesc {
    std::string name;
    float duration = 0;
    bool autoplay = false;
    std::string next;  // sequence to chain after this one, or ""
    std::vector<CCBTrackDesc> tracks;
};

struct CCBLayoutDocument {
    std::unique_ptr<CCBNodeDesc> root;
    std::vector<CCBSequenceDesc> sequences;
    int nodeCount = 0;
};

// The marker every layout file starts with.
constexpr const char* kCCBLayoutFormat = "layout/1";
// The class of a sub-file node: the root of another layout file stands in its place.
constexpr const char* kCCBFileClass = "CCBFile";

// Bounds on what a layout may hold; beyond them the file is refused.
struct CCBLayoutLimits {
    static constexpr size_t maxFileBytes = 4u << 20;
    static constexpr int maxDepth = 64;
    static constexpr int maxNodes = 20000;
    static constexpr int maxSequences = 256;
    static constexpr int maxKeyframes = 4096;  // per track
    static constexpr float maxDuration = 3600.0f;
    // Sub-files within sub-files, below the file read first; the node limit counts them all.
    static constexpr int maxFileNesting = 8;
};

// Parses and checks a layout; on failure returns null and sets `error` to a readable reason.
std::unique_ptr<CCBLayoutDocument> parseCCBLayout(const char* data, size_t size, std::string& error);

}  // namespace extension
}  // namespace cocos2d
