#include "features/activities/RechargeRecord.h"

#include <new>

#include "cocos2d.h"
#include "features/activities/RechargeCenter.h"
#include "ui/UIHandle.h"

USING_NS_CC;
using cocos2d::extension::CCTableView;
using cocos2d::extension::CCTableViewCell;

RechargeRecord* RechargeRecord::openedView = nullptr;

RechargeRecord* RechargeRecord::create() {
    auto* view = new (std::nothrow) RechargeRecord();
    if (view && view->init()) {
        view->autorelease();
        return view;
    }
    delete view;
    return nullptr;
}

bool RechargeRecord::init() {
    if (!CCLayer::init()) return false;
    m_pageLabel = CCLabelTTF::create("", "Arial", 20);
    if (!m_pageLabel) return false;
    m_pageLabel->setVisible(false);
    addChild(m_pageLabel);
    return true;
}

RechargeRecord::~RechargeRecord() {
    if (openedView == this) openedView = nullptr;
}

void RechargeRecord::onEnter() {
    CCLayer::onEnter();
    openedView = this;
    m_page.requestCurrentPage();
}

void RechargeRecord::onExit() {
    if (openedView == this) openedView = nullptr;
    CCLayer::onExit();
}

void RechargeRecord::updateByDate(int& page, int& totalPages, RechargeRecordPage::Orders& orders) {
    bool replaced = m_page.updateByDate(page, totalPages, orders);
    m_pageLabel->setVisible(true);
    m_pageLabel->setString(m_page.pageText().c_str());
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
        if (auto* row = dynamic_cast<RechargeRecordCell*>(cell->getChildByTag(RechargeRecordCell::kTag))) row->updateSelf(order);
        return cell;
    }
    cell = CCTableViewCell::create();
    if (!cell) return nullptr;
    if (RechargeRecordCell* row = RechargeRecordCell::create(order)) {
        row->setAnchorPoint(ccp(0, 0));
        row->setPosition(ccp(5, 3));
        cell->addChild(row, 0, RechargeRecordCell::kTag);
    }
    return cell;
}

void RechargeRecord::showRechargeCenter() {
    RechargeCenter* centre = RechargeCenter::create();
    if (!centre) return;
    // Opening a window may close the others, this one included: keep it alive until it is off.
    retain();
    UIHandle::Instance()->addChildWithShader(centre, 34, 0, true, 0, true);
    removeFromParent();
    release();
}

unsigned int RechargeRecord::numberOfCellsInTableView(CCTableView* table) {
    return static_cast<unsigned int>(m_page.rowCount());
}
