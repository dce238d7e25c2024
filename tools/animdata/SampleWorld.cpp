/*
 * Writes a small set of animation files that fit together under root: four sheets with their
 * pictures, the two image-to-sheet lists and the data files 3 to 6. The image ids tie them
 * together, 1 to 4 for the animation records and 11 to 15 for the avatar parts, so an id changed
 * in one place has to change in the sheets and lists too. Each write runs only if those before it
 * succeeded, so a failure leaves the later files unwritten and returns false.
 */
#include "SampleWorld.h"

#include "AnimDataWriter.h"

namespace animdata {

namespace {

// A sheet of 8 x 8 frames side by side, each its own colour.
bool writeSheet(const std::string& root, const std::string& sheet, const std::string& prefix,
                const std::vector<int>& ids) {
    int w = 8 * int(ids.size());
    Bytes pixels(size_t(w) * 8 * 4);
    std::vector<SheetFrame> frames;
    for (size_t i = 0; i < ids.size(); ++i) {
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                // With two frames w is 16, so pixel x 3, y 2 of frame 1 starts at byte (2 * 16 + 8
                // + 3) * 4 = 172.
                uint8_t* p = pixels.data() + (size_t(y) * size_t(w) + i * 8 + size_t(x)) * 4;
                // Larger ids wrap around in the cast: id 11 gives red 440 - 256 = 184.
                p[0] = uint8_t(40 * ids[i]);
                p[1] = uint8_t(255 - 20 * ids[i]);
                p[2] = uint8_t(90 + 10 * i);
                p[3] = 255;
            }
        }
        frames.push_back({prefix + std::to_string(ids[i]) + ".png", int(i) * 8, 0, 8, 8});
    }
    std::string base = root + "/full/aniPlist/" + sheet;
    return writeFile(base + ".png", png(w, 8, 4, pixels)) && writeFile(base + ".plist", sheetPlist(frames, 2));
}

}  // namespace

bool writeSampleWorld(const std::string& root) {
    bool ok = writeSheet(root, "npc_a", "x", {1, 2}) && writeSheet(root, "npc_b", "x", {3, 4}) &&
              writeSheet(root, "av_a", "a", {11, 12, 15}) && writeSheet(root, "av_b", "a", {13, 14});
    ok = ok && writeFile(root + "/full/npc_monst_mapping_id.json", imageSheetJson({{"npc_a", {1, 2}}, {"npc_b", {3, 4}}}));
    ok = ok && writeFile(root + "/full/avatar_mapping_id.json", imageSheetJson({{"av_a", {11, 12, 15}}, {"av_b", {13, 14}}}));

    AnimationRecord walk;
    walk.minX = -8;
    walk.minY = -8;
    walk.maxX = 8;
    walk.maxY = 8;
    // Images 1 and 3 lie on different sheets, so playing this record needs both npc_a and npc_b.
    walk.frames = {RecordFrame{100, {{1, -4, 4, 0}}}, RecordFrame{300, {{3, -4, 4, 0}}}};
    AnimationRecord still;
    still.frames = {RecordFrame{0, {{2, 0, 0, 0}}}};
    AnimationRecord skipped;
    skipped.kind = 5;
    skipped.frames = {RecordFrame{100, {{4, 0, 0, 0}}}, RecordFrame{100, {{4, 1, 1, 0}}}};
    ok = ok && writeFile(root + "/full/6.dat", animationRecordFile({walk, still, skipped}));

    Part body;
    body.slot = 2;
    body.groups = 2;
    body.perGroup = 2;
    // Stored group by group: 11 and 12 form the first group, 13 and 14 the second.
    body.modules = {{11, 0, 0}, {12, 1, 1}, {13, 2, 2}, {14, 3, 3}};
    Part anchor;
    anchor.slot = 10;
    anchor.groups = 1;
    anchor.perGroup = 1;
    anchor.modules = {{15, 0, 0}};
    ok = ok && writeFile(root + "/full/3.dat", partsFile({body, anchor}));

    AvatarAnimation stand;
    // The first number of a module is the part's position in the 3.dat list, 0 for body and 1 for
    // anchor, not its slot.
    stand.frames = {AvatarFrame{100, {{0, 0, 0, 0, 0}, {1, 0, 2, 2, 0}}}, AvatarFrame{100, {{0, 1, 0, 0, 0}}}};
    AvatarAnimation turn;
    turn.frames = {AvatarFrame{100, {{0, 1, 4, 4, 0}}}};
    ok = ok && writeFile(root + "/full/4.dat", avatarAnimationFile({stand, turn}));

    Mapping avatar;
    // The product of the radices is the number of keys, 4 * 2 * 1 * 1 * 2 = 16, and ids needs one
    // entry for each. The second mapping has 2 * 1 * 2 = 4.
    avatar.radices = {4, 2, 1, 1, 2};
    for (int key = 0; key < 16; ++key) avatar.ids.push_back(int16_t(key % 2));
    Mapping normal;
    normal.radices = {2, 1, 2};
    normal.ids = {0, 1, 0, 0};
    ok = ok && writeFile(root + "/full/5.dat", mappingFile({avatar, normal}));
    return ok;
}

}  // namespace animdata
