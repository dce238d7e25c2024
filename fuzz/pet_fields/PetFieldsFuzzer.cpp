// What the server sends about pets, applied as the client applies it: field changes
// ([id][length][bytes] until the input runs out), one pet in its wire form, and skill and lock
// notices naming slots by a signed byte.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/CCAutoreleasePool.h"
#include "net/records/Pet.h"
#include "features/pets/PetDataManager.h"
#include "net/ByteBuffer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const uint8_t mode = data[0];
    const char* rest = reinterpret_cast<const char*>(data + 1);
    const size_t restSize = size - 1;
    switch (mode % 3) {
        case 0: {
            Pet pet;
            size_t pos = 0;
            while (pos + 2 <= restSize) {
                const int id = static_cast<int8_t>(rest[pos]);
                const size_t length = static_cast<uint8_t>(rest[pos + 1]);
                pos += 2;
                const size_t take = length < restSize - pos ? length : restSize - pos;
                std::vector<char> value(rest + pos, rest + pos + take);
                pos += take;
                pet.setSelfValue(id, value);
                pet.setValue(id, value);
            }
            break;
        }
        case 1: {
            ByteBuffer in;
            in.setInput(rest, static_cast<uint32_t>(restSize));
            std::unique_ptr<Pet> pet = Pet::read(in);
            Pet copy = *pet;
            copy.getDefaultPossessionEffect();
            break;
        }
        default: {
            // First byte: how many skills the pet has; then (index, lock) pairs.
            PetDataManager* pets = PetDataManager::Instance();
            Pet pet;
            pet.id = 1;
            pet.skills.resize(static_cast<uint8_t>(rest[0]) % 16);
            pets->addPet(pet);
            for (size_t pos = 1; pos + 2 <= restSize; pos += 2) {
                const int8_t index = static_cast<int8_t>(rest[pos]);
                const int8_t lock = static_cast<int8_t>(rest[pos + 1]);
                PetSkillPojo skill;
                skill.skillId = lock;
                pets->updateSkill(1, index, skill);
                pets->updateSkillLock(1, index, lock);
            }
            pets->getFightSkillList(1);
            pets->getAttachSkillList(1);
            PetDataManager::DestoryInstance();
            cocos2d::CCPoolManager::sharedPoolManager()->finalize();
            break;
        }
    }
    return 0;
}
