/*
 * Shows the notice board and fills it with text and today's date. A notice goes into the board
 * that is already open, or else a new one is read from its layout and put in the middle of the
 * screen. While on stage the board listens for alerts and takes itself down when one appears. The
 * close button and the alert both end in onExit, which stops the listening and reports the first
 * close.
 */
#include "entry/notice/NoticeView.h"

#include "app/GlobalUI.h"
#include "entry/notice/SettingsReturn.h"
#include "core/CCDirector.h"
#include "core/CCNotificationCenter.h"
#include "gfx/CCLabelTTF.h"
#include "platform/WendrelSdkInterface.h"
#include "ui/widgets/UDButton.h"
#include "ui/widgets/UDFormatText.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
constexpr const char* kSourceName = "NoticeView.cpp";
}  // namespace

std::string NoticeView::dateText(int year, int month, int day) {
    return std::to_string(year) + "-" + std::to_string(month) + "-" + std::to_string(day);
}

NoticeView* NoticeView::createWithData(const std::string& text) {
    CCLog("notice: %s", text.c_str());
    registerLayoutClass<NoticeViewLoader>(kClassName);
    NoticeView* view = createFile(kClassName, kFolder);
    if (!view || !view->initWithData(text)) return nullptr;
    return view;
}

void NoticeView::showServerNotice(const std::string& text) {
    // Just the text is replaced here; the date stays as it was when the board was loaded.
    if (NoticeView* open = once_singleton<NoticeView>::singleton) {
        open->initWithData(text);
        return;
    }
    NoticeView* view = createWithData(text);
    if (!view) return;
    view->setPosition(ScreenCenter());
    UIHandle::Instance()->addChildWithShader(view, kTag, 0, true, kChildType, true);
}

bool NoticeView::initWithData(const std::string& text) {
    // A layout without the text box still counts as success, so the board opens without text.
    if (noticeText) noticeText->setText(text, true, kTextSize);
    return true;
}

bool NoticeView::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    CCB_MEMBER_ASSIGN("noticeDate", CCLabelTTF, noticeDate)
    CCB_MEMBER_ASSIGN("noticeText", UDFormatText, noticeText)
    CCB_MEMBER_ASSIGN("close", UDButton, close)
    return false;
}

// Fills in what the layout has assigned by now. Each missing part is logged and skipped, so the
// board still opens without it.
void NoticeView::onNodeLoaded(CCNode* pNode, CCNodeLoader* pNodeLoader) {
    if (noticeDate) {
        const WendrelTimeParam now = WendrelSdkInterface::getSystemTimeParam();
        noticeDate->setString(dateText(now.year, now.month, now.day).c_str());
    } else {
        CCLog("%s function:%s line:%d", kSourceName, __FUNCTION__, __LINE__);
    }
    if (!noticeText) CCLog("%s function:%s line:%d", kSourceName, __FUNCTION__, __LINE__);
    if (close) {
        close->registerMenuHandler(this, menu_selector(NoticeView::menuClicked));
    } else {
        CCLog("%s function:%s line:%d", kSourceName, __FUNCTION__, __LINE__);
    }
}

void NoticeView::onEnter() {
    CCSprite::onEnter();
    CCNotificationCenter::sharedNotificationCenter()->addObserver(
        this, callfuncO_selector(NoticeView::alertViewShowCallBack), kAlertShown, nullptr);
    m_observing = true;
}

void NoticeView::onExit() {
    // The flag pairs each removal with an earlier registration, so an exit without one removes
    // nothing.
    if (m_observing) {
        CCNotificationCenter::sharedNotificationCenter()->removeObserver(this, kAlertShown);
        m_observing = false;
    }
    if (showGameNoticeView) {
        // Cleared before posting, because observers run inside the post and must already see the
        // new value. The flag is static, so boards closed later post nothing unless it is set
        // again.
        showGameNoticeView = false;
        CCNotificationCenter::sharedNotificationCenter()->postNotification(kShortcutClose, this);
    }
    CCSprite::onExit();
}

// Claims just the touches that fall on the board.
bool NoticeView::ccTouchBegan(CCTouch* touch, CCEvent* event) { return isContainTouch(this, touch); }

void NoticeView::alertViewShowCallBack(CCObject* object) {
    // Removed after this call: the notification centre is still walking its observers.
    retain();
    // The retain and this delayed release keep the board alive until the pool drains, as its
    // parent may hold the last reference.
    autorelease();
    removeFromParentAndCleanup(true);
}

void NoticeView::menuClicked(CCObject* sender) {
    auto* button = dynamic_cast<UDButton*>(sender);
    // Senders that aren't a UDButton, or that carry a tag other than 0, are ignored.
    if (!button || button->getTag() != 0) return;
    retain();
    autorelease();
    // As the settings window's notice page, closing shows its game settings page in this page's
    // place; a board over the window still closes itself, or it could never be closed.
    settingsreturn::showGameSettings();
    // Checked after the call above, so a board that has left its parent by then isn't removed
    // again.
    if (getParent()) removeFromParentAndCleanup(true);
}
