// The settings store: typed values by key, kept in "UserDefault.xml" in the writable folder.
#pragma once
#include <map>
#include <mutex>
#include <string>

namespace cocos2d {

class CCUserDefault {
public:
    static CCUserDefault* sharedUserDefault();
    // Drops the shared store; the next sharedUserDefault() reads the file again (a restart).
    static void purgeSharedUserDefault();
    static std::string getXMLFilePath();
    static bool isXMLFileExist();

    bool getBoolForKey(const char* key, bool defaultValue = false);
    int getIntegerForKey(const char* key, int defaultValue = 0);
    float getFloatForKey(const char* key, float defaultValue = 0.0f);
    double getDoubleForKey(const char* key, double defaultValue = 0.0);
    std::string getStringForKey(const char* key, const std::string& defaultValue = "");

    void setBoolForKey(const char* key, bool value);
    void setIntegerForKey(const char* key, int value);
    void setFloatForKey(const char* key, float value);
    void setDoubleForKey(const char* key, double value);
    void setStringForKey(const char* key, const std::string& value);

    // Writes the file when something changed: a temporary file, then a rename over the old one,
    // so a failed or interrupted write leaves the previous file whole. False when the write failed.
    bool flush();

private:
    CCUserDefault();
    void load();
    bool lookup(const char* key, std::string* out);
    void store(const char* key, const std::string& value);

    std::mutex m_mutex;
    std::string m_path;
    std::map<std::string, std::string> m_values;
    bool m_dirty = false;
};

}  // namespace cocos2d
