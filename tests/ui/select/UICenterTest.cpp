/*
 * Checks which window UICenter opens for a type number, and which bytes reach the server when a
 * dialog is answered. The plain fixture writes layout files, calls openWindows and looks at the
 * children of the window root. The dialog fixture adds a running server and records notifications,
 * so an answer can be followed from alertViewCallback to the received request. Both drop the
 * shared instances in TearDown, since their state would otherwise carry over into the next test.
 */
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "support/ConnectedServer.h"
#include "SelectTestSupport.h"
#include "UiFrames.h"
#include "UiWorld.h"
#include "WireCodec.h"
#include "ext/CCStandardLoaders.h"
#include "gfx/CCSprite.h"
#include "app/Global.h"
#include "app/Strings.h"
#include "net/GameMessageFactory.h"
#include "net/NetSock.h"
#include "net/NetworkLogic.h"
#include "resources/ResManager.h"
#include "ui/AlertView.h"
#include "ui/NumberInputView.h"
#include "features/items/DepotPanel.h"
#include "features/trade/npcshop/npc_shop_sell_panel.h"
#include "ui/UICenter.h"
#include "ui/ccb/CcbObject.h"

USING_NS_CC;

namespace {

// A window of a later subsystem as its layout loader would make it.
class FakeWindow : public ccbClass<FakeWindow, CCSprite> {};
// Binding a layout's class name to this loader lets a test recognise the opened window by
// dynamic_cast and not by its tag alone.
class FakeWindowLoader : public ccbClassLoader<FakeWindow, FakeWindowLoader, cocos2d::extension::CCSpriteLoader> {};

class UICenterTest : public uitest::UiWorld {
protected:
    void TearDown() override {
        // The shared instances go before the base world is torn down, while the scene they may
        // still point into exists.
        UICenter::DestoryInstance();
        AlertView::DestoryInstance();
        // The alert box brings up the global state, the strings and the resource manager.
        Global::DestoryInstance();
        Strings::purgeShared();
        ResManager::purgeShared();
        UiWorld::TearDown();
    }
    UICenter* center() { return UICenter::Instance(); }

    // A closable window and a resident one under the window root.
    void openTwoWindows() {
        CCNode* closable = CCNode::create();
        // The tests look the nodes up by the tags 500 and 501. The child kind decides whether
        // opening another window removes the node.
        root()->addChild(closable, 500, UIHandle::kChildNormal, 0);
        CCNode* resident = CCNode::create();
        root()->addChild(resident, 501, UIHandle::kChildResident, 0);
    }
};

TEST_F(UICenterTest, TypesWithoutAWindowCloseFirstAndOpenNothing) {
    expectLogLines();
    for (int type : {0, 19, 5, 31, 22, 40}) {
        openTwoWindows();
        center()->openWindows(type, -1);
        EXPECT_EQ(root()->getChildByTag(500), nullptr) << type;
        EXPECT_NE(root()->getChildByTag(501), nullptr) << type;
        // A count of 1 means that the resident node is all that is left, so no window was added
        // for this type.
        EXPECT_EQ(root()->getChildrenCount(), 1u) << type;
        // The resident node survives openWindows, so it is removed by hand to give the next type
        // an empty root.
        root()->removeChildByTag(501);
    }
}

TEST_F(UICenterTest, LayoutWindowsOpenOnceTheirClassIsRegistered) {
    struct Case {
        int type;
        const char* className;
        const char* path;
        int tag;  // -1: the window's own tag
    };
    // The expected tag cannot be worked out from the type: type 20 opens its window under tag 32,
    // and type 27 keeps the tag from its layout.
    const Case cases[] = {{18, "ActiveCode", "ccb/ccb/ActiveCode.ccbi", 18},
                          {20, "EquipOpenHole", "ccb/refinery/EquipOpenHole.ccbi", 32},
                          {27, "Worship", "ccb/ccb/Worship.ccbi", -1}};
    for (const Case& c : cases) {
        // Each layout sets tag 77. Finding the window under 18 or 32 shows that the opening
        // replaced the tag, and finding it under 77 shows that it was left alone.
        writeFile(c.path, std::string("{\"format\": \"layout/1\", \"root\": {\"class\": \"") + c.className +
                              "\", \"props\": {\"tag\": 77}}}");
        // Registration has to come before openWindows, because the layout names its root class as
        // text and the loader is found by that name.
        registerLayoutClass<FakeWindowLoader>(c.className);
        openTwoWindows();
        center()->openWindows(c.type, -1);
        CCNode* window = root()->getChildByTag(c.tag < 0 ? 77 : c.tag);
        ASSERT_NE(dynamic_cast<FakeWindow*>(window), nullptr) << c.className;
        EXPECT_EQ(window->getPosition().x, 480) << c.className;
        EXPECT_EQ(window->getPosition().y, 320) << c.className;
        EXPECT_EQ(root()->getChildByTag(500), nullptr) << c.className;
        root()->removeAllChildren();
    }
}

TEST_F(UICenterTest, WindowsOutsideTheStartUpTableRegisterTheirOwnClass) {
    // The argument serves only to carry a type: a null DepotPanel* makes Window DepotPanel, and
    // the pointer is never read. The loop condition also covers a root that has no child array.
    auto holds = [this](auto* typeTag) {
        using Window = std::remove_pointer_t<decltype(typeTag)>;
        CCArray* children = root()->getChildren();
        for (unsigned i = 0; children && i < children->count(); ++i) {
            if (dynamic_cast<Window*>(children->objectAtIndex(i))) return true;
        }
        return false;
    };
    // This registers the start-up classes. Nothing in the test itself registers DepotPanel or
    // npc_shop_sell_panel.
    ResManager::registerCCBClass();
    writeFile("ccb/person/DepotPanel.ccbi", selecttest::shippedLayout("ccb/person/DepotPanel.ccbi"));
    center()->openWindows(7, -1);
    EXPECT_TRUE(holds(static_cast<DepotPanel*>(nullptr)));
    root()->removeAllChildren();
    writeFile("ccb/shop/npc_shop_sell_panel.ccbi", selecttest::shippedLayout("ccb/shop/npc_shop_sell_panel.ccbi"));
    uitest::addFrame("close_window.png", 56, 56);  // the panel's close button
    center()->openWindows(21, -1);
    EXPECT_TRUE(holds(static_cast<npc_shop_sell_panel*>(nullptr)));
    root()->removeAllChildren();
}

TEST_F(UICenterTest, TheDepotKeyboardIsReusedWithTheNewLimits) {
    writeFile("ccb/ccb/NumberInputView.ccbi", selecttest::shippedLayout("ccb/ccb/NumberInputView.ccbi"));
    // The lower limit of -10 is raised to 0, while the upper limit of 300 is taken as given.
    NumberInputView* first = center()->openDepotKeyBoard(-10, 300);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getLowerBound(), 0);
    EXPECT_EQ(first->getUpperBound(), 300);
    // A second call returns the same keypad with its limits replaced. 6000000000 does not fit in
    // 32 bits, so the limits have to stay 64-bit all the way. The value still reads 0 below the
    // new lower limit of 20.
    NumberInputView* second = center()->openDepotKeyBoard(20, 6000000000);
    EXPECT_EQ(second, first);
    EXPECT_EQ(root()->getChildByTag(UICenter::kDepotKeyboardTag), first);
    EXPECT_EQ(first->getLowerBound(), 20);
    EXPECT_EQ(first->getUpperBound(), 6000000000);
    EXPECT_EQ(first->getValue(), 0);
}

// The answers to server dialogs go through the real request builders onto a real connection.
class UICenterDialogTest : public UICenterTest {
protected:
    void SetUp() override {
        UICenterTest::SetUp();
        ASSERT_TRUE(link.start());
        notes().listen(UICenter::kDialogClickedNotification);
    }
    void TearDown() override {
        link.stop();
        UICenterTest::TearDown();
    }
    // The one request the server got, after the dialog was answered with the button.
    wire::Request answer(AlertMsg& msg, kAlertBtnType button) {
        // Old requests are cleared first, so that waiting for one request means waiting for this
        // answer.
        server.clearRequests();
        center()->alertViewCallback(msg, button);
        EXPECT_TRUE(server.waitForRequests(1));
        std::vector<wire::Request> got = server.requests();
        // If the wait ran out, an empty request is returned. The caller's comparisons then fail,
        // where back() on an empty vector would be undefined.
        return got.empty() ? wire::Request{} : got.back();
    }
    ConnectedServer link;
    // Members are initialised in the order they are declared, so this reference has to stay below
    // link.
    GameServer& server = link.server;
};

TEST_F(UICenterDialogTest, ServerDialogIsQueuedAsADelegateAlert) {
    int id = 7;
    std::string text = "Join?";
    std::vector<std::string> options = {"a", "b"};
    center()->open_dialog(id, text, options);
    ASSERT_EQ(AlertView::Instance()->queue().size(), 1u);
    const AlertMsg& msg = AlertView::Instance()->queue().front();
    EXPECT_EQ(msg.msgTag, 7);
    EXPECT_EQ(msg.msgType, 0);
    EXPECT_EQ(msg.text, "Join?");
    EXPECT_TRUE(msg.hasCancel);
    EXPECT_EQ(msg.callbackKind, AlertMsg::kCallbackDelegate);
    EXPECT_EQ(msg.delegate, center());
    // msg refers to an element of the queue, so it must not be read after this call.
    AlertView::Instance()->closeViewAndClearAllData();

    center()->open_dialogwithcountDown(id, text, options, 5);
    // The alert is queued first, so a frame is stepped before the box is looked up.
    stepFrames(1);
    AlertViewSprite* box = AlertView::Instance()->getBox();
    ASSERT_NE(box, nullptr);
    EXPECT_NE(box->getChildByTag(AlertViewSprite::kCountdownTag), nullptr);
    AlertView::Instance()->closeViewAndClearAllData();
}

TEST_F(UICenterDialogTest, OptionAnswersAreTheExactRequestBytes) {
    struct Case {
        kAlertBtnType button;
        wire::Bytes body;
    };
    // The body is three big-endian 32-bit numbers: the dialog's tag 7, a zero, and the chosen
    // option. Sure sends option 0 and cancel sends option 1, and the notification carries the same
    // number.
    const Case cases[] = {{kAlertBtnSure, {0, 0, 0, 7, 0, 0, 0, 0, 0, 0, 0, 0}},
                          {kAlertBtnCancel, {0, 0, 0, 7, 0, 0, 0, 0, 0, 0, 0, 1}}};
    for (const Case& c : cases) {
        AlertMsg msg;
        msg.msgTag = 7;
        msg.msgType = 0;
        // The sequence number is read before the answer, because building the request uses it up.
        int32_t seq = GameMessageFactory::peekSequence();
        wire::Request sent = answer(msg, c.button);
        EXPECT_EQ(sent.type, 0x00001F06u);
        EXPECT_EQ(sent.seq, seq);
        EXPECT_EQ(sent.body, c.body);
        stepFrames(1);
        ASSERT_FALSE(notes().events().empty());
        EXPECT_EQ(notes().events().back().name, UICenter::kDialogClickedNotification);
        EXPECT_EQ(notes().events().back().value, c.button == kAlertBtnSure ? 0 : 1);
    }
    // The recorded notifications add up over the loop, so 2 means one for each button.
    EXPECT_EQ(notes().count(UICenter::kDialogClickedNotification), 2);
}

TEST_F(UICenterDialogTest, TransactionAnswersAreTheExactRequestBytes) {
    struct Case {
        kAlertBtnType button;
        wire::Bytes body;
    };
    // The body is the tag 9 as a big-endian 32-bit number and then one byte. Here sure is 1 and
    // cancel is 0, the reverse of the option numbers in the option request.
    for (const Case& c : {Case{kAlertBtnSure, {0, 0, 0, 9, 1}}, Case{kAlertBtnCancel, {0, 0, 0, 9, 0}}}) {
        AlertMsg msg;
        msg.msgTag = 9;
        msg.msgType = 1;
        wire::Request sent = answer(msg, c.button);
        EXPECT_EQ(sent.type, 0x80000402u);
        EXPECT_EQ(sent.body, c.body);
    }
    // Transaction answers post no clicked notification, unlike option answers.
    EXPECT_EQ(notes().count(UICenter::kDialogClickedNotification), 0);
}

TEST_F(UICenterDialogTest, OtherKindsSendNothing) {
    AlertMsg msg;
    msg.msgTag = 9;
    msg.msgType = 2;
    server.clearRequests();
    center()->alertViewCallback(msg, kAlertBtnSure);
    // A marker request proves the queue was drained in order and nothing came before it.
    NetworkLogic::send_message(GameMessageFactory::construct_OPTION_SELECT_REQ(1, 0, 0));
    ASSERT_TRUE(server.waitForRequests(1));
    std::vector<wire::Request> got = server.requests();
    // The alert carries 9 and the marker 1, so the first number in the body tells which of them
    // made the request.
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].body, (wire::Bytes{0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}));
}

}  // namespace
