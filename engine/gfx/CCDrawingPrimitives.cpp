/*
 * Turns each shape into a list of points and passes it to drawVertices, which records the
 * primitive with the renderer and then draws it through GL. The current colour and point size live
 * in state() and last from one call to the next until changed. The two solid shapes take their
 * colour as an argument instead and leave the current one alone. Without a ready GL context the
 * primitive is still recorded, but nothing is drawn.
 */
#include "gfx/CCDrawingPrimitives.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include <GLES2/gl2.h>

#include "gfx/CCGLContext.h"
#include "gfx/CCGLProgram.h"
#include "gfx/CCGLRenderer.h"

namespace cocos2d {

namespace {

// Vertices of one primitive are bounded so a bad count cannot allocate without limit.
constexpr unsigned kMaxVertices = 1u << 16;

struct DrawState {
    ccColor4F color = {1, 1, 1, 1};
    float pointSize = 1;
};

DrawState& state() {
    static DrawState s;
    return s;
}

void drawVertices(GLenum mode, const std::vector<CCPoint>& points, const ccColor4F& color) {
    // An empty list is neither recorded nor drawn, and the next line can rely on points[0].
    if (points.empty()) return;
    // The box grows from the first point rather than from zero, so it does not stretch to the
    // origin: (2,3) and (5,1) give x 2, y 1, width 3, height 2.
    float x0 = points[0].x, y0 = points[0].y, x1 = x0, y1 = y0;
    for (const CCPoint& p : points) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    CCGLProgram* program = CCShaderCache::sharedShaderCache()->programForKey(kCCShader_Position_uColor);
    // ccDrawColor4F stores its floats unchecked, so alpha is clamped before it is narrowed to a
    // byte: 0.5 becomes 128 and 1.7 becomes 255.
    auto opacity = static_cast<unsigned char>(std::lround(std::clamp(color.a, 0.0f, 1.0f) * 255));
    ccBlendFunc blend = {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA};
    CCGLRenderer::sharedRenderer()->record(nullptr, "primitive", CCRect(x0, y0, x1 - x0, y1 - y0), program, blend, opacity);
    if (!CCGLContext::isReady() || !program) return;
    std::vector<GLfloat> xy;
    xy.reserve(points.size() * 2);
    for (const CCPoint& p : points) {
        xy.push_back(p.x);
        xy.push_back(p.y);
    }
    // Uniform calls act on the program in use, so this has to come before the uniforms are set.
    program->use();
    program->setUniformsForBuiltins();
    program->setUniformLocationWith4f(program->getUniformLocationForName("u_color"), color.r, color.g, color.b, color.a);
    program->setUniformLocationWith1f(program->getUniformLocationForName("u_pointSize"), state().pointSize);
    ccGLBlendFunc(blend.src, blend.dst);
    ccGLEnableVertexAttribs(kCCVertexAttribFlag_Position);
    // With a buffer bound, GL would read the pointer below as an offset into that buffer instead
    // of as client memory.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glVertexAttribPointer(kCCVertexAttrib_Position, 2, GL_FLOAT, GL_FALSE, 0, xy.data());
    glDrawArrays(mode, 0, GLsizei(points.size()));
    CHECK_GL_ERROR_DEBUG();
    // The arrays point into memory freed on return; leave none enabled behind.
    ccGLEnableVertexAttribs(kCCVertexAttribFlag_None);
}

// Null or zero points give an empty list, which drawVertices ignores. A longer list is cut, not
// refused: of 70000 points the first 65536 are drawn.
std::vector<CCPoint> copyOf(const CCPoint* points, unsigned n) {
    if (!points || n == 0) return {};
    n = std::min(n, kMaxVertices);
    return std::vector<CCPoint>(points, points + n);
}

}  // namespace

// drawVertices looks the program up itself on each call, so drawing does not depend on this having
// run.
void ccDrawInit() { CCShaderCache::sharedShaderCache()->programForKey(kCCShader_Position_uColor); }
void ccDrawFree() {}

void ccDrawColor4B(unsigned char r, unsigned char g, unsigned char b, unsigned char a) {
    state().color = {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

void ccDrawColor4F(float r, float g, float b, float a) { state().color = {r, g, b, a}; }
// Negative sizes are stored as 0.
void ccPointSize(float pointSize) { state().pointSize = std::max(0.0f, pointSize); }

void ccDrawPoint(const CCPoint& point) { drawVertices(GL_POINTS, {point}, state().color); }
void ccDrawPoints(const CCPoint* points, unsigned int n) { drawVertices(GL_POINTS, copyOf(points, n), state().color); }
void ccDrawLine(const CCPoint& origin, const CCPoint& destination) {
    drawVertices(GL_LINES, {origin, destination}, state().color);
}

void ccDrawRect(CCPoint origin, CCPoint destination) {
    // Corners go round the outline, since the loop joins neighbours: (0,0) and (4,2) give (0,0),
    // (4,0), (4,2), (0,2).
    drawVertices(GL_LINE_LOOP,
                 {origin, ccp(destination.x, origin.y), destination, ccp(origin.x, destination.y)}, state().color);
}

void ccDrawSolidRect(CCPoint origin, CCPoint destination, ccColor4F color) {
    drawVertices(GL_TRIANGLE_FAN,
                 {origin, ccp(destination.x, origin.y), destination, ccp(origin.x, destination.y)}, color);
}

void ccDrawPoly(const CCPoint* vertices, unsigned int n, bool closePolygon) {
    drawVertices(closePolygon ? GL_LINE_LOOP : GL_LINE_STRIP, copyOf(vertices, n), state().color);
}

void ccDrawSolidPoly(const CCPoint* vertices, unsigned int n, ccColor4F color) {
    // A fan joins every triangle to the first vertex, so the outline is filled exactly when it is
    // convex; a concave one can spill outside its edges.
    drawVertices(GL_TRIANGLE_FAN, copyOf(vertices, n), color);
}

void ccDrawCircle(const CCPoint& center, float radius, float angle, unsigned int segments, bool drawLineToCenter) {
    // The lower bound also keeps the division below away from zero.
    segments = std::clamp(segments, 3u, 4096u);
    std::vector<CCPoint> points;
    const float step = 2.0f * std::numbers::pi_v<float> / float(segments);
    // The strip does not close itself, so the last step repeats the starting point: 4 segments
    // give 5 points. The angle is in radians.
    for (unsigned i = 0; i <= segments; ++i) {
        float a = float(i) * step + angle;
        points.push_back(ccp(center.x + radius * std::cos(a), center.y + radius * std::sin(a)));
    }
    // Continues the strip from the closing point, which draws the radius at the given angle.
    if (drawLineToCenter) points.push_back(center);
    drawVertices(GL_LINE_STRIP, points, state().color);
}

}  // namespace cocos2d
