// The login road on real screens: the login scene and its view, the SDK's login report through
// the bridge, "sdkLogin" and "getServerList" against a loopback account centre, and the server
// list sliding in; the slide, back key, music switch and login-button rules of the scene.
#include <atomic>
#include <memory>

#include "LoginWorld.h"
#include "core/CCKeypadDispatcher.h"
#include "entry/login/LoginView.h"
#include "ext/CCBReader.h"
#include "gfx/CCSpriteFrameCache.h"
#include "platform/LoginSeq.h"
#include "platform/account/HttpReq.h"
#include "ui/widgets/UDButton.h"

using namespace logintest;
USING_NS_CC;
USING_NS_CC_EXT;

namespace {

class LoginRoadTest : public LoginWorld {
protected:
    // The default answer holds one area with one server. A test that needs another list assigns
    // serverListAnswer before the request goes out.
    void SetUp() override {
        LoginWorld::SetUp();
        serverListAnswer = listJson({{"East", {serverJson("11", "127.0.0.1:1")}}});
    }
    // Reads the singleton afresh on each call. The view is destroyed when another screen replaces
    // it, so a kept pointer could dangle, and this returns null while there is no login view.
    LoginView* view() { return LoginView::singleton; }
};

// Walks the whole road once: button press, SDK report, account centre login, server list request,
// then the list as the current screen. The login sequence is checked at the stages along the way.
TEST_F(LoginRoadTest, SdkLoginLeadsToTheServerList) {
    LoginScene* scene = runLoginScene();
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(view(), nullptr);
    EXPECT_EQ(scene->currentScreen(), view());
    EXPECT_EQ(Global::Instance()->getLoginSeq(), kLoginSeqLoginView);
    stepFrames(1);
    EXPECT_TRUE(showsButtonArt(view()->getEnterButton(), "common_button_normal.png", "Enter"));

    view()->goGame();
    EXPECT_EQ(Global::Instance()->getLoginSeq(), kLoginSeqSdkLogin);
    EXPECT_FALSE(view()->getEnterButton()->isEnabled()) << "the button rests after a press";

    // The SDK's successful login report, as the kit delivers it from another thread.
    push(sp_platform::WENDREL_NOTIFY_TYPE_LOGIN_RESULT, 0);
    // Twice the rounds used where a single request is made, because the server list is only asked
    // for after the login answer has been handled.
    pump(6);

    std::vector<testpeer::HttpRequest> sent = requests();
    // ASSERT rather than EXPECT, since the lines below index both entries.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].path, "/user/sdkLogin");
    EXPECT_EQ(sent[0].method, "POST");
    EXPECT_EQ(sent[0].query, "") << "no token in the address";
    // The token is "tok+en". A bare plus sign in form data is read as a space, so it has to travel
    // as %2B.
    EXPECT_EQ(sent[0].body, "?act=sdkLogin&userId=u42&token=tok%2Ben&appCode=MIRELO&deviceNo=dev-42")
        << "the token reaches the service intact";
    EXPECT_EQ(sent[1].path, "/app/getServerList");
    EXPECT_EQ(sent[1].query, "act=getServerList&appId=7&userId=u42&minVer=1&maxVer=3");

    EXPECT_EQ(Global::Instance()->getPlatformUserId(), "u42");
    EXPECT_EQ(AccessPlatformLogin::password, "sess-pass");
    // Lets the slide finish, so that the position checked below is the resting one.
    stepFrames(30);
    auto* list = dynamic_cast<ServerList*>(scene->currentScreen());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(Global::Instance()->getLoginSeq(), kLoginSeqServerList);
    EXPECT_FLOAT_EQ(list->getPositionX(), 0);
    EXPECT_FALSE(scene->getSoundCtrl()->isVisible()) << "the music switch shows on the login screens only";

    // A later answer replaces the document but leaves the screen alone.
    serverListAnswer = listJson({{"West", {serverJson("12", "127.0.0.1:1")}}});
    AccessPlatformLogin::shared()->requestServerList("u42");
    pump(3);
    // Compares the pointer, so a rebuilt list with the same content would fail too.
    EXPECT_EQ(scene->currentScreen(), list);
    EXPECT_EQ(Global::Instance()->getServerList()["servers"][0]["name"].asString(), "West");
}

TEST_F(LoginRoadTest, TheSdkTokenIsNotSentToAPlainHttpCentreElsewhere) {
    runLoginScene();
    // 0.0.0.0 reaches this machine's service too, so a wrongly sent token would show up there.
    const std::string text = "{\"server\":\"http://0.0.0.0:" + std::to_string(http.port()) + "/\",\"gameId\":\"7\"}";
    // Swaps the configured centre for one that is plain HTTP and not addressed as loopback; the
    // login report that follows is the same as on the successful road.
    ASSERT_TRUE(Global::Instance()->applyConfig(text.data(), text.size()));
    view()->goGame();
    // Starts just before the report and is ended by GetCapturedStderr below. The two calls must
    // stay paired, as only one capture of a stream can be open at a time.
    testing::internal::CaptureStderr();
    push(sp_platform::WENDREL_NOTIFY_TYPE_LOGIN_RESULT, 0);
    pump(6);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(requests().empty());
    EXPECT_EQ(log.find("tok+en"), std::string::npos) << log;
    EXPECT_EQ(alertTexts(), std::vector<std::string>{HttpReq::insecureServerText()});
    EXPECT_EQ(Global::Instance()->getPlatformUserId(), "");
    EXPECT_EQ(LoginScene::singleton->currentScreen(), view()) << "the player stays on the login view";
}

TEST_F(LoginRoadTest, FailedAccountCentreLoginKeepsTheSessionAndStays) {
    runLoginScene();
    // These differ from the values a successful login would store, so an overwrite by the refused
    // one would show.
    Global::Instance()->getPlatformUserId() = "earlier";
    AccessPlatformLogin::password = "kept";
    // An errorCode of 0 marks a refusal here, not success: the centre's own promptMsg is what the
    // player is shown.
    sdkLoginAnswer = "{\"errorCode\":0,\"promptMsg\":\"Token expired\"}";
    AccessPlatformLogin::shared()->requestPlatformLogin("u42", "t", "MIRELO");
    pump(3);
    EXPECT_EQ(alertTexts(), std::vector<std::string>{"Token expired"});
    EXPECT_EQ(Global::Instance()->getPlatformUserId(), "earlier");
    EXPECT_EQ(AccessPlatformLogin::password, "kept");
    EXPECT_EQ(requests().size(), 1u) << "no server list without a login";
    EXPECT_NE(dynamic_cast<LoginView*>(LoginScene::singleton->currentScreen()), nullptr);
}

TEST_F(LoginRoadTest, ServerListAnswerFailuresAndCodes) {
    runLoginScene();
    struct Case {
        const char* name;
        std::string answer;
        bool down;
        std::vector<std::string> alerts;
    };
    // The body for the "service down" case is a valid list, so only the 500 status can be what
    // raises its alert.
    const std::string good = listJson({{"East", {serverJson("11", "127.0.0.1:1")}}});
    for (const Case& c :
         {Case{"not json", "<html>", false, {shippedText("serverListFail")}},
          Case{"numeric code", "{\"code\":1}", false, {shippedText("serverListFail")}},
          Case{"service down", good, true, {shippedText("serverNoRes")}}}) {
        SCOPED_TRACE(c.name);
        // Clears the previous case's alert, so the comparison below sees this case's alone.
        AlertView::Instance()->closeViewAndClearAllData();
        serverListAnswer = c.answer;
        if (c.down) {
            // The failing route is not put back inside the loop, so a case with down set has to
            // stay last; any case after it would get the 500 as well.
            http.route("/app/getServerList", [](const testpeer::HttpRequest&) {
                return testpeer::HttpResponse::text(500, "oops");
            });
        }
        AccessPlatformLogin::shared()->requestServerList("u42");
        pump(3);
        EXPECT_EQ(alertTexts(), c.alerts);
        EXPECT_NE(dynamic_cast<LoginView*>(LoginScene::singleton->currentScreen()), nullptr);
    }
}

// Each case fails one of the two requests once and then repeats the whole login. This proves that
// a failure leaves neither the button nor the login state stuck.
TEST_F(LoginRoadTest, EveryFailedLoginAnswerIsToldAndTheLoginCanBeTriedAgain) {
    struct Case {
        const char* name;
        const char* path;
        int status;
        std::string body;
        std::string alert;
    };
    // 1001 arrays opened and none closed. Such an answer must end in the ordinary alert, like any
    // other unreadable one.
    const std::string deep(1001, '[');
    for (const Case& c : {Case{"sdkLogin not json", "/user/sdkLogin", 200, "<html>", shippedText("sdkLoginFail")},
                          Case{"sdkLogin without its members", "/user/sdkLogin", 200, "{}", shippedText("sdkLoginFail")},
                          Case{"sdkLogin nested too deep", "/user/sdkLogin", 200, deep, shippedText("sdkLoginFail")},
                          Case{"sdkLogin transport failure", "/user/sdkLogin", 500, "oops", shippedText("serverNoRes")},
                          Case{"server list not json", "/app/getServerList", 200, "<html>", shippedText("serverListFail")},
                          Case{"server list nested too deep", "/app/getServerList", 200, deep, shippedText("serverListFail")}}) {
        SCOPED_TRACE(c.name);
        AlertView::Instance()->closeViewAndClearAllData();
        // The previous case ended on the server list, so each one starts again from a new login
        // scene.
        LoginScene* scene = runLoginScene();
        ASSERT_NE(scene, nullptr);
        // The service fails once, then answers as it should.
        struct Script {
            // Atomic because the handler may run on a thread other than the test's.
            std::atomic<int> answered{0};
            testpeer::HttpResponse bad, good;
        };
        // Shared with the handler, because the route outlives this pass of the loop and a
        // reference to a local would dangle.
        auto script = std::make_shared<Script>();
        script->bad = testpeer::HttpResponse::text(c.status, c.body, "application/json");
        // The path becomes a std::string because == on two char pointers would compare addresses,
        // not text.
        script->good = testpeer::HttpResponse::text(
            200, std::string(c.path) == "/user/sdkLogin" ? sdkLoginAnswer : serverListAnswer, "application/json");
        http.route(c.path, [script](const testpeer::HttpRequest&) {
            // The post-increment yields the old count: 0 for the first request, which gets the bad
            // answer, and 1 or more for later ones, which get the good one.
            return script->answered++ == 0 ? script->bad : script->good;
        });

        view()->goGame();
        // In the server list cases this same report first passes sdkLogin with its normal answer,
        // and the failure comes in the second request.
        push(sp_platform::WENDREL_NOTIFY_TYPE_LOGIN_RESULT, 0);
        pump(6);
        EXPECT_EQ(alertTexts(), std::vector<std::string>{c.alert});
        EXPECT_EQ(scene->currentScreen(), view()) << "the player stays on the login view";

        AlertView::Instance()->closeViewAndClearAllData();
        // 45 frames a second for five seconds is 225 frames, the button's longest rest; five more
        // put the check clearly past it.
        stepFrames(45 * 5 + 5);
        ASSERT_TRUE(view()->getEnterButton()->isEnabled());
        view()->goGame();
        push(sp_platform::WENDREL_NOTIFY_TYPE_LOGIN_RESULT, 0);
        pump(6);
        stepFrames(30);
        EXPECT_TRUE(alertTexts().empty());
        EXPECT_NE(dynamic_cast<ServerList*>(scene->currentScreen()), nullptr) << "the second try gets through";
    }
}

TEST_F(LoginRoadTest, UninitialisedSdkAsksToQuit) {
    runLoginScene();
    // With the SDK not initialised, the press leads to an alert whose button 0 ends the game.
    sp_platform::WendrelPlatform::setSdkInit(false);
    view()->goGame();
    ASSERT_EQ(alertTexts(), std::vector<std::string>{shippedText("sdkInitFail")});
    AlertView::Instance()->alert_view_sprite_callback(0);
    EXPECT_TRUE(director()->isEndRequested());
}

// Checks both ways the rest can end: by running out, and by the SDK's report cutting it short.
TEST_F(LoginRoadTest, LoginButtonRestsFiveSecondsOrUntilTheSdkAnswers) {
    runLoginScene();
    view()->goGame();
    UDButton* button = view()->getEnterButton();
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(button->getColor().r, 166);
    // 215 frames, ten short of the full rest. The 15 stepped next make 230, five past it, so the
    // end of the rest is pinned between the two checks.
    stepFrames(45 * 5 - 10);
    EXPECT_FALSE(button->isEnabled());
    stepFrames(15);
    EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(button->getColor().r, 255);

    view()->goGame();
    push(sp_platform::WENDREL_NOTIFY_TYPE_LOGIN_COLSE, 0);
    // One frame is far less than the 225 of a full rest, so only the SDK's report can have enabled
    // the button.
    stepFrames(1);
    EXPECT_TRUE(button->isEnabled()) << "the SDK closed its view: usable at once";
}

TEST_F(LoginRoadTest, SlidesReplaceTheCurrentScreen) {
    LoginScene* scene = runLoginScene();
    const float w = director()->getWinSize().width;
    // A plain pointer that holds no reference. It is good for the check right after the slide
    // starts, but must not be used once a frame has been stepped, when the view is gone.
    LoginView* view = LoginView::singleton;
    CCNode* first = CCNode::create();
    scene->toLeft(first);
    EXPECT_TRUE(scene->isSliding());
    // toLeft brings the new screen in from one window width to the right; toRight, further down,
    // starts it at minus one width.
    EXPECT_FLOAT_EQ(first->getPositionX(), w);
    EXPECT_EQ(view->getParent(), nullptr) << "the login view left at once";
    stepFrames(1);
    EXPECT_EQ(LoginView::singleton, nullptr) << "and is gone once the frame ends";
    // Ten frames into the first slide, which is still running when the second one begins.
    stepFrames(9);
    // Removing the screen may drop its last reference, so the test holds one of its own until
    // getParent has been read.
    first->retain();
    CCNode* second = CCNode::create();
    scene->toRight(second);
    EXPECT_EQ(first->getParent(), nullptr) << "a screen still sliding is removed";
    first->release();
    EXPECT_FLOAT_EQ(second->getPositionX(), -w);
    // The new screen counts as current from the start of its slide, not from the end.
    EXPECT_EQ(scene->currentScreen(), second);
    stepFrames(25);
    EXPECT_FLOAT_EQ(second->getPositionX(), 0);
    EXPECT_FALSE(scene->isSliding());
    EXPECT_EQ(second->getTag(), LoginScene::kScreenTag);
}

TEST_F(LoginRoadTest, BackKeyQuitsFromTheLoginViewAndGoesBackElsewhere) {
    runLoginScene();
    notes().listen(LoginScene::kMenuBackNotification);
    CCKeypadDispatcher* keys = director()->getKeypadDispatcher();
    keys->dispatchKeypadMSG(kTypeBackClicked);
    // The second press comes while the question is still open and must not add another alert.
    keys->dispatchKeypadMSG(kTypeBackClicked);
    EXPECT_EQ(alertTexts(), std::vector<std::string>{shippedText("toQuit")}) << "the question shows once";
    EXPECT_EQ(notes().count(LoginScene::kMenuBackNotification), 0);
    // Button 1 declines, and the game goes on; button 0 is the accepting one in the quit alert of
    // the uninitialised SDK.
    AlertView::Instance()->alert_view_sprite_callback(1);
    EXPECT_FALSE(director()->isEndRequested());

    // Removes the quit question, so that the empty alert list at the end speaks for the second
    // half alone.
    AlertView::Instance()->closeViewAndClearAllData();
    // Leaves the login view; the same key now posts the menu-back notification instead of asking
    // to quit.
    showServerList(listJson({{"East", {serverJson("11", "127.0.0.1:1")}}}));
    keys->dispatchKeypadMSG(kTypeBackClicked);
    EXPECT_EQ(notes().count(LoginScene::kMenuBackNotification), 1);
    EXPECT_TRUE(alertTexts().empty());
}

// A setting is stored as denied, so true means off. The switch starts with both off, turns both
// on, then both off again, and the picture and the saved string must follow.
TEST_F(LoginRoadTest, MusicSwitchFollowsAndSavesBothSettings) {
    player_setting_manager* settings = Utility::Singleton<player_setting_manager>::shared();
    settings->set_deny(LoginScene::kMusicSetting, true, false);
    settings->set_deny(LoginScene::kEffectsSetting, true, false);
    LoginScene* scene = runLoginScene();
    // The two frames differ in size, so the shown one tells which it is.
    auto frameOf = [&] { return scene->getSoundCtrl()->displayFrame()->getRect().size.width; };
    auto frame = [](const char* name) {
        return CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name)->getRect().size.width;
    };
    EXPECT_EQ(frameOf(), frame(LoginScene::kSoundOffFrame));

    scene->controlSound();
    EXPECT_FALSE(settings->is_deny(LoginScene::kMusicSetting));
    EXPECT_FALSE(settings->is_deny(LoginScene::kEffectsSetting));
    EXPECT_EQ(frameOf(), frame(LoginScene::kSoundOnFrame));
    scene->controlSound();
    EXPECT_TRUE(settings->is_deny(LoginScene::kMusicSetting));
    EXPECT_TRUE(settings->is_deny(LoginScene::kEffectsSetting));
    const std::string saved = DataCenter::Instance()->getStringForKey(kSaveDataPlayerToggles);
    // Asserted before substr, which throws when its start lies beyond the end of the string.
    ASSERT_EQ(saved.size(), 13u);
    // Characters 9 and 10 hold the music and effects settings, with 1 for denied.
    EXPECT_EQ(saved.substr(9, 2), "11") << "both settings saved";
}

// The off picture needs both settings denied. With music alone denied the switch must show
// something else.
TEST_F(LoginRoadTest, OnlyOneDeniedSettingKeepsTheLayoutFrame) {
    Utility::Singleton<player_setting_manager>::shared()->set_deny(LoginScene::kMusicSetting, true, false);
    LoginScene* scene = runLoginScene();
    CCSpriteFrame* shown = scene->getSoundCtrl()->displayFrame();
    // The null test comes first because the switch may have no frame at all, which also counts as
    // not showing the off picture.
    EXPECT_TRUE(!shown || shown->getRect().size.width != CCSpriteFrameCache::sharedSpriteFrameCache()
                                                             ->spriteFrameByName(LoginScene::kSoundOffFrame)
                                                             ->getRect()
                                                             .size.width);
}

TEST_F(LoginRoadTest, CranesFlyBehindTheScreens) {
    LoginScene* scene = runLoginScene();
    EXPECT_FALSE(scene->cranesStopped());
    int behind = 0;
    CCObject* child = nullptr;
    // Each comparison adds 1 or 0, so the sum counts the children at order -1, which are drawn
    // beneath those at the default 0. Exactly one is expected.
    CCARRAY_FOREACH(scene->getChildren(), child) behind += static_cast<CCNode*>(child)->getZOrder() == -1;
    EXPECT_EQ(behind, 1);
}

TEST_F(LoginRoadTest, AMissingCraneStopsTheCranesForGood) {
    // A crane layout of our own that cannot be read, before the shipped one: the shipped one reads.
    writeFile("ccb/ccb/crane.ccbi", "");
    LoginScene* scene = runLoginScene();
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(scene->cranesStopped());
    // Building the scene has already made the failing read; clearing here means that anything
    // logged later is a new attempt.
    CCBReader::clearLog();
    // 720 frames, or 16 seconds at 45 a second, for another crane to be tried in.
    stepFrames(45 * 16);
    EXPECT_TRUE(CCBReader::log().empty()) << "no further attempt to read it";
    expectLogLines();
}

TEST_F(LoginRoadTest, SdkLogoutBringsTheLoginViewBack) {
    LoginScene* scene = runLoginScene();
    // Moves off the login view first, so finding it again at the end shows that it was brought
    // back.
    showServerList(listJson({{"East", {serverJson("11", "127.0.0.1:1")}}}));
    ASSERT_NE(dynamic_cast<ServerList*>(scene->currentScreen()), nullptr);
    // Not logged in yet: the bridge posts "gobackSdkLogin", and the login view slides back.
    push(sp_platform::WENDREL_NOTIFY_TYPE_LOGIN_OUT, 0);
    stepFrames(30);
    EXPECT_NE(dynamic_cast<LoginView*>(scene->currentScreen()), nullptr);
    EXPECT_EQ(Global::Instance()->getLoginSeq(), kLoginSeqLoginView);
}

}  // namespace

namespace {

TEST_F(LoginRoadTest, ABusyServerDuringRoleChoiceLeadsBackToTheLoginView) {
    LoginScene* scene = runLoginScene();
    // A bare node stands in for the role choice screen, and it takes the login view's place.
    scene->toLeft(CCNode::create());
    stepFrames(30);
    // Set after the slide and before the wait, so the timeout happens while the sequence says role
    // choice.
    Global::Instance()->setLoginSeq(kLoginSeqChooseRole);
    WaitingLayer::instance()->show("Entering", 1);
    // The wait is shown for one second, 45 frames, so 50 frames run past it and raise the busy
    // alert. Confirming that alert is what leads back.
    stepFrames(50);
    ASSERT_EQ(alertTexts(), std::vector<std::string>{shippedText("dlServerBusy")});
    AlertView::Instance()->alert_view_sprite_callback(0);
    stepFrames(30);
    EXPECT_NE(dynamic_cast<LoginView*>(scene->currentScreen()), nullptr);
}

}  // namespace
