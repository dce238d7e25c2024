// The hero's team: its captain and members by player id. There is at most one; none while the
// hero is alone, and none after the world is left.
#pragma once
#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class Team {
public:
    static Team* getTeam() { return s_team.get(); }
    // Takes the team; null dissolves the one held.
    static void setTeam(std::unique_ptr<Team> team) { s_team = std::move(team); }
    static void setTeam(std::nullptr_t) { s_team.reset(); }

    int32_t getCaptainId() const { return m_captainId; }
    void setCaptainId(int32_t id) { m_captainId = id; }
    bool iIsCaptain(int32_t playerId) const { return playerId == m_captainId; }
    // A member already listed is kept once.
    void addMember(int32_t playerId) {
        if (!contains(playerId)) m_members.push_back(playerId);
    }
    void removeMember(int32_t playerId) { m_members.erase(std::remove(m_members.begin(), m_members.end(), playerId), m_members.end()); }
    bool contains(int32_t playerId) const { return std::find(m_members.begin(), m_members.end(), playerId) != m_members.end(); }
    const std::vector<int32_t>& getMembers() const { return m_members; }

private:
    static inline std::unique_ptr<Team> s_team;
    int32_t m_captainId = 0;
    std::vector<int32_t> m_members;
};
