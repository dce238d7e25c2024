// Feeds arbitrary text to the bitmap-font (".fnt") reader.
#include <cstddef>
#include <cstdint>
#include <string>

#include "gfx/CCLabelBMFont.h"

// The parsed font lives for one input: built from memory, queried for kerning, then released.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 20)) return 0;
    auto* config = new cocos2d::CCBMFontConfiguration();
    config->initWithData(std::string(reinterpret_cast<const char*>(data), size), "/fuzz/font.fnt");
    // Pairs each glyph with itself, so lookups grow linearly with glyphs.
    for (const auto& glyph : config->glyphs()) config->kerning(glyph.first, glyph.first);
    config->release();
    return 0;
}
