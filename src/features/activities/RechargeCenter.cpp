/*
 * Runs the window of recharge cards, from reading its layout to passing a tapped card on for
 * payment. On entering it fills the grid from recharge_data_manager if goods are already held;
 * otherwise it shows a waiting layer, requests them, and fills the grid when the kRechargeDataResp
 * notification comes. A tap stores the card's index, which RechargePurchase then uses to find the
 * goods record.
 */
#include "features/activities/RechargeCenter.h"

#include <new>

#include "app/Global.h"
#include "core/CCDirector.h"
#include "core/CCTouch.h"
#include "app/Strings.h"
#include "cocos2d.h"
#include "features/activities/RechargePurchase.h"
#include "features/activities/recharge_data_manager.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "features/activities/RechargeRecord.h"
#include "resources/ResManager.h"
#include "roles/Hero.h"
#include "ui/UIHandle.h"
#include "ui/WaitingLayer.h"
#include "ui/widgets/UDButton.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
constexpr float kWaitSeconds = 30.f;
constexpr const char* kSheet = "plist/recharge";
}

RechargeCenter* RechargeCenter::openedView = nullptr;

RechargeCenter* RechargeCenter::createInstance() {
    // The loader must be registered before the layout is read, or the reader cannot build this
    // custom class. The class name also serves as the layout's file name.
    registerLayoutClass<RechargeCenterLoader>(kClassName);
    return createFile(kClassName, kFolder);
}

bool RechargeCenter::init() {
    if (!CCSprite::init()) return false;
    CCLOG("RechargeCenter");
    ResManager::Instance()->loadIfNotExist(kSheet);
    m_box = recharge_box::create(2, 4, false);
    // Failing here lets the later methods use m_box without a null test.
    if (!m_box) return false;
    m_box->setPosition(ccp(38, 90));
    m_box->setDelegate(this);
    addChild(m_box);
    return true;
}

RechargeCenter::~RechargeCenter() {
    if (openedView == this) openedView = nullptr;
}

bool RechargeCenter::onAssignCCBMemberVariable(CCObject*, const char* pMemberVariableName, CCNode* pNode) {
    CCB_MEMBER_ASSIGN("close", UDButton, _close)
    CCB_MEMBER_ASSIGN("record", UDButton, _record)
    return false;
}

void RechargeCenter::onNodeLoaded(CCNode*, CCNodeLoader*) {
    if (_close) _close->registerCallFunc(this, callfunc_selector(RechargeCenter::closeClicked));
    if (_record) _record->registerCallFunc(this, callfunc_selector(RechargeCenter::showRecordView));
}

bool RechargeCenter::ccTouchBegan(CCTouch* touch, CCEvent*) {
    if (!touch) return false;
    // The touch is converted to the window's own space, so the rectangle starts at 0,0 wherever
    // the window stands.
    return CCRect(0, 0, getContentSize().width, getContentSize().height).containsPoint(convertToNodeSpace(touch->getLocation()));
}

void RechargeCenter::closeClicked() { removeFromParentAndCleanup(true); }

void RechargeCenter::onEnter() {
    CCSprite::onEnter();
    openedView = this;
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    setPosition(CCPoint(win.width / 2, win.height / 2));
    // Registered before the request goes out, so the reply cannot be missed; with goods already
    // held, a later reply still refreshes the grid.
    CCNotificationCenter::sharedNotificationCenter()->addObserver(
        this, callfuncO_selector(RechargeCenter::refreshRechargeData), recharge_data_manager::kRechargeDataResp, nullptr);
    if (!recharge_data_manager::Instance()->isEmpty()) {
        m_box->reloadData();
        setDefaultCell(m_selectedIndex);
        return;
    }
    const char* wait = Strings::Instance()->strForKey("wait");
    WaitingLayer::instance()->show(wait ? wait : "", kWaitSeconds);
    NetworkLogic::send_message(GameMessageFactory::construct_GET_RECHAGE_GOODS_INFO_REQ(Global::Instance()->getAppId()));
}

void RechargeCenter::onExit() {
    // Cleared only if it still points here: when another window has entered since, openedView
    // belongs to that one.
    if (openedView == this) openedView = nullptr;
    CCNotificationCenter::sharedNotificationCenter()->removeObserver(this, recharge_data_manager::kRechargeDataResp);
    ResManager::Instance()->unCacheFileForName(kSheet);
    CCSprite::onExit();
}

void RechargeCenter::showRecordView() {
    RechargeRecord* records = RechargeRecord::createInstance();
    if (!records) return;
    // Opening a window may close the others, this one included: keep it alive until it is off.
    retain();
    UIHandle::Instance()->addChildWithShader(records, RechargeRecord::kTag, 0, true, 0, true);
    // Does nothing if opening the records window has already taken this one off its parent.
    removeFromParent();
    release();
}

void RechargeCenter::refreshRechargeData(CCObject* object) {
    if (WaitingLayer* waiting = WaitingLayer::existing()) waiting->hide();
    m_box->reloadData();
    setDefaultCell(m_selectedIndex);
}

void RechargeCenter::setDefaultCell(int index) {
    // An index without a cell only skips the highlight. The record passed on below may be null
    // too, so an override of updateDescInfo must accept null.
    if (UDPageCell* cell = m_box->getCellAtIndex(index)) m_box->showOutsideLight(cell);
    updateDescInfo(recharge_data_manager::Instance()->getRechargeInfo(index));
}

void RechargeCenter::shopCellTouchedForTimes(recharge_box* box, recharge_item_cell* cell, const int& times) {
    if (!cell) return;
    // The index is kept even when no record is found for it; only the payment is skipped then.
    m_selectedIndex = cell->getIndex();
    CCLOG("[recharege] current selected index : %d", m_selectedIndex);
    if (recharge_data_manager::Instance()->getRechargeInfo(m_selectedIndex)) doRecharge();
}

int RechargeCenter::doRecharge() {
    Hero* hero = Hero::Instance();
    // Without a hero the role id is sent as 0.
    int roleId = hero ? hero->getId() : 0;
    return RechargePurchase::shared()->doRecharge(m_selectedIndex, roleId, Global::Instance()->getCurServId()) ? 1 : 0;
}
