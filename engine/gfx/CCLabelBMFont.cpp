/*
 * Draws text from bitmap images in two ways: one sprite per glyph of a parsed ".fnt", or quads cut
 * from an even grid of cells. A ".fnt" is parsed once into a configuration held in a process-wide
 * map, and its page image comes from the texture cache. New text, font, width or alignment
 * discards the glyph sprites and lays them out again, while colour and opacity go straight to the
 * existing sprites. The grid label keeps no sprites and works out its quads in each draw. Labels
 * hold their own reference to the configuration or texture they use.
 */
#include "gfx/CCLabelBMFont.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "core/ccMacros.h"
#include "gfx/CCFileUtils.h"
#include "gfx/CCFontMetrics.h"
#include "gfx/CCGLProgram.h"
#include "gfx/CCTexture2D.h"
#include "gfx/CCTextureCache.h"

namespace cocos2d {

namespace {

// Never destroyed: the configurations it holds live until purgeCachedData.
std::map<std::string, CCBMFontConfiguration*>& configurations() {
    static auto* cache = new std::map<std::string, CCBMFontConfiguration*>();
    return *cache;
}

// key=value pairs of one ".fnt" line; values may be quoted.
std::map<std::string, std::string> fields(const std::string& line) {
    // Splits a line such as page id=0 file="my font.png" into id → 0 and file → my font.png; the
    // quotes are what lets a value contain spaces. A word without '=', like the leading tag, gives
    // no entry, and a repeated key keeps its last value.
    std::map<std::string, std::string> out;
    size_t i = 0, n = line.size();
    while (i < n) {
        while (i < n && line[i] == ' ') ++i;
        size_t keyStart = i;
        while (i < n && line[i] != '=' && line[i] != ' ') ++i;
        if (i >= n || line[i] != '=') {
            while (i < n && line[i] != ' ') ++i;
            continue;
        }
        std::string key = line.substr(keyStart, i - keyStart);
        ++i;
        std::string value;
        if (i < n && line[i] == '"') {
            size_t close = line.find('"', i + 1);
            // An unclosed quote runs to the end of the line. i then becomes n + 1, which still
            // ends the outer loop.
            if (close == std::string::npos) close = n;
            value = line.substr(i + 1, close - i - 1);
            i = close + 1;
        } else {
            size_t end = line.find(' ', i);
            if (end == std::string::npos) end = n;
            value = line.substr(i, end - i);
            i = end;
        }
        out[key] = value;
    }
    return out;
}

// Reads a field as a number that fits a short, so the casts in initWithData lose nothing: 40000
// comes back as 32767. A missing or non-numeric field reads as 0.
long number(const std::map<std::string, std::string>& f, const char* key) {
    auto it = f.find(key);
    if (it == f.end()) return 0;
    long v = std::strtol(it->second.c_str(), nullptr, 10);
    return std::clamp(v, -32768L, 32767L);
}

}  // namespace

// Returns a borrowed pointer: the reference from new stays with the cache, so a caller that keeps
// the configuration must retain it.
CCBMFontConfiguration* CCBMFontConfiguration::create(const char* fntFile) {
    if (!fntFile) return nullptr;
    // Keyed by the resolved path, so two names that lead to the same file share one configuration.
    std::string full = CCFileUtils::sharedFileUtils()->fullPathForFilename(fntFile);
    auto& cache = configurations();
    auto it = cache.find(full);
    if (it != cache.end()) return it->second;
    auto* config = new CCBMFontConfiguration();
    if (!config->initWithFNTfile(full.c_str())) {
        // A failed parse is not cached, so the next call for this path reads the file again.
        config->release();
        return nullptr;
    }
    cache[full] = config;
    return config;
}

// Gives up the cache's references only. A configuration that a label has retained lives on until
// that label lets go, and a later create parses the file anew.
void CCBMFontConfiguration::purgeCachedData() {
    for (auto& entry : configurations()) entry.second->release();
    configurations().clear();
}

bool CCBMFontConfiguration::initWithFNTfile(const char* fntFile) {
    std::string text = CCFileUtils::sharedFileUtils()->getStringFromFile(fntFile ? fntFile : "");
    if (text.empty()) {
        CCLog("not found bmfont text %s", fntFile ? fntFile : "");
        return false;
    }
    return initWithData(text, CCFileUtils::sharedFileUtils()->fullPathForFilename(fntFile));
}

// Goes line by line and picks the handler by the first word, so the order of the lines does not
// matter. Lines with another tag are ignored.
bool CCBMFontConfiguration::initWithData(const std::string& text, const std::string& fntPath) {
    m_glyphs.clear();
    m_kerning.clear();
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        // getline leaves the '\r' of Windows line endings, which would otherwise become part of
        // the last unquoted value.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::string tag = line.substr(0, line.find(' '));
        auto f = fields(line);
        if (tag == "common") {
            m_commonHeight = int(std::max(0L, number(f, "lineHeight")));
            m_base = int(number(f, "base"));
        } else if (tag == "page") {
            // Just page 0 is taken, since a label draws from a single texture.
            if (number(f, "id") == 0 && f.count("file")) {
                // A refused page name fails the whole font, whereas a bad char or kerning line is
                // merely skipped.
                if (!CCFileUtils::isSafeRelativeName(f["file"])) {
                    CCLog("bitmap font %s names a page outside its folder", fntPath.c_str());
                    return false;
                }
                m_atlasName = CCFileUtils::sharedFileUtils()->fullPathFromRelativeFile(f["file"].c_str(), fntPath.c_str());
            }
        } else if (tag == "char") {
            // Past the cap, further char lines are dropped and the font still loads with the
            // glyphs it has.
            if (m_glyphs.size() >= kMaxGlyphs) continue;
            ccBMFontDef def;
            // Parsed without number(), whose clamp would fold high code points together: 44032
            // would turn into 32767. The upper bound is the last Unicode code point.
            long id = std::strtol(f["id"].c_str(), nullptr, 10);
            if (id < 0 || id > 0x10FFFF) continue;
            def.charID = unsigned(id);
            // Negative positions and sizes become 0, while the offsets and the advance below keep
            // their sign, as glyphs may reach back over their neighbour.
            def.rect = CCRectMake(std::max(0L, number(f, "x")), std::max(0L, number(f, "y")),
                                  std::max(0L, number(f, "width")), std::max(0L, number(f, "height")));
            def.xOffset = short(number(f, "xoffset"));
            def.yOffset = short(number(f, "yoffset"));
            def.xAdvance = short(number(f, "xadvance"));
            m_glyphs[def.charID] = def;
        } else if (tag == "kerning") {
            long first = std::strtol(f["first"].c_str(), nullptr, 10);
            long second = std::strtol(f["second"].c_str(), nullptr, 10);
            if (first < 0 || second < 0 || first > 0x10FFFF || second > 0x10FFFF) continue;
            // The first character fills the high 32 bits and the second the low 32, so the pair
            // 65, 86 is stored under (65 << 32) | 86 and differs from 86, 65. kerning() must pack
            // its key the same way.
            m_kerning[(uint64_t(first) << 32) | uint64_t(second)] = int(number(f, "amount"));
        }
    }
    if (m_glyphs.empty() || m_atlasName.empty()) {
        CCLog("bitmap font %s has no glyphs or no page", fntPath.c_str());
        return false;
    }
    return true;
}

// Extra advance between two neighbours, in reading order; a pair the font does not list gives 0.
int CCBMFontConfiguration::kerning(unsigned int first, unsigned int second) const {
    auto it = m_kerning.find((uint64_t(first) << 32) | second);
    return it == m_kerning.end() ? 0 : it->second;
}

CCLabelBMFont::CCLabelBMFont()
    : m_pConfiguration(nullptr),
      m_pAlignment(kCCTextAlignmentLeft),
      m_fWidth(kCCLabelAutomaticWidth),
      m_tImageOffset(CCPointZero),
      m_tColor(ccWHITE),
      m_cOpacity(255),
      m_bIsOpacityModifyRGB(true) {
    CCGLRenderer::ensureInstalled();
}

// Drops the reference taken by initWithString or setFntFile.
CCLabelBMFont::~CCLabelBMFont() { CC_SAFE_RELEASE(m_pConfiguration); }

CCLabelBMFont* CCLabelBMFont::create() {
    auto* label = new CCLabelBMFont();
    if (!label->init()) {
        delete label;
        return nullptr;
    }
    label->autorelease();
    return label;
}

// The label comes back autoreleased, so the caller has to retain it or add it to a parent to keep
// it. A label whose init fails has not been handed to the pool yet and is deleted directly.
CCLabelBMFont* CCLabelBMFont::create(const char* str, const char* fntFile, float width, CCTextAlignment alignment,
                                     const CCPoint& imageOffset) {
    auto* label = new CCLabelBMFont();
    if (!label->initWithString(str, fntFile, width, alignment, imageOffset)) {
        delete label;
        return nullptr;
    }
    label->autorelease();
    return label;
}

// Sets up a label without a font. Text given to it is stored but not laid out until setFntFile
// brings a configuration.
bool CCLabelBMFont::init() { return initWithString(nullptr, nullptr); }

bool CCLabelBMFont::initWithString(const char* str, const char* fntFile, float width, CCTextAlignment alignment,
                                   const CCPoint& imageOffset) {
    CCTexture2D* texture = nullptr;
    CCBMFontConfiguration* config = nullptr;
    if (fntFile && *fntFile) {
        config = CCBMFontConfiguration::create(fntFile);
        if (!config) {
            CCLog("not found bmfont text %s", fntFile);
            return false;
        }
        texture = CCTextureCache::sharedTextureCache()->addImage(config->getAtlasName().c_str());
        if (!texture) {
            CCLog("bitmap font page %s cannot be loaded", config->getAtlasName().c_str());
            return false;
        }
        m_sFntFile = fntFile;
    }
    if (!CCSpriteBatchNode::initWithTexture(texture, 0)) return false;
    // Retained before the old one is released, so that a second init with the same font cannot
    // drop the last reference in between.
    CC_SAFE_RETAIN(config);
    CC_SAFE_RELEASE(m_pConfiguration);
    m_pConfiguration = config;
    m_fWidth = width;
    m_pAlignment = alignment;
    m_tImageOffset = imageOffset;
    m_cOpacity = 255;
    m_tColor = ccWHITE;
    // With premultiplied pixels the colour has to fade along with the alpha, so the starting value
    // follows the texture.
    m_bIsOpacityModifyRGB = texture && texture->hasPremultipliedAlpha();
    CCNode::setAnchorPoint(ccp(0.5f, 0.5f));
    // Forgetting the old text makes setString see any non-empty string as a change, so a second
    // init rebuilds the sprites even for the same words.
    m_sString.clear();
    setString(str ? str : "");
    return true;
}

// Null counts as empty text. Text that produced no sprites, for example because the font lacks its
// characters, is laid out again on each call, since the early return wants children to be present.
void CCLabelBMFont::setString(const char* label) {
    // Copied before m_sString changes, so the pointer from getString() may be passed back in.
    std::string text = label ? label : "";
    // Labels bound to a value set their text every frame; rebuild only on a change.
    if (text == m_sString && (getChildrenCount() > 0 || text.empty()) && m_obContentSize.height > 0) return;
    m_sString = text;
    createFontChars();
}

// Loads the configuration and its page before touching any member, so on failure the label keeps
// its current font and sprites. Null or the current name does nothing.
void CCLabelBMFont::setFntFile(const char* fntFile) {
    if (!fntFile || m_sFntFile == fntFile) return;
    CCBMFontConfiguration* config = CCBMFontConfiguration::create(fntFile);
    if (!config) {
        CCLog("not found bmfont text %s", fntFile);
        return;
    }
    CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(config->getAtlasName().c_str());
    if (!texture) return;
    m_sFntFile = fntFile;
    config->retain();
    CC_SAFE_RELEASE(m_pConfiguration);
    m_pConfiguration = config;
    // Has to come before createFontChars, which cuts the glyph sprites from m_pobTexture.
    setTexture(texture);
    createFontChars();
}

void CCLabelBMFont::setAlignment(CCTextAlignment alignment) {
    m_pAlignment = alignment;
    createFontChars();
}

// Zero or a negative width means as wide as the longest line. A positive width sets the space for
// alignment and does not wrap the text; lines break at '\n' alone.
void CCLabelBMFont::setWidth(float width) {
    m_fWidth = width;
    createFontChars();
}

void CCLabelBMFont::setAnchorPoint(const CCPoint& point) { CCNode::setAnchorPoint(point); }

// Lays out the whole text from scratch in two passes: the first measures the lines, the second
// places a sprite per glyph. Both must treat newlines, missing glyphs and kerning alike, or the
// alignment would rest on wrong widths.
void CCLabelBMFont::createFontChars() {
    removeAllChildrenWithCleanup(true);
    if (!m_pConfiguration) {
        setContentSize(CCSizeZero);
        return;
    }
    // Glyphs are keyed by code point, so a character of several UTF-8 bytes must become one entry
    // first.
    std::u32string text = ccUtf8ToCodepoints(m_sString);
    const auto& glyphs = m_pConfiguration->glyphs();
    float lineHeight = float(m_pConfiguration->getCommonHeight());

    // Widths per line first, so lines can be aligned inside the label.
    std::vector<float> lineWidths(1, 0.0f);
    // 0 stands for no left neighbour, as at the start of a line or after a missing glyph.
    unsigned prev = 0;
    for (char32_t cp : text) {
        if (cp == U'\n') {
            lineWidths.push_back(0);
            prev = 0;
            continue;
        }
        auto it = glyphs.find(unsigned(cp));
        if (it == glyphs.end()) {
            // Logged in this pass only; the second one skips the same character silently. It takes
            // up no width.
            CCLog("LabelBMFont: Attempted to use character not defined in this bitmap: %u", unsigned(cp));
            prev = 0;
            continue;
        }
        lineWidths.back() += float(it->second.xAdvance + m_pConfiguration->kerning(prev, unsigned(cp)));
        prev = unsigned(cp);
    }
    float width = m_fWidth > 0 ? m_fWidth : *std::max_element(lineWidths.begin(), lineWidths.end());
    float height = lineHeight * float(lineWidths.size());
    if (m_sString.empty()) width = height = 0;

    size_t line = 0;
    float penX = 0;
    prev = 0;
    int index = 0;
    // For a 20 wide line in a 50 wide label, free is 30: centred text starts at 15 and
    // right-aligned text at 30. A line wider than a fixed width gives a negative start and sticks
    // out on the left.
    auto lineStart = [&](size_t l) {
        float free = width - lineWidths[l];
        if (m_pAlignment == kCCTextAlignmentCenter) return free / 2;
        if (m_pAlignment == kCCTextAlignmentRight) return free;
        return 0.0f;
    };
    penX = lineStart(0);
    for (char32_t cp : text) {
        if (cp == U'\n') {
            ++line;
            penX = lineStart(line);
            prev = 0;
            continue;
        }
        auto it = glyphs.find(unsigned(cp));
        if (it == glyphs.end()) {
            prev = 0;
            continue;
        }
        const ccBMFontDef& def = it->second;
        penX += float(m_pConfiguration->kerning(prev, unsigned(cp)));
        CCRect rect = def.rect;
        // Moves the cell within the texture, for a font page that sits inside a larger image.
        rect.origin.x += m_tImageOffset.x;
        rect.origin.y += m_tImageOffset.y;
        // A glyph without area, typically the space, gets no sprite but still moves the pen and
        // uses up an index.
        if (rect.size.width > 0 && rect.size.height > 0) {
            CCSprite* glyph = CCSprite::createWithTexture(m_pobTexture, rect);
            if (glyph) {
                glyph->setOpacityModifyRGB(m_bIsOpacityModifyRGB);
                glyph->setColor(m_tColor);
                glyph->setOpacity(m_cOpacity);
                float top = height - float(line) * lineHeight;
                glyph->setPosition(ccp(penX + float(def.xOffset) + rect.size.width / 2,
                                       top - float(def.yOffset) - rect.size.height / 2));
                addChild(glyph, 0, index);
            }
        }
        penX += float(def.xAdvance);
        prev = unsigned(cp);
        ++index;
    }
    setContentSize(CCSizeMake(width, height));
}

// Recolours the sprites in place, without a new layout. The value is stored too, because
// createFontChars applies it to the sprites it makes later.
void CCLabelBMFont::setColor(const ccColor3B& color) {
    m_tColor = color;
    if (m_pChildren)
        for (unsigned i = 0; i < m_pChildren->count(); ++i)
            if (auto* rgba = dynamic_cast<CCRGBAProtocol*>(m_pChildren->objectAtIndex(i))) rgba->setColor(color);
}

void CCLabelBMFont::setOpacity(unsigned char opacity) {
    m_cOpacity = opacity;
    // The child array may be null while the label has no sprites.
    if (m_pChildren)
        for (unsigned i = 0; i < m_pChildren->count(); ++i)
            if (auto* rgba = dynamic_cast<CCRGBAProtocol*>(m_pChildren->objectAtIndex(i))) rgba->setOpacity(opacity);
}

void CCLabelBMFont::setOpacityModifyRGB(bool modify) {
    m_bIsOpacityModifyRGB = modify;
    if (m_pChildren)
        for (unsigned i = 0; i < m_pChildren->count(); ++i)
            if (auto* rgba = dynamic_cast<CCRGBAProtocol*>(m_pChildren->objectAtIndex(i))) rgba->setOpacityModifyRGB(modify);
}

CCLabelAtlas::CCLabelAtlas()
    : m_pTexture(nullptr),
      m_uItemWidth(0),
      m_uItemHeight(0),
      m_uMapStartChar(0),
      m_tColor(ccWHITE),
      m_cOpacity(255),
      m_tBlendFunc{CC_BLEND_SRC, CC_BLEND_DST} {
    CCGLRenderer::ensureInstalled();
}

CCLabelAtlas::~CCLabelAtlas() { CC_SAFE_RELEASE(m_pTexture); }

CCLabelAtlas* CCLabelAtlas::create(const char* string, const char* charMapFile, unsigned int itemWidth,
                                   unsigned int itemHeight, unsigned int startCharMap) {
    auto* label = new CCLabelAtlas();
    if (!label->initWithString(string, charMapFile, itemWidth, itemHeight, startCharMap)) {
        delete label;
        return nullptr;
    }
    label->autorelease();
    return label;
}

bool CCLabelAtlas::initWithString(const char* string, const char* charMapFile, unsigned int itemWidth,
                                  unsigned int itemHeight, unsigned int startCharMap) {
    // A cell size of 0 is refused because draw divides by the cell width.
    if (!CCNode::init() || itemWidth == 0 || itemHeight == 0) return false;
    CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(charMapFile);
    if (!texture) return false;
    setTexture(texture);
    m_uItemWidth = itemWidth;
    m_uItemHeight = itemHeight;
    m_uMapStartChar = startCharMap;
    setShaderProgram(CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTextureColor));
    // Comes after the cell size is stored, since setString computes the content size from it.
    setString(string);
    return true;
}

// Also picks the blend function to suit the texture's alpha, replacing one set earlier through
// setBlendFunc; a custom one must be set afterwards.
void CCLabelAtlas::setTexture(CCTexture2D* texture) {
    CC_SAFE_RETAIN(texture);
    CC_SAFE_RELEASE(m_pTexture);
    m_pTexture = texture;
    if (!texture || !texture->hasPremultipliedAlpha()) m_tBlendFunc = {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA};
    else m_tBlendFunc = {CC_BLEND_SRC, CC_BLEND_DST};
}

// Counts bytes, not characters: "12:30" with cells of 16 × 24 measures 80 × 24.
void CCLabelAtlas::setString(const char* label) {
    m_sString = label ? label : "";
    setContentSize(CCSizeMake(float(m_sString.size() * m_uItemWidth), float(m_uItemHeight)));
}

void CCLabelAtlas::draw() {
    if (!m_pTexture || m_sString.empty()) return;
    // At least one column, so a texture narrower than a cell does not lead to a division by 0
    // below.
    unsigned columns = std::max(1u, m_pTexture->getPixelsWide() / m_uItemWidth);
    float tw = float(m_pTexture->getPixelsWide()), th = float(m_pTexture->getPixelsHigh());
    bool premultiplied = m_pTexture->hasPremultipliedAlpha();
    ccColor4B color = ccc4(m_tColor.r, m_tColor.g, m_tColor.b, m_cOpacity);
    if (premultiplied) {
        // Premultiplied textures need the vertex colour scaled as well: 200 at opacity 128 becomes
        // 200 * 128 / 255 = 100.
        color.r = static_cast<unsigned char>(color.r * m_cOpacity / 255);
        color.g = static_cast<unsigned char>(color.g * m_cOpacity / 255);
        color.b = static_cast<unsigned char>(color.b * m_cOpacity / 255);
    }
    std::vector<ccV3F_C4B_T2F_Quad> quads;
    for (size_t i = 0; i < m_sString.size(); ++i) {
        int cell = int(static_cast<unsigned char>(m_sString[i])) - int(m_uMapStartChar);
        // A byte below the first mapped one draws nothing but leaves a gap, as x depends on i.
        if (cell < 0) continue;
        // With 128 wide textures, 16 wide cells and a start of 48, '9' (57) is cell 9: 8 columns
        // put it in column 1 of row 1, so left is 16 / 128 = 0.125.
        float left = float((unsigned(cell) % columns) * m_uItemWidth) / tw;
        float top = float((unsigned(cell) / columns) * m_uItemHeight) / th;
        float right = left + float(m_uItemWidth) / tw, bottom = top + float(m_uItemHeight) / th;
        float x = float(i * m_uItemWidth), w = float(m_uItemWidth), h = float(m_uItemHeight);
        ccV3F_C4B_T2F_Quad q{};
        // Row 0 is at the top of the image, so the lower corners take the larger texture
        // coordinate.
        q.bl = {x, 0, 0, color, left, bottom};
        q.br = {x + w, 0, 0, color, right, bottom};
        q.tl = {x, h, 0, color, left, top};
        q.tr = {x + w, h, 0, color, right, top};
        quads.push_back(q);
    }
    CCGLRenderer::sharedRenderer()->drawQuads(this, "label", quads.data(), unsigned(quads.size()), m_pTexture,
                                              getShaderProgram(), m_tBlendFunc, m_cOpacity);
}

}  // namespace cocos2d
