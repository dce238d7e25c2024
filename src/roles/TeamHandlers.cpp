// The messages that keep the hero's team in step.
#include "net/handlers/MessageHandler.h"

#include <algorithm>

#include "core/ccMacros.h"
#include "roles/Team.h"

void MessageHandler::handle_NOTIFY_TEAM_PUB_INFO_CHANGE_REQ(int32_t key, int32_t value)
{
    Team::onPubInfoChange(key, value);
}

void MessageHandler::handle_NOTIFY_FOLLOW_REQ(int32_t playerId, int8_t follow)
{
    // Both values go through a variadic log call, where the int8_t is promoted to int, so follow
    // prints as a number under %d and not as a character.
    CCLOG("follow id = %d ,isFollow = %d", playerId, follow);
    Team::onFollow(playerId, follow);
}

void MessageHandler::handle_APPLY_JOIN_ORGANIZATION_REQ(int8_t flag, int32_t playerId)
{
    // The test covers the log line alone. Team::onApplyJoin is called with or without a team, and
    // flag is not read.
    if (Team::getTeam() != nullptr) {
        CCLOG("加入请求列表 = %d,", playerId);
    }
    Team::onApplyJoin(playerId);
}

void MessageHandler::handle_CLEAR_CONFIRM_RES(int8_t flag, int32_t playerId)
{
    // As with a join request, a missing team silences the log but the id is still passed on.
    if (Team::getTeam() != nullptr) {
        CCLOG("清除请求列表 id = %d,", playerId);
    }
    Team::onClearApply(playerId);
}

void MessageHandler::handle_ORGANIZATION_SET_MEMBER_ROLE_REQ(int8_t kind, int32_t playerId, int8_t role)
{
    Team::onSetMemberRole(kind, playerId, role);
}

void MessageHandler::handle_TEAM_MEMBER_INFOS_REQ(std::vector<int32_t>& playerIds, const std::string& permissions)
{
    // Permissions hold one byte per player, matched to playerIds by index. The shorter length
    // bounds the logging loop: five ids with three permission bytes log three lines.
    // Team::onMemberInfos still gets both at full length.
    const size_t count = std::min(playerIds.size(), permissions.size());
    for (size_t i = 0; i < count; ++i) {
        CCLOG("%s permission %d, playerId %d", "handle_TEAM_MEMBER_INFOS_REQ", permissions[i], playerIds[i]);
    }
    Team::onMemberInfos(playerIds, permissions);
}

void MessageHandler::handle_ORGANIZATION_QUERY_PLAYER_RES(int8_t kind, std::vector<std::unique_ptr<PlayerBattleAgent>>& players,
                                                          std::vector<int8_t>& onlineFlags)
{
    // The records are unique_ptrs in a vector passed by non-const reference, so the team can move
    // them out; don't count on the entries after this call.
    Team::onQueryPlayers(kind, players, onlineFlags);
}

void MessageHandler::handle_TEAM_PLAYEY_INFO_RES(int32_t playerId, int32_t level, int32_t trainValue, int8_t state)
{
    CCLOG("%s, level %d, onlineOrDead %d, tranValue %d", "handle_TEAM_PLAYEY_INFO_RES", level, state, trainValue);
    Team::onMemberState(playerId, level, trainValue, state);
}

void MessageHandler::handle_TEAM_QUERY_PLAYER_RES(int32_t playerId, int32_t hp, const std::string& mapShowName,
                                                  int32_t x, int32_t y)
{
    Team::onMemberPlace(playerId, hp, mapShowName, x, y);
}
