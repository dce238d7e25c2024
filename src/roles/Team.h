// The hero's team: its members in order with the captain first, the players asking to join, the
// members following the captain, copies of the members' records for the team displays, and the
// team's settings. There is at most one; none while the hero is alone or off the world. It is also
// the auto-path client that walks the hero after the captain while he follows.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/CCGeometry.h"
#include "net/records/PlayerBattleAgent.h"
#include "world/MoveManager.h"

class PlayerBase;

class Team : public AutoFindingProtocol {
public:
    static constexpr int kMaxMembers = 5;
    // The other members of a full team; the hero's own record is always found locally.
    static constexpr int kMaxPending = 4;
    static constexpr int8_t kQueryMembers = 0;
    static constexpr int8_t kQueryApplicants = 4;
    static constexpr int32_t kFollowOffKind = 2;
    static constexpr const char* kNotification = "team";

    // How a player id finds its player on the scene (null when absent); without one set, the role
    // registry's players answer. The hero answers for his own id without it.
    using PlayerFinder = std::function<PlayerBase*(int32_t playerId)>;
    static void setPlayerFinder(PlayerFinder finder);

    static Team* getTeam() { return s_team.get(); }
    // Destroys the team held (with its records), then keeps the one given; null leaves the team.
    static void setTeam(std::unique_ptr<Team> team) { s_team = std::move(team); }
    static void setTeam(std::nullptr_t) { s_team.reset(); }

    // The auto-path client.
    void autoFindingWayBreakoff() override {}
    void autoFindingWayFinished() override { m_targetPoint = cocos2d::CCPoint(0, 0); }
    cocos2d::CCPoint getTargetPosOnTargetMap() override { return m_targetPoint; }
    bool closeFollow() override { return false; }

    int8_t getPickupType() const { return m_pickupType; }
    void setPickupType(int8_t mode) { m_pickupType = mode; }
    // When the hero is no longer a member the team is discarded and true comes back; the team must
    // not be touched after that.
    bool isEmpty();
    bool get_close_follow() const { return m_closeFollow; }
    void set_close_follow(bool on) { m_closeFollow = on; }
    const cocos2d::CCPoint& getTargetPoint() const { return m_targetPoint; }
    void setTargetPoint(const cocos2d::CCPoint& point) { m_targetPoint = point; }

    const std::vector<int32_t>& getMemberIds() const { return m_members; }
    const std::vector<int32_t>& getReqListIds() const { return m_requests; }
    const std::vector<int32_t>& getTeamFollow() const { return m_followers; }
    const std::vector<int32_t>& getPendingIds() const { return m_pending; }
    int32_t getCaptainId() const { return m_captainId; }
    bool isCaptain(int32_t playerId) const { return playerId == m_captainId; }
    bool iIsCaptain() const;
    bool contains(int32_t playerId) const;
    bool is_follow(int32_t playerId) const;
    // The stored record of a member or applicant; null when the client has none.
    PlayerBattleAgent* mapFindIter(int32_t playerId) const;
    bool get_team_follow() const { return m_teamFollow; }
    bool getAutoFollow() const { return m_teamFollow; }
    bool getAutoAccFollow() const { return m_autoAccFollow; }

    // The flags are not used.
    void addMember(int32_t playerId, bool flag = false);
    void removeMember(int32_t playerId, bool flag = false);
    void setCaptainId(int32_t playerId);
    void setCaptian(int32_t captainId, const std::vector<int32_t>& memberIds);
    void addReqList(int32_t playerId);
    // -1 empties the list.
    void removeReqList(int32_t playerId);
    // Stores a record for each id: one taken out of the records, else a copy from the scene, else
    // the id waits for a query when nothing is stored for it yet.
    void refresh(const std::vector<int32_t>& ids, std::vector<std::unique_ptr<PlayerBattleAgent>>* records);
    // Asks the server for the pending records; nothing is sent when none are pending.
    void queryPlayers(int8_t kind);
    // Offline members off the scene go to the back, keeping their order.
    void sort_oline();
    void isTeamFollow(int32_t playerId, bool on);
    void set_team_follow(bool on);
    void setAutoFollow(bool on) { set_team_follow(on); }
    void setAutoAccFollow(bool on) { m_autoAccFollow = on; }
    // Setting 0 is auto-accept follow, 1 the pickup type; false for an index the team does not know.
    bool setValue(int32_t index, int32_t value);
    void updateTeamUI();

    // A new copy of the player's record from the scene, owned by the caller; null when absent.
    static std::unique_ptr<PlayerBattleAgent> searchPlayer(int32_t playerId);
    // The first record with this id, taken out of the list; null when there is none.
    static std::unique_ptr<PlayerBattleAgent> searchPlayer(int32_t playerId,
                                                           std::vector<std::unique_ptr<PlayerBattleAgent>>* records);
    void addPlayerMap(std::unique_ptr<PlayerBattleAgent> record);
    void removerPlayerMap(int32_t playerId);

    // Called with each move trace the hero sends: true keeps a followed captain's move as it is;
    // a follower moving on his own (another client than this team) stops following.
    bool team_move(AutoFindingProtocol* client);
    // The client for a server-driven move of the hero: this team while the hero follows as a member.
    AutoFindingProtocol* followMoveClient();
    // A member's player left the scene: his record keeps where he was (x, and y in the wire form
    // through `synY`) and the map he was on.
    void playerLeftScene(int32_t playerId, int32_t x, float y, const std::string& mapShowName);

    // The server's team messages, as the protocol layer applies them.
    static void onMemberInfos(const std::vector<int32_t>& playerIds, const std::string& permissions);
    static void onQueryPlayers(int8_t kind, std::vector<std::unique_ptr<PlayerBattleAgent>>& records,
                               const std::vector<int8_t>& onlineFlags);
    static void onMemberPlace(int32_t playerId, int32_t hp, const std::string& mapShowName, int32_t x, int32_t y);
    static void onMemberState(int32_t playerId, int32_t level, int32_t trainValue, int8_t state);
    static void onApplyJoin(int32_t playerId);
    static void onClearApply(int32_t playerId);
    static void onSetMemberRole(int8_t kind, int32_t playerId, int8_t role);
    static void onPubInfoChange(int32_t index, int32_t value);
    static void onFollow(int32_t playerId, int8_t follow);

private:
    static int32_t heroId();
    static PlayerBase* findPlayer(int32_t playerId);
    void addPending(int32_t playerId);

    static inline std::unique_ptr<Team> s_team;

    int8_t m_pickupType = 0;
    bool m_closeFollow = false;
    cocos2d::CCPoint m_targetPoint;
    int32_t m_captainId = 0;
    std::vector<int32_t> m_members;
    std::vector<int32_t> m_requests;
    std::vector<int32_t> m_followers;
    std::map<int32_t, std::unique_ptr<PlayerBattleAgent>> m_records;
    std::vector<int32_t> m_pending;
    bool m_autoAccFollow = false;
    bool m_teamFollow = false;
};
