// What the forging windows' tests share: readers of the big-endian request bodies the scripted
// server received.
#pragma once
#include <cstdint>
#include <vector>

#include "GameServer.h"

namespace forgingtest {

inline int64_t get64(const std::vector<uint8_t>& b, size_t at) {
    int64_t v = 0;
    for (size_t i = 0; i < 8; ++i) v = v << 8 | b[at + i];
    return v;
}
inline int32_t get32(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<int32_t>(static_cast<uint32_t>(b[at]) << 24 | b[at + 1] << 16 | b[at + 2] << 8 | b[at + 3]);
}
inline int16_t get16(const std::vector<uint8_t>& b, size_t at) { return static_cast<int16_t>(b[at] << 8 | b[at + 1]); }

inline std::vector<wire::Request> ofType(const std::vector<wire::Request>& all, uint32_t type) {
    std::vector<wire::Request> out;
    for (const wire::Request& r : all) {
        if (r.type == type) out.push_back(r);
    }
    return out;
}

}  // namespace forgingtest
