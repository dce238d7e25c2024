/*
 * Answers where downloads go and how much room is left there, through a replaceable callback or a
 * built-in default; an empty function stands for the default. Each query copies its callback under
 * the shared lock and calls it after unlocking, so a callback may use these functions itself
 * without deadlock.
 */
#include "resources/DownloadStorage.h"

#include <sys/statvfs.h>

#include <mutex>

#include "gfx/CCFileUtils.h"

namespace DownloadStorage {

namespace {

std::mutex g_mutex;
RootProvider g_root;
FreeSpaceProvider g_freeSpace;

}  // namespace

void setRootProvider(RootProvider provider) {
    std::lock_guard lock(g_mutex);
    g_root = std::move(provider);
}

void setFreeSpaceProvider(FreeSpaceProvider provider) {
    std::lock_guard lock(g_mutex);
    g_freeSpace = std::move(provider);
}

void resetProviders() {
    std::lock_guard lock(g_mutex);
    g_root = nullptr;
    g_freeSpace = nullptr;
}

std::string resourceRoot() {
    RootProvider provider;
    {
        std::lock_guard lock(g_mutex);
        provider = g_root;
    }
    std::string root = provider ? provider() : cocos2d::CCFileUtils::sharedFileUtils()->getWritablePath();
    // "/data/x" becomes "/data/x/", and an empty root becomes "/".
    if (root.empty() || root.back() != '/') root += '/';
    return root;
}

int64_t freeSpace(const std::string& folder) {
    FreeSpaceProvider provider;
    {
        std::lock_guard lock(g_mutex);
        provider = g_freeSpace;
    }
    return provider ? provider(folder) : statvfsFreeSpace(folder);
}

int64_t statvfsFreeSpace(const std::string& folder) {
    struct statvfs info {};
    if (::statvfs(folder.c_str(), &info) != 0) return 0;
    // Widened before multiplying: 1,500,000 blocks of 4096 bytes make 6,144,000,000, too large for
    // 32 bits.
    return static_cast<int64_t>(info.f_bavail) * static_cast<int64_t>(info.f_frsize);
}

}  // namespace DownloadStorage
