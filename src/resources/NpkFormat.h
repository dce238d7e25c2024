// Constants of the resource-package format shared by the client's reader and the packing tool.
// They are chosen once: every package ever shipped is enciphered with them, so changing a value
// makes the old packages unreadable. The encipherment only keeps the assets from casual reading;
// it is not an integrity check. Never log these values.
#pragma once
#include <cstdint>

namespace npk_format {

inline constexpr char kSignature[4] = {'N', 'P', 'K', '!'};
inline constexpr char kSignatureAlt[4] = {'N', 'P', 'A', 'K'};
inline constexpr int32_t kHeaderSize = 24;
inline constexpr int32_t kRecordSize = 28;
inline constexpr int32_t kFirstVersion = 24;
inline constexpr int32_t kLatestVersion = 27;

inline constexpr uint32_t kFlagXxtea = 0x10;
inline constexpr uint32_t kFlagTea = 0x100;
inline constexpr uint32_t kFlagCompress = 0x1000;
inline constexpr uint32_t kFlagTeaStored = 0x100000;
// Compressed entries smaller than this are kept as they are.
inline constexpr uint32_t kCompressThreshold = 256;

// Default key of "data/config.cmd" and "data/scene.cmd"; the resource manager can be given another.
inline constexpr int32_t kPackageKey[4] = {0x5A17C3E9, -0x3B0D6E21, 0x27F04B8D, -0x6C2A91F5};

// Pads that scramble the last (size mod 8) bytes of enciphered data.
inline constexpr uint8_t kTeaTailPad[8] = {0x3C, 0xA7, 0x5E, 0x91, 0x0B, 0xD4, 0x68, 0xF2};
inline constexpr uint8_t kXxteaTailPad[8] = {0xC5, 0x1F, 0x8A, 0x63, 0xE7, 0x2D, 0xB0, 0x49};

}  // namespace npk_format
