// Value bytes of field changes as the server writes them, and a delegate that records what
// it hears.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "net/records/Monster.h"
#include "net/records/PlayerBattleAgent.h"

namespace recordtest {

inline std::vector<char> bigEndian(uint64_t value, int width) {
    std::vector<char> bytes;
    for (int i = width - 1; i >= 0; --i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    return bytes;
}

inline std::vector<char> protocolString(const std::string& text) {
    std::vector<char> bytes = bigEndian(text.size(), 2);
    bytes.insert(bytes.end(), text.begin(), text.end());
    return bytes;
}

struct RecordingPlayerDelegate : PlayerDelegate {
    std::vector<int> members;
    int animationChanges = 0;
    void playerValueChanged(kPlayerMem member) override { members.push_back(member); }
    void playerAnimationChanged() override { ++animationChanges; }
};

struct RecordingMonsterDelegate : MonsterDelegate {
    std::vector<int> members;
    void monsterValueChanged(kMonsterMem member) override { members.push_back(member); }
};

// The wire forms of the field tables, with one sample value each and what the member then
// reads as text.
enum Wire { I8, I16, I32, I64, FLAG, STR, RAW };

struct Sample {
    std::vector<char> bytes;
    std::string reads;
};

inline Sample sampleOf(Wire wire) {
    switch (wire) {
        case I8: return {bigEndian(0x85, 1), "-123"};
        case I16: return {bigEndian(0x8102, 2), "-32510"};
        case I32: return {bigEndian(0x01020304, 4), "16909060"};
        case I64: return {bigEndian(0x0102030405060708ULL, 8), "72623859790382856"};
        case FLAG: return {bigEndian(5, 1), "1"};
        case STR: return {protocolString("Lin"), "Lin"};
        case RAW: return {{'\x01', '\x00', '\xff'}, std::string("\x01\x00\xff", 3)};
    }
    return {};
}

template <class T>
std::string asText(const T& value) {
    if constexpr (std::is_same_v<T, std::string>) {
        return value;
    } else {
        return std::to_string(static_cast<long long>(value));
    }
}

}  // namespace recordtest
