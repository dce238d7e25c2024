// The server's rank answers into the process-wide rank catalogue and row cache.
#include "features/social/RankList.h"
#include "net/handlers/MessageHandler.h"
#include "roles/Hero.h"

void MessageHandler::handle_RANK_STRUCT_RES(std::vector<std::unique_ptr<RankStructA>>& ranks) {
    RankList::setRankStruct(ranks);
}

void MessageHandler::handle_RANK_INFO_RES(int16_t kindA, int16_t kindB, const std::string& rankName, RankShowInfo& own,
                                          std::vector<std::unique_ptr<RankShowInfo>>& entries) {
    const Hero* hero = Hero::Instance();
    // A hero whose info is not there counts as having no gang. takeRankInfo needs the answer
    // because, for the gang group, it stores the own entry only when the hero has a gang.
    const bool heroHasGang = hero && hero->getInfo() && !hero->getInfo()->getGangName().empty();
    RankList::takeRankInfo(kindA, kindB, own, entries, heroHasGang);
}
