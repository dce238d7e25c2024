#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

#include "support/ConnectedServer.h"
#include "ShippedWorld.h"
#include "WireCodec.h"
#include "core/CCArray.h"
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

USING_NS_CC;

namespace {

// The windows by type over the shipped program: the start-up's classes, windows and layouts.
class UICenterTest : public uitest::ShippedWorld {
protected:
    void TearDown() override {
        UICenter::DestoryInstance();
        AlertView::DestoryInstance();
        Global::DestoryInstance();
        ShippedWorld::TearDown();
    }
    UICenter* center() { return UICenter::Instance(); }

    // A closable window and a resident one under the window root.
    void openTwoWindows() {
        CCNode* closable = CCNode::create();
        root()->addChild(closable, 500, UIHandle::kChildNormal, 0);
        CCNode* resident = CCNode::create();
        root()->addChild(resident, 501, UIHandle::kChildResident, 0);
    }
};

TEST_F(UICenterTest, TypesWithoutAWindowCloseFirstAndOpenNothing) {
    expectLogLines();
    // 0 and 19 only close; 5 and 40 have no window in the shipped program (31 and 22 have theirs).
    const std::vector<int> types = UICenter::windowTypes();
    for (int type : {0, 19, 5, 40}) {
        if (type == 5 || type == 40) {
            EXPECT_EQ(std::count(types.begin(), types.end(), type), 0) << type;
        }
        openTwoWindows();
        center()->openWindows(type, -1);
        EXPECT_EQ(root()->getChildByTag(500), nullptr) << type;
        EXPECT_NE(root()->getChildByTag(501), nullptr) << type;
        EXPECT_EQ(root()->getChildrenCount(), 1u) << type;
        root()->removeChildByTag(501);
    }
}

// Every window read from a layout opens from its shipped file with the start-up's class, at the
// centre, closing the closable windows first.
TEST_F(UICenterTest, EveryLayoutWindowOpensFromItsShippedLayout) {
    struct Case {
        int type;
        int tag;  // -1: placed with the shade, under no tag of its own
        float y;  // the gift code window moves itself up on entering, above the keyboard
    };
    const Case cases[] = {{7, -1, 320},  {10, -1, 320}, {13, -1, 320}, {18, 18, 420},
                          {20, 32, 320}, {21, -1, 320}, {27, -1, 320}, {28, -1, 320}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        openTwoWindows();
        center()->openWindows(c.type, -1);
        EXPECT_EQ(root()->getChildByTag(500), nullptr);
        CCNode* window = nullptr;
        if (c.tag >= 0) {
            window = root()->getChildByTag(c.tag);
        } else {
            CCArray* children = root()->getChildren();
            for (unsigned i = 0; children && i < children->count(); ++i) {
                CCNode* child = static_cast<CCNode*>(children->objectAtIndex(i));
                if (child->getTag() != 501 && child->getPosition().equals(ccp(480, c.y))) window = child;
            }
        }
        ASSERT_NE(window, nullptr) << "the window did not open";
        EXPECT_EQ(window->getPosition(), ccp(480, c.y));
        root()->removeAllChildren();
        stepFrames(1);
    }
}

TEST_F(UICenterTest, WindowsOutsideTheStartUpTableRegisterTheirOwnClass) {
    auto holds = [this](auto* typeTag) {
        using Window = std::remove_pointer_t<decltype(typeTag)>;
        CCArray* children = root()->getChildren();
        for (unsigned i = 0; children && i < children->count(); ++i) {
            if (dynamic_cast<Window*>(children->objectAtIndex(i))) return true;
        }
        return false;
    };
    center()->openWindows(7, -1);
    EXPECT_TRUE(holds(static_cast<DepotPanel*>(nullptr)));
    root()->removeAllChildren();
    center()->openWindows(21, -1);
    EXPECT_TRUE(holds(static_cast<npc_shop_sell_panel*>(nullptr)));
    root()->removeAllChildren();
}

TEST_F(UICenterTest, TheDepotKeyboardIsReusedWithTheNewLimits) {
    NumberInputView* first = center()->openDepotKeyBoard(-10, 300);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getLowerBound(), 0);
    EXPECT_EQ(first->getUpperBound(), 300);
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
        server.clearRequests();
        center()->alertViewCallback(msg, button);
        EXPECT_TRUE(server.waitForRequests(1));
        std::vector<wire::Request> got = server.requests();
        return got.empty() ? wire::Request{} : got.back();
    }
    ConnectedServer link;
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
    AlertView::Instance()->closeViewAndClearAllData();

    center()->open_dialogwithcountDown(id, text, options, 5);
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
    const Case cases[] = {{kAlertBtnSure, {0, 0, 0, 7, 0, 0, 0, 0, 0, 0, 0, 0}},
                          {kAlertBtnCancel, {0, 0, 0, 7, 0, 0, 0, 0, 0, 0, 0, 1}}};
    for (const Case& c : cases) {
        AlertMsg msg;
        msg.msgTag = 7;
        msg.msgType = 0;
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
    EXPECT_EQ(notes().count(UICenter::kDialogClickedNotification), 2);
}

TEST_F(UICenterDialogTest, TransactionAnswersAreTheExactRequestBytes) {
    struct Case {
        kAlertBtnType button;
        wire::Bytes body;
    };
    for (const Case& c : {Case{kAlertBtnSure, {0, 0, 0, 9, 1}}, Case{kAlertBtnCancel, {0, 0, 0, 9, 0}}}) {
        AlertMsg msg;
        msg.msgTag = 9;
        msg.msgType = 1;
        wire::Request sent = answer(msg, c.button);
        EXPECT_EQ(sent.type, 0x80000402u);
        EXPECT_EQ(sent.body, c.body);
    }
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
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].body, (wire::Bytes{0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}));
}

}  // namespace
