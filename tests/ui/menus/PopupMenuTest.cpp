/*
 * Checks how popup_menu sizes itself, reports a choice and closes, and that switch_menu builds its
 * items from a layout file. open() puts a three-row menu on the stage with Owner as its target,
 * and Owner records the picked rows and the closes. Touches then go through UiWorld, whose scene
 * handler counts those that reach the layer below the menu. A menu expected to close is retained
 * first, so that its parent can still be read after the frames that drop it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LayoutBuilder.h"
#include "MenusSupport.h"
#include "UiWorld.h"
#include "core/CCString.h"
#include "gfx/CCMenuItem.h"
#include "resources/ResManager.h"
#include "ui/widgets/popup_menu.h"
#include "ui/widgets/switch_menu.h"

USING_NS_CC;

namespace {

// Records the callbacks. It is a member of the fixture, so it stays alive while the menus of a
// test may still call it.
struct Owner : CCObject, Lifeline {
    std::vector<int> picks;
    int closes = 0;
    void onPick(int index) { picks.push_back(index); }
    void onClose() { ++closes; }
};

// Buttons of 100 x 40, so three rows of an auto-sized menu make 138 x 186: a widget test on
// UiWorld, whose frames of known sizes pin the menu's size.
class PopupMenuTest : public uitest::UiWorld {
protected:
    void SetUp() override {
        UiWorld::SetUp();
        menustest::addFrame("tips_panel.png", 60, 60);
        menustest::addFrame("common_button_normal.png", 100, 40);
        menustest::addFrame("tips_button_close.png", 20, 20);
    }
    popup_menu* open(bool autoSize = true) {
        popup_menu* menu = popup_menu::create();
        // The options come before the init call, which already fixes the menu's size from them.
        menu->set_auto_size(autoSize);
        menu->set_use_bmfont(false);
        std::vector<std::string> titles = {"Chat", "Trade", "Team"};
        // EXPECT and not ASSERT, because a failing ASSERT returns without a value and this
        // function returns the menu.
        EXPECT_TRUE(menu->init_with_string_vec(titles));
        menu->set_target(&owner, popup_choice_selector(Owner::onPick), callfunc_selector(Owner::onClose));
        menu->setPosition(CCPoint(200, 200));
        root()->addChild(menu, 1);
        stepFrames(30);  // past the pop-in
        return menu;
    }
    // The centre of row i on screen.
    static CCPoint row(int i) { return CCPoint(200 + 69, 200 + 148 - 55.0f * static_cast<float>(i)); }

    Owner owner;
};

TEST_F(PopupMenuTest, AutoSizeFitsTheRows) {
    popup_menu* menu = open();
    EXPECT_FLOAT_EQ(menu->getContentSize().width, 138);
    EXPECT_FLOAT_EQ(menu->getContentSize().height, 186);
    // Counted from the bottom: rows are 55 apart, a 40 high button plus 15, with 38 from the outer
    // rows' centres to the edges. 38 + 2 * 55 + 38 = 186.
    const float ys[] = {148, 93, 38};
    for (int i = 0; i < 3; ++i) {
        CCNode* button = menu->getChildByTag(i);
        ASSERT_NE(button, nullptr);
        EXPECT_FLOAT_EQ(button->getPositionX(), 69);
        EXPECT_FLOAT_EQ(button->getPositionY(), ys[i]);
    }
    EXPECT_FLOAT_EQ(menu->getScale(), 1.0f);
}

TEST_F(PopupMenuTest, PlainBackgroundGivesItsOwnSize) {
    popup_menu* menu = open(false);
    // Without auto size the menu is as large as the background picture, whatever the rows need.
    EXPECT_FLOAT_EQ(menu->getContentSize().width, 60);
    EXPECT_FLOAT_EQ(menu->getContentSize().height, 60);
}

TEST_F(PopupMenuTest, ChoiceReportsTheRowAndCloses) {
    popup_menu* menu = open();
    menu->retain();
    touch().tap(row(1));
    stepFrames(10);
    EXPECT_EQ(owner.picks, std::vector<int>({1}));
    EXPECT_EQ(owner.closes, 1);
    EXPECT_EQ(menu->getParent(), nullptr);
    // The menu swallows the tap, so nothing below it sees a touch begin.
    EXPECT_EQ(sceneHandler()->began, 0);
    menu->release();
}

TEST_F(PopupMenuTest, WithoutButtonCloseEveryTapIsReported) {
    popup_menu* menu = open();
    menu->set_auto_button_close(false);
    // Row 2 comes twice, so a pick that repeats an earlier row has to be reported as well.
    for (int i : {2, 0, 2}) {
        touch().tap(row(i));
        stepFrames(10);
    }
    EXPECT_EQ(owner.picks, std::vector<int>({2, 0, 2}));
    EXPECT_EQ(owner.closes, 0);
    EXPECT_EQ(menu->getParent(), root());
}

TEST_F(PopupMenuTest, TouchOutsideClosesAndReachesBelow) {
    popup_menu* menu = open();
    menu->retain();
    touch().tap(CCPoint(700, 500));
    stepFrames(2);
    EXPECT_EQ(menu->getParent(), nullptr);
    EXPECT_EQ(owner.closes, 1);
    // Unlike a tap on a row, the closing touch goes on to the layer below.
    EXPECT_EQ(sceneHandler()->began, 1);
    EXPECT_TRUE(owner.picks.empty());
    menu->release();

    // With outside close off the menu stays.
    popup_menu* kept = open();
    kept->set_auto_other_close(false);
    touch().tap(CCPoint(700, 500));
    stepFrames(2);
    EXPECT_EQ(kept->getParent(), root());
    // The second outside tap also passes through, although this menu stays open.
    EXPECT_EQ(sceneHandler()->began, 2);
}

TEST_F(PopupMenuTest, CloseButtonAndArrayTitles) {
    popup_menu* menu = popup_menu::create();
    menu->set_use_bmfont(false);
    menu->set_auto_size(true);
    // The nullptr ends the argument list and is not a title.
    CCArray* titles = CCArray::create(CCString::create("One"), CCString::create("Two"), nullptr);
    ASSERT_TRUE(menu->init(titles));
    // One row fewer than the menu above: 186 - 55 = 131.
    EXPECT_FLOAT_EQ(menu->getContentSize().height, 131);
    menu->addCloseButton();
    // There is no choice callback here; only the close is reported.
    menu->set_target(&owner, nullptr, callfunc_selector(Owner::onClose));
    menu->setPosition(CCPoint(200, 200));
    root()->addChild(menu, 1);
    stepFrames(30);
    menu->retain();
    // Ten points in from the right edge of the 138 wide menu, level with its top edge at 131.
    touch().tap(CCPoint(200 + 138 - 10, 200 + 131));
    stepFrames(10);
    EXPECT_EQ(owner.closes, 1);
    EXPECT_EQ(menu->getParent(), nullptr);
    menu->release();
}

TEST_F(PopupMenuTest, DefaultsAtCreation) {
    popup_menu* menu = popup_menu::create();
    EXPECT_EQ(menu->get_default_bg(), "tips_panel.png");
    EXPECT_EQ(menu->get_default_but(), "common_button_normal.png");
    // The same value as the cocos2d-x menu priority. Lower numbers get a touch first.
    EXPECT_EQ(menu->get_touch_priority(), -128);
    EXPECT_TRUE(menu->get_auto_other_close());
    EXPECT_TRUE(menu->get_auto_button_close());
    EXPECT_TRUE(menu->get_use_bmfont());
    EXPECT_EQ(menu->getFntFile(), "font/font_button.fnt");
    EXPECT_FALSE(menu->get_auto_size());
}

// A widget test on UiWorld: a switch menu of its own, since no shipped layout holds one.
class SwitchMenuTest : public uitest::UiWorld {};

TEST_F(SwitchMenuTest, ItemsComeFromTheLayout) {
    // The reader makes nodes by class name, so the classes must be registered before the layout is
    // loaded.
    ResManager::registerCCBClass();
    menustest::addFrame("a.png", 40, 40);
    LayoutNode menuNode("switch_menu");
    menuNode.child(LayoutNode("CCMenuItemImage").tag(1).prop("normalFrame", "a.png"))
        .child(LayoutNode("CCMenuItemImage").tag(2).prop("normalFrame", "a.png"));
    writeFile("ccb/ccb/SwitchTest.ccbi", LayoutBuilder(menuNode).text());
    // The name is given without its extension, and the folder matches the one written above.
    switch_menu* menu = switch_menu::createFile("SwitchTest", "ccb/ccb");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getChildrenCount(), 2u);
    EXPECT_NE(dynamic_cast<CCMenuItem*>(menu->getChildByTag(2)), nullptr);
}

}  // namespace
