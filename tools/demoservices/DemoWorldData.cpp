// demo_world_data ROOT FRAMES [ASSETS]: writes the demo world into a resource root, and the sheets
// the start-up reads from the installed program into ASSETS (WorldData.h).
#include <cstdio>
#include <string>

#include "WorldData.h"

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: demo_world_data ROOT FRAMES [ASSETS]\n");
        return 2;
    }
    std::string error;
    if (!demo::writeDemoWorld(argv[1], argv[2], error, argc == 4 ? argv[3] : "")) {
        std::fprintf(stderr, "demo_world_data: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
