// The kit's control end to end: start-up, the per-frame tick and the platform's answer handlers
// saving into the login record and telling the game and the Java side.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "KitFixture.h"
#include "httpserver/HttpServer.h"
#include "platform/sdkkit/wdl_PlatformControl.h"

using namespace sp_platform;
using namespace http_net;
using testpeer::HttpRequest;
using testpeer::HttpResponse;

namespace {

// Drives the whole kit through its control object, with a local server playing both centres. A
// pack made from the login record goes out through the control's net system, and HttpLoop then
// hands the answer to the handlers the control registered. Those save into the record and notify
// the game and Java, so the tests check three places: record snapshots, the recorder's game notes
// and its Java texts. An answer has to be waited for before HttpLoop, which delivers at most one
// per call.
constexpr std::chrono::seconds kWait{20};

class PlatformControlTest : public kittest::KitTest {
protected:
    // The recorder must be installed before getSingleton, because creating the control already
    // sends a Java text and log lines that the start-up test reads. Both centres get the same
    // base, so paths here have no prefix.
    void SetUp() override {
        KitTest::SetUp();
        control = wdl_PlatformControl::getSingleton();
        control->netSystem()->setServiceAddresses({server.baseUrl(), server.baseUrl()});
    }

    void serve(const std::string& path, const std::string& answer) {
        server.route(path, [answer](const HttpRequest&) { return HttpResponse::text(200, answer); });
    }
    // Sends, waits for the answer and runs frames until it is delivered.
    void roundTrip(std::unique_ptr<DATA_PACK> pack) {
        ASSERT_TRUE(control->netSystem()->SendPacket(std::move(pack), false));
        ASSERT_TRUE(control->netSystem()->waitIdle(kWait));
        control->HttpLoop(1.0f / 45);
    }
    // With no notes yet it returns type and code -99, which no expectation here uses, so a check
    // fails cleanly instead of reading an empty list.
    kittest::GameNote lastGame() const {
        std::vector<kittest::GameNote> notes = recorder.game();
        return notes.empty() ? kittest::GameNote{-99, -99, ""} : notes.back();
    }

    testpeer::HttpServer server;
    wdl_PlatformControl* control = nullptr;
};

}  // namespace

TEST_F(PlatformControlTest, StartUpMakesTheAndroidPlatformCurrent) {
    EXPECT_EQ(IWendrelPlatform::GetPlatform(), control->platform());
    EXPECT_EQ(control->platform(), Platform_Android::getSingleton());
    EXPECT_EQ(wdl_PlatformControl::getSingleton(), control);
    // The Java side heard once that the platform exists.
    EXPECT_EQ(recorder.java(), std::vector<std::string>{"{\"notifyType\":1,\"notifyCode\":-1}"});
    std::string log = recorder.joinedLog();
    EXPECT_NE(log.find("SDK_TARGET_PLATFORM : 1"), std::string::npos);
    EXPECT_NE(log.find("SDK_PLATFORM_TYPE : 42"), std::string::npos);
    // These handlers come from the control itself; this fixture registers none.
    for (unsigned id : {1u, 3u, 9u, 11u}) EXPECT_EQ(control->netSystem()->handlersFor(id)->size(), 1u) << id;
    EXPECT_TRUE(control->netSystem()->handlersFor(0)->empty());
}

TEST_F(PlatformControlTest, LoginCheckAnswersSaveOrReport) {
    wdl_UserInfo* record = control->platform()->getUserInfo();
    // The failed answer carries a user id and a token as well, to show that a non-zero errorCode
    // keeps them out of the record while code and message still reach the game.
    serve("/user", "{\"commandId\":2147487745,\"errorCode\":1,\"errorMsg\":\"x\",\"userid\":\"evil\",\"token\":\"t\"}");
    wdl_UserInfo::Fields before = record->snapshot();
    roundTrip(record->CreateLoginCheckPack());
    kittest::GameNote failed = lastGame();
    EXPECT_EQ(failed.type, 4);
    EXPECT_EQ(failed.code, 1);
    EXPECT_EQ(failed.message, "x");
    EXPECT_EQ(record->snapshot().user.userId, before.user.userId);
    EXPECT_EQ(record->snapshot().token.loginToken, before.token.loginToken);

    serve("/user", "{\"commandId\":2147487745,\"errorCode\":0,\"errorMsg\":\"\",\"userid\":\"42\",\"username\":\"ann\","
                   "\"token\":\"login-tk\"}");
    roundTrip(record->CreateLoginCheckPack());
    kittest::GameNote good = lastGame();
    EXPECT_EQ(good.type, 4);
    EXPECT_EQ(good.code, 0);
    EXPECT_EQ(record->snapshot().user.userId, "42");
    EXPECT_EQ(record->snapshot().token.loginToken, "login-tk");
    EXPECT_EQ(recorder.joinedLog().find("login-tk"), std::string::npos);

    // The registration answer's token is the password of the next login check.
    serve("/user", "{\"commandId\":2147487746,\"errorCode\":0,\"username\":\"bob\",\"token\":\"reg-pw\"}");
    roundTrip(record->CreateLoginCheckPack());
    EXPECT_EQ(lastGame().type, 6);
    EXPECT_NE(record->CreateLoginCheckPack()->bean->toJsonString().find("\"password\":\"reg-pw\""), std::string::npos);
}

TEST_F(PlatformControlTest, OrdersTellTheGameAndJava) {
    wdl_UserInfo* record = control->platform()->getUserInfo();
    struct Case { const char* answer; int gameCode; const char* javaText; const char* orderNo; };
    // The service's error code 3 reaches the game and Java as plain 1. The failed order must not
    // overwrite the record, so the order number stays "o-1" in the second round.
    for (Case c : {Case{"{\"commandId\":2147487749,\"errorCode\":0,\"orderNo\":\"o-1\",\"commodity\":\"Gem\",\"money\":6}",
                        0, "{\"notifyType\":257,\"notifyCode\":0}", "o-1"},
                   Case{"{\"commandId\":2147487749,\"errorCode\":3,\"errorMsg\":\"no stock\",\"orderNo\":\"o-2\"}", 1,
                        "{\"notifyType\":257,\"notifyCode\":1}", "o-1"}}) {
        serve("/order", c.answer);
        roundTrip(record->CreateCreateBuyPack());
        EXPECT_EQ(lastGame().type, 262) << c.answer;
        EXPECT_EQ(lastGame().code, c.gameCode) << c.answer;
        EXPECT_EQ(recorder.java().back(), c.javaText) << c.answer;
        EXPECT_EQ(record->snapshot().token.orderNo, c.orderNo) << c.answer;
    }
    EXPECT_EQ(record->snapshot().pay.productName, "Gem");
    // The answer's money is 6 and the record counts in hundredths: 6 * 100 = 600. The failed order
    // after it left this value alone.
    EXPECT_EQ(record->snapshot().pay.totalMoneyFen, 600);

    serve("/inquire/rechargeDetailList",
          "{\"commandId\":2147487750,\"errorCode\":0,\"orderId\":\"o-1\",\"tradingTime\":\"now\",\"money\":6}");
    roundTrip(record->CreateQueryResultOrderPack("o-1"));
    EXPECT_EQ(lastGame().type, 264);
    EXPECT_EQ(lastGame().code, 0);
    EXPECT_EQ(record->snapshot().query.tradingTime, "now");
}

TEST_F(PlatformControlTest, TwoAnswersInOneFrameTakeTwoFrames) {
    serve("/inquire/rechargeDetailList", "{\"commandId\":2147487750,\"errorCode\":0,\"orderId\":\"q\"}");
    wdl_UserInfo* record = control->platform()->getUserInfo();
    ASSERT_TRUE(control->netSystem()->SendPacket(record->CreateQueryResultOrderPack("a"), false));
    ASSERT_TRUE(control->netSystem()->SendPacket(record->CreateQueryResultOrderPack("b"), false));
    // Both answers must be queued first; otherwise a count of 1 after one frame might only mean
    // that the second had not arrived.
    ASSERT_TRUE(control->netSystem()->waitForAnswers(2, kWait));
    auto answersSeen = [&] {
        int n = 0;
        for (const kittest::GameNote& note : recorder.game()) n += note.type == 264;
        return n;
    };
    control->HttpLoop(1.0f / 45);
    EXPECT_EQ(answersSeen(), 1);
    control->HttpLoop(1.0f / 45);
    EXPECT_EQ(answersSeen(), 2);
    // A third frame finds the queue empty and must not deliver the last answer again.
    control->HttpLoop(1.0f / 45);
    EXPECT_EQ(answersSeen(), 2);
}

TEST_F(PlatformControlTest, GameNotificationsAreFiltered) {
    struct Case { int type; int code; bool passes; };
    // The allowed codes depend on the type: type 4 passes with 3 but not with 4, and 1026 with
    // code 0 is held back. A held-back note leaves the game list empty.
    for (Case c : {Case{4, 0, true}, Case{4, 3, true}, Case{4, 4, false}, Case{1025, -1, true}, Case{1026, 0, false},
                   Case{262, 1, true}}) {
        recorder.clear();
        control->platform()->SendNotifyToGame(IWendrelPlatform::CreateWendrel_CallBackNotify(c.type, c.code, "m"));
        EXPECT_EQ(recorder.game().size(), c.passes ? 1u : 0u) << c.type << "/" << c.code;
    }
    // Android notification texts from Java, good and bad.
    AndroidNotifyCallBack good(std::string("{\"notifyType\":8,\"notifyCode\":-1}"));
    EXPECT_EQ(good.notifyType, 8);
    EXPECT_EQ(good.notifyCode, -1);
    AndroidNotifyCallBack bad(std::string("{\"notifyType\":"));
    // The cut-off text does not parse, and notifyType is then 0 rather than a leftover value.
    EXPECT_EQ(bad.notifyType, 0);
    EXPECT_EQ(AndroidNotifyCallBack(2, -1).toString(), "{\"notifyType\":2,\"notifyCode\":-1}");
}

TEST_F(PlatformControlTest, ReleaseStopsTheWorkerAndTheTick) {
    HttpResponse silent;
    silent.silent = true;
    server.route("/user", [silent](const HttpRequest&) { return silent; });
    // Kept in a local because it is read after release, which stops the net system and clears its
    // handlers but leaves the object in place.
    wdl_NetSystem* net = control->netSystem();
    ASSERT_TRUE(net->SendPacket(control->platform()->getUserInfo()->CreateLoginCheckPack(), false));
    control->release();
    EXPECT_FALSE(net->isWorkerStarted());
    EXPECT_EQ(IWendrelPlatform::GetPlatform(), nullptr);
    // Unlike stopWorker alone, release also removes the registrations.
    EXPECT_TRUE(net->handlersFor(1)->empty());
    control->HttpLoop(1.0f / 45);   // nothing left to tick
}
