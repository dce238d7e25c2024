// demo_world_data ROOT: writes the demo world's map into a resource root: "full/map/demo.dat"
// (tools/mapdata's sample map: a walled field with an obstacle in the middle) and its 256-pixel
// JPEG tiles "map/demo/<id>.jpg", each a shade of its own so walking shows on screen.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "MapFileWriter.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: demo_world_data ROOT\n");
        return 2;
    }
    const std::filesystem::path root = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(root / "full" / "map", ec);
    std::filesystem::create_directories(root / "map" / "demo", ec);
    mapdata::MapPlan plan = mapdata::sampleMap();
    plan.showName = "Demo Vale";
    if (!mapdata::writeFile((root / "full" / "map" / "demo.dat").string(), mapdata::mapFile(plan))) {
        std::fprintf(stderr, "demo_world_data: cannot write the map file under %s\n", argv[1]);
        return 1;
    }
    const int width = plan.cellWidth * (plan.columns - 1);
    const int height = plan.cellHeight * (plan.rows - 1);
    const int columns = (width + 255) / 256;
    const int rows = (height + 255) / 256;
    for (int id = 0; id < columns * rows; ++id) {
        // A chequer of greens and browns.
        const uint8_t shade = static_cast<uint8_t>(70 + (id * 37) % 110);
        const std::string tile = (root / "map" / "demo" / (std::to_string(id) + ".jpg")).string();
        if (!mapdata::writeFile(tile, mapdata::tileJpeg(shade))) {
            std::fprintf(stderr, "demo_world_data: cannot write %s\n", tile.c_str());
            return 1;
        }
    }
    return 0;
}
