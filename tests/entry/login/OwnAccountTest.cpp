// The own-account screens against the loopback account centre: login and registration with
// their checks and result codes, the server list after either, the kept account name, and the
// way back to the SDK's login view.
#include "LoginWorld.h"
#include "core/CCKeypadDispatcher.h"
#include "entry/login/GameLogin.h"
#include "entry/login/LoginView.h"
#include "ext/CCIMEDispatcher.h"
#include "platform/account/HttpReq.h"
#include "platform/LoginSeq.h"
#include "ui/widgets/GEditBox.h"
#include "ui/widgets/UDButton.h"

using namespace logintest;
USING_NS_CC;

namespace {

class OwnAccountTest : public LoginWorld {
protected:
    void SetUp() override {
        LoginWorld::SetUp();
        serverListAnswer = listJson({{"East", {serverJson("11", "127.0.0.1:1")}}});
        for (const char* path : {"/user/login", "/user/register"}) {
            http.route(path, [this](const testpeer::HttpRequest& r) {
                std::lock_guard<std::mutex> lock(m_mutex);
                posted.push_back(r);
                return testpeer::HttpResponse::text(200, accountAnswer, "application/json");
            });
        }
    }
    GameLogin* showLogin() {
        LoginScene* scene = runLoginScene();
        GameLogin* login = GameLogin::createCCBNode();
        EXPECT_NE(login, nullptr);
        if (scene && login) scene->toLeft(login);
        stepFrames(30);
        return login;
    }
    GameCreateAccount* showRegistration() {
        LoginScene* scene = runLoginScene();
        GameCreateAccount* page = GameCreateAccount::createCCBNode();
        EXPECT_NE(page, nullptr);
        if (scene && page) scene->toLeft(page);
        stepFrames(30);
        return page;
    }
    std::vector<testpeer::HttpRequest> postedRequests() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return posted;
    }

    std::string accountAnswer = "{\"code\":\"1\",\"userId\":\"77\",\"username\":\"bob\"}";
    std::mutex m_mutex;
    std::vector<testpeer::HttpRequest> posted;
};

TEST_F(OwnAccountTest, LoginFetchesTheServerListAndKeepsTheAccountName) {
    GameLogin* login = showLogin();
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(Global::Instance()->getLoginSeq(), kLoginSeqSdkLogin);
    stepFrames(1);
    EXPECT_TRUE(showsButtonArt(login->getLoginBtn(), "common_button_normal.png", "Log in"));
    EXPECT_TRUE(showsButtonArt(login->getRegisterBtn(), "common_button_normal.png", "Register"));
    login->getAccountField()->setText("bob");
    login->getPasswordField()->setText("p&ss=1");
    login->login();
    pump(6);

    std::vector<testpeer::HttpRequest> sent = postedRequests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "POST");
    EXPECT_EQ(sent[0].query, "") << "no credentials in the address";
    EXPECT_EQ(sent[0].body, "?act=login&username=bob&password=p%26ss%3D1&deviceNo=dev-42");
    ASSERT_EQ(requests().size(), 1u);
    EXPECT_EQ(requests()[0].param("userId"), "77");
    EXPECT_EQ(Global::Instance()->getPlatformUserId(), "77");
    stepFrames(30);
    EXPECT_NE(dynamic_cast<ServerList*>(LoginScene::singleton->currentScreen()), nullptr);
    EXPECT_EQ(Global::Instance()->getCuruserName(), "bob") << "remembered when the screen left";
}

TEST_F(OwnAccountTest, LoginChecksAndResultCodes) {
    GameLogin* login = showLogin();
    struct Case {
        const char* account;
        const char* password;
        std::string answer;
        std::string alert;
    };
    for (const Case& c : {Case{"", "x", "", shippedText("userNameEmpty")}, Case{"bob", "", "", shippedText("passwordEmpty")},
                          Case{"bob", "x", "{\"code\":\"1006\"}", shippedText("passwordWrong")},
                          Case{"bob", "x", "{\"code\":\"42\"}", ""}}) {
        SCOPED_TRACE(c.alert);
        AlertView::Instance()->closeViewAndClearAllData();
        accountAnswer = c.answer;
        login->getAccountField()->setText(c.account);
        login->getPasswordField()->setText(c.password);
        login->login();
        pump(3);
        EXPECT_EQ(alertTexts(), std::vector<std::string>{c.alert});
    }
    EXPECT_TRUE(requests().empty()) << "no server list without a login";
}

TEST_F(OwnAccountTest, ThePasswordGoesOnlyOverHttpsOrToThisMachine) {
    GameLogin* login = showLogin();
    ASSERT_NE(login, nullptr);
    const std::string port = std::to_string(http.port());
    struct Case {
        std::string base;
        bool sent;
    };
    // 0.0.0.0 reaches this machine's service too, so a wrongly sent request would show up there.
    for (const Case& c : {Case{"http://0.0.0.0:" + port + "/", false}, Case{"http://127.0.0.1:" + port + "/", true},
                          Case{"HTTP://LocalHost:" + port + "/", true}}) {
        SCOPED_TRACE(c.base);
        AlertView::Instance()->closeViewAndClearAllData();
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            posted.clear();
        }
        const std::string text = "{\"server\":\"" + c.base + "\",\"gameId\":\"7\",\"appId\":\"9\"}";
        ASSERT_TRUE(Global::Instance()->applyConfig(text.data(), text.size()));
        accountAnswer = "{\"code\":\"42\"}";
        login->getAccountField()->setText("bob");
        login->getPasswordField()->setText("s3cret-word");
        testing::internal::CaptureStderr();
        login->login();
        pump(3);
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(log.find("s3cret-word"), std::string::npos) << log;
        EXPECT_EQ(postedRequests().size(), c.sent ? 1u : 0u);
        if (!c.sent) {
            EXPECT_EQ(alertTexts(), std::vector<std::string>{HttpReq::insecureServerText()});
            EXPECT_NE(log.find("not sent: http://0.0.0.0:" + port + "/ is neither https"), std::string::npos) << log;
        }
    }
}

TEST_F(OwnAccountTest, ForgettingTheAccountClearsIt) {
    DataCenter::Instance()->setStringForKey("old", ownaccount::kAccountKey);
    GameLogin* login = showLogin();
    EXPECT_EQ(std::string(login->getAccountField()->getText()), "old") << "pre-filled";
    login->saveAccount();
    EXPECT_FALSE(login->isRemembering());
    login->goBack();
    stepFrames(30);
    EXPECT_NE(dynamic_cast<LoginView*>(LoginScene::singleton->currentScreen()), nullptr);
    EXPECT_EQ(Global::Instance()->getCuruserName(), "");
}

TEST_F(OwnAccountTest, BackKeyOnTheLoginScreenAsksToQuit) {
    showLogin();
    notes().listen(LoginScene::kMenuBackNotification);
    director()->getKeypadDispatcher()->dispatchKeypadMSG(kTypeBackClicked);
    EXPECT_EQ(alertTexts(), std::vector<std::string>{shippedText("toQuit")});
}

TEST_F(OwnAccountTest, RegistrationChecks) {
    GameCreateAccount* page = showRegistration();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Global::Instance()->getLoginSeq(), kLoginSeqRegister);
    struct Case {
        const char* account;
        const char* password;
        bool agree;
        std::string alert;
    };
    for (const Case& c :
         {Case{"a b", "123456", true, shippedText("validAccount")}, Case{"a", "123456", true, shippedText("accountNameShort")},
          Case{"abcdefghijklm", "123456", true, shippedText("accountNameLong")},
          Case{"[bob@x.y", "12345", true, shippedText("passwordLen")},
          Case{"bob", "123456", false, shippedText("notAgreed")}}) {
        SCOPED_TRACE(c.account);
        AlertView::Instance()->closeViewAndClearAllData();
        if ((page->getAgreeBtn()->getTag() == 1) != c.agree) page->agreeClicked();
        page->getAccountField()->setText(c.account);
        page->getPasswordField()->setText(c.password);
        page->newAccount();
        EXPECT_EQ(alertTexts(), std::vector<std::string>{c.alert});
    }
    EXPECT_TRUE(postedRequests().empty());
    EXPECT_TRUE(GameCreateAccount::isAccountValid("Ab9@x.[z]"));
}

TEST_F(OwnAccountTest, RegistrationPostsThenFetchesTheServerList) {
    GameCreateAccount* page = showRegistration();
    stepFrames(1);
    EXPECT_TRUE(showsButtonArt(page->getCreateBtn(), "common_button_normal.png", "Create"));
    EXPECT_TRUE(showsButtonArt(page->getClauseBtn(), "common_button_normal.png", "Service terms"));
    page->agreeClicked();
    page->getAccountField()->setText("bob");
    page->getPasswordField()->setText("123456");
    page->newAccount();
    pump(6);
    std::vector<testpeer::HttpRequest> sent = postedRequests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "POST");
    EXPECT_EQ(sent[0].body, "?act=register&username=bob&password=123456&source=11&appId=2&deviceNo=dev-42");
    ASSERT_EQ(requests().size(), 1u);
    EXPECT_EQ(requests()[0].method, "POST");
    EXPECT_EQ(requests()[0].body, "?act=getServerList&appId=7&userId=77&minVer=1&maxVer=3");
    stepFrames(30);
    EXPECT_NE(dynamic_cast<ServerList*>(LoginScene::singleton->currentScreen()), nullptr);
    EXPECT_EQ(Global::Instance()->getCuruserName(), "bob");
}

TEST_F(OwnAccountTest, RegistrationRefusedShowsTheCode) {
    accountAnswer = "{\"code\":\"1005\"}";
    GameCreateAccount* page = showRegistration();
    page->agreeClicked();
    page->getAccountField()->setText("bob");
    page->getPasswordField()->setText("123456");
    page->newAccount();
    pump(3);
    EXPECT_EQ(alertTexts(), std::vector<std::string>{shippedText("nameExist")});
    EXPECT_TRUE(requests().empty());
}

TEST_F(OwnAccountTest, HidingTheRegistrationKeepsWhatWasTyped) {
    GameCreateAccount* page = showRegistration();
    page->getAccountField()->setText("bob");
    page->getPasswordField()->setText("secret");
    page->setVisible(false);
    EXPECT_EQ(page->getAccountField(), nullptr);
    page->setVisible(true);
    ASSERT_NE(page->getAccountField(), nullptr);
    EXPECT_EQ(std::string(page->getAccountField()->getText()), "bob");
    EXPECT_EQ(std::string(page->getPasswordField()->getText()), "secret");
}

TEST_F(OwnAccountTest, RegistrationGoesBackToTheSdkLoginView) {
    showRegistration();
    director()->getKeypadDispatcher()->dispatchKeypadMSG(kTypeBackClicked);
    stepFrames(30);
    EXPECT_NE(dynamic_cast<LoginView*>(LoginScene::singleton->currentScreen()), nullptr);
}

}  // namespace

namespace {

TEST_F(OwnAccountTest, TheRegistrationMovesOutOfTheKeyboardsWay) {
    GameCreateAccount* page = showRegistration();
    // The password field's background starts 24 below its centre at y 330.
    CCIMEDispatcher::sharedDispatcher()->showKeyboard(CCRect(0, 0, 960, 400), 0.2f);
    stepFrames(12);
    EXPECT_FLOAT_EQ(page->getPositionY(), 400 - 306);
    CCIMEDispatcher::sharedDispatcher()->hideKeyboard(0.2f);
    stepFrames(12);
    EXPECT_FLOAT_EQ(page->getPositionY(), 0);

    CCIMEDispatcher::sharedDispatcher()->showKeyboard(CCRect(0, 0, 960, 200), 0.2f);
    stepFrames(12);
    EXPECT_FLOAT_EQ(page->getPositionY(), 0) << "a low keyboard leaves the fields in view";
}

TEST_F(OwnAccountTest, TheLoginScreenCanStandAlone) {
    CCScene* scene = GameLogin::scene();
    ASSERT_EQ(scene->getChildrenCount(), 1u);
    EXPECT_NE(GameLogin::curGameLoginNode, nullptr);
}

}  // namespace
