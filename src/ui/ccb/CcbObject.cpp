/*
 * Reads layout files into node trees and connects them to the game classes. readLayout() builds
 * the path, reads with a new reader, and passes timelines to roots that can hold them; the
 * assigner then keeps its manager retained until it is replaced or destroyed.
 */
#include "ui/ccb/CcbObject.h"

#include <typeinfo>

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
bool endsWith(const std::string& s, const char* tail) {
    std::string t = tail;
    return s.size() >= t.size() && s.compare(s.size() - t.size(), t.size(), t) == 0;
}
}  // namespace

CCBAnimationManagerAssigner::~CCBAnimationManagerAssigner() { CC_SAFE_RELEASE(m_pAnimationManager); }

// Null is accepted and clears the manager. The new one is retained before the old one is released.
void CCBAnimationManagerAssigner::setAnimationManager(CCBAnimationManager* manager) {
    if (manager == m_pAnimationManager) return;
    CC_SAFE_RETAIN(manager);
    CC_SAFE_RELEASE(m_pAnimationManager);
    m_pAnimationManager = manager;
}

namespace ccb {

// "MyWindow" with "ccb/ccb" gives "ccb/ccb/MyWindow"; a folder that already ends in the suffix is
// returned whole and the name is ignored.
std::string layoutPath(const char* name, const char* folder) {
    std::string dir = folder ? folder : "";
    if (endsWith(dir, CCBReader::kFileSuffix)) return dir;
    std::string path = dir;
    // No folder means the name alone: never a "/" in front, which would make the path absolute.
    if (!path.empty() && path.back() != '/') path += '/';
    path += name ? name : "";
    return path;
}

CCNode* readLayout(const char* name, const char* folder) {
    std::string path = layoutPath(name, folder);
    CCBReader* reader = new CCBReader(CCNodeLoaderLibrary::sharedCCNodeLoaderLibrary());
    // Every file's root, sub-files' too, gets its own timelines.
    reader->setRootLoadedCallback([](CCNode* root, CCBAnimationManager* manager) {
        if (auto* assigner = dynamic_cast<CCBAnimationManagerAssigner*>(root)) {
            assigner->setAnimationManager(manager);
            // Reached only for an assigner root; a delegate that is not an assigner must register
            // itself with its manager.
            if (auto* delegate = dynamic_cast<CCBAnimationManagerDelegate*>(root)) manager->setDelegate(delegate);
        }
    });
    CCNode* root = reader->readNodeGraphFromFile(path.c_str());
    reader->release();
    return root;
}

void logWrongMember(const char* member, const char* expected, CCNode* node, const char* function, int line) {
    // typeid on a dereferenced null pointer throws, so null is handled apart.
    std::string got = node ? typeid(*node).name() : "null";
    CCLog("%s function:%s line:%d", "member of the wrong class", function, line);
    std::string message = std::string("layout member \"") + member + "\" is not a " + expected + " (" + got + ")";
    CCAssert(false, message.c_str());
}

}  // namespace ccb
