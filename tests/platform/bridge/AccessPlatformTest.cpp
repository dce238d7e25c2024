// The SDK bridge: records queued from any thread and handled one per frame, what each kind of
// record does to the login road, the way back to the login view, the role data the kit's Java
// thread reads, and the requests forwarded to the kit.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "ShippedWorld.h"
#include "app/Global.h"
#include "app/Strings.h"
#include "core/CCNotificationCenter.h"
#include "platform/AccessPlatform.h"
#include "platform/sdkkit/wdl_EventSystem.h"
#include "platform/sdkkit/wdl_NetSystem.h"
#include "platform/sdkkit/wdl_PlatformControl.h"
#include "platform/sdkkit/IWendrelPlatform.h"
#include "resources/ResManager.h"
#include "roles/Hero.h"
#include "ui/AlertView.h"
#include "ui/WaitingLayer.h"

using namespace sp_platform;

namespace {

// The alerts and the waiting layer the records bring up are the shipped program's, with its texts.
class AccessPlatformTest : public uitest::ShippedWorld {
protected:
    // Replaces the hooks of the login road with recorders and switches, so a test sets the state
    // of the login scene through plain flags and reads back which steps the bridge took and in
    // what order.
    void SetUp() override {
        ShippedWorld::SetUp();
        // Read from the shipped string table rather than spelled out, so the expected alerts
        // follow the table. An empty text would make those expectations meaningless.
        netError = shippedText("netConnError");
        ASSERT_FALSE(netError.empty());
        // Passes the fixture as the user pointer, which is why TearDown has to clear the callback
        // before the fixture goes.
        setJavaCallBack(&AccessPlatformTest::onJava, this);
        WendrelPlatform::setSdkInit(false);
        // Adds an observer of its own beside the bridge's, which matters wherever observers are
        // counted.
        notes().listen(AccessPlatform::kGobackSdkLoginNotification);
        bridge = AccessPlatform::share();
        AccessPlatformLoginRoad& road = bridge->loginRoad();
        // The hooks capture the fixture and read its flags at the time of the call, so changing a
        // flag takes effect on the next record without setting the hook again.
        road.loginSceneExists = [this] { return loginScene; };
        road.loginViewExists = [this] { return loginView; };
        road.goGame = [this] { calls.push_back("goGame"); };
        road.removeLoginDelay = [this] { calls.push_back("removeLoginDelay"); };
        road.showLoginView = [this] { calls.push_back("showLoginView"); };
        // The arguments are joined in the order user, token, app, so one comparison checks both
        // the call and its parameters.
        road.requestPlatformLogin = [this](const std::string& user, const std::string& token, const std::string& app) {
            calls.push_back("requestPlatformLogin " + user + " " + token + " " + app);
        };
        road.isLogin = [this] { return loggedIn; };
        road.goBackLoginScene_1 = [this] { calls.push_back("goBackLoginScene_1"); };
        road.endGame = [this] { calls.push_back("endGame"); };
    }
    void TearDown() override {
        // The bridge goes first, while the kit singletons and views it works with still exist; its
        // hooks also point into this fixture. The base world goes last, after everything that was
        // built on it.
        AccessPlatform::purge();
        Hero::clearInstance();
        WaitingLayer::purgeInstance();
        AlertView::DestoryInstance();
        Global::DestoryInstance();
        wdl_PlatformControl::destroySingleton();
        http_net::wdl_NetSystem::destroySingleton();
        http_net::wdl_EventSystem::destroySingleton();
        Platform_Android::destroySingleton();
        wdl_UserInfo::DestroySingleton();
        WendrelPlatform::setSdkInit(false);
        setJavaCallBack(nullptr, nullptr);
        ShippedWorld::TearDown();
    }

    // A static function with the fixture as user data, because the callback is registered as a
    // function and a pointer.
    static void onJava(const std::string& text, void* user) {
        static_cast<AccessPlatformTest*>(user)->java.push_back(text);
    }
    // Takes type before code, while the record is filled with code first; the swap happens here.
    // The record goes straight to the bridge's callback, without the kit's notify path, and
    // existing() does not bring up a bridge that is not there.
    static void push(int type, int code, const std::string& message = "") {
        AccessPlatform::noticeCallBack(_wendrel_CallBackNotifyData{code, type, message}, AccessPlatform::existing());
    }
    std::vector<std::string> alertTexts() {
        std::vector<std::string> out;
        // Asks for the existing view only, so looking for alerts never creates one. No view counts
        // as no alerts.
        if (AlertView* alerts = AlertView::existing()) {
            for (const AlertMsg& msg : alerts->queue()) out.push_back(msg.text);
        }
        return out;
    }

    AccessPlatform* bridge = nullptr;
    // The shipped text for a lost connection, expected for timeouts and unknown record types.
    std::string netError;
    // Answers of the road's three questions: whether the login scene is up, whether the login view
    // is up, and whether the player is logged in.
    bool loginScene = false;
    bool loginView = false;
    bool loggedIn = false;
    // Names of the road steps taken, oldest first, with arguments where a step has them.
    std::vector<std::string> calls;
    std::vector<std::string> java;
};

}  // namespace

TEST_F(AccessPlatformTest, RecordsFromOtherThreadsAreHandledOnePerFrameOldestFirst) {
    // Through the kit's own notify path, from a thread that is not the main one.
    std::thread sdkThread([] {
        SendWendrelNotify(_wendrel_CallBackNotifyData{0, WENDREL_NOTIFY_TYPE_ALERT_MESSAGE, "first"}, nullptr);
        SendWendrelNotify(_wendrel_CallBackNotifyData{0, WENDREL_NOTIFY_TYPE_ALERT_MESSAGE, "second"}, nullptr);
    });
    // Joined before counting, so both records are certainly queued and the next check is not a
    // race.
    sdkThread.join();
    EXPECT_EQ(bridge->queuedCount(), 2u);
    // Nothing is handled on the thread that reports; the alerts appear only when the main loop
    // steps.
    EXPECT_TRUE(alertTexts().empty());

    stepFrames(1);
    EXPECT_EQ(alertTexts(), std::vector<std::string>{"first"});
    EXPECT_EQ(bridge->queuedCount(), 1u);
    stepFrames(1);
    EXPECT_EQ(alertTexts(), (std::vector<std::string>{"first", "second"}));
    // Further frames with an empty queue must not repeat a record.
    stepFrames(3);
    EXPECT_EQ(alertTexts().size(), 2u);
}

TEST_F(AccessPlatformTest, EachRecordTypeTakesItsStepOnTheLoginRoad) {
    struct Case {
        const char* name;
        int type;
        int code;
        const char* message;
        // State before the record: kit ready, login scene up, login view up, player logged in.
        bool sdkInit, scene, view, logged;
        std::vector<std::string> alerts;
        // How often the return to the login view is posted.
        int posts;
        std::vector<std::string> calls;
    };
    // A failed login posts the return only when it has a text and the scene is up. A timeout or an
    // unknown type shows the network error and posts under the same scene condition. A successful
    // logout goes by the logged-in flag: in game it calls goBackLoginScene_1, otherwise it posts,
    // and since the post is delivered at once, showLoginView comes before removeLoginDelay. The
    // "%s" in an alert must come out as it went in, so message text is never used as a format.
    const Case cases[] = {
        {"none", -1, 0, "x", false, true, false, false, {}, 0, {}},
        {"context init", 0, 0, "", false, true, false, false, {}, 0, {}},
        {"cp init, sdk ready, view up", 1, 0, "", true, true, true, false, {}, 0, {"goGame"}},
        {"cp init, sdk ready, no view", 1, 0, "", true, true, false, false, {}, 0, {}},
        {"cp init, sdk not ready", 1, 0, "", false, true, true, false, {}, 0, {}},
        {"login view", 2, 0, "", false, true, false, false, {}, 0, {}},
        {"login view closed", 3, 0, "", false, true, false, false, {}, 0, {"removeLoginDelay"}},
        {"login failed with text", 4, 1, "wrong password", false, true, true, false, {"wrong password"}, 1,
         {"removeLoginDelay"}},
        {"login failed, no scene", 4, 1, "wrong password", false, false, false, false, {"wrong password"}, 0,
         {"removeLoginDelay"}},
        {"login failed, no text", 4, 1, "", false, true, false, false, {}, 0, {"removeLoginDelay"}},
        {"logout failed", 5, 1, "", false, true, false, true, {}, 0, {}},
        {"logout in game", 5, 0, "", false, true, false, true, {}, 0, {"goBackLoginScene_1", "removeLoginDelay"}},
        // The post comes back to the bridge, which brings the login view back.
        {"logout before login", 5, 0, "", false, true, false, false, {}, 1, {"showLoginView", "removeLoginDelay"}},
        {"register failed", 6, 1, "name taken", false, true, false, false, {"name taken"}, 0, {}},
        {"register ok", 6, 0, "welcome", false, true, false, false, {}, 0, {}},
        {"exit", 7, 0, "", false, true, false, false, {}, 0, {"endGame"}},
        {"create order", 262, 0, "", false, true, false, false, {}, 0, {}},
        {"pay result", 263, 1, "", false, true, false, false, {}, 0, {}},
        {"connection made", 513, 0, "", false, true, false, false, {}, 0, {}},
        {"connection timed out", 514, 0, "", false, true, true, false, {netError}, 1, {"removeLoginDelay"}},
        // The kit's order-query answer is no network error.
        {"query order answered", 264, 0, "", false, true, true, false, {}, 0, {}},
        {"unknown", 265, 0, "", false, true, true, false, {netError}, 1, {"removeLoginDelay"}},
        {"unknown, no scene", 9999, 2, "", false, false, false, false, {netError}, 0, {"removeLoginDelay"}},
        {"alert with text", 1025, 0, "server %s maintenance", false, true, false, false, {"server %s maintenance"}, 0,
         {}},
        {"alert without text", 1025, 0, "", false, true, false, false, {}, 0, {}},
    };
    // The return to the login view needs a positive sequence; at 0 the case "logout before login"
    // would record no showLoginView.
    Global::shared()->setLoginSeq(1);
    for (const Case& c : cases) {
        // Alerts, posts and calls all accumulate, so each is emptied before the next case.
        AlertView::DestoryInstance();
        notes().clear();
        calls.clear();
        WendrelPlatform::setSdkInit(c.sdkInit);
        loginScene = c.scene;
        loginView = c.view;
        loggedIn = c.logged;
        push(c.type, c.code, c.message);
        stepFrames(1);
        // Types without a step of their own must leave the queue as well, or they would block the
        // records behind them.
        EXPECT_EQ(bridge->queuedCount(), 0u) << c.name;
        EXPECT_EQ(alertTexts(), c.alerts) << c.name;
        EXPECT_EQ(notes().count(AccessPlatform::kGobackSdkLoginNotification), c.posts) << c.name;
        EXPECT_EQ(calls, c.calls) << c.name;
    }
}

TEST_F(AccessPlatformTest, GoodLoginHidesTheWaitAndStartsTheAccountCentreLogin) {
    // The login request takes its user and token from the kit's record, not from the message of
    // the notification, which is why the message below reads "ignored".
    wdl_UserInfo::GetSingleton()->modify([](wdl_UserInfo::Fields& f) {
        f.token.loginToken = "tok-1";
        f.user.userId = "user-7";
    });
    WaitingLayer::instance()->show("", -1);
    // The layer must be attached first, or the null parent checked later would prove nothing.
    ASSERT_NE(WaitingLayer::existing()->getParent(), nullptr);
    push(WENDREL_NOTIFY_TYPE_LOGIN_RESULT, 0, "ignored");
    stepFrames(1);
    // Hiding only detaches the layer; the instance itself stays.
    EXPECT_EQ(WaitingLayer::existing()->getParent(), nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"requestPlatformLogin user-7 tok-1 MIRELO", "removeLoginDelay"}));
    EXPECT_TRUE(alertTexts().empty());
}

TEST_F(AccessPlatformTest, ComingBackToLoginNeedsTheSceneAPositiveSequenceAndNoView) {
    struct Case { int seq; bool scene; bool view; bool shows; };
    // The first two rows meet all the conditions. Each of the others breaks just one: the sequence
    // with 0 and -1, then the view that is already up, then the absent scene.
    const Case cases[] = {
        {1, true, false, true}, {2, true, false, true}, {0, true, false, false}, {-1, true, false, false},
        {1, true, true, false}, {1, false, false, false},
    };
    for (const Case& c : cases) {
        calls.clear();
        Global::shared()->setLoginSeq(c.seq);
        loginScene = c.scene;
        loginView = c.view;
        // Posted directly and checked without a frame step, as the notification centre calls its
        // observers inside the post.
        cocos2d::CCNotificationCenter::sharedNotificationCenter()->postNotification(
            AccessPlatform::kGobackSdkLoginNotification);
        EXPECT_EQ(calls, c.shows ? std::vector<std::string>{"showLoginView"} : std::vector<std::string>{})
            << "seq " << c.seq << " scene " << c.scene << " view " << c.view;
    }
}

TEST_F(AccessPlatformTest, TheKitReadsACopyOfTheHerosDataKeptFreshEachFrame) {
    // No hero yet: empty texts and zero numbers, also through the kit's own reader.
    _Wendrel_Role_Info before = wdl_UserInfo::GetSingleton()->getRoleInfo();
    // Comparing the JSON forms covers all the fields written there at once.
    EXPECT_EQ(before.toJsonString(), _Wendrel_Role_Info().toJsonString());

    // As the server list leaves them once connected: the choice as "[id]", then the server itself.
    Global::shared()->setCurServId("12");
    // The bracketed form must not reach the kit: the role data is expected to carry the plain
    // "12".
    Global::shared()->setCurServ("[12]");
    Global::shared()->getChosenServerId() = "12";
    Global::shared()->getChosenServerName() = "Jade Hill";
    Hero* hero = Hero::makeInstance();
    PlayerBattleAgent* info = hero->getInfo();
    info->setGoldingot(340);
    info->setVipLevel(3);
    info->setLevel(27);
    info->setGangName("Cranes");
    info->setName("Lin");
    info->setId(90001);
    // The copy is taken during a frame. Without this step the kit would still read the empty
    // record from before the hero existed.
    stepFrames(1);

    // The kit asks on a Java thread; it gets the main thread's copy.
    _Wendrel_Role_Info seen;
    // The result is read only after the join, so the test itself shares no data between running
    // threads.
    std::thread javaThread([&] { seen = wdl_UserInfo::GetSingleton()->getRoleInfo(); });
    javaThread.join();
    EXPECT_EQ(seen.balance, 340);
    // The VIP level and the role id are numbers in the hero but texts in the role data, while
    // balance and level stay numbers.
    EXPECT_EQ(seen.vip, "3");
    EXPECT_EQ(seen.level, 27);
    EXPECT_EQ(seen.partyName, "Cranes");
    EXPECT_EQ(seen.roleName, "Lin");
    EXPECT_EQ(seen.roleId, "90001");
    EXPECT_EQ(seen.serverId, "12");
    EXPECT_EQ(seen.serverName, "Jade Hill");

    info->setGoldingot(20);
    EXPECT_EQ(AccessPlatform::getGameRoleInfo().balance, 340);  // not read until the next frame
    stepFrames(1);
    EXPECT_EQ(AccessPlatform::getGameRoleInfo().balance, 20);

    // With the hero gone, the next frame must empty the copy rather than keep the last player's
    // data.
    Hero::clearInstance();
    stepFrames(1);
    EXPECT_EQ(AccessPlatform::getGameRoleInfo().roleName, "");
}

TEST_F(AccessPlatformTest, RequestsGoToTheKit) {
    // The text the kit sends to Java for a plain request, with the code fixed at -1.
    auto note = [](int type) {
        return "{\"notifyType\":" + std::to_string(type) + ",\"notifyCode\":-1}";
    };
    // Drops whatever reached Java during the set-up, so only the four calls below are compared.
    java.clear();
    bridge->LoginView();
    bridge->CloseLoginView();
    bridge->LoginOut();
    bridge->EnterCenter();
    // Requests and records are numbered separately: closing the login view sends 4 and entering
    // the centre sends 513, while among the records above 4 is a login result and 513 a connection
    // made.
    EXPECT_EQ(java, (std::vector<std::string>{note(2), note(4), note(769), note(513)}));

    _Wendrel_Role_Info role;
    role.roleName = "Lin";
    bridge->setRoleInfo(role);
    EXPECT_EQ(wdl_UserInfo::GetSingleton()->snapshot().role.roleName, "Lin");
    EXPECT_EQ(bridge->getDoubleCheckData().appCode, "MIRELO");
}

TEST_F(AccessPlatformTest, DestroyingTheBridgeCutsItOffFromTheKit) {
    EXPECT_NE(AccessPlatform::WendrelSdkThreadFunction, nullptr);
    cocos2d::CCNotificationCenter* centre = cocos2d::CCNotificationCenter::sharedNotificationCenter();
    // Counted before the purge because the fixture listens as well; the number must fall by one,
    // not to zero.
    const unsigned observers = centre->observerCount(AccessPlatform::kGobackSdkLoginNotification);
    // Left in the queue on purpose, so the purge has to discard it.
    push(WENDREL_NOTIFY_TYPE_ALERT_MESSAGE, 0, "left behind");
    AccessPlatform::purge();
    // The object is gone, so the fixture must not keep pointing at it.
    bridge = nullptr;
    // The kit reports through this static pointer; null means there is nobody to call.
    EXPECT_EQ(AccessPlatform::WendrelSdkThreadFunction, nullptr);
    EXPECT_EQ(centre->observerCount(AccessPlatform::kGobackSdkLoginNotification), observers - 1);
    // A late kit record and a late role-data ask reach nothing that is gone.
    SendWendrelNotify(_wendrel_CallBackNotifyData{0, WENDREL_NOTIFY_TYPE_ALERT_MESSAGE, "late"}, nullptr);
    EXPECT_EQ(wdl_UserInfo::GetSingleton()->getRoleInfo().roleName, "");
    // At one record per frame, two frames would be enough to show both the record left behind and
    // the late one.
    stepFrames(2);
    EXPECT_TRUE(alertTexts().empty());

    // A new bridge starts clean and works.
    AccessPlatform::share();
    EXPECT_EQ(AccessPlatform::existing()->queuedCount(), 0u);
    EXPECT_NE(AccessPlatform::WendrelSdkThreadFunction, nullptr);
}

TEST_F(AccessPlatformTest, AStepMayQueueAnotherRecordWhichWaitsForTheNextFrame) {
    // The queue is not held while a record is handled, so the kit may report again from inside.
    bridge->loginRoad().endGame = [this] {
        calls.push_back("endGame");
        push(WENDREL_NOTIFY_TYPE_ALERT_MESSAGE, 0, "bye");
    };
    // With a bridge already there, InitSDK returns that same one, so the hook set above stays in
    // use.
    EXPECT_EQ(AccessPlatform::InitSDK(), bridge);
    push(WENDREL_NOTIFY_TYPE_EXIT_GAME, 0);
    stepFrames(1);
    EXPECT_EQ(calls, std::vector<std::string>{"endGame"});
    // The new record is not handled in the frame that queued it, although the queue was otherwise
    // empty. A step that keeps reporting therefore cannot hold up a frame.
    EXPECT_EQ(bridge->queuedCount(), 1u);
    EXPECT_TRUE(alertTexts().empty());
    stepFrames(1);
    EXPECT_EQ(alertTexts(), std::vector<std::string>{"bye"});
}
