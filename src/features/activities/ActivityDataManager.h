// The activity calendar: the entries of "activity.json" with the player's state from the server,
// the world-boss list of the activity window, and the target of the hero's route to an activity.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/Singleton.h"
#include "core/CCGeometry.h"
#include "features/activities/ActivityItem.h"
#include "net/messages/ActivityMessages.h"
#include "world/MoveManager.h"

class RoleBase;

// What the activity window and the detail dialog let the manager ask of them. The windows
// register themselves while on screen.
class ActivityViewListener {
public:
    virtual ~ActivityViewListener() = default;
    // The segment shown (1 to 3 list entries); other values show no entry list.
    virtual int shownSegment() const { return 0; }
    virtual void reloadActivityList() {}
    virtual void refreshBossGrid() {}
    virtual void refreshDetail() {}
};

class ActivityDataManager : public Utility::Singleton<ActivityDataManager>, public AutoFindingProtocol {
public:
    using WorldBossList = std::vector<std::unique_ptr<WorldBossRuntimeData>>;

    static constexpr int kConfigEntry = 0;  // "activity.json" in the configuration package
    // A downloaded configuration is bounded: more entries or longer lists than this are not a calendar.
    static constexpr unsigned kMaxEntries = 4096;
    static constexpr unsigned kMaxListLength = 256;
    static constexpr int kAutoMode = 1;

    ActivityDataManager() = default;
    ~ActivityDataManager() override = default;

    void autoFindingWayBreakoff() override;
    void autoFindingWayFinished() override;
    cocos2d::CCPoint getTargetPosOnTargetMap() override;

    virtual const std::string& getSearchingMap() const { return m_searchingMap; }
    virtual void setSearchingMap(const std::string& v) { m_searchingMap = v; }
    virtual const std::string& getSearchingNPC() const { return m_searchingNPC; }
    virtual void setSearchingNPC(const std::string& v) { m_searchingNPC = v; }
    virtual const cocos2d::CCPoint& getSearchingPoint() const { return m_searchingPoint; }
    virtual void setSearchingPoint(const cocos2d::CCPoint& v) { m_searchingPoint = v; }
    virtual bool getServerDataRecved() const { return m_serverDataRecved; }
    virtual void setServerDataRecved(bool v) { m_serverDataRecved = v; }
    virtual const WorldBossList& getWorldBossInfos() const { return m_worldBosses; }
    virtual void setWorldBossInfos(WorldBossList list) { m_worldBosses = std::move(list); }

    // False while the entries or the player's state are still to come (and asks for them).
    bool checkDataComplete();
    // Reads the configuration package's entry once, while no entry is held.
    void readJsonFile();
    // The same from a given text (the configuration entry's, or a test's).
    void readJsonText(std::string_view text);
    void requestServerData();
    void receivedServerData(const std::vector<ActivityData*>& activities);
    void receivedServerData(const std::vector<std::unique_ptr<ActivityData>>& activities);
    bool isRequestPending() const { return m_requestPending; }

    ActivityItem* getActivityItem(int32_t key);
    // The first entry in key order with the server identity; its state is asked for at once. The
    // configuration is read first when no entry is held yet.
    ActivityItem* getActivityItemByValue(const std::string& typeValue);
    std::vector<ActivityItem*> filterItems(int page);
    static void reorderItems(std::vector<ActivityItem*>& list);
    int getDataCount() const { return static_cast<int>(m_items.size()); }
    void cleanInstanceData() { m_items.clear(); }

    // Taken only while the activity window is open; dropped otherwise.
    void receivedWorldBossData(WorldBossList& list);

    // Walks the hero to the route target.
    void start();

    // The activity window and detail dialog register while on screen (null when they go).
    void setActivityView(ActivityViewListener* view) { m_view = view; }
    ActivityViewListener* getActivityView() const { return m_view; }
    void setDetailDialog(ActivityViewListener* dialog) { m_detail = dialog; }
    // The window closed: the next opening asks the server again, also after a lost reply.
    void activityViewClosed();

    // Weekday (0 Sunday) of the server clock in local time, taken when the activity window opens.
    static int getToday() { return s_today; }
    static void updateToday();

private:
    RoleBase* findNPC(const std::string& name) const;

    std::map<int32_t, ActivityItem> m_items;
    WorldBossList m_worldBosses;
    std::string m_searchingMap;
    std::string m_searchingNPC;
    cocos2d::CCPoint m_searchingPoint;
    bool m_serverDataRecved = false;
    bool m_requestPending = false;
    ActivityViewListener* m_view = nullptr;
    ActivityViewListener* m_detail = nullptr;

    static inline int s_today = 0;
};
