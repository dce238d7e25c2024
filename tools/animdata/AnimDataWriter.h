// Writers for the animation data files ("full/3.dat" to "full/6.dat", big-endian), the sprite
// sheets they point at (PNG and property-list descriptions) and PVR containers, for test
// fixtures, fuzz seeds and the desktop resource root.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace animdata {

using Bytes = std::vector<uint8_t>;

// "full/3.dat": a part fills one avatar slot; groups x perGroup modules, group by group.
struct PartModule {
    int16_t imageId = -1;
    int16_t x = 0;
    int16_t y = 0;
};
struct Part {
    bool present = true;
    int8_t slot = 0;
    int groups = 0;
    int perGroup = 0;
    std::vector<PartModule> modules;
};
Bytes partsFile(const std::vector<Part>& parts);

// "full/4.dat".
struct AvatarModule {
    int8_t part = 0;
    int16_t module = 0;
    int16_t x = 0;
    int16_t y = 0;
    int8_t transform = 0;
};
struct AvatarFrame {
    int16_t duration = 100;
    std::vector<AvatarModule> modules;
};
struct AvatarAnimation {
    bool present = true;
    std::vector<AvatarFrame> frames;  // none writes the zero-frame error record
};
Bytes avatarAnimationFile(const std::vector<AvatarAnimation>& animations);

// "full/5.dat": the animation id of every key 0 .. ids.size() - 1.
struct Mapping {
    bool present = true;
    bool flag = false;
    std::vector<int8_t> radices;
    std::vector<int16_t> ids;
};
Bytes mappingFile(const std::vector<Mapping>& mappings);

// "full/6.dat". y is written as given; the reader keeps it negated.
struct RecordModule {
    int16_t imageId = 0;
    int16_t x = 0;
    int16_t y = 0;
    int8_t transform = 0;
};
struct RecordFrame {
    int16_t duration = 100;
    std::vector<RecordModule> modules;
};
struct AnimationRecord {
    bool present = true;
    int8_t kind = 1;
    int16_t minX = 0, minY = 0, maxX = 0, maxY = 0;
    std::vector<RecordFrame> frames;
};
Bytes animationRecord(const AnimationRecord& record);
Bytes animationRecordFile(const std::vector<AnimationRecord>& records);

// PVR version 2 (format code of the table) and version 3 (channel letters and bit counts).
// dataSize < 0 writes the payload's own length.
Bytes pvrV2(uint8_t formatCode, uint32_t width, uint32_t height, const Bytes& payload, int64_t dataSize = -1,
            uint32_t alphaMask = 0xFF);
Bytes pvrV3(const char channels[4], const uint8_t bits[4], uint32_t width, uint32_t height, uint32_t levels,
            const Bytes& payload, uint32_t metadataBytes = 0);

// A CCZ container (the ".ccz" files): zlib, version 2, the raw length big-endian; empty when
// compression fails.
Bytes ccz(const Bytes& raw);

// Sheet descriptions: frames named with their rectangles (x, y, w, h) on one texture.
struct SheetFrame {
    std::string name;
    int x = 0, y = 0, w = 0, h = 0;
};
// format 0, 1 or 2; a negative format leaves out "metadata".
std::string sheetPlist(const std::vector<SheetFrame>& frames, int format, const std::string& textureFileName = "");
// 8-bit RGBA (channels 4) or RGB (channels 3), top row first.
Bytes png(int width, int height, int channels, const Bytes& pixels);

// The image-to-sheet JSON: sheet name -> image ids.
std::string imageSheetJson(const std::vector<std::pair<std::string, std::vector<int>>>& sheets);

bool writeFile(const std::string& path, const Bytes& bytes);
bool writeFile(const std::string& path, const std::string& text);

}  // namespace animdata
