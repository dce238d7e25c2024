// The cut-scene player: one object that runs a story script at a time. So far it answers whether
// a movie was shown to this role on this device and whether one is playing.
#pragma once
#include <string>

#include "app/Singleton.h"
#include "core/CCObject.h"

class MovieHouse : public cocos2d::CCObject, public Utility::Singleton<MovieHouse> {
    friend class Utility::Singleton<MovieHouse>;

public:
    // True while a cut-scene plays.
    static inline bool isShowing = false;

    static MovieHouse* shared() { return Instance(); }

    // The per-player flag: server text, role text, "movie", then the id in decimal.
    static std::string shownKey(int movieId);
    bool hasMovieShown(int movieId) const;

protected:
    MovieHouse() = default;
};

extern "C" {
struct lua_State;
}

// The script interface of the cut-scene player on a Lua state.
int tolua_MyLuaClass_open(lua_State* L);
extern "C" int luaopen_MyLuaClass(lua_State* L);
