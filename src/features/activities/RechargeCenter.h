// The recharge centre window: the paged grid of recharge cards; one tap on a card hands it to the
// payment SDK. While it is on screen, RechargeCenter::openedView points at it, so the goods list is
// kept when the app goes to the background.
#pragma once
#include "core/CCLayer.h"
#include "features/activities/recharge_box.h"

class RechargeCenter : public cocos2d::CCLayer, public RechargeBoxDelegate {
public:
    static RechargeCenter* openedView;

    static RechargeCenter* create();
    bool init() override;

    void onEnter() override;
    void onExit() override;

    void refreshRechargeData(cocos2d::CCObject* object);
    void setDefaultCell(int index);
    void shopCellTouchedForTimes(recharge_box* box, recharge_item_cell* cell, const int& times) override;
    // Hands the selected card to the SDK; 0 when nothing was submitted.
    int doRecharge();
    // Swaps this window for the recharge records window.
    void showRecordView();

    recharge_box* getBox() const { return m_box; }
    int getSelectedIndex() const { return m_selectedIndex; }

protected:
    RechargeCenter() = default;
    ~RechargeCenter() override;
    // Shows the chosen card's details; this window has none.
    virtual void updateDescInfo(RechargeItem* item) {}

private:
    recharge_box* m_box = nullptr;
    int m_selectedIndex = 0;
};
