/*
 * Keeps the hero's team in step with the server: member ids, followers, applicants and a display
 * record per player. The static handlers take server messages, change the current team and post a
 * notification on which windows redraw. Records are copied from players found nearby or taken from
 * query replies; ids with neither wait in a pending list until queryPlayers sends them. Following
 * is one flag with two meanings: for a member it walks the hero to the captain, for a captain it
 * tells that somebody follows him.
 */
#include "roles/Team.h"

#include <algorithm>

#include "app/Global.h"
#include "core/CCNotificationCenter.h"
#include "core/ccMacros.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "roles/HangSettingManager.h"
#include "roles/Hero.h"
#include "roles/HudLinks.h"
#include "roles/PlayerBase.h"
#include "roles/RoleManager.h"
#include "world/GMapLayer.h"

USING_NS_CC;

namespace {

// A function-local static is built on first use, so a finder can be set even during static
// initialization of another source file.
Team::PlayerFinder& finder() {
    static Team::PlayerFinder instance;
    return instance;
}

// Permission 0 removes the member, any other keeps him, and 2 also makes him the captain.
constexpr int8_t kPermissionRemoved = 0;
constexpr int8_t kPermissionCaptain = 2;

// One state byte carries two independent flags, online and dead; a message changes one of them and
// leaves the other as it was.
constexpr int8_t kStateOnline = 0;
constexpr int8_t kStateOffline = 1;
constexpr int8_t kStateAlive = 2;
constexpr int8_t kStateDead = 3;

constexpr int32_t kSettingAutoAccFollow = 0;
constexpr int32_t kSettingPickupType = 1;

constexpr int8_t kOrganizationTeam = 0;

}  // namespace

// Setting an empty finder returns findPlayer to the role registry.
void Team::setPlayerFinder(PlayerFinder playerFinder) { finder() = std::move(playerFinder); }

int32_t Team::heroId() {
    Hero* hero = Hero::Instance();
    // No player id is negative, so no member matches a missing hero.
    return hero ? hero->getInfo()->getId() : -1;
}

// The hero is matched before anything else, so set_team_follow can compare the result with the
// hero pointer. A finder that is set replaces the registry entirely: its null result is not looked
// up again.
PlayerBase* Team::findPlayer(int32_t playerId) {
    Hero* hero = Hero::Instance();
    if (hero && hero->getInfo()->getId() == playerId) return hero;
    if (finder()) return finder()(playerId);
    // The players on the map are the role registry's.
    RoleManager* roles = RoleManager::existing();
    return roles ? dynamic_cast<PlayerBase*>(roles->getRole(playerId, kRoleTypePlayer)) : nullptr;
}

// Tests whether the hero is still a member, not whether the list has entries, and drops the team
// if he is not. After a true result the object no longer exists, so the caller must not touch it.
bool Team::isEmpty() {
    if (contains(heroId())) return false;
    setTeam(nullptr);  // destroys this team
    return true;
}

bool Team::iIsCaptain() const { return isCaptain(heroId()); }

bool Team::contains(int32_t playerId) const {
    return std::find(m_members.begin(), m_members.end(), playerId) != m_members.end();
}

bool Team::is_follow(int32_t playerId) const {
    return std::find(m_followers.begin(), m_followers.end(), playerId) != m_followers.end();
}

PlayerBattleAgent* Team::mapFindIter(int32_t playerId) const {
    auto it = m_records.find(playerId);
    return it == m_records.end() ? nullptr : it->second.get();
}

// Only queues the id; nothing is sent before queryPlayers. Duplicates are skipped so that one
// query names a player once.
void Team::addPending(int32_t playerId) {
    if (std::find(m_pending.begin(), m_pending.end(), playerId) != m_pending.end()) return;
    // Room for the other members of a full team; more would only come from a server listing
    // applicants beyond that, and those are asked for again at the next refresh.
    if (static_cast<int>(m_pending.size()) >= kMaxPending) {
        CCLOG("team : no room to query player %d", playerId);
        return;
    }
    m_pending.push_back(playerId);
}

// Known members and a full team leave everything unchanged, so the server may repeat ids. The id
// joins the list even without a record, which is why code that reads m_records must accept null.
void Team::addMember(int32_t playerId, bool flag) {
    if (contains(playerId) || static_cast<int>(m_members.size()) >= kMaxMembers) return;
    m_members.push_back(playerId);
    std::unique_ptr<PlayerBattleAgent> record = searchPlayer(playerId);
    if (record) {
        addPlayerMap(std::move(record));
    } else {
        addPending(playerId);
    }
}

// The follower entry goes first, so a captain whose last follower leaves also loses his follow
// flag. The record is erased even for an id that is not a member. When the hero himself leaves,
// the whole list is cleared.
void Team::removeMember(int32_t playerId, bool flag) {
    if (contains(playerId)) {
        isTeamFollow(playerId, false);
        m_members.erase(std::remove(m_members.begin(), m_members.end(), playerId), m_members.end());
    }
    removerPlayerMap(playerId);
    if (playerId == heroId()) m_members.clear();
}

// A hero who becomes captain has nobody to follow, so his flag is cleared. The captain then trades
// places with the first member: {4, 7, 9} with captain 9 becomes {9, 7, 4}. An id that is not in
// the list is still stored as captain.
void Team::setCaptainId(int32_t playerId) {
    if (playerId == heroId()) set_team_follow(false);
    m_captainId = playerId;
    auto it = std::find(m_members.begin(), m_members.end(), playerId);
    if (it != m_members.end() && it != m_members.begin()) std::iter_swap(m_members.begin(), it);
}

// The list must be replaced before setCaptainId runs, or the captain would be searched for among
// the old members. Ids left without a record are only queued here.
void Team::setCaptian(int32_t captainId, const std::vector<int32_t>& memberIds) {
    m_members = memberIds;
    setCaptainId(captainId);
    const std::vector<int32_t> ids = m_members;
    refresh(ids, nullptr);
}

void Team::addReqList(int32_t playerId) {
    if (std::find(m_requests.begin(), m_requests.end(), playerId) == m_requests.end()) m_requests.push_back(playerId);
}

// An id of -1 stands for all applicants and empties the list.
void Team::removeReqList(int32_t playerId) {
    if (playerId == -1) {
        m_requests.clear();
        return;
    }
    m_requests.erase(std::remove(m_requests.begin(), m_requests.end(), playerId), m_requests.end());
}

// Prefers a record from the reply, then a fresh copy of a player in reach. If neither exists an
// older record stays in use, and the id is queued only when there is none at all.
void Team::refresh(const std::vector<int32_t>& ids, std::vector<std::unique_ptr<PlayerBattleAgent>>* records) {
    for (int32_t id : ids) {
        if (id < 0) continue;
        std::unique_ptr<PlayerBattleAgent> record = searchPlayer(id, records);
        if (!record) record = searchPlayer(id);
        if (record) {
            addPlayerMap(std::move(record));
        } else if (!mapFindIter(id)) {
            addPending(id);
        }
    }
}

// Sends all waiting ids in one message and empties the queue, so the next call does not ask for
// them again.
void Team::queryPlayers(int8_t kind) {
    if (m_pending.empty()) return;
    NetworkLogic::send_message(GameMessageFactory::construct_ORGANIZATION_QUERY_PLAYER_REQ(kind, m_pending));
    m_pending.clear();
}

// Moves offline members to the back and keeps the order within both groups: {5, 6, 7} with 5
// offline becomes {6, 7, 5}. A member without a record counts as online, and so does one who can
// be found as a player whatever his record says. An offline captain moves back too, so use
// m_captainId, not the first place, to identify him.
void Team::sort_oline() {
    std::stable_partition(m_members.begin(), m_members.end(), [this](int32_t id) {
        const PlayerBattleAgent* record = mapFindIter(id);
        return !record || record->getOnline() || findPlayer(id) != nullptr;
    });
}

// The hero's own choice goes to the flag and other players go into the follower list. For a
// captain the last line decides: with followers {8}, switching 8 off empties the list and clears
// the flag.
void Team::isTeamFollow(int32_t playerId, bool on) {
    if (playerId == heroId()) {
        set_team_follow(on);
    } else if (on && !is_follow(playerId)) {
        m_followers.push_back(playerId);
    } else if (!on) {
        m_followers.erase(std::remove(m_followers.begin(), m_followers.end(), playerId), m_followers.end());
    }
    if (iIsCaptain()) set_team_follow(!m_followers.empty());
}

// Returns early when nothing changes, so the server is told once per switch-off and a walk under
// way is not started again.
void Team::set_team_follow(bool on) {
    if (m_teamFollow == on) return;
    m_teamFollow = on;
    if (!on) {
        NetworkLogic::send_message(GameMessageFactory::construct_PLAYER_NOTIFY_SERVER_REQ(kFollowOffKind, 0));
        return;
    }
    // A captain only carries the flag; the walk below is for members.
    if (iIsCaptain()) return;
    HangSettingManager* hang = HangSettingManager::Instance();
    if (hang->isHanging()) hang->stopHangByClient();
    Hero* hero = Hero::Instance();
    PlayerBase* captain = findPlayer(m_captainId);
    // An absent captain leaves the flag on; the server's moves bring the hero to him.
    if (!hero || !captain || captain == hero) return;
    m_targetPoint = captain->getPosition();
    hero->setTarget(captain);
    hero->setIsDoubleChoosedTarget(true);
    // The map move to the current map with a zero point: the manager runs its own stop and
    // reset steps, then asks this team where to walk.
    GMapLayer* map = Global::Instance()->getMap();
    if (!map) return;
    // The team passes itself as the client of this walk, which lets team_move tell it from a walk
    // the hero starts for another reason.
    hero->getMoveManager()->moveToMap(map->getMapName(), this, true, CCPoint(0, 0));
}

// The result tells onPubInfoChange whether a known setting was stored and the windows need a
// refresh.
bool Team::setValue(int32_t index, int32_t value) {
    switch (index) {
    case kSettingAutoAccFollow:
        setAutoAccFollow(value != 0);
        return true;
    case kSettingPickupType:
        // Only the low byte is kept, so 258 is stored as 2.
        setPickupType(static_cast<int8_t>(value & 0xFF));
        return true;
    default:
        CCLOG("team : unhandled value: %d, %d", index, value);
        return false;
    }
}

void Team::updateTeamUI() { CCNotificationCenter::sharedNotificationCenter()->postNotification(kNotification); }

// Returns an owned copy, so the team can still show the member after his player object is gone.
std::unique_ptr<PlayerBattleAgent> Team::searchPlayer(int32_t playerId) {
    PlayerBase* player = findPlayer(playerId);
    if (!player) return nullptr;
    auto copy = std::make_unique<PlayerBattleAgent>(*player->getInfo());
    // The copy is a display record: changing it must raise none of the hero's tips.
    copy->setIsHero(false);
    copy->setInited(false);
    return copy;
}

// Moves the record out and erases its slot, so the caller's list shrinks with each hit. Null
// entries are passed over.
std::unique_ptr<PlayerBattleAgent> Team::searchPlayer(int32_t playerId,
                                                      std::vector<std::unique_ptr<PlayerBattleAgent>>* records) {
    if (!records) return nullptr;
    auto it = std::find_if(records->begin(), records->end(),
                           [playerId](const std::unique_ptr<PlayerBattleAgent>& r) { return r && r->getId() == playerId; });
    if (it == records->end()) return nullptr;
    std::unique_ptr<PlayerBattleAgent> record = std::move(*it);
    records->erase(it);
    return record;
}

void Team::addPlayerMap(std::unique_ptr<PlayerBattleAgent> record) {
    if (!record) return;
    // The id is read before the move empties the pointer. An older record under the same id is
    // destroyed, so pointers from mapFindIter must not be held across this call.
    const int32_t id = record->getId();
    m_records[id] = std::move(record);
}

void Team::removerPlayerMap(int32_t playerId) { m_records.erase(playerId); }

// True only for a captain who has followers. For a following member, a walk whose client is not
// this team, null included, ends the following.
bool Team::team_move(AutoFindingProtocol* client) {
    if (iIsCaptain() && !m_followers.empty()) return true;
    if (m_teamFollow && client != this) set_team_follow(false);
    return false;
}

// Non-null only while the hero follows as a member.
AutoFindingProtocol* Team::followMoveClient() { return m_teamFollow && !iIsCaptain() ? this : nullptr; }

// Keeps the last place seen for a member who goes out of sight. The y passes through
// MoveManager::synY here, whereas onMemberPlace stores the server's y unchanged.
void Team::playerLeftScene(int32_t playerId, int32_t x, float y, const std::string& mapShowName) {
    PlayerBattleAgent* record = mapFindIter(playerId);
    if (!record) return;
    record->setX(x);
    record->setY(static_cast<int32_t>(MoveManager::synY(y)));
    record->setMapShowName(mapShowName);
}

// Creates the team on the first message. Ids {5, 6, 7} with permission bytes {2, 1} add 5 and 6,
// make 5 captain and skip 7.
void Team::onMemberInfos(const std::vector<int32_t>& playerIds, const std::string& permissions) {
    if (!getTeam()) setTeam(std::make_unique<Team>());
    Team* team = getTeam();
    // The two lists are parallel; an id without a permission is not applied.
    const size_t count = std::min(playerIds.size(), permissions.size());
    for (size_t i = 0; i < count; ++i) {
        const int8_t permission = static_cast<int8_t>(permissions[i]);
        if (permission != kPermissionRemoved) {
            team->addMember(playerIds[i]);
        } else {
            team->removeMember(playerIds[i]);
        }
        // Comes after addMember so that the new captain is already in the list and can be swapped
        // to the front.
        if (permission == kPermissionCaptain) team->setCaptainId(playerIds[i]);
    }
    // Asked after the loop, so one message covers all members without a record.
    team->queryPlayers(kQueryMembers);
    team->sort_oline();
    // The windows hear of it even when the hero has just left and the team is gone.
    team->isEmpty();
    // Posted directly instead of through updateTeamUI, because the team may have been destroyed by
    // the check above.
    CCNotificationCenter::sharedNotificationCenter()->postNotification(kNotification);
}

void Team::onQueryPlayers(int8_t kind, std::vector<std::unique_ptr<PlayerBattleAgent>>& records,
                          const std::vector<int8_t>& onlineFlags) {
    Team* team = getTeam();
    if (!team) return;
    if (kind == kQueryMembers) {
        // Flags match records by index, so they must be applied before refresh starts taking
        // records out of the list.
        const size_t count = std::min(records.size(), onlineFlags.size());
        for (size_t i = 0; i < count; ++i) {
            if (records[i]) records[i]->setOnline(onlineFlags[i] != 0);
        }
        const std::vector<int32_t> ids = team->m_members;
        // Ids the reply did not cover may be queued again, but nothing is sent from here, so a
        // reply does not set off another query.
        team->refresh(ids, &records);
        team->sort_oline();
    } else if (kind == kQueryApplicants) {
        const std::vector<int32_t> ids = team->m_requests;
        team->refresh(ids, &records);
    } else {
        return;
    }
    team->updateTeamUI();
}

void Team::onMemberPlace(int32_t playerId, int32_t hp, const std::string& mapShowName, int32_t x, int32_t y) {
    Team* team = getTeam();
    PlayerBattleAgent* record = team ? team->mapFindIter(playerId) : nullptr;
    if (!record) return;
    record->setHp(hp);
    record->setMapShowName(mapShowName);
    record->setX(x);
    record->setY(y);
    team->updateTeamUI();
}

// Members without a record are ignored. An unknown state still stores level and train value and
// leaves both flags alone.
void Team::onMemberState(int32_t playerId, int32_t level, int32_t trainValue, int8_t state) {
    Team* team = getTeam();
    PlayerBattleAgent* record = team ? team->mapFindIter(playerId) : nullptr;
    if (!record) return;
    record->setLevel(static_cast<int16_t>(level));
    record->setTrainValue(static_cast<int16_t>(trainValue));
    switch (state) {
    case kStateOnline: record->setOnline(true); break;
    case kStateOffline: record->setOnline(false); break;
    case kStateAlive: record->setDead(false); break;
    case kStateDead: record->setDead(true); break;
    default: break;
    }
    team->updateTeamUI();
}

void Team::onApplyJoin(int32_t playerId) {
    Team* team = getTeam();
    if (!team) return;
    team->addReqList(playerId);
    // Must run before queryPlayers, since it is what queues an applicant who has no record yet.
    team->refresh({playerId}, nullptr);
    team->queryPlayers(kQueryApplicants);
    team->updateTeamUI();
    // The request button lights up only for a captain, and only while the menu is open.
    if (team->iIsCaptain() && hud_links::menuOpen()) hudLinks.menuButton(Hero::kTeamRequestButton, true);
}

void Team::onClearApply(int32_t playerId) {
    Team* team = getTeam();
    if (!team) return;
    team->removeReqList(playerId);
    team->updateTeamUI();
}

void Team::onSetMemberRole(int8_t kind, int32_t playerId, int8_t role) {
    Team* team = getTeam();
    if (kind != kOrganizationTeam || !team) return;
    team->setCaptainId(playerId);
}

void Team::onPubInfoChange(int32_t index, int32_t value) {
    Team* team = getTeam();
    if (team && team->setValue(index, value)) team->updateTeamUI();
}

void Team::onFollow(int32_t playerId, int8_t follow) {
    Team* team = getTeam();
    if (!team) return;
    team->isTeamFollow(playerId, follow != 0);
    team->updateTeamUI();
}
