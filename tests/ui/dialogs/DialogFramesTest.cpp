/*
 * Opens the window frame, the button dialog, the full-message dialog and the tips view, mostly
 * from shipped art and layouts, and checks placement and closing with taps at screen positions
 * worked out from each frame's origin. Small recorder classes take the callbacks and keep what
 * they were given, for the tests to read after the tap. Tests that look at touches behind a dialog
 * take the HUD away first and read sceneHandler()->began to see whether the scene got the touch.
 */
#include <gtest/gtest.h>

#include "DialogWorld.h"
#include "core/CCDirector.h"
#include "core/CCScene.h"
#include "ext/CCScrollView.h"
#include "gfx/CCLabelTTF.h"
#include "ui/DialogButtonPlus.h"
#include "ui/FullMsgDialog.h"
#include "ui/MainWindow.h"
#include "ui/TipsCenter.h"
#include "ui/ccb/CcbObject.h"
#include "features/items/show_tips_view.h"
#include "ui/widgets/StrokeLabel.h"
#include "ui/widgets/UDButton.h"
#include "ui/widgets/UDFormatText.h"
#include "resources/ResManager.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {

// A window frame whose close member is of the wrong class: a fault the shipped frame cannot show.
std::string mainWindowOfTheWrongClose() {
    // The node bound to close is a CCSprite where the window wants a button, so the member cannot
    // be filled and getClose() stays null.
    return R"({
  "format": "layout/1",
  "root": {
    "class": "MainWindow",
    "props": { "contentSize": [400, 300] },
    "children": [
      { "class": "CCLabelBMFont", "props": { "fntFile": "font/font_label.fnt" }, "member": { "name": "_titleLabel" } },
      { "class": "CCScale9Sprite", "props": { "frame": "dialog.png", "preferredSize": [400, 300] }, "member": { "name": "_boundingLine" } },
      { "class": "CCSprite", "props": { "frame": "close_window.png", "position": [380, 280] }, "member": { "name": "close" } } ] }
})";
}

class DialogFramesTest : public dialogtest::DialogWorld {
protected:
    // The shipped window frame (res/ccb/ccb/MainWindow.ccbi), as the main menu's pages read it.
    MainWindow* openMainWindow(int tag) {
        MainWindow* window = MainWindow::createFile("MainWindow", "ccb/ccb/");
        if (!window) return nullptr;
        window->setPosition(ccp(480, 320));  // 880 x 560: spans (40, 40) to (920, 600)
        root()->addChild(window, tag, UIHandle::kChildNormal, 1);
        return window;
    }
    // Its close button, at (850, 530) in the frame.
    static constexpr float kCloseX = 40 + 850, kCloseY = 40 + 530;
};

// A CCObject, so that it can be the target of a callfuncN_selector. It keeps the node it was
// handed, which tells a test which window asked to close.
struct CloseRecorder : public CCObject {
    CCNode* closed = nullptr;
    void onClose(CCNode* node) { closed = node; }
};

TEST_F(DialogFramesTest, MainWindowWithoutAHandlerClosesEveryClosableWindow) {
    MainWindow* window = openMainWindow(1);
    ASSERT_NE(window, nullptr);
    // A plain sibling added as the same kind of child. It goes with the window, so closing without
    // a handler clears root()'s closable children and not just the sender.
    CCNode* other = CCNode::create();
    root()->addChild(other, 2, UIHandle::kChildNormal, 0);
    ASSERT_NE(window->getClose(), nullptr);
    stepFrames(1);
    touch().tap(ccp(kCloseX, kCloseY));
    stepFrames(1);
    EXPECT_EQ(root()->getChildByTag(1), nullptr);
    EXPECT_EQ(root()->getChildByTag(2), nullptr) << "not only itself";
}

TEST_F(DialogFramesTest, MainWindowWithAHandlerLeavesTheClosingToIt) {
    MainWindow* window = openMainWindow(1);
    ASSERT_NE(window, nullptr);
    CloseRecorder* recorder = new CloseRecorder();
    // With a handler set, the tap only reports the window to it; the window stays under root()
    // until someone removes it.
    window->setCloseCallfuncN(recorder, callfuncN_selector(CloseRecorder::onClose));
    window->setTitle("Bag");
    window->showBoundingLine(false);
    EXPECT_FALSE(window->getBoundingLine()->isVisible());
    stepFrames(1);
    touch().tap(ccp(kCloseX, kCloseY));
    EXPECT_EQ(recorder->closed, window);
    EXPECT_EQ(root()->getChildByTag(1), window);
    recorder->release();
}

TEST_F(DialogFramesTest, MainWindowReportsAMemberOfTheWrongClass) {
    // Has to come before the window is made, since reading the wrong member writes to the log.
    expectLogLines();
    writeFile("ccb/test/MainWindow.ccbi", mainWindowOfTheWrongClose());
    // The folder has no trailing slash here, while openMainWindow() passes one; both spellings
    // find their file. A badly typed member does not fail the load either: the window comes back
    // without its close button.
    MainWindow* window = MainWindow::createFile("MainWindow", "ccb/test");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getClose(), nullptr);
    EXPECT_FALSE(assertionLog().empty());
    window->closeClicked();  // no button, no handler: still closes the closable windows
}

class RecordingDialog : public DialogButtonPlus {
public:
    static RecordingDialog* make() {
        RecordingDialog* dialog = new RecordingDialog();
        dialog->initSelf("dialog.png");
        dialog->autorelease();
        return dialog;
    }
    std::vector<int> answers;
    // Gets 0 from the first button and 1 from the second, so the taps below read back as {0, 1}.
    void button_call_back(int8_t second) override { answers.push_back(second); }
};

std::string titleOf(UDButton* button) {
    CCArray* children = button->getChildren();
    for (unsigned i = 0; children && i < children->count(); ++i) {
        if (StrokeLabel* label = dynamic_cast<StrokeLabel*>(children->objectAtIndex(i))) return label->getString();
    }
    return "";
}

TEST_F(DialogFramesTest, DialogButtonPlusLaysOutOneOrTwoButtons) {
    RecordingDialog* dialog = RecordingDialog::make();
    // Two buttons sit at a quarter and three quarters of the width: 420 / 4 = 105 and 3 x 105 =
    // 315. A lone one goes to the middle, 210.
    dialog->lazyInitBtn("Buy", "Cancel");
    UDButton* first = dialog->getFirstButton();
    UDButton* second = dialog->getSecondButton();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // The shipped "dialog.png" is 420 x 240.
    EXPECT_EQ(first->getPosition(), ccp(105, 60));
    EXPECT_EQ(second->getPosition(), ccp(315, 60));

    // A null title hides the second button but keeps it, so the next call brings back the same
    // object with its old title.
    dialog->lazyInitBtn("Buy", nullptr);
    EXPECT_FALSE(second->isVisible());
    EXPECT_EQ(first->getPosition(), ccp(210, 60)) << "recentred";

    dialog->lazyInitBtn("Buy", "Other");
    EXPECT_TRUE(second->isVisible());
    EXPECT_EQ(dialog->getSecondButton(), second);
    EXPECT_EQ(titleOf(second), "Cancel") << "an existing second button keeps its first title";
    EXPECT_EQ(titleOf(first), "Buy");
    EXPECT_EQ(dialog->getCloseButton()->getPosition(), ccp(420 * 0.99f, 240 * 0.98f));

    // Answers through real taps, the dialog at the centre (origin 270, 200).
    dialog->setPosition(ccp(480, 320));
    director()->getRunningScene()->addChild(dialog, 5);
    stepFrames(1);
    touch().tap(ccp(270 + 105, 200 + 60));
    stepFrames(20);
    touch().tap(ccp(270 + 315, 200 + 60));
    EXPECT_EQ(dialog->answers, (std::vector<int>{0, 1}));
    dialog->UDbutton_call_Back(dialog);  // any other sender: nothing
    EXPECT_EQ(dialog->answers.size(), 2u);
    stepFrames(20);
    touch().tap(ccp(270 + 420 * 0.99f, 200 + 240 * 0.98f));
    EXPECT_EQ(dialog->getParent(), nullptr) << "the corner button removes the dialog";
}

// Opened as the program opens it: the tips centre's full-message kind, from the shipped layout.
TEST_F(DialogFramesTest, FullMsgDialogIsModalAndKeepsItsTextOnAnEmptyUpdate) {
    hud()->removeFromParentAndCleanup(true);  // the shipped HUD's buttons claim most of the screen
    TipsCenter::Instance()->addMessage("first", TipsCenter::kFullMessage);
    auto* dialog = dynamic_cast<FullMsgDialog*>(root()->getChildByTag(tips::kFullMsgDialogTag));
    ASSERT_NE(dialog, nullptr);
    dialog->setMsgInfo("first");
    dialog->setMsgInfo("");
    EXPECT_EQ(dialog->getMsgContent()->getText(), "first");
    stepFrames(1);
    EXPECT_EQ(dialog->getPosition(), ccp(480, 320)) << "centred on entering";
    touch().tap(ccp(10, 10));
    EXPECT_EQ(sceneHandler()->began, 0) << "modal: nothing behind reacts";
    EXPECT_EQ(dialog->getParent(), root());
    touch().tap(ccp(200 + 530, 160 + 290));  // its close button
    EXPECT_EQ(root()->getChildByTag(tips::kFullMsgDialogTag), nullptr);
    touch().tap(ccp(10, 10));
    EXPECT_EQ(sceneHandler()->began, 1);
}

struct ClickCounter : public CCObject {
    int clicks = 0;
    void click() { ++clicks; }
};

TEST_F(DialogFramesTest, AnOutsideTouchClosesTheTipsViewAndStillReachesTheButtonBelow) {
    hud()->removeFromParentAndCleanup(true);  // the shipped HUD's buttons claim most of the screen
    ClickCounter* counter = new ClickCounter();
    UDButton* button = UDButton::createWithSpriteFrameName("common_button_normal.png");  // shipped, 120 x 44
    button->registerCallFunc(counter, callfunc_selector(ClickCounter::click));
    button->setPosition(ccp(100, 100));
    director()->getRunningScene()->addChild(button, 3);

    // The pet detail view's shipped panel frame.
    show_tips_view* view = show_tips_view::create("tips_panel.png", CCSize(300, 200));
    ASSERT_NE(view, nullptr);
    view->setPosition(ccp(600, 400));  // spans (450, 300) to (750, 500)
    director()->getRunningScene()->addChild(view, 4);
    stepFrames(1);

    touch().tap(ccp(600, 400));
    EXPECT_EQ(view->getParent(), director()->getRunningScene()) << "a touch inside keeps it";
    EXPECT_EQ(sceneHandler()->began, 0);

    // (100, 100) lies outside the view and on the button. This one tap has to do both jobs, close
    // the view and go on to the button, unlike the inside touch, which stops at the view.
    touch().tap(ccp(100, 100));
    EXPECT_EQ(view->getParent(), nullptr);
    EXPECT_EQ(counter->clicks, 1) << "the touch went on to the button";
    counter->release();
}

TEST_F(DialogFramesTest, TipsViewShowsTheTopOfALongText) {
    show_tips_view* view = show_tips_view::create("tips_panel.png", CCSize(300, 200));
    ASSERT_NE(view, nullptr);
    std::string text;
    // 40 times 24 characters make 960, enough to wrap to more than the view's height. The offset
    // check below needs that.
    for (int i = 0; i < 40; ++i) text += "line of the description ";
    view->set_context(text.c_str(), -1);
    CCScrollView* scroll = view->getScrollView();
    // A margin of 15 on each side: 300 - 30 = 270 and 200 - 30 = 170, placed at (15, 15).
    EXPECT_EQ(scroll->getViewSize(), CCSize(270, 170));
    EXPECT_EQ(scroll->getPosition(), ccp(15, 15));
    ASSERT_NE(scroll->getContainer(), nullptr);
    const float height = scroll->getContainer()->getContentSize().height;
    EXPECT_GT(height, 170);
    // The offset is that of the container's bottom edge, so its top meets the view's top at 170 -
    // height. A text 400 high would need -230; an offset of 0 would show its last lines.
    EXPECT_FLOAT_EQ(scroll->getContentOffset().y, 170 - height);
}

}  // namespace
