// The recharge records window: one server page of orders at a time in a table. While it is on
// screen RechargeRecord::openedView points at it; replies that come later are dropped.
#pragma once
#include "core/CCLayer.h"
#include "ext/CCTableView.h"
#include "features/activities/RechargeRecordPage.h"

namespace cocos2d {
class CCLabelTTF;
}

class RechargeRecord : public cocos2d::CCLayer, public cocos2d::extension::CCTableViewDataSource {
public:
    static RechargeRecord* openedView;

    static RechargeRecord* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;

    // Shows a page the server sent; the orders move in (the vector is left empty when kept).
    void updateByDate(int& page, int& totalPages, RechargeRecordPage::Orders& orders);
    void showNextPage() { m_page.showNextPage(); }
    void showLastPage() { m_page.showLastPage(); }
    // Swaps this window for the recharge centre.
    void showRechargeCenter();

    cocos2d::CCSize cellSizeForTable(cocos2d::extension::CCTableView* table) override { return cocos2d::CCSize(820, 98); }
    cocos2d::extension::CCTableViewCell* tableCellAtIndex(cocos2d::extension::CCTableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(cocos2d::extension::CCTableView* table) override;

    const RechargeRecordPage& page() const { return m_page; }
    cocos2d::extension::CCTableView* getTable() const { return m_table; }
    cocos2d::CCLabelTTF* getPageLabel() const { return m_pageLabel; }

protected:
    RechargeRecord() = default;
    ~RechargeRecord() override;

private:
    RechargeRecordPage m_page;
    cocos2d::extension::CCTableView* m_table = nullptr;
    cocos2d::CCLabelTTF* m_pageLabel = nullptr;
};
