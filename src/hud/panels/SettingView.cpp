/*
 * Swaps the settings window between its game settings page and its notice page, and fetches the
 * address of the notice web page. showPage builds a page from its layout and puts it in place of
 * the last one. For the notice page it also sends a request, whose reply comes later to
 * responseNoticeView, which checks the address before the platform's web view gets it. openedView
 * points to the window only while it is in the scene.
 */
#include "hud/panels/SettingView.h"

#include <cctype>
#include <string>

#include "app/Global.h"
#include "app/GlobalUI.h"
#include "app/Strings.h"
#include "core/CCArray.h"
#include "entry/notice/NoticeView.h"
#include "entry/notice/SettingsReturn.h"
#include "ext/CCHttpResponse.h"
#include "hud/panels/system_game_setting.h"
#include "platform/WendrelSdkInterface.h"
#include "platform/account/BaseHttpUC.h"
#include "platform/account/HttpReq.h"
#include "ui/WaitingLayer.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
constexpr float kNoticeWaitSeconds = 30;
}  // namespace

SettingView* SettingView::create() {
    auto* view = new SettingView();
    if (!view->init()) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    view->showPage(kSettingPageGame);
    return view;
}

void SettingView::onEnter() {
    CCLayer::onEnter();
    openedView = this;
    // The notice page and the feedback form bring the window back to its game settings page.
    settingsreturn::setOpener([] {
        // Looked up at call time rather than captured, so a call after the window has closed
        // returns false instead of using a dead pointer.
        SettingView* view = SettingView::openedView;
        if (!view) return false;
        view->showPage(kSettingPageGame);
        return true;
    });
}

void SettingView::onExit() {
    // A window that entered later has already taken openedView over, and its pointer must survive
    // this exit.
    if (openedView == this) openedView = nullptr;
    CCLayer::onExit();
}

void SettingView::showPage(int kind) {
    CCNode* page = nullptr;
    if (kind == kSettingPageNotice) {
        registerLayoutClass<NoticeViewLoader>(NoticeView::kClassName);
        page = ccb::readLayout(NoticeView::kClassName, "ccb/ccb");
        sendOpenNoticeView();
    } else if (kind == kSettingPageGame) {
        registerLayoutClass<system_game_settingLoader>(system_game_setting::kClassName);
        page = ccb::readLayout(system_game_setting::kClassName, system_game_setting::kFolder);
    }
    // An unknown kind or a failed layout leaves the shown page in place: the old page goes only
    // once its successor exists.
    if (!page) return;
    removeAllChildrenWithCleanup(true);
    page->ignoreAnchorPointForPosition(false);
    page->setAnchorPoint(CCPoint(0.5f, 0.5f));
    page->setPosition(ScreenCenter());
    addChild(page);
    m_page = page;
}

CCNode* SettingView::tabBarSelectAtIndex(UDTabBar* bar, int index) {
    if (index == 1 && openedView) openedView->showPage(kSettingPageGame);
    return nullptr;
}

std::string SettingView::noticeUrl(const std::string& base, const std::string& serverCode) {
    // The server code comes from the account centre: encoded, so it stays one parameter.
    return base + "appCode=mirelo&serverCode=" + BaseHttpUCReq::urlEncode(serverCode);
}

void SettingView::sendOpenNoticeView() {
    WaitingLayer* waiting = WaitingLayer::instance();
    waiting->show(Strings::shared()->strForKey("connectServer"), kNoticeWaitSeconds);
    waiting->setTouchEnabled(false);
    const std::string url = noticeUrl(Global::shared()->getGameNoteUrl(), Global::shared()->getChosenServerId());
    CCLog("SettingView::sendOpenNoticeView reqUrl = %s", url.c_str());
    CCLog("notice URL : %s", url.c_str());
    HttpReq::sendGetReq(url, this, httpresponse_selector(SettingView::responseNoticeView));
}

void SettingView::responseNoticeView(CCHttpClient* client, CCHttpResponse* response) {
    // Hidden before the checks, so each early return below also ends the wait.
    if (WaitingLayer* waiting = WaitingLayer::existing()) waiting->hide();
    std::vector<char>* body = response ? response->getResponseData() : nullptr;
    if (!body || body->empty()) {
        CCLog("notice webpage not existing maybe");
        return;
    }
    std::string address(body->begin(), body->end());
    // A page's address often ends with a line break, which is no part of the address.
    while (!address.empty() && (address.back() == '\n' || address.back() == '\r' || address.back() == ' ')) {
        address.pop_back();
    }
    CCLog("str = %s", address.c_str());
    if (!isWebAddress(address)) {
        // The web view would run any scheme it is given; the notice page is a web page.
        CCLog("notice address is not a web page, not opened");
        return;
    }
    WendrelSdkInterface::toOpenWebviewUrl(address);
}

// With the scheme written HTTPS the separator is found at 5, the scheme is lowered to https and
// the host starts at 8. A slash at 8 would make hostEnd equal hostStart, an empty host, which is
// refused. Trailing line breaks must be trimmed by the caller, since the last loop refuses them.
bool SettingView::isWebAddress(const std::string& address) {
    std::string scheme;
    const size_t colon = address.find("://");
    if (colon == std::string::npos) return false;
    for (size_t i = 0; i < colon; ++i) scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(address[i])));
    if (scheme != "http" && scheme != "https") return false;
    const size_t hostStart = colon + 3;
    const size_t hostEnd = address.find_first_of("/?#", hostStart);
    if ((hostEnd == std::string::npos ? address.size() : hostEnd) == hostStart) return false;
    // Unsigned, so bytes from 0x80 up are not read as negative and refused as control characters.
    for (unsigned char c : address) {
        if (c <= ' ' || c == 0x7f) return false;
    }
    return true;
}
