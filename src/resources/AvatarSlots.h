// Per career and sex, which avatar part slot fills which layer of a player's figure; the avatar
// animation node hands the table to the animation manager.
#pragma once
#include <cstdint>
#include <cstring>

namespace avatar {

constexpr int kCareerCount = 4;
constexpr int kSexCount = 2;
constexpr int kSlotCount = 19;
constexpr int8_t kUnusedSlot = -1;

class SlotTable {
public:
    SlotTable() {
        std::memset(m_slots, 0xFF, sizeof m_slots);
        for (const Layers& l : kLayers) {
            int8_t* entry = m_slots + (l.career * kSexCount + l.sex) * kSlotCount;
            for (int layer = 0; layer < 7; ++layer) entry[l.slots[layer]] = int8_t(layer);
        }
    }
    static const SlotTable& shared() {
        static const SlotTable table;
        return table;
    }

    // The 19 entries of a career and sex (slot -> layer, -1 unused); null outside the table.
    const int8_t* slotMap(int career, int sex) const {
        if (career < 0 || career >= kCareerCount || sex < 0 || sex >= kSexCount) return nullptr;
        return m_slots + (career * kSexCount + sex) * kSlotCount;
    }
    // Career-major, sex 0 then sex 1: entry address career * 38 + sex * 19.
    const int8_t* table() const { return m_slots; }

private:
    struct Layers {
        int career;
        int sex;
        int slots[7];  // the part slots filling layers 0 to 6
    };
    static constexpr Layers kLayers[] = {
        {0, 0, {2, 7, 6, 17, 11, 10, 12}},
        {1, 1, {1, 5, 6, 17, 11, 10, 12}},
        {2, 1, {3, 8, 6, 17, 11, 10, 12}},
        {3, 0, {0, 4, 6, 17, 11, 10, 12}},
    };

    int8_t m_slots[kCareerCount * kSexCount * kSlotCount];
};

}  // namespace avatar
