/*
 * Checks the shared UI helpers, both methods of Global and free functions such as clipStr and
 * beforeDraw, against textures and nodes whose sizes and colours the tests choose. The fixture
 * gives each test a fresh Global: it destroys a leftover instance before the stage is built, and
 * destroys the singletons again once the director is purged. Rendering checks go through
 * centrePixel, which draws one sprite offscreen and reads its middle colour back. Time is moved by
 * hand, through the wall clock base or the director's advance, so limits can be tested to either
 * side.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFrames.h"
#include "UiWorld.h"
#include "app/DataCenter.h"
#include "app/Global.h"
#include "app/GlobalUI.h"
#include "app/media_manager.h"
#include "app/player_setting_manager.h"
#include "features/social/TalkingRecordeManager.h"
#include "core/CCEGLView.h"
#include "core/CCTime.h"
#include "ext/SimpleAudioEngine.h"
#include "gfx/CCFileUtils.h"
#include "gfx/CCGLProgram.h"
#include "gfx/CCImage.h"
#include "gfx/CCRenderTexture.h"
#include "gfx/CCSprite.h"
#include "gfx/CCSpriteFrame.h"
#include "gfx/CCSpriteFrameCache.h"
#include "gfx/CCTexture2D.h"
#include "gfx/CCTextureCache.h"
#include "ui/widgets/GraySprite.h"
#include "world/GMapLayer.h"

USING_NS_CC;

namespace {

// A w x h texture of one colour in the texture cache under the key.
CCTexture2D* solidTexture(const std::string& key, int w, int h, std::vector<unsigned char> rgba) {
    // Repeats the colour once per pixel. With the four-value colours used here an 8 x 8 texture
    // takes 8 * 8 * 4 = 256 bytes.
    std::vector<unsigned char> pixels;
    for (int i = 0; i < w * h; ++i) pixels.insert(pixels.end(), rgba.begin(), rgba.end());
    CCImage image;
    if (!image.initWithImageData(pixels.data(), static_cast<int>(pixels.size()), CCImage::kFmtRawData, w, h)) return nullptr;
    // The callers pass different keys because the cocos2d-x cache hands back the stored texture
    // when a key is already known, whatever image comes with it.
    return CCTextureCache::sharedTextureCache()->addUIImage(&image, key.c_str());
}

// Helper tests on UiWorld: textures and nodes of known sizes and colours.
class GlobalUITest : public uitest::UiWorld {
protected:
    void SetUp() override {
        // Done before the base builds the stage, so that no map, tap or other state from an
        // earlier test reaches this one.
        Global::DestoryInstance();
        uitest::UiWorld::SetUp();
    }
    void TearDown() override {
        director()->purgeDirector();  // actions may hold the global state
        Global::DestoryInstance();
        media_manager::DestoryInstance();
        DataCenter::DestoryInstance();  // first, so the settings leave nothing behind
        player_setting_manager::DestoryInstance();
        TalkingRecordeManager::DestoryInstance();
        uitest::UiWorld::TearDown();
    }
    // Looked up on each call instead of being kept in a field, so that no pointer outlives the
    // DestoryInstance calls of SetUp and TearDown.
    Global* global() { return Global::Instance(); }

    // The sprite drawn alone into a target of its size, read back (bottom-left pixel first row last).
    std::vector<int> centrePixel(CCSprite* sprite) {
        CCSize size = sprite->getContentSize();
        CCRenderTexture* target = CCRenderTexture::create(int(size.width), int(size.height));
        // An empty result means that no target could be made. Callers therefore assert a size of 4
        // before they index it.
        if (!target) return {};
        // With anchor and position at zero the sprite covers the target exactly. The change is
        // lasting: the sprite is not put back where it was.
        sprite->setAnchorPoint(CCPointZero);
        sprite->setPosition(CCPointZero);
        // Cleared to transparent, so an opaque alpha in the result comes from the sprite and not
        // from the background.
        target->beginWithClear(0, 0, 0, 0);
        sprite->visit();
        target->end();
        CCImage* image = target->newCCImage();
        // Row height / 2, column width / 2, four bytes per pixel. For a 16 x 8 sprite that is (4 *
        // 16 + 8) * 4 = byte 288 of 512.
        const unsigned char* p = image->getData() + (size_t(size.height / 2) * size_t(size.width) + size_t(size.width / 2)) * 4;
        // Copied out before the release, since p points into the image's own buffer.
        std::vector<int> out{p[0], p[1], p[2], p[3]};
        image->release();
        return out;
    }
};

TEST_F(GlobalUITest, HeadAndHalfBodyPicturesFallBack) {
    // Only these five pictures exist, so every other lookup below has to end at a default or at
    // nothing.
    for (const char* path : {"icon/head/head_monster_5.pvr.ccz", "icon/head/head_monster_default.pvr.ccz",
                             "icon/head/head_role_0.pvr.ccz", "icon/head/half_npc_28.pvr.ccz",
                             "icon/head/head_pet_default.pvr.ccz"})
        uitest::addPicture(path, 4, 4);
    CCTextureCache* cache = CCTextureCache::sharedTextureCache();
    // Adding a path again returns the cached texture, which lets the checks compare pointers
    // instead of pixels.
    auto picture = [&](const char* path) { return cache->addImage(path); };

    EXPECT_EQ(global()->getHeadTexture(1, 5), picture("icon/head/head_monster_5.pvr.ccz"));
    // Monster 77 has no picture of its own and gets the monster default, while monster 5 above
    // gets its own.
    EXPECT_EQ(global()->getHeadTexture(1, 77), picture("icon/head/head_monster_default.pvr.ccz"));
    EXPECT_EQ(global()->getHeadTexture(0, 9), picture("icon/head/head_role_0.pvr.ccz"));
    EXPECT_EQ(global()->getHeadTexture(2, 3), picture("icon/head/head_pet_default.pvr.ccz"));
    EXPECT_EQ(global()->getHeadTexture(4, 3), nullptr);  // neither the npc's nor its default
    // The half-body lookup of the same npc 3 does succeed: it ends at picture 28, although its
    // head lookup found nothing.
    EXPECT_EQ(global()->getHalfBodyTexture(4, 3), picture("icon/head/half_npc_28.pvr.ccz"));

    ::testing::internal::CaptureStderr();
    // Kind 3 has no heads and kind 1 has no half bodies. Both calls run under one capture, so the
    // message found below may come from either.
    EXPECT_EQ(global()->getHeadTexture(3, 1), nullptr);
    EXPECT_EQ(global()->getHalfBodyTexture(1, 1), nullptr);
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("[ERROR] can't find target type"), std::string::npos) << err;
}

TEST_F(GlobalUITest, DoubleClickWithinFourHundredMilliseconds) {
    CCNode* a = CCNode::create();
    CCNode* b = CCNode::create();
    int64_t base = CCTime::wallClockBase();
    // The time is absolute: each call shifts the clock from the same base, so tapAt(400, a) comes
    // 400 ms after tapAt(0, a), not after the previous call.
    auto tapAt = [&](int64_t ms, CCNode* node) {
        CCTime::setWallClockBase(base + ms);
        return global()->isDoubleClick(node);
    };
    EXPECT_FALSE(tapAt(0, a));
    // Exactly 400 ms still counts as a double click; the gap of 401 ms from 401 to 802 below does
    // not.
    EXPECT_TRUE(tapAt(400, a));
    EXPECT_FALSE(tapAt(401, a));  // the pair is used up: this starts again
    EXPECT_FALSE(tapAt(802, a));
    EXPECT_FALSE(tapAt(900, b));  // another node
    // Only 198 ms after the tap on a at 802, yet no double click, because the tap on b in between
    // replaced the remembered node.
    EXPECT_FALSE(tapAt(1000, a));
    EXPECT_FALSE(tapAt(1401, a));
    // The clock base is shared state, so it is put back for the code that runs after this test.
    CCTime::setWallClockBase(base);
}

TEST_F(GlobalUITest, TextHelpers) {
    struct Clip {
        const char* text;
        const char* delimiters;
        std::vector<std::string> pieces;
    };
    // Each character of the delimiter string splits on its own, and empty pieces are dropped:
    // "a,,b" gives two pieces and ",," none. Without delimiters the whole text is one piece.
    for (const Clip& c : {Clip{"a,,b", ",", {"a", "b"}}, Clip{"", ",", {}}, Clip{",,", ",", {}},
                          Clip{"1|2;3", "|;", {"1", "2", "3"}}, Clip{"abc", "", {"abc"}}, Clip{",x,", ",", {"x"}}})
        EXPECT_EQ(clipStr(c.text, c.delimiters), c.pieces) << c.text;

    struct Lines {
        const char* text;
        int perLine;
        const char* expect;
    };
    // Lines are counted in UTF-8 characters, not bytes, and a break goes only between lines: six
    // characters at three per line get one break and no trailing one. A length of 0 leaves the
    // text alone. The last literal is closed before its a because a is a hex digit and would be
    // read as part of the escape.
    for (const Lines& c : {Lines{"一二三四五六", 3, "一二三\n四五六"}, Lines{"一二三四五六七", 3, "一二三\n四五六\n七"},
                           Lines{"abcd", 2, "ab\ncd"}, Lines{"ab", 5, "ab"}, Lines{"", 3, ""}, Lines{"abc", 0, "abc"},
                           Lines{"\x80\x80" "a", 1, "\x80\x80\na"}})  // stray continuation bytes stay with what they follow
        EXPECT_EQ(ChangeStringToMultiLine(c.text, c.perLine), c.expect) << c.text;
}

TEST_F(GlobalUITest, NumberColoursByBand) {
    struct Case {
        int64_t value;
        ccColor3B colour;
    };
    // Values on both sides of each limit. A band starts at a power of ten and includes it: 9999
    // still has the colour of 1000, and 10000 has the next. Below 1000, negatives included, and
    // from 100000000 upwards the colour is white.
    const Case cases[] = {
        {-5, {255, 255, 255}},         {999, {255, 255, 255}},        {1000, {0, 255, 127}},
        {9999, {0, 255, 127}},         {10000, {220, 115, 255}},      {99999, {220, 115, 255}},
        {100000, {38, 255, 255}},      {999999, {38, 255, 255}},      {1000000, {255, 255, 77}},
        {9999999, {255, 255, 77}},     {10000000, {255, 0, 0}},       {99999999, {255, 0, 0}},
        {100000000, {255, 255, 255}},  {INT64_MAX, {255, 255, 255}}, {INT64_MIN, {255, 255, 255}},
    };
    for (const Case& c : cases) EXPECT_TRUE(NumberColorByValue(c.value) == c.colour) << c.value;
}

TEST_F(GlobalUITest, NestedScissorsAreRestoredInOrder) {
    CCEGLView* view = CCEGLView::sharedOpenGLView();
    // The test needs to start without a clip, since the first rectangle is expected to be taken
    // whole and the last afterDraw to switch clipping off.
    ASSERT_FALSE(view->isScissorEnabled());
    beforeDraw(CCRect(10, 10, 100, 100));
    EXPECT_TRUE(view->isScissorEnabled());
    beforeDraw(CCRect(50, 50, 100, 20));
    // A nested clip is cut to the one in force: x 50 to 150 meets 10 to 110, which leaves a width
    // of 60, while the height of 20 fits entirely.
    EXPECT_TRUE(view->getScissorRect().equals(CCRect(50, 50, 60, 20)));
    beforeDraw(CCRect(500, 500, 10, 10));  // outside the clip in force: nothing may show
    // The product is compared, so an empty clip passes whichever of its two sides is zero.
    EXPECT_EQ(view->getScissorRect().size.width * view->getScissorRect().size.height, 0);
    // Each afterDraw undoes one beforeDraw, the latest first, so the calls must be paired even
    // when the clip was empty.
    afterDraw();
    EXPECT_TRUE(view->getScissorRect().equals(CCRect(50, 50, 60, 20)));
    afterDraw();
    EXPECT_TRUE(view->getScissorRect().equals(CCRect(10, 10, 100, 100)));
    afterDraw();
    EXPECT_FALSE(view->isScissorEnabled());
}

TEST_F(GlobalUITest, HighlightAndStrokeProgramsLink) {
    CCSprite* sprite = CCSprite::createWithTexture(solidTexture("shader-sprite", 8, 8, {10, 20, 30, 255}));
    ASSERT_NE(sprite, nullptr);
    setHightlight(sprite, true);
    CCGLProgram* hilight = sprite->getShaderProgram();
    ASSERT_NE(hilight, nullptr);
    EXPECT_TRUE(hilight->isLinked());
    EXPECT_EQ(hilight, CCShaderCache::sharedShaderCache()->programForKey("node_hilight"));
    // Brightened by 0.2 per channel, vertex colour not applied.
    sprite->setColor(ccc3(0, 0, 0));
    std::vector<int> lit = centrePixel(sprite);
    ASSERT_EQ(lit.size(), 4u);
    // 0.2 of 255 is 51, so red goes from 10 to 61 and blue from 30 to 81. Had the black vertex
    // colour been multiplied in, the texture's own 10 and 30 would be lost.
    EXPECT_NEAR(lit[0], 10 + 51, 2);
    EXPECT_NEAR(lit[2], 30 + 51, 2);
    setHightlight(sprite, false);
    EXPECT_EQ(sprite->getShaderProgram(), CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTextureColor));

    CCNode* label = CCSprite::createWithTexture(solidTexture("shader-label", 8, 8, {255, 255, 255, 255}));
    CCGLProgram* before = label->getShaderProgram();
    AddStroke(label, true);
    // The free function AddStroke leaves the label's program as it was, and gives none to a node
    // that has none. The method addStroke below is the one that swaps it.
    EXPECT_EQ(label->getShaderProgram(), before);
    CCNode* empty = CCNode::create();
    AddStroke(empty);
    EXPECT_EQ(empty->getShaderProgramObject(), nullptr);
    global()->addStroke(label, ccRED, 2);
    CCGLProgram* stroke = label->getShaderProgram();
    ASSERT_NE(stroke, nullptr);
    EXPECT_TRUE(stroke->isLinked());
    EXPECT_EQ(stroke, CCShaderCache::sharedShaderCache()->programForKey(kLabelStrokeShader));
}

TEST_F(GlobalUITest, GrayAndDarkCopiesReadBack) {
    struct Case {
        bool gray;
        // Red, green and blue wanted from 200, 100, 50. The dark row is not a plain scaling: a
        // factor that takes 200 to 50 would leave green at 25, not 0.
        std::vector<int> expect;
    };
    // 0.299 * 200 + 0.587 * 100 + 0.114 * 50 = 124.1
    for (const Case& c : {Case{true, {124, 124, 124}}, Case{false, {50, 0, 0}}}) {
        // Each round has its own key, so the second does not start from the first round's cached
        // texture.
        CCSprite* sprite = CCSprite::createWithTexture(solidTexture(c.gray ? "gray" : "dark", 16, 8, {200, 100, 50, 255}));
        ASSERT_NE(sprite, nullptr);
        CCTexture2D* original = sprite->getTexture();
        if (c.gray) {
            global()->changeToGray(sprite);
        } else {
            global()->changeToDark(sprite);
        }
        // The helpers bake a new texture for the sprite and keep its size, so the original must be
        // remembered before the call.
        EXPECT_NE(sprite->getTexture(), original);
        EXPECT_TRUE(sprite->getContentSize().equals(CCSize(16, 8)));
        std::vector<int> px = centrePixel(sprite);
        ASSERT_EQ(px.size(), 4u);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(px[i], c.expect[i], 1) << i;
        EXPECT_EQ(px[3], 255);
    }
}

TEST_F(GlobalUITest, ShineAndTintRunOnceUnderTheirTags) {
    // -1 means refused. An accepted node gets the action's tag back, 100 for the shine and 101 for
    // the tint.
    EXPECT_EQ(global()->makeSpriteShine(nullptr), -1);
    EXPECT_EQ(global()->makeSpriteShine(CCNode::create()), -1);  // no colour or opacity
    EXPECT_EQ(global()->makeSpriteTintTo(ccRED, CCNode::create()), -1);

    CCSprite* sprite = CCSprite::createWithTexture(solidTexture("shine", 4, 4, {255, 255, 255, 255}));
    EXPECT_EQ(global()->makeSpriteShine(sprite), 100);  // not running yet: nothing runs
    EXPECT_EQ(sprite->getActionByTag(100), nullptr);

    root()->addChild(sprite);
    EXPECT_EQ(global()->makeSpriteShine(sprite), 100);
    CCAction* shine = sprite->getActionByTag(100);
    ASSERT_NE(shine, nullptr);
    EXPECT_EQ(global()->makeSpriteShine(sprite), 100);
    // The same pointer shows that a second call leaves the running shine alone instead of
    // restarting it.
    EXPECT_EQ(sprite->getActionByTag(100), shine);
    director()->advance(1.2);  // 255, wait, fading to 115
    EXPECT_LT(sprite->getOpacity(), 255);
    global()->stopShineAction(sprite);
    // Stopped in the middle of a fade, the sprite must not stay half transparent, so the stop also
    // restores full opacity.
    EXPECT_EQ(sprite->getOpacity(), 255);
    EXPECT_EQ(sprite->getActionByTag(100), nullptr);

    EXPECT_EQ(global()->makeSpriteTintTo(ccc3(255, 0, 0), sprite), 101);
    // Full red is reached by 0.6 s, and by 1.3 s in all the colour is white again.
    director()->advance(0.6);
    EXPECT_TRUE(sprite->getColor() == ccc3(255, 0, 0));
    director()->advance(0.7);
    EXPECT_TRUE(sprite->getColor() == ccWHITE);
}

TEST_F(GlobalUITest, NoticeFlagIsOneChildAtTheCorner) {
    CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFrame(
        CCSpriteFrame::createWithTexture(solidTexture("flag", 8, 8, {255, 0, 0, 255}), CCRect(0, 0, 8, 8)), "notice_flag.png");
    CCNode* button = CCNode::create();
    button->setContentSize(CCSize(60, 40));
    global()->addNoticeFlag(button);
    // The second call finds the flag already there and adds none, so one removeNoticeFlag is
    // enough to clear the button.
    global()->addNoticeFlag(button);
    EXPECT_EQ(button->getChildrenCount(), 1u);
    CCNode* flag = button->getChildByTag(Global::kNoticeFlagTag);
    ASSERT_NE(flag, nullptr);
    // Ten points in from the top right corner: 60 - 10 = 50 and 40 - 10 = 30.
    EXPECT_TRUE(flag->getPosition().equals(CCPoint(50, 30)));
    global()->removeNoticeFlag(button);
    EXPECT_EQ(button->getChildrenCount(), 0u);
    global()->addNoticeFlag(nullptr);
}

TEST_F(GlobalUITest, BlendHelpers) {
    CCSprite* sprite = CCSprite::createWithTexture(solidTexture("blend", 4, 4, {255, 255, 255, 255}));
    // The timed blend below needs a node on the running stage, as cocos2d-x holds back the actions
    // and timers of others.
    root()->addChild(sprite);
    const ccBlendFunc plus{GL_ONE, GL_ONE_MINUS_SRC_COLOR};
    const ccBlendFunc normal{GL_ONE, GL_ONE_MINUS_SRC_ALPHA};
    global()->isBlendFunc(sprite, true);
    EXPECT_TRUE(sprite->getBlendFunc() == plus);
    global()->isBlendFunc(sprite, false);
    EXPECT_TRUE(sprite->getBlendFunc() == normal);

    // The additive blend applies at once and lasts for the given 0.5 s: still there at 0.4 s, back
    // to normal at 0.6 s.
    global()->setSpriteBlendFunc(sprite, 0.5f);
    EXPECT_TRUE(sprite->getBlendFunc() == plus);
    director()->advance(0.4);
    EXPECT_TRUE(sprite->getBlendFunc() == plus);
    director()->advance(0.2);
    EXPECT_TRUE(sprite->getBlendFunc() == normal);
}

TEST_F(GlobalUITest, LayoutAndTouchHelpers) {
    CCNode* node = CCNode::create();
    EXPECT_TRUE(global()->getMaxRect(node).equals(CCRect()));
    CCNode* a = CCNode::create();
    a->setContentSize(CCSize(10, 10));
    a->setPosition(CCPoint(-5, 20));
    CCNode* b = CCNode::create();
    b->setContentSize(CCSize(30, 5));
    b->setPosition(CCPoint(40, 2));
    node->addChild(a);
    node->addChild(b);
    // The children span x from -5 to 70, which makes the width 75. The lowest child starts at y 2,
    // but the rectangle starts at 0: the node's origin is counted in.
    EXPECT_TRUE(global()->getMaxRect(node).equals(CCRect(-5, 0, 75, 30)));

    CCSize win = director()->getWinSize();
    EXPECT_TRUE(global()->getCenter().equals(CCPoint(win.width / 2, win.height / 2)));
    EXPECT_TRUE(ScreenCenter().equals(CCPoint(win.width / 2, win.height / 2)));

    struct Width {
        float content;
        float max;
        float scaleX;
    };
    for (const Width& c : {Width{200, 100, 0.5f}, Width{80, 100, 1.0f}, Width{200, 0, 7.0f}}) {
        CCNode* n = CCNode::create();
        n->setContentSize(CCSize(c.content, 10));
        // Starting from 7 tells a reset from an untouched scale. A width of 80 fits into 100 and
        // is set to 1, while a limit of 0 means none and leaves 7.
        n->setScaleX(7);
        LimitNodeWidth(n, c.max);
        EXPECT_FLOAT_EQ(n->getScaleX(), c.scaleX) << c.content << " " << c.max;
    }
    LimitNodeWidth(nullptr, 10);

    CCNode* box = CCNode::create();
    box->setContentSize(CCSize(100, 50));
    box->setPosition(CCPoint(200, 200));
    root()->addChild(box);
    // The box covers x 200 to 300 and y 200 to 250, so this touch lies inside, and the one at x
    // 310 misses by 10.
    CCTouch* inside = touch().down(0, CCPoint(250, 220));
    EXPECT_TRUE(isContainTouch(box, inside));
    EXPECT_FALSE(isContainTouch(nullptr, inside));
    touch().up(0);
    CCTouch* outside = touch().down(0, CCPoint(310, 220));
    EXPECT_FALSE(isContainTouch(box, outside));
    touch().up(0);
}

TEST_F(GlobalUITest, VisibleMapRectFollowsTheMapLayer) {
    const CCSize win = director()->getWinSize();
    // No map: the screen at the map's origin.
    EXPECT_TRUE(global()->getVisibaleMapRect().equals(CCRect(0, 0, win.width, win.height)));

    GMapLayer* map = GMapLayer::create();
    ASSERT_NE(map, nullptr);
    map->setMapWidth(4000);
    map->setMapHeight(3000);
    EXPECT_TRUE(map->getContentSize().equals(CCSize(4000, 3000)));
    global()->setMap(map);
    // The visible origin is the map's position negated: a map moved to (-1200, -640) shows its
    // point (1200, 640) at the screen's corner.
    map->setPosition(CCPoint(-1200, -640));
    EXPECT_TRUE(global()->getVisibaleMapRect().equals(CCRect(1200, 640, win.width, win.height)));
    // Scrolled on: the origin follows, the size stays.
    map->setPosition(CCPoint(-10, 25));
    // A y of 25 gives -25: the rectangle is not clamped to the map's bounds.
    EXPECT_TRUE(global()->getVisibaleMapRect().equals(CCRect(10, -25, win.width, win.height)));

    global()->setMap(nullptr);
    EXPECT_TRUE(global()->getVisibaleMapRect().origin.equals(CCPointZero));
}

TEST_F(GlobalUITest, ClosingWithTheSoundPlaysOpenUiThenCloses) {
    // Ends the shared engine first, so that the log read below belongs to an engine started during
    // this test.
    CocosDenshion::SimpleAudioEngine::end();
    CCNode* window = CCNode::create();
    root()->addChild(window, 5, 0);
    root()->closeViewsWithSoundEffect();
    EXPECT_EQ(window->getParent(), nullptr);
    bool played = false;
    for (const std::string& line : CocosDenshion::SimpleAudioEngine::sharedEngine()->callLog())
        played = played || line.rfind("playEffect music/uiAction/open_ui.ogg", 0) == 0;
    EXPECT_TRUE(played);
    CocosDenshion::SimpleAudioEngine::end();
}

}  // namespace
