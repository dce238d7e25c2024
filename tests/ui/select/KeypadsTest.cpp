#include <gtest/gtest.h>

#include <vector>

#include "LayoutBuilder.h"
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

// Widget tests of the keypads on UiWorld (each case below says why).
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

// The embeddable keypad: keys 0..9 and a delete key (-2), all bound as "button_". No shipped
// layout holds one, so the case lays its own keys at exact places.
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

// The number keyboard without its background frame: a fault the shipped art cannot show (it holds
// the frame; NumberKeyboardTest.cpp runs the keyboard over it).
TEST_F(KeypadsTest, CertainNumKeyboardNeedsItsBackground) {
    EXPECT_EQ(CertainNumKeyboard::create({1, 2}, 0), nullptr);
}

}  // namespace
