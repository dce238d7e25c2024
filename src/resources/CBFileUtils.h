// The resource root (the one folder downloaded and released resources go into, and the engine's
// only search path after start-up) and the file, folder and zip helpers of the updater.
#pragma once
#include <cstdint>
#include <string>

#include "app/Singleton.h"
#include "core/CCObject.h"

namespace cocos2d {
class CCDictionary;
}

class CBFileUtils : public cocos2d::CCObject {
public:
    static constexpr const char* kHiddenResFolder = ".wendrel_vexa_res";
    // The settings store's file; delete_file never removes it.
    static constexpr const char* kSettingsFileName = "UserDefault.xml";

    static CBFileUtils* sharedCBFileUtils();
    // Drops the shared instance (tests).
    static void purgeSharedCBFileUtils();

    // Chooses the root, creates it and remembers it. Ends in "/" ("" only when nothing could be
    // used, which on the desktop does not happen: the writable path always exists).
    void checkAppResourcePath();
    const std::string& getAppResourcePath() const { return m_resourceRoot; }

    // Whether the packed string table's main version is older than the installed app.
    bool isResInApk();
    std::string getAppPath();

    static bool createDirs(const std::string& path);
    // A file is removed; a folder is emptied (recursively, not followed through links) and kept.
    static void delete_file(const std::string& path);
    static bool is_dir(const std::string& path);
    static bool is_file(const std::string& path);
    static bool is_special_dir(const char* name);
    static std::string get_file_path(const std::string& directory, const std::string& name);

    static int getFileNumInZip(const std::string& path);
    static int64_t getUncompressedSizeInZip(const std::string& path);
    // The same sum on an archive already open (a minizip unzFile); leaves its current entry moved.
    static int64_t getUncompressedSizeInOpenZip(void* zip);

    // A property list in memory; the root dictionary (autoreleased) or null when malformed.
    static cocos2d::CCDictionary* dictionaryWithData(const unsigned char* data, unsigned long length);

private:
    CBFileUtils() = default;
    std::string m_resourceRoot;
};

class Tools : public Utility::Singleton<Tools> {
    friend class Utility::Singleton<Tools>;

public:
    // Code points above 0x10FFFF (and surrogates) become "?".
    static std::string UnicodeToUTF8(const std::u32string& text);

private:
    Tools() = default;
};
