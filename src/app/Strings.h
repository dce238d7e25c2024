// The UI string table: every user-visible text that does not come from the server, read from
// the "Strings.plist" entry of the configuration package. A missing key gives "" (or null for
// arrays and objects), never a failure.
#pragma once
#include <string>
#include <vector>

#include "app/Singleton.h"

namespace cocos2d {
class CCArray;
class CCDictionary;
class CCObject;
}  // namespace cocos2d

class Strings : public Utility::Singleton<Strings> {
public:
    // shared() / Instance() make the table on first use; purgeShared drops it (tests, reloads).
    static void purgeShared() { DestoryInstance(); }

    Strings();
    ~Strings() override;
    Strings(const Strings&) = delete;
    Strings& operator=(const Strings&) = delete;

    // Texts and objects belong to the table and stay valid until the next reload.
    const char* strForKey(const std::string& key) const;
    const char* strForKey(const std::string& key, const std::string& subKey) const;
    const char* strForKey(const std::string& key, int& index) const;
    cocos2d::CCArray* strArrayForKey(const std::string& key) const;
    cocos2d::CCArray* strArrayForKey(const std::string& key, const std::string& subKey) const;
    // The texts of an array as strings; empty for a missing key.
    std::vector<std::string> textsForKey(const std::string& key) const;
    cocos2d::CCObject* objectByKey(const std::string& key, const std::string& subKey) const;
    cocos2d::CCObject* strObjectKey(const std::string& key) const;

    // Reads the table again, after the resources were updated.
    void purgeData();

private:
    void load();
    cocos2d::CCDictionary* subDictionary(const std::string& key) const;

    cocos2d::CCDictionary* m_dict = nullptr;
};
