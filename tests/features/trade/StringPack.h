// What the trade tests write into their resource root: a string table packed where the game reads
// it, and a bitmap font of the digits for the number labels.
#pragma once
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "NpkWriter.h"
#include "gfx/CCImage.h"

namespace tradetest {

// A string table with the given key and text pairs, then `extra` (plist entries as they stand).
inline bool writeStrings(const std::string& resourceRoot,
                         std::initializer_list<std::pair<const char*, const char*>> texts,
                         const std::string& extra = "") {
    const std::filesystem::path pack = std::filesystem::path(resourceRoot) / "pack";
    std::filesystem::create_directories(pack);
    {
        std::ofstream out(pack / "Strings.plist");
        out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>";
        for (const auto& [key, text] : texts) out << "<key>" << key << "</key><string>" << text << "</string>";
        out << extra << "</dict></plist>\n";
    }
    std::filesystem::create_directories(std::filesystem::path(resourceRoot) / "data");
    return fixtures::packFolder(pack.string(), resourceRoot + "data/config.cmd", 27, 0x1010);
}

// A string table whose texts are their own keys.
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

// The digits and the comma, 14 points a glyph, under the font name (relative to the root).
inline bool writeDigitFont(const std::string& resourceRoot, const std::string& fontName) {
    std::string fnt =
        "info face=\"d\" size=20\ncommon lineHeight=20 base=16 scaleW=128 scaleH=32 pages=1\n"
        "page id=0 file=\"digits.png\"\nchars count=11\n";
    for (int c : {'0', '1', '2', '3', '4', '5', '6', '7', '8', '9', ','}) {
        fnt += "char id=" + std::to_string(c) +
               " x=0 y=0 width=8 height=20 xoffset=0 yoffset=0 xadvance=14 page=0 chnl=0\n";
    }
    const std::filesystem::path font = std::filesystem::path(resourceRoot) / fontName;
    std::filesystem::create_directories(font.parent_path());
    std::ofstream(font) << fnt;
    std::vector<unsigned char> pixels(128 * 32 * 4, 255);
    cocos2d::CCImage image;
    if (!image.initWithImageData(pixels.data(), static_cast<int>(pixels.size()), cocos2d::CCImage::kFmtRawData, 128, 32))
        return false;
    return image.saveToFile((font.parent_path() / "digits.png").string().c_str(), false);
}

}  // namespace tradetest
