/*
 * Tests the keyboard that offers a fixed list of numbers as keys. Creating it lays out the keys
 * and chooses the first number; a key changes the choice, and confirming sends it to the delegate
 * with the identity given at creation. Confirm, cancel and a touch outside remove the board from
 * the root, and the last two report nothing.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ShippedWorld.h"
#include "app/Global.h"
#include "ui/widgets/CertainNumKeyboard.h"
#include "ui/widgets/UDButton.h"

USING_NS_CC;

namespace {

class Reports : public CCObject, public CertainNumKeyboardDelegate {
public:
    void certainNumSelected(const int32_t& number, int64_t identity) override {
        chosen.push_back(number);
        identities.push_back(identity);
    }
    std::vector<int32_t> chosen;
    std::vector<int64_t> identities;
};

// The number keyboard over the shipped program: its art is the shipped placeholder art (the keys
// 80 x 60).
class CertainNumKeyboardTest : public uitest::ShippedWorld {
protected:
    void SetUp() override {
        ShippedWorld::SetUp();
        reports = new Reports();
    }
    void TearDown() override {
        reports->release();
        Global::DestoryInstance();
        ShippedWorld::TearDown();
    }
    // Each key carries its number as its tag, so the number itself finds the button; the result is
    // null if there is no such key.
    UDButton* key(CertainNumKeyboard* board, int number) { return dynamic_cast<UDButton*>(board->getChildByTag(number)); }
    Reports* reports = nullptr;
};

TEST_F(CertainNumKeyboardTest, WidthHasAMinimumAndGrowsWithTheKeys) {
    struct Case {
        std::vector<int32_t> numbers;
        float width;
    };
    // Six keys need 6 * 80 + 5 * 30 + 60 = 690. Three would need 240 + 60 + 60 = 360, so the
    // minimum of 420 applies, as it does for an empty list, whose chosen number is 0.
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
    // Choosing changes the board's own state; the delegate hears of it through clickOK() below.
    // Comparing whole vectors there also proves that exactly one report came.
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

    // The first board has left the root, so a new one is made. The delegate is set on both, which
    // lets the empty list at the end speak for both ways of closing.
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

}  // namespace
