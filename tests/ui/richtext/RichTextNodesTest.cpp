/*
 * Runs the rich-text widgets inside a live UiWorld and checks what they report, draw and measure:
 * taps, voice playback, scrolling, text styling, backgrounds and stacked bitmap text. Where touch
 * or drawing matters, a test puts its widget in a window through showInWindow, sends touches or
 * notifications, steps frames, and then reads the widget's state or the renderer's log. That log
 * holds only the last frame, so a frame must be stepped between a change and a check on what was
 * drawn. Expected sizes rest on fixed text metrics: at size 20 a Latin character is 10 wide and a
 * line is 20 high.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "LayoutBuilder.h"
#include "RichTextTestSupport.h"
#include "UiWorld.h"
#include "app/Global.h"
#include "app/Strings.h"
#include "resources/ResManager.h"
#include "core/CCInteger.h"
#include "core/CCNotificationCenter.h"
#include "features/social/TalkingRecordeManager.h"
#include "gfx/CCGLProgram.h"
#include "gfx/CCGLRenderer.h"
#include "gfx/CCLabelBMFont.h"
#include "gfx/CCLabelTTF.h"
#include "gfx/CCSprite.h"
#include "ui/TagParser.h"
#include "ui/widgets/SoundLabel.h"
#include "ui/widgets/TagNode.h"
#include "ui/widgets/TouchableLabel.h"
#include "ui/widgets/UDFormatText.h"
#include "ui/widgets/VerticalBMFontLabel.h"

USING_NS_CC;
USING_NS_CC_EXT;
using richtexttest::childrenOf;

namespace {

// Turns seconds into a count for stepFrames: the two-second voice lock is 90 frames, which the
// playback test approaches with 85 and passes with 10 more.
constexpr unsigned kFramesPerSecond = 45;

// Records the taps a label reports. It lives on the test's stack, so no tap may reach the label
// once the test body has ended.
class Taps : public CCObject {
public:
    void tapped(TouchableLabel* label) {
        ++count;
        last = label;
    }
    int count = 0;
    TouchableLabel* last = nullptr;
};

// Widget tests on UiWorld: rich text laid out with fonts, images and frames of known sizes.
class RichTextNodesTest : public uitest::UiWorld {
protected:
    void SetUp() override {
        uitest::UiWorld::SetUp();
        // The base builds the world first, and the hooks go in before the test body runs, so voice
        // labels made there find them in place.
        TalkingRecordeManager::installVoiceHooks();
    }
    // The singletons go while the world still exists and the base is torn down last. Plays left
    // pending in the recorder could otherwise carry over into the next test.
    void TearDown() override {
        TalkingRecordeManager::DestoryInstance();
        Global::DestoryInstance();  // the voice icon's shine is one of its helpers
        // The string table opens the configuration package through the resource manager.
        Strings::purgeShared();
        ResManager::purgeShared();
        UiWorld::TearDown();
    }
    // A window at the origin holding the node at (x, y).
    void showInWindow(CCNode* node, float x, float y) {
        // A plain CCNode has its position and anchor at zero, so a position inside this window is
        // also the world position that touches and drawn rectangles use.
        CCNode* window = CCNode::create();
        window->setContentSize(CCSize(960, 640));
        node->setPosition(CCPoint(x, y));
        window->addChild(node);
        root()->addChild(window, 1, UIHandle::kChildNormal, 0);
        stepFrames(1);
    }
    // Whether the last frame drew a primitive over this world rectangle.
    static bool drewPrimitive(const CCRect& rect) {
        // Sprites and text are passed over even if they cover the same rectangle. Origin and size
        // must each agree within 0.01, which absorbs float rounding in the world transform.
        for (const CCDrawRecord& r : CCGLRenderer::sharedRenderer()->lastFrameLog()) {
            if (r.kind != "primitive") continue;
            const CCRect& w = r.worldRect;
            if (std::abs(w.origin.x - rect.origin.x) < 0.01f && std::abs(w.origin.y - rect.origin.y) < 0.01f &&
                std::abs(w.size.width - rect.size.width) < 0.01f && std::abs(w.size.height - rect.size.height) < 0.01f) {
                return true;
            }
        }
        return false;
    }
    static void post(const char* name, int id) {
        // The new object starts with one reference, owned here. Notifications are delivered before
        // postNotification returns, so the reference can be dropped straight after.
        CCInteger* value = new CCInteger(id);
        CCNotificationCenter::sharedNotificationCenter()->postNotification(name, value);
        value->release();
    }
};

TEST_F(RichTextNodesTest, TouchableLabelReportsATapButNotADrag) {
    Taps taps;
    TouchableLabel* label = TouchableLabel::create("[Ann]", "Arial", 20);  // 50 x 20
    label->setAnchorPoint(CCPointZero);
    label->registerMenuHandler(&taps, touchablelabel_selector(Taps::tapped));
    showInWindow(label, 100, 100);

    touch().tap(CCPoint(120, 110));
    EXPECT_EQ(taps.count, 1);
    EXPECT_EQ(taps.last, label);

    // The label covers x 100 to 150 and y 100 to 120, so both ends of this drag lie inside it. It
    // is the movement that cancels the tap, not leaving the label.
    touch().drag(CCPoint(120, 110), CCPoint(130, 112), 2);
    EXPECT_EQ(taps.count, 1) << "moved before release";

    touch().tap(CCPoint(300, 300));
    EXPECT_EQ(taps.count, 1) << "outside the label";

    label->setTouchEnabled(false);
    touch().tap(CCPoint(120, 110));
    EXPECT_EQ(taps.count, 1) << "touch disabled";

    // The underline runs under the whole text, 2 points above its bottom.
    stepFrames(1);
    EXPECT_NE(drawn(label), nullptr);
    // The label's bottom is at y 100, which puts the line at 102, as wide as the text and with no
    // height. Disabling touch has not removed it.
    EXPECT_TRUE(drewPrimitive(CCRect(100, 102, 50, 0)));
}

TEST_F(RichTextNodesTest, SoundLabelWidthGrowsWithLengthUpToThreeHundred) {
    struct Case {
        int8_t seconds;
        float width;
    };
    // The widths follow 100 plus 10 per second, capped at 300: 19 s gives 290, 20 s just reaches
    // the cap and 25 s would be 350 without it. 127 is the largest length an int8_t holds.
    for (const Case& c : {Case{1, 110}, Case{5, 150}, Case{19, 290}, Case{20, 300}, Case{25, 300}, Case{127, 300}}) {
        SoundLabel* label = SoundLabel::createWithData(9, c.seconds);
        ASSERT_NE(label, nullptr);
        EXPECT_FLOAT_EQ(label->getContentSize().width, c.width) << int(c.seconds);
        EXPECT_FLOAT_EQ(label->getContentSize().height, 45);
    }
    // An id of 0, or a length of 0 or less, yields null instead of a button, so a caller has to
    // check the result.
    EXPECT_EQ(SoundLabel::createWithData(0, 5), nullptr);
    EXPECT_EQ(SoundLabel::createWithData(9, 0), nullptr);
    EXPECT_EQ(SoundLabel::createWithData(9, -3), nullptr);
}

TEST_F(RichTextNodesTest, SoundLabelPlaysAtMostOnceInTwoSeconds) {
    // The icon and the unread dot are both examined below, so the frames are cached before the
    // label is made.
    richtexttest::addFrame("soundFlag.png", 20, 20);
    richtexttest::addFrame("renPoint.png", 8, 8);
    SoundLabel* label = SoundLabel::createWithData(42, 5);  // 150 x 45, anchor (0, 0.5)
    showInWindow(label, 100, 100);
    TalkingRecordeManager* voices = TalkingRecordeManager::share();

    // The label spans x 100 to 250 and y 77.5 to 122.5. The first tap queues id 42 and locks the
    // button; the second falls within the lock and is dropped.
    touch().tap(CCPoint(150, 100));
    touch().tap(CCPoint(150, 100));
    EXPECT_EQ(voices->pendingPlays(), std::vector<int>{42});
    EXPECT_FALSE(label->canPlay());

    // 85 frames are about 1.9 s, just short of the lock's end; the 10 stepped afterwards bring the
    // total to 95, about 2.1 s. Keep both margins if the frame rate changes.
    stepFrames(2 * kFramesPerSecond - 5);
    touch().tap(CCPoint(150, 100));
    EXPECT_EQ(voices->pendingPlays().size(), 1u) << "still within 2 s";

    stepFrames(10);
    EXPECT_TRUE(label->canPlay());
    touch().tap(CCPoint(150, 100));
    // Taking the plays also empties the queue, which the check after the next tap relies on.
    EXPECT_EQ(voices->takePendingPlays(), (std::vector<int>{42, 42}));

    touch().tap(CCPoint(400, 100));
    EXPECT_TRUE(voices->pendingPlays().empty()) << "outside the button";

    // The player's notifications about this id light the icon and clear the unread dot.
    ASSERT_NE(label->getUnreadDot(), nullptr);
    // Every voice label can hear these notifications, so each has to compare the id: 7 must leave
    // the label for 42 untouched.
    post("sound_play_start", 7);
    EXPECT_TRUE(label->getUnreadDot()->isVisible()) << "another message";
    post("sound_play_start", 42);
    EXPECT_FALSE(label->getUnreadDot()->isVisible());
    EXPECT_NE(label->getIcon()->getActionByTag(100), nullptr);
    post("sound_play_end", 42);
    EXPECT_EQ(label->getIcon()->getActionByTag(100), nullptr);
    // Stopping the action is not enough, as it could leave the icon at whatever opacity it had
    // reached; full opacity has to be restored.
    EXPECT_EQ(label->getIcon()->getOpacity(), 255);
}

TEST_F(RichTextNodesTest, SoundLabelLeavingTheSceneUnlocksAndStopsListening) {
    SoundLabel* label = SoundLabel::createWithData(42, 5);
    // Removal from the window drops the window's reference, so the test keeps its own to be able
    // to question the label afterwards.
    label->retain();
    showInWindow(label, 100, 100);
    touch().tap(CCPoint(150, 100));
    EXPECT_FALSE(label->canPlay());
    label->removeFromParent();
    // No frames were stepped since the tap, so the lock was lifted by leaving the scene and not by
    // the two seconds running out.
    EXPECT_TRUE(label->canPlay());
    post("sound_play_start", 42);  // no observer left: nothing happens
    label->release();
}

TEST_F(RichTextNodesTest, FormatTextScrollsOnlyWhenTheTextIsTaller) {
    UDFormatText* box = UDFormatText::createWithContentSize(CCSize(200, 100));
    showInWindow(box, 0, 0);
    CCScrollView* view = box->getScrollView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getTouchPriority(), -150);
    EXPECT_TRUE(view->getPosition().equals(CCPoint(5, 10)));
    EXPECT_FALSE(view->isTouchEnabled()) << "empty: nothing to scroll";

    box->setText("short", false, 20);
    EXPECT_FALSE(view->isTouchEnabled());
    CCNode* holder = view->getContainer();
    ASSERT_NE(holder, nullptr);
    // The holder is never shorter than the view: the text is only 20 high, yet the holder keeps
    // 100. That leaves the text at y 80, with its top at 100.
    EXPECT_FLOAT_EQ(holder->getContentSize().height, 100);
    // Short text sits at the top of the view.
    TagNode* text = childrenOf<TagNode>(holder).at(0);
    EXPECT_FLOAT_EQ(text->getPositionY() + text->getContentSize().height, 100);

    box->setText("short", true, 20);
    EXPECT_EQ(view->getContainer(), holder) << "the same text rebuilds nothing";

    std::string tall;
    // Eight lines of 20 make 160. The line change after the last one adds no ninth line.
    for (int i = 0; i < 8; ++i) TagParser::addText(tall, ccc3(255, 255, 255), 20, "line"), TagParser::addChangeLine(tall);
    box->setText(tall, false, 20);
    EXPECT_TRUE(view->isTouchEnabled());
    EXPECT_FLOAT_EQ(view->getContainer()->getContentSize().height, 160);
    // Offset 0 would show the bottom of the holder, so the offset is the view height less the text
    // height, here -60.
    EXPECT_FLOAT_EQ(view->getContentOffset().y, 100 - 160) << "scrolled so its top shows";
    EXPECT_EQ(box->getText(), tall);

    // A node of the caller's replaces the text.
    CCNode* own = CCNode::create();
    own->setContentSize(CCSize(50, 30));
    // The new node is 30 high in a view of 100, so scrolling goes off again, and the stored text
    // is cleared with the node it belonged to.
    box->setContainer(own);
    EXPECT_TRUE(box->getText().empty());
    EXPECT_FALSE(view->isTouchEnabled());
}

TEST_F(RichTextNodesTest, FormatTextWithDynamicHeightFollowsItsText) {
    UDFormatText* box = UDFormatText::createWithContentSize(CCSize(200, 100));
    box->setIsDynamicSize_y(true);
    box->setText("one<|c>two", false, 20);
    // With dynamic height on, the box shrinks below the 100 it was made with: two lines of 20 give
    // 40.
    EXPECT_FLOAT_EQ(box->getContentSize().height, 40);
    EXPECT_FLOAT_EQ(box->getViewSize().height, 40);
    std::string tall;
    for (int i = 0; i < 10; ++i) tall += "x<|c>";
    // Ten lines need 200, but the original height stays the upper bound.
    box->setText(tall, false, 20);
    EXPECT_FLOAT_EQ(box->getContentSize().height, 100) << "never above the size it was made with";
    box->setIsDynamicSize_y(false);
    EXPECT_FLOAT_EQ(box->getContentSize().height, 100);
    // A negative height is held at 0.
    box->initHeight(-5);
    EXPECT_FLOAT_EQ(box->getContentSize().height, 0);
}

TEST_F(RichTextNodesTest, FormatTextLoadsFromALayoutWithItsSize) {
    // The class table must be filled before the layout is loaded, because the file names its root
    // class only as the text "UDFormatText".
    ResManager::registerCCBClass();  // the start-up's table of layout classes
    writeFile("ccb/ccb/FormatBox.ccbi", LayoutBuilder(LayoutNode("UDFormatText").contentSize(300, 80)).text());
    UDFormatText* box = UDFormatText::createFile("FormatBox", "ccb/ccb");
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->getMaxSize().equals(CCSize(300, 80)));
    ASSERT_NE(box->getScrollView(), nullptr);
    EXPECT_TRUE(box->getScrollView()->getViewSize().equals(CCSize(300, 80)));
}

TEST_F(RichTextNodesTest, TagNodeStylesItsTextLabels) {
    // The name element becomes a TouchableLabel, which is itself a CCLabelTTF, so the search by
    // type returns three labels and not two.
    TagNode* node = TagNode::create(300, "<|t|000000|20|a><|t|ff0000|20|b><|n|00ff00|20|1|c>", false, 0, 0, "Arial", "ffffff");
    std::vector<CCLabelTTF*> labels = childrenOf<CCLabelTTF>(node);
    ASSERT_EQ(labels.size(), 3u);
    CCGLProgram* before = labels[0]->getShaderProgram();
    // The second argument names a text colour to leave alone. This has to run before setTextColor
    // below, which gives all three labels the same colour.
    node->setTextStroke(ccc3(1, 2, 3), ccc3(0, 0, 0));
    EXPECT_EQ(labels[0]->getShaderProgram(), before) << "the skipped colour keeps its program";
    ASSERT_NE(labels[1]->getShaderProgram(), nullptr);
    EXPECT_EQ(labels[1]->getShaderProgram(), CCShaderCache::sharedShaderCache()->programForKey("label_stroke"));

    node->setTextColor(ccc3(9, 9, 9));
    node->setTextFontSize(30);
    for (CCLabelTTF* label : labels) {
        EXPECT_TRUE(isColorEqual(label->getColor(), ccc3(9, 9, 9)));
        EXPECT_FLOAT_EQ(label->getFontSize(), 30);
    }

    float height = node->getContentSize().height;
    float y = labels[0]->getPositionY();
    node->setIntervalY(5);
    // The interval is added both above and below: 5 makes the node 10 taller and lifts the labels
    // by 5. The negative value that follows changes nothing.
    EXPECT_FLOAT_EQ(node->getContentSize().height, height + 10);
    EXPECT_FLOAT_EQ(labels[0]->getPositionY(), y + 5);
    node->setIntervalY(-5);
    EXPECT_FLOAT_EQ(node->getContentSize().height, height + 10);

    node->setHeightLimit(15);
    // The limit scales the whole node instead of laying it out again; a node 30 high would get a
    // scale of 0.5.
    EXPECT_FLOAT_EQ(node->getScale(), 15 / (height + 10));
}

TEST_F(RichTextNodesTest, TagNodeBackgroundFlashesForAMoment) {
    TagNode* node = TagNode::create(100, "abc", false, 0, 0, "Arial", "ffffff");
    showInWindow(node, 10, 10);
    node->flash();  // no background yet: nothing
    node->setBackgroundColor(ccc4(10, 20, 30, 128));
    CCLayerColor* background = node->getBackgroundLayer();
    ASSERT_NE(background, nullptr);
    // Below zero, so that the layer is drawn behind the labels.
    EXPECT_EQ(background->getZOrder(), -1);
    EXPECT_TRUE(background->getContentSize().equals(node->getContentSize()));
    node->setBackgroundColor(ccc4(1, 2, 3, 200));
    EXPECT_EQ(node->getBackgroundLayer(), background) << "later calls recolour the same layer";
    EXPECT_EQ(background->getOpacity(), 200);

    node->flash();
    EXPECT_EQ(background->getBlendFunc().dst, 0x0307u) << "one minus destination colour";
    // The flash ends by itself, but only as frames pass; the blend function must then be back to
    // normal or the background would stay inverted.
    stepFrames(4);
    EXPECT_EQ(background->getBlendFunc().dst, 0x0303u) << "back to one minus source alpha";

    // The outline: (2, 2) to (width - 4, height - 4) of the 100 x 20 node at (10, 10).
    node->setLightBounding(ccc4(255, 0, 0, 255));
    stepFrames(1);
    // The corners (2, 2) and (96, 16) shift by the node's position to start at (12, 12), with a
    // size of 94 x 14.
    EXPECT_TRUE(drewPrimitive(CCRect(12, 12, 94, 14)));
    node->removeLightBounding();
    stepFrames(1);
    EXPECT_FALSE(drewPrimitive(CCRect(12, 12, 94, 14)));
}

TEST_F(RichTextNodesTest, VerticalLabelStacksWordsFromTheTop) {
    writeFile("font/v.fnt", richtexttest::digitFont());
    // The font file names its page "digits.png" without a folder, so the image is written beside
    // it in font/.
    ASSERT_TRUE(richtexttest::writePng(resourceRoot() + "font/digits.png", 128, 32));
    VerticalBMFontLabel* label = VerticalBMFontLabel::create("12 345", "font/v.fnt", 100);
    ASSERT_NE(label, nullptr);
    ASSERT_EQ(label->getPieces()->count(), 2u);
    auto* first = static_cast<CCLabelBMFont*>(label->getPieces()->objectAtIndex(0));
    auto* last = static_cast<CCLabelBMFont*>(label->getPieces()->objectAtIndex(1));
    const float scale = 22.0f / 30.0f;  // the widest word, "345", is 30 wide
    // The scaled words take 29.33 of the 100, and the remaining 70.67 is split into three gaps of
    // 23.56: above, between and below the two words.
    const float gap = (100 - 40 * scale) / 3;
    EXPECT_FLOAT_EQ(last->getScale(), scale);
    EXPECT_FLOAT_EQ(last->getPositionY(), 0);
    EXPECT_FLOAT_EQ(first->getPositionY(), 20 * scale + gap) << "the first word on top";
    EXPECT_FLOAT_EQ(first->getPositionX(), 15);
    // Only the gap between the words counts towards the height: 29.33 + 23.56 = 52.89. The width
    // stays that of the widest word before scaling.
    EXPECT_TRUE(label->getContentSize().equals(CCSize(30, 100 - 2 * gap)));
    EXPECT_TRUE(isColorEqual(first->getColor(), ccc3(255, 255, 155)));
    label->setColor(ccc3(1, 2, 3));
    EXPECT_TRUE(isColorEqual(last->getColor(), ccc3(1, 2, 3)));

    // Nothing to stack: empty text, no font, or words the font has no glyphs for.
    for (VerticalBMFontLabel* empty : {VerticalBMFontLabel::create("", "font/v.fnt", 100),
                                       VerticalBMFontLabel::create("12", "", 100),
                                       VerticalBMFontLabel::create("xyz", "font/v.fnt", 100)}) {
        // The result is a label without children and not null, so callers need no special case for
        // text that cannot be shown.
        ASSERT_NE(empty, nullptr);
        EXPECT_EQ(empty->getChildrenCount(), 0u);
    }
}

}  // namespace
