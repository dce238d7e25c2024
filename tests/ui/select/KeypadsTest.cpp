#include <gtest/gtest.h>

#include <vector>

#include "LayoutBuilder.h"
#include "SelectTestSupport.h"
#include "UiWorld.h"
#include "app/Global.h"
#include "app/Strings.h"
#include "resources/ResManager.h"
#include "ui/ccb/CcbObject.h"
#include "ui/widgets/CertainNumKeyboard.h"
#include "ui/widgets/UDButton.h"
#include "ui/widgets/keyboard_number.h"

USING_NS_CC;

namespace {

class Reports : public CCObject, public CertainNumKeyboardDelegate {
public:
    void changed(keyboard_number* keypad, int64_t value) { values.push_back(value); }
    void certainNumSelected(const int32_t& number, int64_t identity) override {
        chosen.push_back(number);
        identities.push_back(identity);
    }
    std::vector<int64_t> values;
    std::vector<int32_t> chosen;
    std::vector<int64_t> identities;
};

class KeypadsTest : public uitest::UiWorld {
protected:
    void SetUp() override {
        UiWorld::SetUp();
        reports = new Reports();
    }
    void TearDown() override {
        reports->release();
        Strings::purgeShared();
        ResManager::purgeShared();
        Global::DestoryInstance();
        UiWorld::TearDown();
    }
    Reports* reports = nullptr;
};

// The embeddable keypad: keys 0..9 and a delete key (-2), all bound as "button_".
class KeyboardNumberTest : public KeypadsTest {
protected:
    void SetUp() override {
        KeypadsTest::SetUp();
        ResManager::registerCCBClass();
        LayoutNode root("keyboard_number");
        for (int tag = -2; tag <= 9; ++tag)
            root.child(LayoutNode("UDButton").tag(tag).contentSize(40, 40).position(50.0f * (tag + 2), 0).member("button_"));
        writeFile("ccb/ccb/keypad.ccbi", LayoutBuilder(root).text());
        keypad = CcbObject<keyboard_number, CCNode>::createFile("keypad", "ccb/ccb");
        ASSERT_NE(keypad, nullptr);
        keypad->setTarget(reports, keyboardnumber_selector(Reports::changed));
    }
    void press(int tag) {
        UDButton* key = dynamic_cast<UDButton*>(keypad->getChildByTag(tag));
        ASSERT_NE(key, nullptr);
        ASSERT_EQ(key->getCallbackTarget(), keypad);
        keypad->touch_UDButton_call_back(key);
    }
    keyboard_number* keypad = nullptr;
};

TEST_F(KeyboardNumberTest, AutoModeBuildsTheNumberUpToTheBound) {
    for (int i = 0; i < 7; ++i) press(9);
    EXPECT_EQ(keypad->getValue(), 1000000);
    EXPECT_EQ(reports->values.size(), 7u);
    EXPECT_EQ(reports->values.back(), 1000000);
    press(9);  // unchanged, still reported
    EXPECT_EQ(reports->values.size(), 8u);
}

TEST_F(KeyboardNumberTest, DeleteKeyAndManualMode) {
    for (int d : {1, 2, 3, 4}) press(d);
    press(-2);
    EXPECT_EQ(keypad->getValue(), 123);
    for (int i = 0; i < 4; ++i) press(-2);
    EXPECT_EQ(keypad->getValue(), 0);
    keypad->setLimitMax(INT64_MAX);
    for (int i = 0; i < 25; ++i) press(9);  // saturates instead of overflowing
    EXPECT_EQ(keypad->getValue(), INT64_MAX);
    keypad->setAuto(false);
    press(7);
    EXPECT_EQ(keypad->getValue(), 7);
    press(-2);
    EXPECT_EQ(keypad->getValue(), -2);
}

class CertainNumKeyboardTest : public KeypadsTest {
protected:
    void SetUp() override {
        KeypadsTest::SetUp();
        selecttest::addFrame(CertainNumKeyboard::kBackgroundFrame, 60, 60);
        selecttest::addFrame(CertainNumKeyboard::kKeyFrame, 80, 60);
        selecttest::addFrame(CertainNumKeyboard::kValueBoxFrame, 40, 40);
        selecttest::addFrame(CertainNumKeyboard::kButtonFrame, 120, 50);
    }
    UDButton* key(CertainNumKeyboard* board, int number) { return dynamic_cast<UDButton*>(board->getChildByTag(number)); }
};

TEST_F(CertainNumKeyboardTest, WidthHasAMinimumAndGrowsWithTheKeys) {
    struct Case {
        std::vector<int32_t> numbers;
        float width;
    };
    for (const Case& c : {Case{{1, 5, 10}, 420}, Case{{1, 2, 3, 4, 5, 6}, 690}, Case{{}, 420}}) {
        CertainNumKeyboard* board = CertainNumKeyboard::create(c.numbers, 3);
        ASSERT_NE(board, nullptr);
        EXPECT_EQ(board->getContentSize().width, c.width);
        EXPECT_EQ(board->getContentSize().height, 250);
        EXPECT_EQ(board->getChosenNumber(), c.numbers.empty() ? 0 : c.numbers.front());
    }
    CertainNumKeyboard* board = CertainNumKeyboard::create({1, 5, 10}, 3);
    // start = (420 - 3 * 80 - 2 * 30) / 2 = 60, keys 110 apart.
    EXPECT_EQ(key(board, 1)->getPosition().x, 60);
    EXPECT_EQ(key(board, 10)->getPosition().x, 280);
    EXPECT_EQ(key(board, 5)->getPosition().y, 140);
}

TEST_F(CertainNumKeyboardTest, ChosenNumberGoesToTheDelegateOnConfirm) {
    CertainNumKeyboard* board = CertainNumKeyboard::create({1, 5, 10}, 77);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->getIdentity(), 77);
    board->setDelegate(reports);
    root()->addChild(board, 900);
    board->choosedNumber(key(board, 10));
    EXPECT_EQ(board->getChosenNumber(), 10);
    board->clickOK(nullptr);
    EXPECT_EQ(reports->chosen, std::vector<int32_t>({10}));
    EXPECT_EQ(reports->identities, std::vector<int64_t>({77}));
    EXPECT_EQ(root()->getChildByTag(900), nullptr);
}

TEST_F(CertainNumKeyboardTest, CancelAndTouchesOutsideCloseWithoutAnAnswer) {
    CertainNumKeyboard* board = CertainNumKeyboard::create({2, 4}, 1);
    board->setDelegate(reports);
    root()->addChild(board, 900);
    board->clickCancel(nullptr);
    EXPECT_EQ(root()->getChildByTag(900), nullptr);

    board = CertainNumKeyboard::create({2, 4}, 1);
    board->setDelegate(reports);
    board->setPosition(CCPoint(480, 320));
    root()->addChild(board, 900);
    stepFrames(1);
    touch().tap(CCPoint(480, 320));  // inside: kept
    stepFrames(1);
    EXPECT_NE(root()->getChildByTag(900), nullptr);
    touch().tap(CCPoint(10, 10));
    stepFrames(1);
    EXPECT_EQ(root()->getChildByTag(900), nullptr);
    EXPECT_TRUE(reports->chosen.empty());
}

TEST_F(KeypadsTest, CertainNumKeyboardNeedsItsBackground) {
    EXPECT_EQ(CertainNumKeyboard::create({1, 2}, 0), nullptr);
}

}  // namespace
