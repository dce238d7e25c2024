// A text label drawn with the font-metrics seam: the text is laid out (wrapped to the
// dimensions' width when one is set) and rendered into the label's texture.
#pragma once
#include <string>

#include "gfx/CCLabelPages.h"
#include "gfx/CCSprite.h"

namespace cocos2d {

class CCLabelProtocol {
public:
    virtual ~CCLabelProtocol() = default;
    virtual void setString(const char* label) = 0;
    virtual const char* getString() = 0;
};

class CCLabelTTF : public CCSprite, public CCLabelProtocol {
public:
    CCLabelTTF();
    ~CCLabelTTF() override;

    static CCLabelTTF* create();
    static CCLabelTTF* create(const char* string, const char* fontName, float fontSize);
    static CCLabelTTF* create(const char* string, const char* fontName, float fontSize, const CCSize& dimensions,
                              CCTextAlignment hAlignment);
    static CCLabelTTF* create(const char* string, const char* fontName, float fontSize, const CCSize& dimensions,
                              CCTextAlignment hAlignment, CCVerticalTextAlignment vAlignment);

    bool init() override;
    bool initWithString(const char* string, const char* fontName, float fontSize);
    bool initWithString(const char* string, const char* fontName, float fontSize, const CCSize& dimensions,
                        CCTextAlignment hAlignment);
    bool initWithString(const char* string, const char* fontName, float fontSize, const CCSize& dimensions,
                        CCTextAlignment hAlignment, CCVerticalTextAlignment vAlignment);

    void setString(const char* label) override;
    const char* getString() override { return m_string.c_str(); }

    CCTextAlignment getHorizontalAlignment() const { return m_hAlignment; }
    void setHorizontalAlignment(CCTextAlignment alignment);
    CCVerticalTextAlignment getVerticalAlignment() const { return m_vAlignment; }
    void setVerticalAlignment(CCVerticalTextAlignment alignment);
    const CCSize& getDimensions() const { return m_tDimensions; }
    void setDimensions(const CCSize& dimensions);
    float getFontSize() const { return m_fFontSize; }
    void setFontSize(float fontSize);
    const char* getFontName() const { return m_pFontName.c_str(); }
    void setFontName(const char* fontName);

    void enableShadow(const CCSize& shadowOffset, float shadowOpacity, float shadowBlur, bool mustUpdateTexture = true);
    void disableShadow(bool mustUpdateTexture = true);
    bool isShadowEnabled() const { return m_shadowEnabled; }
    const CCSize& getShadowOffset() const { return m_shadowOffset; }
    float getShadowOpacity() const { return m_shadowOpacity; }
    float getShadowBlur() const { return m_shadowBlur; }
    void enableStroke(const ccColor3B& strokeColor, float strokeSize, bool mustUpdateTexture = true);
    void disableStroke(bool mustUpdateTexture = true);
    bool isStrokeEnabled() const { return m_strokeEnabled; }
    void setFontFillColor(const ccColor3B& tintColor, bool mustUpdateTexture = true);
    const ccColor3B& getFontFillColor() const { return m_textFillColor; }

    // Lines as laid out for the current text (after wrapping).
    unsigned int getLineCount() const { return m_lineCount; }

    // On, and while its program samples in texels, the label's picture goes on the shared label
    // pages (a texture of its own where it does not fit) and it draws in texels, so that such
    // labels one after another share a draw. Set it before the text.
    void setSharesPages(bool on);
    bool sharesPages() const { return m_sharesPages; }
    // Where the picture is; page is null when the label has a texture of its own.
    const CCLabelPages::Slot& pageSlot() const { return m_slot; }

    void draw() override;

protected:
    const char* drawKind() const override { return "label"; }
    bool updateTexture();

    std::string m_string;
    std::string m_pFontName;
    float m_fFontSize;
    CCSize m_tDimensions;
    CCTextAlignment m_hAlignment;
    CCVerticalTextAlignment m_vAlignment;
    bool m_shadowEnabled;
    CCSize m_shadowOffset;
    float m_shadowOpacity;
    float m_shadowBlur;
    bool m_strokeEnabled;
    ccColor3B m_strokeColor;
    float m_strokeSize;
    ccColor3B m_textFillColor;
    unsigned int m_lineCount;
    bool m_sharesPages = false;
    bool m_inTexels = false;  // the picture was made for drawing in texels
    CCLabelPages::Slot m_slot;
};

}  // namespace cocos2d
