// The account operations against the scripted game server: going back to the login view once
// however often it is asked, leaving the game, and going back to role choice.
#include "LoginWorld.h"
#include "entry/login/LoginView.h"
#include "net/GameMessageFactory.h"
#include "net/NetSock.h"
#include "platform/LoginSeq.h"
#include "net/records/AbstractPlayer.h"
#include "world/MoveManager.h"
#include "support/Eventually.h"

using namespace logintest;
USING_NS_CC;

namespace {

constexpr uint32_t kOffLineReq = 0x9;
constexpr uint32_t kMarkerReq = 0x100;  // LEVELUP_REQ, which none of these operations sends

// Each test scripts one operation and reads the outcome from both ends: the requests the server
// recorded, and the local login state, scene and alerts.
class AccountOperateTest : public LoginWorld {
protected:
    // Returns void because the ASSERT macros leave a function with a plain return.
    void connect() {
        NetSock::setTarget("127.0.0.1", game.port());
        ASSERT_EQ(NetworkLogic::connect_server(), 1);
        ASSERT_TRUE(game.waitForClients(1));
    }
    // Once the server has every request sent so far: a marker sent after them arrives last, since
    // the connection keeps their order.
    void flushRequests() {
        NetworkLogic::send_message(GameMessageFactory::construct_LEVELUP_REQ());
        ASSERT_TRUE(testwait::eventually([this] {
            // One snapshot serves both checks below, and the empty test has to come first, as
            // back() on an empty vector is undefined.
            const std::vector<wire::Request> got = game.requests();
            return !got.empty() && got.back().type == kMarkerReq;
        }));
    }
    // Lists the first body byte of every off-line request in arrival order. Other types, the
    // marker among them, and empty bodies are skipped, so leaving for the login view gives {0} and
    // leaving for role choice gives {1}.
    std::vector<int> offLineModes() {
        std::vector<int> modes;
        for (const wire::Request& r : game.requests()) {
            // The signed cast matters for high bytes: 0xFF would be listed as -1, not 255.
            if (r.type == kOffLineReq && !r.body.empty()) modes.push_back(static_cast<int8_t>(r.body[0]));
        }
        return modes;
    }
};

TEST_F(AccountOperateTest, GoingBackToLoginTwiceLeavesOnce) {
    LoginScene* scene = runLoginScene();
    showServerList(listJson({{"East", {serverJson("1", "127.0.0.1:1")}}}));
    connect();
    Global::Instance()->getPlatformUserId() = "u42";
    AccessPlatformLogin::password = "sess-pass";
    // Drops the Java calls recorded so far, so the count below covers the two operations alone.
    java.clear();

    // The game scene's "offline" observer and the lost-connection alert both ask.
    AccountOperate::shared()->goBackLoginScene();
    AccountOperate::shared()->goBackLoginScene();
    // A second off-line request would have to arrive before the marker, so a list of exactly {0}
    // after this shows that the second call sent nothing.
    flushRequests();
    EXPECT_EQ(offLineModes(), std::vector<int>{0});
    EXPECT_FALSE(AccountOperate::isLogin());
    EXPECT_TRUE(AccessPlatformLogin::password.empty()) << "the session's secret goes with the session";
    EXPECT_EQ(java.size(), 1u) << "one SDK logout";
    stepFrames(30);
    EXPECT_NE(dynamic_cast<LoginView*>(scene->currentScreen()), nullptr);
    EXPECT_EQ(Global::Instance()->getLoginSeq(), kLoginSeqLoginView);
}

// No login scene is run beforehand and no connection is made, so the singleton found below can
// only come from the operation itself.
TEST_F(AccountOperateTest, GoingBackFromAnotherSceneBuildsTheLoginScene) {
    Global::Instance()->getPlatformUserId() = "u42";
    AccountOperate::shared()->goBackLoginScene_1();
    stepFrames(3);
    LoginScene* scene = LoginScene::singleton;
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(LoginScene::openedView, scene);
    EXPECT_NE(dynamic_cast<LoginView*>(scene->currentScreen()), nullptr);
    EXPECT_FALSE(AccountOperate::isLogin());
}

// Unlike the tests above, the platform user id is left unset, which is what makes both operations
// do nothing.
TEST_F(AccountOperateTest, NotLoggedInNothingHappens) {
    connect();
    AccountOperate::shared()->goBackLoginScene();
    AccountOperate::shared()->goBackLoginScene_1();
    stepFrames(3);
    EXPECT_EQ(static_cast<LoginScene*>(LoginScene::singleton), nullptr);
    // Without the marker, an empty list could just mean that a request was still on its way.
    flushRequests();
    EXPECT_TRUE(offLineModes().empty());
}

TEST_F(AccountOperateTest, EndingBeforeTheWorldSendsNothing) {
    connect();
    AccountOperate::shared()->endGame();
    EXPECT_TRUE(director()->isEndRequested());
    flushRequests();
    EXPECT_TRUE(offLineModes().empty());
}

TEST_F(AccountOperateTest, EndingInTheWorldTakesLeaveOfTheServer) {
    connect();
    // The hero's existence is the one difference from the test above, and it decides whether the
    // server is told.
    Hero::makeInstance(std::make_unique<PlayerBattleAgent>());
    AccountOperate::shared()->endGame();
    // A request is expected here, so waiting for the first one is enough; the marker is for
    // proving that none came.
    ASSERT_TRUE(game.waitForRequests(1));
    EXPECT_EQ(offLineModes(), std::vector<int>{0});
    EXPECT_TRUE(director()->isEndRequested());
}

TEST_F(AccountOperateTest, BackToRoleChoiceStopsTheHeroAndAsksTheServer) {
    connect();
    Hero* hero = Hero::makeInstance(std::make_unique<PlayerBattleAgent>());
    // Set first so that the false expected below is a real change.
    hero->getMoveManager()->setIsMoving(true);
    AccountOperate::shared()->requestGoBackChooseRole();
    EXPECT_FALSE(hero->getMoveManager()->getIsMoving());
    ASSERT_TRUE(game.waitForRequests(1));
    EXPECT_EQ(offLineModes(), std::vector<int>{1});
    EXPECT_EQ(Global::Instance()->getLoginSeq(), kLoginSeqChooseRole);
    ASSERT_NE(WaitingLayer::existing(), nullptr);
    EXPECT_EQ(WaitingLayer::existing()->getLabel()->getString(), shippedText("wait"));
}

TEST_F(AccountOperateTest, ForcedOffLinePostsOfflineOnConfirm) {
    notes().listen(AccountOperate::kOfflineNotification);
    AccountOperate::shared()->forciblyOffLine("Logged in elsewhere");
    ASSERT_EQ(alertTexts(), std::vector<std::string>{"Logged in elsewhere"});
    AlertView::Instance()->alert_view_sprite_callback(0);
    EXPECT_EQ(notes().count(AccountOperate::kOfflineNotification), 1);
}

}  // namespace
