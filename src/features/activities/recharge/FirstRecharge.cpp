/*
 * Runs a reward window from the first record ActiveMgr holds for one activity type. Entering
 * subscribes to three notices and asks for the data; the type notice then requests each record's
 * awards, and the award notice builds or reloads the grid. One flag, m_goToRecharge, decides what
 * the button does: while it is true a tap opens the recharge page, and once a record shows any
 * state but not-earned a tap sends a claim. A tap changes nothing on screen, as the button is
 * redrawn only from the state ActiveMgr reports.
 */
#include "features/activities/recharge/FirstRecharge.h"

#include "core/CCNotificationCenter.h"
#include "core/CCNumbers.h"
#include "core/ccMacros.h"
#include "features/activities/welfare/WelfareCells.h"
#include "gfx/CCSpriteFrameCache.h"
#include "hud/MainUIPage.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "ui/UIHandle.h"
#include "ui/WaitingLayer.h"
#include "ui/widgets/UDButton.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
using welfare::intOf;
}  // namespace

// The loader has to be registered before the layout is read, because reading looks the class up by
// name.
FirstRecharge* FirstRecharge::createCCBNode() {
    registerLayoutClass<FirstRechargeLoader>(kClassName);
    return createFile(kClassName, kFolder);
}

bool FirstRecharge::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    CCB_MEMBER_ASSIGN("functionBtn", UDButton, _functionBtn)
    CCB_MEMBER_ASSIGN("close", UDButton, _close)
    CCB_MEMBER_ASSIGN("endTime", CCNode, _endTime)
    CCB_MEMBER_ASSIGN("_btnTitle", CCSprite, _btnTitle)
    return false;
}

void FirstRecharge::onNodeLoaded(CCNode*, CCNodeLoader*) {
    // Either pointer stays null when the layout has no matching node, so each is tested before
    // use.
    if (_functionBtn) _functionBtn->registerCallFunc(this, callfunc_selector(FirstRecharge::functionBtnClicked));
    if (_close) _close->registerCallFunc(this, callfunc_selector(FirstRecharge::closeClicked));
}

void FirstRecharge::onEnter() {
    ccbClass::onEnter();
    openedView = this;
    CCNotificationCenter* centre = CCNotificationCenter::sharedNotificationCenter();
    // The observers go in before the requests below, so an answer cannot arrive ahead of its
    // listener.
    centre->addObserver(this, callfuncO_selector(FirstRecharge::updateByResData), ActiveMgr::kRecvActTypeData, nullptr);
    centre->addObserver(this, callfuncO_selector(FirstRecharge::updateByAwardData), ActiveMgr::kRecvActData, nullptr);
    centre->addObserver(this, callfuncO_selector(FirstRecharge::onStateChanged), ActiveMgr::kActStateChg, nullptr);
    ActiveMgr::Instance()->requestTypeDataIfNeed(kType, true, true);
    NetworkLogic::send_message(GameMessageFactory::construct_GET_ACTIVE_RECHARGE_TYPE_REQ(kType));
}

void FirstRecharge::onExit() {
    // Cleared only if it still points here: when a second window has entered before this one
    // leaves, its pointer survives.
    if (openedView == this) openedView = nullptr;
    CCNotificationCenter::sharedNotificationCenter()->removeAllObservers(this);
    ccbClass::onExit();
}

void FirstRecharge::closeClicked() { UIHandle::Instance()->closeViews(); }

const ActiveMgr::Records* FirstRecharge::getResDatas() const { return ActiveMgr::Instance()->getActiveDatasForType(kType); }

// Looks the record up anew on each call instead of keeping a pointer. Null means the type has no
// records yet, and callers test for it.
const ActiveResData* FirstRecharge::first() const {
    const ActiveMgr::Records* records = getResDatas();
    return records && !records->empty() ? records->front().get() : nullptr;
}

// The amount is ignored; only the text is shown, in the node the layout calls endTime.
void FirstRecharge::setDescription(const std::string& description, int) { welfare::setLabelText(_endTime, description); }

void FirstRecharge::changeFuncBtnState(int8_t state) {
    CCLOG("state = %d  ,   %s", state, "changeFuncBtnState");
    const char* title = nullptr;
    if (state == ActiveMgr::kStateNotEarned || state == ActiveMgr::kStateClaimable) {
        m_state = state;
        // Not-earned and claimable share one title picture, so only the enabled flag tells them
        // apart.
        if (_functionBtn) _functionBtn->setEnabled(state == ActiveMgr::kStateClaimable, false, true);
        title = kClaimTitle;
    } else if (state == ActiveMgr::kStateClaimed) {
        m_state = state;
        if (_functionBtn) _functionBtn->setEnabled(false, false, true);
        title = kClaimedTitle;
    } else {
        // An unknown state leaves m_state, the button and its picture as they were.
        return;
    }
    // A frame missing from the cache leaves the old picture in place.
    if (CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(title); frame && _btnTitle) {
        _btnTitle->setDisplayFrame(frame);
    }
}

void FirstRecharge::checkFuncBtnState() {
    // While the button still leads to the recharge page it keeps the look the layout gave it,
    // whatever the record says.
    if (!m_goToRecharge && first()) changeFuncBtnState(first()->getState());
}

void FirstRecharge::updateAfterStateChg() {
    const ActiveResData* record = first();
    if (!record) return;
    // Must come before checkFuncBtnState, which reads the flag. With a claimable record the flag
    // drops first and the button is then redrawn as enabled; with a not-earned record and the flag
    // still true, only m_state changes. Nothing here sets the flag back to true.
    if (record->getState() != ActiveMgr::kStateNotEarned) m_goToRecharge = false;
    m_state = record->getState();
    checkFuncBtnState();
}

void FirstRecharge::updateByResData(CCObject* object) {
    // This notice carries an activity type, while the award and state notices carry an activity
    // id.
    if (intOf(object) != kType) return;
    if (WaitingLayer* waiting = WaitingLayer::existing()) waiting->hide();
    if (const ActiveMgr::Records* records = getResDatas()) {
        for (const auto& record : *records) {
            if (record) ActiveMgr::Instance()->requestActiveDataIfNeed(record->getActiveId());
        }
    }
    updateAfterStateChg();
    // Awards already held arrive with no notice of their own.
    if (first() && !first()->getFirstAwards().empty()) updateByAwardData(CCInteger::create(first()->getActiveId()));
}

void FirstRecharge::onStateChanged(CCObject* object) {
    const ActiveResData* record = first();
    if (record && intOf(object) == record->getActiveId()) updateAfterStateChg();
}

void FirstRecharge::updateByAwardData(CCObject* object) {
    const ActiveResData* record = first();
    if (!record || intOf(object) != record->getActiveId()) return;
    // The grid is built once; later award notices only reload it, so no second grid is stacked on
    // the first.
    if (m_grid) {
        m_grid->reloadData();
        return;
    }
    if (!(m_grid = VerticalGrid::create(this, 5, CCSize(460, 80)))) return;
    m_grid->setTouchEnabled(false);
    m_grid->ignoreAnchorPointForPosition(false);
    m_grid->setAnchorPoint(CCPoint(0, 0));
    m_grid->setPosition(CCPoint(76, 138));
    addChild(m_grid);
}

int FirstRecharge::vGridNumberOfCellsIn(VerticalGrid*) {
    const ActiveResData* record = first();
    return record ? ActiveMgr::Instance()->getAwardCountForActiveId(record->getActiveId()) : 0;
}

UDPageCell* FirstRecharge::vGridCellAtIndex(VerticalGrid*, int index) {
    const ActiveResData* record = first();
    const ClientTradeItem* award = record ? ActiveMgr::Instance()->getAwardItemAtIdx(record->getActiveId(), index) : nullptr;
    return award ? welfare::rechargeAwardCell(award) : nullptr;
}

void FirstRecharge::vGridCellTouched(VerticalGrid*, UDPageCell* cell) {
    const ActiveResData* record = first();
    if (!record || !cell) return;
    welfare::openAwardTip(this, cell, ActiveMgr::Instance()->getAwardItemAtIdx(record->getActiveId(), cell->getIndex()), 0);
}

void FirstRecharge::functionBtnClicked() {
    if (m_goToRecharge) {
        // Without a main page the tap does nothing, and it still returns so that no claim is sent
        // in this mode.
        if (MainUIPage* page = MainUIPage::existing()) page->button_recharge();
        return;
    }
    if (const ActiveResData* record = first()) {
        NetworkLogic::send_message(GameMessageFactory::construct_GAIN_ACTIVE_AWARD_REQ(record->getActiveId(), ""));
    }
}
