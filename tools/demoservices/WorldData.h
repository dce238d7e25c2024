// The demo world in a resource root: "full/map/demo.dat" (tools/mapdata's sample map: a walled
// field with an obstacle in the middle), its 256-pixel JPEG tiles "map/demo/<id>.jpg", each a
// shade of its own so walking shows on screen, and placeholder art for the screens on the way:
// every frame a list names ("name [WxH] [sheet]" a line, '#' comments) as a framed box of its own colour
// with the frame's name written small inside (DejaVu Sans, from fonts-dejavu-core), in the sheet
// "plist/common.plist", which the start scene preloads, or the sheet its line names; the pictures
// read as files of their own ("picture PATH WxH", a ".pvr.ccz" box with its name); and the bitmap
// fonts "demo_fonts.txt" beside the list names, with every character of the shipped texts.
// The item icons "icon/item/NNN.pvr.ccz" of the articles the world sells and hands out
// (ShopAnswers.h) are such boxes too, named after their article, with the client's fallback icons.
// It also writes what the map windows read without the map loaded: the NPC and gate list
// "full/map_npc_monster_showtypes.json" and the minimap picture "map/map_mini/demo_mini.jpg";
// and the single pictures of the start-up, the loading screen and the HUD (the logo, the heroes'
// heads and half figures, the role shadow, the loading picture) with the building table "full/7.dat".
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace demo {

// The NPCs the game server places on the demo map, in map coordinates (y downwards). The
// minimap's list is written from the same table, so its names find the NPCs on the map.
struct DemoNpc {
    int32_t id;
    const char* title;
    const char* name;
    int32_t x;
    int32_t y;
    int8_t questState;  // the mark over the NPC: 1 to 5
    int funType;        // 1 function, 2 dungeon, 3 common
    const char* funName;
    int funIndex;
};
const std::vector<DemoNpc>& demoNpcs();

// False with the reason when a file cannot be read or written. The sheets the start-up reads from
// the installed program's assets ("fastLoad/") go to assets, or to the root when none is given.
bool writeDemoWorld(const std::string& root, const std::string& framesList, std::string& error,
                    const std::string& assets = "");

}  // namespace demo
