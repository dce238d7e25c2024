// Feeds arbitrary bytes to the image decoders (PNG, JPEG) and the CCZ and gzip inflaters.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "gfx/CCImage.h"
#include "gfx/ZipUtils.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 20)) return 0;
    std::vector<unsigned char> bytes(data, data + size);
    auto* image = new cocos2d::CCImage();
    if (image->initWithImageData(bytes.data(), static_cast<int>(bytes.size())) && image->getData()) {
        // The pixels must be all there: touch the last byte.
        volatile unsigned char last = image->getData()[image->getDataLen() - 1];
        (void)last;
    }
    image->release();
    std::vector<unsigned char> out;
    cocos2d::ZipUtils::inflateCCZ(bytes.data(), bytes.size(), &out);
    cocos2d::ZipUtils::inflate(bytes.data(), bytes.size(), &out);
    return 0;
}
