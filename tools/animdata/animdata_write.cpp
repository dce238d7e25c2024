// Writes the sample animation resources under a resource root: animdata_write <root>.
#include <cstdio>

#include "SampleWorld.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <resource root>\n", argv[0]);
        return 2;
    }
    if (!animdata::writeSampleWorld(argv[1])) {
        std::fprintf(stderr, "animdata_write: cannot write under %s\n", argv[1]);
        return 1;
    }
    return 0;
}
