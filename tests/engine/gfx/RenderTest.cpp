/*
 * Draws small scenes through the cocos2d engine into a 200 x 100 frame and compares the results
 * with values worked out by hand. A test typically adds nodes to the fixture's scene, runs a
 * frame, reads colours through pixel(), whose y counts up from the bottom, and looks up a node's
 * record with findInLastFrame(). Pixels tell what reached the frame; records tell what was
 * submitted, even when a clip hid it. The helper nodes issue GL calls of their own, so the
 * renderer has to keep its order and state right around them. View, caches and renderer are
 * shared, so settings changed on them outlast a scene.
 */
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <thread>

#include <GLES2/gl2.h>

#include "GfxSceneFixture.h"
#include "core/CCLayer.h"
#include "core/CCRenderer.h"
#include "gfx/CCConfiguration.h"
#include "gfx/CCDrawingPrimitives.h"
#include "gfx/CCGLProgram.h"
#include "gfx/CCLabelTTF.h"
#include "gfx/CCRenderTexture.h"
#include "gfx/CCScale9Sprite.h"
#include "gfx/CCSprite.h"
#include "gfx/CCTexture2D.h"
#include "gfx/ZipUtils.h"

USING_NS_CC;
using cocos2d::extension::CCScale9Sprite;

namespace {

// Red, green and blue only: pixel() returns no alpha, so these compare with its result directly.
const std::vector<int> kRed{255, 0, 0}, kBlack{0, 0, 0}, kGreen{0, 255, 0};

// Clips its children to a rectangle in points while they are visited.
class ClipNode : public CCNode {
public:
    CCRect clip;
    // Overrides visit() and not draw(), because the children are drawn inside CCNode::visit(); a
    // draw() override would end before or after them and could not bracket them.
    void visit() override {
        glEnable(GL_SCISSOR_TEST);
        CCEGLView::sharedOpenGLView()->setScissorInPoints(clip.origin.x, clip.origin.y, clip.size.width, clip.size.height);
        CCNode::visit();
        // The scissor test is global GL state, so it has to go off here or siblings visited later
        // would be cut to this rectangle too.
        glDisable(GL_SCISSOR_TEST);
    }
};

// Draws a solid rectangle and an outline with the drawing primitives.
class Shapes : public CCNode {
public:
    // The coordinates are relative to the node. With the node at (120, 40) the solid rectangle
    // covers x 120..140, y 40..50, and the outline runs around x 150..170, y 40..60.
    void draw() override {
        ccDrawSolidRect(ccp(0, 0), ccp(20, 10), ccc4f(1, 1, 0, 1));
        glLineWidth(3);
        ccDrawColor4B(0, 255, 0, 255);
        ccDrawRect(ccp(30, 0), ccp(50, 20));
        // Line width stays set in GL after this node is done, so it goes back to 1 for whatever
        // draws lines next.
        glLineWidth(1);
    }
};

// Draws its quad with its own GL calls, as the game's grey sprite does.
class RawSprite : public CCSprite {
public:
    void draw() override {
        // Makes the sprite's shader current and loads its matrices, which hold the node's
        // transform. Without it the quad would be drawn with whichever program and position were
        // used last.
        CC_NODE_DRAW_SETUP();
        ccGLBlendFunc(m_sBlendFunc.src, m_sBlendFunc.dst);
        ccGLBindTexture2D(getTexture()->getName());
        ccGLEnableVertexAttribs(kCCVertexAttribFlag_PosColorTex);
        // The strip reads four vertices, one stride apart, starting at bl, so bl has to be the
        // first of the four corners in memory. The attribute pointers are plain client addresses,
        // which GL takes as such only while no array buffer is bound.
        const ccV3F_C4B_T2F* v = &m_sQuad.bl;
        const auto stride = GLsizei(sizeof(ccV3F_C4B_T2F));
        const char* base = reinterpret_cast<const char*>(v);
        glVertexAttribPointer(kCCVertexAttrib_Position, 3, GL_FLOAT, GL_FALSE, stride, base + offsetof(ccV3F_C4B_T2F, x));
        // GL_TRUE normalises the bytes, so 255 reaches the shader as 1.0; without it colours would
        // arrive as 0..255 and saturate.
        glVertexAttribPointer(kCCVertexAttrib_Color, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, base + offsetof(ccV3F_C4B_T2F, color));
        glVertexAttribPointer(kCCVertexAttrib_TexCoords, 2, GL_FLOAT, GL_FALSE, stride, base + offsetof(ccV3F_C4B_T2F, u));
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        ccGLEnableVertexAttribs(kCCVertexAttribFlag_None);
    }
};

}  // namespace

// The parent's offset and scale must both reach a node that bypasses the engine's quad drawing:
// 100 + 20 * 2 = 140 and 20 + 10 * 2 = 40. The 10 x 10 image doubles to x 130..150, y 30..50, so
// the probes lie just inside and just outside those edges.
TEST_F(GfxScene, OwnGLDrawingLandsWhereTheNodeIs) {
    auto* raw = new RawSprite();
    ASSERT_TRUE(raw->initWithFile(solidPng("red.png", 10, 10, {255, 0, 0, 255}).c_str()));
    CCNode* parent = CCNode::create();
    parent->setPosition(ccp(100, 20));
    parent->setScale(2);
    raw->setPosition(ccp(20, 10));  // world centre (140, 40), 20 x 20
    parent->addChild(raw);
    // The parent took its own reference in addChild(), so this gives up the one from new and
    // leaves the tree as the owner.
    raw->release();
    scene->addChild(parent);
    frameAndScreenshot();
    EXPECT_EQ(pixel(140, 40), kRed);
    EXPECT_EQ(pixel(131, 31), kRed);
    EXPECT_EQ(pixel(148, 48), kRed);
    EXPECT_EQ(pixel(128, 40), kBlack);
    EXPECT_EQ(pixel(140, 52), kBlack);
}

TEST_F(GfxScene, SpriteLabelAndScale9ShowInTheScreenshot) {
    CCSprite* red = CCSprite::create(solidPng("red.png", 20, 10, {255, 0, 0, 255}).c_str());
    ASSERT_NE(red, nullptr);
    red->setPosition(ccp(50, 50));  // centred: covers x 40..60, y 45..55
    scene->addChild(red);

    CCScale9Sprite* panel = CCScale9Sprite::create(solidPng("green.png", 12, 12, {0, 255, 0, 255}).c_str());
    ASSERT_NE(panel, nullptr);
    panel->setAnchorPoint(CCPointZero);
    panel->setPosition(ccp(100, 10));
    panel->setPreferredSize(CCSizeMake(60, 30));  // x 100..160, y 10..40
    scene->addChild(panel);

    CCLabelTTF* label = CCLabelTTF::create("HH", "Arial", 30);
    ASSERT_NE(label, nullptr);
    label->setAnchorPoint(CCPointZero);
    label->setPosition(ccp(100, 55));
    scene->addChild(label);

    frameAndScreenshot();
    struct Case { const char* name; int x, y; std::vector<int> expect; };
    // The probes stay a pixel or more away from the edges, where rounding could decide the colour:
    // the sprite begins at x 40, so 41 must be red and 38 black. The panel probe at (158, 38) lies
    // near the far corner of x 100..160, y 10..40, which a 12 x 12 image reaches only when it is
    // stretched.
    for (const Case& c : {Case{"sprite centre", 50, 50, kRed}, Case{"sprite left edge", 41, 46, kRed},
                          Case{"sprite right edge", 59, 54, kRed}, Case{"left of sprite", 38, 50, kBlack},
                          Case{"above sprite", 50, 57, kBlack}, Case{"far corner", 5, 95, kBlack},
                          Case{"panel stretched corner", 158, 38, kGreen}, Case{"panel centre", 130, 25, kGreen},
                          Case{"right of panel", 163, 25, kBlack}}) {
        EXPECT_EQ(pixel(c.x, c.y), c.expect) << c.name << " at " << c.x << "," << c.y;
    }
    // Some pixel inside the label's box is lit by the glyphs.
    CCSize size = label->getContentSize();
    int lit = 0;
    // The glyphs are white, so the red channel is enough to find them, and the threshold leaves
    // out faint antialiased edge pixels. The panel cannot add to the count: it has no red and ends
    // at y 40.
    for (int y = 55; y < 55 + int(size.height); ++y)
        for (int x = 100; x < 100 + int(size.width); ++x) lit += pixel(x, y)[0] > 128;
    EXPECT_GT(lit, 20);

    const CCDrawRecord* spriteRecord = CCGLRenderer::sharedRenderer()->findInLastFrame(red);
    ASSERT_NE(spriteRecord, nullptr);
    EXPECT_EQ(spriteRecord->kind, "sprite");
    EXPECT_EQ(spriteRecord->program, kCCShader_PositionTextureColor);
    // The record holds the rectangle in world points by its lower left corner: centre (50, 50)
    // less half of 20 x 10 gives (40, 45).
    EXPECT_TRUE(spriteRecord->worldRect.equals(CCRectMake(40, 45, 20, 10)));
    EXPECT_FALSE(spriteRecord->clipped);
    const CCDrawRecord* labelRecord = CCGLRenderer::sharedRenderer()->findInLastFrame(label);
    ASSERT_NE(labelRecord, nullptr);
    EXPECT_EQ(labelRecord->kind, "label");
}

TEST_F(GfxScene, ScissorClipsAndTheDrawLogShowsWhatIsHidden) {
    auto* clip = new ClipNode();
    clip->init();
    clip->clip = CCRectMake(0, 0, 100, 100);
    scene->addChild(clip);
    // The scene keeps the node alive from here on, which is why clip can still be used to add
    // children below.
    clip->release();
    std::string file = solidPng("red.png", 20, 20, {255, 0, 0, 255});
    CCSprite* inside = CCSprite::create(file.c_str());
    inside->setPosition(ccp(50, 50));
    CCSprite* straddling = CCSprite::create(file.c_str());
    straddling->setPosition(ccp(100, 50));  // x 90..110: only its left half shows
    CCSprite* outside = CCSprite::create(file.c_str());
    outside->setPosition(ccp(150, 50));
    for (CCSprite* s : {inside, straddling, outside}) clip->addChild(s);

    frameAndScreenshot();
    EXPECT_EQ(pixel(50, 50), kRed);
    EXPECT_EQ(pixel(95, 50), kRed);
    EXPECT_EQ(pixel(105, 50), kBlack);
    EXPECT_EQ(pixel(150, 50), kBlack);

    auto* renderer = CCGLRenderer::sharedRenderer();
    // A fully hidden sprite must still have a record; that is how the log tells "drawn but clipped
    // away" from "never drawn".
    ASSERT_NE(renderer->findInLastFrame(outside), nullptr);
    EXPECT_TRUE(renderer->findInLastFrame(outside)->clipped);
    EXPECT_FALSE(renderer->findInLastFrame(outside)->isVisible());
    EXPECT_TRUE(renderer->findInLastFrame(inside)->isVisible());
    // The sprite spans x 90..110, y 40..60 and the clip ends at x 100, so what is left is 10 wide
    // and 20 high.
    EXPECT_TRUE(renderer->findInLastFrame(straddling)->visibleRect().equals(CCRectMake(90, 40, 10, 20)));
    EXPECT_FALSE(CCEGLView::sharedOpenGLView()->isScissorEnabled());  // turned off after the clip node

    // Off the screen with no clip at all is not visible either.
    CCSprite* away = CCSprite::create(file.c_str());
    // At x 260 the 20 wide sprite covers 250..270, past the right edge of the 200 wide frame.
    // clipped reports a scissor in force, while isVisible() also takes the frame's bounds into
    // account.
    away->setPosition(ccp(260, 50));
    scene->addChild(away);
    CCDirector::sharedDirector()->stepFrames(1);
    ASSERT_NE(renderer->findInLastFrame(away), nullptr);
    EXPECT_FALSE(renderer->findInLastFrame(away)->clipped);
    EXPECT_FALSE(renderer->findInLastFrame(away)->isVisible());

    // The scissor state reads back through the view, in points.
    glEnable(GL_SCISSOR_TEST);
    CCEGLView::sharedOpenGLView()->setScissorInPoints(10, 20, 30, 40);
    EXPECT_TRUE(CCEGLView::sharedOpenGLView()->isScissorEnabled());
    EXPECT_TRUE(CCEGLView::sharedOpenGLView()->getScissorRect().equals(CCRectMake(10, 20, 30, 40)));
    glDisable(GL_SCISSOR_TEST);
}

// The sprite is never added to the scene: visiting it by hand between beginWithClear() and end()
// sends its drawing to the texture.
TEST_F(GfxScene, RenderTextureReadsBackASpritesPixels) {
    CCRenderTexture* target = CCRenderTexture::create(32, 16);
    ASSERT_NE(target, nullptr);
    CCSprite* sprite = CCSprite::create(solidPng("half.png", 8, 8, {0, 0, 255, 255}).c_str());
    sprite->setAnchorPoint(CCPointZero);
    sprite->setPosition(ccp(4, 2));  // x 4..12, y 2..10 from the bottom
    target->beginWithClear(0, 0, 0, 0);
    sprite->visit();
    target->end();
    CCImage* image = target->newCCImage();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getWidth(), 32);
    EXPECT_EQ(image->getHeight(), 16);
    auto at = [&](int x, int yFromBottom) {
        // The image stores its top row first, so y is turned round: y 6 of 16 rows is row 9, and
        // (8, 6) starts at byte (9 * 32 + 8) * 4 = 1184.
        const unsigned char* p = image->getData() + (size_t(15 - yFromBottom) * 32 + size_t(x)) * 4;
        return std::vector<int>{p[0], p[1], p[2], p[3]};
    };
    EXPECT_EQ(at(8, 6), (std::vector<int>{0, 0, 255, 255}));
    // This is the sprite's lower left corner pixel, so it also catches an upside-down image:
    // flipped, y 2 would read y 13, above the sprite's top at 10.
    EXPECT_EQ(at(4, 2), (std::vector<int>{0, 0, 255, 255}));
    EXPECT_EQ(at(2, 6), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(at(8, 12), (std::vector<int>{0, 0, 0, 0}));
    image->release();
    // The transforms pushed for the texture must all be popped by end(), or later drawing would
    // start from a leftover matrix.
    EXPECT_EQ(CCRenderer::transformDepth(), 0u);
}

TEST_F(GfxScene, TexturesUploadWithFormatsAndTheCacheCountsBytes) {
    const unsigned char raw[8 * 8 * 2] = {};
    auto* small = new CCTexture2D();
    ASSERT_TRUE(small->initWithData(raw, kCCTexture2DPixelFormat_RGBA4444, 8, 8, CCSizeMake(6, 4)));
    EXPECT_NE(small->getName(), 0u);
    // The 6 x 4 content sits in an 8 x 8 texture, so the usable texture coordinates end at 0.75
    // and 0.5. The byte count below is for the stored 8 x 8 at two bytes a pixel, 128, not for the
    // content.
    EXPECT_FLOAT_EQ(small->getMaxS(), 6.0f / 8);
    EXPECT_FLOAT_EQ(small->getMaxT(), 4.0f / 8);
    EXPECT_EQ(small->byteCount(), 8u * 8 * 2);
    small->release();

    struct Bits { CCTexture2DPixelFormat format; unsigned bits; };
    for (const Bits& b : {Bits{kCCTexture2DPixelFormat_RGBA8888, 32}, Bits{kCCTexture2DPixelFormat_RGB888, 24},
                          Bits{kCCTexture2DPixelFormat_RGB565, 16}, Bits{kCCTexture2DPixelFormat_A8, 8},
                          Bits{kCCTexture2DPixelFormat_AI88, 16}, Bits{kCCTexture2DPixelFormat_RGB5A1, 16},
                          Bits{kCCTexture2DPixelFormat_PVRTC4, 4}})
        EXPECT_EQ(CCTexture2D::bitsPerPixelForFormat(b.format), b.bits) << b.format;
    // Rounds up to a power of two: 3 gives 4 and 65 gives 128, while exact powers such as 64 stay
    // as they are and 0 counts as 1.
    for (auto [in, out] : {std::pair{0ul, 1ul}, {1ul, 1ul}, {3ul, 4ul}, {64ul, 64ul}, {65ul, 128ul}})
        EXPECT_EQ(CCTexture2D::ccNextPOT(in), out) << in;

    CCTextureCache* cache = CCTextureCache::sharedTextureCache();
    solidPng("t.png", 10, 6, {1, 2, 3, 255});
    CCTexture2D* texture = cache->addImage("t.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_NE(texture->getName(), 0u);
    EXPECT_EQ(texture->getPixelsWide(), 10u);
    EXPECT_TRUE(texture->hasPremultipliedAlpha());
    EXPECT_EQ(cache->addImage("t.png"), texture);
    EXPECT_EQ(cache->textureForKey("t.png"), texture);
    // Checked while t.png is the one image loaded so far: 10 * 6 * 4 = 240 bytes. The size is not
    // padded to powers of two, and the repeated addImage() added nothing.
    EXPECT_EQ(cache->totalTextureBytes(), 10u * 6 * 4);
    EXPECT_EQ(cache->addImage("missing.png"), nullptr);

    // The default format applies to images loaded while it is set and is global, so it is put back
    // straight after this one load, before any check can leave the test.
    CCTexture2D::setDefaultAlphaPixelFormat(kCCTexture2DPixelFormat_RGBA4444);
    CCTexture2D* packed = cache->addImage(solidPng("p.png", 4, 4, {255, 255, 255, 128}).c_str());
    CCTexture2D::setDefaultAlphaPixelFormat(kCCTexture2DPixelFormat_RGBA8888);
    ASSERT_NE(packed, nullptr);
    EXPECT_EQ(packed->getPixelFormat(), kCCTexture2DPixelFormat_RGBA4444);

    // A PVR (version 2, RGBA4444) inside a ".ccz", as the game's icons come.
    std::vector<unsigned char> pvr(52 + 4 * 2 * 2, 0xFF);
    // The header is 52 bytes of little-endian 32-bit fields, so writing the low byte is enough for
    // values under 256. The 16 bytes after it stay 0xFF as the pixel data: 4 * 2 pixels at two
    // bytes each. Height comes before width.
    std::fill(pvr.begin(), pvr.begin() + 52, 0);
    pvr[4] = 2;      // height
    pvr[8] = 4;      // width
    pvr[16] = 0x10;  // RGBA4444
    pvr[20] = 16;    // data size
    std::memcpy(&pvr[44], "PVR!", 4);
    res.write("icon/head/x.pvr.ccz", ZipUtils::makeCCZ(pvr.data(), pvr.size()));
    CCTexture2D* icon = cache->addImage("icon/head/x.pvr.ccz");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getPixelsWide(), 4u);
    EXPECT_EQ(icon->getPixelsHigh(), 2u);
    EXPECT_EQ(icon->getPixelFormat(), kCCTexture2DPixelFormat_RGBA4444);
    EXPECT_NE(icon->getName(), 0u);
    // The file has the right magic but no valid header after it, so the load must get past the
    // first check and still end in a null texture.
    res.write("icon/head/bad.pvr.ccz", std::string("CCZ!garbage"));
    EXPECT_EQ(cache->addImage("icon/head/bad.pvr.ccz"), nullptr);

    CCTexture2D* white = cache->whiteTexture();
    ASSERT_NE(white, nullptr);
    EXPECT_EQ(white->getPixelsWide(), 2u);
    EXPECT_EQ(cache->textureForKey(CCTextureCache::kWhiteImageKey), white);

    // removeUnusedTextures() drops textures that only the cache holds. This extra reference saves
    // t.png, while p.png, held by nobody else, goes in the same sweep.
    texture->retain();
    cache->removeUnusedTextures();
    EXPECT_EQ(cache->textureForKey("t.png"), texture);
    EXPECT_EQ(cache->textureForKey("p.png"), nullptr);
    texture->release();
    cache->removeTextureForKey("t.png");
    EXPECT_EQ(cache->textureForKey("t.png"), nullptr);
}

TEST_F(GfxScene, GameProgramsCompileAndShowInTheDrawLog) {
    // The source uses CC_Texture0 without declaring it, so the declaration has to be supplied by
    // CCGLProgram when it compiles the shader.
    const char* grayFrag = R"(
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
void main() {
    vec4 c = texture2D(CC_Texture0, v_texCoord);
    float g = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    gl_FragColor = vec4(g, g, g, c.a) * v_fragmentColor;
})";
    auto* program = new CCGLProgram();
    ASSERT_TRUE(program->initWithVertexShaderByteArray(ccPositionTextureColor_vert, grayFrag)) << program->fragmentShaderLog();
    // GL applies attribute bindings at link time, so these have to come before link(); after it
    // they would have no effect until another link. Uniform locations exist only once the program
    // is linked, so updateUniforms() comes last.
    program->addAttribute(kCCAttributeNamePosition, kCCVertexAttrib_Position);
    program->addAttribute(kCCAttributeNameColor, kCCVertexAttrib_Color);
    program->addAttribute(kCCAttributeNameTexCoord, kCCVertexAttrib_TexCoords);
    ASSERT_TRUE(program->link()) << program->programLog();
    program->updateUniforms();
    // The key given here is also the name the draw log reports for the program, as checked after
    // the frame.
    CCShaderCache::sharedShaderCache()->addProgram(program, "node_gray");
    program->release();

    CCSprite* sprite = CCSprite::create(solidPng("red.png", 10, 10, {255, 0, 0, 255}).c_str());
    sprite->setPosition(ccp(20, 20));
    sprite->setShaderProgram(CCShaderCache::sharedShaderCache()->programForKey("node_gray"));
    scene->addChild(sprite);
    frameAndScreenshot();
    EXPECT_EQ(CCGLRenderer::sharedRenderer()->findInLastFrame(sprite)->program, "node_gray");
    // Red 1.0 times 0.299 is 0.299, and 0.299 * 255 = 76.2, stored as 76 in all three channels.
    EXPECT_EQ(pixel(20, 20), (std::vector<int>{76, 76, 76}));  // 0.299 of red, as grey

    auto* broken = new CCGLProgram();
    EXPECT_FALSE(broken->initWithVertexShaderByteArray(ccPositionTextureColor_vert, "void main() { nonsense; }"));
    EXPECT_FALSE(broken->link());
    EXPECT_FALSE(broken->fragmentShaderLog().empty());
    broken->release();
    EXPECT_EQ(CCShaderCache::sharedShaderCache()->programForKey("no such program"), nullptr);
}

TEST_F(GfxScene, ColourProgramsBuildOnceOverTheStandardVertexStage) {
    const char* tint = R"(
varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
void main() {
    vec4 c = v_fragmentColor * texture2D(CC_Texture0, v_texCoord);
    gl_FragColor = vec4(c.r + 0.5, c.g, c.b, c.a);
})";
    CCShaderCache* cache = CCShaderCache::sharedShaderCache();
    CCGLProgram* program = cache->programWithFragment("test_tint", tint);
    ASSERT_NE(program, nullptr);
    // A known key returns the program already built without compiling the text, so changing the
    // source under the same key has no effect.
    EXPECT_EQ(cache->programWithFragment("test_tint", "not even read the second time"), program);
    EXPECT_EQ(cache->programForKey("test_tint"), program);
    // A failed build returns null and leaves no entry under its key, so a later lookup cannot find
    // a half-made program.
    EXPECT_EQ(cache->programWithFragment("test_broken", "void main() { nonsense; }"), nullptr);
    EXPECT_EQ(cache->programForKey("test_broken"), nullptr);

    CCSprite* sprite = CCSprite::create(solidPng("dim.png", 10, 10, {0, 0, 200, 255}).c_str());
    sprite->setPosition(ccp(20, 20));
    sprite->setShaderProgram(program);
    scene->addChild(sprite);
    frameAndScreenshot();
    EXPECT_EQ(CCGLRenderer::sharedRenderer()->findInLastFrame(sprite)->program, "test_tint");
    const std::vector<int> seen = pixel(20, 20);
    // Red is 0 + 0.5, which is 127.5 of 255 and may be stored as 127 or 128, hence the tolerance.
    // Green and blue pass through unchanged.
    EXPECT_NEAR(seen[0], 128, 1);
    EXPECT_EQ(seen[1], 0);
    EXPECT_EQ(seen[2], 200);
}

TEST_F(GfxScene, AsyncLoadsDecodeOnAWorkerAndArriveInAFrame) {
    struct Loaded : CCObject {
        std::vector<CCTexture2D*> got;
        // A failed load arrives here as null and is kept as such, so got has one entry per
        // callback. The pointers are not retained and stay valid only as long as the cache holds
        // the textures.
        void done(CCObject* texture) { got.push_back(static_cast<CCTexture2D*>(texture)); }
    };
    auto* loaded = new Loaded();
    CCTextureCache* cache = CCTextureCache::sharedTextureCache();
    solidPng("a.png", 6, 4, {9, 9, 9, 255});
    cache->addImageAsync("a.png", loaded, callfuncO_selector(Loaded::done));
    cache->addImageAsync("missing.png", loaded, callfuncO_selector(Loaded::done));
    EXPECT_EQ(cache->pendingAsyncLoads(), 2);
    // Once decoding has finished, an empty list below proves that delivery waits for a frame, not
    // merely that the worker was slow.
    ASSERT_TRUE(cache->waitForDecodes(60000));
    EXPECT_TRUE(loaded->got.empty());  // delivered only by the frame loop, on this thread
    CCDirector::sharedDirector()->stepFrames(1);
    ASSERT_EQ(loaded->got.size(), 2u);
    // Results come in the order of the requests, so index 0 is a.png and index 1 the missing file.
    // The null check that follows matters, as two nulls would pass this comparison.
    EXPECT_EQ(loaded->got[0], cache->textureForKey("a.png"));
    ASSERT_NE(loaded->got[0], nullptr);
    EXPECT_EQ(loaded->got[0]->getPixelsWide(), 6u);
    EXPECT_EQ(loaded->got[1], nullptr);
    EXPECT_EQ(cache->pendingAsyncLoads(), 0);
    // Back to the one reference from new: whatever hold the two requests had on their target must
    // be gone once the callbacks have run.
    EXPECT_EQ(loaded->retainCount(), 1u);

    // A load still queued when the worker stops is dropped without a callback.
    cache->addImageAsync(solidPng("b.png", 2, 2, {1, 1, 1, 255}).c_str(), loaded, callfuncO_selector(Loaded::done));
    cache->stopWorker();
    CCDirector::sharedDirector()->stepFrames(1);
    EXPECT_EQ(loaded->got.size(), 2u);
    // The dropped request must let go of its target as well, or the release below would leave the
    // object alive.
    EXPECT_EQ(loaded->retainCount(), 1u);
    loaded->release();
}

TEST_F(GfxScene, ColourLayersAndPrimitivesDraw) {
    CCLayerColor* shade = CCLayerColor::create(ccc4(0, 0, 255, 128), 100, 100);
    scene->addChild(shade);
    auto* shapes = new Shapes();
    shapes->init();
    shapes->setPosition(ccp(120, 40));
    scene->addChild(shapes);
    shapes->release();
    frameAndScreenshot();
    // Blue 255 at alpha 128 over black gives 255 * 128 / 255 = 128.
    EXPECT_EQ(pixel(50, 50), (std::vector<int>{0, 0, 128}));
    EXPECT_EQ(pixel(145, 70), kBlack);
    EXPECT_EQ(pixel(130, 45), (std::vector<int>{255, 255, 0}));
    EXPECT_EQ(pixel(150, 40), kGreen);  // the outline's bottom edge
    EXPECT_EQ(pixel(160, 50), kBlack);  // inside the outline
    int primitives = 0;
    // Each comparison adds 0 or 1; the solid rectangle and the outline are logged as one record
    // each.
    for (const CCDrawRecord& r : CCGLRenderer::sharedRenderer()->lastFrameLog()) primitives += r.kind == "primitive";
    EXPECT_EQ(primitives, 2);
    ASSERT_NE(CCGLRenderer::sharedRenderer()->findInLastFrame(shade), nullptr);
    EXPECT_EQ(CCGLRenderer::sharedRenderer()->findInLastFrame(shade)->kind, "layer");
    EXPECT_EQ(CCGLRenderer::sharedRenderer()->findInLastFrame(shade)->opacity, 128);
}

TEST_F(GfxScene, DesignResolutionScalesPointsToPixels) {
    // 100 x 50 points on the 200 x 100 frame: every point is two pixels.
    CCEGLView* view = CCEGLView::sharedOpenGLView();
    view->setDesignResolutionSize(100, 50, kResolutionNoBorder);
    CCSprite* red = CCSprite::create(solidPng("red.png", 10, 10, {255, 0, 0, 255}).c_str());
    red->setPosition(ccp(25, 25));  // points 20..30, pixels 40..60
    scene->addChild(red);
    frameAndScreenshot();
    // Restored before the checks, since a failing ASSERT leaves the test at once and would leave
    // the shared view at 100 x 50. pixel() reads the screenshot already taken, so it is not
    // affected.
    view->setDesignResolutionSize(kWidth, kHeight, kResolutionNoBorder);
    EXPECT_EQ(pixel(50, 50), kRed);
    EXPECT_EQ(pixel(41, 41), kRed);
    EXPECT_EQ(pixel(38, 50), kBlack);
    EXPECT_EQ(pixel(62, 50), kBlack);
    const CCDrawRecord* record = CCGLRenderer::sharedRenderer()->findInLastFrame(red);
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->worldRect.equals(CCRectMake(20, 20, 10, 10)));  // the log stays in points
    // The record keeps the target of the frame it was drawn in, 100 x 50 points, although the view
    // has been set back by now.
    EXPECT_TRUE(record->target.equals(CCRectMake(0, 0, 100, 50)));
}

TEST_F(GfxScene, LabelTextIsPlacedByItsAlignments) {
    // centreX and centreY are compared only where the text is centred; the box spans x 40..160, y
    // 20..80, so its middle is (100, 50). The other alignments are checked against an edge.
    struct Case { CCTextAlignment h; CCVerticalTextAlignment v; float centreX, centreY; };
    // The label box is 120 x 60 at (40, 20); the text is one short line.
    for (const Case& c : {Case{kCCTextAlignmentLeft, kCCVerticalTextAlignmentTop, 40, 80},
                          Case{kCCTextAlignmentCenter, kCCVerticalTextAlignmentCenter, 100, 50},
                          Case{kCCTextAlignmentRight, kCCVerticalTextAlignmentBottom, 160, 20}}) {
        // Takes out the label of the previous case, whose lit pixels would widen the box measured
        // below.
        scene->removeAllChildren();
        CCLabelTTF* label = CCLabelTTF::create("MM", "Arial", 20, CCSizeMake(120, 60), c.h, c.v);
        label->setAnchorPoint(CCPointZero);
        label->setPosition(ccp(40, 20));
        scene->addChild(label);
        frameAndScreenshot();
        // Starts as an empty box: any lit pixel replaces these values, and maxX still at -1 means
        // that nothing was lit.
        int minX = kWidth, maxX = -1, minY = kHeight, maxY = -1;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                if (pixel(x, y)[0] > 100) {
                    minX = std::min(minX, x);
                    maxX = std::max(maxX, x);
                    minY = std::min(minY, y);
                    maxY = std::max(maxY, y);
                }
        ASSERT_GE(maxX, 0) << "nothing drawn";
        // The lit box hugs the side the alignment names, or sits in the middle.
        float litCentreX = (minX + maxX) / 2.0f, litCentreY = (minY + maxY) / 2.0f;
        // The limits leave room for the blank margin around glyphs: left text must start within 4
        // pixels of x 40, right text must reach to within 7 of x 160, and vertically 10 pixels are
        // allowed.
        if (c.h == kCCTextAlignmentLeft) {
            EXPECT_LE(minX, 44);
        }
        if (c.h == kCCTextAlignmentCenter) {
            EXPECT_NEAR(litCentreX, c.centreX, 3);
        }
        if (c.h == kCCTextAlignmentRight) {
            EXPECT_GE(maxX, 153);
        }
        if (c.v == kCCVerticalTextAlignmentTop) {
            EXPECT_GE(maxY, 70);
        }
        if (c.v == kCCVerticalTextAlignmentCenter) {
            EXPECT_NEAR(litCentreY, c.centreY, 6);
        }
        if (c.v == kCCVerticalTextAlignmentBottom) {
            EXPECT_LE(minY, 30);
        }
        // Whatever the alignment, no lit pixel may fall outside the label's box.
        EXPECT_GE(minX, 40);
        EXPECT_LE(maxX, 160);
        EXPECT_GE(minY, 20);
        EXPECT_LE(maxY, 80);
    }
}

TEST_F(GfxScene, ChineseTextDrawsFromTheFallbackFont) {
    CCLabelTTF* label = CCLabelTTF::create("\xe4\xb8\xad\xe6\x96\x87", "Arial", 30);  // two CJK characters
    label->setAnchorPoint(CCPointZero);
    label->setPosition(ccp(20, 20));
    scene->addChild(label);
    frameAndScreenshot();
    int lit = 0;
    for (int y = 20; y < 20 + int(label->getContentSize().height); ++y)
        for (int x = 20; x < 20 + int(label->getContentSize().width); ++x) lit += pixel(x, y)[0] > 128;
    EXPECT_GT(lit, 60);
    // A full-width character is about as wide as the font size, so two at size 30 need around 60;
    // more than 40 means that both took up room.
    EXPECT_GT(label->getContentSize().width, 40);
}

TEST_F(GfxScene, WorkersReadTheConfigurationButMakeNoGL) {
    int mainMax = CCConfiguration::sharedConfiguration()->getMaxTextureSize();
    // The starting values are the opposite of what is expected, so a worker that never wrote them
    // would fail the checks.
    bool workerIsGLThread = true, workerUploaded = true;
    int workerMax = 0;
    std::thread worker([&] {
        workerIsGLThread = CCGLContext::isGLThread();
        workerMax = CCConfiguration::sharedConfiguration()->getMaxTextureSize();
        const unsigned char px[4] = {1, 2, 3, 4};
        auto* texture = new CCTexture2D();
        // Uploading needs the GL context, which is not current on this thread, so the call must
        // refuse and return false. The texture then has to be releasable here with nothing
        // uploaded.
        workerUploaded = texture->initWithData(px, kCCTexture2DPixelFormat_RGBA8888, 1, 1, CCSizeMake(1, 1));
        texture->release();
    });
    // The worker writes the locals through references, so they may be read only after the join.
    worker.join();
    EXPECT_TRUE(CCGLContext::isGLThread());
    EXPECT_FALSE(workerIsGLThread);
    EXPECT_EQ(workerMax, mainMax);
    EXPECT_GE(mainMax, 2048);
    EXPECT_FALSE(workerUploaded);
}

// Held back and sent in one draw, consecutive quads of one texture give the frame drawn node by
// node, pixel for pixel and record for record, across everything that must cut a batch: a
// texture or blend change, a clip switched with raw GL, primitives, a node's own GL calls,
// a colour layer, turned, scaled and half-pixel placed sprites, and labels.
TEST_F(GfxScene, BatchedFramesMatchTheNodeByNodeDrawing) {
    const std::string red = solidPng("red.png", 12, 8, {255, 0, 0, 255});
    const std::string green = solidPng("green.png", 9, 9, {0, 255, 0, 160});
    CCLayerColor* shade = CCLayerColor::create(ccc4(0, 0, 255, 128), 60, 40);
    shade->setPosition(ccp(130, 55));
    scene->addChild(shade);
    for (int i = 0; i < 12; ++i) {
        CCSprite* s = CCSprite::create((i % 5 == 4 ? green : red).c_str());
        // The fractional positions, turns and scales put edges between pixels, where the smallest
        // difference in vertex values between the two modes would change what is lit.
        s->setPosition(ccp(10.5f + float(i) * 13.25f, 20 + float(i % 3) * 7.5f));
        s->setRotation(float(i) * 17);
        s->setScale(0.75f + float(i % 4) * 0.3f);
        if (i == 6) s->setBlendFunc({GL_SRC_ALPHA, GL_ONE});
        scene->addChild(s);
    }
    auto* clip = new ClipNode();
    clip->init();
    // The clip spans x 20..90. The 12 wide sprites at x 15 and 95 cover 9..21 and 89..101, so the
    // first and last are cut to one column each, and a batch that escaped the clip would show at
    // both ends.
    clip->clip = CCRectMake(20, 40, 70, 30);
    scene->addChild(clip);
    clip->release();
    for (int i = 0; i < 6; ++i) {
        CCSprite* s = CCSprite::create(red.c_str());
        s->setPosition(ccp(15 + float(i) * 16, 55));
        clip->addChild(s);
    }
    auto* shapes = new Shapes();
    shapes->init();
    shapes->setPosition(ccp(120, 5));
    scene->addChild(shapes);
    shapes->release();
    auto* raw = new RawSprite();
    ASSERT_TRUE(raw->initWithFile(red.c_str()));
    raw->setPosition(ccp(180, 20));
    scene->addChild(raw);
    raw->release();
    for (int i = 0; i < 3; ++i) {
        // Labels and red sprites alternate in drawing order, so no two red quads are neighbours
        // here and each one needs a draw of its own.
        CCLabelTTF* label = CCLabelTTF::create(("name " + std::to_string(i)).c_str(), "Arial", 14);
        label->setPosition(ccp(40 + float(i) * 55, 85.5f));
        scene->addChild(label);
        CCSprite* s = CCSprite::create(red.c_str());
        s->setPosition(ccp(60 + float(i) * 55, 85));
        scene->addChild(s);
    }

    auto* renderer = CCGLRenderer::sharedRenderer();
    struct Frame {
        std::vector<unsigned char> pixels;
        std::vector<CCDrawRecord> log;
        unsigned draws = 0;
    };
    // Pixels, log and draw count are copied out before returning, because the next call runs
    // another frame. The scene does not change in between, so the batching mode is the only
    // difference.
    auto draw = [&](bool batching) {
        renderer->setBatching(batching);
        Frame f;
        CCDirector::sharedDirector()->stepFrames(1);
        int w = 0, h = 0;
        // EXPECT and not ASSERT, since ASSERT returns without a value and would not compile in a
        // lambda that returns a Frame.
        EXPECT_TRUE(renderer->readFramePixels(&f.pixels, &w, &h));
        f.log = renderer->lastFrameLog();
        f.draws = renderer->drawCallsInLastFrame();
        return f;
    };
    const Frame plain = draw(false), batched = draw(true);
    renderer->setBatching(true);
    // Compared as a plain condition, so a mismatch prints the message and not the bytes of two
    // whole frames.
    EXPECT_TRUE(plain.pixels == batched.pixels) << "the batched frame's pixels differ";
    // Stops the test on a length mismatch, as the loop uses one index for both logs.
    ASSERT_EQ(plain.log.size(), batched.log.size());
    for (size_t i = 0; i < plain.log.size(); ++i) {
        const CCDrawRecord &a = plain.log[i], &b = batched.log[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(a.node, b.node);
        EXPECT_EQ(a.kind, b.kind);
        EXPECT_TRUE(a.worldRect.equals(b.worldRect));
        EXPECT_EQ(a.clipped, b.clipped);
        EXPECT_TRUE(a.clip.equals(b.clip));
        EXPECT_EQ(a.program, b.program);
        EXPECT_TRUE(a.blend == b.blend);
        EXPECT_EQ(a.opacity, b.opacity);
        EXPECT_EQ(a.offscreen, b.offscreen);
        EXPECT_TRUE(a.target.equals(b.target));
    }
    // Node by node: the layer, 12 + 6 + 3 sprites and 3 labels. Batched: the layer; the sprites in runs
    // cut by the green ones and the additive one (7 runs); the clipped six; each label and its sprite.
    EXPECT_EQ(plain.draws, 25u);
    // The runs end at green sprites 4 and 9 and additive sprite 6: 0-3, 4, 5, 6, 7-8, 9 and 10-11.
    // With the layer, the clipped batch and the six alternating labels and sprites that is 1 + 7 +
    // 1 + 6 = 15. Neither total includes Shapes or RawSprite.
    EXPECT_EQ(batched.draws, 15u);
}
