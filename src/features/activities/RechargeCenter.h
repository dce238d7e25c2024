// The recharge centre window: the paged grid of recharge cards; one tap on a card hands it to the
// payment SDK. While it is on screen, RechargeCenter::openedView points at it, so the goods list is
// kept when the app goes to the background.
#pragma once
#include "ext/CCStandardLoaders.h"
#include "features/activities/recharge_box.h"
#include "gfx/CCSprite.h"
#include "ui/UIHandle.h"
#include "ui/ccb/CcbObject.h"

class UDButton;

class RechargeCenter : public ccbClass<RechargeCenter, cocos2d::CCSprite>,
                       public RechargeBoxDelegate,
                       public UIHandleTouchDelegate {
public:
    static constexpr const char* kClassName = "RechargeCenter";
    static constexpr const char* kFolder = "ccb/ccb";
    static constexpr int kTag = 34;
    static RechargeCenter* openedView;

    // The window read from its layout (with its close and record buttons); null when unreadable.
    static RechargeCenter* createInstance();
    bool init() override;

    void onEnter() override;
    void onExit() override;
    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;
    // Touches inside the window stop here.
    bool ccTouchBegan(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override;

    void refreshRechargeData(cocos2d::CCObject* object);
    void setDefaultCell(int index);
    void shopCellTouchedForTimes(recharge_box* box, recharge_item_cell* cell, const int& times) override;
    // Hands the selected card to the SDK; 0 when nothing was submitted.
    int doRecharge();
    // Swaps this window for the recharge records window.
    void showRecordView();
    void closeClicked();

    recharge_box* getBox() const { return m_box; }
    int getSelectedIndex() const { return m_selectedIndex; }
    UDButton* getCloseButton() const { return _close; }
    UDButton* getRecordButton() const { return _record; }

protected:
    friend class CcbObject<RechargeCenter, cocos2d::CCSprite>;
    RechargeCenter() = default;
    ~RechargeCenter() override;
    // Shows the chosen card's details; this window has none.
    virtual void updateDescInfo(RechargeItem* item) {}

private:
    recharge_box* m_box = nullptr;
    int m_selectedIndex = 0;
    UDButton* _close = nullptr;
    UDButton* _record = nullptr;
};

class RechargeCenterLoader
    : public ccbClassLoader<RechargeCenter, RechargeCenterLoader, cocos2d::extension::CCSpriteLoader> {};
