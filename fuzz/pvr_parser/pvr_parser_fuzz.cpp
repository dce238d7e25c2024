// Feeds arbitrary bytes to the PVR container parser (versions 2 and 3), with and without the
// device's NPOT and BGRA support, and walks the levels it keeps.
#include <cstddef>
#include <cstdint>

#include "resources/GTexture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    for (GTexturePVR::Support support : {GTexturePVR::Support{false, false}, GTexturePVR::Support{true, true}}) {
        auto* pvr = new GTexturePVR();
        if (pvr->initWithBytes(data, size, support)) {
            // Every kept level lies inside the data: touch its first and last byte.
            unsigned sum = 0;
            for (unsigned i = 0; i < pvr->levelCount(); ++i) {
                const GTexturePVR::Level& level = pvr->level(i);
                sum += pvr->fileData()[level.offset];
                sum += pvr->fileData()[level.offset + level.length - 1];
            }
            volatile unsigned sink = sum;
            (void)sink;
        }
        pvr->release();
    }
    return 0;
}
