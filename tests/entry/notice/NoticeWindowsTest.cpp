// The notice board, the service terms window and the feedback form, under the real window root,
// with the feedback service on a loopback HTTP server.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ShippedWorld.h"
#include "app/DataCenter.h"
#include "app/Global.h"
#include "app/Strings.h"
#include "core/CCNotificationCenter.h"
#include "core/CCScene.h"
#include "entry/login/GameLogin.h"
#include "entry/notice/NoticeView.h"
#include "entry/notice/ServiceTerms.h"
#include "entry/notice/UserSuggestions.h"
#include "ext/CCHttpClient.h"
#include "gfx/CCLabelTTF.h"
#include "httpserver/HttpServer.h"
#include "hud/MainUIPage.h"
#include "platform/WendrelSdkInterface.h"
#include "platform/account/HttpReq.h"
#include "resources/ResManager.h"
#include "shell/DesktopShell.h"
#include "support/OpenedLinks.h"
#include "ui/AlertView.h"
#include "ui/MainWindow.h"
#include "ui/WaitingLayer.h"
#include "ui/widgets/UDButton.h"
#include "ui/widgets/UDFormatText.h"
#include "ui/widgets/UDSelectBox.h"
#include "ui/widgets/UDTextView.h"

// Drives the three windows through real touches and direct handler calls, then reads back alerts,
// posted notifications, node positions and request bodies. The shared fixture owns the clean-up of
// the process-wide singletons, so each case starts from fresh state. The feedback fixture builds
// on it by pointing the suggestion address at a local server, which records each body and replies
// with whatever the test last stored. Frames are stepped by hand, so a result that needs time
// shows only after the test has advanced far enough.
USING_NS_CC;

namespace {

// Builds one string entry of a property list. Neither argument is escaped, so text holding < or &
// would break the XML around it.
std::string keyString(const std::string& key, const std::string& value) {
    return "<key>" + key + "</key><string>" + value + "</string>";
}

class NoticeWorld : public uitest::ShippedWorld {
protected:
    // The shipped registration screen on the running scene, made as the login screen makes it.
    GameCreateAccount* openRegistration() {
        // A failed creation is passed back as null and nothing is added, so callers must check the
        // pointer before using it.
        GameCreateAccount* registration = GameCreateAccount::createCCBNode();
        if (registration) director()->getRunningScene()->addChild(registration);
        return registration;
    }
    // The order matters: windows and alerts go first, while the director can still step the frames
    // they need to finish. Only then are the director and the singletons destroyed, and the base
    // fixture is torn down last.
    void TearDown() override {
        root()->removeAllChildren();
        if (AlertView* alerts = AlertView::existing()) alerts->closeViewAndClearAllData();
        stepFrames(30);
        director()->purgeDirector();
        WaitingLayer::purgeInstance();
        AlertView::DestoryInstance();
        // This flag is static and closing a board can leave it false, so it is put back to true
        // for the next case.
        MainUIPage::_showGameNoticeView = true;
        Global::DestoryInstance();
        DataCenter::DestoryInstance();
        cocos2d::extension::CCHttpClient::destroyInstance();
        ShippedWorld::TearDown();
    }
    // Terms of our own: the layout case needs paragraphs of chosen lengths, empty ones among them,
    // which the shipped terms do not have.
    void useOwnTerms(const std::vector<std::string>& paragraphs) {
        // Paragraph keys count from 1 while the vector counts from 0, so paragraphs[0] becomes
        // ServiceTermsStr_1.
        std::string terms = "<key>ServiceTermsText</key><dict>" + keyString("ServiceTermsTitle", "Terms") +
                            keyString("ServiceTermsBar", "Our terms");
        for (size_t i = 0; i < paragraphs.size(); ++i) {
            terms += keyString("ServiceTermsStr_" + std::to_string(i + 1), paragraphs[i]);
        }
        useOwnStrings(terms + "</dict>");
        ResManager::shared()->resetNpkData();
    }
    // Gives the queued texts in queue order. The result is empty both when no alert view exists
    // and when its queue is empty, and asking does not create the view.
    std::vector<std::string> alertTexts() {
        std::vector<std::string> texts;
        if (AlertView* alerts = AlertView::existing()) {
            for (const AlertMsg& msg : alerts->queue()) texts.push_back(msg.text);
        }
        return texts;
    }
    // Counts by type over the direct children of the root. A lookup by tag would return one board
    // even if two were open, so it could not prove that a notice reused the old one.
    int boards() {
        int count = 0;
        for (CCObject* child : root()->getChildren()->data()) {
            if (dynamic_cast<NoticeView*>(child)) ++count;
        }
        return count;
    }
    // Converts seconds to frames at 45 a second, rounds down and adds one, so the wait is not cut
    // short by the rounding: 0.5 s gives 22 + 1 = 23 frames.
    void advance(float seconds) { stepFrames(static_cast<unsigned>(seconds * 45) + 1); }
};

TEST_F(NoticeWorld, TheServersNoticeOpensOneBoardThatASecondNoticeRefills) {
    // Month and day are written without leading zeros.
    EXPECT_EQ(NoticeView::dateText(2026, 3, 7), "2026-3-7");
    NoticeView::showServerNotice("first");
    stepFrames(1);
    NoticeView* board = dynamic_cast<NoticeView*>(root()->getChildByTag(NoticeView::kTag));
    ASSERT_NE(board, nullptr);
    const WendrelTimeParam now = WendrelSdkInterface::getSystemTimeParam();
    EXPECT_EQ(board->getNoticeDate()->getString(), NoticeView::dateText(now.year, now.month, now.day));
    EXPECT_EQ(board->getNoticeText()->getText(), "first");
    EXPECT_NE(drawn(board->getNoticeDate()), nullptr) << "the date shows";
    EXPECT_TRUE(showsButtonArt(board->getClose(), "close_window.png", ""));

    // The board from the first notice is still open here. The pointer taken earlier must show the
    // new text, which proves a refill and not a replacement.
    NoticeView::showServerNotice("second");
    stepFrames(1);
    EXPECT_EQ(boards(), 1);
    EXPECT_EQ(board->getNoticeText()->getText(), "second");

    // Touches on the board stay with it; beside it they reach the scene.
    touch().tap(board->convertToWorldSpace(ccp(100, 100)));
    EXPECT_EQ(sceneHandler()->began, 0);

    AlertView::Instance()->show("Server news");
    stepFrames(1);
    EXPECT_EQ(boards(), 0) << "any alert closes the board";
}

TEST_F(NoticeWorld, ClosingPostsTheShortcutCloseOnceWhenTheMainPageAskedForTheBoard) {
    // Listening starts before any board exists, so the count covers every post made during the
    // test.
    notes().listen(NoticeView::kShortcutClose);
    MainUIPage::_showGameNoticeView = true;
    NoticeView::showServerNotice("news");
    advance(0.5f);
    NoticeView* board = dynamic_cast<NoticeView*>(root()->getChildByTag(NoticeView::kTag));
    ASSERT_NE(board, nullptr);
    touch().tap(board->getClose()->convertToWorldSpace(ccp(28, 28)));
    stepFrames(2);
    EXPECT_EQ(boards(), 0);
    EXPECT_EQ(notes().count(NoticeView::kShortcutClose), 1);
    // Closing uses up the main page's request, which is why the flag must be false before the
    // second board opens.
    EXPECT_FALSE(MainUIPage::_showGameNoticeView);

    NoticeView::showServerNotice("more news");
    stepFrames(1);
    // This board leaves by plain removal with the flag already false, so the count must stay at
    // the 1 from the first closing.
    root()->removeChildByTag(NoticeView::kTag);
    stepFrames(1);
    EXPECT_EQ(notes().count(NoticeView::kShortcutClose), 1);
}

// Runs once with mixed lengths and once with five empty paragraphs. Both sets hold five entries,
// so the content node always has six children: the bar at index 0, then the paragraphs in order.
TEST_F(NoticeWorld, TermsParagraphsStackWithoutGapsOverTheWholeScrollHeight) {
    for (const std::vector<std::string>& texts :
         {std::vector<std::string>{"One line.", std::string(600, 'w'), "", "Short.", std::string(200, 'x')},
          std::vector<std::string>{"", "", "", "", ""}}) {
        useOwnTerms(texts);
        ServiceTerms* terms = ServiceTerms::create();
        ASSERT_NE(terms, nullptr);
        root()->addChild(terms, 7);
        // The text box is made only after kTextDelay, so a call before that has nothing to fill
        // and returns false. The same call returns true further down, once the box exists.
        EXPECT_FALSE(terms->initWithStr("early")) << "no box before its text is laid out";
        advance(ServiceTerms::kTextDelay);
        CCNode* content = terms->getContent();
        ASSERT_NE(content, nullptr);
        EXPECT_EQ(terms->getFrame()->getChildByTag(ServiceTerms::kTextTag), terms->getTextBox());
        CCArray* children = content->getChildren();
        ASSERT_EQ(children->count(), 6u);
        auto* bar = static_cast<CCNode*>(children->objectAtIndex(0));
        const float height = content->getContentSize().height;
        float sum = 0;
        // A paragraph's position is its top edge, with y counted up from the bottom of the
        // content. Bar and gap take 78, so paragraphs 20 and 40 high would give a height of 138,
        // the first at 138 - 78 = 60 and the second at 60 - 20 = 40, ending exactly at 0.
        float y = height - ServiceTerms::kBarGap - bar->getContentSize().height;
        for (unsigned i = 1; i < 6; ++i) {
            auto* paragraph = static_cast<CCNode*>(children->objectAtIndex(i));
            EXPECT_FLOAT_EQ(paragraph->getPositionY(), y) << i;
            y -= paragraph->getContentSize().height;
            sum += paragraph->getContentSize().height;
        }
        EXPECT_FLOAT_EQ(height, bar->getContentSize().height + ServiceTerms::kBarGap + sum);
        EXPECT_FLOAT_EQ(bar->getPositionY(), height - ServiceTerms::kBarTop);
        // Holds for the second set: the height is 78, the first y is 78 - 78 = 0, and every
        // paragraph sits at 0 because none takes any room.
        if (sum == 0) {
            EXPECT_FLOAT_EQ(height, 48 + 30) << "empty paragraphs leave the bar and its gap";
        }
        CCSize scroll = terms->getTextBox()->getScrollView()->getContentSize();
        // The scroll area is never shorter than the visible box, so content lower than the box
        // gets the box's height instead of its own.
        EXPECT_FLOAT_EQ(scroll.height, std::max(height, terms->getTextBox()->getViewSize().height));
        EXPECT_TRUE(terms->initWithStr("later"));

        // Closing takes the window off its parent, which may hold the last reference. The extra
        // one keeps the pointer valid for the getParent check and is given back right after.
        terms->retain();
        terms->getFrame()->closeClicked();
        stepFrames(1);
        EXPECT_EQ(terms->getParent(), nullptr);
        terms->release();
    }
}

// The terms address keeps the scheme, host and port of the notice address and replaces what
// follows. The three cases cover no final slash, a final slash, and a page name with a question
// mark, which must vanish: notice.php? leaves no trace in the result.
TEST_F(NoticeWorld, TheTermsLinkOpensTheNoticeSitesTermsPage) {
    struct Case { const char* notices; const char* terms; };
    for (const Case& c : {Case{"https://notes.example", "https://notes.example/mirelo/servicelaw.html"},
                          Case{"http://127.0.0.1:18082/", "http://127.0.0.1:18082/mirelo/servicelaw.html"},
                          Case{"https://notes.example/notice.php?", "https://notes.example/mirelo/servicelaw.html"}}) {
        SCOPED_TRACE(c.notices);
        // Made anew for each case, so the list compared below holds only the link opened by this
        // click.
        testpeer::OpenedLinks opened;
        const std::string config = std::string("{\"gamenote\": \"") + c.notices + "\"}";
        ASSERT_TRUE(Global::Instance()->applyConfig(config.data(), config.size()));
        GameCreateAccount* registration = openRegistration();
        ASSERT_NE(registration, nullptr);
        registration->clauseClicked();
        EXPECT_EQ(opened.urls(), std::vector<std::string>{c.terms});
        registration->removeFromParentAndCleanup(true);
    }
}

TEST_F(NoticeWorld, ClosingTheTermsShowsTheRegistrationScreenAgain) {
    GameCreateAccount* registration = openRegistration();
    ASSERT_NE(registration, nullptr);
    // Hidden first, so that being visible at the end can only come from closing the terms.
    registration->setVisible(false);
    ServiceTerms* terms = ServiceTerms::create();
    ASSERT_NE(terms, nullptr);
    root()->addChild(terms, 7);
    advance(ServiceTerms::kTextDelay);
    terms->closeClick(terms->getFrame());
    EXPECT_TRUE(registration->isVisible());
    registration->removeFromParentAndCleanup(true);
}

// Adds a local HTTP server to the window fixture. The handler reads the answer member when a
// request arrives, so a test changes the next reply by assigning to it before sending.
class FeedbackTest : public NoticeWorld {
protected:
    void SetUp() override {
        // The base set-up must come first, since the configuration goes into the Global singleton
        // of the world it prepares.
        NoticeWorld::SetUp();
        const std::string config = "{\"suggestion\": \"" + http.url("/feedback") + "\"}";
        Global::Instance()->applyConfig(config.data(), config.size());
        Global::Instance()->setCurServId("s9");
        http.route("/feedback", [this](const testpeer::HttpRequest& request) {
            bodies.push_back(request.body);
            return testpeer::HttpResponse::text(200, answer, "application/json");
        });
    }
    // ASSERT macros need a function returning void, so this helper records the failure with EXPECT
    // and returns null. Callers stop the test themselves.
    UserSuggestions* openForm() {
        UserSuggestions* form = UserSuggestions::createCCBNode();
        EXPECT_NE(form, nullptr);
        if (!form) return nullptr;
        form->setPosition(ccp(480, 320));
        root()->addChildWithShader(form, 60, 0, false, UIHandle::kChildNormal, false);
        stepFrames(1);
        return form;
    }
    // Waits for the responses and then steps three frames, so the form has reacted before a test
    // looks. The recorded bodies should be read only after this.
    void waitForAnswer() {
        cocos2d::extension::CCHttpClient::getInstance()->waitForAllResponses(60000);
        stepFrames(3);
    }
    testpeer::HttpServer http;
    std::vector<std::string> bodies;
    std::string answer = "{\"errorCode\": 0}";
};

// Empty values keep their key, as in telphone=&qq=. Values are percent-encoded, with a space as
// %20 and * as %2A, so the typed text a&userid=x =y stays inside issueContent and cannot add a
// second userid field.
TEST_F(FeedbackTest, TheBodyKeepsEveryKeyAndEncodesEveryValue) {
    EXPECT_EQ(UserSuggestions::formBody("s1", "acc", "Hero", "", "", "unknown", "960*640", "BUG", "a&userid=x =y"),
              "appCode=3vamo&serverCode=s1&userid=acc&playerName=Hero&telphone=&qq=&machineType=unknown"
              "&resolutionRatio=960%2A640&issueType=BUG&issueContent=a%26userid%3Dx%20%3Dy");
    struct Case { const char* body; int code; };
    // Only a numeric errorCode is taken as it is. A text "0", a missing key, an array, broken JSON
    // and an empty body all give -1, which cannot be mistaken for success.
    for (const Case& c : {Case{"{\"errorCode\": 0}", 0}, Case{"{\"errorCode\": 7}", 7}, Case{"{\"errorCode\": \"0\"}", -1},
                          Case{"{}", -1}, Case{"[0]", -1}, Case{"not json", -1}, Case{"", -1}}) {
        EXPECT_EQ(UserSuggestions::answerCode(c.body), c.code) << c.body;
    }
    for (int tag : {0, 5, 6}) EXPECT_STREQ(UserSuggestions::issueType(tag), "") << tag;
}

TEST_F(FeedbackTest, SendingPostsTheChosenCategoryAndASuccessClosesTheForm) {
    UserSuggestions* form = openForm();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->getType_1()->isSelected());
    EXPECT_FALSE(form->getType_3()->isSelected());

    // With nothing typed, sending only raises an alert and no request leaves.
    form->muneCallBack(form->getSend());
    EXPECT_EQ(alertTexts(), std::vector<std::string>{shippedText("SuggestionsSubmitNone")});
    EXPECT_TRUE(bodies.empty());
    // Clears the queue so that the next alertTexts check sees only what the next step raised. The
    // same is done again before the last send.
    AlertView::Instance()->closeViewAndClearAllData();

    form->muneCallBack(form->getType_3());
    EXPECT_TRUE(form->getType_3()->isSelected());
    EXPECT_FALSE(form->getType_1()->isSelected());
    form->getInputBox()->setString("lag & freeze");
    form->getQqField()->setString("12345");

    // The HTTP status is still 200, so only the type of the code makes this a failure.
    answer = "{\"errorCode\": \"0\"}";
    shell::DesktopShellSettings device;
    device.deviceParam = std::string("{\"deviceModel\":\"Pixel 3a\"}");
    shell::DesktopShell::shared().setSettings(device);
    // The reported resolution is divided by the design scale: 960 by 640 at scale 2 becomes
    // 480*320. Scale and device settings are restored straight after the click, before the answer
    // arrives, which works because the body is put together during the click.
    Global::Instance()->setDesignScale(2);
    form->muneCallBack(form->getSend());
    Global::Instance()->setDesignScale(1);
    shell::DesktopShell::shared().setSettings(shell::DesktopShellSettings());
    // Checked before waiting for the answer, because the layer belongs to the time the request is
    // under way.
    ASSERT_NE(WaitingLayer::existing(), nullptr);
    EXPECT_EQ(WaitingLayer::existing()->getLabel()->getString(), shippedText("SuggestionsSubmiting"));
    waitForAnswer();
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_NE(bodies[0].find("&serverCode=s9&"), std::string::npos) << bodies[0];
    EXPECT_NE(bodies[0].find("&telphone=&qq=12345&"), std::string::npos) << bodies[0];
    EXPECT_NE(bodies[0].find("&machineType=Pixel%203a&resolutionRatio=480%2A320&"), std::string::npos) << bodies[0];
    EXPECT_NE(bodies[0].find("&issueType=TouShu&issueContent=lag%20%26%20freeze"), std::string::npos) << bodies[0];
    EXPECT_EQ(alertTexts(), std::vector<std::string>{shippedText("SuggestionsSubmitError")}) << "a text code is not a success";
    EXPECT_EQ(form->getParent(), root()) << "the form stays for another try";
    AlertView::Instance()->closeViewAndClearAllData();

    answer = "{\"errorCode\": 0}";
    // Success removes the form from the root, so it is retained for the parent check. Nothing is
    // typed again: the text from the failed attempt must still be there, or the alert would be the
    // one for an empty form.
    form->retain();
    form->muneCallBack(form->getSend());
    waitForAnswer();
    EXPECT_EQ(form->getParent(), nullptr);
    EXPECT_EQ(alertTexts(), std::vector<std::string>{shippedText("SuggestionsSubmit")});
    form->release();
}

TEST_F(FeedbackTest, TheFormIsNotSentToAPlainHttpServiceElsewhere) {
    // Uses the port of the running server with another host, so the address differs from the one
    // in the set-up only by its host. The form must report the plain HTTP refusal and not the
    // general submit error.
    const std::string config = "{\"suggestion\": \"http://0.0.0.0:" + std::to_string(http.port()) + "/feedback\"}";
    ASSERT_TRUE(Global::Instance()->applyConfig(config.data(), config.size()));
    UserSuggestions* form = openForm();
    ASSERT_NE(form, nullptr);
    form->getInputBox()->setString("lag");
    form->getQqField()->setString("12345");
    form->muneCallBack(form->getSend());
    waitForAnswer();
    EXPECT_TRUE(bodies.empty());
    EXPECT_EQ(alertTexts(), std::vector<std::string>{HttpReq::insecureServerText()});
    EXPECT_EQ(form->getParent(), root()) << "the form stays for another try";
}

TEST_F(FeedbackTest, ClosingWithTextAsksFirstAndTheCancelKeepsTheForm) {
    UserSuggestions* form = openForm();
    ASSERT_NE(form, nullptr);
    // A single space already counts as text, so closing asks instead of dropping it.
    form->getInputBox()->setString(" ");
    form->muneCallBack(form->getClose());
    ASSERT_EQ(alertTexts(), std::vector<std::string>{shippedText("SuggestionsCancelView")});
    // The question is copied out of the queue and handed to the form's callback directly, without
    // pressing a button of the alert view.
    AlertMsg question = AlertView::existing()->queue().front();
    form->alertViewCallback(question, kAlertBtnCancel);
    EXPECT_EQ(form->getParent(), root());

    form->retain();
    form->alertViewCallback(question, kAlertBtnSure);
    EXPECT_EQ(form->getParent(), nullptr);
    // Since the alert view itself was not pressed, its question may still be queued. Both outcomes
    // are accepted, but no other alert may appear.
    EXPECT_TRUE(alertTexts().empty() || alertTexts() == std::vector<std::string>{shippedText("SuggestionsCancelView")});
    form->release();

    // A newly made form has an empty input box, which is the one difference that lets it close
    // without a question.
    form = openForm();
    ASSERT_NE(form, nullptr);
    form->retain();
    form->muneCallBack(form->getClose());
    EXPECT_EQ(form->getParent(), nullptr) << "an empty form closes at once";
    form->release();
}

}  // namespace
