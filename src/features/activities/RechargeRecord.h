// The recharge records window: one server page of orders at a time in a table. While it is on
// screen RechargeRecord::openedView points at it; replies that come later are dropped.
#pragma once
#include "ext/CCStandardLoaders.h"
#include "ext/CCTableView.h"
#include "features/activities/RechargeRecordPage.h"
#include "gfx/CCSprite.h"
#include "ui/UIHandle.h"
#include "ui/ccb/CcbObject.h"

namespace cocos2d {
class CCLabelTTF;
}
class UDButton;

class RechargeRecord : public ccbClass<RechargeRecord, cocos2d::CCSprite>,
                       public cocos2d::extension::CCTableViewDataSource,
                       public UIHandleTouchDelegate {
public:
    static constexpr const char* kClassName = "RechargeRecord";
    static constexpr const char* kFolder = "ccb/shop";
    static constexpr int kTag = 35;
    static RechargeRecord* openedView;

    // The window read from its layout (close, page and back buttons, page label); null when unreadable.
    static RechargeRecord* createInstance();
    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;
    // Touches inside the window stop here.
    bool ccTouchBegan(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override;

    // Shows a page the server sent; the orders move in (the vector is left empty when kept).
    void updateByDate(int& page, int& totalPages, RechargeRecordPage::Orders& orders);
    void showNextPage() { m_page.showNextPage(); }
    void showLastPage() { m_page.showLastPage(); }
    // Swaps this window for the recharge centre.
    void showRechargeCenter();
    void closeClicked();

    cocos2d::CCSize cellSizeForTable(cocos2d::extension::CCTableView* table) override { return cocos2d::CCSize(820, 98); }
    cocos2d::extension::CCTableViewCell* tableCellAtIndex(cocos2d::extension::CCTableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(cocos2d::extension::CCTableView* table) override;

    const RechargeRecordPage& page() const { return m_page; }
    cocos2d::extension::CCTableView* getTable() const { return m_table; }
    cocos2d::CCLabelTTF* getPageLabel() const { return m_pageLabel; }
    UDButton* getLastPageButton() const { return _lastPage; }
    UDButton* getNextPageButton() const { return _nextPage; }
    UDButton* getCentreButton() const { return _showRechargeCenter; }
    UDButton* getCloseButton() const { return _close; }

protected:
    friend class CcbObject<RechargeRecord, cocos2d::CCSprite>;
    RechargeRecord() = default;
    ~RechargeRecord() override;

private:
    void lastPageClicked() { showLastPage(); }
    void nextPageClicked() { showNextPage(); }

    RechargeRecordPage m_page;
    cocos2d::extension::CCTableView* m_table = nullptr;
    cocos2d::CCLabelTTF* m_pageLabel = nullptr;
    UDButton* _close = nullptr;
    UDButton* _showRechargeCenter = nullptr;
    UDButton* _lastPage = nullptr;
    UDButton* _nextPage = nullptr;
};

class RechargeRecordLoader
    : public ccbClassLoader<RechargeRecord, RechargeRecordLoader, cocos2d::extension::CCSpriteLoader> {};
