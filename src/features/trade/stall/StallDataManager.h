// The hero's own stall as the client knows it: the goods on it by slot. Pets on the stall are
// marked in the pet store; whether the hero stalls at all is the stall name in the hero's record.
// Nothing here changes before the server confirms it.
#pragma once
#include <optional>
#include <vector>

#include "app/Singleton.h"
#include "net/messages/ShopMessages.h"

class StallDataManager : public Utility::Singleton<StallDataManager> {
    friend class Utility::Singleton<StallDataManager>;

public:
    static constexpr int kSlotCount = 20;

    // Copies the entry into its slot; a slot outside 0 to 19 is ignored.
    void addItem(const StallItem& item);
    // Empties the first slot holding the entry's id.
    void delItem(const StallItem& item);
    // The slot holding that id; none for ids of 0 and below.
    StallItem* getStallItemById(long long id);
    // The 20 slots, made empty on first use.
    std::vector<StallItem>& getItemList();
    bool IsStalling() const;
    // Drops the slots and every pet's stall marks.
    void cleanUpStallData();

    // A slot holds goods while its id is positive and its count at least 1.
    static bool holdsGoods(const StallItem& slot) { return slot.id > 0 && slot.count >= 1; }

private:
    StallDataManager() = default;
    std::optional<std::vector<StallItem>> m_slots;
};
