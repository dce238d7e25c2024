/*
 * Lets nodes be drawn into a texture, which is then shown through a sprite or read back as an
 * image. Initialisation builds a framebuffer with the texture as its colour buffer and a shared
 * depth and stencil buffer. begin() saves the current GL target, viewport, scissor switch and
 * projection and redirects drawing; end() puts them back. Different render textures may be nested,
 * but must end in reverse order because the saved projections share one stack. Quads queued in the
 * renderer are flushed before the target changes, or they would land in the wrong one.
 */
#include "gfx/CCRenderTexture.h"

#include <cstring>
#include <vector>

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include "core/CCRenderer.h"
#include "gfx/CCGLContext.h"
#include "gfx/CCGLRenderer.h"
#include "gfx/CCImage.h"
#include "gfx/CCSprite.h"
#include "gfx/ccGLStateCache.h"

namespace cocos2d {

namespace {
// Projections saved by nested begin()/end() pairs.
std::vector<CCMat4>& savedProjections() {
    static std::vector<CCMat4> stack;
    return stack;
}
}  // namespace

CCRenderTexture::CCRenderTexture() { CCGLRenderer::ensureInstalled(); }

CCRenderTexture::~CCRenderTexture() {
    // Restores the previous target first, since the framebuffer about to be deleted is still bound
    // while drawing is open.
    if (m_bBegun) end();
    CC_SAFE_RELEASE(m_pSprite);
    CC_SAFE_RELEASE(m_pTexture);
    // The names belong to the GL context, so without one there is nothing to delete.
    if (CCGLContext::isReady()) {
        if (m_uFBO) glDeleteFramebuffers(1, &m_uFBO);
        if (m_uDepthStencil) glDeleteRenderbuffers(1, &m_uDepthStencil);
    }
}

CCRenderTexture* CCRenderTexture::create(int w, int h, CCTexture2DPixelFormat format) {
    auto* rt = new CCRenderTexture();
    if (!rt->initWithWidthAndHeight(w, h, format)) {
        delete rt;
        return nullptr;
    }
    rt->autorelease();
    return rt;
}

bool CCRenderTexture::initWithWidthAndHeight(int w, int h, CCTexture2DPixelFormat format) {
    // The upper limit also keeps sizes in range: 8192 by 8192 pixels at 4 bytes is 268435456
    // bytes, which fits the int used in newCCImage().
    if (!CCNode::init() || w <= 0 || h <= 0 || w > 8192 || h > 8192) return false;
    if (!CCGLContext::ensure() || !CCGLContext::isGLThread()) return false;
    // Any requested format becomes RGBA8888, which the 4 bytes per pixel here and in newCCImage()
    // rely on.
    if (format != kCCTexture2DPixelFormat_RGBA8888) format = kCCTexture2DPixelFormat_RGBA8888;
    std::vector<unsigned char> zeros(size_t(w) * h * 4, 0);
    m_pTexture = new CCTexture2D();
    if (!m_pTexture->initWithData(zeros.data(), format, unsigned(w), unsigned(h), CCSizeMake(w, h))) return false;
    m_pTexture->setHasPremultipliedAlpha(true);

    CCGLRenderer::sharedRenderer()->flush();
    GLint previous = 0;
    // The binding is read, not assumed to be 0, because another render texture may be open at this
    // point.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGenFramebuffers(1, &m_uFBO);
    glBindFramebuffer(GL_FRAMEBUFFER, m_uFBO);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_pTexture->getName(), 0);
    glGenRenderbuffers(1, &m_uDepthStencil);
    glBindRenderbuffer(GL_RENDERBUFFER, m_uDepthStencil);
    // One packed buffer serves as both depth and stencil, so it is attached twice below. The
    // format comes from an OES extension and must match the texture's size.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8_OES, w, h);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_uDepthStencil);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_uDepthStencil);
    bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (complete) {
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    // Done before the failure check, so both outcomes leave the caller's framebuffer bound.
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
    if (!complete) {
        CCLog("Could not attach texture to framebuffer");
        return false;
    }
    m_width = w;
    m_height = h;
    m_pSprite = new CCSprite();
    m_pSprite->initWithTexture(m_pTexture);
    // The framebuffer's first row is the bottom one.
    m_pSprite->setFlipY(true);
    m_pSprite->setBlendFunc({CC_BLEND_SRC, CC_BLEND_DST});
    setContentSize(CCSizeMake(w, h));
    return true;
}

void CCRenderTexture::begin() {
    // A second begin() on an open object does nothing, so the first end() closes it.
    if (!m_uFBO || m_bBegun) return;
    m_bBegun = true;
    // Quads held back belong to the target drawn so far.
    CCGLRenderer::sharedRenderer()->flush();
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &m_nOldFBO);
    glGetIntegerv(GL_VIEWPORT, m_oldViewport);
    m_oldScissor = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
    // A clip rectangle set for the previous target would otherwise cut off drawing and clearing
    // here. Only the switch is saved, as the rectangle itself is not changed.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, m_uFBO);
    glViewport(0, 0, m_width, m_height);
    savedProjections().push_back(ccGLProjection());
    // One unit is one pixel with the origin at the bottom left: in a 256 by 128 texture, (256,
    // 128) is the top right corner. The identity transform below keeps the position of the
    // surrounding nodes out of it.
    ccGLSetProjection(CCMat4::ortho(0, float(m_width), 0, float(m_height)));
    CCRenderer::pushTransform(CCAffineTransformMakeIdentity());
    CCGLRenderer::sharedRenderer()->pushOffscreen(CCSizeMake(m_width, m_height));
}

void CCRenderTexture::beginWithClear(float r, float g, float b, float a) {
    begin();
    // When begin() refuses, the previous target is still bound and the clear would wipe that
    // instead.
    if (!m_bBegun) return;
    glClearColor(r, g, b, a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void CCRenderTexture::end() {
    if (!m_bBegun) return;
    m_bBegun = false;
    // Undoes the steps of begin() in reverse, starting with the one made last.
    CCGLRenderer::sharedRenderer()->popOffscreen();
    CCRenderer::popTransform();
    if (!savedProjections().empty()) {
        ccGLSetProjection(savedProjections().back());
        savedProjections().pop_back();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(m_nOldFBO));
    glViewport(m_oldViewport[0], m_oldViewport[1], m_oldViewport[2], m_oldViewport[3]);
    if (m_oldScissor) glEnable(GL_SCISSOR_TEST);
}

void CCRenderTexture::clear(float r, float g, float b, float a) {
    // Runs a complete begin and end pair of its own, so call it outside an open one.
    beginWithClear(r, g, b, a);
    end();
}

// The caller owns the returned image and must release it.
CCImage* CCRenderTexture::newCCImage(bool flipImage) {
    if (!m_uFBO || !CCGLContext::isReady()) return nullptr;
    CCGLRenderer::sharedRenderer()->flush();
    std::vector<unsigned char> bottomUp(size_t(m_width) * m_height * 4);
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, m_uFBO);
    // Rows must be packed without gaps to fit the buffer: under an alignment of 8, a 3 pixel row
    // of 12 bytes would take 16.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, m_width, m_height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
    std::vector<unsigned char> pixels(bottomUp.size());
    size_t row = size_t(m_width) * 4;
    for (int y = 0; y < m_height; ++y) {
        // GL returns the bottom row first. With flipImage and a height of 4, output row 0 comes
        // from row 3, which puts the top row first.
        int from = flipImage ? m_height - 1 - y : y;
        std::memcpy(pixels.data() + size_t(y) * row, bottomUp.data() + size_t(from) * row, row);
    }
    auto* image = new CCImage();
    if (!image->initWithImageData(pixels.data(), int(pixels.size()), CCImage::kFmtRawData, m_width, m_height, 8)) {
        image->release();
        return nullptr;
    }
    return image;
}

bool CCRenderTexture::saveToFile(const char* path) {
    // Flipped so that the file has its top row first.
    CCImage* image = newCCImage(true);
    if (!image) return false;
    bool ok = image->saveToFile(path, false);
    image->release();
    return ok;
}

void CCRenderTexture::visit() {
    if (!m_bVisible || !m_pSprite) return;
    // Shown through its sprite, placed like a child of this node.
    CCRenderer::pushTransform(CCAffineTransformConcat(nodeToParentTransform(), CCRenderer::currentTransform()));
    m_pSprite->visit();
    CCRenderer::popTransform();
}

}  // namespace cocos2d
