// A string table whose texts are their own keys, packed where the game reads it.
#pragma once
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>

#include "NpkWriter.h"

namespace tradetest {

inline bool writeKeyStrings(const std::string& resourceRoot, std::initializer_list<const char*> keys) {
    const std::filesystem::path pack = std::filesystem::path(resourceRoot) / "pack";
    std::filesystem::create_directories(pack);
    {
        std::ofstream out(pack / "Strings.plist");
        out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>";
        for (const char* key : keys) out << "<key>" << key << "</key><string>" << key << "</string>";
        out << "</dict></plist>\n";
    }
    std::filesystem::create_directories(std::filesystem::path(resourceRoot) / "data");
    return fixtures::packFolder(pack.string(), resourceRoot + "data/config.cmd", 27, 0x1010);
}

}  // namespace tradetest
