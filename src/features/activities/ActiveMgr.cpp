/*
 * Keeps award records and claimable ids in two separate maps keyed by activity type, and turns
 * changes to them into menu-button marks and notifications. Server replies enter through the
 * receive, notify and gain methods; apart from the recharge notice, which only passes an id on,
 * they change the stored data before posting, so observers read the new values. The claimable map
 * can hold ids that have no record, since a state change may come before the type's records.
 * Queries hand out raw pointers into records owned here, which die when their type is replaced,
 * removed or purged.
 */
#include "features/activities/ActiveMgr.h"

#include <algorithm>

#include "cocos2d.h"
#include "features/activities/WelfareManager.h"
#include "hud/FeatureLinks.h"
#include "hud/MainUIPage.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "ui/TipsCenter.h"
#include "ui/WaitingLayer.h"

USING_NS_CC;

namespace {
// The main page's menu buttons while a main page exists; nothing to mark before it does.
class MainPageMarks : public HUDMarkSink {
public:
    // The page is looked up on each call, so this sink holds no pointer that could outlive the
    // page.
    void addNoticeFlagForHUDMenuItem(int kind) override {
        if (MainUIPage* page = MainUIPage::existing()) page->addNoticeFlagForHUDMenuItem(kind);
    }
    void removeNoticeFlagForHUDMenuItem(int kind) override {
        if (MainUIPage* page = MainUIPage::existing()) page->removeNoticeFlagForHUDMenuItem(kind);
    }
    void addOutsideLightForHUDMenuItem(int kind) override {
        if (MainUIPage* page = MainUIPage::existing()) page->addOutsideLightForHUDMenuItem(kind);
    }
    void removeOutsideLightForHUDMenuItem(int kind) override {
        if (MainUIPage* page = MainUIPage::existing()) page->removeOutsideLightForHUDMenuItem(kind);
    }
};
}  // namespace

ActiveMgr::ActiveMgr() {
    setInstance(this);
    // The main page asks for its welfare mark when it comes up.
    featureLinks.activityMarksHudItem = [](int item) {
        // The lambda captures nothing and finds the manager when it is called, so the hook answers
        // false while there is none.
        ActiveMgr* activities = existing();
        return activities && activities->willAddExclamationToHUDBtn(item);
    };
}

HUDMarkSink* ActiveMgr::getHUDMarks() const {
    // A static local, so the pointer handed out stays valid after the call. A sink plugged in
    // through m_marks is not owned and must be unplugged before it is destroyed.
    static MainPageMarks mainPage;
    return m_marks ? m_marks : &mainPage;
}

// Several types can share one button: 20001 to 20003 all give 1, 20005 and 20015 give 2, and 30000
// or above gives 11. Others, such as 20013, give kButtonNone, which updateActiveState takes as a
// type without marks.
int ActiveMgr::getHUDBtnTypeForActiveType(int32_t type) {
    switch (type) {
        case 20001:
        case 20002:
        case 20003:
            return kButtonWelfare;
        case 20005:
        case 20015:
            return 2;
        case 20006:
            return kButtonOutsideLight;
        default:
            return type >= 30000 ? 11 : kButtonNone;
    }
}

// Null means no list is stored for the type, while an empty list means one was stored with nothing
// in it. requestTypeDataIfNeed relies on the same difference.
const ActiveMgr::Records* ActiveMgr::getActiveDatasForType(int32_t type) const {
    auto it = m_records.find(type);
    return it == m_records.end() ? nullptr : &it->second;
}

int ActiveMgr::getActiveCountForType(int32_t type) const {
    const Records* records = getActiveDatasForType(type);
    return records ? static_cast<int>(records->size()) : 0;
}

ActiveResData* ActiveMgr::getActiveDataForTypeAtIdx(int32_t type, int index) const {
    const Records* records = getActiveDatasForType(type);
    if (!records || index < 0 || index >= static_cast<int>(records->size())) return nullptr;
    return (*records)[index].get();
}

ActiveResData* ActiveMgr::getActiveDataForTypeAndId(int32_t type, int32_t id) const {
    const Records* records = getActiveDatasForType(type);
    if (!records) return nullptr;
    for (const auto& r : *records) {
        if (r && r->getActiveId() == id) return r.get();
    }
    return nullptr;
}

// Searches the types in ascending order and returns the first match, so an id used under two types
// resolves to the lower type.
ActiveResData* ActiveMgr::getActiveDataForId(int32_t id) const {
    for (const auto& [type, records] : m_records) {
        for (const auto& r : records) {
            if (r && r->getActiveId() == id) return r.get();
        }
    }
    return nullptr;
}

int32_t ActiveMgr::getActiveTypeByActiveId(int32_t id) const {
    for (const auto& [type, records] : m_records) {
        for (const auto& r : records) {
            if (r && r->getActiveId() == id) return type;
        }
    }
    return -1;
}

int8_t ActiveMgr::getActiveState(int32_t id) const {
    ActiveResData* r = getActiveDataForId(id);
    // An unknown id gives 0, the same value as kStateNotEarned, so callers cannot tell the two
    // apart here.
    return r ? r->getState() : 0;
}

int ActiveMgr::getAwardCountForActiveId(int32_t id) const {
    ActiveResData* r = getActiveDataForId(id);
    // Zero covers both an unknown id and a record whose awards have not been received yet.
    return r ? static_cast<int>(r->getFirstAwards().size()) : 0;
}

ClientTradeItem* ActiveMgr::getAwardItemAtIdx(int32_t id, int index) const {
    ActiveResData* r = getActiveDataForId(id);
    if (!r || index < 0 || index >= static_cast<int>(r->getFirstAwards().size())) return nullptr;
    return r->getFirstAwards()[index].get();
}

bool ActiveMgr::hasActiveForTypeUngained(int32_t type) const {
    if (type == kAnyType) {
        // A type keeps its map entry after its last id is claimed, so the lists are tested for
        // being empty rather than the map.
        return std::any_of(m_ungained.begin(), m_ungained.end(), [](const auto& e) { return !e.second.empty(); });
    }
    auto it = m_ungained.find(type);
    return it != m_ungained.end() && !it->second.empty();
}

// Combines the three types that share the welfare button with the VIP welfare, which
// WelfareManager tracks outside m_ungained.
bool ActiveMgr::willAddExclamationToHUDBtn(int button) const {
    if (button != kButtonWelfare) return false;
    if (hasActiveForTypeUngained(kLoginRewardType) || hasActiveForTypeUngained(kLevelPackageType) ||
        hasActiveForTypeUngained(kSignInType)) {
        return true;
    }
    WelfareManager* welfare = WelfareManager::existing();
    return welfare && welfare->hasCurLevelVipWelfareUngained();
}

// Returns true only when a request went out. Sign-in data is not requested here even with force,
// and a stored empty list counts as data already held. The waiting layer comes up after these
// checks, so it is not shown when no reply is due.
bool ActiveMgr::requestTypeDataIfNeed(int32_t type, bool force, bool wait) {
    if (type == kSignInType) return false;
    if (!force && m_records.count(type)) return false;
    if (wait) WaitingLayer::instance()->show("", kWaitSeconds);
    NetworkLogic::send_message(GameMessageFactory::construct_GET_ACTIVE_RES_DATA_REQ(type));
    return true;
}

bool ActiveMgr::requestActiveDataIfNeed(int32_t id) {
    ActiveResData* r = getActiveDataForId(id);
    // An empty first-award list stands for details not loaded yet, so a record that really has no
    // first awards is requested again each time.
    if (!r || !r->getFirstAwards().empty()) return false;
    NetworkLogic::send_message(GameMessageFactory::construct_GET_ACTIVE_AWARD_DATA_REQ(id));
    return true;
}

void ActiveMgr::setActiveData(int32_t type, Records& records) {
    m_records[type] = std::move(records);
    // A moved-from vector has no promised content, so it is cleared to give the caller the empty
    // list the header describes.
    records.clear();
    if (WaitingLayer* waiting = WaitingLayer::existing()) waiting->hide();
    postActiveNotification(kRecvActTypeData, type);
}

void ActiveMgr::receiveTypeData(int32_t type, Records& records, const std::vector<std::string>& processes,
                                const std::string& states, const std::string& leftCounts) {
    CCLog("activeTypeId:%d, size:%ld", type, static_cast<long>(records.size()));
    // The lists are matched by position: record 2 takes processes[2] and the third byte of states
    // and leftCounts. A null record is skipped but still uses up its position, which keeps the
    // later ones aligned. A list that is too short leaves the record's own value in place.
    for (size_t i = 0; i < records.size(); ++i) {
        if (!records[i]) continue;
        ActiveResData& r = *records[i];
        r.setActiveTypeId(type);
        if (i < processes.size()) r.setProcess(processes[i]);
        if (i < states.size()) r.setState(static_cast<int8_t>(states[i]));
        if (i < leftCounts.size()) r.setLeftCount(static_cast<int8_t>(leftCounts[i]));
    }
    setActiveData(type, records);
}

void ActiveMgr::receiveAwardData(int32_t id, std::vector<std::unique_ptr<ClientTradeItem>>& firstAwards,
                                 std::vector<std::unique_ptr<ClientTradeItem>>& secondAwards, int16_t vipLevel,
                                 int8_t times) {
    CCLog("---GET_ACTIVE_AWARD_DATA activeId:%d", id);
    ActiveResData* r = getActiveDataForId(id);
    // Leaving before the moves keeps the caller's award lists intact when the id is unknown.
    if (!r) return;
    r->getFirstAwards() = std::move(firstAwards);
    r->getSecondAwards() = std::move(secondAwards);
    firstAwards.clear();
    secondAwards.clear();
    r->setVipLevel(vipLevel);
    r->setTimes(times);
    postActiveNotification(kRecvActData, id);
}

void ActiveMgr::notifyStateUpdate(int32_t type, int32_t id, int8_t state) {
    CCLog("%s, typeid %d, actId %d, state %d", "NOTIFY_ACTIVE_STATE_UPDATE", type, id, state);
    // For this type, claimed and not-earned states are only announced and the stored record stays
    // as it was. A claimable state takes the normal path below.
    if (type == kRechargeItemType && (state == kStateClaimed || state == kStateNotEarned)) {
        postActiveNotification(kRechargeItemChange, id);
        return;
    }
    updateActiveState(type, id, state);
}

void ActiveMgr::updateActiveState(int32_t type, int32_t id, int8_t state) {
    // The marks follow the state even without a record, but the notification further down needs
    // one.
    if (getHUDBtnTypeForActiveType(type) != kButtonNone) {
        if (state == kStateClaimable) addUngainedActiveId(type, id);
        if (state == kStateClaimed) setUngainedActiveGained(id);
    }
    if (ActiveResData* r = getActiveDataForTypeAndId(type, id)) {
        r->setState(state);
        postActiveNotification(kActStateChg, id);
    }
}

void ActiveMgr::gainActiveResponse(int32_t id, int8_t ok, const std::string& message) {
    if (ok != 0) {
        ActiveResData* r = getActiveDataForId(id);
        if (r) {
            // An award with claims left loses one and keeps its state: a count of 3 becomes 2. At
            // 0 the state becomes claimed instead.
            if (r->getLeftCount() > 0) {
                r->setLeftCount(static_cast<int8_t>(r->getLeftCount() - 1));
            } else {
                r->setState(kStateClaimed);
            }
        }
        // The claimable set first, so windows that recount their marks on the notice see the claim.
        setUngainedActiveGained(id);
        if (r) postActiveNotification(kAwardGained, id);
    }
    // The message is shown for failed claims as well as successful ones.
    if (!message.empty()) TipsCenter::Instance()->addMessage(message, TipsCenter::kInstant);
}

void ActiveMgr::addUngainedActiveId(int32_t type, int32_t id) {
    std::vector<int32_t>& ids = m_ungained[type];
    // A repeated notice for the same id ends here, so the id is stored once and the button is not
    // marked again.
    if (std::find(ids.begin(), ids.end(), id) != ids.end()) return;
    ids.push_back(id);
    HUDMarkSink* marks = getHUDMarks();
    int button = getHUDBtnTypeForActiveType(type);
    if (button == kButtonOutsideLight) {
        marks->addOutsideLightForHUDMenuItem(button);
    } else {
        marks->addNoticeFlagForHUDMenuItem(button);
    }
}

void ActiveMgr::setUngainedActiveGained(int32_t id) {
    for (auto& [type, ids] : m_ungained) {
        auto hit = std::find(ids.begin(), ids.end(), id);
        if (hit == ids.end()) continue;
        // The id leaves the list before the welfare check below, because
        // willAddExclamationToHUDBtn reads the same map and would still count it.
        ids.erase(hit);
        if (ids.empty()) {
            HUDMarkSink* marks = getHUDMarks();
            int button = getHUDBtnTypeForActiveType(type);
            if (button == kButtonOutsideLight) {
                marks->removeOutsideLightForHUDMenuItem(button);
            } else if (button != kButtonWelfare || !willAddExclamationToHUDBtn(kButtonWelfare)) {
                marks->removeNoticeFlagForHUDMenuItem(button);
            }
        }
        // Stops after the first type holding the id; an unknown id runs through the loop without
        // effect.
        return;
    }
}

void ActiveMgr::purgeData() {
    m_records.clear();
    m_ungained.clear();
}

void ActiveMgr::postActiveNotification(const char* name, int value) {
    CCObject* object = value == -1 ? nullptr : CCInteger::create(value);
    CCNotificationCenter::sharedNotificationCenter()->postNotification(name, object);
}

void ActiveMgr::setUngained(int32_t activeType, bool ungained) {
    if (ungained) {
        std::vector<int32_t>& ids = m_ungained[activeType];
        // The placeholder 0 is added only to an empty list, so real ids are kept. Neither branch
        // touches the button marks; callers who need them changed must do that themselves.
        if (ids.empty()) ids.push_back(0);
    } else {
        m_ungained.erase(activeType);
    }
}
