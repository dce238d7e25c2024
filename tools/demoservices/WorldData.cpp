#include "WorldData.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>


#include <ft2build.h>
#include FT_FREETYPE_H

#include "AnimDataWriter.h"
#include "DataFileWriter.h"
#include "MapFileWriter.h"
#include "gfx/ZipUtils.h"
#include "ShopAnswers.h"

namespace demo {

namespace {

constexpr int kSheetWidth = 2048;
constexpr const char* kCommonSheet = "plist/common.plist";
constexpr int kMaxSide = 1024;
constexpr const char* kPvrSheetFolder = "font/";
constexpr const char* kLabelFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr int kLabelPixels = 11;
constexpr int kLabelMinPixels = 7;
constexpr int kLabelMargin = 3;

// Draws each box's own name in it, small, so a picture or a player tells the buttons apart.
// Without the font the boxes stay plain.
class BoxLabels {
public:
    BoxLabels() {
        if (FT_Init_FreeType(&m_library) != 0) {
            m_library = nullptr;
            return;
        }
        if (FT_New_Face(m_library, kLabelFont, 0, &m_face) != 0) m_face = nullptr;
    }
    ~BoxLabels() {
        if (m_face) FT_Done_Face(m_face);
        if (m_library) FT_Done_FreeType(m_library);
    }
    BoxLabels(const BoxLabels&) = delete;
    BoxLabels& operator=(const BoxLabels&) = delete;

    // The name without its folder and ".png" (".pvr.ccz"), broken after '_' and '-' into lines that
    // fit the box, at the largest size up to kLabelPixels whose lines all fit; clipped to the box
    // when none does. Rows of the picture are `stride` pixels apart.
    void draw(animdata::Bytes& pixels, int stride, const animdata::SheetFrame& frame, bool darkText) {
        if (!m_face) return;
        std::string text = frame.name.substr(frame.name.find_last_of('/') + 1);
        for (const char* ending : {".png", ".pvr.ccz"}) {
            const size_t n = std::strlen(ending);
            if (text.size() > n && text.compare(text.size() - n, n, ending) == 0) text.resize(text.size() - n);
        }
        const int width = frame.w - 2 * kLabelMargin;
        const int height = frame.h - 2 * kLabelMargin;
        int size = std::min(kLabelPixels, height);
        if (size < kLabelMinPixels || width < kLabelMinPixels) return;
        std::vector<std::string> lines;
        for (; size >= kLabelMinPixels; --size) {
            lines = wrap(text, size, width);
            if (static_cast<int>(lines.size()) * lineHeight(size) <= height && widest(lines, size) <= width) break;
        }
        if (size < kLabelMinPixels) size = kLabelMinPixels;
        lines = wrap(text, size, width);
        const int step = lineHeight(size);
        const int shown = std::max(1, std::min(static_cast<int>(lines.size()), height / step));
        int top = frame.y + kLabelMargin + (height - shown * step) / 2;
        for (int i = 0; i < shown; ++i, top += step) {
            const int left = frame.x + kLabelMargin + std::max(0, (width - measure(lines[i], size)) / 2);
            drawLine(pixels, stride, frame, lines[i], size, left, top, darkText);
        }
    }

private:
    int lineHeight(int size) const { return size + size / 4 + 1; }

    int measure(const std::string& text, int size) {
        FT_Set_Pixel_Sizes(m_face, 0, static_cast<FT_UInt>(size));
        int advance = 0;
        for (char c : text) {
            if (FT_Load_Char(m_face, static_cast<unsigned char>(c), FT_LOAD_DEFAULT) == 0) {
                advance += static_cast<int>(m_face->glyph->advance.x >> 6);
            }
        }
        return advance;
    }

    int widest(const std::vector<std::string>& lines, int size) {
        int widest = 0;
        for (const std::string& line : lines) widest = std::max(widest, measure(line, size));
        return widest;
    }

    std::vector<std::string> wrap(const std::string& text, int size, int width) {
        std::vector<std::string> pieces;
        std::string piece;
        for (char c : text) {
            piece += c;
            if (c == '_' || c == '-' || c == ' ') {
                pieces.push_back(piece);
                piece.clear();
            }
        }
        if (!piece.empty()) pieces.push_back(piece);
        std::vector<std::string> lines;
        for (const std::string& p : pieces) {
            if (!lines.empty() && measure(lines.back() + p, size) <= width) {
                lines.back() += p;
            } else {
                lines.push_back(p);
            }
        }
        return lines;
    }

    void drawLine(animdata::Bytes& pixels, int stride, const animdata::SheetFrame& frame, const std::string& text,
                  int size, int left, int top, bool darkText) {
        FT_Set_Pixel_Sizes(m_face, 0, static_cast<FT_UInt>(size));
        const int baseline = top + static_cast<int>(m_face->size->metrics.ascender >> 6);
        const uint8_t ink = darkText ? 20 : 250;
        int pen = left;
        for (char c : text) {
            if (FT_Load_Char(m_face, static_cast<unsigned char>(c), FT_LOAD_RENDER) != 0) continue;
            const FT_GlyphSlot glyph = m_face->glyph;
            const FT_Bitmap& bitmap = glyph->bitmap;
            for (unsigned row = 0; row < bitmap.rows; ++row) {
                for (unsigned column = 0; column < bitmap.width; ++column) {
                    const int x = pen + glyph->bitmap_left + static_cast<int>(column);
                    const int y = baseline - glyph->bitmap_top + static_cast<int>(row);
                    // Only inside the box's frame: a name too long for it is cut, never drawn on a neighbour.
                    if (x < frame.x + 2 || y < frame.y + 2 || x >= frame.x + frame.w - 2 || y >= frame.y + frame.h - 2) {
                        continue;
                    }
                    const unsigned coverage = bitmap.buffer[row * static_cast<unsigned>(bitmap.pitch) + column];
                    uint8_t* p = &pixels[(static_cast<size_t>(y) * stride + x) * 4];
                    for (int k = 0; k < 3; ++k) p[k] = static_cast<uint8_t>((p[k] * (255 - coverage) + ink * coverage) / 255);
                    p[3] = static_cast<uint8_t>(std::max<unsigned>(p[3], coverage));
                }
            }
            pen += static_cast<int>(glyph->advance.x >> 6);
        }
    }

    FT_Library m_library = nullptr;
    FT_Face m_face = nullptr;
};

// A framed box of the name's own colour with the name written inside, at the frame's place in a
// picture `stride` pixels wide.
void drawBox(animdata::Bytes& pixels, int stride, const animdata::SheetFrame& frame, BoxLabels& labels) {
    unsigned hash = 2166136261u;
    for (char c : frame.name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    const uint8_t r = static_cast<uint8_t>(60 + hash % 140);
    const uint8_t g = static_cast<uint8_t>(60 + (hash >> 8) % 140);
    const uint8_t b = static_cast<uint8_t>(60 + (hash >> 16) % 140);
    for (int py = 0; py < frame.h; ++py) {
        for (int px = 0; px < frame.w; ++px) {
            const bool edge = px < 2 || py < 2 || px >= frame.w - 2 || py >= frame.h - 2;
            uint8_t* p = &pixels[(static_cast<size_t>(frame.y + py) * stride + frame.x + px) * 4];
            p[0] = edge ? 235 : r;
            p[1] = edge ? 225 : g;
            p[2] = edge ? 190 : b;
            p[3] = edge ? 255 : 200;
        }
    }
    labels.draw(pixels, stride, frame, r * 3 + g * 6 + b > 140 * 10);
}

// RGBA pixels (top row first) as the game ships single pictures: a PVR (RGBA 8888) in a ".ccz" box.
bool writePvrCczPixels(const std::filesystem::path& path, int width, int height, const animdata::Bytes& pixels) {
    constexpr uint8_t kRgba8888 = 0x12;
    const animdata::Bytes pvr =
        animdata::pvrV2(kRgba8888, static_cast<uint32_t>(width), static_cast<uint32_t>(height), pixels);
    const std::vector<unsigned char> ccz = cocos2d::ZipUtils::makeCCZ(pvr.data(), pvr.size());
    return animdata::writeFile(path.string(), animdata::Bytes(ccz.begin(), ccz.end()));
}

// The item icons "icon/item/NNN.pvr.ccz" of the demo world's articles and of the client's own
// fallbacks: each a box named after its article (or its number), as a PVR in a CCZ container.
constexpr int kIconSide = 64;

bool writeItemIcons(const std::filesystem::path& root) {
    std::map<int, std::string> names;
    for (int image : demoIconImages()) names[image] = "item_" + std::to_string(image);
    for (const DemoArticle& article : demoArticles()) names[article.icon / 1000] = article.name;
    std::error_code ec;
    std::filesystem::create_directories(root / "icon" / "item", ec);
    BoxLabels labels;
    for (const auto& [image, name] : names) {
        animdata::Bytes pixels(static_cast<size_t>(kIconSide) * kIconSide * 4, 0);
        drawBox(pixels, kIconSide, animdata::SheetFrame{name, 0, 0, kIconSide, kIconSide}, labels);
        char fileName[32];
        std::snprintf(fileName, sizeof fileName, "%03d.pvr.ccz", image);
        if (!writePvrCczPixels(root / "icon" / "item" / fileName, kIconSide, kIconSide, pixels)) return false;
    }
    return true;
}

// One sheet's frames laid out in rows and drawn as named boxes, written as NAME and its picture.
bool writeSheet(const std::filesystem::path& root, const std::string& name, std::vector<animdata::SheetFrame> frames) {
    int x = 0;
    int y = 0;
    int rowHeight = 0;
    for (animdata::SheetFrame& frame : frames) {
        if (x + frame.w > kSheetWidth) {
            x = 0;
            y += rowHeight;
            rowHeight = 0;
        }
        frame.x = x;
        frame.y = y;
        x += frame.w;
        rowHeight = std::max(rowHeight, frame.h);
    }
    // The digit sheet under "font/" is drawn from a PVR texture (its batch node loads that file):
    // its picture is one, of a power-of-two height.
    const bool pvr = name.rfind(kPvrSheetFolder, 0) == 0;
    int height = std::max(y + rowHeight, 1);
    if (pvr) {
        int side = 1;
        while (side < height) side *= 2;
        height = side;
    }
    animdata::Bytes pixels(static_cast<size_t>(kSheetWidth) * height * 4, 0);
    BoxLabels labels;
    for (const animdata::SheetFrame& frame : frames) drawBox(pixels, kSheetWidth, frame, labels);
    const std::filesystem::path plist = root / name;
    std::filesystem::path picture = plist;
    picture.replace_extension(pvr ? ".pvr.ccz" : ".png");
    std::error_code ec;
    std::filesystem::create_directories(plist.parent_path(), ec);
    if (!animdata::writeFile(plist.string(), animdata::sheetPlist(frames, 2, pvr ? picture.filename().string() : "")))
        return false;
    if (!pvr) return animdata::writeFile(picture.string(), animdata::png(kSheetWidth, height, 4, pixels));
    return writePvrCczPixels(picture, kSheetWidth, height, pixels);
}

// One named box as a picture of its own: its RGBA pixels, top row first.
animdata::Bytes boxPixels(const std::string& name, int width, int height) {
    animdata::Bytes pixels(static_cast<size_t>(width) * height * 4, 0);
    BoxLabels labels;
    drawBox(pixels, width, animdata::SheetFrame{name, 0, 0, width, height}, labels);
    return pixels;
}

// The folders a sheet may lie in; the start-up reads the "fastLoad/" ones from the installed
// program's own assets, before the resource root is its search path.
constexpr const char* kSheetFolders[] = {"plist/", "font/", "fastLoad/"};
constexpr const char* kAssetSheetFolder = "fastLoad/";

bool sheetPathAllowed(const std::string& sheet) {
    bool folder = false;
    for (const char* f : kSheetFolders) folder = folder || sheet.rfind(f, 0) == 0;
    return folder && sheet.find("..") == std::string::npos && sheet.find('\\') == std::string::npos &&
           sheet.size() > 6 && sheet.compare(sheet.size() - 6, 6, ".plist") == 0;
}

bool writePvrCcz(const std::filesystem::path& path, int width, int height);
bool writePng(const std::filesystem::path& path, int width, int height);

// Each frame goes to "plist/common.plist" unless its line names a sheet of its own as a third
// field ("name WxH plist/NAME.plist"), for a window that loads a sheet of its own. The sheets
// under "fastLoad/" go to the assets folder. A line "picture PATH WxH" is a picture file of
// its own (writePvrCcz, or writePng for a ".png" path).
bool writeFrames(const std::filesystem::path& root, const std::filesystem::path& assets, const std::string& listPath) {
    std::ifstream list(listPath);
    if (!list) {
        return false;
    }
    std::vector<std::string> order = {kCommonSheet};
    std::map<std::string, std::vector<animdata::SheetFrame>> sheets;
    std::set<std::string> names;
    std::string line;
    while (std::getline(list, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        animdata::SheetFrame frame;
        std::string size;
        std::string sheet;
        fields >> frame.name >> size >> sheet;
        if (frame.name == "picture") {
            // "picture PATH WxH": a file of its own under the root, below a folder of it.
            const std::string path = size;
            int w = 0;
            int h = 0;
            // Most pictures are read as ".pvr.ccz"; a few the game names as ".png" (the guide's guider).
            const auto endsWith = [&path](const char* suffix) {
                const size_t n = std::strlen(suffix);
                return path.size() > n && path.compare(path.size() - n, n, suffix) == 0;
            };
            const bool png = endsWith(".png");
            if (path.empty() || path[0] == '/' || path.find("..") != std::string::npos ||
                (!png && !endsWith(".pvr.ccz")) || std::sscanf(sheet.c_str(), "%dx%d", &w, &h) != 2 || w <= 0 ||
                h <= 0 || w > kMaxSide || h > kMaxSide)
                return false;
            if (names.insert(path).second && !(png ? writePng(root / path, w, h) : writePvrCcz(root / path, w, h)))
                return false;
            continue;
        }
        // "- SHEET": the sheet alone, with no frame of its own.
        const bool sheetOnly = frame.name == "-";
        if (sheetOnly) sheet = size;
        if (sheet.empty()) sheet = kCommonSheet;
        // Only a sheet of the sheet folders: a list is ours, but a path is checked like any other.
        if (!sheetPathAllowed(sheet)) return false;
        if (std::find(order.begin(), order.end(), sheet) == order.end()) order.push_back(sheet);
        if (sheetOnly) continue;
        // A name listed twice (lists merged from several windows) keeps its first size.
        if (frame.name.empty() || !names.insert(frame.name).second) continue;
        frame.w = 96;
        frame.h = 48;
        int w = 0;
        int h = 0;
        if (!size.empty() && std::sscanf(size.c_str(), "%dx%d", &w, &h) == 2 && w > 0 && h > 0 && w <= kMaxSide &&
            h <= kMaxSide) {
            frame.w = w;
            frame.h = h;
        }
        sheets[sheet].push_back(frame);
    }
    for (const std::string& name : order) {
        if (!writeSheet(name.rfind(kAssetSheetFolder, 0) == 0 ? assets : root, name, sheets[name])) return false;
    }
    return true;
}

// Bitmap fonts of the texts the program ships: every character of the listed text files (and the
// printable ASCII) drawn white from WenQuanYi Micro Hei (fonts-wqy-microhei), so the labels take
// their colours as the game's fonts do. The list beside the frames: "NAME.fnt PIXELS" a font,
// "texts PATH" a file or folder (relative to the list) whose characters every font carries.
constexpr const char* kGlyphFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
constexpr int kMaxFontPixels = 64;
constexpr const char* kFontListName = "demo_fonts.txt";

std::u32string utf8Characters(const std::string& text) {
    std::u32string out;
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const int length = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (length == 0 || i + static_cast<size_t>(length) > text.size()) {
            ++i;
            continue;
        }
        char32_t cp = length == 1 ? c : c & (0x7F >> length);
        for (int k = 1; k < length; ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + static_cast<size_t>(k)]) & 0x3F);
        out.push_back(cp);
        i += static_cast<size_t>(length);
    }
    return out;
}

void charactersOf(const std::filesystem::path& path, std::set<char32_t>& out) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(path, ec)) {
            if (entry.is_regular_file()) charactersOf(entry.path(), out);
        }
        return;
    }
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    for (char32_t cp : utf8Characters(text.str())) {
        if (cp >= 0x80 && cp != 0xFEFF) out.insert(cp);
    }
}

bool writeFont(const std::filesystem::path& root, FT_Face face, const std::string& name, int pixels,
               const std::set<char32_t>& characters) {
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixels));
    const int ascender = static_cast<int>(face->size->metrics.ascender >> 6);
    const int lineHeight = static_cast<int>(face->size->metrics.height >> 6);
    const int cell = lineHeight + 2;
    const int perRow = kSheetWidth / cell;
    const int rows = (static_cast<int>(characters.size()) + perRow - 1) / perRow;
    const int height = std::max(1, rows * cell);
    animdata::Bytes page(static_cast<size_t>(kSheetWidth) * height * 4, 0);
    std::ostringstream fnt;
    const std::filesystem::path fntPath = root / name;
    const std::string pageName = fntPath.stem().string() + ".png";
    fnt << "info face=\"demo\" size=" << pixels << "\ncommon lineHeight=" << lineHeight << " base=" << ascender
        << " scaleW=" << kSheetWidth << " scaleH=" << height << " pages=1\npage id=0 file=\"" << pageName
        << "\"\nchars count=" << characters.size() << "\n";
    int index = 0;
    for (char32_t cp : characters) {
        const int x0 = (index % perRow) * cell;
        const int y0 = (index / perRow) * cell;
        ++index;
        int advance = pixels / 2;
        int left = 0, top = 0, w = 0, h = 0;
        if (FT_Load_Char(face, cp, FT_LOAD_RENDER) == 0) {
            const FT_GlyphSlot glyph = face->glyph;
            const FT_Bitmap& bitmap = glyph->bitmap;
            advance = static_cast<int>(glyph->advance.x >> 6);
            left = glyph->bitmap_left;
            top = ascender - glyph->bitmap_top;
            w = std::min(static_cast<int>(bitmap.width), cell);
            h = std::min(static_cast<int>(bitmap.rows), cell);
            for (int row = 0; row < h; ++row) {
                for (int column = 0; column < w; ++column) {
                    uint8_t* p = &page[(static_cast<size_t>(y0 + row) * kSheetWidth + x0 + column) * 4];
                    p[0] = p[1] = p[2] = 255;
                    p[3] = bitmap.buffer[row * bitmap.pitch + column];
                }
            }
        }
        fnt << "char id=" << static_cast<unsigned>(cp) << " x=" << x0 << " y=" << y0 << " width=" << w << " height=" << h
            << " xoffset=" << left << " yoffset=" << top << " xadvance=" << advance << " page=0 chnl=0\n";
    }
    std::error_code ec;
    std::filesystem::create_directories(fntPath.parent_path(), ec);
    const std::string text = fnt.str();
    return animdata::writeFile(fntPath.string(), animdata::Bytes(text.begin(), text.end())) &&
           animdata::writeFile((fntPath.parent_path() / pageName).string(), animdata::png(kSheetWidth, height, 4, page));
}

// A character map (the digit labels' CCLabelAtlas): one row of WxH cells from '0' on, each glyph
// drawn white and centred in its cell.
constexpr const char kCharMapGlyphs[] = "0123456789:;<=>?";

bool writeCharMap(const std::filesystem::path& root, FT_Face face, const std::string& name, int width, int height) {
    const int count = static_cast<int>(sizeof kCharMapGlyphs - 1);
    const int sheetWidth = width * count;
    animdata::Bytes page(static_cast<size_t>(sheetWidth) * height * 4, 0);
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(std::max(1, height - 2)));
    const int ascender = static_cast<int>(face->size->metrics.ascender >> 6);
    const int lineHeight = static_cast<int>(face->size->metrics.height >> 6);
    for (int i = 0; i < count; ++i) {
        if (FT_Load_Char(face, static_cast<unsigned char>(kCharMapGlyphs[i]), FT_LOAD_RENDER) != 0) continue;
        const FT_GlyphSlot glyph = face->glyph;
        const FT_Bitmap& bitmap = glyph->bitmap;
        const int left = i * width + (width - static_cast<int>(bitmap.width)) / 2;
        const int top = (height - lineHeight) / 2 + ascender - glyph->bitmap_top;
        for (unsigned row = 0; row < bitmap.rows; ++row) {
            for (unsigned column = 0; column < bitmap.width; ++column) {
                const int x = left + static_cast<int>(column);
                const int y = top + static_cast<int>(row);
                if (x < i * width || x >= (i + 1) * width || y < 0 || y >= height) continue;
                uint8_t* p = &page[(static_cast<size_t>(y) * sheetWidth + x) * 4];
                p[0] = p[1] = p[2] = 255;
                p[3] = bitmap.buffer[row * static_cast<unsigned>(bitmap.pitch) + column];
            }
        }
    }
    const std::filesystem::path path = root / name;
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    return animdata::writeFile(path.string(), animdata::png(sheetWidth, height, 4, page));
}

// True when there is no font list; false when a listed font cannot be written.
bool writeFonts(const std::filesystem::path& root, const std::filesystem::path& listPath) {
    std::ifstream list(listPath);
    if (!list) return true;
    std::vector<std::pair<std::string, int>> fonts;
    std::vector<std::pair<std::string, std::pair<int, int>>> charMaps;
    std::set<char32_t> characters;
    for (char32_t c = 0x20; c < 0x7F; ++c) characters.insert(c);
    std::string line;
    while (std::getline(list, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string first, second, third;
        fields >> first >> second >> third;
        if (first == "texts") {
            charactersOf(listPath.parent_path() / second, characters);
            continue;
        }
        if (first == "charmap") {
            int w = 0, h = 0;
            if (second.empty() || second.find("..") != std::string::npos || second[0] == '/' ||
                std::sscanf(third.c_str(), "%dx%d", &w, &h) != 2 || w <= 0 || h <= 0 || w > kMaxFontPixels ||
                h > kMaxFontPixels)
                return false;
            charMaps.push_back({second, {w, h}});
            continue;
        }
        const int pixels = std::atoi(second.c_str());
        // Names stay inside the root: a font list is ours, but a path is checked like any other.
        if (first.empty() || first.find("..") != std::string::npos || first[0] == '/' || pixels <= 0 || pixels > kMaxFontPixels)
            return false;
        fonts.emplace_back(first, pixels);
    }
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) return false;
    FT_Face face = nullptr;
    bool written = FT_New_Face(library, kGlyphFont, 0, &face) == 0;
    for (const auto& [name, pixels] : fonts) written = written && writeFont(root, face, name, pixels, characters);
    for (const auto& [name, size] : charMaps) written = written && writeCharMap(root, face, name, size.first, size.second);
    if (face) FT_Done_Face(face);
    FT_Done_FreeType(library);
    return written;
}

// The map's NPCs and gates for the map windows; y stays in map coordinates as the game reads it.
std::string mapWindowsJson(const mapdata::MapPlan& plan, const std::string& mapName, int width, int height) {
    std::ostringstream out;
    out << "{\"allMap\": [{\"mapname\": \"" << mapName << "\", \"titlename\": \"" << plan.showName
        << "\", \"width\": " << width << ", \"height\": " << height << ",\n  \"npc\": [";
    const char* comma = "";
    for (const DemoNpc& npc : demoNpcs()) {
        out << comma << "\n    {\"name\": \"" << npc.name << "\", \"title\": \"" << npc.title << "\", \"x\": " << npc.x
            << ", \"y\": " << npc.y << ", \"funType\": " << npc.funType << ", \"funName\": \"" << npc.funName
            << "\", \"funIndex\": " << npc.funIndex << "}";
        comma = ",";
    }
    out << "],\n  \"transfer\": [";
    comma = "";
    for (const mapdata::Teleporter& gate : plan.teleporters) {
        out << comma << "\n    {\"name\": \"" << gate.showName << "\", \"x\": " << gate.at.x << ", \"y\": " << gate.at.y << "}";
        comma = ",";
    }
    out << "]}]}\n";
    return out.str();
}

// Half the map's size, each 256-pixel tile a block of its own shade, so the picture matches the map.
mapdata::Bytes miniPicture(int width, int height, int columns) {
    const int w = width / 2;
    const int h = height / 2;
    std::vector<uint8_t> pixels(size_t(w) * size_t(h) * 3);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const int id = (y / 128) * columns + x / 128;
            const uint8_t shade = static_cast<uint8_t>(70 + (id * 37) % 110);
            uint8_t* p = &pixels[(size_t(y) * size_t(w) + size_t(x)) * 3];
            p[0] = shade;
            p[1] = uint8_t(255 - shade);
            p[2] = uint8_t(x * 2);
        }
    }
    return mapdata::rgbJpeg(w, h, pixels);
}

// The glow that sweeps over shining labels: white, fading from the centre.
animdata::Bytes glowPicture() {
    constexpr int kSide = 40;
    animdata::Bytes pixels(static_cast<size_t>(kSide) * kSide * 4, 255);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const float dx = x - kSide / 2.f + 0.5f, dy = y - kSide / 2.f + 0.5f;
            const float fade = std::max(0.f, 1.f - (dx * dx + dy * dy) / (kSide * kSide / 4.f));
            pixels[(static_cast<size_t>(y) * kSide + x) * 4 + 3] = static_cast<uint8_t>(255 * fade);
        }
    }
    return animdata::png(kSide, kSide, 4, pixels);
}

// A named box as a single picture of its own.
bool writePvrCcz(const std::filesystem::path& path, int width, int height) {
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    return writePvrCczPixels(path, width, height, boxPixels(path.filename().string(), width, height));
}

bool writePng(const std::filesystem::path& path, int width, int height) {
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    return animdata::writeFile(path.string(),
                               animdata::png(width, height, 4, boxPixels(path.filename().string(), width, height)));
}

// The shadow under every role: a dark oval fading at its rim.
animdata::Bytes shadowPicture() {
    constexpr int kWidth = 80;
    constexpr int kHeight = 40;
    animdata::Bytes pixels(static_cast<size_t>(kWidth) * kHeight * 4, 0);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const float dx = (x + 0.5f - kWidth / 2.f) / (kWidth / 2.f);
            const float dy = (y + 0.5f - kHeight / 2.f) / (kHeight / 2.f);
            const float fade = std::max(0.f, 1.f - (dx * dx + dy * dy));
            pixels[(static_cast<size_t>(y) * kWidth + x) * 4 + 3] = static_cast<uint8_t>(150 * fade);
        }
    }
    return animdata::png(kWidth, kHeight, 4, pixels);
}

// The loading screen's picture: a shaded field with its name in the middle box.
mapdata::Bytes loadingPicture() {
    constexpr int kWidth = 960;
    constexpr int kHeight = 640;
    constexpr int kBoxWidth = 240;
    constexpr int kBoxHeight = 60;
    const animdata::Bytes box = boxPixels("loading_0.jpg", kBoxWidth, kBoxHeight);
    std::vector<uint8_t> pixels(size_t(kWidth) * size_t(kHeight) * 3);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            uint8_t* p = &pixels[(size_t(y) * kWidth + size_t(x)) * 3];
            p[0] = static_cast<uint8_t>(30 + y / 8);
            p[1] = static_cast<uint8_t>(40 + x / 16);
            p[2] = 70;
            const int bx = x - (kWidth - kBoxWidth) / 2, by = y - (kHeight - kBoxHeight) / 2;
            if (bx >= 0 && by >= 0 && bx < kBoxWidth && by < kBoxHeight) {
                const uint8_t* b = &box[(size_t(by) * kBoxWidth + size_t(bx)) * 4];
                for (int k = 0; k < 3; ++k) p[k] = static_cast<uint8_t>((p[k] * (255 - b[3]) + b[k] * b[3]) / 255);
            }
        }
    }
    return mapdata::rgbJpeg(kWidth, kHeight, pixels);
}

// The pictures the start-up, the loading screen, the map scene, the HUD and its buff panel read as files of their own, and the
// building table of "full/7.dat": the demo map's ornaments (group 1, numbers 3 and 4) and its
// building (group 2, number 1) stand as the sample animation data's still figure.
bool writePictures(const std::filesystem::path& root, std::string& error) {
    constexpr int kCareers = 4;
    constexpr int16_t kStillFigure = 1;
    struct Pvr {
        std::string path;
        int width;
        int height;
    };
    // The buff the tour gives the hero shows icon 1.
    std::vector<Pvr> pvrs = {{"logo.pvr.ccz", 256, 128}, {"icon/buff/1.pvr.ccz", 64, 64}};
    for (int career = 0; career < kCareers; ++career) {
        pvrs.push_back({"icon/head/head_hero_" + std::to_string(career) + ".pvr.ccz", 64, 64});
        pvrs.push_back({"icon/head/half_hero_" + std::to_string(career) + ".pvr.ccz", 256, 256});
    }
    for (const Pvr& pvr : pvrs) {
        if (!writePvrCcz(root / pvr.path, pvr.width, pvr.height)) {
            error = "cannot write " + (root / pvr.path).string();
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::create_directories(root / "png", ec);
    std::filesystem::create_directories(root / "loading", ec);
    const std::vector<fixtures::BuildingGroup> groups = {
        {false, false, {}},
        {true, false, std::vector<int16_t>(5, kStillFigure)},
        {true, true, {kStillFigure, kStillFigure}}};
    const std::pair<std::filesystem::path, animdata::Bytes> files[] = {
        {root / "png" / "shadow.png", shadowPicture()},
        {root / "loading" / "loading_0.jpg", loadingPicture()},
        // The red flash the map scene lays over the screen when the hero is hit.
        {root / "png" / "effect_beida.png", animdata::png(64, 64, 4, boxPixels("effect_beida.png", 64, 64))},
        // One joint of the rope a pulling skill throws.
        {root / "png" / "rapeJoint.png", animdata::png(40, 8, 4, boxPixels("rapeJoint.png", 40, 8))},
        {root / "full" / "7.dat", fixtures::buildingFile(groups)},
    };
    for (const auto& [path, bytes] : files) {
        if (!animdata::writeFile(path.string(), bytes)) {
            error = "cannot write " + path.string();
            return false;
        }
    }
    return true;
}

}  // namespace

const std::vector<DemoNpc>& demoNpcs() {
    static const std::vector<DemoNpc> npcs = {
        {9001, "Elder", "Elder Maro", 330, 200, 3, 1, "Quests", 2},
        {9002, "Smith", "Smith Ilka", 180, 330, 5, 3, "Forge", 1},
    };
    return npcs;
}

bool writeDemoWorld(const std::string& rootPath, const std::string& framesList, std::string& error,
                    const std::string& assetsPath) {
    const std::filesystem::path root = rootPath;
    const std::filesystem::path assets = assetsPath.empty() ? root : std::filesystem::path(assetsPath);
    std::error_code ec;
    std::filesystem::create_directories(root / "full" / "map", ec);
    std::filesystem::create_directories(root / "map" / "demo", ec);
    mapdata::MapPlan plan = mapdata::sampleMap();
    plan.showName = "Demo Vale";
    if (!mapdata::writeFile((root / "full" / "map" / "demo.dat").string(), mapdata::mapFile(plan))) {
        error = "cannot write the map file under " + rootPath;
        return false;
    }
    const int width = plan.cellWidth * (plan.columns - 1);
    const int height = plan.cellHeight * (plan.rows - 1);
    const int columns = (width + 255) / 256;
    const int rows = (height + 255) / 256;
    for (int id = 0; id < columns * rows; ++id) {
        const uint8_t shade = static_cast<uint8_t>(70 + (id * 37) % 110);
        const std::string tile = (root / "map" / "demo" / (std::to_string(id) + ".jpg")).string();
        if (!mapdata::writeFile(tile, mapdata::tileJpeg(shade))) {
            error = "cannot write " + tile;
            return false;
        }
    }
    const std::string mapWindows = (root / "full" / "map_npc_monster_showtypes.json").string();
    const std::string json = mapWindowsJson(plan, "demo", width, height);
    if (!mapdata::writeFile(mapWindows, mapdata::Bytes(json.begin(), json.end()))) {
        error = "cannot write " + mapWindows;
        return false;
    }
    const std::string mini = (root / "map" / "map_mini" / "demo_mini.jpg").string();
    if (!mapdata::writeFile(mini, miniPicture(width, height, columns))) {
        error = "cannot write " + mini;
        return false;
    }
    const std::string glow = (root / "data" / "particle" / "circleDot.png").string();
    std::filesystem::create_directories(root / "data" / "particle", ec);
    if (!animdata::writeFile(glow, glowPicture())) {
        error = "cannot write " + glow;
        return false;
    }
    if (!writeItemIcons(root)) {
        error = "cannot write the item icons under " + rootPath;
        return false;
    }
    if (!writeFrames(root, assets, framesList)) {
        error = "cannot read " + framesList + " or write the placeholder art under " + rootPath;
        return false;
    }
    if (!writePictures(root, error)) return false;
    const std::filesystem::path fontList = std::filesystem::path(framesList).parent_path() / kFontListName;
    if (!writeFonts(root, fontList)) {
        error = "cannot write the fonts " + fontList.string() + " lists (" + kGlyphFont + ") under " + rootPath;
        return false;
    }
    return true;
}

}  // namespace demo
