/*
 * Runs sprites, sheets, labels, menus, nine-part boxes and frame animations on the GfxScene
 * fixture and checks their geometry and state. Sheets and fonts are written as text into the
 * fixture's resource folder, loaded through the caches, and turned into nodes. Where behaviour
 * depends on time, input or drawing, the test steps the director and then looks at node state or
 * at the renderer's record of the last frame. Expected sizes are worked out by hand from the
 * numbers in the test data.
 */
#include <limits>

#include <GLES2/gl2.h>

#include "GfxSceneFixture.h"
#include "core/CCActionManager.h"
#include "core/CCTouchSimulator.h"
#include "gfx/CCAnimation.h"
#include "gfx/CCGLProgram.h"
#include "gfx/CCLabelBMFont.h"
#include "gfx/CCLabelTTF.h"
#include "gfx/CCMenu.h"
#include "gfx/CCMenuItem.h"
#include "gfx/CCScale9Sprite.h"
#include "gfx/CCSprite.h"
#include "gfx/CCSpriteBatchNode.h"
#include "gfx/CCSpriteFrame.h"

USING_NS_CC;
using cocos2d::extension::CCScale9Sprite;

namespace {

// Wraps the frame entries in a complete sheet document. The texture name goes into the metadata
// and is looked up from the sheet's own folder, so sheets/s.plist with the default name uses
// sheets/sheet.png.
std::string sheet(int format, const std::string& frames, const std::string& texture = "sheet.png") {
    return "<plist version=\"1.0\"><dict><key>frames</key><dict>" + frames +
           "</dict><key>metadata</key><dict><key>format</key><integer>" + std::to_string(format) +
           "</integer><key>textureFileName</key><string>" + texture + "</string></dict></dict></plist>";
}

// A menu target that counts activations and remembers the sender. last takes no reference; it
// serves to compare identity.
class Clicks : public CCObject {
public:
    int count = 0;
    CCObject* last = nullptr;
    void onClick(CCObject* sender) {
        ++count;
        last = sender;
    }
};

}  // namespace

// The four layouts describe the same frame under different keys, so one set of expectations fits
// them. They differ just in rotation and aliases, which is what the two flags in Case select.
TEST_F(GfxScene, SheetsInEveryFrameFormatGiveTheirFrames) {
    solidPng("sheets/sheet.png", 64, 64, {255, 255, 255, 255});
    // This layout has separate numbers instead of brace strings. originalWidth is -14 on purpose:
    // the frame must report 14, so the sign is dropped.
    const std::string f0 = sheet(0,
        "<key>a.png</key><dict><key>x</key><integer>1</integer><key>y</key><integer>2</integer>"
        "<key>width</key><integer>10</integer><key>height</key><integer>12</integer>"
        "<key>offsetX</key><real>0.5</real><key>offsetY</key><real>-1</real>"
        "<key>originalWidth</key><integer>-14</integer><key>originalHeight</key><integer>16</integer></dict>");
    const std::string f1 = sheet(1,
        "<key>a.png</key><dict><key>frame</key><string>{{1,2},{10,12}}</string>"
        "<key>offset</key><string>{0.5,-1}</string><key>sourceSize</key><string>{14,16}</string></dict>");
    // A rotated frame keeps the written size of 10 x 12 in its rect; the turn is reported through
    // isRotated and not by swapping the sides.
    const std::string f2 = sheet(2,
        "<key>a.png</key><dict><key>frame</key><string>{{1,2},{10,12}}</string><key>rotated</key><true/>"
        "<key>offset</key><string>{0.5,-1}</string><key>sourceSize</key><string>{14,16}</string></dict>");
    // Aliases are further names for the same frame object, which the pointer comparison for
    // alias_a checks below.
    const std::string f3 = sheet(3,
        "<key>a.png</key><dict><key>spriteSize</key><string>{10,12}</string>"
        "<key>spriteOffset</key><string>{0.5,-1}</string><key>spriteSourceSize</key><string>{14,16}</string>"
        "<key>textureRect</key><string>{{1,2},{10,12}}</string><key>textureRotated</key><true/>"
        "<key>aliases</key><array><string>alias_a</string><string>other_a</string></array></dict>");
    struct Case { const char* name; const std::string* doc; bool rotated; bool aliases; };
    for (const Case& c : {Case{"format 0", &f0, false, false}, Case{"format 1", &f1, false, false},
                          Case{"format 2", &f2, true, false}, Case{"format 3", &f3, true, true}}) {
        SCOPED_TRACE(c.name);
        res.write("sheets/s.plist", *c.doc);
        // A new cache per format keeps a.png of the previous round from satisfying the lookup.
        CCSpriteFrameCache cache;
        cache.init();
        cache.addSpriteFramesWithFile("sheets/s.plist");
        EXPECT_TRUE(cache.isSheetLoaded("sheets/s.plist"));
        CCSpriteFrame* frame = cache.spriteFrameByName("a.png");
        ASSERT_NE(frame, nullptr);
        EXPECT_TRUE(frame->getRect().equals(CCRectMake(1, 2, 10, 12)));
        EXPECT_EQ(frame->isRotated(), c.rotated);
        EXPECT_TRUE(frame->getOffset().equals(ccp(0.5f, -1)));
        EXPECT_TRUE(frame->getOriginalSize().equals(CCSizeMake(14, 16)));
        ASSERT_NE(frame->getTexture(), nullptr);
        EXPECT_EQ(frame->getTexture()->getPixelsWide(), 64u);
        EXPECT_EQ(cache.spriteFrameByName("alias_a"), c.aliases ? frame : nullptr);
        EXPECT_EQ(cache.spriteFrameByName("missing.png"), nullptr);
        // A separately made cache leaves the shared one alone.
        EXPECT_EQ(CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("a.png"), nullptr);

        // Removing a sheet by its file takes away both the frames and the loaded mark, so the same
        // file can be loaded again later.
        cache.removeSpriteFramesFromFile("sheets/s.plist");
        EXPECT_EQ(cache.spriteFrameByName("a.png"), nullptr);
        EXPECT_FALSE(cache.isSheetLoaded("sheets/s.plist"));
    }

    // A sheet naming a texture outside its folder is refused even when that file exists.
    solidPng("outside.png", 8, 8, {255, 255, 255, 255});
    res.write("sheets/escape.plist", sheet(1, "<key>e.png</key><dict><key>frame</key><string>{{0,0},{1,1}}</string></dict>",
                                           "../outside.png"));
    CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile("sheets/escape.plist");
    EXPECT_EQ(CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("e.png"), nullptr);

    // The document breaks off inside the frames dictionary. The sheet must not count as loaded, or
    // a later load of a repaired file could be skipped.
    res.write("sheets/bad.plist", "<plist><dict><key>frames</key><dict>");
    CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile("sheets/bad.plist");
    EXPECT_FALSE(CCSpriteFrameCache::sharedSpriteFrameCache()->isSheetLoaded("sheets/bad.plist"));
    // The sheet itself is valid, but without its texture it registers no frames.
    res.write("sheets/notex.plist", sheet(1, "<key>b.png</key><dict><key>frame</key><string>{{0,0},{1,1}}</string></dict>",
                                          "nowhere.png"));
    CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile("sheets/notex.plist");
    EXPECT_EQ(CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("b.png"), nullptr);
}

TEST_F(GfxScene, SpritesFromFramesAndUnusedFramesDropped) {
    solidPng("sheet.png", 32, 32, {255, 255, 255, 255});
    // btn.png is trimmed: 8 x 6 pixels are stored out of an original 12 x 10, moved by (1, 1).
    // ico.png is untrimmed, with equal stored and original size.
    res.write("ui.plist", sheet(1,
        "<key>btn.png</key><dict><key>frame</key><string>{{0,0},{8,6}}</string>"
        "<key>offset</key><string>{1,1}</string><key>sourceSize</key><string>{12,10}</string></dict>"
        "<key>ico.png</key><dict><key>frame</key><string>{{8,0},{4,4}}</string>"
        "<key>offset</key><string>{0,0}</string><key>sourceSize</key><string>{4,4}</string></dict>"));
    CCSpriteFrameCache* frames = CCSpriteFrameCache::sharedSpriteFrameCache();
    frames->addSpriteFramesWithFile("ui.plist");
    EXPECT_EQ(CCSprite::createWithSpriteFrameName("nope.png"), nullptr);
    CCSprite* sprite = CCSprite::createWithSpriteFrameName("btn.png");
    ASSERT_NE(sprite, nullptr);
    // The content size is the original 12 x 10, not the stored 8 x 6, so layout does not shift
    // when a sheet is trimmed.
    EXPECT_TRUE(sprite->getContentSize().equals(CCSizeMake(12, 10)));
    // Trimmed frame: the quad sits at the centre offset by the frame offset.
    EXPECT_TRUE(sprite->getOffsetPosition().equals(ccp(3, 3)));
    EXPECT_TRUE(sprite->isFrameDisplayed(frames->spriteFrameByName("btn.png")));
    sprite->setDisplayFrame(frames->spriteFrameByName("ico.png"));
    EXPECT_TRUE(sprite->getContentSize().equals(CCSizeMake(4, 4)));
    EXPECT_EQ(sprite->getShaderProgram()->getKey(), kCCShader_PositionTextureColor);

    sprite->retain();
    CCSpriteFrame* held = frames->spriteFrameByName("btn.png");
    // This reference from outside the cache is what makes btn.png count as used in the cleanup
    // that follows.
    held->retain();
    frames->removeUnusedSpriteFrames();
    EXPECT_EQ(frames->spriteFrameByName("btn.png"), held);
    EXPECT_EQ(frames->spriteFrameByName("ico.png"), nullptr);  // the sprite holds the texture, not the frame
    held->release();
    sprite->release();

    // Flips swap the texture coordinates; colour and opacity reach the vertices.
    CCSprite* plain = CCSprite::create("sheet.png");
    float u = plain->getQuad().bl.u;
    plain->setFlipX(true);
    // After the flip the right corner carries the u that the left one had, so the texture is
    // mirrored while the quad stays in place.
    EXPECT_NE(plain->getQuad().bl.u, u);
    EXPECT_EQ(plain->getQuad().br.u, u);
    plain->setOpacity(128);
    plain->setColor(ccc3(255, 0, 0));
    EXPECT_EQ(plain->getQuad().tl.color.a, 128);
    // Red is 255 * 128 / 255 = 128. Vertex colours carry the opacity already multiplied in, so
    // changing either colour or opacity has to update them.
    EXPECT_EQ(plain->getQuad().tl.color.r, 128);  // premultiplied
    EXPECT_EQ(plain->getQuad().tl.color.g, 0);
}

TEST_F(GfxScene, FixedMetricGivesExactLabelWidths) {
    // The fixed metric makes widths independent of installed fonts; TearDown switches back to
    // FreeType.
    CCFontMetrics::useFixed();
    struct Case { const char* text; float size; CCSize dims; float w, h; unsigned lines; };
    // A Latin letter is half the font size wide and a Chinese one the full size: abc at 20 gives 3
    // * 10 = 30, the two Chinese characters 2 * 20 = 40. A line is as high as the font size. At
    // width 25, "aa bb" would need 50 and breaks at the space; at width 12, six letters of 5 break
    // into three lines of two. Given dimensions replace the measured ones, and empty text has size
    // 0 but still one line.
    for (const Case& c : {Case{"abc", 20, CCSizeZero, 30, 20, 1}, Case{"\xe4\xb8\xad\xe6\x96\x87", 20, CCSizeZero, 40, 20, 1},
                          Case{"ab\nabcd", 10, CCSizeZero, 20, 20, 2}, Case{"aa bb", 20, CCSizeMake(25, 0), 25, 40, 2},
                          Case{"aaaaaa", 10, CCSizeMake(12, 0), 12, 30, 3}, Case{"a", 22, CCSizeMake(100, 50), 100, 50, 1},
                          Case{"", 20, CCSizeZero, 0, 0, 1}}) {
        CCLabelTTF* label = CCLabelTTF::create(c.text, "Arial", c.size, c.dims, kCCTextAlignmentLeft);
        ASSERT_NE(label, nullptr);
        EXPECT_FLOAT_EQ(label->getContentSize().width, c.w) << c.text;
        EXPECT_FLOAT_EQ(label->getContentSize().height, c.h) << c.text;
        EXPECT_EQ(label->getLineCount(), c.lines) << c.text;
    }
    CCLabelTTF* label = CCLabelTTF::create("ab", "Helvetica", 20);
    // Changing text or font size must measure again: 4 * 10 = 40 at size 20, then 4 * 5 = 20 at
    // size 10.
    label->setString("abcd");
    EXPECT_FLOAT_EQ(label->getContentSize().width, 40);
    EXPECT_STREQ(label->getString(), "abcd");
    label->setFontSize(10);
    EXPECT_FLOAT_EQ(label->getContentSize().width, 20);
    label->enableShadow(CCSizeMake(-2, 2), 1.0f, 0);
    EXPECT_TRUE(label->isShadowEnabled());
    // The shadow is drawn outside the measured text, so turning it on must not move neighbouring
    // nodes.
    EXPECT_FLOAT_EQ(label->getContentSize().width, 20);
    // Nonsense sizes give a label without a texture, not a crash.
    for (float size : {0.0f, -5.0f, std::numeric_limits<float>::quiet_NaN(), 1e30f}) {
        CCFontMetrics::useFreeType();
        EXPECT_NE(CCLabelTTF::create("x", "Arial", size), nullptr) << size;
        CCFontMetrics::useFixed();
        EXPECT_NE(CCLabelTTF::create("x", "Arial", size), nullptr) << size;
    }
    // Invalid UTF-8 measures as replacement characters, never past the end.
    CCLabelTTF* bad = CCLabelTTF::create("\xe4\xb8", "Arial", 10);
    EXPECT_FLOAT_EQ(bad->getContentSize().width, 20);
}

TEST_F(GfxScene, BitmapFontMeasuresAsItsFileSays) {
    solidPng("font/f.png", 64, 32, {255, 255, 255, 255});
    // The lines end in CR LF, so the reader has to cope with a carriage return after the last
    // value. The page file is named relative to the font's folder.
    res.write("font/f.fnt",
              "info face=\"f\" size=16\r\n"
              "common lineHeight=16 base=13 scaleW=64 scaleH=32 pages=1\r\n"
              "page id=0 file=\"f.png\"\r\n"
              "chars count=3\r\n"
              "char id=65 x=0 y=0 width=8 height=12 xoffset=1 yoffset=2 xadvance=10 page=0 chnl=0\r\n"
              "char id=66 x=8 y=0 width=9 height=12 xoffset=0 yoffset=2 xadvance=12 page=0 chnl=0\r\n"
              "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=4 page=0 chnl=0\r\n"
              "kernings count=1\r\n"
              "kerning first=65 second=66 amount=-2\r\n");
    struct Case { const char* text; float w, h; unsigned glyphs; };
    // Widths are sums of xadvance plus kerning. AB is 10 - 2 + 12 = 20, while BA is 12 + 10 = 22
    // because kerning depends on the order. In "A B" the space parts the pair, so 10 + 4 + 12 =
    // 26, and it makes no child sprite. With a line break the widest line counts, 12 + 12 = 24. Z
    // is not in the font and adds neither width nor glyph.
    for (const Case& c : {Case{"AB", 20, 16, 2}, Case{"A B", 26, 16, 2}, Case{"BA", 22, 16, 2},
                          Case{"A\nBB", 24, 32, 3}, Case{"AZ", 10, 16, 1}, Case{"", 0, 0, 0}}) {
        CCLabelBMFont* label = CCLabelBMFont::create(c.text, "font/f.fnt");
        ASSERT_NE(label, nullptr);
        EXPECT_FLOAT_EQ(label->getContentSize().width, c.w) << c.text;
        EXPECT_FLOAT_EQ(label->getContentSize().height, c.h) << c.text;
        EXPECT_EQ(label->getChildrenCount(), c.glyphs) << c.text;
    }
    EXPECT_EQ(CCLabelBMFont::create("A", "font/none.fnt"), nullptr);
    // The numbers are text, negative or far too large, and no page is named; creation must give
    // null like a missing file.
    res.write("font/broken.fnt", "info face=x\ncommon lineHeight=abc\nchar id=-5 width=99999999\n");
    EXPECT_EQ(CCLabelBMFont::create("A", "font/broken.fnt"), nullptr);

    // The atlas cuts the texture into 8 x 16 cells starting with the character 0. Four characters
    // make 4 * 8 = 32 in width.
    CCLabelAtlas* atlas = CCLabelAtlas::create("1234", "font/f.png", 8, 16, '0');
    ASSERT_NE(atlas, nullptr);
    EXPECT_TRUE(atlas->getContentSize().equals(CCSizeMake(32, 16)));
}

TEST_F(GfxScene, MenuItemActivatesOnTapAndRespectsStates) {
    Clicks clicks;
    std::string normal = solidPng("n.png", 40, 20, {255, 0, 0, 255});
    std::string selected = solidPng("s.png", 40, 20, {0, 255, 0, 255});
    CCMenuItemImage* item = CCMenuItemImage::create(normal.c_str(), selected.c_str(), &clicks, menu_selector(Clicks::onClick));
    ASSERT_NE(item, nullptr);
    CCMenu* menu = CCMenu::create(item, nullptr);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getTouchPriority(), kCCMenuHandlerPriority);
    // With the menu at the origin, item positions equal scene positions, so the touch points below
    // can be read directly.
    menu->setPosition(CCPointZero);
    item->setPosition(ccp(100, 50));  // x 80..120, y 40..60
    scene->addChild(menu);
    CCDirector::sharedDirector()->stepFrames(1);

    CCTouchSimulator touches;
    touches.tap(ccp(100, 50));
    EXPECT_EQ(clicks.count, 1);
    // The sender is the item itself, not the menu, so one target can serve several items.
    EXPECT_EQ(clicks.last, item);
    // x = 130 is past the item's right edge at 120.
    touches.tap(ccp(130, 50));
    EXPECT_EQ(clicks.count, 1);

    // Selected while the finger is on it, not after sliding off; no activation then.
    touches.down(0, ccp(90, 45));
    EXPECT_TRUE(item->isSelected());
    EXPECT_TRUE(item->getSelectedImage()->isVisible());
    EXPECT_FALSE(item->getNormalImage()->isVisible());
    touches.move(0, ccp(150, 90));
    EXPECT_FALSE(item->isSelected());
    touches.up(0, ccp(150, 90));
    EXPECT_EQ(clicks.count, 1);

    // A disabled item and an item in a hidden menu must both ignore taps at a point that worked
    // before.
    item->setEnabled(false);
    touches.tap(ccp(100, 50));
    EXPECT_EQ(clicks.count, 1);
    item->setEnabled(true);
    menu->setVisible(false);
    touches.tap(ccp(100, 50));
    EXPECT_EQ(clicks.count, 1);
    menu->setVisible(true);

    CCLabelTTF* text = CCLabelTTF::create("go", "Arial", 20);
    CCMenuItemLabel* labelItem = CCMenuItemLabel::create(text, &clicks, menu_selector(Clicks::onClick));
    // Far enough from the image item, which starts at x = 80, that the touch can hit just this
    // one.
    labelItem->setPosition(ccp(30, 20));
    menu->addChild(labelItem);
    touches.down(1, ccp(30, 20));
    // A label item shows its pressed state by growing to 1.2 and returns to 1.0 on release, so a
    // second press does not add to the scale.
    EXPECT_FLOAT_EQ(labelItem->getScale(), 1.2f);
    touches.up(1, ccp(30, 20));
    EXPECT_FLOAT_EQ(labelItem->getScale(), 1.0f);
    EXPECT_EQ(clicks.count, 2);
    EXPECT_EQ(clicks.last, labelItem);
}

TEST_F(GfxScene, Scale9KeepsCornersAndItsBatchChildFirst) {
    solidPng("sheet.png", 32, 32, {255, 255, 255, 255});
    res.write("ui.plist", sheet(1,
        "<key>box.png</key><dict><key>frame</key><string>{{0,0},{12,12}}</string>"
        "<key>offset</key><string>{0,0}</string><key>sourceSize</key><string>{12,12}</string></dict>"));
    CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile("ui.plist");
    EXPECT_EQ(CCScale9Sprite::createWithSpriteFrameName("absent.png"), nullptr);
    // Created with new, so the test owns the object and must release it even though its init
    // failed.
    auto* empty = new CCScale9Sprite();
    EXPECT_FALSE(empty->initWithSpriteFrameName("absent.png"));
    empty->release();

    // The centre rect starts at 3 and is 6 long, which leaves a border of 3 on each side of the 12
    // x 12 frame.
    CCScale9Sprite* box = CCScale9Sprite::createWithSpriteFrameName("box.png", CCRectMake(3, 3, 6, 6));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->getPreferredSize().equals(CCSizeMake(12, 12)));
    box->setPreferredSize(CCSizeMake(50, 20));
    EXPECT_TRUE(box->getContentSize().equals(CCSizeMake(50, 20)));
    // The batch node has to be the first child, and its nine children are the pieces. Code that
    // reaches the pieces by index depends on this order.
    auto* batch = dynamic_cast<CCSpriteBatchNode*>(box->getChildren()->objectAtIndex(0));
    ASSERT_NE(batch, nullptr);
    EXPECT_EQ(batch->getChildrenCount(), 9u);
    // Opacity and colour are set on the box but must be passed down, because the pieces are what
    // gets drawn.
    box->setOpacity(100);
    box->setColor(ccc3(10, 20, 30));
    for (unsigned i = 0; i < batch->getChildrenCount(); ++i) {
        auto* piece = static_cast<CCSprite*>(batch->getChildren()->objectAtIndex(i));
        EXPECT_EQ(piece->getOpacity(), 100);
        EXPECT_EQ(piece->getColor(), ccc3(10, 20, 30));
    }

    // With the anchor at zero, the position is the lower left corner, so the box covers x 10 to 60
    // and y 10 to 30.
    box->setAnchorPoint(CCPointZero);
    box->setPosition(ccp(10, 10));
    scene->addChild(box);
    batch->setBlendFunc({GL_ONE, GL_ONE_MINUS_SRC_COLOR});
    CCDirector::sharedDirector()->stepFrames(1);
    // Pieces draw with the batch's blend; the corners keep 3 x 3 and the whole covers 50 x 20.
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    int pieces = 0;
    for (const CCDrawRecord& r : CCGLRenderer::sharedRenderer()->lastFrameLog()) {
        // The log covers the whole frame, so records of nodes outside this batch are passed over.
        if (r.node->getParent() != batch) continue;
        ++pieces;
        EXPECT_EQ(r.blend.dst, unsigned(GL_ONE_MINUS_SRC_COLOR));
        minX = std::min(minX, r.worldRect.getMinX());
        minY = std::min(minY, r.worldRect.getMinY());
        maxX = std::max(maxX, r.worldRect.getMaxX());
        maxY = std::max(maxY, r.worldRect.getMaxY());
        // The piece tagged 0 lies at the lower left. It keeps its 3 x 3 size while the box is
        // stretched from 12 x 12 to 50 x 20.
        if (r.node->getTag() == 0) {
            EXPECT_TRUE(r.worldRect.equals(CCRectMake(10, 10, 3, 3)));
        }
    }
    EXPECT_EQ(pieces, 9);
    // The enclosing rect shows that the stretched pieces reach the full preferred size without
    // going past it.
    EXPECT_TRUE(CCRectMake(minX, minY, maxX - minX, maxY - minY).equals(CCRectMake(10, 10, 50, 20)));
}

TEST_F(GfxScene, FrameAnimationShowsEachFrameInTurn) {
    solidPng("sheet.png", 32, 32, {255, 255, 255, 255});
    CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage("sheet.png");
    CCArray* frames = CCArray::create();
    // The frames lie side by side at x = 0, 8 and 16, so the rect's x tells which one is showing.
    for (int i = 0; i < 3; ++i) frames->addObject(CCSpriteFrame::createWithTexture(texture, CCRectMake(i * 8, 0, 8, 8)));
    CCAnimation* animation = CCAnimation::createWithSpriteFrames(frames, 0.1f);
    EXPECT_FLOAT_EQ(animation->getDuration(), 0.3f);
    CCAnimationCache::sharedAnimationCache()->addAnimation(animation, "walk");
    // The sprite starts at x = 24, which is not part of the animation, so the first change can be
    // seen.
    CCSprite* sprite = CCSprite::createWithTexture(texture, CCRectMake(24, 24, 8, 8));
    scene->addChild(sprite);
    sprite->runAction(CCAnimate::create(CCAnimationCache::sharedAnimationCache()->animationByName("walk")));
    std::vector<float> seen{sprite->getTextureRect().origin.x};
    // Eight steps of 0.05 make 0.4 seconds, longer than the 0.3 of the animation, so the run also
    // shows what stays at the end.
    CCDirector::sharedDirector()->setAnimationInterval(0.05);
    for (int i = 0; i < 8; ++i) {
        CCDirector::sharedDirector()->stepFrames(1);
        // Repeats are folded together, because each frame is held for about two steps and the
        // exact step of a change may vary with rounding.
        if (seen.empty() || seen.back() != sprite->getTextureRect().origin.x) seen.push_back(sprite->getTextureRect().origin.x);
    }
    // The list ends with 16: the last frame stays, and the sprite does not return to its first
    // rect at 24.
    EXPECT_EQ(seen, (std::vector<float>{24, 0, 8, 16}));
    // The index counts from 0, so 1 picks the frame at x = 8.
    sprite->setDisplayFrameWithAnimationName("walk", 1);
    EXPECT_FLOAT_EQ(sprite->getTextureRect().origin.x, 8);
    // The fixture's TearDown does not touch this cache, so the test empties it; otherwise walk
    // would keep its frames and their texture alive.
    CCAnimationCache::purgeSharedAnimationCache();
}
