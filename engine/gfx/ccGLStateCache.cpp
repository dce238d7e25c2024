/*
 * Sets GL state while recording it in one static Cache, and builds the matrices for drawing. The
 * functions that change GL state first send held-back draws through the installed hook, then
 * return early unless CCGLContext::isReady(), and only then record the value and call GL. The
 * record is read back to restore blending and to supply the projection; it isn't used to skip GL
 * calls.
 */
#include "gfx/ccGLStateCache.h"

#include <cstdio>

#include "core/CCRenderer.h"
#include "gfx/CCGLContext.h"

namespace cocos2d {

namespace {

struct Cache {
    GLuint program = 0;
    GLenum blendSrc = GL_ONE;
    GLenum blendDst = GL_ONE_MINUS_SRC_ALPHA;
    // False until ccGLBlendFunc has run, and again after an invalidation; the pair above is
    // replayed only while this is true.
    bool blendKnown = false;
    GLuint textures[8] = {};
    unsigned attribs = 0;
    CCMat4 projection = CCMat4::identity();
};

Cache& cache() {
    static Cache c;
    return c;
}

void (*g_pendingDrawFlush)() = nullptr;

}  // namespace

void ccGLSetPendingDrawFlush(void (*flush)()) { g_pendingDrawFlush = flush; }

void ccGLFlushPendingDraws() {
    if (g_pendingDrawFlush) g_pendingDrawFlush();
}

CCMat4 CCMat4::identity() {
    CCMat4 r{};
    r.m[0] = r.m[5] = r.m[10] = r.m[15] = 1.0f;
    return r;
}

// Maps left..right and bottom..top to -1..1, so neither pair may be equal. With left 0 and right
// 480, m[0] is 2/480 and m[12] is -1: x = 0 lands on -1 and x = 480 on 1.
CCMat4 CCMat4::ortho(float left, float right, float bottom, float top) {
    CCMat4 r = identity();
    r.m[0] = 2.0f / (right - left);
    r.m[5] = 2.0f / (top - bottom);
    r.m[10] = -1.0f;
    r.m[12] = -(right + left) / (right - left);
    r.m[13] = -(top + bottom) / (top - bottom);
    return r;
}

CCMat4 CCMat4::fromAffine(const CCAffineTransform& t) {
    CCMat4 r = identity();
    r.m[0] = t.a;
    r.m[1] = t.b;
    r.m[4] = t.c;
    r.m[5] = t.d;
    r.m[12] = t.tx;
    r.m[13] = t.ty;
    return r;
}

// Column-major, so element (row, col) sits at col * 4 + row. The product applies b to a point
// first, then this matrix.
CCMat4 CCMat4::operator*(const CCMat4& b) const {
    CCMat4 r{};
    for (int col = 0; col < 4; ++col)
        for (int row = 0; row < 4; ++row) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) sum += m[k * 4 + row] * b.m[col * 4 + k];
            r.m[col * 4 + row] = sum;
        }
    return r;
}

// Clears the record without touching GL. The blend pair and the projection keep their values, but
// the pair won't be replayed until it is set again.
void ccGLInvalidateStateCache() {
    ccGLFlushPendingDraws();
    Cache& c = cache();
    c.program = 0;
    c.blendKnown = false;
    for (auto& t : c.textures) t = 0;
    c.attribs = 0;
}

// The game mixes raw GL calls with these, so every call reaches GL: a cached value that went
// stale would bind the wrong texture or leave an attribute array reading freed memory.
void ccGLUseProgram(GLuint program) {
    ccGLFlushPendingDraws();
    if (!CCGLContext::isReady()) return;
    cache().program = program;
    glUseProgram(program);
}

void ccGLDeleteProgram(GLuint program) {
    ccGLFlushPendingDraws();
    if (!CCGLContext::isReady()) return;
    // GL may hand out a deleted name again, so the record must not keep it.
    if (program == cache().program) cache().program = 0;
    glDeleteProgram(program);
}

void ccGLBlendFunc(GLenum sfactor, GLenum dfactor) {
    ccGLFlushPendingDraws();
    if (!CCGLContext::isReady()) return;
    Cache& c = cache();
    c.blendKnown = true;
    c.blendSrc = sfactor;
    c.blendDst = dfactor;
    // ONE, ZERO writes the source colour unchanged, which is the same as no blending.
    if (sfactor == GL_ONE && dfactor == GL_ZERO) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
        glBlendFunc(sfactor, dfactor);
    }
}

// Undoes a blend equation or function set by raw GL calls: the equation returns to add, and the
// last recorded pair is sent again if there is one.
void ccGLBlendResetToCache() {
    ccGLFlushPendingDraws();
    if (!CCGLContext::isReady()) return;
    Cache& c = cache();
    glBlendEquation(GL_FUNC_ADD);
    if (c.blendKnown) {
        c.blendKnown = false;
        ccGLBlendFunc(c.blendSrc, c.blendDst);
    }
}

void ccGLBindTexture2D(GLuint textureId) { ccGLBindTexture2DN(0, textureId); }

void ccGLBindTexture2DN(GLuint unit, GLuint textureId) {
    ccGLFlushPendingDraws();
    // Units from 8 up are ignored, which keeps the index inside textures.
    if (!CCGLContext::isReady() || unit >= 8) return;
    cache().textures[unit] = textureId;
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, textureId);
    // Unit 0 is left active, so a raw glBindTexture that follows acts on unit 0.
    if (unit != 0) glActiveTexture(GL_TEXTURE0);
}

void ccGLDeleteTexture(GLuint textureId) {
    ccGLFlushPendingDraws();
    if (!CCGLContext::isReady() || textureId == 0) return;
    for (auto& t : cache().textures)
        if (t == textureId) t = 0;
    glDeleteTextures(1, &textureId);
}

void ccGLEnableVertexAttribs(unsigned int flags) {
    ccGLFlushPendingDraws();
    if (!CCGLContext::isReady()) return;
    // Bit n stands for attribute location n. Flags 5 (position and texture coordinates) enable 0
    // and 2 and disable 1; locations above 2 are left alone.
    for (unsigned bit = 0; bit < 3; ++bit) {
        if ((flags >> bit) & 1u) glEnableVertexAttribArray(bit);
        else glDisableVertexAttribArray(bit);
    }
    cache().attribs = flags;
}

void ccSetProjectionMatrixDirty() {}

// The flush must come before the assignment, so held-back draws still see the old projection.
void ccGLSetProjection(const CCMat4& projection) {
    ccGLFlushPendingDraws();
    cache().projection = projection;
}
const CCMat4& ccGLProjection() { return cache().projection; }
CCMat4 ccGLModelView() { return CCMat4::fromAffine(CCRenderer::currentTransform()); }
// Multiplied afresh on each call, so a change of node transform or projection needs no dirty mark.
CCMat4 ccGLModelViewProjection() { return cache().projection * ccGLModelView(); }

void ccCheckGLError(const char* file, const char* function, int line) {
    if (!CCGLContext::isReady()) return;
    // glGetError also clears the flag it returns, and the error may stem from any GL call since
    // the last check.
    GLenum err = glGetError();
    if (err != GL_NO_ERROR)
        CCLog("OpenGL error 0x%04X in %s %s %d", static_cast<unsigned>(err), file, function, line);
}

}  // namespace cocos2d
