// How labels measure and draw text. One seam for every label: FreeType over the desktop font
// by default, or a fixed-advance metric tests select so widths are exact.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/CCGeometry.h"
#include "core/ccTypes.h"

namespace cocos2d {

class CCFontMetrics {
public:
    virtual ~CCFontMetrics() = default;
    // Pen advance of one code point, in points.
    virtual float advance(uint32_t codepoint, const char* fontName, float fontSize) = 0;
    virtual float lineHeight(const char* fontName, float fontSize) = 0;
    // Distance from a line's top to its baseline.
    virtual float ascent(const char* fontName, float fontSize) = 0;

    static CCFontMetrics* current();
    // FreeType over the font file (the default).
    static void useFreeType();
    // 0.5 × size for ASCII, 1.0 × size for other code points; line height = size.
    static void useFixed();
    static bool isFixed();
};

struct CCTextLine {
    std::u32string text;
    float width = 0;
};

struct CCTextLayout {
    std::vector<CCTextLine> lines;
    float lineHeight = 0;
    float ascent = 0;
    CCSize size;  // widest line (or the given width) × lines (or the given height)
};

// Lines split at "\n" and, when maxWidth > 0, wrapped at spaces (or anywhere inside a word too
// long for a line, and between CJK characters). Invalid UTF-8 reads as U+FFFD.
CCTextLayout ccLayoutText(const std::string& utf8, const char* fontName, float fontSize, const CCSize& dimensions);
std::u32string ccUtf8ToCodepoints(const std::string& utf8);

// Renders a layout into premultiplied RGBA of ceil(box) pixels with FreeType glyphs at the
// metric's pen positions. False when there is nothing to draw or the font cannot be loaded.
bool ccRasterizeText(const CCTextLayout& layout, const char* fontName, float fontSize, const CCSize& box,
                     CCTextAlignment hAlign, CCVerticalTextAlignment vAlign, ccColor3B fill, bool shadow,
                     const CCSize& shadowOffset, float shadowOpacity, std::vector<unsigned char>* rgba, int* width,
                     int* height);

}  // namespace cocos2d
