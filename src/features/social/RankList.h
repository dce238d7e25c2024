// The rank lists: the server's two-level catalogue of rankings and the rows of the rankings
// already fetched, kept for the whole process. The window over them comes with the rank button.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "net/messages/RankInstanceMessages.h"

class RankList {
public:
    static constexpr int kGangGroup = 1;
    static constexpr int kShownPlaces = 50;

    struct Ranking {
        std::string name;        // before the first ","
        std::string valueTitle;  // after it; the whole name when there is no ","
    };
    struct Group {
        std::string name;
        std::vector<Ranking> rankings;
    };
    using Rows = std::vector<std::unique_ptr<RankShowInfo>>;

    // Stores the catalogue, splitting each ranking name at its first ",".
    static void setRankStruct(std::vector<std::unique_ptr<RankStructA>>& ranks);
    // The catalogue group at that index, or null past the end.
    static const Group* getRankAtIndex(int group);
    static size_t groupCount();
    // Replaces the cached rows of one ranking (taking them over).
    static void setRankInfo(int group, int ranking, Rows& rows);
    // The rows of a ranking answer with the player's own entry appended as the last row, except
    // for the gang group while the hero has no gang.
    static void takeRankInfo(int group, int ranking, const RankShowInfo& own, Rows& rows, bool heroHasGang);
    // The cached rows, the own entry last, or null.
    static const Rows* getRankInfos(int group, int ranking);
    // The own place: the number up to 50, "50+" beyond.
    static std::string placeText(int32_t rankNo);
    // Drops the catalogue and the rows (tests).
    static void reset();

private:
    static std::vector<Group>& catalogue();
    static std::map<std::pair<int, int>, Rows>& cache();
};
