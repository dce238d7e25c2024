// demo_world_data ROOT FRAMES: writes the demo world into a resource root (WorldData.h).
#include <cstdio>
#include <string>

#include "WorldData.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: demo_world_data ROOT FRAMES\n");
        return 2;
    }
    std::string error;
    if (!demo::writeDemoWorld(argv[1], argv[2], error)) {
        std::fprintf(stderr, "demo_world_data: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
