// The window of the hero's own gang: a hint with join and create buttons without a gang, else a bar
// of five segments, each loading one page; and its information page (notice, level-up, donation).
#pragma once
#include <string>
#include <vector>

#include "app/AlertMsg.h"
#include "app/Singleton.h"
#include "features/quests/guide/GuideWindows.h"
#include "ext/CCStandardLoaders.h"
#include "gfx/CCSprite.h"
#include "net/records/GangRecords.h"
#include "ui/InputView.h"
#include "ui/UIHandle.h"
#include "ui/ccb/CcbObject.h"
#include "ui/widgets/UDStackSegment.h"

namespace cocos2d {
class CCLabelTTF;
}
class UDButton;
class UDFormatText;

namespace ganglayout {
// The open gang window, or the tab bar holding it; null when it is not open. Windows over it hide it.
cocos2d::CCNode* gangWindowShown();
}  // namespace ganglayout

// The base of the gang window's pages.
class MyGangSegView : public cocos2d::CCNode {
public:
    // The gang record (a GangPojo) the window last received.
    virtual void reloadView(void* gang) {}
};

class MyGang : public ccbClass<MyGang, cocos2d::CCSprite>,
               public once_singleton<MyGang>,
               public UDStackSegmentDelegate,
               public UIHandleTouchDelegate,
               public guide::MyGang {
public:
    using once_singleton<MyGang>::singleton;
    static constexpr const char* kClassName = "MyGang";
    static constexpr int kPageCount = 5;
    static constexpr int kGangListTab = 1;

    static MyGang* createFromLayout();
    ~MyGang() override;

    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;
    void onExit() override;
    bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;

    // The gang details arrived: post holders to the store, the page shown reloads (or page 0 opens).
    void setGangInfo(const GangPojo& gang, const std::vector<int32_t>& postHolders);
    // Above 100: page index / 100 with the sub-page index % 100.
    void openSegByIndex(int index);
    GangPojo getGangInfo() const { return m_gang; }
    // The tutorial waits for a page of the window.
    bool isPageOpen() override { return m_page != nullptr; }
    void segmentChoosedAtIndexCallback(UDStackSegment* segment, int index) override;

    void joinClicked(cocos2d::CCObject* sender = nullptr);
    void createClicked(cocos2d::CCObject* sender = nullptr);
    int getShownPage() const { return m_pageIndex; }
    cocos2d::CCNode* getShownPage(int) const { return m_page; }
    cocos2d::CCNode* getTipNode() const { return m_tipNode; }

private:
    void closeClicked(cocos2d::CCObject* sender);
    void showTip();
    static cocos2d::CCNode* loadPage(int page, int subPage);

    GangPojo m_gang;
    int m_pageIndex = -1;
    UDStackSegment* m_segmentBar = nullptr;
    cocos2d::CCNode* m_page = nullptr;
    UDButton* m_close = nullptr;
    cocos2d::CCNode* m_tipNode = nullptr;
    UDButton* m_joinGangBtn = nullptr;
    UDButton* m_createGangBtn = nullptr;
};

class MyGang_info : public ccbClass<MyGang_info, MyGangSegView>,
                    public once_singleton<MyGang_info>,
                    public InputViewDelegate,
                    public AlertViewDelegate,
                    public guide::MyGang_info {
public:
    using once_singleton<MyGang_info>::singleton;
    static constexpr const char* kClassName = "MyGang_info";
    static constexpr int kNoticeLimit = 80;
    static constexpr int kNoticeFontSize = 18;
    static constexpr int kLevelUpAlertTag = 1;
    static constexpr int kDonationTag = 222;
    static constexpr int kLevelUpOperation = 6;

    static MyGang_info* createFromLayout();

    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;
    void onEnter() override;
    void onExit() override;

    void reloadView(void* gang) override;
    void setNotice(const std::string& text);
    const std::string& getNotice() const { return m_notice; }

    void noticeClicked(cocos2d::CCObject* sender = nullptr);
    void noticeInputFinished(const std::string& text, int32_t flag);
    void levelUpClicked(cocos2d::CCObject* sender = nullptr);
    void donationClicked(cocos2d::CCObject* sender = nullptr);
    void alertViewCallback(AlertMsg& msg, kAlertBtnType button) override;
    void inputViewResultCallBack(cocos2d::CCObject* result) override;
    // The amount a donation text stands for, or 0 when it names none (or more than an int32 holds).
    static int32_t donationAmount(const std::string& text);

    cocos2d::CCLabelTTF* label(const char* member) const;
    UDButton* getNoticeButton() const { return m_noticeBtn; }
    UDButton* getLevelUpButton() const { return m_levelUpBtn; }

private:
    int32_t m_gangId = -1;
    int32_t m_level = 0;
    int32_t m_prosper = 0;
    int32_t m_prosperNeed = 0;
    int32_t m_funds = 0;
    int32_t m_fundsNeed = 0;
    std::string m_notice;
    cocos2d::CCLabelTTF* m_labels[6] = {};
    UDFormatText* m_noticeBox = nullptr;
    UDButton* m_noticeBtn = nullptr;
    UDButton* m_levelUpBtn = nullptr;
    UDButton* m_donationBtn = nullptr;
};

class MyGangLoader : public ccbClassLoader<MyGang, MyGangLoader, cocos2d::extension::CCSpriteLoader> {};
class MyGang_infoLoader : public ccbClassLoader<MyGang_info, MyGang_infoLoader, cocos2d::extension::CCNodeLoader> {};
