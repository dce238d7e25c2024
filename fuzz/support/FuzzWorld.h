// A running game world for the fuzz targets that drive screens and reactions: the director on a
// 960 x 640 GL view, the shipped resources (res/) as the root, a private writable folder, and a
// scene holding the HUD page and the window root. Made once per process.
#pragma once

namespace cocos2d {
class CCLayer;
}

namespace fuzzworld {

// Makes the world on the first call; returns the layer that holds the HUD and the windows.
cocos2d::CCLayer* start();

}  // namespace fuzzworld
