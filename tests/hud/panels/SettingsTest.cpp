// The game settings page: switches show and store the player's settings, the music switch pauses
// the music, and a quality choice is stored and shown on the quality button.
#include <curl/curl.h>
#include <gtest/gtest.h>

#include <algorithm>

#include <cstring>
#include <mutex>

#include "PanelFixtures.h"
#include "RolesWorld.h"
#include "ext/CCHttpRequest.h"
#include "ext/CCHttpResponse.h"
#include "ext/SimpleAudioEngine.h"
#include "app/Global.h"
#include "entry/notice/NoticeView.h"
#include "entry/notice/UserSuggestions.h"
#include "ext/CCHttpClient.h"
#include "httpserver/HttpServer.h"
#include "gfx/CCLabelBMFont.h"
#include "hud/FunctionView.h"
#include "hud/MainMenuPage.h"
#include "hud/MainUIPage.h"
#include "hud/panels/SettingView.h"
#include "ui/UIHandle.h"
#include "ui/widgets/VerticalGrid.h"
#include "hud/panels/SystemMenuChildern.h"
#include "hud/panels/system_game_setting.h"
#include "resources/ResManager.h"
#include "support/OpenedLinks.h"
#include "ui/widgets/UDButton.h"
#include "ui/widgets/UDSelectBox.h"

// Opens the settings window through the function view and works its pages by calling their
// callbacks with the controls already in the wanted state. Switches and the quality choice are
// checked against the shared settings manager, and the music switch against the audio engine. The
// notice tests hand the window ready-made HTTP responses and record which addresses it opens, or
// point the configured notice address at a local HTTP server and look at the request or at the
// page left after closing.
USING_NS_CC;
using namespace rolestest;

namespace {

class SettingsTest : public RolesWorldOn<uitest::ShippedWorld> {
protected:
    // The settings manager is shared between tests, so the values they rely on are put back here:
    // switches 0 and 9 off, quality 2. A test that changes another switch has to restore it
    // itself.
    void SetUp() override {
        RolesWorldOn<uitest::ShippedWorld>::SetUp();
        if (HasFatalFailure()) return;
        player_setting_manager::shared()->set_deny(0, false, false);
        player_setting_manager::shared()->set_deny(9, false, false);
        player_setting_manager::shared()->setQuality(2);
    }
    void TearDown() override {
        UIHandle::Instance()->closeViews();
        root()->removeAllChildrenWithCleanup(true);
        RolesWorldOn<uitest::ShippedWorld>::TearDown();
    }
    // The settings window as the function view's settings cell opens it.
    SettingView* openView() {
        // A missing menu or function view ends in null, which the callers assert on.
        MainMenuPage* menu = hud()->getMainMenuPage();
        if (!menu) return nullptr;
        menu->openViewForType(kViewFunction, 0);
        auto* functions = dynamic_cast<FunctionView*>(menu->getOpenedWindow());
        if (!functions) return nullptr;
        functions->vGridCellTouched(functions->getGrid(), functions->getGrid()->getCellAtIdx(FunctionView::kSettings));
        // The touched cell returns no window, so the result is read from the static pointer to the
        // open one.
        return SettingView::openedView;
    }
    system_game_setting* open() {
        SettingView* view = openView();
        // Null also when the window is showing some page other than the game settings.
        return view ? dynamic_cast<system_game_setting*>(view->getPage()) : nullptr;
    }
    // A switch's tag is also its number in the settings manager, so one number serves the box,
    // set_deny and is_deny.
    UDSelectBox* box(system_game_setting* page, int tag) { return dynamic_cast<UDSelectBox*>(page->getSwitches()->getChildByTag(tag)); }
};

}  // namespace

TEST_F(SettingsTest, SwitchesShowAndStoreTheSettingsAndTheMusicSwitchPauses) {
    // Stored before the window opens, because the switches take their first state from the
    // manager. A selected box means the setting is denied: 0 starts on, 9 off.
    player_setting_manager::shared()->set_deny(0, true, false);
    system_game_setting* page = open();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(SettingView::openedView, dynamic_cast<SettingView*>(page->getParent()));
    EXPECT_TRUE(box(page, 0)->isSelected());
    EXPECT_FALSE(box(page, 9)->isSelected());
    EXPECT_FALSE(page->getUserCenterBtn()->isVisible());

    // Music has to be playing first, or the check that the switch pauses it would pass without any
    // effect.
    CocosDenshion::SimpleAudioEngine::sharedEngine()->playBackgroundMusic("music/scene/1.ogg", true);
    // The callback stores the state it finds on the box, so the box is set before the call.
    box(page, 9)->setSelected(true);
    page->select_box_back(box(page, 9));
    EXPECT_TRUE(player_setting_manager::shared()->is_deny(9));
    EXPECT_FALSE(CocosDenshion::SimpleAudioEngine::sharedEngine()->isBackgroundMusicPlaying());
    box(page, 0)->setSelected(false);
    page->select_box_back(box(page, 0));
    EXPECT_FALSE(player_setting_manager::shared()->is_deny(0));
    // A listed map gives its music number; an unknown name gives 0.
    EXPECT_EQ(system_game_setting::musicOfMap("beimangshan"), 2);
    EXPECT_EQ(system_game_setting::musicOfMap("nowhere"), 0);
}

// Each case turns the music switch on and off again on a given map. Selecting the box denies
// music, and clearing it starts the track of the map the hero is on at that moment.
TEST_F(SettingsTest, UncheckingTheMusicSwitchPlaysTheCurrentMapsMusic) {
    system_game_setting* page = open();
    ASSERT_NE(page, nullptr);
    CocosDenshion::SimpleAudioEngine* audio = CocosDenshion::SimpleAudioEngine::sharedEngine();
    struct Case {
        const char* map;
        int music;  // 0: nothing plays
    };
    for (const Case& c : {Case{"hangzhou", 1}, Case{"xuelianshan", 2}, Case{"biwu7", 3}, Case{"lihunxiang", 3},
                          Case{"banghui", 1}, Case{"nowhere", 0}}) {
        // Silence first, so that a track left over from the previous case cannot satisfy this one.
        audio->stopBackgroundMusic();
        // The name must be in place before the switch is cleared, since it decides the track.
        map->setMapName(c.map);
        box(page, 9)->setSelected(true);
        page->select_box_back(box(page, 9));
        box(page, 9)->setSelected(false);
        page->select_box_back(box(page, 9));
        EXPECT_FALSE(player_setting_manager::shared()->is_deny(9));
        if (c.music == 0) {
            EXPECT_FALSE(audio->isBackgroundMusicPlaying()) << c.map;
            continue;
        }
        EXPECT_TRUE(audio->isBackgroundMusicPlaying()) << c.map;
        // rfind with position 0 matches only at the start of the path, so "music/scene/1.ogg"
        // passes for music 1. The extension is left open.
        EXPECT_EQ(audio->backgroundMusicPath().rfind("music/scene/" + std::to_string(c.music), 0), 0u)
            << c.map << ": " << audio->backgroundMusicPath();
    }
    expectLogLines();  // a map without music names no file
}

TEST_F(SettingsTest, TheShippedSettingsPageBindsItsSwitchesQualitiesAndClose) {
    // With one switch stored as on, a page that left every box cleared would fail the comparison
    // in the loop.
    player_setting_manager::shared()->set_deny(6, true, false);
    system_game_setting* page = open();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->getSwitches(), nullptr);
    std::vector<int> tags;
    CCArray* boxes = page->getSwitches()->getChildren();
    for (unsigned i = 0; boxes && i < boxes->count(); ++i) {
        // Every child of the switches node must be a select box; anything else ends the test here.
        auto* switchBox = dynamic_cast<UDSelectBox*>(boxes->objectAtIndex(i));
        ASSERT_NE(switchBox, nullptr);
        tags.push_back(switchBox->getTag());
        EXPECT_EQ(switchBox->isSelected(), player_setting_manager::shared()->is_deny(switchBox->getTag())) << switchBox->getTag();
    }
    // Sorting makes the check independent of the order in which the children were added. Numbers 7
    // and 8 have no switch on this page.
    std::sort(tags.begin(), tags.end());
    EXPECT_EQ(tags, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 9, 10, 11, 12})) << "every switch that changes something";
    EXPECT_TRUE(box(page, 6)->isSelected());
    // The touch area must be wider than the box itself.
    EXPECT_GT(box(page, 6)->getTouchRect().size.width, box(page, 6)->getContentSize().width) << "its caption takes the touch too";
    ASSERT_NE(page->getQualityNode(), nullptr);
    EXPECT_FALSE(page->getQualityNode()->isVisible());
    // The caption is a child of the button under a fixed tag, and the cast asks only for the label
    // interface, not for a certain label class.
    auto* caption = dynamic_cast<CCLabelProtocol*>(page->getQualityBtn()->getChildByTag(system_game_setting::kCaptionTag));
    ASSERT_NE(caption, nullptr);
    EXPECT_STREQ(caption->getString(), "Blue") << "the stored quality on the button";
    // The tag of the chosen entry is the quality number: 0 changes the caption from "Blue" to
    // "White" and is stored as 0.
    page->qualityMenuCallBack(page->getQualityNode()->getChildByTag(0));
    EXPECT_STREQ(caption->getString(), "White");
    EXPECT_EQ(player_setting_manager::shared()->getQuality(), 0);
    EXPECT_FALSE(page->getUserCenterBtn()->isVisible());
    stepFrames(45);  // popped in
    // The casts give both buttons one common type, which the braced list needs.
    for (CCNode* button : {static_cast<CCNode*>(page->getQualityBtn()), static_cast<CCNode*>(page->getCloseBtn())})
        EXPECT_TRUE(panelstest::shows(button, [this](const CCNode* n) { return drawn(n); }));
    ASSERT_NE(page->getCloseBtn(), nullptr);
    // SetUp resets only switches 0 and 9, so this one is cleared here for the tests that follow.
    player_setting_manager::shared()->set_deny(6, false, false);
}

TEST_F(SettingsTest, QualityChoiceIsStoredAndShownOnTheButton) {
    system_game_setting* page = open();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getChosenQuality(), 2);
    EXPECT_FALSE(page->getQualityNode()->isVisible());
    // The callback needs no sender. It brings up the list of qualities, and choosing an entry
    // stores the choice and hides the list again.
    page->qualityBtnCallBack(nullptr);
    EXPECT_TRUE(page->getQualityNode()->isVisible());
    page->qualityMenuCallBack(page->getQualityNode()->getChildByTag(1));
    EXPECT_EQ(player_setting_manager::shared()->getQuality(), 1);
    EXPECT_FALSE(page->getQualityNode()->isVisible());
}

// While touch is off the entry reports -1 in place of its tag. The tag itself is kept, so 7 comes
// back once touch is on.
TEST_F(SettingsTest, GreyMenuEntryAnswersNoTag) {
    SystemMenuChildern* entry = SystemMenuChildern::create();
    entry->setTag(7);
    entry->setIsTouch(false);
    EXPECT_EQ(entry->getTag(), -1);
    entry->setIsTouch(true);
    EXPECT_EQ(entry->getTag(), 7);
}

TEST_F(SettingsTest, NoticeAnswerWithoutABodyOpensNothing) {
    SettingView* view = openView();
    ASSERT_NE(view, nullptr);
    // Both objects are made with new and belong to the test, which releases the response first and
    // then the request it was built on.
    auto* request = new cocos2d::extension::CCHttpRequest();
    auto* response = new cocos2d::extension::CCHttpResponse(request);
    // Capturing covers only the callback, so the message found below must come from it. Reading
    // the captured text also ends the capture.
    testing::internal::CaptureStderr();
    view->responseNoticeView(nullptr, response);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("notice webpage not existing maybe"), std::string::npos);
    response->release();
    request->release();
}

TEST_F(SettingsTest, TheNoticeAnswerOpensItsAddressInTheWebView) {
    // The recorder has to exist before the callback runs in order to see what it opens.
    testpeer::OpenedLinks opened;
    SettingView* view = openView();
    ASSERT_NE(view, nullptr);
    auto* request = new cocos2d::extension::CCHttpRequest();
    auto* response = new cocos2d::extension::CCHttpResponse(request);
    // The body ends with a line break, as a text answer may; the opened address must come without
    // it.
    const std::string body = "https://notes.example/n/1.html\r\n";
    response->setResponseData(std::vector<char>(body.begin(), body.end()));
    view->responseNoticeView(nullptr, response);
    EXPECT_EQ(opened.urls(), std::vector<std::string>{"https://notes.example/n/1.html"});
    response->release();
    request->release();
}

TEST_F(SettingsTest, OnlyAWebAddressFromTheNoticeServiceIsOpened) {
    SettingView* view = openView();
    ASSERT_NE(view, nullptr);
    struct Case {
        const char* body;
        bool opened;
    };
    for (const Case& c : {Case{"http://notes.example/a.html", true}, Case{"HTTPS://notes.example/b", true},
                          Case{"javascript:alert(1)", false}, Case{"file:///data/data/game/secrets", false},
                          Case{"intent://scan/#Intent;scheme=zxing;end", false}, Case{"https://", false},
                          Case{"notes.example/c.html", false}, Case{"https://notes.example/d e", false}}) {
        // A new recorder for each case keeps the count to this body alone, either 0 or 1.
        testpeer::OpenedLinks opened;
        auto* request = new cocos2d::extension::CCHttpRequest();
        auto* response = new cocos2d::extension::CCHttpResponse(request);
        const std::string body = c.body;
        response->setResponseData(std::vector<char>(body.begin(), body.end()));
        view->responseNoticeView(nullptr, response);
        EXPECT_EQ(opened.urls().size(), c.opened ? 1u : 0u) << c.body;
        response->release();
        request->release();
    }
    expectLogLines();
}

TEST_F(SettingsTest, TheNoticeAddressCarriesTheServerCodeAsOneParameter) {
    testpeer::HttpServer http;
    // The handler may run on the server's own thread, so the list is only touched under this lock,
    // both there and in the checks below.
    std::mutex mutex;
    std::vector<std::string> queries;
    http.route("/notice", [&](const testpeer::HttpRequest& r) {
        std::lock_guard<std::mutex> lock(mutex);
        queries.push_back(r.query);
        // An empty 404 answer gives the window no address to open; the test is about the request
        // alone.
        return testpeer::HttpResponse::text(404, "");
    });
    // The configured address ends with the question mark, so the parameters follow it directly.
    const std::string config = "{\"gamenote\":\"" + http.url("/notice?") + "\"}";
    ASSERT_TRUE(Global::Instance()->applyConfig(config.data(), config.size()));
    // The code contains the characters that separate parameters, a slash, spaces and bytes outside
    // ASCII. Sent as it is, the first "&" would end the parameter after "s1".
    const std::string code = "s1&appCode=x/y z \xe9\xbe\x99=";
    // The getter returns a reference, so the id is assigned through it. This comes before the page
    // is shown, because the request carries the id.
    Global::Instance()->getChosenServerId() = code;
    SettingView* view = openView();
    ASSERT_NE(view, nullptr);
    view->showPage(kSettingPageNotice);
    // Waits for the answer and then steps frames, so that it is handled while the window and the
    // client still exist.
    cocos2d::extension::CCHttpClient::getInstance()->waitForAllResponses(60000);
    stepFrames(2);

    std::lock_guard<std::mutex> lock(mutex);
    ASSERT_EQ(queries.size(), 1u);
    const std::string& query = queries[0];
    EXPECT_EQ(query.find_first_of("/ "), std::string::npos) << query;
    // Has to hold before the prefix is cut off below; what remains is then the server code in its
    // escaped form.
    ASSERT_EQ(query.rfind("appCode=mirelo&serverCode=", 0), 0u) << query;
    const std::string raw = query.substr(std::strlen("appCode=mirelo&serverCode="));
    EXPECT_EQ(raw.find_first_of("&="), std::string::npos) << "one parameter: " << query;
    int length = 0;
    // curl allocates the decoded text and reports its length separately. Comparing it with the
    // original code shows that escaping lost nothing, and curl_free must release it.
    char* decoded = curl_easy_unescape(nullptr, raw.c_str(), static_cast<int>(raw.size()), &length);
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(std::string(decoded, static_cast<size_t>(length)), code);
    curl_free(decoded);
    // The client is dropped so that it does not carry over into later tests.
    cocos2d::extension::CCHttpClient::destroyInstance();
}

TEST_F(SettingsTest, ClosingTheNoticePageOrAFeedbackFormOverTheWindowBringsBackTheGameSettings) {
    testpeer::HttpServer http;
    // The empty answer keeps the notice page from opening anything, so only the closing is tested.
    http.route("/notice", [](const testpeer::HttpRequest&) { return testpeer::HttpResponse::text(404, ""); });
    const std::string config = "{\"gamenote\":\"" + http.url("/notice?") + "\"}";
    ASSERT_TRUE(Global::Instance()->applyConfig(config.data(), config.size()));
    SettingView* view = openView();
    ASSERT_NE(view, nullptr);
    stepFrames(1);

    view->showPage(kSettingPageNotice);
    // The window holds one page at a time; after showPage it must be the notice page.
    auto* notice = dynamic_cast<NoticeView*>(view->getPage());
    ASSERT_NE(notice, nullptr);
    // Closing replaces the window's page, so the notice pointer is not used after this call.
    notice->menuClicked(notice->getClose());
    EXPECT_NE(dynamic_cast<system_game_setting*>(view->getPage()), nullptr) << "the window is not left empty";
    stepFrames(1);

    // The feedback form is a window of its own over the settings: it closes, and they show the game page.
    view->showPage(kSettingPageNotice);
    UserSuggestions* form = UserSuggestions::createCCBNode();
    ASSERT_NE(form, nullptr);
    root()->addChild(form, 6);
    stepFrames(1);
    // Closing takes the form off its parent, which may drop the last reference. The extra one
    // keeps it alive until its parent has been checked, and the release below pairs with it.
    form->retain();
    form->muneCallBack(form->getClose());
    EXPECT_EQ(form->getParent(), nullptr);
    EXPECT_NE(dynamic_cast<system_game_setting*>(view->getPage()), nullptr);
    form->release();
    stepFrames(1);
    // The notice page was shown twice, so requests may still be under way. They are finished and
    // handled before the client is destroyed and the local server goes out of scope.
    cocos2d::extension::CCHttpClient::getInstance()->waitForAllResponses(60000);
    stepFrames(2);
    cocos2d::extension::CCHttpClient::destroyInstance();
}
