/*
 * Turns resource names into paths and reads whole files. getFileData and getStringFromFile both go
 * through readFile, which resolves the name with fullPathForFilename over the folders from
 * getSearchPaths; the first folder holding the file wins. s_sharedMutex guards the shared
 * instance, while m_mutex guards the two roots and the search list. File access happens after
 * m_mutex is released, on copies of those values.
 */
#include "gfx/CCFileUtils.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "core/ccMacros.h"

namespace cocos2d {

namespace {

CCFileUtils* s_sharedFileUtils = nullptr;
std::mutex s_sharedMutex;

// An empty path stays empty. Turning it into "/" would make the "" search entry mean the
// filesystem root instead of the resource root.
std::string withSlash(std::string path) {
    if (!path.empty() && path.back() != '/') path += '/';
    return path;
}

std::string fromEnvironment(const char* name, const char* fallback) {
    const char* value = std::getenv(name);
    // A variable that is set but empty counts as not set.
    return (value && *value) ? value : fallback;
}

bool isRegularFile(const std::string& path) {
    // The error_code overload turns a failed lookup into false instead of an exception. Folders
    // give false too.
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

}  // namespace

CCFileUtils* CCFileUtils::sharedFileUtils() {
    std::lock_guard<std::mutex> lock(s_sharedMutex);
    if (!s_sharedFileUtils) s_sharedFileUtils = new CCFileUtils();
    return s_sharedFileUtils;
}

void CCFileUtils::purgeFileUtils() {
    std::lock_guard<std::mutex> lock(s_sharedMutex);
    // Pointers handed out earlier die here. The next instance reads the environment again, so
    // roots and search paths given through the setters are lost.
    delete s_sharedFileUtils;
    s_sharedFileUtils = nullptr;
}

CCFileUtils::CCFileUtils()
    : m_resourceRoot(withSlash(fromEnvironment("CLIENT_RES_DIR", "res"))),
      m_writablePath(withSlash(fromEnvironment("CLIENT_WRITABLE_DIR", "writable"))) {}

void CCFileUtils::setResourceRoot(const std::string& root) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_resourceRoot = withSlash(root.empty() ? std::string("./") : root);
}

std::string CCFileUtils::getResourceRoot() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_resourceRoot;
}

void CCFileUtils::setWritablePath(const std::string& path) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_writablePath = withSlash(path.empty() ? std::string("./") : path);
}

std::string CCFileUtils::getWritablePath() {
    // Copied under the lock so that the folder is created without holding it.
    std::string path;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        path = m_writablePath;
    }
    // The error is dropped: the path is returned even when the folder could not be created, and
    // the caller finds out when writing.
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    return path;
}

void CCFileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_searchPaths.clear();
    for (const auto& p : paths) m_searchPaths.push_back(withSlash(p));
    // Set even for an empty list, which then means "search nowhere" and not the default of the
    // resource root.
    m_searchPathsSet = true;
}

void CCFileUtils::addSearchPath(const std::string& path) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // The first added path would otherwise replace the default. The "" entry keeps the root first:
    // with root "res/", adding "hd" gives "res/" and then "res/hd/".
    if (!m_searchPathsSet) {
        m_searchPaths.clear();
        m_searchPaths.push_back("");
        m_searchPathsSet = true;
    }
    m_searchPaths.push_back(withSlash(path));
}

std::vector<std::string> CCFileUtils::getSearchPaths() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_searchPathsSet) return {m_resourceRoot};
    std::vector<std::string> out;
    // Entries are resolved on each read, so a later setResourceRoot also moves the relative ones.
    for (const auto& entry : m_searchPaths) out.push_back(resolveSearchPath(entry));
    return out;
}

bool CCFileUtils::isAbsolutePath(const std::string& path) const { return !path.empty() && path[0] == '/'; }

bool CCFileUtils::isSafeRelativeName(const std::string& name) {
    if (name.empty() || name[0] == '/' || name.find('\\') != std::string::npos || name.find('\0') != std::string::npos)
        return false;
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        // Compares whole parts, so "a/../b" is refused while "a..b/c" passes.
        if (name.compare(start, end - start, "..") == 0) return false;
        start = end + 1;
    }
    return true;
}

// Reads m_resourceRoot without locking, so the caller must hold m_mutex. Locking here would
// deadlock, as std::mutex is not recursive.
std::string CCFileUtils::resolveSearchPath(const std::string& entry) const {
    if (isAbsolutePath(entry)) return entry;
    return m_resourceRoot + entry;
}

std::string CCFileUtils::fullPathForFilename(const char* filename) {
    if (!filename || !*filename) return "";
    std::string name(filename);
    // Returned without checking that the file exists.
    if (isAbsolutePath(name)) return name;
    for (const auto& dir : getSearchPaths()) {
        std::string candidate = dir + name;
        if (isRegularFile(candidate)) return candidate;
    }
    // readFile and isFileExist then test the bare name against the process's working directory.
    return name;
}

std::string CCFileUtils::fullPathFromRelativeFile(const char* filename, const char* relativeFile) {
    std::string name = filename ? filename : "";
    if (isAbsolutePath(name) || !relativeFile) return name;
    std::string base(relativeFile);
    auto slash = base.rfind('/');
    // Keeps the slash: "a.png" next to "ui/sheet.plist" gives "ui/a.png". Existence is not
    // checked.
    return (slash == std::string::npos ? std::string() : base.substr(0, slash + 1)) + name;
}

// Returns an empty vector on failure and also for a file of zero bytes, so callers cannot tell the
// two apart.
std::vector<unsigned char> CCFileUtils::readFile(const std::string& filename) {
    std::vector<unsigned char> bytes;
    std::string path = fullPathForFilename(filename.c_str());
    if (path.empty() || !isRegularFile(path)) return bytes;
    std::ifstream in(path, std::ios::binary);
    if (!in) return bytes;
    in.seekg(0, std::ios::end);
    std::streamoff length = in.tellg();
    // tellg gives -1 on failure, so the sign is tested before the cast to unsigned.
    if (length <= 0 || static_cast<unsigned long>(length) > kMaxFileBytes) {
        if (length > 0) CCLog("file too large to read: %s", path.c_str());
        return bytes;
    }
    in.seekg(0, std::ios::beg);
    bytes.resize(static_cast<size_t>(length));
    in.read(reinterpret_cast<char*>(bytes.data()), length);
    // A short read is dropped whole, so no caller gets a partly filled buffer.
    if (in.gcount() != length) bytes.clear();
    return bytes;
}

// The mode is ignored, as readFile opens in binary. *size is cleared first so that each early
// return leaves it at 0.
unsigned char* CCFileUtils::getFileData(const char* filename, const char* mode, unsigned long* size) {
    if (size) *size = 0;
    if (!filename) return nullptr;
    std::vector<unsigned char> bytes = readFile(filename);
    if (bytes.empty()) {
        if (m_popupNotify) CCLog("Get data from file(%s) failed!", filename);
        return nullptr;
    }
    // No terminating zero is added; the caller must go by *size.
    auto* out = new unsigned char[bytes.size()];
    std::copy(bytes.begin(), bytes.end(), out);
    if (size) *size = bytes.size();
    return out;
}

std::string CCFileUtils::getStringFromFile(const std::string& filename) {
    std::vector<unsigned char> bytes = readFile(filename);
    return std::string(bytes.begin(), bytes.end());
}

bool CCFileUtils::isFileExist(const std::string& path) {
    if (path.empty()) return false;
    if (isAbsolutePath(path)) return isRegularFile(path);
    return isRegularFile(fullPathForFilename(path.c_str()));
}

}  // namespace cocos2d
