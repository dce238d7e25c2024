/*
 * Turns quads from nodes into GL triangles and logs each draw as a record that can be queried
 * after the frame. drawQuads() moves vertices into world points and collects them in m_pending as
 * long as the batch settings stay equal; flush() then sends them in one call. Whatever would
 * change where or how the held quads land, such as scissor, viewport or an offscreen target, has
 * to flush first. beginFrame() clears and sets the projection, endFrame() sends the rest and
 * publishes the log. Without a ready context the logging still works and the GL calls are skipped.
 */
#include "gfx/CCGLRenderer.h"

#include <algorithm>
#include <cstring>

#include <GLES2/gl2.h>

#include "core/CCDirector.h"
#include "core/CCEGLView.h"
#include "core/CCNode.h"
#include "gfx/CCGLContext.h"
#include "gfx/CCGLProgram.h"
#include "gfx/CCImage.h"
#include "gfx/CCTexture2D.h"
#include "gfx/CCTextureCache.h"
#include "gfx/ccGLStateCache.h"

namespace cocos2d {

namespace {

constexpr int kDefaultFrameWidth = 960;
constexpr int kDefaultFrameHeight = 640;

// Rectangles that only touch count as empty: x from 0 to 10 against 10 to 20 gives x0 = x1 = 10
// and a zero size.
CCRect intersect(const CCRect& a, const CCRect& b) {
    float x0 = std::max(a.getMinX(), b.getMinX());
    float y0 = std::max(a.getMinY(), b.getMinY());
    float x1 = std::min(a.getMaxX(), b.getMaxX());
    float y1 = std::min(a.getMaxY(), b.getMaxY());
    if (x1 <= x0 || y1 <= y0) return CCRect(x0, y0, 0, 0);
    return CCRect(x0, y0, x1 - x0, y1 - y0);
}

CCEGLView* view() { return CCEGLView::sharedOpenGLView(); }

// From client memory, under the GL state the caller set; texels, when not null, one a vertex.
void drawTriangles(const std::vector<ccV3F_C4B_T2F>& vertices, const ccTexelRect* texels) {
    ccGLEnableVertexAttribs(kCCVertexAttribFlag_PosColorTex);
    // Texel rectangles run parallel to the vertices, one entry per vertex. Their two arrays are
    // switched with raw GL calls, outside the flag mask used for the other three.
    if (texels) {
        const auto rectStride = GLsizei(sizeof(ccTexelRect));
        const char* rects = reinterpret_cast<const char*>(texels);
        glEnableVertexAttribArray(kCCVertexAttrib_TexelRect);
        glEnableVertexAttribArray(kCCVertexAttrib_TexelScale);
        glVertexAttribPointer(kCCVertexAttrib_TexelRect, 4, GL_FLOAT, GL_FALSE, rectStride, rects + offsetof(ccTexelRect, x));
        glVertexAttribPointer(kCCVertexAttrib_TexelScale, 2, GL_FLOAT, GL_FALSE, rectStride, rects + offsetof(ccTexelRect, invW));
    }
    const auto stride = GLsizei(sizeof(ccV3F_C4B_T2F));
    const char* base = reinterpret_cast<const char*>(vertices.data());
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glVertexAttribPointer(kCCVertexAttrib_Position, 3, GL_FLOAT, GL_FALSE, stride, base + offsetof(ccV3F_C4B_T2F, x));
    glVertexAttribPointer(kCCVertexAttrib_Color, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, base + offsetof(ccV3F_C4B_T2F, color));
    glVertexAttribPointer(kCCVertexAttrib_TexCoords, 2, GL_FLOAT, GL_FALSE, stride, base + offsetof(ccV3F_C4B_T2F, u));
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(vertices.size()));
    CHECK_GL_ERROR_DEBUG();
    if (texels) {
        glDisableVertexAttribArray(kCCVertexAttrib_TexelRect);
        glDisableVertexAttribArray(kCCVertexAttrib_TexelScale);
        // Quads without rectangles read zeros: the program's plain path.
        glVertexAttrib4f(kCCVertexAttrib_TexelRect, 0, 0, 0, 0);
        glVertexAttrib4f(kCCVertexAttrib_TexelScale, 0, 0, 0, 0);
    }
    // The arrays point into client memory the caller reuses or frees; leave none enabled behind.
    ccGLEnableVertexAttribs(kCCVertexAttribFlag_None);
}

}  // namespace

// Cuts the rectangle by the target and then by the scissor. A target without area is taken as no
// limit. For example, a 100 × 100 rectangle at the origin in a 960 × 640 target with a 50 × 50
// clip at (90, 0) leaves 10 × 50 at (90, 0).
CCRect CCDrawRecord::visibleRect() const {
    if (worldRect.size.width <= 0 || worldRect.size.height <= 0) return CCRect(worldRect.origin.x, worldRect.origin.y, 0, 0);
    CCRect shown = target.size.width > 0 && target.size.height > 0 ? intersect(worldRect, target) : worldRect;
    return clipped ? intersect(shown, clip) : shown;
}

bool CCDrawRecord::isVisible() const {
    CCRect r = visibleRect();
    return r.size.width > 0 && r.size.height > 0 && opacity > 0;
}

CCGLRenderer* CCGLRenderer::sharedRenderer() {
    static CCGLRenderer* renderer = [] {
        static CCGLRenderer shared;
        // Registers flush() as the hook for sending held quads. The renderer is static, so the
        // lambda needs no capture, and the enclosing initialiser sets the hook just once.
        ccGLSetPendingDrawFlush([] { shared.flush(); });
        return &shared;
    }();
    return renderer;
}

void CCGLRenderer::ensureInstalled() {
    if (!CCRenderer::current()) CCRenderer::install(sharedRenderer());
}

void CCGLRenderer::applyScreenProjection() {
    int fbw = CCGLContext::framebufferWidth(), fbh = CCGLContext::framebufferHeight();
    CCEGLView* v = view();
    float sx = v && v->getScaleX() > 0 ? v->getScaleX() : 1.0f;
    float sy = v && v->getScaleY() > 0 ? v->getScaleY() : 1.0f;
    CCPoint origin = v ? v->getViewPortRect().origin : CCPointZero;
    // points -> pixels: origin + p * scale; pixels -> clip space over the framebuffer.
    CCMat4 toPixels = CCMat4::identity();
    toPixels.m[0] = sx;
    toPixels.m[5] = sy;
    toPixels.m[12] = origin.x;
    toPixels.m[13] = origin.y;
    // The right-hand matrix applies first. With scale 2 and origin (10, 20), point (100, 50)
    // becomes pixel (210, 120), and 210 of 960 pixels across is -0.5625 in clip space.
    ccGLSetProjection(CCMat4::ortho(0, float(fbw), 0, float(fbh)) * toPixels);
}

void CCGLRenderer::beginFrame() {
    flush();
    m_drawCalls = 0;
    m_current.clear();
    m_offscreenDepth = 0;
    m_offscreenTargets.clear();
    if (!CCGLContext::ensure()) return;
    CCEGLView* v = view();
    int w = kDefaultFrameWidth, h = kDefaultFrameHeight;
    if (v && v->getFrameSize().width >= 1 && v->getFrameSize().height >= 1) {
        w = int(v->getFrameSize().width);
        h = int(v->getFrameSize().height);
    }
    CCGLContext::setFramebufferSize(w, h);
    CCGLContext::bindDefaultFramebuffer();
    // glClear obeys the scissor box, so a test left on would leave part of the old frame.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glClearColor(m_clear.r, m_clear.g, m_clear.b, m_clear.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    ccGLBlendFunc(CC_BLEND_SRC, CC_BLEND_DST);
    applyScreenProjection();
}

void CCGLRenderer::endFrame() {
    // Must come before the counter is copied, or the last batch would be missing from it.
    flush();
    m_lastDrawCalls = m_drawCalls;
    if (CCGLContext::isReady()) {
        glDisable(GL_SCISSOR_TEST);
        glFlush();
    }
    m_last = m_current;
}

void CCGLRenderer::setScissorEnabled(bool enabled) {
    flush();
    m_scissorFallback = enabled;
    if (!CCGLContext::isReady()) return;
    if (enabled) glEnable(GL_SCISSOR_TEST);
    else glDisable(GL_SCISSOR_TEST);
}

bool CCGLRenderer::isScissorEnabled() {
    // The game turns the test on and off with raw GL calls, so GL is the truth.
    if (!CCGLContext::isReady()) return m_scissorFallback;
    return glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
}

void CCGLRenderer::setScissorInPixels(const CCRect& rect) {
    flush();
    m_scissorFallbackRect = rect;
    if (!CCGLContext::isReady()) return;
    // Sizes are clamped at 0 because glScissor rejects negative ones; fractions are cut off.
    glScissor(GLint(rect.origin.x), GLint(rect.origin.y), GLsizei(std::max(0.0f, rect.size.width)),
              GLsizei(std::max(0.0f, rect.size.height)));
}

CCRect CCGLRenderer::getScissorInPixels() {
    if (!CCGLContext::isReady()) return m_scissorFallbackRect;
    GLint box[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_SCISSOR_BOX, box);
    return CCRect(float(box[0]), float(box[1]), float(box[2]), float(box[3]));
}

void CCGLRenderer::setViewportInPixels(const CCRect& rect) {
    // A batch does not store the viewport, so held quads have to go out under the old one.
    flush();
    if (!CCGLContext::isReady()) return;
    glViewport(GLint(rect.origin.x), GLint(rect.origin.y), GLsizei(rect.size.width), GLsizei(rect.size.height));
}

// The inverse of the mapping in applyScreenProjection(): with scale 2 and origin (10, 20), a 100 ×
// 60 pixel rectangle at (210, 120) becomes 50 × 30 points at (100, 50).
CCRect CCGLRenderer::pixelsToPoints(const CCRect& pixels) const {
    CCEGLView* v = view();
    float sx = v && v->getScaleX() > 0 ? v->getScaleX() : 1.0f;
    float sy = v && v->getScaleY() > 0 ? v->getScaleY() : 1.0f;
    CCPoint origin = v ? v->getViewPortRect().origin : CCPointZero;
    return CCRect((pixels.origin.x - origin.x) / sx, (pixels.origin.y - origin.y) / sy, pixels.size.width / sx,
                  pixels.size.height / sy);
}

void CCGLRenderer::record(CCNode* node, const char* kind, const CCRect& localRect, CCGLProgram* program,
                          ccBlendFunc blend, unsigned char opacity) {
    // The node draws with its own GL calls next: what is held back goes first.
    flush();
    logQuads(node, kind, localRect, program, blend, opacity);
}

// Stores the bounds after the current transform, with scissor box and framebuffer converted to
// points, so that visibleRect() compares like with like. Inside an offscreen pass the innermost
// pushed target is used instead of the framebuffer.
void CCGLRenderer::logQuads(CCNode* node, const char* kind, const CCRect& localRect, CCGLProgram* program,
                            ccBlendFunc blend, unsigned char opacity) {
    CCDrawRecord r;
    r.node = node;
    r.kind = kind ? kind : "";
    r.worldRect = CCRectApplyAffineTransform(localRect, CCRenderer::currentTransform());
    r.clipped = isScissorEnabled();
    if (r.clipped) r.clip = pixelsToPoints(getScissorInPixels());
    r.program = program ? program->getKey() : "";
    r.blend = blend;
    r.opacity = opacity;
    r.offscreen = m_offscreenDepth > 0;
    if (!m_offscreenTargets.empty()) r.target = m_offscreenTargets.back();
    else r.target = pixelsToPoints(CCRect(0, 0, float(CCGLContext::framebufferWidth()), float(CCGLContext::framebufferHeight())));
    m_current.push_back(r);
}

void CCGLRenderer::drawQuads(CCNode* node, const char* kind, const ccV3F_C4B_T2F_Quad* quads, unsigned count,
                             CCTexture2D* texture, CCGLProgram* program, ccBlendFunc blend, unsigned char opacity,
                             const ccTexelRect* texels) {
    if (!quads || count == 0) return;
    float x0 = quads[0].bl.x, y0 = quads[0].bl.y, x1 = x0, y1 = y0;
    for (unsigned i = 0; i < count; ++i)
        for (const ccV3F_C4B_T2F* v : {&quads[i].bl, &quads[i].br, &quads[i].tl, &quads[i].tr}) {
            x0 = std::min(x0, v->x);
            y0 = std::min(y0, v->y);
            x1 = std::max(x1, v->x);
            y1 = std::max(y1, v->y);
        }
    // Logged as a node of its own, whether or not its quads share a draw.
    logQuads(node, kind, CCRect(x0, y0, x1 - x0, y1 - y0), program, blend, opacity);
    if (!CCGLContext::isReady() || !program || !program->isLinked()) return;
    if (!texture) texture = CCTextureCache::sharedTextureCache()->whiteTexture();
    if (!m_batching) {
        drawEach(quads, count, texture, program, blend, texels);
        return;
    }
    // These are the settings that the held quads share. The node's transform is not among them,
    // because it is applied to the vertices here; this is what lets different nodes share a draw.
    Batch batch;
    batch.program = program->getProgram();
    batch.mvp = program->getUniformMVP();
    batch.texture = texture ? texture->getName() : 0;
    batch.blend = blend;
    batch.scissor = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
    if (batch.scissor) glGetIntegerv(GL_SCISSOR_BOX, batch.box);
    batch.texels = texels != nullptr;
    // Sent before m_batch is replaced, because flush() draws with the settings in m_batch.
    if (!m_pending.empty() && !(batch == m_batch)) flush();
    m_batch = batch;
    // Placed in world points as the vertex shader would, so that one projection serves all.
    const CCAffineTransform& t = CCRenderer::currentTransform();
    const size_t at = m_pending.size();
    // Six vertices per quad: with 2 quads held (12 vertices), adding 3 grows the list to 30 and
    // writing starts at index 12.
    m_pending.resize(at + size_t(count) * 6);
    ccV3F_C4B_T2F* out = m_pending.data() + at;
    for (unsigned i = 0; i < count; ++i) {
        const ccV3F_C4B_T2F_Quad& q = quads[i];
        for (const ccV3F_C4B_T2F* v : {&q.bl, &q.br, &q.tl, &q.tl, &q.br, &q.tr}) {
            *out = *v;
            out->x = t.a * v->x + t.c * v->y + t.tx;
            out->y = t.b * v->x + t.d * v->y + t.ty;
            ++out;
        }
    }
    if (texels) {
        // Repeated for each of the quad's 6 vertices to keep both lists aligned.
        for (unsigned i = 0; i < count; ++i) m_pendingTexels.insert(m_pendingTexels.end(), 6, texels[i]);
    }
}

void CCGLRenderer::flush() {
    // The ccGL calls below may reach the hook set in sharedRenderer(); the flag stops that from
    // starting a second flush.
    if (m_flushing || m_pending.empty()) return;
    m_flushing = true;
    // Swapping empties the pending list before any GL call and keeps both buffers' memory for
    // reuse. If no context is ready, the held quads are dropped.
    m_sending.swap(m_pending);
    m_pending.clear();
    m_sendingTexels.swap(m_pendingTexels);
    m_pendingTexels.clear();
    if (CCGLContext::isReady()) {
        // The game may have changed the scissor with raw calls since the quads were queued. They
        // are drawn under the box that applied then, and the current state is put back afterwards.
        const bool scissorNow = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
        GLint boxNow[4] = {0, 0, 0, 0};
        glGetIntegerv(GL_SCISSOR_BOX, boxNow);
        const bool restore = scissorNow != m_batch.scissor ||
                             (m_batch.scissor && !std::equal(boxNow, boxNow + 4, m_batch.box));
        if (restore) {
            if (m_batch.scissor) {
                glEnable(GL_SCISSOR_TEST);
                glScissor(m_batch.box[0], m_batch.box[1], m_batch.box[2], m_batch.box[3]);
            } else {
                glDisable(GL_SCISSOR_TEST);
            }
        }
        ccGLUseProgram(m_batch.program);
        // Vertices are already in world points, so the projection alone serves as the
        // model-view-projection matrix.
        if (m_batch.mvp >= 0) glUniformMatrix4fv(m_batch.mvp, 1, GL_FALSE, ccGLProjection().m);
        ccGLBlendFunc(m_batch.blend.src, m_batch.blend.dst);
        ccGLBindTexture2D(m_batch.texture);
        drawTriangles(m_sending, m_batch.texels ? m_sendingTexels.data() : nullptr);
        ++m_drawCalls;
        if (restore) {
            if (scissorNow) glEnable(GL_SCISSOR_TEST);
            else glDisable(GL_SCISSOR_TEST);
            glScissor(boxNow[0], boxNow[1], boxNow[2], boxNow[3]);
        }
    }
    m_flushing = false;
}

void CCGLRenderer::setBatching(bool on) {
    flush();
    m_batching = on;
}

// Draws at once with untransformed vertices, leaving the node's transform to the matrix from
// setUniformsForBuiltins(). use() has to come before it, as that call writes to the current
// program.
void CCGLRenderer::drawEach(const ccV3F_C4B_T2F_Quad* quads, unsigned count, CCTexture2D* texture,
                            CCGLProgram* program, ccBlendFunc blend, const ccTexelRect* texels) {
    program->use();
    program->setUniformsForBuiltins();
    ccGLBlendFunc(blend.src, blend.dst);
    ccGLBindTexture2D(texture ? texture->getName() : 0);
    // Two triangles per quad.
    std::vector<ccV3F_C4B_T2F> vertices;
    vertices.reserve(size_t(count) * 6);
    for (unsigned i = 0; i < count; ++i) {
        const ccV3F_C4B_T2F_Quad& q = quads[i];
        for (const ccV3F_C4B_T2F* v : {&q.bl, &q.br, &q.tl, &q.tl, &q.br, &q.tr}) vertices.push_back(*v);
    }
    std::vector<ccTexelRect> rects;
    if (texels)
        for (unsigned i = 0; i < count; ++i) rects.insert(rects.end(), 6, texels[i]);
    drawTriangles(vertices, texels ? rects.data() : nullptr);
    ++m_drawCalls;
}


void CCGLRenderer::drawSolidQuad(CCNode* node, const CCSize& size, const ccColor4B colors[4], ccBlendFunc blend) {
    ccV3F_C4B_T2F_Quad quad{};
    quad.bl = {0, 0, 0, colors[0], 0, 0};
    quad.br = {size.width, 0, 0, colors[1], 1, 0};
    quad.tl = {0, size.height, 0, colors[2], 0, 1};
    quad.tr = {size.width, size.height, 0, colors[3], 1, 1};
    if (blend.src == GL_ONE) {
        // Colour layers hold plain colours; premultiplied blending needs them premultiplied.
        for (ccV3F_C4B_T2F* v : {&quad.bl, &quad.br, &quad.tl, &quad.tr}) {
            // Integer arithmetic rounds down: red 200 at alpha 128 gives 25600 / 255 = 100.
            v->color.r = static_cast<GLubyte>(v->color.r * v->color.a / 255);
            v->color.g = static_cast<GLubyte>(v->color.g * v->color.a / 255);
            v->color.b = static_cast<GLubyte>(v->color.b * v->color.a / 255);
        }
    }
    CCGLProgram* program = CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTextureColor);
    // The largest corner alpha is logged, so a gradient that fades to 0 on one side still counts
    // as visible.
    unsigned char opacity = std::max({colors[0].a, colors[1].a, colors[2].a, colors[3].a});
    drawQuads(node, "layer", &quad, 1, nullptr, program, blend, opacity);
}

// Call it before binding the offscreen framebuffer, so held quads still reach the old target; the
// binding itself is the caller's job. The size is stored as given and only used for the log.
void CCGLRenderer::pushOffscreen(const CCSize& size) {
    flush();
    ++m_offscreenDepth;
    m_offscreenTargets.push_back(CCRect(0, 0, size.width, size.height));
}

// Call it while the offscreen framebuffer is still bound, since held quads go to whichever one is
// bound. Extra pops are ignored.
void CCGLRenderer::popOffscreen() {
    flush();
    if (m_offscreenDepth > 0) --m_offscreenDepth;
    if (!m_offscreenTargets.empty()) m_offscreenTargets.pop_back();
}

const CCDrawRecord* CCGLRenderer::findInLastFrame(const CCNode* node) const {
    // Searched from the end, so a node drawn several times yields its last record. The pointer
    // holds until endFrame() replaces the log.
    for (auto it = m_last.rbegin(); it != m_last.rend(); ++it)
        if (it->node == node) return &*it;
    return nullptr;
}

bool CCGLRenderer::readFramePixels(std::vector<unsigned char>* rgba, int* width, int* height) {
    flush();
    if (!CCGLContext::isReady()) return false;
    int w = CCGLContext::framebufferWidth(), h = CCGLContext::framebufferHeight();
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    // The bound framebuffer may be a render texture's, so the default one is bound for the read
    // and the earlier one restored.
    glBindFramebuffer(GL_FRAMEBUFFER, CCGLContext::defaultFramebuffer());
    std::vector<unsigned char> bottomUp(size_t(w) * h * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
    rgba->resize(bottomUp.size());
    size_t row = size_t(w) * 4;
    // GL returns the bottom row first; with h = 640, output row 0 is copied from row 639.
    for (int y = 0; y < h; ++y) std::memcpy(rgba->data() + size_t(y) * row, bottomUp.data() + size_t(h - 1 - y) * row, row);
    *width = w;
    *height = h;
    return true;
}

bool CCGLRenderer::saveScreenshot(const std::string& path) {
    std::vector<unsigned char> pixels;
    int w = 0, h = 0;
    if (!readFramePixels(&pixels, &w, &h)) return false;
    CCImage image;
    if (!image.initWithImageData(pixels.data(), int(pixels.size()), CCImage::kFmtRawData, w, h)) return false;
    return image.saveToFile(path.c_str(), true);
}

}  // namespace cocos2d
