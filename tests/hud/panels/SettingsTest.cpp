// The game settings page: switches show and store the player's settings, the music switch pauses
// the music, and a quality choice is stored and shown on the quality button.
#include <curl/curl.h>
#include <gtest/gtest.h>

#include <algorithm>

#include <cstring>
#include <fstream>
#include <iterator>
#include <mutex>

#include "HudFrames.h"
#include "LayoutBuilder.h"
#include "RolesWorld.h"
#include "ext/CCHttpRequest.h"
#include "ext/CCHttpResponse.h"
#include "ext/SimpleAudioEngine.h"
#include "app/Global.h"
#include "entry/notice/NoticeView.h"
#include "entry/notice/UserSuggestions.h"
#include "ext/CCHttpClient.h"
#include "gfx/CCImage.h"
#include "httpserver/HttpServer.h"
#include "gfx/CCLabelBMFont.h"
#include "hud/panels/SettingView.h"
#include "hud/panels/SystemMenuChildern.h"
#include "hud/panels/system_game_setting.h"
#include "resources/ResManager.h"
#include "support/OpenedLinks.h"
#include "ui/widgets/UDButton.h"
#include "ui/widgets/UDSelectBox.h"

USING_NS_CC;
using namespace rolestest;

namespace {

constexpr const char* kFont = "font/font_label.fnt";

class SettingsTest : public RolesWorld {
protected:
    void SetUp() override {
        RolesWorld::SetUp();
        for (const char* frame : {"button.png", UDSelectBox::kChosenFrame, UDSelectBox::kUnchosenFrame}) hudtest::addFrame(frame, 40, 40);
        writeFont();
        registerLayoutClass<UDButtonLoader>("UDButton");
        registerLayoutClass<UDSelectBoxLoader>("UDSelectBox");
        auto caption = [](const char* text) { return LayoutNode("CCLabelBMFont").tag(1).prop("fntFile", kFont).prop("string", text); };
        LayoutNode boxes("CCNode");
        boxes.member("check_bag_");
        boxes.child(LayoutNode("UDSelectBox").member("ccb_select_box_").tag(0).position(100, 500).prop("frame", UDSelectBox::kChosenFrame));
        boxes.child(LayoutNode("UDSelectBox").member("ccb_select_box_").tag(9).position(100, 400).prop("frame", UDSelectBox::kChosenFrame));
        LayoutNode qualities("CCNode");
        qualities.member("qualityNode").position(600, 300).contentSize(200, 120);
        qualities.child(LayoutNode("UDButton").member("qualityMenu").tag(1).position(50, 30).prop("frame", "button.png").child(caption("1")));
        qualities.child(LayoutNode("UDButton").member("qualityMenu").tag(2).position(50, 90).prop("frame", "button.png").child(caption("2")));
        LayoutNode root(system_game_setting::kClassName);
        root.contentSize(960, 640).child(boxes).child(qualities)
            .child(LayoutNode("UDButton").member("qualityBtn").position(600, 200).prop("frame", "button.png").child(caption("0")))
            .child(LayoutNode("UDButton").member("userCenterBtn").position(800, 100).prop("frame", "button.png"));
        writeFile("ccb/ccb/system_game_setting.ccbi", LayoutBuilder(root).text());
        player_setting_manager::shared()->set_deny(0, false, false);
        player_setting_manager::shared()->set_deny(9, false, false);
        player_setting_manager::shared()->setQuality(2);
    }
    void TearDown() override {
        root()->removeAllChildrenWithCleanup(true);
        RolesWorld::TearDown();
    }
    void writeFont() {
        std::string fnt = "info face=\"d\" size=20\ncommon lineHeight=20 base=16 scaleW=128 scaleH=32 pages=1\npage id=0 file=\"label.png\"\n";
        const std::string chars = "0123456789";
        fnt += "chars count=" + std::to_string(chars.size()) + "\n";
        int x = 0;
        for (char c : chars) {
            fnt += "char id=" + std::to_string(int(c)) + " x=" + std::to_string(x) + " y=0 width=8 height=20 xoffset=0 yoffset=0 xadvance=10 page=0 chnl=0\n";
            x += 8;
        }
        writeFile(kFont, fnt);
        std::vector<unsigned char> pixels(128 * 32 * 4, 255);
        CCImage image;
        ASSERT_TRUE(image.initWithImageData(pixels.data(), static_cast<int>(pixels.size()), CCImage::kFmtRawData, 128, 32));
        ASSERT_TRUE(image.saveToFile((resourceRoot() + "font/label.png").c_str(), false));
    }
    system_game_setting* open() {
        SettingView* view = SettingView::create();
        if (!view) return nullptr;
        root()->addChild(view, 5);
        return dynamic_cast<system_game_setting*>(view->getPage());
    }
    UDSelectBox* box(system_game_setting* page, int tag) { return dynamic_cast<UDSelectBox*>(page->getSwitches()->getChildByTag(tag)); }
};

}  // namespace

TEST_F(SettingsTest, SwitchesShowAndStoreTheSettingsAndTheMusicSwitchPauses) {
    player_setting_manager::shared()->set_deny(0, true, false);
    system_game_setting* page = open();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(SettingView::openedView, dynamic_cast<SettingView*>(page->getParent()));
    EXPECT_TRUE(box(page, 0)->isSelected());
    EXPECT_FALSE(box(page, 9)->isSelected());
    EXPECT_FALSE(page->getUserCenterBtn()->isVisible());

    CocosDenshion::SimpleAudioEngine::sharedEngine()->playBackgroundMusic("music/scene/1.ogg", true);
    box(page, 9)->setSelected(true);
    page->select_box_back(box(page, 9));
    EXPECT_TRUE(player_setting_manager::shared()->is_deny(9));
    EXPECT_FALSE(CocosDenshion::SimpleAudioEngine::sharedEngine()->isBackgroundMusicPlaying());
    box(page, 0)->setSelected(false);
    page->select_box_back(box(page, 0));
    EXPECT_FALSE(player_setting_manager::shared()->is_deny(0));
    EXPECT_EQ(system_game_setting::musicOfMap("beimangshan"), 2);
    EXPECT_EQ(system_game_setting::musicOfMap("nowhere"), 0);
}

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
        audio->stopBackgroundMusic();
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
        EXPECT_EQ(audio->backgroundMusicPath().rfind("music/scene/" + std::to_string(c.music), 0), 0u)
            << c.map << ": " << audio->backgroundMusicPath();
    }
    expectLogLines();  // a map without music names no file
}

TEST_F(SettingsTest, TheShippedSettingsPageBindsItsSwitchesQualitiesAndClose) {
    std::ifstream shipped(std::string(CLIENT_SOURCE_DIR) + "/res/ccb/ccb/system_game_setting.ccbi", std::ios::binary);
    writeFile("ccb/ccb/system_game_setting.ccbi", std::string(std::istreambuf_iterator<char>(shipped), {}));
    player_setting_manager::shared()->set_deny(6, true, false);
    system_game_setting* page = open();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->getSwitches(), nullptr);
    std::vector<int> tags;
    CCArray* boxes = page->getSwitches()->getChildren();
    for (unsigned i = 0; boxes && i < boxes->count(); ++i) {
        auto* switchBox = dynamic_cast<UDSelectBox*>(boxes->objectAtIndex(i));
        ASSERT_NE(switchBox, nullptr);
        tags.push_back(switchBox->getTag());
        EXPECT_EQ(switchBox->isSelected(), player_setting_manager::shared()->is_deny(switchBox->getTag())) << switchBox->getTag();
    }
    std::sort(tags.begin(), tags.end());
    EXPECT_EQ(tags, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 9, 10, 11, 12})) << "every switch that changes something";
    EXPECT_TRUE(box(page, 6)->isSelected());
    EXPECT_GT(box(page, 6)->getTouchRect().size.width, box(page, 6)->getContentSize().width) << "its caption takes the touch too";
    ASSERT_NE(page->getQualityNode(), nullptr);
    EXPECT_FALSE(page->getQualityNode()->isVisible());
    auto* caption = dynamic_cast<CCLabelProtocol*>(page->getQualityBtn()->getChildByTag(system_game_setting::kCaptionTag));
    ASSERT_NE(caption, nullptr);
    EXPECT_STREQ(caption->getString(), "Blue") << "the stored quality on the button";
    page->qualityMenuCallBack(page->getQualityNode()->getChildByTag(0));
    EXPECT_STREQ(caption->getString(), "White");
    EXPECT_EQ(player_setting_manager::shared()->getQuality(), 0);
    EXPECT_FALSE(page->getUserCenterBtn()->isVisible());
    ASSERT_NE(page->getCloseBtn(), nullptr);
    player_setting_manager::shared()->set_deny(6, false, false);
}

TEST_F(SettingsTest, QualityChoiceIsStoredAndShownOnTheButton) {
    system_game_setting* page = open();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getChosenQuality(), 2);
    EXPECT_FALSE(page->getQualityNode()->isVisible());
    page->qualityBtnCallBack(nullptr);
    EXPECT_TRUE(page->getQualityNode()->isVisible());
    page->qualityMenuCallBack(page->getQualityNode()->getChildByTag(1));
    EXPECT_EQ(player_setting_manager::shared()->getQuality(), 1);
    EXPECT_FALSE(page->getQualityNode()->isVisible());
}

TEST_F(SettingsTest, GreyMenuEntryAnswersNoTag) {
    SystemMenuChildern* entry = SystemMenuChildern::create();
    entry->setTag(7);
    entry->setIsTouch(false);
    EXPECT_EQ(entry->getTag(), -1);
    entry->setIsTouch(true);
    EXPECT_EQ(entry->getTag(), 7);
}

TEST_F(SettingsTest, NoticeAnswerWithoutABodyOpensNothing) {
    SettingView* view = SettingView::create();
    ASSERT_NE(view, nullptr);
    root()->addChild(view, 5);
    auto* request = new cocos2d::extension::CCHttpRequest();
    auto* response = new cocos2d::extension::CCHttpResponse(request);
    testing::internal::CaptureStderr();
    view->responseNoticeView(nullptr, response);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("notice webpage not existing maybe"), std::string::npos);
    response->release();
    request->release();
}

TEST_F(SettingsTest, TheNoticeAnswerOpensItsAddressInTheWebView) {
    testpeer::OpenedLinks opened;
    SettingView* view = SettingView::create();
    ASSERT_NE(view, nullptr);
    root()->addChild(view, 5);
    auto* request = new cocos2d::extension::CCHttpRequest();
    auto* response = new cocos2d::extension::CCHttpResponse(request);
    const std::string body = "https://notes.example/n/1.html\r\n";
    response->setResponseData(std::vector<char>(body.begin(), body.end()));
    view->responseNoticeView(nullptr, response);
    EXPECT_EQ(opened.urls(), std::vector<std::string>{"https://notes.example/n/1.html"});
    response->release();
    request->release();
}

TEST_F(SettingsTest, OnlyAWebAddressFromTheNoticeServiceIsOpened) {
    SettingView* view = SettingView::create();
    ASSERT_NE(view, nullptr);
    root()->addChild(view, 5);
    struct Case {
        const char* body;
        bool opened;
    };
    for (const Case& c : {Case{"http://notes.example/a.html", true}, Case{"HTTPS://notes.example/b", true},
                          Case{"javascript:alert(1)", false}, Case{"file:///data/data/game/secrets", false},
                          Case{"intent://scan/#Intent;scheme=zxing;end", false}, Case{"https://", false},
                          Case{"notes.example/c.html", false}, Case{"https://notes.example/d e", false}}) {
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
    std::mutex mutex;
    std::vector<std::string> queries;
    http.route("/notice", [&](const testpeer::HttpRequest& r) {
        std::lock_guard<std::mutex> lock(mutex);
        queries.push_back(r.query);
        return testpeer::HttpResponse::text(404, "");
    });
    const std::string config = "{\"gamenote\":\"" + http.url("/notice?") + "\"}";
    ASSERT_TRUE(Global::Instance()->applyConfig(config.data(), config.size()));
    const std::string code = "s1&appCode=x/y z \xe9\xbe\x99=";
    Global::Instance()->getChosenServerId() = code;
    std::ifstream shipped(std::string(CLIENT_SOURCE_DIR) + "/res/ccb/ccb/NoticeView.ccbi", std::ios::binary);
    writeFile("ccb/ccb/NoticeView.ccbi", std::string(std::istreambuf_iterator<char>(shipped), {}));
    ResManager::registerCCBClass();
    SettingView* view = SettingView::create();
    ASSERT_NE(view, nullptr);
    root()->addChild(view, 5);
    view->showPage(kSettingPageNotice);
    cocos2d::extension::CCHttpClient::getInstance()->waitForAllResponses(60000);
    stepFrames(2);

    std::lock_guard<std::mutex> lock(mutex);
    ASSERT_EQ(queries.size(), 1u);
    const std::string& query = queries[0];
    EXPECT_EQ(query.find_first_of("/ "), std::string::npos) << query;
    ASSERT_EQ(query.rfind("appCode=mirelo&serverCode=", 0), 0u) << query;
    const std::string raw = query.substr(std::strlen("appCode=mirelo&serverCode="));
    EXPECT_EQ(raw.find_first_of("&="), std::string::npos) << "one parameter: " << query;
    int length = 0;
    char* decoded = curl_easy_unescape(nullptr, raw.c_str(), static_cast<int>(raw.size()), &length);
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(std::string(decoded, static_cast<size_t>(length)), code);
    curl_free(decoded);
    cocos2d::extension::CCHttpClient::destroyInstance();
}

TEST_F(SettingsTest, ClosingTheNoticePageOrAFeedbackFormOverTheWindowBringsBackTheGameSettings) {
    testpeer::HttpServer http;
    http.route("/notice", [](const testpeer::HttpRequest&) { return testpeer::HttpResponse::text(404, ""); });
    const std::string config = "{\"gamenote\":\"" + http.url("/notice?") + "\"}";
    ASSERT_TRUE(Global::Instance()->applyConfig(config.data(), config.size()));
    for (const char* layout : {"ccb/ccb/NoticeView.ccbi", "ccb/ccb/UserSuggestions.ccbi"}) {
        std::ifstream shipped(std::string(CLIENT_SOURCE_DIR) + "/res/" + layout, std::ios::binary);
        writeFile(layout, std::string(std::istreambuf_iterator<char>(shipped), {}));
    }
    ResManager::registerCCBClass();
    SettingView* view = SettingView::create();
    ASSERT_NE(view, nullptr);
    root()->addChild(view, 5);
    stepFrames(1);

    view->showPage(kSettingPageNotice);
    auto* notice = dynamic_cast<NoticeView*>(view->getPage());
    ASSERT_NE(notice, nullptr);
    notice->menuClicked(notice->getClose());
    EXPECT_NE(dynamic_cast<system_game_setting*>(view->getPage()), nullptr) << "the window is not left empty";
    stepFrames(1);

    // The feedback form is a window of its own over the settings: it closes, and they show the game page.
    view->showPage(kSettingPageNotice);
    UserSuggestions* form = UserSuggestions::createCCBNode();
    ASSERT_NE(form, nullptr);
    root()->addChild(form, 6);
    stepFrames(1);
    form->retain();
    form->muneCallBack(form->getClose());
    EXPECT_EQ(form->getParent(), nullptr);
    EXPECT_NE(dynamic_cast<system_game_setting*>(view->getPage()), nullptr);
    form->release();
    stepFrames(1);
    cocos2d::extension::CCHttpClient::getInstance()->waitForAllResponses(60000);
    stepFrames(2);
    cocos2d::extension::CCHttpClient::destroyInstance();
}
