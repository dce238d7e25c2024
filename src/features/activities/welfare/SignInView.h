// The sign-in calendar of the welfare hub: the current month, one button per day (today and the
// days the server lets the hero make up), the total, and the cumulative sign-in awards below.
#pragma once
#include <cstdint>
#include <vector>

#include "ext/CCStandardLoaders.h"
#include "ui/ccb/CcbObject.h"
#include "ui/widgets/UDPageViewGrid.h"
#include "ui/widgets/UDStackSegment.h"

namespace cocos2d {
class CCLabelBMFont;
namespace extension {
class CCScale9Sprite;
}
}  // namespace cocos2d
class UDButton;

class SignInView : public ccbClass<SignInView, cocos2d::CCNode>,
                   public UDStackSegmentDelegate,
                   public UDPageViewGridDelegate {
public:
    static constexpr const char* kClassName = "SignInView";
    static constexpr const char* kFolder = "ccb/ccb/";
    static constexpr int kCells = 40;
    static constexpr int kMakeUpTag = 2;
    static constexpr int kCheckTag = 3;
    static constexpr int kTodayMarkTag = 4;

    static inline SignInView* openedView = nullptr;

    // Registers the loader and reads the layout; null when the file cannot be read.
    static SignInView* createCCBNode();
    // Days of a month of a year; 0 for a month number outside 1..12.
    static int daysOfMonth(int month, int year);
    // Leading cells before the 1st in a Monday-first week: day of month and weekday (Sunday 0).
    static int leadingCells(int day, int weekday);

    void refreshState();
    void signInSuccess(int day);
    void onSignIn();
    void onGetWelfare();
    void signInDay(cocos2d::CCObject* sender);

    // The day's button, or null outside the month.
    UDButton* dayButton(int day) const;
    int getToday() const { return m_today; }
    int getLeadingCount() const { return m_leading; }
    int getShownActiveId() const { return m_activeId; }
    UDButton* getSignInBtn() const { return _signInBtn; }
    UDButton* getWelfareBtn() const { return _welfareBtn; }
    cocos2d::CCNode* getSignInLabel() const { return m_signInLabel; }
    cocos2d::CCNode* getTotalLabel() const { return m_totalLabel; }
    UDStackSegment* getAwardSegment() const { return m_awardSegment; }
    UDPageViewGrid* getAwardGrid() const { return m_grid; }

    void segmentChoosedAtIndexCallback(UDStackSegment* segment, int index) override;
    UDPageCell* gridCellAtIndex(UDPageViewGrid* grid, int index) override;
    int numberOfCellsInPageView(UDPageViewGrid* grid) override;
    void pageCellTouchedForTimes(UDPageViewGrid* grid, UDPageCell* cell, int times) override;

    void onEnter() override;
    void onExit() override;
    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;

private:
    void createCalendar();
    void createSegment();
    void refreshCalendarCellState(UDButton* button, int8_t state, int day);
    void markSigned(UDButton* button);
    void showSignInCaption(bool signedIn);
    void showTotal();
    void showAward(int32_t id);
    void updateWelfareButton();
    void onRecvActTypeData(cocos2d::CCObject* object);
    void onRecvActData(cocos2d::CCObject* object);
    void onActStateChg(cocos2d::CCObject* object);
    void onAwardGained(cocos2d::CCObject* object);

    int m_today = 0;
    int m_leading = 0;
    int32_t m_activeId = -1;
    std::vector<UDButton*> m_days;  // children of the page, day 1 first
    cocos2d::CCNode* m_totalLabel = nullptr;
    cocos2d::CCNode* m_signInLabel = nullptr;
    UDStackSegment* m_awardSegment = nullptr;
    UDPageViewGrid* m_grid = nullptr;
    cocos2d::extension::CCScale9Sprite* _welfareBg = nullptr;
    UDButton* _signInBtn = nullptr;
    UDButton* _welfareBtn = nullptr;
};

class SignInViewLoader : public ccbClassLoader<SignInView, SignInViewLoader, cocos2d::extension::CCNodeLoader> {};
