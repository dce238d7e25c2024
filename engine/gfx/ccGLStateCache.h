// Cached GL state (program, blend, bound texture, vertex attributes) and the matrices the
// standard uniforms are built from.
#pragma once
#include <GLES2/gl2.h>

#include "core/CCAffineTransform.h"

namespace cocos2d {

enum {
    kCCVertexAttrib_Position = 0,
    kCCVertexAttrib_Color = 1,
    kCCVertexAttrib_TexCoords = 2,
};

enum {
    kCCVertexAttribFlag_None = 0,
    kCCVertexAttribFlag_Position = 1 << 0,
    kCCVertexAttribFlag_Color = 1 << 1,
    kCCVertexAttribFlag_TexCoords = 1 << 2,
    kCCVertexAttribFlag_PosColorTex = kCCVertexAttribFlag_Position | kCCVertexAttribFlag_Color | kCCVertexAttribFlag_TexCoords,
};

// Column-major 4 × 4, as GL takes it.
struct CCMat4 {
    float m[16];
    static CCMat4 identity();
    static CCMat4 ortho(float left, float right, float bottom, float top);
    static CCMat4 fromAffine(const CCAffineTransform& t);
    CCMat4 operator*(const CCMat4& rhs) const;
};

// A renderer that holds back draws to send them together installs this: every call below that
// changes GL state sends what is held back first, so nothing is drawn under later state.
void ccGLSetPendingDrawFlush(void (*flush)());
void ccGLFlushPendingDraws();

void ccGLInvalidateStateCache();
void ccGLUseProgram(GLuint program);
void ccGLDeleteProgram(GLuint program);
void ccGLBlendFunc(GLenum sfactor, GLenum dfactor);
void ccGLBlendResetToCache();
void ccGLBindTexture2D(GLuint textureId);
void ccGLBindTexture2DN(GLuint unit, GLuint textureId);
void ccGLDeleteTexture(GLuint textureId);
void ccGLEnableVertexAttribs(unsigned int flags);
void ccSetProjectionMatrixDirty();

// The projection of the target being drawn (points to clip space) and the model-view, which is
// the world transform of the node being visited.
void ccGLSetProjection(const CCMat4& projection);
const CCMat4& ccGLProjection();
CCMat4 ccGLModelView();
CCMat4 ccGLModelViewProjection();
// Server-side state flags of the engine; blending is set per draw, so nothing to do.
inline void ccGLEnable(unsigned int flags) {}
enum { CC_GL_BLEND = 1 << 3, CC_GL_ALL = CC_GL_BLEND };

// Logs "OpenGL error 0x%04X in %s %s %d" when the last GL calls failed.
void ccCheckGLError(const char* file, const char* function, int line);
#define CHECK_GL_ERROR_DEBUG() ::cocos2d::ccCheckGLError(__FILE__, __FUNCTION__, __LINE__)

}  // namespace cocos2d
