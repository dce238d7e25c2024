// The arena's answers into the open arena window and its rank and record panels.
#include "net/handlers/MessageHandler.h"

#include "features/gangs/ui/Competition.h"

// The arena exists only while its window is open, so an answer that arrives after closing is
// dropped here.
void MessageHandler::handle_QUERY_MY_COMPETITION_INFO_RES(int32_t value1, int32_t value2, int32_t value3, int32_t value4,
                                                          int64_t value5, int32_t value6)
{
    if (Competition* arena = Competition::singleton) arena->initStatus(value1, value2, value3, value4, value5, value6);
}

void MessageHandler::handle_QUERY_COMPETITION_INFO_RES(std::vector<std::unique_ptr<PlayerCompetitionRankPojo>>& players)
{
    if (Competition* arena = Competition::singleton) arena->setPlayerInfos(players);
}

// A result of 0 leaves the shown numbers alone; with any other result, value1 and value2 replace
// the remaining count.
void MessageHandler::handle_ADD_COMPETITION_COUNT_RES(int8_t result, int32_t value1, int32_t value2)
{
    Competition* arena = Competition::singleton;
    if (arena && result != 0) arena->setLeftCompetitionTimes(value1, value2);
}

// As with the count, a result of 0 keeps the cost already shown.
void MessageHandler::handle_CLEAR_COMPETITION_COOLTIME_RES(int8_t result, int32_t cost)
{
    Competition* arena = Competition::singleton;
    if (arena && result != 0) arena->resetClearTimeCost(cost);
}

// Goes to the rank panel's own singleton, so an open arena without that panel ignores this list.
void MessageHandler::handle_QUERY_COMPETITION_RANK_RES(std::vector<std::unique_ptr<PlayerCompetitionRankPojo>>& players)
{
    if (CompetitionRank* panel = CompetitionRank::singleton) panel->showRank(players);
}
