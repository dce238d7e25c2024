#include "features/social/RankList.h"

#include "core/ccMacros.h"

USING_NS_CC;

std::vector<RankList::Group>& RankList::catalogue() {
    static std::vector<Group> groups;
    return groups;
}

std::map<std::pair<int, int>, RankList::Rows>& RankList::cache() {
    static std::map<std::pair<int, int>, Rows> rows;
    return rows;
}

void RankList::setRankStruct(std::vector<std::unique_ptr<RankStructA>>& ranks) {
    std::vector<Group>& groups = catalogue();
    groups.clear();
    for (const auto& entry : ranks) {
        if (!entry) continue;
        Group group;
        group.name = entry->name;
        CCLog("RANK ROOT NAME [%s]", group.name.c_str());
        for (const std::string& full : entry->subRanks) {
            const size_t comma = full.find(',');
            Ranking ranking;
            ranking.name = full.substr(0, comma);
            ranking.valueTitle = comma == std::string::npos ? full : full.substr(comma + 1);
            CCLog("RANK SUB NAME [%s]", ranking.name.c_str());
            group.rankings.push_back(std::move(ranking));
        }
        groups.push_back(std::move(group));
    }
}

const RankList::Group* RankList::getRankAtIndex(int group) {
    const std::vector<Group>& groups = catalogue();
    if (group < 0 || static_cast<size_t>(group) >= groups.size()) return nullptr;
    return &groups[static_cast<size_t>(group)];
}

size_t RankList::groupCount() { return catalogue().size(); }

void RankList::setRankInfo(int group, int ranking, Rows& rows) {
    Rows& held = cache()[{group, ranking}];
    held.clear();
    for (auto& row : rows) {
        if (row) held.push_back(std::move(row));
    }
    rows.clear();
}

void RankList::takeRankInfo(int group, int ranking, const RankShowInfo& own, Rows& rows, bool heroHasGang) {
    if (group != kGangGroup || heroHasGang) rows.push_back(std::make_unique<RankShowInfo>(own));
    setRankInfo(group, ranking, rows);
}

const RankList::Rows* RankList::getRankInfos(int group, int ranking) {
    auto it = cache().find({group, ranking});
    return it == cache().end() ? nullptr : &it->second;
}

std::string RankList::placeText(int32_t rankNo) {
    if (rankNo > kShownPlaces) return std::to_string(kShownPlaces) + "+";
    return std::to_string(rankNo);
}

void RankList::reset() {
    catalogue().clear();
    cache().clear();
}
