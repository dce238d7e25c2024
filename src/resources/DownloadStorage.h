// Where the downloader and the archive release put their files, and how much room is left
// there. The resource root and the device's free storage belong to later layers (the file
// utilities and the Java shell); they plug their providers in here at start-up.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace DownloadStorage {

using RootProvider = std::function<std::string()>;
using FreeSpaceProvider = std::function<int64_t(const std::string& folder)>;

// Default: the engine's writable path.
void setRootProvider(RootProvider provider);
// Default: statvfsFreeSpace.
void setFreeSpaceProvider(FreeSpaceProvider provider);
// Puts both defaults back.
void resetProviders();

// Always ends in "/"; safe to call from any thread.
std::string resourceRoot();
// Bytes free for the folder; safe to call from any thread.
int64_t freeSpace(const std::string& folder);
// Bytes an unprivileged process may still write on the folder's file system; 0 when unknown.
int64_t statvfsFreeSpace(const std::string& folder);

}  // namespace DownloadStorage
