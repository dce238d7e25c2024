/*
 * Drives the number keypad loaded from its layout, mostly by activating its menu keys directly and
 * in one case by real touches. Key presses change a 64-bit value that is clamped to the input
 * limits and shown as grouped, coloured text; confirming hands the value and the attached record
 * to the opener and closes the keypad. The fixture keeps its own reference to the keypad, so a
 * case can read it, or put it back on the root, after it has closed.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "ShippedWorld.h"
#include "gfx/CCSpriteFrameCache.h"
#include "gfx/CCLabelTTF.h"
#include "gfx/CCMenu.h"
#include "gfx/CCMenuItem.h"
#include "gfx/CCSprite.h"
#include "ui/NumberInputView.h"

USING_NS_CC;

namespace {

// The opener: records what the keypad confirms.
class Opener : public CCObject, public Lifeline {
public:
    void confirmed(_sKeyBoardData* data, int64_t value) {
        calls.push_back(value);
        // The record is copied because the keypad owns it and deletes it when it is replaced; -7,
        // -7 marks a call that came without a record.
        lastData = data ? *data : _sKeyBoardData{-7, -7};
    }
    std::vector<int64_t> calls;
    _sKeyBoardData lastData;
};

// The game's number keypad, read from its shipped layout (res/ccb/ccb/NumberInputView.ccbi).
class NumberInputViewTest : public uitest::ShippedWorld {
protected:
    void SetUp() override {
        ShippedWorld::SetUp();
        opener = new Opener();
        keypad = NumberInputView::createFromLayout();
        ASSERT_NE(keypad, nullptr);
        ASSERT_NE(keypad->getDisplay(), nullptr);
        ASSERT_NE(keypad->getMenu(), nullptr);
        keypad->retain();  // the cases look at it after it closed
        root()->addChildAtCenter(keypad, 10038, 5, 2);
    }
    void TearDown() override {
        // TearDown also runs when an assertion in SetUp fails, and keypad is still null if the
        // layout could not be loaded.
        if (keypad) keypad->release();
        if (opener) opener->release();
        ShippedWorld::TearDown();
    }

    // Presses the layout's key with that tag, as its menu would.
    void press(int tag) {
        CCMenuItem* key = dynamic_cast<CCMenuItem*>(keypad->getMenu()->getChildByTag(tag));
        // A failed ASSERT leaves press() but not the case that called it, so the case is marked as
        // failed while its later lines still run.
        ASSERT_NE(key, nullptr) << "key " << tag;
        key->activate();
    }
    void type(std::initializer_list<int> digits) {
        for (int d : digits) press(d);
    }
    std::string shown() const { return keypad->getDisplay()->getString(); }
    ccColor3B colour() const { return keypad->getDisplay()->getColor(); }
    // Closing takes the keypad off its parent, so the parent tells open from closed; this reads
    // the node after closing and relies on the fixture's reference.
    bool keypadOpen() const { return keypad->getParent() != nullptr; }

    NumberInputView* keypad = nullptr;
    Opener* opener = nullptr;
};

bool sameColour(const ccColor3B& a, const ccColor3B& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

TEST_F(NumberInputViewTest, LoadedLayoutShowsZeroAndHidesTheTitle) {
    EXPECT_EQ(shown(), "0");
    auto* close = dynamic_cast<CCMenuItemSprite*>(keypad->getMenu()->getChildByTag(NumberInputView::kKeyClose));
    ASSERT_NE(close, nullptr);
    ASSERT_NE(dynamic_cast<CCSprite*>(close->getNormalImage()), nullptr) << "the close key draws its art";
    EXPECT_TRUE(static_cast<CCSprite*>(close->getNormalImage())->isFrameDisplayed(
        CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("close_window.png")));
    ASSERT_NE(keypad->getTitleLabel(), nullptr);
    EXPECT_FALSE(keypad->getTitleLabel()->isVisible());
    // An empty title counts as no title, so the label stays hidden until a text with characters is
    // set.
    keypad->setTitle("");
    EXPECT_FALSE(keypad->getTitleLabel()->isVisible());
    keypad->setTitle("Amount");
    EXPECT_TRUE(keypad->getTitleLabel()->isVisible());
    EXPECT_STREQ(keypad->getTitleLabel()->getString(), "Amount");
}

TEST_F(NumberInputViewTest, GroupingByThousands) {
    struct Case {
        int64_t value;
        const char* text;
    };
    // The values sit on both sides of the first comma and at the ends of the range. The minimum
    // needs its own care: its magnitude, 9,223,372,036,854,775,808, is one more than an int64_t
    // can hold, so plain negation would overflow.
    for (const Case& c : {Case{0, "0"}, Case{123, "123"}, Case{1000, "1,000"}, Case{123456, "123,456"},
                          Case{1234567, "1,234,567"}, Case{-12345, "- 12,345"},
                          Case{std::numeric_limits<int64_t>::max(), "9,223,372,036,854,775,807"},
                          Case{std::numeric_limits<int64_t>::min(), "- 9,223,372,036,854,775,808"}})
        EXPECT_EQ(NumberInputView::groupedText(c.value), c.text) << c.value;
}

// Colours by size; from 100,000,000 up the colour shown before stays.
TEST_F(NumberInputViewTest, ColourBySize) {
    keypad->setInputLimit(std::numeric_limits<int64_t>::max(), 0);
    struct Case {
        int64_t value;
        ccColor3B colour;
    };
    const Case cases[] = {{999, {255, 255, 255}},       {1000, {0, 255, 127}},       {9999, {0, 255, 127}},
                          {10000, {220, 115, 255}},     {100000, {38, 255, 255}},    {1000000, {255, 255, 77}},
                          {99999999, {255, 0, 0}},      {100000000, {255, 0, 0}},    {5000000000, {255, 0, 0}},
                          {0, {255, 255, 255}},         {123456789012, {255, 255, 255}}};
    // The order of the cases matters, since one keypad goes through them all. 5,000,000,000 is red
    // because red was shown before it, while 123,456,789,012 is white because the 0 before it had
    // set white.
    for (const Case& c : cases) {
        keypad->setDefaultValue(c.value);
        EXPECT_TRUE(sameColour(colour(), c.colour)) << c.value;
    }
}

TEST_F(NumberInputViewTest, TypedDigitsGroupAndStopWhenTheDisplayIsFull) {
    // 16 points an ASCII character at size 32: "123" is 48 wide, "1,234" 80.
    keypad->getMenu()->setContentSize(CCSize(64, 400));
    // The width is compared before a digit is added: "123" at 48 still fits in 64, so the 4 is
    // taken although "1,234" is then 80 wide. From there on 5 and 6 are refused and the value
    // stays 1234.
    type({1, 2, 3, 4});
    EXPECT_EQ(shown(), "1,234");
    EXPECT_TRUE(sameColour(colour(), ccc3(0, 255, 127)));
    type({5, 6});
    EXPECT_EQ(shown(), "1,234");
    EXPECT_EQ(keypad->getValue(), 1234);
}

TEST_F(NumberInputViewTest, LimitsAndClamping) {
    // The maximum comes first in setInputLimit(), then the minimum. Pressing 0 gives 0, which the
    // minimum lifts to 1.
    keypad->setInputLimit(999999999, 1);
    press(0);
    EXPECT_EQ(shown(), "1");
    struct Case {
        const char* name;
        int64_t max, min;
        int64_t lower, upper;
    };
    // A negative minimum becomes 0, and a maximum below the minimum is raised to it, so 3 and 10
    // give the range 10..10.
    for (const Case& c : {Case{"negative lower bound", 100, -5, 0, 100}, Case{"upper below lower", 3, 10, 10, 10},
                          Case{"64-bit bounds", 9000000000, 5000000000, 5000000000, 9000000000}}) {
        keypad->setInputLimit(c.max, c.min);
        EXPECT_EQ(keypad->getLowerBound(), c.lower) << c.name;
        EXPECT_EQ(keypad->getUpperBound(), c.upper) << c.name;
    }
    keypad->setInputLimit(500, 0);
    // Whatever value the earlier limits left behind, three more 9s pass 500 and are cut to it.
    type({9, 9, 9});
    EXPECT_EQ(keypad->getValue(), 500);
}

// Digits past the 64-bit range saturate and the upper bound cuts them down (no overflow).
TEST_F(NumberInputViewTest, SixtyFourBitValuesSaturate) {
    keypad->setInputLimit(std::numeric_limits<int64_t>::max(), 0);
    // Eighteen 9s still fit in 64 bits; the nineteenth would pass the maximum of about 9.22 *
    // 10^18, so the value stops there and the last three presses must leave it alone.
    for (int i = 0; i < 22; ++i) press(9);
    EXPECT_EQ(keypad->getValue(), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(shown(), "9,223,372,036,854,775,807");
    keypad->setInputLimit(6000000000, 0);
    // A new limit cuts the current value at once, without another key press.
    EXPECT_EQ(keypad->getValue(), 6000000000);
}

// The number shown is the number confirmed, also right after the opener set a default.
TEST_F(NumberInputViewTest, ConfirmHandsOverTheShownValueAndTheRecord) {
    keypad->setTarget(opener, numberinput_selector(Opener::confirmed));
    keypad->setUserData(new _sKeyBoardData{3, -1});
    keypad->setUserData(new _sKeyBoardData{42, 5});  // the first record is deleted (ASan)
    keypad->setInputLimit(5000000000, 1);
    // 4,000,000,000 is above the 32-bit signed maximum of 2,147,483,647, so a narrowing anywhere
    // between here and the callback would show up in the confirmed value.
    keypad->setDefaultValue(4000000000);
    EXPECT_EQ(shown(), "4,000,000,000");
    EXPECT_EQ(keypad->getDefaultValue(), 4000000000);
    press(NumberInputView::kKeyConfirm);
    ASSERT_EQ(opener->calls.size(), 1u);
    EXPECT_EQ(opener->calls[0], 4000000000);
    EXPECT_EQ(opener->lastData.data1, 42);
    EXPECT_EQ(opener->lastData.data2, 5);
    EXPECT_FALSE(keypadOpen());
}

TEST_F(NumberInputViewTest, ResetKeyGoesBackToTheDefault) {
    keypad->setDefaultValue(5);
    // Digits are appended to the default instead of replacing it: 5, then 57, then 577.
    type({7, 7});
    EXPECT_EQ(keypad->getValue(), 577);
    press(NumberInputView::kKeyReset);
    EXPECT_EQ(keypad->getValue(), 5);
    EXPECT_EQ(shown(), "5");
    keypad->setDefaultValue(-3);  // refused
    EXPECT_EQ(keypad->getDefaultValue(), 5);
}

TEST_F(NumberInputViewTest, KeysThatOnlyClose) {
    struct Case {
        const char* name;
        int key;
        bool withTarget;
    };
    for (const Case& c : {Case{"confirm without a target", NumberInputView::kKeyConfirm, false},
                          Case{"close", NumberInputView::kKeyClose, true}}) {
        // The previous round closed the keypad, so it is put back on the root before its keys are
        // used again.
        if (!keypadOpen()) root()->addChildAtCenter(keypad, 10038, 5, 2);
        keypad->setTarget(c.withTarget ? opener : nullptr,
                          c.withTarget ? numberinput_selector(Opener::confirmed) : nullptr);
        // Typing first leaves a number that could be reported, so an empty call list shows that
        // the closing key really held it back.
        press(3);
        press(c.key);
        EXPECT_FALSE(keypadOpen()) << c.name;
        EXPECT_TRUE(opener->calls.empty()) << c.name;
    }
}

TEST_F(NumberInputViewTest, TappedKeysTypeAndTouchesOutsideClose) {
    keypad->setTarget(opener, numberinput_selector(Opener::confirmed));
    stepFrames(1);
    for (int tag : {4, 2}) {
        CCNode* key = keypad->getMenu()->getChildByTag(tag);
        ASSERT_NE(key, nullptr);
        const CCSize size = key->getContentSize();
        // The tap goes to the middle of the key, turned from the key's own space into world space,
        // and so passes through touch handling instead of activate().
        touch().tap(key->convertToWorldSpace(CCPoint(size.width / 2, size.height / 2)));
        stepFrames(1);
    }
    EXPECT_EQ(shown(), "42");
    EXPECT_TRUE(keypadOpen());
    touch().tap(CCPoint(5, 5));  // under the shipped HUD's buttons: the keypad is asked first
    stepFrames(1);
    EXPECT_FALSE(keypadOpen());
    EXPECT_TRUE(opener->calls.empty());
}

}  // namespace

namespace {

TEST_F(NumberInputViewTest, KeyImageFlashesForATenthOfASecond) {
    CCMenuItemSprite* key = dynamic_cast<CCMenuItemSprite*>(keypad->getMenu()->getChildByTag(4));
    ASSERT_NE(key, nullptr);
    CCSprite* image = CCSprite::createWithSpriteFrameName("keyboard_num_bgd.png");  // a key of the shipped art
    key->setNormalImage(image);
    const ccBlendFunc before = image->getBlendFunc();
    press(4);
    EXPECT_EQ(image->getBlendFunc().dst, 1u);  // additive
    // Three frames after the press the flash is still on, and after three more the saved blend
    // function must be back, which brackets the length of the flash.
    stepFrames(3);
    EXPECT_EQ(image->getBlendFunc().dst, 1u);
    stepFrames(3);
    EXPECT_TRUE(image->getBlendFunc() == before);
}

}  // namespace
