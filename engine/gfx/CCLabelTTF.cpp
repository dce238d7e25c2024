/*
 * Turns a string with its font, box, alignment and shadow into a picture and shows it as a sprite.
 * The setters record a value and, unless told to wait, call updateTexture(), which lays out the
 * text, rasterizes it and stores the pixels in a slot on the shared label pages or in a texture of
 * the label's own. draw() then takes the plain sprite path or sends a quad measured in texels. The
 * two agree through m_inTexels and m_slot, which record how the current picture was made and where
 * it lies.
 */
#include "gfx/CCLabelTTF.h"

#include <algorithm>
#include <cmath>

#include "gfx/CCFontMetrics.h"
#include "gfx/CCGLContext.h"
#include "gfx/CCGLProgram.h"
#include "gfx/CCGLRenderer.h"
#include "gfx/CCTexture2D.h"

namespace cocos2d {

// The left or centred alignment depends on the way in: init() and the three-argument
// initWithString() align left, while create() with a string centres.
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

// The pages keep a slot taken until it is handed back. m_slot may also be empty here, when the
// label had a texture of its own or no picture.
CCLabelTTF::~CCLabelTTF() { CCLabelPages::shared()->release(&m_slot); }

CCLabelTTF* CCLabelTTF::create() {
    auto* label = new CCLabelTTF();
    if (!label->init()) {
        // The object has not been autoreleased yet, so a failed init deletes it directly.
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
    // Negative sizes become 0, which means no wrapping width: a box of (-10, 30) is kept as (0,
    // 30).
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
    // m_lineCount is 0 before the first layout, so the first call goes through even for an empty
    // text, which already equals the cleared m_string.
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

// Passing false for mustUpdateTexture puts the rebuild off, so several style changes can share
// one: the last call passes true and picks up what the earlier ones stored.
void CCLabelTTF::enableShadow(const CCSize& shadowOffset, float shadowOpacity, float shadowBlur, bool mustUpdateTexture) {
    m_shadowEnabled = true;
    m_shadowOffset = shadowOffset;
    m_shadowOpacity = shadowOpacity;
    m_shadowBlur = shadowBlur;
    if (mustUpdateTexture) updateTexture();
}

void CCLabelTTF::disableShadow(bool mustUpdateTexture) {
    // A shadow that is already off ends the call before the rebuild, so changes put off by earlier
    // calls stay pending even when mustUpdateTexture is true.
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

// The colour is baked into the pixels, so it shows only after a rebuild; setting the same colour
// again still rebuilds.
void CCLabelTTF::setFontFillColor(const ccColor3B& tintColor, bool mustUpdateTexture) {
    m_textFillColor = tintColor;
    if (mustUpdateTexture) updateTexture();
}

// Makes the new picture completely before the old one is let go. False means there is no picture
// to show, which covers an empty text as well as a failure.
bool CCLabelTTF::updateTexture() {
    CCTextLayout layout = ccLayoutText(m_string, m_pFontName.c_str(), m_fFontSize, m_tDimensions);
    m_lineCount = static_cast<unsigned int>(layout.lines.size());
    // An empty text without a box width gets size zero and so no texture, while one with a width
    // keeps the size the layout gives it.
    CCSize size = m_string.empty() && m_tDimensions.width <= 0 ? CCSizeZero : layout.size;

    std::vector<unsigned char> pixels;
    int w = 0, h = 0;
    CCTexture2D* texture = nullptr;
    CCGLProgram* program = getShaderProgram();
    // Set before any of the steps that can fail, so a label without a picture also matches what
    // draw() expects and is not rebuilt on each frame.
    m_inTexels = m_sharesPages && program && program->samplesInTexels();
    CCLabelPages::Slot slot;
    // The size is tested first, so an empty label needs no GL context. The shadow opacity is
    // limited only for the rasterizer: 1.5 is drawn as 1, yet getShadowOpacity() still returns
    // 1.5.
    if (size.width > 0 && size.height > 0 && CCGLContext::ensure() &&
        ccRasterizeText(layout, m_pFontName.c_str(), m_fFontSize, size, m_hAlignment, m_vAlignment, m_textFillColor,
                        m_shadowEnabled, m_shadowOffset, m_shadowEnabled ? std::clamp(m_shadowOpacity, 0.0f, 1.0f) : 0,
                        &pixels, &w, &h)) {
        if (m_inTexels && CCLabelPages::shared()->place(pixels.data(), w, h, &slot)) {
            texture = slot.page;
            // The page belongs to the pages, so a reference is taken here to match the one a new
            // texture starts with; the single release after setTexture() then fits both branches.
            texture->retain();
        } else {
            texture = new CCTexture2D();
            if (texture->initWithData(pixels.data(), kCCTexture2DPixelFormat_RGBA8888, unsigned(w), unsigned(h), size)) {
                texture->setHasPremultipliedAlpha(true);
                // Drawn in texels, the program filters the texels itself, as it does on a page.
                if (m_inTexels) texture->setAliasTexParameters();
            } else {
                texture->release();
                texture = nullptr;
            }
        }
    }
    setTexture(texture);
    CC_SAFE_RELEASE(texture);
    // A new text takes a new slot; the old one is free once the label no longer shows it.
    CCLabelPages::shared()->release(&m_slot);
    // When nothing was placed this stores an empty slot, whose null page tells draw() that the
    // picture does not lie on a page.
    m_slot = slot;
    CCRect rect = CCRectZero;
    if (slot.page) rect.origin = CCPoint(float(slot.x), float(slot.y));
    rect.size = size;
    setTextureRect(rect);
    return texture != nullptr;
}

void CCLabelTTF::setSharesPages(bool on) {
    if (on == m_sharesPages) return;
    m_sharesPages = on;
    updateTexture();
}

void CCLabelTTF::draw() {
    CCGLProgram* program = getShaderProgram();
    // The same test as in updateTexture(), so one rebuild brings the two flags back in step and
    // later draws skip it.
    const bool inTexels = m_sharesPages && program && program->samplesInTexels();
    // The program changed since the picture was made: make it again for the new one.
    if (inTexels != m_inTexels) updateTexture();
    if (!m_inTexels || !m_pobTexture || m_pobBatchNode) {
        CCSprite::draw();
        return;
    }
    ccV3F_C4B_T2F_Quad quad = m_sQuad;
    // The corners are measured from the picture's own corner rather than as 0 to 1 fractions: a 40
    // by 20 label runs from (0, 0) to (40, 20), and a flip swaps the ends.
    float left = 0, right = m_obRect.size.width, top = 0, bottom = m_obRect.size.height;
    if (m_bFlipX) std::swap(left, right);
    if (m_bFlipY) std::swap(top, bottom);
    quad.bl.u = quad.tl.u = left;
    quad.br.u = quad.tr.u = right;
    quad.bl.v = quad.br.v = bottom;
    quad.tl.v = quad.tr.v = top;
    const bool onPage = m_slot.page != nullptr;
    // Tells the program where the picture starts, how large it is and the size of one texel. A
    // slot at (100, 50) on a texture 1024 wide gives the origin (100, 50) and a step of 1/1024; a
    // texture of its own starts at (0, 0) and is used whole.
    ccTexelRect texels{onPage ? float(m_slot.x) : 0.0f,
                       onPage ? float(m_slot.y) : 0.0f,
                       onPage ? float(m_slot.width) : float(m_pobTexture->getPixelsWide()),
                       onPage ? float(m_slot.height) : float(m_pobTexture->getPixelsHigh()),
                       1.0f / float(m_pobTexture->getPixelsWide()),
                       1.0f / float(m_pobTexture->getPixelsHigh())};
    CCGLRenderer::sharedRenderer()->drawQuads(this, drawKind(), &quad, 1, m_pobTexture, program, m_sBlendFunc,
                                              m_nOpacity, &texels);
}

}  // namespace cocos2d
