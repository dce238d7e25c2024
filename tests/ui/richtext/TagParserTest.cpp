/*
 * Checks the tag markup from both ends: the builders that append tags to a string, and the parser
 * that turns such a string into elements and then into a TagNode holding labels, links, sprites
 * and voice buttons. Some tests stop at TagParser::parse to see kinds and fields; others go
 * through layout and read the positions, sizes and types of the node's children. No test here
 * steps a frame, since layout is complete when the node is returned. Measurements rest on fixed
 * metrics: at size 20 a Latin character is 10 wide, a Chinese one 20, and a line is 20 high.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RichTextTestSupport.h"
#include "UiWorld.h"
#include "app/Strings.h"
#include "resources/ResManager.h"
#include "core/CCDirector.h"
#include "gfx/CCLabelTTF.h"
#include "gfx/CCSprite.h"
#include "ui/TagParser.h"
#include "ui/widgets/SoundLabel.h"
#include "ui/widgets/TagNode.h"
#include "ui/widgets/TouchableLabel.h"

USING_NS_CC;
using richtexttest::childrenOf;

namespace {

// Widget tests on UiWorld: the parser's nodes measured with the fixed font metrics.
class TagParserTest : public uitest::UiWorld {
protected:
    void TearDown() override {
        // The hero source is static, so one set by a test would still answer in the tests that
        // follow.
        TagParser::setHeroSource(nullptr);
        // The string table opens the configuration package through the resource manager.
        Strings::purgeShared();
        ResManager::purgeShared();
        UiWorld::TearDown();
    }
    // Laid out at size 0 (tags keep their sizes), start x 0, Arial, default colour white.
    TagNode* layout(const std::string& text, int width = 300, bool fit = false, int startX = 0) {
        return TagNode::create(width, text, fit, 0, startX, "Arial", "ffffff");
    }
    // Matches by dynamic type, so links count as labels too, in the order they were added to the
    // node.
    static std::vector<CCLabelTTF*> labels(TagNode* node) { return childrenOf<CCLabelTTF>(node); }
    static std::vector<std::string> texts(TagNode* node) {
        std::vector<std::string> out;
        for (CCLabelTTF* label : labels(node)) out.emplace_back(label->getString());
        return out;
    }
    static bool isWholeUtf8(const std::string& s) {
        for (size_t i = 0; i < s.size();) {
            unsigned char c = static_cast<unsigned char>(s[i]);
            // The lead byte gives the length of the character: 0xE4 shifted right by 4 is 14, so
            // three bytes. A stray continuation byte such as 0xB8 matches none of the patterns,
            // gives 0 and fails.
            size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
            // The length is checked before the continuation bytes are read, so a character cut off
            // at the end of the string fails without an index past its end.
            if (n == 0 || i + n > s.size()) return false;
            for (size_t k = 1; k < n; ++k) {
                if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
            }
            i += n;
        }
        return true;
    }
};

TEST_F(TagParserTest, PlainTextIsOneWhiteLabelOfSizeTwenty) {
    TagNode* node = layout("hello");
    ASSERT_EQ(labels(node).size(), 1u);
    CCLabelTTF* label = labels(node)[0];
    EXPECT_STREQ(label->getString(), "hello");
    // The caller passes size 0, which stands for the default of 20.
    EXPECT_FLOAT_EQ(label->getFontSize(), 20);
    EXPECT_TRUE(isColorEqual(label->getColor(), ccc3(255, 255, 255)));
    EXPECT_FLOAT_EQ(node->getContentSize().height, 20);
    EXPECT_FLOAT_EQ(label->getPositionY(), 0) << "the only line spans the node";
}

TEST_F(TagParserTest, NormalisationShiftsEmptyFieldsAndReadsPipesAsTags) {
    struct Case {
        const char* name;
        const char* text;
        std::vector<std::pair<std::string, std::vector<std::string>>> expect;
    };
    // Empty fields are dropped, not kept as blanks, so later fields move up: "<|t||20|hello>" has
    // two fields and not three. Plain runs become "t" elements with the default colour and size
    // filled in. A tag cut off before its ">" keeps the fields it has, and parsing does not judge
    // whether a kind is known.
    const Case cases[] = {
        {"plain run", "hi", {{"t", {"ffffff", "20", "hi"}}}},
        {"tag then plain", "<|t|ff0000|18|a>b", {{"t", {"ff0000", "18", "a"}}, {"t", {"ffffff", "20", "b"}}}},
        {"empty colour shifts", "<|t||20|hello>", {{"t", {"20", "hello"}}}},
        {"plain with pipe is a tag body", "x|c", {}},
        {"line break kinds", "<|b><|c><|b|8>", {{"b", {}}, {"c", {}}, {"b", {"8"}}}},
        {"unknown kind kept for the layout to skip", "<|z|1|2>", {{"z", {"1", "2"}}}},
        {"lone brackets", "<<>>", {}},
        {"truncated tag", "<|n|ff0000", {{"n", {"ff0000"}}}},
    };
    for (const Case& c : cases) {
        std::vector<TagParser::Element> elements = TagParser::parse(c.text, "ffffff", 0);
        // Stops the test on a wrong count, because the loop below indexes both lists by the same
        // position.
        ASSERT_EQ(elements.size(), c.expect.size()) << c.name;
        for (size_t i = 0; i < elements.size(); ++i) {
            EXPECT_EQ(elements[i].kind, c.expect[i].first) << c.name;
            EXPECT_EQ(elements[i].fields, c.expect[i].second) << c.name;
        }
    }
    // The caller's forced size replaces the default of plain runs.
    EXPECT_EQ(TagParser::parse("hi", "00ff00", 26)[0].fields, (std::vector<std::string>{"00ff00", "26", "hi"}));
}

TEST_F(TagParserTest, EmptyColourFieldMovesSizeAndTextUp) {
    // The size is read as the colour and the text as the size; there is no text left to show.
    TagNode* node = layout("<|t||20|hello>");
    EXPECT_TRUE(labels(node).empty());
    EXPECT_FLOAT_EQ(node->getContentSize().height, 0);
}

TEST_F(TagParserTest, RunsOfTheSameColourAndSizeMerge) {
    struct Case {
        const char* text;
        std::vector<std::string> labels;
        std::vector<float> xs;
    };
    // Runs join only when colour and size both match and nothing lies between them. "ab" is 20
    // wide, so the next run starts at 20, or at 25 after an empty width of 5; after a line change
    // it starts at 0 again.
    for (const Case& c : {Case{"<|t|ff0000|20|ab><|t|ff0000|20|cd>", {"abcd"}, {0}},
                          Case{"<|t|ff0000|20|ab><|t|00ff00|20|cd>", {"ab", "cd"}, {0, 20}},
                          Case{"<|t|ff0000|20|ab><|t|ff0000|10|cd>", {"ab", "cd"}, {0, 20}},
                          Case{"<|t|ff0000|20|ab><|e|5><|t|ff0000|20|cd>", {"ab", "cd"}, {0, 25}},
                          Case{"ab<|c>cd", {"ab", "cd"}, {0, 0}}}) {
        TagNode* node = layout(c.text);
        EXPECT_EQ(texts(node), c.labels) << c.text;
        std::vector<float> xs;
        for (CCLabelTTF* label : labels(node)) xs.push_back(label->getPositionX());
        EXPECT_EQ(xs, c.xs) << c.text;
    }
}

TEST_F(TagParserTest, WrapsByWholeCharactersAndAlwaysPlacesOne) {
    struct Case {
        const char* name;
        std::string text;
        int width;
        int startX;
        std::vector<std::string> lines;
    };
    const std::string thirty(30, 'x');
    // The room on a line is the width less the start x: 45 - 15 = 30 takes three characters. When
    // not even one fits, one is placed anyway, since otherwise the layout could never move on. A
    // byte that starts no complete character counts as one by itself, so 0xE4 and 0xB8 end up on
    // separate lines.
    const Case cases[] = {
        {"30 in a width of 12", thirty, 120, 0, {std::string(12, 'x'), std::string(12, 'x'), std::string(6, 'x')}},
        {"start x on every line", "abcdef", 45, 15, {"abc", "def"}},
        // Chinese characters are 20 wide at size 20: two a line, never a split byte.
        {"cjk", "\xE4\xB8\xAD\xE6\x96\x87\xE5\xAD\x97\xE7\xAC\xA6\xE6\xB5\x8B", 50, 0,
         {"\xE4\xB8\xAD\xE6\x96\x87", "\xE5\xAD\x97\xE7\xAC\xA6", "\xE6\xB5\x8B"}},
        {"narrower than one character", "abc", 5, 0, {"a", "b", "c"}},
        {"width zero", "ab", 0, 0, {"a", "b"}},
        {"start x past the width", "ab", 10, 40, {"a", "b"}},
        {"malformed bytes", "a\xE4\xB8z\xFF", 10, 0, {"a", "\xE4", "\xB8", "z", "\xFF"}},
    };
    for (const Case& c : cases) {
        TagNode* node = layout(c.text, c.width, false, c.startX);
        EXPECT_EQ(texts(node), c.lines) << c.name;
        for (CCLabelTTF* label : labels(node)) {
            EXPECT_FLOAT_EQ(label->getPositionX(), static_cast<float>(c.startX)) << c.name;
            // This case is made of broken bytes on purpose, so its pieces cannot be whole
            // characters.
            if (std::string(c.name) != "malformed bytes") {
                EXPECT_TRUE(isWholeUtf8(label->getString())) << c.name;
            }
        }
        EXPECT_FLOAT_EQ(node->getContentSize().height, 20.0f * static_cast<float>(c.lines.size())) << c.name;
    }
    // Lines run from the top: the first line is the highest.
    TagNode* node = layout(thirty, 120);
    std::vector<CCLabelTTF*> rows = labels(node);
    ASSERT_EQ(rows.size(), 3u);
    // The y axis points up: of 60 in total, the first line takes the top 20 and so sits at 40.
    EXPECT_FLOAT_EQ(rows[0]->getPositionY(), 40);
    EXPECT_FLOAT_EQ(rows[1]->getPositionY(), 20);
    EXPECT_FLOAT_EQ(rows[2]->getPositionY(), 0);
}

TEST_F(TagParserTest, BlankLinesChangeLinesAndEmptyWidths) {
    struct Case {
        const char* text;
        float height;
    };
    // A blank line without a height is 20 divided by the content scale, while a height written in
    // the tag is used as it stands.
    const float scale = CCDirector::sharedDirector()->getContentScaleFactor();
    // A line change only ends the current line, so one at the very end adds no height. Blank
    // heights are bounded: 100000 counts as 4096, and -5 adds nothing.
    for (const Case& c : {Case{"a<|b>", 20 + 20 / scale}, Case{"a<|b|8>", 28}, Case{"a<|c>b", 40}, Case{"a<|c>", 20},
                          Case{"<|b|8><|b|100000>a", 8 + 4096 + 20}, Case{"a<|b|-5>", 20}}) {
        EXPECT_FLOAT_EQ(layout(c.text)->getContentSize().height, c.height) << c.text;
    }
    // An empty width moves the pen; one that does not fit pushes the next run to the next line.
    TagNode* node = layout("<|e|15>ab");
    ASSERT_EQ(labels(node).size(), 1u);
    EXPECT_FLOAT_EQ(labels(node)[0]->getPositionX(), 15);
}

TEST_F(TagParserTest, FitWidthGivesTheWidthOfASingleLine) {
    EXPECT_FLOAT_EQ(layout("abc", 300, true)->getContentSize().width, 30);
    EXPECT_FLOAT_EQ(layout("abc", 300, false)->getContentSize().width, 300);
    // 40 characters need 400 and wrap at 300, and fitting narrows the node only when there is a
    // single line.
    EXPECT_FLOAT_EQ(layout(std::string(40, 'x'), 300, true)->getContentSize().width, 300) << "two lines keep the width";
    EXPECT_TRUE(layout("", 300, true)->getContentSize().equals(CCSizeZero)) << "an empty text is an empty node";
}

TEST_F(TagParserTest, RowIntervalAddsToEveryLine) {
    TagParser parser;
    // The interval belongs to the parser object, so this test calls makeTag on its own parser. Two
    // lines of 20 + 6 give 52: the last line gets the interval as well.
    parser.setRowInterval(6);
    TagNode* node = parser.makeTag(100, "a<|c>b", false, 0, 0, "Arial", "ffffff");
    EXPECT_FLOAT_EQ(node->getContentSize().height, 52);
}

TEST_F(TagParserTest, ImagesComeFromFramesThenImageFilesElseAreSkipped) {
    richtexttest::addFrame("gem.png", 20, 10);
    richtexttest::addFrame("soundFlag.png", 30, 20);
    // The content is never decoded. The file only has to exist so that the lookup finds its path,
    // and the preload then puts a ready texture in the cache under that full path, so it must come
    // after the writes.
    writeFile("scroll.pvr.ccz", "x");
    writeFile("icon/item/sword.pvr.ccz", "x");
    writeFile("secret.pvr.ccz", "x");
    for (const char* path : {"scroll.pvr.ccz", "icon/item/sword.pvr.ccz", "secret.pvr.ccz"}) richtexttest::preloadImageFile(path);

    // The tag leaves out the extension and still finds the frame "gem.png"; the voice icon below
    // is named with its extension.
    TagNode* gem = layout("<|i|2|gem>");
    ASSERT_EQ(childrenOf<CCSprite>(gem).size(), 1u);
    CCSprite* sprite = childrenOf<CCSprite>(gem)[0];
    EXPECT_FLOAT_EQ(sprite->getScale(), 2);
    EXPECT_TRUE(sprite->getAnchorPoint().equals(CCPoint(0, 0.25f)));
    // Height 10 at scale 2 is 20, of which 17 counts towards the line. The anchor of 0.25 lets the
    // image hang below the line's base.
    EXPECT_FLOAT_EQ(gem->getContentSize().height, 0.85f * 10 * 2) << "images stand in 0.85 of their height";

    TagNode* voice = layout("<|i|1|soundFlag.png>");
    ASSERT_EQ(childrenOf<CCSprite>(voice).size(), 1u);
    // The voice icon is an exception: it stands on the base line and counts with its full height
    // of 20.
    EXPECT_TRUE(childrenOf<CCSprite>(voice)[0]->getAnchorPoint().equals(CCPointZero));
    EXPECT_FLOAT_EQ(voice->getContentSize().height, 20);

    struct Case {
        const char* text;
        bool shown;
    };
    // "scroll" is found at the root and "sword" under icon/item by its bare name. secret.pvr.ccz
    // exists and has a texture, yet a name with "..", a leading slash or a space shows nothing.
    for (const Case& c : {Case{"<|i|1|scroll>", true}, Case{"<|i|1|sword>", true}, Case{"<|i|1|nothing>", false},
                          Case{"<|i|1|icon/../secret>", false}, Case{"<|i|1|/secret>", false},
                          Case{"<|i|1|..>", false}, Case{"<|i|1|sec ret>", false}, Case{"<|i|1>", false}}) {
        EXPECT_EQ(childrenOf<CCSprite>(layout(c.text)).size(), c.shown ? 1u : 0u) << c.text;
    }
    // A skipped image leaves nothing behind: the runs around it join.
    EXPECT_EQ(texts(layout("a<|i|1|../secret>b")), (std::vector<std::string>{"ab"}));
}

TEST_F(TagParserTest, ClickableElementsAreCollected) {
    // Level and hero elements are filled from this callback during layout, so it has to be set
    // before the node is made.
    TagParser::setHeroSource([] {
        TagHeroInfo hero;
        hero.present = true;
        hero.level = 30;
        hero.name = "Hero";
        return hero;
    });
    // The item id is larger than 32 bits can hold, so it also shows that ids are read and kept as
    // 64-bit values.
    TagNode* node = layout("<|n|ffff00|20|77|[Ann]|3><|a|00ff00|20|900000000000|[Sword]|+5><|l|ffffff|20|40><|l|ffffff|20|10><|r|ffffff|20|0>");
    std::vector<TouchableLabel*> links = childrenOf<TouchableLabel>(node);
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(links[0]->getType(), 0);
    EXPECT_EQ(links[0]->getArgument(), 77);
    // The brackets are part of the shown text only; the argument handed on has them removed.
    EXPECT_EQ(links[0]->getStrArgument(), "Ann");
    EXPECT_EQ(links[0]->getSenderHeadId(), 3);
    EXPECT_STREQ(links[0]->getString(), "[Ann]");
    EXPECT_EQ(links[1]->getType(), 1);
    EXPECT_EQ(links[1]->getArgument(), 900000000000LL);
    // For an item the extra argument is the tag's last field, not its shown name.
    EXPECT_EQ(links[1]->getStrArgument(), "+5");
    EXPECT_EQ(node->getTouchNodes()->count(), 4u) << "names, items and levels; not the hero's data";

    std::vector<CCLabelTTF*> all = labels(node);
    ASSERT_EQ(all.size(), 5u);
    // The hero is level 30, so the 40 turns red while the 10 below keeps the white from its tag.
    EXPECT_TRUE(isColorEqual(all[2]->getColor(), ccc3(255, 0, 0))) << "level 40 is above the hero's";
    EXPECT_TRUE(isColorEqual(all[3]->getColor(), ccc3(255, 255, 255)));
    EXPECT_STREQ(all[4]->getString(), "Hero");
}

TEST_F(TagParserTest, VoiceElementsAreButtonsAndBadOnesAreSkipped) {
    TagNode* node = layout("<|s|12|5><|s|0|5><|s|3|0><|s|3|-1><|s|3|261>");
    std::vector<SoundLabel*> voices = childrenOf<SoundLabel>(node);
    // The length is cut down to one byte before it is checked: 261 - 256 = 5, so that element
    // counts as a valid one of five seconds.
    ASSERT_EQ(voices.size(), 2u) << "ids and lengths below 1 are skipped; 261 reads as the byte 5";
    EXPECT_EQ(voices[0]->getSoundId(), 12);
    EXPECT_EQ(voices[1]->getSoundTime(), 5);
    EXPECT_TRUE(voices[0]->getAnchorPoint().equals(CCPoint(0, 0.25f)));
}

TEST_F(TagParserTest, BuildersWriteTheExactTags) {
    const ccColor3B red = ccc3(255, 0, 0);
    struct Case {
        const char* name;
        std::string built;
        const char* expect;
    };
    // Starting from "x" shows that the builders append to the string and do not replace what is
    // already there, even when they have nothing to add.
    auto build = [](auto f) {
        std::string s = "x";
        f(s);
        return s;
    };
    // Empty input writes no tag at all: no text, a width of 0 or a sound id of 0 leaves the string
    // as it was. A blank height of 0 is different: it writes "<|b>", which takes the default
    // height. A name's head id is written for 3 but left out for 4, and the bitmap font tag puts
    // its number before the text although the call passes it last.
    const Case cases[] = {
        {"text", build([&](std::string& s) { TagParser::addText(s, red, 20, "hi"); }), "x<|t|ff0000|20|hi>"},
        {"empty text", build([&](std::string& s) { TagParser::addText(s, red, 20, ""); }), "x"},
        {"bitmap font", build([&](std::string& s) { TagParser::addBMFontText(s, ccc3(1, 2, 3), 30, "7", 1); }), "x<|f|010203|30|1|7>"},
        {"name with head", build([&](std::string& s) { TagParser::addNameText(s, red, 20, 5, "Ann", 3); }), "x<|n|ff0000|20|5|Ann|3>"},
        {"name without head", build([&](std::string& s) { TagParser::addNameText(s, red, 20, 5, "Ann", 4); }), "x<|n|ff0000|20|5|Ann>"},
        {"article", build([&](std::string& s) { TagParser::addArticle(s, red, 20, 9000000000LL, "Axe"); }), "x<|a|ff0000|20|9000000000|Axe>"},
        {"image", build([&](std::string& s) { TagParser::addImage(s, 0.5f, "gem"); }), "x<|i|0.5|gem>"},
        {"blank 0", build([&](std::string& s) { TagParser::addBlankLine(s, 0); }), "x<|b>"},
        {"blank 8", build([&](std::string& s) { TagParser::addBlankLine(s, 8); }), "x<|b|8>"},
        {"blank rows", build([&](std::string& s) { TagParser::addBlankLineByRow(s, 3); }), "x<|b><|b><|b>"},
        {"change line", build([&](std::string& s) { TagParser::addChangeLine(s); }), "x<|c>"},
        {"empty width", build([&](std::string& s) { TagParser::addEmptyWidth(s, 7); }), "x<|e|7>"},
        {"empty width 0", build([&](std::string& s) { TagParser::addEmptyWidth(s, 0); }), "x"},
        {"sound", build([&](std::string& s) { TagParser::addSound(s, 4, 6, "hey"); }), "x<|s|4|6><|e|10><|t|ffffff|22|hey>"},
        {"sound without text", build([&](std::string& s) { TagParser::addSound(s, 4, 6, ""); }), "x<|s|4|6>"},
        {"sound without id", build([&](std::string& s) { TagParser::addSound(s, 0, 6, "hey"); }), "x"},
        {"sound context", build([&](std::string& s) { TagParser::addSoundContext(s, red, 30, "yo"); }),
         "x<|i|0.9|soundFlag.png><|e|10><|t|ffffff|22|yo>"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.built, c.expect) << c.name;
    // Two hex digits each for red, green and blue. Empty and null strings both fall back to white.
    EXPECT_TRUE(isColorEqual(getColorFromStr("12ab34"), ccc3(0x12, 0xab, 0x34)));
    EXPECT_TRUE(isColorEqual(getColorFromStr(""), ccc3(255, 255, 255)));
    EXPECT_TRUE(isColorEqual(getColorFromStr(nullptr), ccc3(255, 255, 255)));
}

TEST_F(TagParserTest, MarkupInAPlayersTextShowsAsText) {
    // A player named like an item link: the name stays one name link, no item link appears.
    const std::string typed = "<|a|ff0000|20|99|[Sword]>|x";
    std::string line;
    // The builder replaces "<" in the text with a full-width character, so the typed markup cannot
    // open a tag of its own.
    TagParser::addNameText(line, ccc3(255, 255, 0), 20, 5, typed, 0);
    TagParser::addText(line, ccc3(255, 255, 255), 20, ": <|i|1|gem><|b|999>");
    std::vector<TagParser::Element> elements = TagParser::parse(line, "ffffff", 0);
    // One element for each builder call: had a typed bracket or pipe been read as markup, there
    // would be more elements or shifted fields.
    ASSERT_EQ(elements.size(), 2u);
    EXPECT_EQ(elements[0].kind, "n");
    EXPECT_EQ(elements[1].kind, "t");

    // The width of 2000 keeps everything on one line. Wrapping would split the name into several
    // links and break the counts and the height below.
    TagNode* node = layout(line, 2000);
    std::vector<TouchableLabel*> links = childrenOf<TouchableLabel>(node);
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0]->getType(), 0);
    // The id is the 5 given to the builder, not the 99 inside the typed text.
    EXPECT_EQ(links[0]->getArgument(), 5);
    EXPECT_EQ(std::string(links[0]->getString()).find('<'), std::string::npos);
    EXPECT_NE(std::string(links[0]->getString()).find("\xEF\xBC\x9C"), std::string::npos) << "a full-width '<'";
    // A CCLabelTTF is itself a CCSprite, so equal counts mean that every sprite in the node is a
    // label.
    EXPECT_TRUE(childrenOf<CCSprite>(node).size() == labels(node).size()) << "no image came in";
    // A single line's height, so the typed "<|b|999>" added no blank space either.
    EXPECT_FLOAT_EQ(node->getContentSize().height, 20);
}

TEST_F(TagParserTest, MalformedMarkupLaysOutWithoutFailing) {
    // Covers stray brackets and pipes, tags cut off after each part, numbers that are not numeric
    // or overflow an int, nested tags and broken UTF-8. Only a node with a height of 0 or more is
    // required; what it shows is left open.
    const char* inputs[] = {"<", ">", "|", "<|", "<||||>", "<|t", "<|t|ff", "<|t|ff|20", "<|n|", "<|a|ff|20|",
                            "<|s|5", "<|i|", "<|i|x|", "<|b|", "<|e|", "<|v|", "<|f|ff|20|9|a>", "<|j|",
                            "<|l|zz|zz|zz>", "<|t|ffffffffffffffffffff|99999999999|a>", "<<|t|ff|20|a>>",
                            "a<b>c|d>e", "\xFF\xFE<|t|\xC3|20|\xE4\xB8>"};
    for (const char* text : inputs) {
        TagNode* node = layout(text, 100);
        ASSERT_NE(node, nullptr) << text;
        EXPECT_GE(node->getContentSize().height, 0) << text;
    }
    // Sizes are bounded: a huge size does not ask for a giant label.
    TagNode* big = layout("<|t|ffffff|99999999|a>", 1000);
    ASSERT_EQ(labels(big).size(), 1u);
    EXPECT_LE(labels(big)[0]->getFontSize(), 200);
}

}  // namespace
