/*
 * Picks the folder that holds downloaded resources and offers the file, folder and zip helpers
 * around it. checkAppResourcePath tries a hidden folder on shared storage, then one under the
 * writable path, then the writable path itself, and stores the result in m_resourceRoot; until it
 * has run, the stored root is empty. The path helpers are static and keep no state, so they work
 * without the shared instance. Deleting goes from delete_file into deleteTree, which relies on
 * is_dir and is_file looking at links themselves instead of their targets.
 */
#include "resources/CBFileUtils.h"

#include <dirent.h>
#include <unzip.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "app/Strings.h"
#include "core/ccMacros.h"
#include "gfx/CCFileUtils.h"
#include "gfx/CCPlistReader.h"
#include "resources/ResourceRootSdk.h"

USING_NS_CC;

namespace {

CBFileUtils* s_shared = nullptr;

// Deepest folder nesting delete_file walks; a deeper tree is left as it is.
constexpr int kMaxDeleteDepth = 64;

// An empty path stays empty, so it never turns into the file system root "/".
std::string withSlash(std::string path) {
    if (!path.empty() && path.back() != '/') path += '/';
    return path;
}

// A package name taken into a path: letters, digits, dots and underscores, never "." or "..".
bool isSafePackageName(const std::string& name) {
    // The allowed characters include no slash, so the name stays a single path component when it
    // is joined into the root.
    if (name.empty() || name == "." || name == "..") return false;
    for (char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_';
        if (!ok) return false;
    }
    return true;
}

// Empties the folder but leaves it standing; the caller removes it. A symbolic link is neither a
// folder nor a regular file for the two tests below, so it stays, and so does the folder holding
// it, because rmdir removes empty folders only.
void deleteTree(const std::string& folder, int depth) {
    if (depth > kMaxDeleteDepth) {
        CCLog("[ERROR] folder too deep to delete: %s", folder.c_str());
        return;
    }
    DIR* dir = opendir(folder.c_str());
    if (!dir) return;
    while (dirent* entry = readdir(dir)) {
        if (CBFileUtils::is_special_dir(entry->d_name)) continue;
        std::string path = CBFileUtils::get_file_path(folder, entry->d_name);
        if (CBFileUtils::is_dir(path)) {
            deleteTree(path, depth + 1);
            rmdir(path.c_str());  // fails, as it should, while the settings file is inside
        } else if (CBFileUtils::is_file(path)) {
            // The name is looked for in the whole path, so a file below a folder of that name is
            // kept too.
            if (path.find(CBFileUtils::kSettingsFileName) == std::string::npos) unlink(path.c_str());
        }
    }
    closedir(dir);
}

}  // namespace

CBFileUtils* CBFileUtils::sharedCBFileUtils() {
    if (!s_shared) s_shared = new CBFileUtils();
    return s_shared;
}

// The pointer is cleared before the release, so code reached from the destructor cannot pick up
// the dying object. A later instance starts with an empty root until checkAppResourcePath runs
// again.
void CBFileUtils::purgeSharedCBFileUtils() {
    CBFileUtils* shared = s_shared;
    s_shared = nullptr;
    if (shared) shared->release();
}

void CBFileUtils::checkAppResourcePath() {
    std::string packageName = resource_root_sdk::packageName();
    std::string writable = CCFileUtils::sharedFileUtils()->getWritablePath();
    CCLog("apk path = %s", getAppPath().c_str());
    CCLog("apk name = %s", packageName.c_str());
    CCLog("app writeable path : %s", writable.c_str());

    std::string root;
    // Resources are loaded from here, scripts and service addresses included, so the external
    // folder is the app's own one on shared storage, never a folder any other app may write.
    std::string external = resource_root_sdk::sdCardPath();
    // X_OK matters as well: without search permission nothing below the folder can be reached.
    if (!external.empty() && isSafePackageName(packageName) && access(external.c_str(), R_OK | W_OK | X_OK) == 0) {
        std::string candidate =
            withSlash(external) + "Android/data/" + packageName + "/files/" + kHiddenResFolder + "/";
        if (createDirs(candidate)) root = candidate;
    }
    if (root.empty() && !writable.empty()) {
        std::string candidate = withSlash(writable) + kHiddenResFolder + "/";
        if (is_dir(candidate) || createDirs(candidate)) root = candidate;
    }
    // Last resort: resources then lie directly in the writable path, without the hidden folder.
    if (root.empty()) root = writable;
    // The root becomes a search path, and a relative search path would be taken under the app's
    // own assets instead.
    if (!root.empty() && root[0] != '/') {
        std::error_code ec;
        std::string absolute = std::filesystem::absolute(root, ec).string();
        if (!ec) root = withSlash(absolute);
    }
    m_resourceRoot = root;
    CCLog("we use resource path : %s", m_resourceRoot.c_str());
}

// atoi gives 0 for text that does not start with a number, so such a version counts as older than
// any positive app version. Equal versions give false.
bool CBFileUtils::isResInApk() {
    int oldVersion = std::atoi(Strings::shared()->strForKey("mainVersionCode"));
    int apkVersion = resource_root_sdk::versionCode();
    CCLog("oldVersion: %d", oldVersion);
    CCLog("apkVersion: %d", apkVersion);
    return oldVersion < apkVersion;
}

std::string CBFileUtils::getAppPath() { return resource_root_sdk::apkPath(); }

// Creates the missing levels from the top down. For "/a/b" the loop tries "/a" and then "/a/b";
// starting at index 1 keeps the leading slash from producing an empty prefix. Levels made before a
// failure are left in place.
bool CBFileUtils::createDirs(const std::string& path) {
    if (path.empty()) {
        CCLog("create dirs is empty");
        return false;
    }
    std::string full = path;
    if (full.back() != '/' && full.back() != '\\') full += '/';
    for (size_t i = 1; i < full.size(); ++i) {
        if (full[i] != '/' && full[i] != '\\') continue;
        std::string prefix = full.substr(0, i);
        struct stat info {};
        if (stat(prefix.c_str(), &info) == 0) {
            if (S_ISDIR(info.st_mode)) continue;
            CCLog("failed to create dir (%s) error : %d", prefix.c_str(), ENOTDIR);
            return false;
        }
        // EEXIST is accepted because another thread or process may create the folder between stat
        // and mkdir.
        if (mkdir(prefix.c_str(), 0755) != 0 && errno != EEXIST) {
            CCLog("failed to create dir (%s) error : %d", prefix.c_str(), errno);
            return false;
        }
    }
    return true;
}

void CBFileUtils::delete_file(const std::string& path) {
    if (path.empty()) return;
    if (is_file(path)) {
        if (path.find(kSettingsFileName) == std::string::npos) unlink(path.c_str());
        return;
    }
    if (is_dir(path)) deleteTree(path, 0);
}

// lstat does not follow links: a link to a folder is not a folder here, which keeps deleteTree
// inside the tree it was given.
bool CBFileUtils::is_dir(const std::string& path) {
    struct stat info {};
    return lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool CBFileUtils::is_file(const std::string& path) {
    struct stat info {};
    return lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool CBFileUtils::is_special_dir(const char* name) {
    return name && (std::string(name) == "." || std::string(name) == "..");
}

std::string CBFileUtils::get_file_path(const std::string& directory, const std::string& name) {
    if (directory.empty() || directory.back() == '/') return directory + name;
    return directory + "/" + name;
}

int CBFileUtils::getFileNumInZip(const std::string& path) {
    unzFile zip = unzOpen64(path.c_str());
    if (!zip) {
        CCLog("can not open downloaded zip file %s", path.c_str());
        return 0;
    }
    unz_global_info64 info{};
    int count = 0;
    if (unzGetGlobalInfo64(zip, &info) != UNZ_OK) {
        CCLog("can not read file global info of %s", path.c_str());
    } else {
        // The count is 64 bits wide in the archive, so it is capped before the cast to int.
        count = info.number_entry > static_cast<ZPOS64_T>(INT_MAX) ? INT_MAX : static_cast<int>(info.number_entry);
    }
    unzClose(zip);
    return count;
}

int64_t CBFileUtils::getUncompressedSizeInZip(const std::string& path) {
    unzFile zip = unzOpen64(path.c_str());
    if (!zip) {
        CCLog("[ERROR] can't open zip file : %s", path.c_str());
        return 0;
    }
    const int64_t total = getUncompressedSizeInOpenZip(zip);
    unzClose(zip);
    return total;
}

int64_t CBFileUtils::getUncompressedSizeInOpenZip(void* zip) {
    uint64_t total = 0;
    for (int rc = unzGoToFirstFile(zip); rc == UNZ_OK; rc = unzGoToNextFile(zip)) {
        unz_file_info64 info{};
        // An entry whose record cannot be read is skipped; the walk goes on to the next one.
        if (unzGetCurrentFileInfo64(zip, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) continue;
        // total never exceeds INT64_MAX, so room cannot wrap. A sum that would pass the limit
        // stays at INT64_MAX instead of turning negative in the final cast.
        uint64_t room = static_cast<uint64_t>(INT64_MAX) - total;
        total += info.uncompressed_size < room ? info.uncompressed_size : room;
    }
    return static_cast<int64_t>(total);
}

CCDictionary* CBFileUtils::dictionaryWithData(const unsigned char* data, unsigned long length) {
    // The parser takes an unsigned int, so a longer buffer is refused instead of having its length
    // cut by the cast.
    if (!data || length == 0 || length > UINT_MAX) return nullptr;
    return CCPlistReader::dictionaryWithData(reinterpret_cast<const char*>(data), static_cast<unsigned int>(length));
}

// A code point becomes one to four bytes, with six payload bits in each byte after the first.
// U+20AC gives E2 82 AC: 0x20AC >> 12 is 2, the middle six bits are 2 and the low six are 0x2C.
std::string Tools::UnicodeToUTF8(const std::u32string& text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            if (c >= 0xD800 && c <= 0xDFFF) {
                out += '?';
                continue;
            }
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c <= 0x10FFFF) {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += '?';
        }
    }
    return out;
}
