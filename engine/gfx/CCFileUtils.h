// File access over a real resource root and a real writable folder, with the search-path list.
#pragma once
#include <mutex>
#include <string>
#include <vector>

namespace cocos2d {

class CCDictionary;
class CCArray;

class CCFileUtils {
public:
    static CCFileUtils* sharedFileUtils();
    static void purgeFileUtils();

    // The desktop chooses both folders at start-up (command line or environment); tests point
    // them at temporary folders. Both are kept ending in "/".
    void setResourceRoot(const std::string& root);
    std::string getResourceRoot() const;
    void setWritablePath(const std::string& path);
    // Ends in "/"; the folder is created when missing.
    std::string getWritablePath();

    // Relative entries are taken under the resource root; the default list is the root itself.
    void setSearchPaths(const std::vector<std::string>& paths);
    void addSearchPath(const std::string& path);
    std::vector<std::string> getSearchPaths() const;

    // The first existing match through the search paths; the name itself when nothing matches.
    std::string fullPathForFilename(const char* filename);
    // The name taken in the folder of another file (a texture next to its sheet).
    std::string fullPathFromRelativeFile(const char* filename, const char* relativeFile);

    // Whole-file read, resolved through the search paths; nullptr and *size = 0 on failure.
    // The caller frees the bytes with delete[].
    unsigned char* getFileData(const char* filename, const char* mode, unsigned long* size);
    std::vector<unsigned char> readFile(const std::string& filename);
    std::string getStringFromFile(const std::string& filename);
    bool isFileExist(const std::string& path);
    bool isAbsolutePath(const std::string& path) const;
    // Whether a name read from a resource file (a sheet's texture, a font's page) stays below
    // the folder it is taken in: not absolute, no ".." part, no backslash, no NUL.
    static bool isSafeRelativeName(const std::string& name);

    // Property lists (XML), read into dictionaries and arrays of strings; null when malformed.
    CCDictionary* createCCDictionaryWithContentsOfFile(const std::string& filename);
    CCArray* createCCArrayWithContentsOfFile(const std::string& filename);
    bool writeToFile(CCDictionary* dict, const std::string& fullPath);

    void setPopupNotify(bool notify) { m_popupNotify = notify; }
    bool isPopupNotify() const { return m_popupNotify; }

    // Largest file read in one piece; a bigger one is refused rather than allocated.
    static constexpr unsigned long kMaxFileBytes = 512ul * 1024 * 1024;

private:
    CCFileUtils();
    std::string resolveSearchPath(const std::string& entry) const;

    mutable std::mutex m_mutex;
    std::string m_resourceRoot;
    std::string m_writablePath;
    std::vector<std::string> m_searchPaths;
    bool m_searchPathsSet = false;
    bool m_popupNotify = true;
};

}  // namespace cocos2d
