/*
 * Measures text, breaks it into lines and rasterizes them to RGBA. ccLayoutText decodes UTF-8 and
 * wraps it using the widths of the current CCFontMetrics, and ccRasterizeText places the resulting
 * lines in a pixel box. The rasterizer takes advances from the current metrics but glyph images
 * from FreeType, so both steps need the same metrics, font name and size to line up. One
 * FreeTypeFace serves everything, and its mutex must be held around each use because the pixel
 * size and the loaded glyph are state of the face.
 */
#include "gfx/CCFontMetrics.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <cstdio>
#include <mutex>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "core/ccMacros.h"

namespace cocos2d {

namespace {

#ifndef CLIENT_FONT_FILE
#define CLIENT_FONT_FILE "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
#endif

constexpr float kMaxFontSize = 512.0f;

// NaN and non-positive sizes read as 1.
float clampSize(float size) { return size >= 1.0f ? std::min(size, kMaxFontSize) : 1.0f; }

// The desktop font for every label name, with a CJK font behind it for glyphs it lacks.
class FreeTypeFace {
public:
    static FreeTypeFace& instance() {
        static FreeTypeFace face;
        return face;
    }
    ~FreeTypeFace() {
        // Faces belong to the library, so they are released before it.
        if (m_fallback) FT_Done_Face(m_fallback);
        if (m_face) FT_Done_Face(m_face);
        if (m_library) FT_Done_FreeType(m_library);
    }
    std::mutex& mutex() { return m_mutex; }

    // Sets the pixel size; false when the font is unavailable. Caller holds the mutex.
    bool setSize(float size) {
        if (!load()) return false;
        // Sizes are rounded to whole pixels, so 12.4 uses 12, and FreeType is called only when the
        // rounded size changes.
        auto px = static_cast<FT_UInt>(std::lround(clampSize(size)));
        if (px != m_pixelSize) {
            if (FT_Set_Pixel_Sizes(m_face, 0, px) != 0) return false;
            // A fallback that cannot take the size is dropped for good, since load() does not run
            // again once m_face is set. The main face carries on alone.
            if (m_fallback && FT_Set_Pixel_Sizes(m_fallback, 0, px) != 0) {
                FT_Done_Face(m_fallback);
                m_fallback = nullptr;
            }
            // Stored only after the main face took the size, so a failed attempt is repeated next
            // time.
            m_pixelSize = px;
        }
        return true;
    }
    FT_Face face() { return m_face; }
    // The face that has a glyph for the code point (the main one when neither has).
    FT_Face faceFor(uint32_t cp) {
        // Glyph index 0 means the font lacks the character. Needs the mutex held and a successful
        // setSize(), which makes sure m_face is loaded.
        if (m_fallback && FT_Get_Char_Index(m_face, cp) == 0 && FT_Get_Char_Index(m_fallback, cp) != 0) return m_fallback;
        return m_face;
    }

private:
    bool load() {
        if (m_face) return true;
        // A failure is remembered, so it is logged once and the font is not tried again.
        if (m_failed) return false;
        if (FT_Init_FreeType(&m_library) != 0 || FT_New_Face(m_library, CLIENT_FONT_FILE, 0, &m_face) != 0) {
            CCLog("cannot load font %s", CLIENT_FONT_FILE);
            m_failed = true;
            return false;
        }
#ifdef CLIENT_CJK_FONT_FILE
        // Failing to open the second font is no error; the main face then serves every character.
        if (FT_New_Face(m_library, CLIENT_CJK_FONT_FILE, 0, &m_fallback) != 0) m_fallback = nullptr;
#endif
        return true;
    }
    std::mutex m_mutex;
    FT_Library m_library = nullptr;
    FT_Face m_face = nullptr;
    FT_Face m_fallback = nullptr;
    FT_UInt m_pixelSize = 0;
    bool m_failed = false;
};

// Metrics worked out from the size alone, so results do not depend on installed fonts. At size 20
// an ASCII character is 10 wide and any other is 20, accented Latin letters included.
class FixedMetrics : public CCFontMetrics {
public:
    float advance(uint32_t cp, const char*, float size) override { return (cp < 0x80 ? 0.5f : 1.0f) * size; }
    float lineHeight(const char*, float size) override { return size; }
    float ascent(const char*, float size) override { return size * 0.8f; }
};

class FreeTypeMetrics : public CCFontMetrics {
public:
    float advance(uint32_t cp, const char*, float size) override {
        FreeTypeFace& ft = FreeTypeFace::instance();
        std::lock_guard<std::mutex> lock(ft.mutex());
        // Without a font the widths follow the same rule as FixedMetrics.
        if (!ft.setSize(size)) return (cp < 0x80 ? 0.5f : 1.0f) * size;
        // Rounded the same way as in setSize(), so 12.2 and 12.4 share an entry.
        auto key = std::make_pair(cp, std::lround(clampSize(size)));
        auto it = m_advances.find(key);
        if (it != m_advances.end()) return it->second;
        float adv = 0;
        FT_Face face = ft.faceFor(cp);
        // FreeType gives advances in 1/64 pixel: 640 is 10 pixels. A glyph that fails to load gets
        // width 0, and that is cached as well.
        if (FT_Load_Char(face, cp, FT_LOAD_DEFAULT) == 0) adv = float(face->glyph->advance.x) / 64.0f;
        m_advances[key] = adv;
        return adv;
    }
    float lineHeight(const char*, float size) override {
        FreeTypeFace& ft = FreeTypeFace::instance();
        std::lock_guard<std::mutex> lock(ft.mutex());
        if (!ft.setSize(size)) return size;
        // Also in 1/64 pixel, rounded up to a whole one: 895 becomes 14. Only the main face is
        // asked, so taller fallback glyphs do not raise the line.
        return std::ceil(float(ft.face()->size->metrics.height) / 64.0f);
    }
    float ascent(const char*, float size) override {
        FreeTypeFace& ft = FreeTypeFace::instance();
        std::lock_guard<std::mutex> lock(ft.mutex());
        if (!ft.setSize(size)) return size * 0.8f;
        return std::ceil(float(ft.face()->size->metrics.ascender) / 64.0f);
    }

private:
    // Has no lock of its own: advance() touches it only while holding the face's mutex.
    std::map<std::pair<uint32_t, long>, float> m_advances;
};

FixedMetrics s_fixed;
FreeTypeMetrics s_freeType;
CCFontMetrics* s_current = &s_freeType;

// A plain threshold, so everything from 0x2E80 up, Hangul and emoji included, may break after each
// character.
bool isCJK(uint32_t cp) { return cp >= 0x2E80; }

}  // namespace

CCFontMetrics* CCFontMetrics::current() { return s_current; }
void CCFontMetrics::useFreeType() { s_current = &s_freeType; }
void CCFontMetrics::useFixed() { s_current = &s_fixed; }
bool CCFontMetrics::isFixed() { return s_current == &s_fixed; }

// The lead byte gives the length and top bits, and each following byte adds six more: E4 BD A0
// goes 4, 0x13D, 0x4F60.
std::u32string ccUtf8ToCodepoints(const std::string& utf8) {
    std::u32string out;
    size_t i = 0, n = utf8.size();
    while (i < n) {
        auto c = static_cast<unsigned char>(utf8[i]);
        uint32_t cp = 0;
        int extra = 0;
        if (c < 0x80) { cp = c; }
        else if ((c & 0xE0) == 0xC0) { cp = c & 0x1F; extra = 1; }
        else if ((c & 0xF0) == 0xE0) { cp = c & 0x0F; extra = 2; }
        else if ((c & 0xF8) == 0xF0) { cp = c & 0x07; extra = 3; }
        else { out.push_back(0xFFFD); ++i; continue; }
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            // The text ends in the middle of a sequence.
            if (i + size_t(k) >= n) { ok = false; break; }
            auto cc = static_cast<unsigned char>(utf8[i + size_t(k)]);
            if ((cc & 0xC0) != 0x80) { ok = false; break; }
            cp = (cp << 6) | (cc & 0x3F);
        }
        // A bad sequence costs one replacement character and one byte, so the next byte is tried
        // as a new start: E4 41 gives U+FFFD and then 'A'.
        if (!ok || cp > 0x10FFFF) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += size_t(extra) + 1;
    }
    return out;
}

CCTextLayout ccLayoutText(const std::string& utf8, const char* fontName, float fontSize, const CCSize& dimensions) {
    CCFontMetrics* m = CCFontMetrics::current();
    CCTextLayout layout;
    layout.lineHeight = m->lineHeight(fontName, fontSize);
    layout.ascent = m->ascent(fontName, fontSize);
    // Zero or less means no wrapping; lines then end only at newlines.
    float maxWidth = dimensions.width;
    std::u32string text = ccUtf8ToCodepoints(utf8);
    auto widthOf = [&](const std::u32string& s) {
        float w = 0;
        for (char32_t cp : s) w += m->advance(cp, fontName, fontSize);
        return w;
    };
    // Trailing spaces go before measuring, otherwise centred and right-aligned lines would sit too
    // far left.
    auto pushLine = [&](std::u32string s) {
        while (!s.empty() && s.back() == U' ') s.pop_back();
        CCTextLine line;
        line.width = widthOf(s);
        line.text = std::move(s);
        layout.lines.push_back(std::move(line));
    };

    size_t start = 0;
    // The bound includes the end, so empty text gives one empty line and "a\n" gives two lines.
    while (start <= text.size()) {
        size_t end = text.find(U'\n', start);
        std::u32string paragraph = text.substr(start, end == std::u32string::npos ? std::u32string::npos : end - start);
        if (maxWidth <= 0) {
            pushLine(paragraph);
        } else {
            std::u32string line;
            float lineWidth = 0;
            size_t i = 0;
            while (i < paragraph.size()) {
                // The next unit: a word with its trailing spaces, or one CJK character.
                size_t j = i;
                // A unit takes at least one character, even when it is only spaces, so the loop
                // always moves on.
                if (isCJK(paragraph[j])) {
                    ++j;
                } else {
                    while (j < paragraph.size() && paragraph[j] != U' ' && !isCJK(paragraph[j])) ++j;
                }
                while (j < paragraph.size() && paragraph[j] == U' ') ++j;
                std::u32string unit = paragraph.substr(i, j - i);
                std::u32string trimmed = unit;
                while (!trimmed.empty() && trimmed.back() == U' ') trimmed.pop_back();
                float unitWidth = widthOf(unit), trimmedWidth = widthOf(trimmed);
                // Trailing spaces may hang over the edge. With 5 per character and a width of 25,
                // "ab " fills 15 and "cd " fits because 15 + 10 is 25, but the line then counts as
                // 30 and "ef" wraps. An empty line takes any unit, so the retry after a wrap
                // cannot loop forever.
                if (lineWidth + trimmedWidth <= maxWidth || line.empty()) {
                    if (line.empty() && trimmedWidth > maxWidth) {
                        // A word longer than the line breaks between characters.
                        for (char32_t cp : unit) {
                            float a = m->advance(cp, fontName, fontSize);
                            // Each line keeps at least one character, even one wider than the
                            // limit, and a space never causes the break.
                            if (!line.empty() && lineWidth + a > maxWidth && cp != U' ') {
                                pushLine(line);
                                line.clear();
                                lineWidth = 0;
                            }
                            line.push_back(cp);
                            lineWidth += a;
                        }
                    } else {
                        line += unit;
                        lineWidth += unitWidth;
                    }
                } else {
                    pushLine(line);
                    line.clear();
                    lineWidth = 0;
                    continue;  // place the unit on the fresh line
                }
                i = j;
            }
            pushLine(line);
        }
        if (end == std::u32string::npos) break;
        start = end + 1;
    }

    float widest = 0;
    for (const auto& line : layout.lines) widest = std::max(widest, line.width);
    // Requested dimensions win over measured ones, even when the lines overflow them. With height
    // 0, three lines of 14 give 42.
    layout.size.width = maxWidth > 0 ? maxWidth : widest;
    layout.size.height = dimensions.height > 0 ? dimensions.height : layout.lineHeight * float(layout.lines.size());
    return layout;
}

bool ccRasterizeText(const CCTextLayout& layout, const char* fontName, float fontSize, const CCSize& box,
                     CCTextAlignment hAlign, CCVerticalTextAlignment vAlign, ccColor3B fill, bool shadow,
                     const CCSize& shadowOffset, float shadowOpacity, std::vector<unsigned char>* rgba, int* width,
                     int* height) {
    // Checked as floats first: a NaN or huge size must not reach the integer conversion.
    if (!(box.width > 0 && box.width <= 4096 && box.height > 0 && box.height <= 4096)) return false;
    // Rounded up so that a fractional box keeps its last partial pixel: 100.2 becomes 101.
    int w = int(std::ceil(box.width)), h = int(std::ceil(box.height));
    // One value from 0 to 1 per pixel, for the text and, when asked for, its shadow.
    std::vector<float> coverage(size_t(w) * h, 0.0f), shade;
    if (shadow) shade.assign(size_t(w) * h, 0.0f);

    CCFontMetrics* m = CCFontMetrics::current();
    float total = layout.lineHeight * float(layout.lines.size());
    // Can go negative when the text is taller than the box: 42 of text centred in 20 starts at
    // -11, and the bounds checks below cut off what falls outside.
    float top = 0;
    if (vAlign == kCCVerticalTextAlignmentCenter) top = (float(h) - total) / 2;
    else if (vAlign == kCCVerticalTextAlignmentBottom) top = float(h) - total;

    FreeTypeFace& ft = FreeTypeFace::instance();
    std::vector<float> advances;
    for (size_t li = 0; li < layout.lines.size(); ++li) {
        const CCTextLine& line = layout.lines[li];
        advances.clear();
        // Collected before the lock below, because FreeTypeMetrics::advance takes the same
        // non-recursive mutex and would deadlock under it.
        for (char32_t cp : line.text) advances.push_back(m->advance(cp, fontName, fontSize));
        float x = 0;
        if (hAlign == kCCTextAlignmentCenter) x = (float(w) - line.width) / 2;
        else if (hAlign == kCCTextAlignmentRight) x = float(w) - line.width;
        float baseline = top + float(li) * layout.lineHeight + layout.ascent;
        std::lock_guard<std::mutex> lock(ft.mutex());
        // Repeated for each line because the mutex is released between lines and another thread
        // may have changed the size. On failure the output arguments are still untouched.
        if (!ft.setSize(fontSize)) return false;
        for (size_t ci = 0; ci < line.text.size(); ++ci) {
            FT_Face face = ft.faceFor(line.text[ci]);
            if (FT_Load_Char(face, line.text[ci], FT_LOAD_RENDER) == 0) {
                FT_GlyphSlot g = face->glyph;
                int gx = int(std::lround(x)) + g->bitmap_left;
                // bitmap_top counts upwards from the baseline while rows here run downwards, hence
                // the subtraction.
                int gy = int(std::lround(baseline)) - g->bitmap_top;
                for (unsigned row = 0; row < g->bitmap.rows; ++row)
                    for (unsigned col = 0; col < g->bitmap.width; ++col) {
                        // Rows are pitch bytes apart, which can be more than the glyph's width.
                        float a = float(g->bitmap.buffer[row * unsigned(g->bitmap.pitch) + col]) / 255.0f;
                        int px = gx + int(col), py = gy + int(row);
                        if (px >= 0 && px < w && py >= 0 && py < h) {
                            float& c = coverage[size_t(py) * w + px];
                            // Takes the larger value instead of the sum, so overlapping glyphs
                            // stay within 1.
                            c = std::max(c, a);
                        }
                        // A positive shadow height moves the shadow up the image. Its bounds are
                        // checked separately, so a glyph pixel outside the box can still cast a
                        // shadow inside it.
                        int sx = px + int(std::lround(shadowOffset.width)), sy = py - int(std::lround(shadowOffset.height));
                        if (shadow && sx >= 0 && sx < w && sy >= 0 && sy < h) {
                            float& s = shade[size_t(sy) * w + sx];
                            s = std::max(s, a * shadowOpacity);
                        }
                    }
            }
            // The pen moves on even when the glyph could not be loaded, which keeps the rest of
            // the line where the layout put it.
            x += advances[ci];
        }
    }
    rgba->assign(size_t(w) * h * 4, 0);
    // Colours are written premultiplied by text coverage. With red 255, coverage 0.5 and shade
    // 0.5, the shadow adds 0.25, so red is 128 and alpha is 191.
    for (size_t i = 0; i < coverage.size(); ++i) {
        float a = coverage[i];
        float s = shadow ? shade[i] * (1.0f - a) : 0.0f;  // shadow is black, under the text
        float outA = a + s;
        (*rgba)[i * 4 + 0] = static_cast<unsigned char>(std::lround(fill.r * a));
        (*rgba)[i * 4 + 1] = static_cast<unsigned char>(std::lround(fill.g * a));
        (*rgba)[i * 4 + 2] = static_cast<unsigned char>(std::lround(fill.b * a));
        (*rgba)[i * 4 + 3] = static_cast<unsigned char>(std::lround(255.0f * std::min(outA, 1.0f)));
    }
    *width = w;
    *height = h;
    return true;
}

}  // namespace cocos2d
