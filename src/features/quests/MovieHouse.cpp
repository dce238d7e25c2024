#include "features/quests/MovieHouse.h"

#include "app/DataCenter.h"
#include "app/Global.h"

std::string MovieHouse::shownKey(int movieId) {
    Global* global = Global::Instance();
    return global->getCurServ() + global->getCurRole() + "movie" + std::to_string(movieId);
}

bool MovieHouse::hasMovieShown(int movieId) const { return DataCenter::Instance()->getBoolForKey(shownKey(movieId)) != 0; }
