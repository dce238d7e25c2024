// Welfare packages, sign-in, VIP and gift codes: the VIP level table, standing and use counts
// into the VIP store; the package list and claim answers into the welfare store, with
// the main screen's welfare marks recomputed after a claim; the code answer as a tip.
#include "net/handlers/MessageHandler.h"

#include "core/ccMacros.h"
#include "features/activities/ActiveMgr.h"
#include "features/activities/SignInData.h"
#include "features/activities/VIPManager.h"
#include "features/activities/WelfareManager.h"
#include "features/activities/bonus/BonusView.h"
#include "features/activities/bonus/VipZaDan.h"
#include "features/activities/recharge/FirstRecharge.h"
#include "features/activities/recharge/RechargeAwards.h"
#include "features/activities/vip/VIPView.h"
#include "features/activities/welfare/GameActivity.h"
#include "features/activities/welfare/GetGiftBag.h"
#include "features/activities/welfare/SignInView.h"
#include "features/activities/welfare/WelfareDaily.h"
#include "features/activities/welfare/WelfareView.h"
#include "hud/MainUIPage.h"
#include "ui/TipsCenter.h"
#include "ui/WaitingLayer.h"

namespace {
// A package the list gave no state for is not offered for claiming; the server decides anyway.
constexpr int8_t kNotClaimableNow = 1;

// Turns a yes-or-no answer into the page's pair of add and remove calls, so a mark that no longer
// holds is taken off by the same call that would put it on.
void setMark(MainUIPage* page, int item, bool on)
{
    if (on) {
        page->addNoticeFlagForHUDMenuItem(item);
    } else {
        page->removeNoticeFlagForHUDMenuItem(item);
    }
}
} // namespace

// Pairs welfares[i] with the i-th character of states, whose character code is the state itself: a
// character of code 2 files the package as claimed. With five packages and three characters, the
// last two get kNotClaimableNow. An empty list or an empty state string leaves the store as it
// was.
void MessageHandler::handle_GET_WELFARE_LIST_RES(int8_t, std::vector<std::unique_ptr<Welfare>>& welfares, const std::string& states)
{
    if (welfares.empty() || states.empty()) return;
    WelfareManager* store = WelfareManager::Instance();
    for (size_t i = 0; i < welfares.size(); ++i) {
        if (!welfares[i]) continue;
        // The state has to be set before the move on the next line, which leaves welfares[i] null.
        welfares[i]->setState(i < states.size() ? static_cast<int8_t>(states[i]) : kNotClaimableNow);
        store->addWelfares(std::move(welfares[i]));
    }
    // By now the list holds nothing but null pointers, either null on arrival or moved into the
    // store.
    welfares.clear();
    // An open strip pointed at the records just replaced.
    if (WelfareView* strip = WelfareView::openedView) strip->reloadTypes();
}

// Works from the store outwards: the new state is stored first, then the open windows are told,
// and the menu marks are computed last. A key the store does not know changes no window, yet the
// marks are still recomputed.
void MessageHandler::handle_GET_WELFARE_AWARD_RES(const std::string& key, int8_t state)
{
    CCLOG("get welfare: %s, %d", key.c_str(), state);
    WelfareManager* store = WelfareManager::Instance();
    if (Welfare* welfare = store->getWelfare(key)) {
        welfare->setState(state);
        if (WelfareView* strip = WelfareView::openedView) strip->refresh(key);
        // Claiming a VIP package concerns more windows than the strip. They go by level, not by
        // key, so the level is read back from the name: "vipWelfareLevel3" gives 3. A name that
        // yields no level leaves them alone.
        if (welfare->type == WelfareManager::kVipType && state == WelfareManager::kClaimed) {
            if (auto level = WelfareManager::vipLevelOfName(key)) {
                const int16_t current = VIPManager::Instance()->getCurVipLevel();
                if (VIPView::openedView) VIPView::openedView->welfareGetted(*level);
                // The daily page hears only of the gift of the current level. With the hero at
                // level 5, a claim for level 3 passes it by.
                if (WelfareDaily::openedView && *level == current) WelfareDaily::openedView->vipGiftGetted();
                if (GameActivity* hub = GameActivity::singleton) hub->checkExclamationBySegmentIndex(GameActivity::kDailyWelfare);
            }
        }
    }
    // The main page may not be up yet. Its VIP mark can then be asked for later through
    // featureLinks.vipWelfareUngained, which the WelfareManager constructor fills.
    if (MainUIPage* page = MainUIPage::existing()) {
        setMark(page, kHUDMenuWelfareNotice, ActiveMgr::Instance()->willAddExclamationToHUDBtn(kHUDMenuWelfareNotice));
        setMark(page, kHUDMenuVipWelfare, store->hasVipWelfareUngained());
    }
}

void MessageHandler::handle_UPDATE_WELFARE_STATE_REQ(std::vector<std::string>&, const std::string&)
{
    CCLOG("handle_UPDATE_WELFARE_STATE_REQ");
}

void MessageHandler::handle_SUBMIT_ACTIVE_CODE_RES(int8_t, const std::string& text)
{
    // Success or not, the server's own words are what the player sees.
    TipsCenter::Instance()->addMessage(text, TipsCenter::kInstant);
}

void MessageHandler::handle_GET_ACTIVE_CODE_AWARD_RES(std::vector<std::unique_ptr<ActivityCodeInfo>>& awards)
{
    // The open page keeps the records; with no page they go with the message.
    if (GetGiftBag::openedView) GetGiftBag::openedView->updateAfterData(awards);
}

// Handed straight to the open daily page; nothing is stored here, so an answer that comes after
// the page has closed is dropped.
void MessageHandler::handle_GET_AMASS_EXP_RES(AmassExpData& exp, int32_t hours)
{
    if (WelfareDaily::openedView) WelfareDaily::openedView->expDataReceived(exp, hours);
}

void MessageHandler::handle_GET_SIGN_IN_DATA_RES(const std::string& states)
{
    // The sign-in check waits for this answer.
    if (WaitingLayer* waiting = WaitingLayer::existing()) waiting->hide();
    // The store is filled before the view refreshes, because refreshState is given no data of its
    // own.
    SignInData::Instance()->setSignState(states);
    if (SignInView::openedView) SignInView::openedView->refreshState();
}

// A result other than 0 counts as success; the day is then recorded in the store before the view
// and the hub's mark are brought up to date. The message is shown for success and failure alike,
// unless it is empty.
void MessageHandler::handle_SIGN_IN_RES(int8_t day, OpRes& result)
{
    // 255 (today) arrives as -1, which is how the store names today too.
    if (result.result != 0) {
        SignInData::Instance()->signInForDay(day);
        if (SignInView::openedView) {
            SignInView::openedView->signInSuccess(day);
            if (GameActivity* hub = GameActivity::singleton) hub->checkExclamationBySegmentIndex(GameActivity::kSignIn);
        }
    }
    if (!result.message.empty()) TipsCenter::Instance()->addMessage(result.message, TipsCenter::kInstant);
}

void MessageHandler::handle_GET_VIP_INFO_RES(std::unique_ptr<VIPInfo>& info, std::vector<std::unique_ptr<PlayerCurVipRecord>>& records)
{
    VIPManager* vip = VIPManager::Instance();
    // Read before the move below, which leaves info null. An answer without VIP info is given
    // level -1.
    const int16_t level = info ? info->getVipLevel() : int16_t{-1};
    vip->addVipInfo(std::move(info));
    for (const auto& record : records) {
        if (record) vip->setUsedTimesForVipFunc(record->funcName, record->timesUsed);
    }
    // Info about another level does not redraw the open view. Both flags are true, so the view
    // refreshes as if level and recharge had both changed.
    if (level == vip->getCurVipLevel() && VIPView::openedView) VIPView::openedView->refreshVipInfo(true, true);
}

// Both change flags are taken before the matching setter runs, since afterwards the old value is
// gone. With level 3 and 500 ingots stored, an answer of level 3 and 800 ingots gives the view
// false and true. The values for the next level are written each time and raise no flag.
void MessageHandler::handle_UPDATE_VIP_LEVEL_INFO_REQ(int16_t curLevel, int16_t nextLevel, int32_t curIngots, int32_t nextIngots)
{
    VIPManager* vip = VIPManager::Instance();
    const bool levelChanged = vip->getCurVipLevel() != curLevel;
    if (levelChanged) vip->setCurVipLevel(curLevel);
    vip->setNextVipLevel(nextLevel);
    vip->setNextRechargeGoldingot(nextIngots);
    const bool rechargeChanged = vip->getCurRechargeGoldingot() != curIngots;
    if (rechargeChanged) vip->setCurRechargeGoldingot(curIngots);
    if (VIPView::openedView) VIPView::openedView->refreshVipInfo(levelChanged, rechargeChanged);
}

// Stores the server's count as it comes instead of adding to a local one.
void MessageHandler::handle_USE_VIP_FUNCTION_RES(const std::string& funcName, int16_t timesUsed)
{
    VIPManager::Instance()->setUsedTimesForVipFunc(funcName, timesUsed);
}

// Type and open window are tested together, so an answer for a closed window falls through the
// whole chain and is dropped.
void MessageHandler::handle_GET_ACTIVE_RECHARGE_TYPE_RES(int32_t typeId, const std::string& description, int32_t amount)
{
    // Each answer goes to the window of its type, when that one is open.
    if (typeId == FirstRecharge::kType && FirstRecharge::openedView) {
        FirstRecharge::openedView->setDescription(description, amount);
    } else if (typeId == AccumRecharge::kLook.type && AccumRecharge::openedView) {
        AccumRecharge::openedView->setDescription(description, amount);
    } else if (typeId == DailyRecharge::kLook.type && DailyRecharge::openedView) {
        DailyRecharge::openedView->setDescription(description, amount);
    }
}

// Besides building the icons, addIcons takes down the waiting layer the hub put up when it asked
// for this list.
void MessageHandler::handle_GET_VALID_ACTIVE_TYPE_RES(std::vector<int32_t>& typeIds)
{
    if (BonusView* hub = BonusView::singleton) hub->addIcons(typeIds);
}

void MessageHandler::handle_GET_WORSHIP_DATA_RES(int32_t value, const std::string& description)
{
    if (Worship::openedView) Worship::openedView->showDescription(value, description);
}

// The two trailing numbers are ignored. The kind decides whether the window plays its critical
// effect.
void MessageHandler::handle_WORSHIP_RES(int32_t value, const std::string& description, int8_t kind, int32_t, int32_t)
{
    if (Worship::openedView) Worship::openedView->updateAfterGain(value, description, kind);
}

// An open board moves the records out of eggs and empties the list; the leading number is not
// used.
void MessageHandler::handle_BREAK_EGG_INFO_RES(int8_t, int8_t count, int32_t valueNoVip, int8_t valueVip, const std::string& endTime,
                                               std::vector<std::unique_ptr<EggContent>>& eggs)
{
    if (VipZaDan::openedView) VipZaDan::openedView->refreshEggData(count, valueNoVip, valueVip, endTime, eggs);
}

// A negative eggId is passed on as well, because the board needs it to free the eggs that wait for
// an answer.
void MessageHandler::handle_BREAK_EGG_OPERATION_RES(int8_t eggId, int8_t location, int8_t, int32_t valueNoVip, int8_t valueVip)
{
    if (VipZaDan::openedView) VipZaDan::openedView->breakOneEgg(eggId, location, valueNoVip, valueVip);
}
