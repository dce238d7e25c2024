// A loading sign registered under a key while it is on screen, so a new sign of the same key
// replaces the old one.
#pragma once
#include <string>

#include "core/CCNode.h"
#include "ui/ccb/CcbObject.h"

class LoadingSign : public ccbClass<LoadingSign, cocos2d::CCNode> {
public:
    static constexpr const char* kDefaultKey = "default";

    ~LoadingSign() override;
    void setKey(const std::string& key);
    const std::string& getKey() const { return m_key; }
    void onEnter() override;
    void onExit() override;

    static bool isSignAdded(const std::string& key);
    static void removeSign(const std::string& key);

private:
    void unregister();
    std::string m_key = kDefaultKey;
};
