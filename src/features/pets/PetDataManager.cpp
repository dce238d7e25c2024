#include "features/pets/PetDataManager.h"

#include <algorithm>

#include "core/ccMacros.h"

USING_NS_CC;

Pet* PetDataManager::getPet(int id) {
    for (const auto& pet : m_pets) {
        if (pet->getId() == id) return pet.get();
    }
    return nullptr;
}

void PetDataManager::addPet(Pet& pet) {
    CCLog("--------------- add pet id:%d ---------------", pet.getId());
    CCLog("name: %s", pet.getName().c_str());
    if (Pet* known = getPet(pet.getId())) {
        *known = pet;
        return;
    }
    m_pets.push_back(std::make_unique<Pet>(pet));
}

void PetDataManager::delectPet(int id) {
    m_pets.erase(std::remove_if(m_pets.begin(), m_pets.end(), [id](const auto& pet) { return pet->getId() == id; }),
                 m_pets.end());
}

std::vector<int> PetDataManager::getPetIds() const {
    std::vector<int> ids;
    ids.reserve(m_pets.size());
    for (const auto& pet : m_pets) ids.push_back(pet->getId());
    return ids;
}
