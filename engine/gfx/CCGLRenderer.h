// The GL ES 2 renderer behind the core's drawing seam: clears and draws each frame into the
// offscreen framebuffer, keeps the scissor state in GL, records a per-frame draw log for tests
// and writes screenshots.
#pragma once
#include <string>
#include <vector>

#include "core/CCRenderer.h"
#include "core/ccTypes.h"

namespace cocos2d {

class CCNode;
class CCTexture2D;
class CCGLProgram;

// One drawn leaf of a frame. Rectangles are in world points; the node is not retained.
struct CCDrawRecord {
    CCNode* node = nullptr;
    std::string kind;        // "sprite", "label", "layer", "primitive", ...
    CCRect worldRect;
    bool clipped = false;    // a scissor rectangle was on
    CCRect clip;             // the scissor in points, when clipped
    std::string program;     // the shader cache key ("" when unknown)
    ccBlendFunc blend = {CC_BLEND_SRC, CC_BLEND_DST};
    unsigned char opacity = 255;
    bool offscreen = false;  // drawn into a render texture
    CCRect target;           // the area of the screen (or render texture) in points

    // What of the node can show: its world rectangle inside the target and the clip (empty:
    // draws nothing).
    CCRect visibleRect() const;
    bool isVisible() const;
};

// A vertex of the textured quads sprites and labels draw.
struct ccV3F_C4B_T2F {
    float x, y, z;
    ccColor4B color;
    float u, v;
};

struct ccV3F_C4B_T2F_Quad {
    ccV3F_C4B_T2F bl, br, tl, tr;
};

// For programs that sample in texels (their texture coordinates are texels of the picture): where
// a quad's picture lies in its texture, in texels, and one over the texture's size. Attributes
// kCCVertexAttrib_TexelRect (x, y, w, h) and kCCVertexAttrib_TexelScale (invW, invH); a quad drawn
// without one reads (0, 0, 0, 0).
struct ccTexelRect {
    float x, y, w, h;
    float invW, invH;
};
enum { kCCVertexAttrib_TexelRect = 3, kCCVertexAttrib_TexelScale = 4 };

class CCGLRenderer : public CCRenderer {
public:
    static CCGLRenderer* sharedRenderer();
    // Installs the shared renderer into the core unless one is installed already.
    static void ensureInstalled();

    void beginFrame() override;
    void endFrame() override;
    void drawSolidQuad(CCNode* node, const CCSize& size, const ccColor4B colors[4], ccBlendFunc blend) override;
    void setScissorEnabled(bool enabled) override;
    bool isScissorEnabled() override;
    void setScissorInPixels(const CCRect& rect) override;
    CCRect getScissorInPixels() override;
    void setViewportInPixels(const CCRect& rect) override;
    bool saveScreenshot(const std::string& path) override;

    // Draws quads in the node's space under the current world transform, and logs the node.
    // Consecutive quads of one program, texture and blend are held back and sent in one draw,
    // placed in world space here; any change of GL state through the state cache, the scissor,
    // the viewport or the target sends them first.
    // texels, when given, holds one rectangle a quad.
    void drawQuads(CCNode* node, const char* kind, const ccV3F_C4B_T2F_Quad* quads, unsigned count,
                   CCTexture2D* texture, CCGLProgram* program, ccBlendFunc blend, unsigned char opacity,
                   const ccTexelRect* texels = nullptr);
    // Logs a node drawn by its own GL calls (its rectangle in node space).
    void record(CCNode* node, const char* kind, const CCRect& localRect, CCGLProgram* program, ccBlendFunc blend,
                unsigned char opacity);

    // The log of the frame being drawn, and of the last finished frame.
    const std::vector<CCDrawRecord>& currentLog() const { return m_current; }
    const std::vector<CCDrawRecord>& lastFrameLog() const { return m_last; }
    // The last record of the node in the last finished frame, or null when it was not drawn.
    const CCDrawRecord* findInLastFrame(const CCNode* node) const;

    // Render textures switch the target (its size in points); records made meanwhile are marked
    // offscreen.
    void pushOffscreen(const CCSize& size = CCSizeZero);
    void popOffscreen();

    // Clear colour of each frame (default opaque black).
    void setClearColor(const ccColor4F& color) { m_clear = color; }
    // The frame's pixels (RGBA, top row first) of the default framebuffer.
    bool readFramePixels(std::vector<unsigned char>* rgba, int* width, int* height);

    // The points-to-pixels projection of the screen for this frame.
    void applyScreenProjection();

    // Sends the quads held back to GL. Code that calls GL past the state cache calls this first.
    void flush();
    // Off, every node is drawn on its own under its own transform (the plain path).
    void setBatching(bool on);
    bool isBatching() const { return m_batching; }
    // Draw calls sent to GL in the last finished frame.
    unsigned drawCallsInLastFrame() const { return m_lastDrawCalls; }

private:
    CCGLRenderer() = default;
    CCRect pixelsToPoints(const CCRect& pixels) const;
    void logQuads(CCNode* node, const char* kind, const CCRect& localRect, CCGLProgram* program, ccBlendFunc blend,
                  unsigned char opacity);
    void drawEach(const ccV3F_C4B_T2F_Quad* quads, unsigned count, CCTexture2D* texture, CCGLProgram* program,
                  ccBlendFunc blend, const ccTexelRect* texels);

    // What the held-back quads share.
    struct Batch {
        unsigned program = 0;  // GL names
        int mvp = -1;
        unsigned texture = 0;
        ccBlendFunc blend = {CC_BLEND_SRC, CC_BLEND_DST};
        // The scissor as it was when the quads came: the game switches it with raw GL calls
        // too, so the batch brings its own.
        bool scissor = false;
        int box[4] = {0, 0, 0, 0};
        bool texels = false;  // the quads bring texel rectangles
        bool operator==(const Batch& o) const {
            return program == o.program && mvp == o.mvp && texture == o.texture && blend == o.blend &&
                   scissor == o.scissor && texels == o.texels &&
                   (!scissor || (box[0] == o.box[0] && box[1] == o.box[1] && box[2] == o.box[2] && box[3] == o.box[3]));
        }
    };
    Batch m_batch;
    std::vector<ccV3F_C4B_T2F> m_pending;  // two triangles a quad, in world points
    std::vector<ccV3F_C4B_T2F> m_sending;
    std::vector<ccTexelRect> m_pendingTexels;  // one a vertex, when the batch has them
    std::vector<ccTexelRect> m_sendingTexels;
    bool m_flushing = false;
    bool m_batching = true;
    unsigned m_drawCalls = 0;
    unsigned m_lastDrawCalls = 0;

    std::vector<CCDrawRecord> m_current;
    std::vector<CCDrawRecord> m_last;
    ccColor4F m_clear = {0, 0, 0, 1};
    int m_offscreenDepth = 0;
    std::vector<CCRect> m_offscreenTargets;
    bool m_scissorFallback = false;
    CCRect m_scissorFallbackRect;
};

}  // namespace cocos2d
