/*
 * Shows recharge orders one page at a time in a window built from a layout. Entering the screen
 * asks m_page for the current page; the reply comes in through updateByDate, which passes the
 * orders to m_page first and then sets the buttons, the label and the table from it. The table
 * holds no orders itself: it asks this class for the row count and the cells, which read m_page.
 * The page buttons only send a request, so the screen stays as it is until updateByDate runs.
 */
#include "features/activities/RechargeRecord.h"

#include <new>

#include "cocos2d.h"
#include "core/CCDirector.h"
#include "core/CCTouch.h"
#include "features/activities/RechargeCenter.h"
#include "ui/UIHandle.h"
#include "ui/widgets/UDButton.h"

USING_NS_CC;
USING_NS_CC_EXT;
using cocos2d::extension::CCTableView;
using cocos2d::extension::CCTableViewCell;

RechargeRecord* RechargeRecord::openedView = nullptr;

RechargeRecord* RechargeRecord::createInstance() {
    registerLayoutClass<RechargeRecordLoader>(kClassName);
    return createFile(kClassName, kFolder);
}

bool RechargeRecord::init() { return CCSprite::init(); }

bool RechargeRecord::onAssignCCBMemberVariable(CCObject*, const char* pMemberVariableName, CCNode* pNode) {
    CCB_MEMBER_ASSIGN("close", UDButton, _close)
    CCB_MEMBER_ASSIGN("showRechargeCenter", UDButton, _showRechargeCenter)
    CCB_MEMBER_ASSIGN("lastPage", UDButton, _lastPage)
    CCB_MEMBER_ASSIGN("nextPage", UDButton, _nextPage)
    CCB_MEMBER_ASSIGN("pageLabel", CCLabelTTF, m_pageLabel)
    return false;
}

void RechargeRecord::onNodeLoaded(CCNode*, CCNodeLoader*) {
    if (_close) _close->registerCallFunc(this, callfunc_selector(RechargeRecord::closeClicked));
    if (_showRechargeCenter) _showRechargeCenter->registerCallFunc(this, callfunc_selector(RechargeRecord::showRechargeCenter));
    if (_lastPage) _lastPage->registerCallFunc(this, callfunc_selector(RechargeRecord::lastPageClicked));
    if (_nextPage) _nextPage->registerCallFunc(this, callfunc_selector(RechargeRecord::nextPageClicked));
}

bool RechargeRecord::ccTouchBegan(CCTouch* touch, CCEvent*) {
    if (!touch) return false;
    return CCRect(0, 0, getContentSize().width, getContentSize().height).containsPoint(convertToNodeSpace(touch->getLocation()));
}

void RechargeRecord::closeClicked() { removeFromParentAndCleanup(true); }

RechargeRecord::~RechargeRecord() {
    // The pointer is cleared only when it still names this window, so destroying an old one late
    // does not wipe the entry of a newer one.
    if (openedView == this) openedView = nullptr;
}

void RechargeRecord::onEnter() {
    CCSprite::onEnter();
    openedView = this;
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    setPosition(CCPoint(win.width / 2, win.height / 2));
    // A layout without its own page label gets one; it shows from the first reply on.
    if (!m_pageLabel && (m_pageLabel = CCLabelTTF::create("", "Arial", 20))) {
        m_pageLabel->setVisible(false);
        addChild(m_pageLabel);
    }
    // m_page starts at 1, so a fresh window asks for page 1; entering again asks for the page last
    // received.
    m_page.requestCurrentPage();
}

void RechargeRecord::onExit() {
    if (openedView == this) openedView = nullptr;
    CCSprite::onExit();
}

void RechargeRecord::updateByDate(int& page, int& totalPages, RechargeRecordPage::Orders& orders) {
    // This runs before the widgets are touched because they read m_page: page 1 of 3 gives a
    // disabled _lastPage, an enabled _nextPage and the text 1/3.
    bool replaced = m_page.updateByDate(page, totalPages, orders);
    if (_lastPage) _lastPage->setEnabled(m_page.lastPageEnabled(), false, true);
    if (_nextPage) _nextPage->setEnabled(m_page.nextPageEnabled(), false, true);
    if (m_pageLabel) {
        m_pageLabel->setVisible(true);
        m_pageLabel->setString(m_page.pageText().c_str());
    }
    // An empty page ends here, so the rows on screen stay, and no table is built until the first
    // page with orders.
    if (!replaced) return;
    if (m_table) {
        m_table->reloadData();
        return;
    }
    m_table = CCTableView::create(this, CCSize(820, 420));
    if (!m_table) return;
    m_table->setVerticalFillOrder(cocos2d::extension::kCCTableViewFillTopDown);
    m_table->setAnchorPoint(ccp(0, 0));
    m_table->setPosition(ccp(25, 100));
    addChild(m_table);
    m_table->reloadData();
}

CCTableViewCell* RechargeRecord::tableCellAtIndex(CCTableView* table, unsigned int idx) {
    const PlayerRechargeOrderInfo* order = m_page.order(static_cast<int>(idx));
    CCTableViewCell* cell = table->dequeueCell();
    if (cell) {
        // The row is found by its tag; a cell whose row could not be created has no such child and
        // is reused blank.
        if (auto* row = dynamic_cast<RechargeRecordCell*>(cell->getChildByTag(RechargeRecordCell::kTag))) row->updateSelf(order);
        return cell;
    }
    cell = CCTableViewCell::create();
    if (!cell) return nullptr;
    // create gives null for a missing order, and the cell then goes to the table empty.
    if (RechargeRecordCell* row = RechargeRecordCell::create(order)) {
        row->setAnchorPoint(ccp(0, 0));
        row->setPosition(ccp(5, 3));
        cell->addChild(row, 0, RechargeRecordCell::kTag);
    }
    return cell;
}

void RechargeRecord::showRechargeCenter() {
    RechargeCenter* centre = RechargeCenter::createInstance();
    if (!centre) return;
    // Opening a window may close the others, this one included: keep it alive until it is off.
    retain();
    UIHandle::Instance()->addChildWithShader(centre, RechargeCenter::kTag, 0, true, 0, true);
    removeFromParent();
    release();
}

unsigned int RechargeRecord::numberOfCellsInTableView(CCTableView* table) {
    return static_cast<unsigned int>(m_page.rowCount());
}
