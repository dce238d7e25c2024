// The hero's pets, in the order they became known, and which of them fights, is attached and is
// shown. So far the store and the three ids; the skill and training rules come with the pet windows.
#pragma once
#include <memory>
#include <vector>

#include "app/Singleton.h"
#include "features/pets/Pet.h"

class PetDataManager : public Utility::Singleton<PetDataManager> {
    friend class Utility::Singleton<PetDataManager>;

public:
    // The pet or null.
    Pet* getPet(int id);
    // Adds the pet, or replaces the one with its id.
    void addPet(Pet& pet);
    void delectPet(int id);
    std::vector<int> getPetIds() const;

    // 0 or less: none.
    virtual int getShowPetID() const { return m_showPetId; }
    virtual void setShowPetID(int id) { m_showPetId = id; }
    virtual int getWarPetID() const { return m_warPetId; }
    virtual void setWarPetID(int id) { m_warPetId = id; }
    virtual int getPossessionPetID() const { return m_possessionPetId; }
    virtual void setPossessionPetID(int id) { m_possessionPetId = id; }

protected:
    PetDataManager() = default;

private:
    std::vector<std::unique_ptr<Pet>> m_pets;
    int m_showPetId = 0;
    int m_warPetId = 0;
    int m_possessionPetId = 0;
};
