// A small, coherent set of animation resources under a resource root: sheets under
// "full/aniPlist/", the image-to-sheet JSON files and "full/3.dat" to "full/6.dat".
//
// Normal sheets: "npc_a" holds x1, x2; "npc_b" holds x3, x4 (8 x 8 frames).
// "full/6.dat": 0 = frames x1 (100 ms) then x3 (300 ms); 1 = a still x2; 2 = a kind-5 record.
// Mapping 1 (monster type, state, direction with radices 2, 1, 2): ids 0, 1, 0, 0.
// Avatar sheets: "av_a" holds a11, a12, a15; "av_b" holds a13, a14.
// Parts: 0 fills slot 2 (groups {a11, a12} and {a13, a14}); 1 fills the anchor slot 10 (a15).
// Avatar animations: 0 = two frames of 100 ms (part 0 module 0 with the anchor, then module 1);
// 1 = one frame of part 0 module 1. Mapping 0 (career, sex, horse, state, direction with radices
// 4, 2, 1, 1, 2): the direction picks animation 0 or 1.
#pragma once
#include <string>

namespace animdata {

bool writeSampleWorld(const std::string& root);

}  // namespace animdata
