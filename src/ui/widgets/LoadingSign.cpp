#include "ui/widgets/LoadingSign.h"

#include <map>

USING_NS_CC;

namespace {
// Not retained: a sign leaves the table when it leaves the stage or is destroyed.
std::map<std::string, LoadingSign*>& signs() {
    static std::map<std::string, LoadingSign*> table;
    return table;
}
}  // namespace

LoadingSign::~LoadingSign() { unregister(); }

void LoadingSign::setKey(const std::string& key) {
    // An older sign of the key leaves; this one, taking its own key again, stays.
    auto held = signs().find(key);
    if (held != signs().end() && held->second != this) removeSign(key);
    unregister();
    m_key = key;
    signs()[m_key] = this;
}

void LoadingSign::unregister() {
    auto it = signs().find(m_key);
    if (it != signs().end() && it->second == this) signs().erase(it);
}

void LoadingSign::onEnter() {
    ccbClass<LoadingSign, CCNode>::onEnter();
    signs()[m_key] = this;
}

void LoadingSign::onExit() {
    unregister();
    ccbClass<LoadingSign, CCNode>::onExit();
}

bool LoadingSign::isSignAdded(const std::string& key) { return signs().count(key) > 0; }

void LoadingSign::removeSign(const std::string& key) {
    auto it = signs().find(key);
    if (it == signs().end()) return;
    LoadingSign* sign = it->second;
    signs().erase(it);
    sign->retain();
    sign->removeFromParentAndCleanup(true);
    sign->release();
}
