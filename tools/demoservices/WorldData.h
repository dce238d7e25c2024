// The demo world in a resource root: "full/map/demo.dat" (tools/mapdata's sample map: a walled
// field with an obstacle in the middle), its 256-pixel JPEG tiles "map/demo/<id>.jpg", each a
// shade of its own so walking shows on screen, and placeholder art for the screens on the way:
// every frame a list names ("name [WxH]" a line, '#' comments) as a framed box of its own colour
// with the frame's name written small inside (DejaVu Sans, from fonts-dejavu-core), in the sheet
// "plist/common.plist", which the start scene preloads.
#pragma once
#include <string>

namespace demo {

// False with the reason when a file cannot be read or written.
bool writeDemoWorld(const std::string& root, const std::string& framesList, std::string& error);

}  // namespace demo
