// The gang window's activities page: the gang's three timed activities (the lava cave, the gang war
// with its sign-up, the escort cart), their state, countdown and buttons, all from the server.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/Singleton.h"
#include "ext/CCStandardLoaders.h"
#include "features/gangs/ui/MyGang.h"
#include "net/messages/ScenePanelMessages.h"
#include "net/records/ClientTradeItem.h"
#include "ui/ccb/CcbObject.h"
#include "ui/widgets/UDPageCell.h"
#include "ui/widgets/UDPageView.h"
#include "ui/widgets/UDStackSegment.h"

namespace cocos2d {
class CCLabelTTF;
class CCSprite;
}  // namespace cocos2d
class UDButton;
class UDFormatText;

// Acts as delegate for the segment bar, the cart's page view and the reward cells. It does not
// override reloadView; the gang level is read from MyGang::singleton when needed.
class MyGang_active : public ccbClass<MyGang_active, MyGangSegView>,
                      public once_singleton<MyGang_active>,
                      public UDStackSegmentDelegate,
                      public UDPageCellDelegate,
                      public UDPageViewDelegate {
public:
    using once_singleton<MyGang_active>::singleton;
    static constexpr const char* kClassName = "MyGang_active";
    static constexpr int kSegmentCount = 3;
    // Node tags given to the buttons in the layout. Values from 1 to kLastRequestTag are sent to
    // the server as they are, so renumbering them changes the request; the three after it are
    // handled by gangBtnCallBack in separate branches.
    enum Tag {
        kRongYanDongTag = 11,
        kSignUpTag = 12,
        kGangWarTag = 13,
        kLastRequestTag = 16,
        kWalkToCartTag = 17,
        kTeleportTag = 18,
        kHelpTag = 19,
    };
    // The kinds used in state requests and replies. They are not segment indices: segment 1 uses
    // kinds 1 and 2, and the cart, segment 2, is kind 3.
    enum Kind : int8_t { kRongYanDongKind = 0, kGangWarKind = 1, kSignUpKind = 2, kDartCarKind = 3 };
    // Help id of segment 0; the segment index is added to it, so the three activities take 17 to
    // 19 and the help button's 20 follows.
    static constexpr int kFirstHelpId = 17;
    static constexpr int kButtonHelpId = 20;
    // Tag of the caption node inside the sign-up button, through which its text is changed.
    static constexpr int kLabelTag = 1;
    static constexpr const char* kWarFrame = "kaizhanzhong.png";
    static constexpr const char* kRestFrame = "xiuzhanzhong.png";

    static MyGang_active* createFromLayout();
    ~MyGang_active() override;

    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;
    void onEnter() override;
    void onExit() override;

    // The window was asked to open this page on an activity.
    void changeSeqFromOutSide(int index);
    // Loads an activity without moving the bar's highlight; changeSeqFromOutSide does both.
    void changeSegByIdx(int index);
    void segmentChoosedAtIndexCallback(UDStackSegment* segment, int index) override;

    // GET_GANG_BUTTON_STATE_RES; times are server milliseconds.
    void resetActiveState(int8_t kind, int8_t state, int64_t start, int64_t end);
    // GET_DESC_RES.
    void resetActiveInfo(int32_t id, const std::string& text);
    // DARTCAR_WIN_INFO_RES; the page keeps copies of what it uses.
    void resetDartCarInfo(int8_t robOpen, int8_t cartButton, int8_t unused, int32_t seconds,
                          const std::vector<int32_t>& health, const std::vector<std::unique_ptr<YunDartReward>>& rewards,
                          const std::string& map, int16_t x, int16_t y);

    void gangBtnCallBack(cocos2d::CCObject* sender);
    void changePageCallBack(cocos2d::CCObject* sender);
    void pageChangeCallBack(UDPageView* view, int page) override;
    void cellTouchedForTimes(UDPageCell* cell, int times) override;
    // Scheduled once a second by addTimer while a countdown runs; dt is in seconds, m_leftTime in
    // milliseconds.
    void timerScheduler(float dt);

    int getCurSeg() const { return m_curSeg; }
    int getCurPage() const { return m_curPage; }
    int getPageCount() const { return m_pageCount; }
    int64_t getLeftTime() const { return m_leftTime; }
    // Returns the first button with this tag, or null.
    UDButton* button(int tag) const;
    UDStackSegment* getSegmentView() const { return m_segmentView; }
    UDPageView* getCartPageView() const { return m_cartPageView; }
    UDFormatText* getTextView() const { return m_textView; }
    cocos2d::CCLabelTTF* label(const char* member) const;
    cocos2d::CCSprite* getStateSprite() const { return m_stateSprite; }
    cocos2d::CCNode* getTimerLayer() const { return m_timerLayer; }
    cocos2d::CCNode* getCarInfoNode() const { return m_carInfoNode; }
    UDButton* getLeftButton() const { return m_leftBtn; }
    UDButton* getRightButton() const { return m_rightBtn; }
    const std::vector<std::vector<std::unique_ptr<ClientTradeItem>>>& getPageItems() const { return m_pageItems; }

private:
    void makeSegmentView();
    void reView();
    void resetActiveLayer(int segment);
    void resetRongYanDongMenu(int8_t kind, int8_t state);
    void resetZhengXiangDaoMenu(int8_t kind, int8_t state);
    void resetDartCarMenu(int8_t kind, int8_t state);
    // True for the kinds whose reply also drives the countdown and the state picture.
    static bool isNeedResetWarFlagState(int8_t kind);
    void addTimer(int64_t ms);
    void removeTimer();
    void buildCartPages(const std::vector<int32_t>& health);
    void showHelp(int id);
    void showTitle(const std::string& text);
    void showStateFrame(bool running);
    void enable(int tag, bool enabled);
    int gangLevel() const;

    // -1 until an activity is chosen, which lets onEnter tell a first opening from one where an
    // activity was already requested.
    int m_curSeg = -1;
    UDStackSegment* m_segmentView = nullptr;
    // Null until a cart reply with rewards arrives while the cart activity is shown.
    UDPageView* m_cartPageView = nullptr;
    int m_curPage = 0;
    int m_pageCount = 0;
    // Where the walk button leads: map name and position from the last accepted cart reply.
    std::string m_cartMap;
    int32_t m_cartX = 0;
    int32_t m_cartY = 0;
    // Milliseconds left, counted down locally between replies; removeTimer sets it to 0.
    int64_t m_leftTime = 0;
    // Tells removeTimer whether a callback is scheduled, so it can be called at any time, also
    // with no countdown running.
    bool m_timerOn = false;
    std::vector<YunDartReward> m_cartRewards;
    // Owns the items behind the reward cells, indexed by page and then by cell: entry [1][2] is
    // the article on the second page. Items are freed in onExit, leaving null entries.
    std::vector<std::vector<std::unique_ptr<ClientTradeItem>>> m_pageItems;

    UDFormatText* m_textView = nullptr;
    cocos2d::CCLabelTTF* m_activeName = nullptr;
    cocos2d::CCSprite* m_stateSprite = nullptr;
    cocos2d::CCNode* m_timerLayer = nullptr;
    cocos2d::CCLabelTTF* m_timerTitleLab = nullptr;
    cocos2d::CCLabelTTF* m_timerLab = nullptr;
    // Indexed by segment; an entry is null if the layout has no such layer.
    cocos2d::CCNode* m_menuLayers[kSegmentCount] = {};
    cocos2d::CCLabelTTF* m_robTips = nullptr;
    cocos2d::CCLabelTTF* m_dartCarStateTitle = nullptr;
    cocos2d::CCLabelTTF* m_dartCarState = nullptr;
    cocos2d::CCNode* m_carInfoNode = nullptr;
    // Filled while the layout loads, in the order its nodes are bound, so look a button up by tag
    // and not by position.
    std::vector<UDButton*> m_gangButtons;
    UDButton* m_leftBtn = nullptr;
    UDButton* m_rightBtn = nullptr;
};

// Registered under kClassName in createFromLayout, so that the layout reader can create the page.
class MyGang_activeLoader : public ccbClassLoader<MyGang_active, MyGang_activeLoader, cocos2d::extension::CCNodeLoader> {};
