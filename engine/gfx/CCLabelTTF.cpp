#include "gfx/CCLabelTTF.h"

#include <algorithm>
#include <cmath>

#include "gfx/CCFontMetrics.h"
#include "gfx/CCGLContext.h"
#include "gfx/CCTexture2D.h"

namespace cocos2d {

CCLabelTTF::CCLabelTTF()
    : m_pFontName("Helvetica"),
      m_fFontSize(12),
      m_tDimensions(CCSizeZero),
      m_hAlignment(kCCTextAlignmentCenter),
      m_vAlignment(kCCVerticalTextAlignmentTop),
      m_shadowEnabled(false),
      m_shadowOffset(CCSizeZero),
      m_shadowOpacity(0),
      m_shadowBlur(0),
      m_strokeEnabled(false),
      m_strokeColor(ccWHITE),
      m_strokeSize(0),
      m_textFillColor(ccWHITE),
      m_lineCount(0) {}

CCLabelTTF::~CCLabelTTF() = default;

CCLabelTTF* CCLabelTTF::create() {
    auto* label = new CCLabelTTF();
    if (!label->init()) {
        delete label;
        return nullptr;
    }
    label->autorelease();
    return label;
}

CCLabelTTF* CCLabelTTF::create(const char* string, const char* fontName, float fontSize) {
    return create(string, fontName, fontSize, CCSizeZero, kCCTextAlignmentCenter, kCCVerticalTextAlignmentTop);
}

CCLabelTTF* CCLabelTTF::create(const char* string, const char* fontName, float fontSize, const CCSize& dimensions,
                               CCTextAlignment hAlignment) {
    return create(string, fontName, fontSize, dimensions, hAlignment, kCCVerticalTextAlignmentTop);
}

CCLabelTTF* CCLabelTTF::create(const char* string, const char* fontName, float fontSize, const CCSize& dimensions,
                               CCTextAlignment hAlignment, CCVerticalTextAlignment vAlignment) {
    auto* label = new CCLabelTTF();
    if (!label->initWithString(string, fontName, fontSize, dimensions, hAlignment, vAlignment)) {
        delete label;
        return nullptr;
    }
    label->autorelease();
    return label;
}

bool CCLabelTTF::init() { return initWithString("", "Helvetica", 12); }

bool CCLabelTTF::initWithString(const char* string, const char* fontName, float fontSize) {
    return initWithString(string, fontName, fontSize, CCSizeZero, kCCTextAlignmentLeft, kCCVerticalTextAlignmentTop);
}

bool CCLabelTTF::initWithString(const char* string, const char* fontName, float fontSize, const CCSize& dimensions,
                                CCTextAlignment hAlignment) {
    return initWithString(string, fontName, fontSize, dimensions, hAlignment, kCCVerticalTextAlignmentTop);
}

bool CCLabelTTF::initWithString(const char* string, const char* fontName, float fontSize, const CCSize& dimensions,
                                CCTextAlignment hAlignment, CCVerticalTextAlignment vAlignment) {
    if (!CCSprite::init()) return false;
    m_tDimensions = CCSizeMake(std::max(0.0f, dimensions.width), std::max(0.0f, dimensions.height));
    m_hAlignment = hAlignment;
    m_vAlignment = vAlignment;
    m_pFontName = fontName ? fontName : "Helvetica";
    m_fFontSize = fontSize;
    m_string.clear();
    setString(string ? string : "");
    return true;
}

void CCLabelTTF::setString(const char* label) {
    std::string text = label ? label : "";
    if (text == m_string && m_lineCount > 0) return;
    m_string = text;
    updateTexture();
}

void CCLabelTTF::setHorizontalAlignment(CCTextAlignment alignment) {
    if (alignment == m_hAlignment) return;
    m_hAlignment = alignment;
    updateTexture();
}

void CCLabelTTF::setVerticalAlignment(CCVerticalTextAlignment alignment) {
    if (alignment == m_vAlignment) return;
    m_vAlignment = alignment;
    updateTexture();
}

void CCLabelTTF::setDimensions(const CCSize& dimensions) {
    if (dimensions.equals(m_tDimensions)) return;
    m_tDimensions = dimensions;
    updateTexture();
}

void CCLabelTTF::setFontSize(float fontSize) {
    if (fontSize == m_fFontSize) return;
    m_fFontSize = fontSize;
    updateTexture();
}

void CCLabelTTF::setFontName(const char* fontName) {
    std::string name = fontName ? fontName : "";
    if (name == m_pFontName) return;
    m_pFontName = name;
    updateTexture();
}

void CCLabelTTF::enableShadow(const CCSize& shadowOffset, float shadowOpacity, float shadowBlur, bool mustUpdateTexture) {
    m_shadowEnabled = true;
    m_shadowOffset = shadowOffset;
    m_shadowOpacity = shadowOpacity;
    m_shadowBlur = shadowBlur;
    if (mustUpdateTexture) updateTexture();
}

void CCLabelTTF::disableShadow(bool mustUpdateTexture) {
    if (!m_shadowEnabled) return;
    m_shadowEnabled = false;
    if (mustUpdateTexture) updateTexture();
}

void CCLabelTTF::enableStroke(const ccColor3B& strokeColor, float strokeSize, bool mustUpdateTexture) {
    m_strokeEnabled = true;
    m_strokeColor = strokeColor;
    m_strokeSize = strokeSize;
    if (mustUpdateTexture) updateTexture();
}

void CCLabelTTF::disableStroke(bool mustUpdateTexture) {
    if (!m_strokeEnabled) return;
    m_strokeEnabled = false;
    if (mustUpdateTexture) updateTexture();
}

void CCLabelTTF::setFontFillColor(const ccColor3B& tintColor, bool mustUpdateTexture) {
    m_textFillColor = tintColor;
    if (mustUpdateTexture) updateTexture();
}

bool CCLabelTTF::updateTexture() {
    CCTextLayout layout = ccLayoutText(m_string, m_pFontName.c_str(), m_fFontSize, m_tDimensions);
    m_lineCount = static_cast<unsigned int>(layout.lines.size());
    CCSize size = m_string.empty() && m_tDimensions.width <= 0 ? CCSizeZero : layout.size;

    std::vector<unsigned char> pixels;
    int w = 0, h = 0;
    CCTexture2D* texture = nullptr;
    if (size.width > 0 && size.height > 0 && CCGLContext::ensure() &&
        ccRasterizeText(layout, m_pFontName.c_str(), m_fFontSize, size, m_hAlignment, m_vAlignment, m_textFillColor,
                        m_shadowEnabled, m_shadowOffset, m_shadowEnabled ? std::clamp(m_shadowOpacity, 0.0f, 1.0f) : 0,
                        &pixels, &w, &h)) {
        texture = new CCTexture2D();
        if (texture->initWithData(pixels.data(), kCCTexture2DPixelFormat_RGBA8888, unsigned(w), unsigned(h), size)) {
            texture->setHasPremultipliedAlpha(true);
        } else {
            texture->release();
            texture = nullptr;
        }
    }
    setTexture(texture);
    CC_SAFE_RELEASE(texture);
    CCRect rect = CCRectZero;
    rect.size = size;
    setTextureRect(rect);
    return texture != nullptr;
}

}  // namespace cocos2d
