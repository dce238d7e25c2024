#include "WorldData.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "AnimDataWriter.h"
#include "MapFileWriter.h"

namespace demo {

namespace {

constexpr int kSheetWidth = 2048;
constexpr int kMaxSide = 1024;

bool writeFrames(const std::filesystem::path& root, const std::string& listPath) {
    std::ifstream list(listPath);
    if (!list) {
        return false;
    }
    std::vector<animdata::SheetFrame> frames;
    std::set<std::string> names;
    std::string line;
    int x = 0;
    int y = 0;
    int rowHeight = 0;
    while (std::getline(list, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        animdata::SheetFrame frame;
        std::string size;
        fields >> frame.name >> size;
        // A name listed twice (lists merged from several windows) keeps its first size.
        if (frame.name.empty() || !names.insert(frame.name).second) continue;
        frame.w = 96;
        frame.h = 48;
        int w = 0;
        int h = 0;
        if (!size.empty() && std::sscanf(size.c_str(), "%dx%d", &w, &h) == 2 && w > 0 && h > 0 && w <= kMaxSide &&
            h <= kMaxSide) {
            frame.w = w;
            frame.h = h;
        }
        if (x + frame.w > kSheetWidth) {
            x = 0;
            y += rowHeight;
            rowHeight = 0;
        }
        frame.x = x;
        frame.y = y;
        x += frame.w;
        rowHeight = std::max(rowHeight, frame.h);
        frames.push_back(frame);
    }
    const int height = y + rowHeight;
    animdata::Bytes pixels(static_cast<size_t>(kSheetWidth) * height * 4, 0);
    for (const animdata::SheetFrame& frame : frames) {
        unsigned hash = 2166136261u;
        for (char c : frame.name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
        const uint8_t r = static_cast<uint8_t>(60 + hash % 140);
        const uint8_t g = static_cast<uint8_t>(60 + (hash >> 8) % 140);
        const uint8_t b = static_cast<uint8_t>(60 + (hash >> 16) % 140);
        for (int py = 0; py < frame.h; ++py) {
            for (int px = 0; px < frame.w; ++px) {
                const bool edge = px < 2 || py < 2 || px >= frame.w - 2 || py >= frame.h - 2;
                uint8_t* p = &pixels[(static_cast<size_t>(frame.y + py) * kSheetWidth + frame.x + px) * 4];
                p[0] = edge ? 235 : r;
                p[1] = edge ? 225 : g;
                p[2] = edge ? 190 : b;
                p[3] = edge ? 255 : 200;
            }
        }
    }
    std::error_code ec;
    std::filesystem::create_directories(root / "plist", ec);
    return animdata::writeFile((root / "plist" / "common.plist").string(), animdata::sheetPlist(frames, 2)) &&
           animdata::writeFile((root / "plist" / "common.png").string(),
                               animdata::png(kSheetWidth, std::max(height, 1), 4, pixels));
}

}  // namespace


bool writeDemoWorld(const std::string& rootPath, const std::string& framesList, std::string& error) {
    const std::filesystem::path root = rootPath;
    std::error_code ec;
    std::filesystem::create_directories(root / "full" / "map", ec);
    std::filesystem::create_directories(root / "map" / "demo", ec);
    mapdata::MapPlan plan = mapdata::sampleMap();
    plan.showName = "Demo Vale";
    if (!mapdata::writeFile((root / "full" / "map" / "demo.dat").string(), mapdata::mapFile(plan))) {
        error = "cannot write the map file under " + rootPath;
        return false;
    }
    const int width = plan.cellWidth * (plan.columns - 1);
    const int height = plan.cellHeight * (plan.rows - 1);
    const int columns = (width + 255) / 256;
    const int rows = (height + 255) / 256;
    for (int id = 0; id < columns * rows; ++id) {
        const uint8_t shade = static_cast<uint8_t>(70 + (id * 37) % 110);
        const std::string tile = (root / "map" / "demo" / (std::to_string(id) + ".jpg")).string();
        if (!mapdata::writeFile(tile, mapdata::tileJpeg(shade))) {
            error = "cannot write " + tile;
            return false;
        }
    }
    if (!writeFrames(root, framesList)) {
        error = "cannot read " + framesList + " or write the placeholder art under " + rootPath;
        return false;
    }
    return true;
}

}  // namespace demo
