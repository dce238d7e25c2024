// The configuration package holding a string table, written into a test's resource root the way
// the client reads it ("data/config.cmd").
#pragma once
#include <filesystem>
#include <fstream>
#include <string>

#include "NpkWriter.h"

namespace fixtures {

// `entries` are the plist's dictionary members (<key>…</key><string>…</string> and arrays).
inline bool writeStringPack(const std::string& resourceRoot, const std::string& entries) {
    const std::filesystem::path pack = std::filesystem::path(resourceRoot) / "pack";
    std::filesystem::create_directories(pack);
    std::ofstream(pack / "Strings.plist") << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                                          << entries << "</dict></plist>\n";
    std::filesystem::create_directories(std::filesystem::path(resourceRoot) / "data");
    return packFolder(pack.string(), resourceRoot + "data/config.cmd", 27, 0x1010);
}

}  // namespace fixtures
