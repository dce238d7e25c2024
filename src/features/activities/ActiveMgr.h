// The client's mirror of the server's award activities: each activity type's award records with
// their states, the claimable (ungained) ids per type, and the notice marks of the main screen's
// menu buttons that follow them.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/Singleton.h"
#include "net/messages/ActivityMessages.h"

// Where the menu-button marks go. The main page plugs its buttons in while it shows them.
class HUDMarkSink {
public:
    virtual ~HUDMarkSink() = default;
    virtual void addNoticeFlagForHUDMenuItem(int buttonKind) = 0;
    virtual void removeNoticeFlagForHUDMenuItem(int buttonKind) = 0;
    virtual void addOutsideLightForHUDMenuItem(int buttonKind) = 0;
    virtual void removeOutsideLightForHUDMenuItem(int buttonKind) = 0;
};

class ActiveMgr : public Utility::Singleton<ActiveMgr> {
    friend class Utility::Singleton<ActiveMgr>;

public:
    using Records = std::vector<std::unique_ptr<ActiveResData>>;

    static constexpr const char* kRecvActTypeData = "recvActTypeData";
    static constexpr const char* kRecvActData = "recvActData";
    static constexpr const char* kActStateChg = "actStateChg";
    static constexpr const char* kAwardGained = "awardGained";
    static constexpr const char* kRechargeItemChange = "rechargeItemChange";

    static constexpr int32_t kSignInType = 20001;
    static constexpr int32_t kLevelPackageType = 20002;
    static constexpr int32_t kLoginRewardType = 20003;
    static constexpr int32_t kRechargeItemType = 20013;
    // Asks about every type at once.
    static constexpr int32_t kAnyType = 1234;
    static constexpr int kButtonNone = 0;
    static constexpr int kButtonWelfare = 1;
    static constexpr int kButtonOutsideLight = 8;
    static constexpr float kWaitSeconds = 30;

    static constexpr int8_t kStateNotEarned = 0;
    static constexpr int8_t kStateClaimable = 1;
    static constexpr int8_t kStateClaimed = 2;

    static int getHUDBtnTypeForActiveType(int32_t type);

    // Queries; none sends anything.
    const Records* getActiveDatasForType(int32_t type) const;
    int getActiveCountForType(int32_t type) const;
    ActiveResData* getActiveDataForTypeAtIdx(int32_t type, int index) const;
    ActiveResData* getActiveDataForTypeAndId(int32_t type, int32_t id) const;
    ActiveResData* getActiveDataForId(int32_t id) const;
    int32_t getActiveTypeByActiveId(int32_t id) const;
    int8_t getActiveState(int32_t id) const;
    int getAwardCountForActiveId(int32_t id) const;
    ClientTradeItem* getAwardItemAtIdx(int32_t id, int index) const;
    bool hasActiveForTypeUngained(int32_t type) const;
    bool willAddExclamationToHUDBtn(int button) const;
    const std::map<int32_t, std::vector<int32_t>>& getUngainedIds() const { return m_ungained; }

    bool requestTypeDataIfNeed(int32_t type, bool force, bool wait);
    bool requestActiveDataIfNeed(int32_t id);

    // Takes the records (the list given is left empty).
    void setActiveData(int32_t type, Records& records);
    // GET_ACTIVE_RES_DATA_RES: the parallel lists fill the records they are long enough for.
    void receiveTypeData(int32_t type, Records& records, const std::vector<std::string>& processes,
                         const std::string& states, const std::string& leftCounts);
    // GET_ACTIVE_AWARD_DATA_RES; dropped without a record of the id.
    void receiveAwardData(int32_t id, std::vector<std::unique_ptr<ClientTradeItem>>& firstAwards,
                          std::vector<std::unique_ptr<ClientTradeItem>>& secondAwards, int16_t vipLevel, int8_t times);
    // NOTIFY_ACTIVE_STATE_UPDATE.
    void notifyStateUpdate(int32_t type, int32_t id, int8_t state);
    void updateActiveState(int32_t type, int32_t id, int8_t state);
    void gainActiveResponse(int32_t id, int8_t ok, const std::string& message);
    void addUngainedActiveId(int32_t type, int32_t id);
    void setUngainedActiveGained(int32_t id);
    void removeDataForType(int32_t type) { m_records.erase(type); }
    void purgeData();
    // With an integer object carrying the value, or none for -1.
    static void postActiveNotification(const char* name, int value);

    // A type known to have a claimable award whose id is not known (id 0).
    void setUngained(int32_t activeType, bool ungained);
    bool isUngained(int32_t activeType) const { return hasActiveForTypeUngained(activeType); }
    bool hasUngained() const { return hasActiveForTypeUngained(kAnyType); }

    // The main page's menu buttons, unless another sink is plugged in (null gives the main page back).
    void setHUDMarks(HUDMarkSink* sink) { m_marks = sink; }
    HUDMarkSink* getHUDMarks() const;

private:
    ActiveMgr();

    std::map<int32_t, Records> m_records;
    std::map<int32_t, std::vector<int32_t>> m_ungained;
    HUDMarkSink* m_marks = nullptr;
};
