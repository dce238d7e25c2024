// The notice board: today's date over the game's notice text in a scrolling rich-text box. The
// server's notice fills it (a second notice replaces the text of the open board); any alert
// closes it. Read from the "NoticeView" layout.
#pragma once
#include <string>

#include "app/Singleton.h"
#include "ext/CCStandardLoaders.h"
#include "gfx/CCSprite.h"
#include "ui/UIHandle.h"
#include "ui/ccb/CcbObject.h"

namespace cocos2d {
class CCLabelTTF;
}
class UDButton;
class UDFormatText;

class NoticeView : public ccbClass<NoticeView, cocos2d::CCSprite>,
                   public UIHandleTouchDelegate,
                   public once_singleton<NoticeView> {
public:
    // Whether the game notice still opens after entering the game (the main page's shortcut flag);
    // closing the notice clears it.
    static inline bool showGameNoticeView = true;
    static constexpr const char* kClassName = "NoticeView";
    static constexpr const char* kFolder = "ccb/ccb";
    static constexpr const char* kAlertShown = "alertView show";
    static constexpr const char* kShortcutClose = "shortcut_UI_close";
    static constexpr int kTag = 555;
    static constexpr int kChildType = 2;
    static constexpr int kTextSize = 24;

    // Registers the loader, reads the layout and puts the text in; null when either fails.
    static NoticeView* createWithData(const std::string& text);
    // The server's notice: into the open board, or a new board in the middle of the screen,
    // shaded over the windows with the main page hidden.
    static void showServerNotice(const std::string& text);

    bool initWithData(const std::string& text);
    void menuClicked(cocos2d::CCObject* sender);
    void alertViewShowCallBack(cocos2d::CCObject* object);

    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;
    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override;

    cocos2d::CCLabelTTF* getNoticeDate() const { return noticeDate; }
    UDFormatText* getNoticeText() const { return noticeText; }
    UDButton* getClose() const { return close; }

    // "year-month-day" without leading zeros, as the date line shows it.
    static std::string dateText(int year, int month, int day);

private:
    cocos2d::CCLabelTTF* noticeDate = nullptr;
    UDFormatText* noticeText = nullptr;
    UDButton* close = nullptr;
    bool m_observing = false;
};

class NoticeViewLoader : public ccbClassLoader<NoticeView, NoticeViewLoader, cocos2d::extension::CCSpriteLoader> {};
