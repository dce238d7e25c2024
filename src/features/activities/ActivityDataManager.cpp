/*
 * Loads the calendar entries from JSON into a map by key, merges the server's replies into them
 * and hands filtered, sorted pointers to the windows; it also holds the target of the hero's walk
 * to an activity. Reading the entries ends with a request for their state, and the reply updates
 * them in place before the registered window and dialog are told to refresh. The walk has its own
 * fields: start() passes this object to the move manager, the callbacks supply the target
 * position, and both arrival and break-off clear the route.
 */
#include "features/activities/ActivityDataManager.h"

#include <json/value.h>

#include "app/Global.h"
#include "app/JsonText.h"
#include "cocos2d.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "resources/ResManager.h"
#include "roles/BattleSystem.h"
#include "roles/Hero.h"
#include "roles/RoleManager.h"
#include "ui/WaitingLayer.h"
#include "world/GMapLayer.h"

USING_NS_CC;

namespace {

// The length is tested before the elements, so an overlong list is turned down without a walk
// through it: 256 integers pass, 257 do not.
bool isIntList(const Json::Value& v) {
    if (!v.isArray() || v.size() > ActivityDataManager::kMaxListLength) return false;
    for (const Json::Value& e : v) {
        if (!e.isInt()) return false;
    }
    return true;
}

// A present member must have its kind; a missing one keeps the entry's default.
bool optionalOk(const Json::Value& element, const char* key, bool (Json::Value::*is)() const) {
    // The kind test comes in as a pointer to a Json::Value member function, so one helper serves
    // strings, booleans and integers. A member set to JSON null counts as present, fails the test
    // and costs the whole element.
    return !element.isMember(key) || (element[key].*is)();
}

bool optionalListOk(const Json::Value& element, const char* key) {
    return !element.isMember(key) || isIntList(element[key]);
}

// Every member the entry reads, checked before anything is read, so a wrong type skips the
// element instead of throwing in the JSON library.
bool elementOk(const Json::Value& e) {
    if (!e.isObject()) return false;
    for (const char* key : {"name", "key", "page", "activityType"}) {
        if (!e.isMember(key)) return false;
    }
    if (!e["name"].isString() || !e["key"].isInt() || !e["page"].isInt() || !e["activityType"].isInt()) return false;
    for (const char* key : {"value", "begin", "end", "map", "npc", "description"}) {
        if (!optionalOk(e, key, &Json::Value::isString)) return false;
    }
    if (!optionalOk(e, "isWholeDay", &Json::Value::isBool)) return false;
    for (const char* key : {"goal", "week", "career", "items", "passItems"}) {
        if (!optionalListOk(e, key)) return false;
    }
    for (const char* key : {"icon", "x", "y", "canSign", "functionId"}) {
        if (!optionalOk(e, key, &Json::Value::isInt)) return false;
    }
    return true;
}

std::vector<int8_t> bytesOf(const Json::Value& v) {
    std::vector<int8_t> out;
    for (const Json::Value& e : v) out.push_back(static_cast<int8_t>(e.asInt()));
    return out;
}

std::vector<int32_t> intsOf(const Json::Value& v) {
    std::vector<int32_t> out;
    for (const Json::Value& e : v) out.push_back(e.asInt());
    return out;
}

// Relies on elementOk having accepted the element, as the conversions here are not checked again.
// seq is the element's position in the file and one of the criteria in shouldExchange.
ActivityItem makeItem(const Json::Value& e, int seq) {
    ActivityItem item;
    item.setName(e["name"].asString());
    item.setKey(e["key"].asInt());
    item.setPage(static_cast<int8_t>(e["page"].asInt()));
    item.setActivityType(static_cast<int8_t>(e["activityType"].asInt()));
    if (e.isMember("value")) item.setTypeValue(e["value"].asString());
    if (e.isMember("isWholeDay")) item.setIsWholeDay(e["isWholeDay"].asBool());
    // The flag must be set before this test. Hours given for a whole-day entry are ignored.
    if (!item.getIsWholeDay()) {
        if (e.isMember("begin")) item.setBeginTime(e["begin"].asString());
        if (e.isMember("end")) item.setEndTime(e["end"].asString());
    }
    if (e.isMember("goal")) item.setGoal(bytesOf(e["goal"]));
    if (e.isMember("week")) item.setWeek(bytesOf(e["week"]));
    if (e.isMember("career")) item.setCareer(bytesOf(e["career"]));
    if (e.isMember("map")) item.setMap(e["map"].asString());
    if (e.isMember("npc")) item.setNPC(e["npc"].asString());
    if (e.isMember("description")) item.setDescription(e["description"].asString());
    if (e.isMember("items")) item.setItems(intsOf(e["items"]));
    if (e.isMember("passItems")) item.setPassItems(intsOf(e["passItems"]));
    if (e.isMember("icon")) item.setIcon(e["icon"].asInt());
    if (e.isMember("x")) item.setX(e["x"].asInt());
    if (e.isMember("y")) item.setY(e["y"].asInt());
    if (e.isMember("canSign")) item.setCanSign(e["canSign"].asInt());
    if (e.isMember("functionId")) item.setFunctionId(e["functionId"].asInt());
    item.setSeq(seq);
    return item;
}

GameMessageFactory::ActivityQuery queryOf(const ActivityItem& item) {
    GameMessageFactory::ActivityQuery q;
    q.key = item.getKey();
    q.activityType = item.getActivityType();
    q.typeValue = item.getTypeValue();
    return q;
}

bool isZero(const CCPoint& p) { return p.x == 0 && p.y == 0; }

// Whether A (at the earlier position) and B change places in the display order.
bool shouldExchange(const ActivityItem& a, const ActivityItem& b) {
    // An enabled entry goes before a disabled one whatever their hours or levels, so the later
    // criteria only compare entries in the same state.
    bool aOn = a.isEnable();
    bool bOn = b.isEnable();
    if (!aOn && bOn) return true;
    if (aOn != bOn) return false;
    bool aWhole = a.getIsWholeDay();
    bool bWhole = b.getIsWholeDay();
    if (!aWhole && bWhole) return true;
    // Either criterion alone is enough. With A at minute 600, seq 5, and B at minute 720, seq 2,
    // the times do not ask for an exchange but 5 > 2 does. Presented the other way round, 720 >
    // 600 exchanges them too, so the result depends on the order in which reorderItems visits the
    // pairs.
    if (!aWhole && !bWhole) return a.beginTimeInMin() > b.beginTimeInMin() || a.getSeq() > b.getSeq();
    if (aWhole && !bWhole) return a.getSeq() > b.getSeq();
    return a.getStartLevel() > b.getStartLevel() || a.getSeq() > b.getSeq();
}

}  // namespace

bool ActivityDataManager::checkDataComplete() {
    if (m_items.empty()) {
        // The read ends with the server request, so this branch sends none of its own.
        readJsonFile();
        return false;
    }
    if (!m_serverDataRecved && !m_requestPending) {
        requestServerData();
        return false;
    }
    return true;
}

void ActivityDataManager::readJsonFile() {
    if (!m_items.empty()) return;
    readJsonText(ResManager::Instance()->readConfigData(kConfigEntry));
}

void ActivityDataManager::readJsonText(std::string_view text) {
    // Held entries must not be read over: the assignment below would replace them and lose the
    // state the server filled in. cleanInstanceData has to empty the map before a new text is
    // taken.
    if (!m_items.empty()) return;
    Json::Value root;
    if (!parseJsonText(text, root) || !root.isArray()) {
        CCLog("[WARNING] activity.json is not a list");
        return;
    }
    if (root.size() > kMaxEntries) {
        CCLog("[WARNING] activity.json has %u entries, reading the first %u", root.size(), kMaxEntries);
    }
    // The bound counts elements, not accepted entries: of 5000 elements the first 4096 are looked
    // at, and malformed ones among them are not made up for by later ones.
    Json::ArrayIndex count = std::min<Json::ArrayIndex>(root.size(), kMaxEntries);
    for (Json::ArrayIndex i = 0; i < count; ++i) {
        const Json::Value& element = root[i];
        if (!elementOk(element)) {
            CCLog("[WARNING] activity.json error: %d", static_cast<int>(i));
            continue;
        }
        ActivityItem item = makeItem(element, static_cast<int>(i));
        // When a key occurs twice the later element wins, with its own seq.
        m_items.insert_or_assign(item.getKey(), std::move(item));
    }
    // If no element was accepted, this sends nothing, and the next checkDataComplete reads the
    // configuration again.
    requestServerData();
}

void ActivityDataManager::requestServerData() {
    if (m_items.empty() || m_requestPending) return;
    std::vector<GameMessageFactory::ActivityQuery> queries;
    queries.reserve(m_items.size());
    for (const auto& [key, item] : m_items) queries.push_back(queryOf(item));
    CCLog("request activity data");
    // Raised before the send, so that a reply handled within that call would still have the last
    // word on the flag.
    m_requestPending = true;
    NetworkLogic::send_message(GameMessageFactory::construct_GET_ACTIVITIES_INFO_REQ(queries));
}

void ActivityDataManager::receivedServerData(const std::vector<ActivityData*>& activities) {
    for (const ActivityData* data : activities) {
        if (!data) continue;
        auto it = m_items.find(data->getActivityId());
        // Ids without a calendar entry are passed over, and entries the reply does not name keep
        // their earlier state.
        if (it == m_items.end()) continue;
        ActivityItem& item = it->second;
        item.setAllCount(data->getValue1());
        item.setCurUseCount(data->getValue2());
        item.setStartLevel(static_cast<int16_t>(data->getValue3()));
        item.setSign(data->getValue4());
        item.setCurFinishCount(data->getCurFinishCount());
        item.setAllFinishCount(data->getAllFinishCount());
        item.setConsumePower(data->getConsumePower());
    }
    m_requestPending = false;
    m_serverDataRecved = true;
    if (m_view) {
        int segment = m_view->shownSegment();
        // The window reports 255 while no tab is chosen, which this range leaves out along with
        // tabs 0, 4 and 5.
        if (segment >= 1 && segment <= 3) m_view->reloadActivityList();
    }
    if (m_detail) m_detail->refreshDetail();
}

// The caller keeps ownership: the raw pointers serve only for the length of this call, and null
// ones are skipped by the other overload.
void ActivityDataManager::receivedServerData(const std::vector<std::unique_ptr<ActivityData>>& activities) {
    std::vector<ActivityData*> borrowed;
    borrowed.reserve(activities.size());
    for (const auto& data : activities) borrowed.push_back(data.get());
    receivedServerData(borrowed);
}

ActivityItem* ActivityDataManager::getActivityItem(int32_t key) {
    auto it = m_items.find(key);
    return it == m_items.end() ? nullptr : &it->second;
}

ActivityItem* ActivityDataManager::getActivityItemByValue(const std::string& typeValue) {
    // A dungeon quest may lead here before any calendar tab was opened.
    readJsonFile();
    for (auto& [key, item] : m_items) {
        if (item.getTypeValue() != typeValue) continue;
        // Asks for this one entry without consulting or raising m_requestPending, so each hit
        // sends a message.
        NetworkLogic::send_message(GameMessageFactory::construct_GET_ACTIVITIES_INFO_REQ({queryOf(item)}));
        return &item;
    }
    return nullptr;
}

// The pointers lead into m_items. A std::map leaves its nodes in place when others are added, so
// they hold until cleanInstanceData empties the map. The day test uses the weekday stored by
// updateToday, which therefore has to run first.
std::vector<ActivityItem*> ActivityDataManager::filterItems(int page) {
    std::vector<ActivityItem*> list;
    for (auto& [key, item] : m_items) {
        if (item.isCareerSuit() && item.isSuitForDay(s_today) && item.getPage() == page) list.push_back(&item);
    }
    reorderItems(list);
    return list;
}

// The literal exchange sort: its comparison is no strict weak order, so a library sort is no
// stand-in for it.
void ActivityDataManager::reorderItems(std::vector<ActivityItem*>& list) {
    // Written as i + 1 < size() because size() is unsigned: size() - 1 would wrap round on an
    // empty list.
    for (size_t i = 0; i + 1 < list.size(); ++i) {
        for (size_t j = i + 1; j < list.size(); ++j) {
            if (shouldExchange(*list[i], *list[j])) std::swap(list[i], list[j]);
        }
    }
}

void ActivityDataManager::receivedWorldBossData(WorldBossList& list) {
    if (!m_view) return;
    // Stored before the refresh, so the window can find the new bosses in getWorldBossInfos. The
    // previous bosses are destroyed here, and pointers taken from the old list end with them.
    m_worldBosses = std::move(list);
    // A moved-from vector has unspecified contents; clearing it gives the caller a list that is
    // certainly empty.
    list.clear();
    m_view->refreshBossGrid();
    if (WaitingLayer* waiting = WaitingLayer::existing()) waiting->hide();
}

void ActivityDataManager::activityViewClosed() {
    m_view = nullptr;
    m_serverDataRecved = false;
    // No time-out guards the request; a reply lost while the window was open must not keep the
    // next opening from asking again.
    m_requestPending = false;
}

void ActivityDataManager::updateToday() {
    s_today = ActivityItem::getTimeInfo().tm_wday;
}

void ActivityDataManager::start() {
    // A route needs a map and either an NPC name or a point other than (0, 0). With both set, the
    // NPC wins.
    if (m_searchingMap.empty()) return;
    Hero* hero = Hero::Instance();
    if (!hero) return;
    MoveManager* move = hero->getMoveManager();
    if (!m_searchingNPC.empty()) {
        // An earlier boss route's point would otherwise win on arrival.
        m_searchingPoint = CCPoint(0, 0);
        move->moveToMap(m_searchingMap, this, kAutoMode, CCPoint(0, 0));
        return;
    }
    if (isZero(m_searchingPoint)) return;
    move->moveToMap(m_searchingMap, this, kAutoMode, m_searchingPoint);
}

RoleBase* ActivityDataManager::findNPC(const std::string& name) const {
    return RoleManager::Instance()->getNPC(name, true);
}

// A zero point marks an NPC route, whose target is the NPC's own position; otherwise the
// configured point is flipped vertically. On a map 3000 high, the point (400, 800) becomes (400,
// 2200). (0, 0) is returned when the target cannot be worked out.
CCPoint ActivityDataManager::getTargetPosOnTargetMap() {
    GMapLayer* map = Global::Instance()->getMap();
    // True only when a map exists, which is why the height can be read at the end without another
    // null test.
    bool onTargetMap = map && map->getMapName() == m_searchingMap;
    if (isZero(m_searchingPoint)) {
        RoleBase* npc = onTargetMap ? findNPC(m_searchingNPC) : nullptr;
        Hero* hero = Hero::Instance();
        if (!npc || !hero) {
            CCLog("can't find tagert npc: %s, %s", m_searchingMap.c_str(), m_searchingNPC.c_str());
            return CCPoint(0, 0);
        }
        hero->setTarget(npc);
        hero->setIsDoubleChoosedTarget(true);
        return npc->getPosition();
    }
    if (!onTargetMap) {
        CCLog("can't find point: %s, x = %f , y = %f", m_searchingMap.c_str(), m_searchingPoint.x, m_searchingPoint.y);
        return CCPoint(0, 0);
    }
    // The configured y counts from the map's top; converted on every call, never stored back.
    return CCPoint(m_searchingPoint.x, static_cast<float>(map->getMapHeight()) - m_searchingPoint.y);
}

void ActivityDataManager::autoFindingWayFinished() {
    // Arrived: the activity's NPC is chosen and talked to.
    if (RoleBase* npc = findNPC(m_searchingNPC)) {
        RoleManager::Instance()->setRoleChoosed(npc);
        BattleSystem::Instance()->contactWithNPCDelay(npc->getId());
    }
    // Cleared last, since the lookup above needs the NPC's name. An empty map name also keeps
    // start() from walking until a new route is set.
    m_searchingMap.clear();
    m_searchingNPC.clear();
    m_searchingPoint = CCPoint(0, 0);
}

// A broken-off walk forgets its target without contacting the NPC, so it cannot be resumed by
// calling start() again.
void ActivityDataManager::autoFindingWayBreakoff() {
    m_searchingMap.clear();
    m_searchingNPC.clear();
    m_searchingPoint = CCPoint(0, 0);
}
