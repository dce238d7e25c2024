/*
 * Turns a slash-separated path into a node of the running scene and taps it with a simulated
 * touch. Each segment is looked up from the node the segment before it gave, by tag here and
 * otherwise through ccFindNodeByPath. Tag lookups and the tree dump stop at a hidden node, so
 * nothing below one is found by tag or written. A press stays down until the Finger's next
 * beforeFrame() or press(), so the caller runs beforeFrame() ahead of each frame.
 */
#include "NodeDriver.h"

#include <cxxabi.h>

#include <cstdlib>
#include <fstream>
#include <typeinfo>

#include "core/CCArray.h"
#include "core/CCDirector.h"
#include "core/CCNode.h"
#include "core/CCScene.h"
#include "core/CCTouchSimulator.h"
#include "desktop/CCDesktopMain.h"
#include "ext/CCBMemberNames.h"

USING_NS_CC;

namespace drive {

namespace {

// The first match in depth-first order wins when a tag is used twice. The parent itself is
// skipped, so an "@TAG" segment always leads further down.
CCNode* findTagged(CCNode* parent, int tag) {
    std::vector<CCNode*> nodes;
    visibleNodes(parent, nodes);
    for (CCNode* node : nodes) {
        if (node != parent && node->getTag() == tag) return node;
    }
    return nullptr;
}

// A visible node below the parent of that class or layout member name with that tag.
CCNode* findNamedTagged(CCNode* parent, const std::string& name, int tag) {
    std::vector<CCNode*> nodes;
    visibleNodes(parent, nodes);
    for (CCNode* node : nodes) {
        if (node == parent || node->getTag() != tag) continue;
        if (classOf(node) == name || extension::ccbMemberNameOf(node) == name) return node;
    }
    return nullptr;
}

// The tag of an "@TAG" ending, or false when the text after '@' is no number.
bool tagOf(const std::string& text, int& tag) {
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    // For "12a" strtol stops at the 'a', so end is not at the terminator and the text is refused.
    // Empty text would leave end at the terminator, hence its own check.
    if (text.empty() || !end || *end != '\0') return false;
    tag = static_cast<int>(value);
    return true;
}

void writeTree(CCNode* node, int depth, std::ostream& out) {
    if (!node || !node->isVisible()) return;
    out << std::string(static_cast<size_t>(depth) * 2, ' ') << classOf(node);
    const std::string member = extension::ccbMemberNameOf(node);
    if (!member.empty()) out << " " << member;
    // -1 is the cocos2d tag of a node that was given none.
    if (node->getTag() != -1) out << " @" << node->getTag();
    out << "\n";
    CCArray* children = node->getChildren();
    if (!children) return;
    for (unsigned int i = 0; i < children->count(); ++i) {
        writeTree(dynamic_cast<CCNode*>(children->objectAtIndex(i)), depth + 1, out);
    }
}

}  // namespace

void visibleNodes(CCNode* node, std::vector<CCNode*>& out) {
    if (!node || !node->isVisible()) return;
    out.push_back(node);
    CCArray* children = node->getChildren();
    if (!children) return;
    for (unsigned int i = 0; i < children->count(); ++i) {
        visibleNodes(dynamic_cast<CCNode*>(children->objectAtIndex(i)), out);
    }
}

CCNode* findByPath(CCNode* root, const std::string& path) {
    CCNode* node = root;
    size_t start = 0;
    // With "Panel/@5" the first round looks up "Panel", the slash at 5 moves start to 6, and the
    // second round looks for tag 5 below that node. A segment that finds nothing leaves node null,
    // which ends the loop and is the result.
    while (node) {
        const size_t slash = path.find('/', start);
        const std::string segment = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const size_t at = segment.find('@');
        int tag = 0;
        if (at != std::string::npos) {
            if (!tagOf(segment.substr(at + 1), tag)) node = nullptr;
            else node = at == 0 ? findTagged(node, tag) : findNamedTagged(node, segment.substr(0, at), tag);
        } else {
            node = ccFindNodeByPath(node, segment);
        }
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return node;
}

CCNode* findInScene(const std::string& path) {
    return findByPath(CCDirector::sharedDirector()->getRunningScene(), path);
}

// The node must not be null: typeid on a dereferenced null pointer throws. "cocos2d::CCNode"
// becomes "CCNode".
std::string classOf(CCNode* node) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(typeid(*node).name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : typeid(*node).name();
    // __cxa_demangle allocates its result with malloc, so it is released with free, which also
    // accepts the null of a failed call.
    std::free(demangled);
    const size_t scope = name.rfind("::");
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

bool writeSceneTree(const std::string& file) {
    std::ofstream out(file, std::ios::trunc);
    writeTree(CCDirector::sharedDirector()->getRunningScene(), 0, out);
    return static_cast<bool>(out.flush());
}

CCPoint middleOf(CCNode* node) {
    const CCSize& size = node->getContentSize();
    return node->convertToWorldSpace(CCPoint(size.width / 2, size.height / 2));
}

Finger::Finger(int id) : m_id(id), m_touches(std::make_unique<CCTouchSimulator>()) {}

// Defined here, where CCTouchSimulator is a complete type, as the unique_ptr needs to delete it.
Finger::~Finger() = default;

void Finger::beforeFrame() {
    if (!m_liftPending) return;
    m_touches->up(m_id);
    m_liftPending = false;
}

void Finger::press(const CCPoint& at) {
    // A second press before the lift ends the first one, so the same touch id never goes down
    // twice in a row.
    if (m_touches->touch(m_id)) m_touches->up(m_id);
    m_touches->down(m_id, at);
    m_liftPending = true;
}

bool Finger::tap(const std::string& path) {
    CCNode* node = findInScene(path);
    if (!node) return false;
    press(middleOf(node));
    return true;
}

}  // namespace drive
