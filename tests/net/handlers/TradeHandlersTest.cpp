// Trade invitations answered by the setting or put to the player, and the exchange's refusals.
#include "HandlerWorld.h"

#include "app/player_setting_manager.h"
#include "features/quests/MovieHouse.h"
#include "ui/AlertView.h"
#include "ui/UICenter.h"
#include "ui/UIHandle.h"

namespace handlertest {
namespace {

constexpr uint32_t kSendTransactionRes = 0x80000401u;
constexpr uint32_t kNotifyTransactionReq = 0x00000402u;
constexpr uint32_t kNotifyTransactionRes = 0x80000402u;
constexpr uint32_t kCancelOrderRes = 0x80000422u;
constexpr uint32_t kAddOrderRes = 0x80000423u;
constexpr uint32_t kBuySellOrderRes = 0x80000427u;
constexpr int kDenyTradeSetting = 2;

class TradeHandlersTest : public ShippedHandlerWorld {
protected:
    // The story flag is static and the alert queue belongs to a singleton, so both are reset
    // before the base world goes, or they would reach the next test.
    void TearDown() override
    {
        MovieHouse::isShowing = false;
        AlertView::Instance()->closeViewAndClearAllData();
        ShippedHandlerWorld::TearDown();
    }
    const std::vector<AlertMsg>& alerts() { return AlertView::Instance()->queue(); }
    // Dispatches with a chosen sequence number, because the automatic refusal has to send that
    // number back.
    void invite(int32_t seq, int32_t inviter)
    {
        dispatch(handler, kNotifyTransactionReq, Wire().i32(inviter).str("Trade with Lin?").bytes(), seq);
    }
};

TEST_F(TradeHandlersTest, InvitationsAreRefusedByTheSettingOrPutToThePlayer)
{
    player_setting_manager::Instance()->set_deny(kDenyTradeSetting, true, false);
    invite(4242, 88);
    std::vector<wire::Request> got = sent();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].type, kNotifyTransactionRes);
    EXPECT_EQ(got[0].seq, 4242) << "the answer carries the invitation's sequence number";
    // The refusal is the inviter's id in four bytes and then a zero byte. The ok flag shows that
    // the body was long enough for both reads.
    wire::Reader in(got[0].body);
    EXPECT_EQ(static_cast<int32_t>(in.u32()), 88);
    EXPECT_EQ(in.u8(), 0u) << "refused";
    EXPECT_TRUE(in.ok);
    EXPECT_TRUE(alerts().empty());

    player_setting_manager::Instance()->set_deny(kDenyTradeSetting, false, false);
    invite(4243, 89);
    EXPECT_TRUE(sent().empty());
    ASSERT_EQ(alerts().size(), 1u);
    const AlertMsg& msg = alerts().front();
    EXPECT_EQ(msg.text, "Trade with Lin?");
    EXPECT_EQ(msg.delegate, UICenter::Instance());
    EXPECT_EQ(msg.callbackKind, AlertMsg::kCallbackDelegate);
    // The tag holds the inviter's id, 89, which ties the player's answer to the right invitation.
    EXPECT_EQ(msg.msgTag, 89);
    EXPECT_EQ(msg.msgType, UICenter::kDialogTransaction);
    EXPECT_TRUE(msg.hasCancel);
}

TEST_F(TradeHandlersTest, InvitationsWaitForNobodyDuringAStoryOrABusyWindow)
{
    // The setting would refuse at once, as the test above shows. That nothing is sent here proves
    // that the story and the busy window are checked before the setting.
    player_setting_manager::Instance()->set_deny(kDenyTradeSetting, true, false);
    MovieHouse::isShowing = true;
    invite(1, 88);
    MovieHouse::isShowing = false;

    cocos2d::CCNode* busy = cocos2d::CCNode::create();
    // The child's tag 44 is what marks a window as busy here; the plain node has no other feature.
    UIHandle::Instance()->addChild(busy, 0, 44);
    invite(2, 88);
    busy->removeFromParent();

    EXPECT_TRUE(sent().empty());
    EXPECT_TRUE(alerts().empty());
}

TEST_F(TradeHandlersTest, RefusalsShowTheirReason)
{
    // The alert shows the server's reason as sent, or the game's own refusal under its shipped key.
    struct Case { const char* name; uint32_t type; Wire body; size_t alerts; const char* text; const char* key = nullptr; };
    // The meaning of the first byte is shown by the pairs: for orders and cancels 1 is success and
    // stays silent even when a text comes along. A refusal with an empty reason also opens no
    // alert, while a failed cancel has no text in its message and uses the key.
    const Case cases[] = {
        {"trade refused", kSendTransactionRes, Wire().i64(0).str("Lin is busy").i32(0), 1, "Lin is busy"},
        {"order placed", kAddOrderRes, Wire().i8(1).str("ignored"), 0, ""},
        {"order refused", kAddOrderRes, Wire().i8(2).str("Too cheap"), 1, "Too cheap"},
        {"refused without a reason", kBuySellOrderRes, Wire().i8(0).str(""), 0, ""},
        {"cancel failed", kCancelOrderRes, Wire().i8(0).i8(0).i64(5), 1, "", "cancelOrderFail"},
        {"cancelled", kCancelOrderRes, Wire().i8(1).i8(0).i64(5), 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Alerts queue up, so without clearing them one case's refusal would be counted in the
        // next.
        AlertView::Instance()->closeViewAndClearAllData();
        deliver(c.type, c.body);
        ASSERT_EQ(alerts().size(), c.alerts);
        if (c.alerts == 1) {
            const std::string expected = c.key ? shippedText(c.key) : c.text;
            // Guards against a key that yields no text, where two empty strings would compare
            // equal and the case would pass.
            EXPECT_FALSE(expected.empty());
            EXPECT_EQ(alerts().front().text, expected);
        }
    }
}

} // namespace
} // namespace handlertest
