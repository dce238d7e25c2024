// Labels over bitmap fonts in the AngelCode text ".fnt" format, and character-atlas labels.
#pragma once
#include <map>
#include <string>

#include "gfx/CCLabelTTF.h"
#include "gfx/CCSpriteBatchNode.h"

namespace cocos2d {

enum { kCCLabelAutomaticWidth = -1 };

struct ccBMFontDef {
    unsigned int charID = 0;
    CCRect rect;
    short xOffset = 0;
    short yOffset = 0;
    short xAdvance = 0;
};

// A parsed ".fnt": glyphs, kerning, line height and the page image (one page).
class CCBMFontConfiguration : public CCObject {
public:
    // Null when the file is missing or has no usable glyphs; cached by path.
    static CCBMFontConfiguration* create(const char* fntFile);
    bool initWithFNTfile(const char* fntFile);
    // Parses the text of a ".fnt"; the page image is taken next to fntPath.
    bool initWithData(const std::string& text, const std::string& fntPath);

    const std::map<unsigned int, ccBMFontDef>& glyphs() const { return m_glyphs; }
    int kerning(unsigned int first, unsigned int second) const;
    int getCommonHeight() const { return m_commonHeight; }
    int getBase() const { return m_base; }
    const std::string& getAtlasName() const { return m_atlasName; }

    static void purgeCachedData();

    // A file may not define more glyphs than this.
    static constexpr size_t kMaxGlyphs = 65536;

private:
    std::map<unsigned int, ccBMFontDef> m_glyphs;
    std::map<uint64_t, int> m_kerning;
    int m_commonHeight = 0;
    int m_base = 0;
    std::string m_atlasName;
};

class CCLabelBMFont : public CCSpriteBatchNode, public CCLabelProtocol, public CCRGBAProtocol {
public:
    CCLabelBMFont();
    ~CCLabelBMFont() override;

    // Null when the font file cannot be read.
    static CCLabelBMFont* create(const char* str, const char* fntFile, float width = kCCLabelAutomaticWidth,
                                 CCTextAlignment alignment = kCCTextAlignmentLeft,
                                 const CCPoint& imageOffset = CCPointZero);
    static CCLabelBMFont* create();
    bool init() override;
    bool initWithString(const char* str, const char* fntFile, float width = kCCLabelAutomaticWidth,
                        CCTextAlignment alignment = kCCTextAlignmentLeft, const CCPoint& imageOffset = CCPointZero);

    void setString(const char* label) override;
    const char* getString() override { return m_sString.c_str(); }
    void setFntFile(const char* fntFile);
    const char* getFntFile() const { return m_sFntFile.c_str(); }
    void setAlignment(CCTextAlignment alignment);
    void setWidth(float width);
    void setAnchorPoint(const CCPoint& point) override;

    void setColor(const ccColor3B& color) override;
    const ccColor3B& getColor() override { return m_tColor; }
    unsigned char getOpacity() override { return m_cOpacity; }
    void setOpacity(unsigned char opacity) override;
    void setOpacityModifyRGB(bool modify) override;
    bool isOpacityModifyRGB() override { return m_bIsOpacityModifyRGB; }

    CCBMFontConfiguration* getConfiguration() { return m_pConfiguration; }

protected:
    void createFontChars();

    std::string m_sString;
    std::string m_sFntFile;
    CCBMFontConfiguration* m_pConfiguration;
    CCTextAlignment m_pAlignment;
    float m_fWidth;
    CCPoint m_tImageOffset;
    ccColor3B m_tColor;
    unsigned char m_cOpacity;
    bool m_bIsOpacityModifyRGB;
};

// A label whose characters are cells of one image (cells itemWidth × itemHeight, in rows,
// the first cell being startCharMap).
class CCLabelAtlas : public CCNode, public CCLabelProtocol, public CCRGBAProtocol, public CCTextureProtocol {
public:
    CCLabelAtlas();
    ~CCLabelAtlas() override;
    static CCLabelAtlas* create(const char* string, const char* charMapFile, unsigned int itemWidth,
                                unsigned int itemHeight, unsigned int startCharMap);
    bool initWithString(const char* string, const char* charMapFile, unsigned int itemWidth, unsigned int itemHeight,
                        unsigned int startCharMap);

    void setString(const char* label) override;
    const char* getString() override { return m_sString.c_str(); }
    void draw() override;

    void setColor(const ccColor3B& color) override { m_tColor = color; }
    const ccColor3B& getColor() override { return m_tColor; }
    unsigned char getOpacity() override { return m_cOpacity; }
    void setOpacity(unsigned char opacity) override { m_cOpacity = opacity; }
    CCTexture2D* getTexture() override { return m_pTexture; }
    void setTexture(CCTexture2D* texture) override;
    void setBlendFunc(ccBlendFunc blendFunc) override { m_tBlendFunc = blendFunc; }
    ccBlendFunc getBlendFunc() override { return m_tBlendFunc; }

protected:
    std::string m_sString;
    CCTexture2D* m_pTexture;
    unsigned int m_uItemWidth;
    unsigned int m_uItemHeight;
    unsigned int m_uMapStartChar;
    ccColor3B m_tColor;
    unsigned char m_cOpacity;
    ccBlendFunc m_tBlendFunc;
};

}  // namespace cocos2d
