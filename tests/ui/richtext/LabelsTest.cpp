/*
 * Exercises the label widgets on stage: countdown and blinking text, stroke and shadow styles,
 * grouped numbers, numbers made of sprites, text revealed line by line, and rows of labels. Some
 * labels are built directly and others loaded from layout files that the test writes first.
 * Several of them act only once they are in the running scene, because they take their style on
 * entry or their value while drawing, so tests put them on stage and step frames before checking.
 * Fonts and frames of fixed size make widths and positions exact sums.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LayoutBuilder.h"
#include "RichTextTestSupport.h"
#include "UiWorld.h"
#include "core/CCActionInterval.h"
#include "gfx/CCGLProgram.h"
#include "gfx/CCGLRenderer.h"
#include "gfx/CCScale9Sprite.h"
#include "gfx/CCSprite.h"
#include "ui/TagParser.h"
#include "ui/widgets/CBBlinkLabel.h"
#include "ui/widgets/CellNodeIter.h"
#include "ui/widgets/PrintShowLabel.h"
#include "ui/widgets/SensitiveLabel.h"
#include "ui/widgets/SpriteBatchNumber.h"
#include "ui/widgets/StrokeLabel.h"
#include "ui/widgets/StrokeShaowLabel.h"
#include "resources/ResManager.h"

USING_NS_CC;
USING_NS_CC_EXT;
using richtexttest::childrenOf;

namespace {

const ccColor3B kA = {255, 0, 0};
const ccColor3B kB = {0, 0, 255};
// Differs from both blink colours, so a label that has not begun to blink can be told from one
// that has.
const ccColor3B kStart = {10, 10, 10};

// Widget tests on UiWorld: labels measured with the fixed font metrics and fonts of their own.
class LabelsTest : public uitest::UiWorld {
protected:
    // Puts the node into the running scene, which triggers its entry code and gets it updated and
    // drawn by stepFrames.
    void onStage(CCNode* node, float x = 100, float y = 100) {
        node->setPosition(CCPoint(x, y));
        sceneHandler()->addChild(node);
    }
    // Tells a stroked label by its shader. The first test keeps a label without a program from
    // matching a null that the cache returns for an unknown key.
    static bool isStroked(CCNode* node) {
        return node->getShaderProgram() && node->getShaderProgram() == CCShaderCache::sharedShaderCache()->programForKey("label_stroke");
    }
    // Writes a bitmap font and its image into the same folder, since the font names its image
    // relative to itself.
    void writeDigitFont(const char* path) {
        writeFile(path, richtexttest::digitFont());
        // Keeps the closing slash of the folder. A path without any slash gives npos + 1, which
        // wraps to 0 and leaves the folder empty.
        std::string dir = std::string(path).substr(0, std::string(path).rfind('/') + 1);
        ASSERT_TRUE(richtexttest::writePng(resourceRoot() + dir + "digits.png", 128, 32));
    }
};

TEST_F(LabelsTest, CountdownBlinksNearTheEndAndStopsAtZero) {
    CBBlinkLabel* label = CBBlinkLabel::createWithTime(0, 0, 5, "Arial", 20);
    ASSERT_NE(label, nullptr);
    EXPECT_STREQ(label->getString(), "00:00:05");
    label->setColor(kStart);
    onStage(label);
    label->setCountDownBlink(3, kA, kB, 1.0f);
    struct Step {
        const char* text;
        ccColor3B colour;
    };
    // The limit is 3 seconds: at 4 the label keeps its own colour, from 3 on it alternates,
    // beginning with the second colour. The step that reaches zero writes dashes and leaves the
    // colour as it was.
    const Step steps[] = {{"00:00:04", kStart}, {"00:00:03", kB}, {"00:00:02", kA}, {"00:00:01", kB}, {"--:--:--", kB}};
    for (const Step& step : steps) {
        // Called directly with no frames stepped in between, so each call is exactly one second of
        // the countdown.
        label->updateTimeColor(1);
        EXPECT_STREQ(label->getString(), step.text);
        EXPECT_TRUE(isColorEqual(label->getColor(), step.colour)) << step.text;
    }
    // Unscheduled: time passing changes nothing any more.
    stepFrames(45 * 3);
    EXPECT_STREQ(label->getString(), "--:--:--");
}

TEST_F(LabelsTest, CountdownRunsOnTheSchedulerAndStartedAtZeroStopsAtOnce) {
    CBBlinkLabel* label = CBBlinkLabel::createWithTime(0, 0, 2, "Arial", 20);
    onStage(label);
    label->setCountDownBlink(0, kA, kB, 1.0f);
    // 45 frames make one second here. The two extra ones make sure that the first tick has come,
    // while the second is still far off.
    stepFrames(45 + 2);
    EXPECT_STREQ(label->getString(), "00:00:01");
    stepFrames(45 * 4);
    EXPECT_STREQ(label->getString(), "--:--:--");

    CBBlinkLabel* zero = CBBlinkLabel::createWithTime(0, 0, 0, "Arial", 20);
    onStage(zero);
    // The blink limit of 5 lies above the starting time of 0. The first tick still has to end the
    // countdown without taking a second off.
    zero->setCountDownBlink(5, kA, kB, 1.0f);
    zero->updateTimeColor(1);
    EXPECT_STREQ(zero->getString(), "--:--:--");
    EXPECT_EQ(zero->remainingSeconds(), 0) << "never below zero";
    zero->updateTimeColor(1);
    EXPECT_STREQ(zero->getString(), "--:--:--");
}

TEST_F(LabelsTest, SecondsSplitIntoHoursMinutesSeconds) {
    CBBlinkLabel* label = CBBlinkLabel::create("", "Arial", 20);
    struct Case {
        int seconds;
        const char* text;
    };
    // 3725 is 1 * 3600 + 2 * 60 + 5. Hours are padded to two digits but not cut or carried into
    // days, so 200 hours stay 200.
    for (const Case& c : {Case{3725, "01:02:05"}, Case{59, "00:00:59"}, Case{0, "00:00:00"}, Case{200 * 3600, "200:00:00"}}) {
        EXPECT_EQ(label->convertSecToStr(c.seconds), c.text);
    }
    label->setString(1, 2, 3);
    EXPECT_STREQ(label->getString(), "01:02:03");
}

TEST_F(LabelsTest, WordBlinkTogglesBetweenTheColours) {
    CBBlinkLabel* label = CBBlinkLabel::create("hi", "Arial", 20);
    label->setColor(kA);
    label->updateWordColor(0);
    EXPECT_TRUE(isColorEqual(label->getColor(), kA) == false);
    EXPECT_TRUE(isColorEqual(label->getColor(), ccc3(255, 255, 255))) << "colour A not set yet: white";
    onStage(label);
    // From here both colours are set, and each update swaps one for the other. updateWordColor is
    // called by hand, so no frames are needed.
    label->setWordBlink(kA, kB, 0.5f, 3);
    label->setColor(kA);
    label->updateWordColor(0);
    EXPECT_TRUE(isColorEqual(label->getColor(), kB));
    label->updateWordColor(0);
    EXPECT_TRUE(isColorEqual(label->getColor(), kA));
}

TEST_F(LabelsTest, StrokeLabelStyleFromItsLayoutProperty) {
    ResManager::registerCCBClass();  // the start-up's table of layout classes
    struct Case {
        const char* type;
        bool stroke;
        bool shadow;
        int size;
    };
    // The first word picks the style and a number after it the size. In "stroke,shadow" the second
    // word is no number, so the size is 0 and no shadow is added. In "x,,7" the unknown word gives
    // no style, yet the 7 is found behind the empty field.
    for (const Case& c : {Case{"shadow,2", false, true, 2}, Case{"stroke,shadow", true, false, 0}, Case{"stroke", true, false, 0},
                          Case{"x,,7", false, false, 7}}) {
        LayoutNode root("CCNode");
        root.child(LayoutNode("StrokeLabel").tag(5).prop("string", "abc").customString("type", c.type));
        // Each case writes the same file name again, so the load below must read the new contents
        // and not an earlier layout.
        writeFile("ccb/ccb/Styled.ccbi", LayoutBuilder(root).text());
        CCNode* layout = CcbObject<CCNode, CCNode>::createFile("Styled", "ccb/ccb");
        ASSERT_NE(layout, nullptr) << c.type;
        auto* label = dynamic_cast<StrokeLabel*>(layout->getChildByTag(5));
        ASSERT_NE(label, nullptr) << c.type;
        EXPECT_TRUE(label->getUseProperty());
        EXPECT_EQ(label->getUseStrokeSize(), c.size) << c.type;
        // The style is checked only after the layout has entered the scene, while the parsed size
        // can be read before.
        onStage(layout);
        EXPECT_EQ(isStroked(label), c.stroke) << c.type;
        EXPECT_EQ(label->isShadowEnabled(), c.shadow) << c.type;
        if (c.shadow) {
            // The shadow falls to the upper left by the size from the property, so 2 gives (-2,
            // 2).
            EXPECT_TRUE(label->getShadowOffset().equals(CCSize(-2, 2)));
        }
        layout->removeFromParent();
    }
    EXPECT_TRUE(readerLog().empty()) << "the property is taken, not left pending";
}

TEST_F(LabelsTest, StrokeLabelStyleFromItsTag) {
    struct Case {
        int tag;
        bool arial;
        bool stroke;
    };
    // The tags fall into bands: 15 and -3 give Arial with a stroke, 25 Arial alone, 35 a stroke
    // alone, and 5, 45 and 100 change nothing.
    for (const Case& c : {Case{15, true, true}, Case{-3, true, true}, Case{25, true, false}, Case{35, false, true},
                          Case{5, false, false}, Case{45, false, false}, Case{100, false, false}}) {
        StrokeLabel* label = StrokeLabel::create();
        // Starts with another font, so that a switch to Arial can be seen.
        label->setFontName("Serif");
        label->setString("abc");
        // The tag must be set before the label goes on stage, because it is read on entry.
        label->setTag(c.tag);
        onStage(label);
        EXPECT_EQ(std::string(label->getFontName()) == "Arial", c.arial) << c.tag;
        EXPECT_EQ(isStroked(label), c.stroke) << c.tag;
        label->removeFromParent();
    }
    // The full create call gives its stroke at once, without the label entering a scene.
    StrokeLabel* made = StrokeLabel::create("7", "Serif", 20, kA, kB);
    EXPECT_EQ(made->getTag(), StrokeLabel::kCreatedTag);
    EXPECT_TRUE(isStroked(made));
    EXPECT_TRUE(isColorEqual(made->getColor(), kA));
}

TEST_F(LabelsTest, StrokeLabelWritesANumberOnlyWhenItChanges) {
    StrokeLabel* label = StrokeLabel::create();
    label->setStringByInt64(5);
    EXPECT_STREQ(label->getString(), "5");
    label->setString("other");
    // The comparison is with the last number given, not with the text on show, so a text set in
    // between stays. Code that mixes both setters has to allow for this.
    label->setStringByInt64(5);
    EXPECT_STREQ(label->getString(), "other") << "the same number is not written again";
    // Does not fit in 32 bits, so a narrowing on the way to the text would show.
    label->setStringByInt64(-9000000000LL);
    EXPECT_STREQ(label->getString(), "-9000000000");
}

TEST_F(LabelsTest, StrokeShaowLabelRunsAndDrawsItsBox) {
    // Registered before the label is made, as the box is drawn with this frame.
    richtexttest::addFrame("textbox.png", 16, 16);
    StrokeShaowLabel* label = StrokeShaowLabel::create();
    label->setString("abcd");
    label->setTag(35);
    onStage(label);
    EXPECT_TRUE(label->isRunning());
    EXPECT_TRUE(isStroked(label)) << "the base entry ran, so the tag style applies";
    ASSERT_NE(label->getBox(), nullptr);
    EXPECT_TRUE(label->getBox()->getContentSize().equals(label->getContentSize()));
    // The fade takes 0.1 seconds, under 5 frames at 45 a second, so 10 frames are enough to finish
    // it.
    label->runAction(CCFadeTo::create(0.1f, 10));
    stepFrames(10);
    EXPECT_EQ(label->getOpacity(), 10) << "its actions run";
}

TEST_F(LabelsTest, SensitiveLabelGroupsThousandsAndFitsItsWidth) {
    writeDigitFont("font/font_number.fnt");
    SensitiveLabel* label = SensitiveLabel::create("0");
    ASSERT_NE(label, nullptr);
    int32_t gold = -1234567;
    // The label keeps the address and reads the number again later, so gold has to live for as
    // long as it is being watched.
    label->setTargetIntValue(&gold, true);
    EXPECT_STREQ(label->getString(), "- 1,234,567");
    struct Case {
        int32_t value;
        bool grouping;
        const char* text;
    };
    // Grouping also puts a space after the minus sign. The lowest 32-bit value is included because
    // its positive counterpart, 2147483648, does not fit in the same type. It is written as a
    // subtraction since that literal would not be an int either.
    for (const Case& c : {Case{0, true, "0"}, Case{999, true, "999"}, Case{1000, true, "1,000"}, Case{-5, true, "- 5"},
                          Case{-2147483647 - 1, true, "- 2,147,483,648"}, Case{-1234, false, "-1234"}}) {
        label->setTargetIntValue(nullptr, c.grouping);
        label->setText(c.value);
        EXPECT_STREQ(label->getString(), c.text) << c.value;
    }

    // The watched value is picked up in the next draw.
    label->setTargetIntValue(&gold, false);
    onStage(label);
    gold = 42;
    stepFrames(1);
    EXPECT_STREQ(label->getString(), "42");

    label->setMaxWidth(100);
    label->setText(12345678);  // 20 characters of 10 would be 200; 8 are 80
    EXPECT_FLOAT_EQ(label->getScaleX(), 1);
    // The label is still in the scene and gold ends with this test, so the pointer is cleared
    // before a later draw could follow it.
    label->setTargetIntValue(nullptr, false);
    SensitiveLabel* wide = SensitiveLabel::create("");
    wide->setMaxWidth(100);
    wide->setText(2147483647);  // "2147483647": 100 wide
    EXPECT_FLOAT_EQ(wide->getScaleX(), 1);
    wide->setTargetIntValue(nullptr, true);
    wide->setText(-2147483647);  // "- 2,147,483,647": 15 characters, 150 wide
    // Text wider than the limit is scaled down to fit, while the 100 wide text above just fits and
    // keeps its scale of 1.
    EXPECT_FLOAT_EQ(wide->getScaleX(), 100.0f / 150.0f);
    label->setTargetIntValue(nullptr, false);
}

TEST_F(LabelsTest, SensitiveLabelAlignsByItsAnchor) {
    writeDigitFont("font/font_number.fnt");
    SensitiveLabel* label = SensitiveLabel::create("1");
    label->setAnchorPoint(CCPoint(0.5f, 0.5f));
    EXPECT_TRUE(label->getAnchorPoint().equals(CCPoint(0.5f, 0.5f)));
    label->setAnchorPoint(CCPoint(1, 0));
    EXPECT_TRUE(label->getAnchorPoint().equals(CCPoint(1, 0)));
}

TEST_F(LabelsTest, SpriteBatchNumberPicksOneFramePerCharacter) {
    // The contents do not matter: the file has to exist, and the texture is put into the cache by
    // the next call.
    writeFile("font/number.pvr.ccz", "x");
    richtexttest::preloadImageFile("font/number.pvr.ccz");
    // The frames are registered under the full path so that they share the batch's texture, as a
    // batch node draws from one texture only.
    std::string texture = CCFileUtils::sharedFileUtils()->fullPathForFilename("font/number.pvr.ccz");
    // A frame is named by the colour's letter and one character. There are none for green or blue.
    for (const char* name : {"y_+.png", "y_0.png", "y_5.png", "r_-.png", "r_1.png", "r_2.png", "w_7.png"}) {
        richtexttest::addFrame(name, 10, 14, texture);
    }
    richtexttest::addFrame("r_+.png", 6, 20, texture);

    struct Case {
        int32_t number;
        sbNumberColor colour;
        bool plus;
        uint8_t digits;
        int32_t spacing;
        unsigned sprites;
        float width;
    };
    // 5 with a plus and two digits becomes "+05", three sprites of 10. A spacing of -2 counts
    // after each sprite, the last one too: 3 * 10 - 3 * 2 = 24. Characters without a frame are
    // left out, so the green 3 is empty with width 0.
    for (const Case& c : {Case{5, kSbYellow, true, 2, 0, 3, 30}, Case{-12, kSbRed, false, 0, 0, 3, 30},
                          Case{-12, kSbRed, false, 0, -2, 3, 24}, Case{77, kSbWhite, false, 0, 0, 2, 20},
                          Case{3, kSbGreen, false, 0, 0, 0, 0}}) {
        SpriteBatchNumber* number = SpriteBatchNumber::create(c.number, c.colour, c.plus, c.digits, c.spacing);
        ASSERT_NE(number, nullptr);
        EXPECT_EQ(number->getChildrenCount(), c.sprites) << c.number;
        EXPECT_FLOAT_EQ(number->getContentSize().width, c.width) << c.number;
    }
    SpriteBatchNumber* number = SpriteBatchNumber::create(-12, kSbRed);
    std::vector<CCSprite*> digits = childrenOf<CCSprite>(number);
    ASSERT_EQ(digits.size(), 3u);
    EXPECT_FLOAT_EQ(digits[2]->getPositionX(), 20);
    EXPECT_FLOAT_EQ(number->getContentSize().height, 14);
    number->setNumber(-12);
    EXPECT_EQ(childrenOf<CCSprite>(number)[0], digits[0]) << "the same number and colour keep their sprites";
    number->setNumber(5, kSbYellow);
    EXPECT_EQ(number->getChildrenCount(), 1u);
    EXPECT_EQ(number->getNumber(), 5);

    // Blue has no frames but the texture loads, so there is still an object, only without sprites.
    // The null further down needs the texture itself to fail, which is why the caches are emptied
    // and the file is left with no contents.
    EXPECT_EQ(SpriteBatchNumber::create(1, kSbBlue) != nullptr, true);
    CCTextureCache::sharedTextureCache()->removeAllTextures();
    CCSpriteFrameCache::sharedSpriteFrameCache()->removeSpriteFrames();
    writeFile("font/number.pvr.ccz", "");
    EXPECT_EQ(SpriteBatchNumber::create(1, kSbBlue), nullptr) << "no texture, no number";
}

TEST_F(LabelsTest, PrintShowLabelRevealsLineByLineThroughTwoClips) {
    PrintShowLabel* label = PrintShowLabel::create("abcd", "Arial", 50);  // 100 x 50: lines of 11, whole pixels
    // With the anchor at the lower left corner, the label's own coordinates plus (100, 200) are
    // screen coordinates, which the clip checks rely on.
    label->setAnchorPoint(CCPointZero);
    onStage(label, 100, 200);
    stepFrames(1);
    const CCDrawRecord* plain = drawn(label);
    ASSERT_NE(plain, nullptr);
    EXPECT_FALSE(plain->clipped);

    label->start();
    stepFrames(1);
    std::vector<CCDrawRecord> records;
    // While printing, the label is drawn twice in a frame: once for all that lies above the
    // current line, and once for the part of that line already reached by the cursor. Both records
    // are collected in drawing order.
    for (const CCDrawRecord& r : CCGLRenderer::sharedRenderer()->lastFrameLog()) {
        if (r.node == label) records.push_back(r);
    }
    ASSERT_EQ(records.size(), 2u) << "drawn once in each region";
    ASSERT_TRUE(records[0].clipped);
    ASSERT_TRUE(records[1].clipped);
    const float line = 0.22f * 50;
    float bottom = label->getLineBottom();
    EXPECT_FLOAT_EQ(bottom, 0.8f * 50);
    EXPECT_NEAR(records[0].clip.origin.x, 100, 0.01);
    EXPECT_NEAR(records[0].clip.origin.y, 200 + bottom + line, 0.01);
    EXPECT_NEAR(records[1].clip.origin.y, 200 + bottom, 0.01);
    EXPECT_NEAR(records[1].clip.size.width, label->getCursorX(), 0.01);
    EXPECT_NEAR(records[1].clip.size.height, line, 0.01);
    // One step moves the cursor by 8, so 13 steps make 104 and pass the label's width of 100.
    EXPECT_FLOAT_EQ(label->getCursorX(), 8);

    // Four lines of 13 steps and a return each, then the whole text shows.
    stepFrames(60);
    // Four lines of 14 steps are 56, so 60 frames are enough. The label is then drawn whole again,
    // without a clip.
    EXPECT_FALSE(label->isRunningPrint());
    EXPECT_FALSE(drawn(label)->clipped);
}

TEST_F(LabelsTest, CellNodeIterCopiesPlaceholdersAndFillsInOrder) {
    // A layout row holds bare nodes that only mark places. Copying it makes a row with one label
    // for each, which takes over position and anchor and gets its index as its tag.
    CellNodeIter* layoutRow = CellNodeIter::create();
    layoutRow->setContentSize(CCSize(300, 40));
    for (float x : {10.0f, 100.0f}) {
        CCNode* placeholder = CCNode::create();
        placeholder->setPosition(CCPoint(x, 20));
        placeholder->setAnchorPoint(CCPoint(0, 0.5f));
        layoutRow->addChild(placeholder);
    }
    // Set before the copy, because the new labels take their font size from it.
    layoutRow->set_default_size(24);
    CellNodeIter* row = layoutRow->copyCelleNodeIter();
    ASSERT_EQ(row->labelCount(), 2u);
    EXPECT_TRUE(row->getContentSize().equals(CCSize(300, 40)));
    EXPECT_TRUE(row->labelAt(1)->getPosition().equals(CCPoint(100, 20)));
    EXPECT_TRUE(row->labelAt(1)->getAnchorPoint().equals(CCPoint(0, 0.5f)));
    EXPECT_EQ(row->labelAt(1)->getTag(), 1);
    EXPECT_FLOAT_EQ(row->labelAt(0)->getFontSize(), 24);

    // The texts are a variable argument list that ends at the null pointer, so the closing nullptr
    // is required. The third text has no label and is dropped.
    row->initName("a", "b", "c", nullptr);
    EXPECT_STREQ(row->labelAt(0)->getString(), "a");
    EXPECT_STREQ(row->labelAt(1)->getString(), "b");
    row->initName("z", nullptr);
    EXPECT_STREQ(row->labelAt(0)->getString(), "z");
    EXPECT_STREQ(row->labelAt(1)->getString(), "b") << "fewer texts leave the rest";
    row->set_all_color(kA);
    EXPECT_TRUE(isColorEqual(row->labelAt(1)->getColor(), kA));

    richtexttest::addFrame("sel.png", 300, 40);
    CCSprite* mark = CCSprite::createWithSpriteFrameName("sel.png");
    mark->setAnchorPoint(CCPointZero);
    row->isSel(mark, kA);
    onStage(row, 0, 0);
    stepFrames(1);
    EXPECT_NE(drawn(mark), nullptr) << "the mark is drawn with the row";
    // A null mark takes the selection off the row again.
    row->isSel(nullptr, kA);
}

TEST_F(LabelsTest, LabelClassesLoadFromLayouts) {
    ResManager::registerCCBClass();  // the start-up's table of layout classes
    LayoutNode root("CCNode");
    root.child(LayoutNode("StrokeShaowLabel").tag(1))
        .child(LayoutNode("PrintShowLabel").tag(2))
        .child(LayoutNode("CellNodeIter").tag(3).child(LayoutNode("CCNode").position(5, 5)));
    writeFile("ccb/ccb/Labels.ccbi", LayoutBuilder(root).text());
    CCNode* layout = CcbObject<CCNode, CCNode>::createFile("Labels", "ccb/ccb");
    ASSERT_NE(layout, nullptr);
    EXPECT_NE(dynamic_cast<StrokeShaowLabel*>(layout->getChildByTag(1)), nullptr);
    EXPECT_NE(dynamic_cast<PrintShowLabel*>(layout->getChildByTag(2)), nullptr);
    // The placeholder comes from the file this time, and the copy has one label for it, as with
    // placeholders added in code.
    auto* row = dynamic_cast<CellNodeIter*>(layout->getChildByTag(3));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->copyCelleNodeIter()->labelCount(), 1u);
}

}  // namespace
