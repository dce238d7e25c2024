/*
 * Holds the hero's stall goods in a vector that exists from its first use until the next clean-up.
 * Goods are added by slot number but found and removed by id, so a caller needs no slot to take
 * something off.
 */
#include "features/trade/stall/StallDataManager.h"

#include "features/pets/PetDataManager.h"
#include "roles/Hero.h"

void StallDataManager::addItem(const StallItem& item) {
    std::vector<StallItem>& slots = getItemList();
    if (item.value < 0 || item.value >= kSlotCount) return;
    // The entry's value is its slot index, so a later entry with the same value replaces the
    // earlier one whole.
    slots[static_cast<size_t>(item.value)] = item;
}

void StallDataManager::delItem(const StallItem& item) {
    if (!m_slots) return;
    for (StallItem& slot : *m_slots) {
        if (slot.id == item.id) {
            slot = StallItem();
            return;
        }
    }
}

StallItem* StallDataManager::getStallItemById(long long id) {
    if (id <= 0 || !m_slots) return nullptr;
    for (StallItem& slot : *m_slots) {
        if (slot.id == id) return &slot;
    }
    return nullptr;
}

std::vector<StallItem>& StallDataManager::getItemList() {
    if (!m_slots) m_slots.emplace(static_cast<size_t>(kSlotCount));
    return *m_slots;
}

bool StallDataManager::IsStalling() const {
    Hero* hero = Hero::Instance();
    return hero && hero->isStalling();
}

void StallDataManager::cleanUpStallData() {
    // This frees the vector, so pointers from getStallItemById must not be used afterwards.
    m_slots.reset();
    PetDataManager::shared()->resetPetStallState();
}
