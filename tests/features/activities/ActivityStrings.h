// A string table of the case's own: the entries go into "Strings.plist", packed as the
// configuration package the way the client reads it.
#pragma once
#include <filesystem>
#include <fstream>
#include <string>

#include "NpkWriter.h"
#include "app/Strings.h"

namespace activitytest {

// `entries` is the inside of the dictionary: "<key>k</key><string>v</string>...".
inline bool writeStrings(const std::string& resourceRoot, const std::string& entries) {
    const std::filesystem::path pack = std::filesystem::path(resourceRoot) / "pack";
    std::filesystem::create_directories(pack);
    std::ofstream(pack / "Strings.plist") << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                                          << entries << "</dict></plist>\n";
    std::filesystem::create_directories(std::filesystem::path(resourceRoot) / "data");
    Strings::purgeShared();
    return fixtures::packFolder(pack.string(), resourceRoot + "data/config.cmd", 27, 0x1010);
}

}  // namespace activitytest
