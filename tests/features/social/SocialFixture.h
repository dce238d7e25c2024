// What the social window tests share: the string table written into the test's resource root.
#pragma once
#include <filesystem>
#include <fstream>
#include <string>

#include "NpkWriter.h"

namespace socialtest {
// The keys of `dict` (plist dictionary entries) as the game's string package.
inline bool writeStrings(const std::string& resourceRoot, const std::string& dict) {
    const std::filesystem::path pack = std::filesystem::path(resourceRoot) / "pack";
    std::filesystem::create_directories(pack);
    std::ofstream(pack / "Strings.plist") << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                                          << dict << "</dict></plist>\n";
    std::filesystem::create_directories(std::filesystem::path(resourceRoot) / "data");
    return fixtures::packFolder(pack.string(), resourceRoot + "data/config.cmd", 27, 0x1010);
}

// The social tabs of the main menu, which the mail tab needs.
constexpr const char* kSocialTabs =
    "<key>socialTab</key><array><string>Friends</string><string>Around</string><string>Mail</string>"
    "<string>Black list</string></array>";
}  // namespace socialtest
