// Writes the seed corpus of the map file fuzzer: mapdata_seeds <folder>.
#include <cstdio>
#include <string>

#include "MapFileWriter.h"

int main(int argc, char** argv) {
    // Exit codes: 2 for wrong usage, 1 when a file was not written, 0 otherwise.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const std::string dir = std::string(argv[1]) + "/";
    mapdata::MapPlan sample = mapdata::sampleMap();
    mapdata::MapPlan empty;
    empty.columns = 9;
    empty.rows = 9;
    // Starts from the good sample and bends three things: an unusual cell width, a link to
    // waypoint 99 where only eight exist, and a polygon without points.
    mapdata::MapPlan odd = sample;
    odd.cellWidth = 7;
    odd.links.push_back({3, 99, 10});
    odd.polygons.push_back({});
    mapdata::Bytes full = mapdata::mapFile(sample);
    // Half of a good file, so that reading runs out of data midway.
    mapdata::Bytes cut(full.begin(), full.begin() + std::ptrdiff_t(full.size() / 2));
    // The chain stops at the first failure, so later seeds are then not written.
    bool ok = mapdata::writeFile(dir + "sample.dat", full) && mapdata::writeFile(dir + "empty.dat", mapdata::mapFile(empty)) &&
              mapdata::writeFile(dir + "odd_cells.dat", mapdata::mapFile(odd)) && mapdata::writeFile(dir + "cut.dat", cut);
    return ok ? 0 : 1;
}
