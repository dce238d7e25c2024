/*
 * Opens the input dialogs and works them with touches, typed text, keypad keys and direct calls to
 * their callbacks, then compares the answers they give. Most tests hand a new dialog to open(),
 * feed it, and pass one of its own buttons to menuCallBack. The answer reaches Results or
 * TextSink, which keep copies. Confirming or cancelling also takes the dialog off the scene, so a
 * test that reads it later must do so before the frame's pool is emptied or hold a reference of
 * its own.
 */
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "InputDialogsWorld.h"
#include "TextInputWorld.h"
#include "core/CCArray.h"
#include "gfx/CCLabelBMFont.h"
#include "gfx/CCLabelTTF.h"
#include "gfx/CCSpriteFrameCache.h"
#include "ui/InputView.h"
#include "ui/NumberInputView.h"
#include "ui/TextInputView.h"
#include "ui/TotalInputView.h"
#include "ui/widgets/UDButton.h"
#include "ui/widgets/UDEditBox.h"
#include "ui/widgets/UDTextView.h"
#include "resources/ResManager.h"

USING_NS_CC;
USING_NS_CC_EXT;
using textinputtest::fieldOf;

namespace {

// Returns the first direct child of type T, without looking deeper. A negative tag accepts any
// tag, so a child whose own tag is negative cannot be asked for by tag. A null node, a node
// without children and a failed search all give null.
template <class T>
T* childOf(CCNode* node, int tag = -1) {
    CCArray* children = node ? node->getChildren() : nullptr;
    for (unsigned i = 0; children && i < children->count(); ++i) {
        T* typed = dynamic_cast<T*>(children->objectAtIndex(i));
        if (typed && (tag < 0 || typed->getTag() == tag)) return typed;
    }
    return nullptr;
}

// Stands in for a pressed key: the keypad's menus() takes the digit or command from the sender's
// tag, so no real button is needed.
CCNode* key(int tag) {
    CCNode* node = CCNode::create();
    node->setTag(tag);
    return node;
}

// Takes the answers of both dialog kinds and keeps plain copies, so the tests do not depend on how
// long the result objects live.
struct Results : InputViewDelegate, TotalInputViewDelegate {
    void inputViewResultCallBack(CCObject* result) override {
        auto* r = dynamic_cast<InputViewResult*>(result);
        // A failed ASSERT leaves just this callback, not the test. The test then notices the
        // missing entry by the size of the list.
        ASSERT_NE(r, nullptr);
        inputs.push_back(*r);
    }
    void totalInputViewResultCallBack(CCObject* result) override {
        auto* r = dynamic_cast<TotalInputViewResult*>(result);
        ASSERT_NE(r, nullptr);
        totals.push_back(*r);
    }
    // The constructor is not explicit, which is what lets push_back(*r) turn the result object
    // into an Input.
    struct Input { int32_t id; bool confirmed; std::string text; Input(const InputViewResult& r) : id(r.id), confirmed(r.confirmed), text(r.text) {} };
    struct Total {
        char type; int64_t id; bool confirmed; int64_t count, unitPrice;
        Total(const TotalInputViewResult& r) : type(r.type), id(r.id), confirmed(r.confirmed), count(r.count), unitPrice(r.unitPrice) {}
    };
    std::vector<Input> inputs;
    std::vector<Total> totals;
};

class TextSink : public CCObject, public Lifeline {
public:
    void got(const std::string& text, int32_t flag) { calls.emplace_back(text, flag); }
    std::vector<std::pair<std::string, int32_t>> calls;
};

// The dialogs read their shipped layouts (res/ccb/ccb/) with the start-up's classes.
class InputDialogsTest : public textinputtest::InputDialogsWorld {
protected:
    // Opens the dialog at the window's centre under the root, as the opening windows do.
    template <class T>
    T* open(T* dialog) {
        // ASSERT works only in functions that return void, so the null case is reported here and
        // returned, and the callers assert on it again.
        EXPECT_NE(dialog, nullptr);
        if (!dialog) return nullptr;
        dialog->setPosition(CCPoint(480, 320));
        // The dialog must be added before the release below, so that the scene already holds a
        // reference when the creator's is given up.
        root()->addChild(dialog, 1);
        dialog->release();  // the creator's extra reference
        return dialog;
    }
    Results results;
};

TEST_F(InputDialogsTest, TextModeAnswersTheEditedTextAndClampsTheLength) {
    struct Case { int32_t maxLength; const char* typed; const char* answer; };
    // Lengths of 0 and -4 both count as 1, so "abc" is cut to "a". A length of 4 cuts "abcdef" to
    // "abcd".
    for (const Case& c : {Case{0, "abc", "a"}, Case{-4, "abc", "a"}, Case{4, "abcdef", "abcd"}}) {
        InputView* view = open(InputView::createWithData("Rename", kEditBoxInputModeAny, c.maxLength, "", "Up to"));
        ASSERT_NE(view, nullptr);
        view->setId(7);
        view->setDelegate(&results);
        EXPECT_FALSE(view->getNumberLab()->isVisible());
        EXPECT_TRUE(view->getEditBox()->isVisible());
        EXPECT_STREQ(view->getTitleName()->getString(), "Rename");
        EXPECT_STREQ(view->getExplain()->getString(), "Up to");
        CCEditBoxImplDesktop* field = fieldOf(view->getEditBox()->getEditBox());
        EXPECT_EQ(field->getMaxLength(), c.maxLength > 0 ? c.maxLength : 1);
        field->typeText(c.typed);
        // The callback tells confirm from cancel by the button it is given, so the test passes the
        // dialog's own button.
        view->menuCallBack(childOf<UDButton>(view, InputView::kConfirmTag));
        ASSERT_EQ(results.inputs.size(), 1u) << c.maxLength;
        EXPECT_EQ(results.inputs[0].text, c.answer);
        EXPECT_TRUE(results.inputs[0].confirmed);
        EXPECT_EQ(results.inputs[0].id, 7);
        EXPECT_EQ(view->getParent(), nullptr);  // closed (and freed with the frame's pool)
        // Emptied so that each round can expect exactly one answer.
        results.inputs.clear();
    }
}

TEST_F(InputDialogsTest, NumberModeTakesTheNumberFromTheKeypadByTouch) {
    InputView* view = open(InputView::createWithData("Donate", kEditBoxInputModeNumeric, 9, "0", ""));
    ASSERT_NE(view, nullptr);
    view->setDelegate(&results);
    EXPECT_FALSE(view->getEditBox()->isVisible());
    EXPECT_TRUE(view->getNumberLab()->isVisible());
    EXPECT_STREQ(view->getNumberLab()->getFntFile(), "font/font_label.fnt") << "else the number never shows";
    stepFrames(1);

    // A touch beside the field opens nothing; on the field background the keypad opens.
    touch().tap(view->convertToWorldSpace(CCPoint(20, 280)));
    EXPECT_EQ(childOf<NumberInputView>(view), nullptr);
    // The point is given in the field background's own space and converted, so the tap still hits
    // if the layout moves the field.
    touch().tap(view->getEditBoxBg()->convertToWorldSpace(CCPoint(10, 10)));
    NumberInputView* keypad = childOf<NumberInputView>(view);
    ASSERT_NE(keypad, nullptr);
    EXPECT_EQ(keypad->getLowerBound(), 0);
    EXPECT_EQ(keypad->getUpperBound(), InputView::kDefaultUpperBound);
    // The digits are appended one by one, and the label takes the number when confirm is pressed.
    for (int digit : {1, 2, 3, 4, 5}) keypad->menus(key(digit));
    keypad->menus(key(NumberInputView::kKeyConfirm));
    EXPECT_STREQ(view->getNumberLab()->getString(), "12345");  // plain, not grouped

    // Cancel answers too, with the label's text.
    view->menuCallBack(childOf<UDButton>(view, 0));
    ASSERT_EQ(results.inputs.size(), 1u);
    EXPECT_FALSE(results.inputs[0].confirmed);
    EXPECT_EQ(results.inputs[0].text, "12345");
    // setId was not called here, and the answer then carries -1.
    EXPECT_EQ(results.inputs[0].id, -1);
}

TEST_F(InputDialogsTest, DialogsClaimEveryTouchAndCloseWithoutADelegate) {
    InputView* view = open(InputView::createWithData("t", kEditBoxInputModeAny, 5, "x", "e"));
    // The extra reference keeps the dialog readable after it closes itself, and the release at the
    // end gives it back.
    view->retain();
    hud()->removeFromParentAndCleanup(true);  // the shipped HUD's buttons claim most of the screen
    stepFrames(1);
    // The count is taken after the HUD is gone, so a change could come only from the tap that
    // follows.
    const int before = sceneHandler()->began;
    touch().tap(CCPoint(5, 5));  // outside the dialog: still blocked from the scene below
    EXPECT_EQ(sceneHandler()->began, before);
    view->menuCallBack(key(1));  // not a button: ignored
    EXPECT_NE(view->getParent(), nullptr);
    // No delegate was set, and the confirm button still closes the dialog.
    view->menuCallBack(childOf<UDButton>(view, InputView::kConfirmTag));
    EXPECT_EQ(view->getParent(), nullptr);
    view->release();
}

TEST_F(InputDialogsTest, InputLimitsStayInsideTheThirtyTwoBitRange) {
    InputView* view = open(InputView::createWithData("t", kEditBoxInputModeNumeric, 5, "0", "e"));
    struct Case { int64_t max, min; int32_t upper, lower; };
    // The lower limit is brought into 0 to 2147483647 first, and the upper limit is then kept from
    // falling below it. A maximum of 10 with a minimum of 20 gives 20 and 20. In the last case the
    // minimum of 5000000000 is cut to 2147483647, and the negative maximum is raised to the same
    // number.
    for (const Case& c : {Case{5000000000LL, -3, std::numeric_limits<int32_t>::max(), 0}, Case{10, 20, 20, 20},
                          Case{300, 5, 300, 5}, Case{-9000000000LL, 5000000000LL, std::numeric_limits<int32_t>::max(),
                                                     std::numeric_limits<int32_t>::max()}}) {
        // The maximum is the first argument and the minimum the second, easy to swap since both
        // are 64-bit integers.
        view->setInputLimit(c.max, c.min);
        EXPECT_EQ(view->getUpperBound(), c.upper) << c.max << " " << c.min;
        EXPECT_EQ(view->getLowerBound(), c.lower) << c.max << " " << c.min;
    }
}

TEST_F(InputDialogsTest, TextInputViewAnswersTheTrimmedText) {
    // Unlike the dialogs made by createWithData, this one is added without a release afterwards,
    // so it must not go through open().
    TextInputView* view = TextInputView::createFromLayout();
    ASSERT_NE(view, nullptr);
    view->setPosition(CCPoint(480, 320));
    root()->addChild(view, 1);
    TextSink sink;
    view->setTextInputCallFunc(&sink, textinput_selector(TextSink::got));
    // The flag is handed back unchanged as the second argument of the callback.
    view->setFlag(3);
    view->setTitle("Notice");
    view->setMaxLenght(50);
    view->setPlaceHoder("write");
    EXPECT_EQ(view->getTextView()->getMaxLength(), 50);
    EXPECT_EQ(view->getTextView()->getPlaceHolder(), "write");
    CCLabelBMFont* title = childOf<CCLabelBMFont>(view);
    ASSERT_NE(title, nullptr);
    EXPECT_STREQ(title->getString(), "Notice");
    EXPECT_STREQ(title->getFntFile(), "font/font_label.fnt") << "else the title never shows";
    UDButton* close = childOf<UDButton>(view, 0);
    ASSERT_NE(close, nullptr);
    EXPECT_TRUE(close->isFrameDisplayed(CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("close_window.png")));
    view->setText("  a b  ");
    // Setting and reading the text keep the outer spaces. They are dropped when the answer is
    // given.
    EXPECT_EQ(view->getText(), "  a b  ");
    view->sureBtnClicked();
    ASSERT_EQ(sink.calls.size(), 1u);
    EXPECT_EQ(sink.calls[0].first, "a b");
    EXPECT_EQ(sink.calls[0].second, 3);
    EXPECT_EQ(view->getParent(), nullptr);

    struct Case { const char* in; const char* out; };
    // Only spaces are cut, and only at the two ends: the tab in "\tx " stays while the space after
    // it goes, and the double space inside "a  b" is kept. A text of nothing but spaces becomes
    // empty.
    for (const Case& c : {Case{"", ""}, Case{"    ", ""}, Case{" x", "x"}, Case{"\tx ", "\tx"}, Case{"a  b", "a  b"}})
        EXPECT_EQ(TextInputView::trimmed(c.in), c.out) << c.in;
}

TEST_F(InputDialogsTest, TotalInputViewCountsAtTheUnitPrice) {
    TotalInputView* view = open(TotalInputView::createWithData(1500, "Sell", "", 0, kTotalInputCurrencyCoin));
    ASSERT_NE(view, nullptr);
    // The shipped layout names the label font: without it the amounts never show.
    for (CCLabelBMFont* label : {view->getTotalLabel(), view->getPriceLabel()}) EXPECT_STREQ(label->getFntFile(), "font/font_label.fnt");
    view->setDelegate(&results);
    view->setType('s');
    // The id is larger than 32 bits can hold, so a narrower type on the way to the answer would
    // change it.
    view->setId(900000000001LL);
    // The price label shows the count, not the price. The count starts at 1, so the total starts
    // at the unit price, 1,500.
    EXPECT_STREQ(view->getPriceLabel()->getString(), "1");
    EXPECT_STREQ(view->getTotalLabel()->getString(), "1,500");
    EXPECT_FLOAT_EQ(view->getTotalLabel()->getScaleX(), 1);

    // The field opens the keypad for counts from 1.
    view->menuCallBack(childOf<UDButton>(view, TotalInputView::kInputFieldTag));
    NumberInputView* keypad = childOf<NumberInputView>(view);
    ASSERT_NE(keypad, nullptr);
    EXPECT_EQ(keypad->getLowerBound(), 1);
    EXPECT_EQ(keypad->getUpperBound(), TotalInputView::kMaxCount);
    // A count of 3 at 1500 each gives 4500, which the total shows with a thousands separator.
    keypad->menus(key(3));
    keypad->menus(key(NumberInputView::kKeyConfirm));
    EXPECT_STREQ(view->getPriceLabel()->getString(), "3");
    EXPECT_STREQ(view->getTotalLabel()->getString(), "4,500");

    // The same count again, or none, changes nothing.
    view->getTotalLabel()->setString("0");
    for (int64_t n : {int64_t(3), int64_t(0), int64_t(-2)}) view->inputNumCallBack(nullptr, n);
    EXPECT_STREQ(view->getTotalLabel()->getString(), "0");
    EXPECT_EQ(view->getCount(), 3);

    view->menuCallBack(childOf<UDButton>(view, TotalInputView::kConfirmTag));
    ASSERT_EQ(results.totals.size(), 1u);
    const Results::Total& r = results.totals[0];
    EXPECT_EQ(r.type, 's');
    EXPECT_EQ(r.id, 900000000001LL);
    EXPECT_TRUE(r.confirmed);
    EXPECT_EQ(r.count, 3);
    EXPECT_EQ(r.unitPrice, 1500);
    EXPECT_EQ(view->getParent(), nullptr);
}

TEST_F(InputDialogsTest, TotalIsSqueezedToItsWidthAndNeverWraps) {
    struct Case { int64_t price, count; const char* total; };
    // A product outside the 64-bit range stops at the nearest limit. Twice the largest value stays
    // the largest value, and -4000000000000000000 times 3 stops at the smallest. A minus sign is
    // followed by a space.
    for (const Case& c : {Case{1000000000000LL, 999, "999,000,000,000,000"},
                          Case{std::numeric_limits<int64_t>::max(), 2, "9,223,372,036,854,775,807"},
                          Case{-4000000000000000000LL, 3, "- 9,223,372,036,854,775,808"},
                          Case{12, 2, "24"}}) {
        TotalInputView* view = open(TotalInputView::createWithData(c.price, "", "", 0, kTotalInputCurrencyRmb));
        ASSERT_NE(view, nullptr);
        // Calls the keypad's callback directly, so the count is set without opening a keypad. The
        // sender may be null.
        view->inputNumCallBack(nullptr, c.count);
        CCLabelBMFont* total = view->getTotalLabel();
        EXPECT_STREQ(total->getString(), c.total);
        // The content size leaves the label's scale out, so a total wider than the limit has to be
        // scaled by limit / width, and a narrower one stays at 1.
        const float width = total->getContentSize().width;
        EXPECT_FLOAT_EQ(total->getScaleX(), width > TotalInputView::kTotalMaxWidth ? TotalInputView::kTotalMaxWidth / width : 1)
            << c.total;
        // The small allowance absorbs float rounding in the product.
        EXPECT_LE(width * total->getScaleX(), TotalInputView::kTotalMaxWidth + 0.01f);
        view->menuCallBack(childOf<UDButton>(view, 0));
    }
}

TEST_F(InputDialogsTest, CurrencyShowsItsIconOrNone) {
    struct Case { int type; const char* frame; };
    // 4 and -1 name no currency that has an icon. The dialog still opens for them, with the icon
    // hidden.
    for (const Case& c : {Case{0, "icon_game_coin.png"}, Case{1, "icon_game_coin_bind.png"}, Case{2, "icon_rmb.png"},
                          Case{3, "icon_rmb_bind.png"}, Case{4, nullptr}, Case{-1, nullptr}}) {
        TotalInputView* view =
            open(TotalInputView::createWithData(5, "a", "b", 0, static_cast<TotalInputViewCurrencyType>(c.type)));
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->getIcon()->isVisible(), c.frame != nullptr) << c.type;
        if (c.frame) {
            EXPECT_STREQ(TotalInputView::iconFrameOf(c.type), c.frame);
            EXPECT_TRUE(view->getIcon()->isFrameDisplayed(CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(c.frame)))
                << "the shipped art holds " << c.frame;
        }
        // A cancel answers, but only to a delegate that is set.
        view->menuCallBack(childOf<UDButton>(view, TotalInputView::kCancelTag));
        EXPECT_EQ(view->getParent(), nullptr);
    }
    EXPECT_TRUE(results.totals.empty());
}

}  // namespace
