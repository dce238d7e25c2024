// A map scene for cut-scenes: the game's Lua engine with the script bindings, a map layer with the
// hero on it, and the scene and configuration packages written from the test's own scripts (with
// the shipped "base.lua", the dialogue layout and a dialogue table).
#pragma once
#include <map>
#include <string>

#include "ShippedWorld.h"
#include "features/quests/MovieHouse.h"

extern "C" {
struct lua_State;
}
class GMapLayer;
class Hero;

namespace movietest {

class MovieWorld : public uitest::ShippedWorld {
protected:
    static constexpr int kMapWidth = 2000;
    static constexpr int kMapHeight = 1200;

    void SetUp() override;
    void TearDown() override;

    // Scripts of the scene package by file name; "base.lua" is the shipped one unless given. The
    // cases' own movies, in a package of the case's own, show what the shipped movies cannot.
    void writeScenes(std::map<std::string, std::string> scripts);
    // The shipped configuration package with a dialogue table of the case's own: lines and
    // speakers the dialogue cases need, which the shipped table does not hold.
    void writeConfig(const std::string& sceneDialogPlist);
    void seconds(float s);

    MovieHouse* house() { return MovieHouse::shared(); }
    lua_State* lua() const;
    // Runs code on the engine's state; the error text, or "" when it ran.
    std::string run(const std::string& code);
    // A shipped file by its path under the source tree.
    static std::string shippedFile(const std::string& relativePath);

    GMapLayer* m_map = nullptr;
    Hero* m_hero = nullptr;
};

}  // namespace movietest
