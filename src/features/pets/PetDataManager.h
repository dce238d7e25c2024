// The client's store of the hero's pets and of the pet rule tables the server sends: pets by id,
// the shown, fighting and possessed pet, the skill level-up conditions and the training rules.
// The message reactions feed it; the pet screens read it and listen to its notifications.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "app/Singleton.h"
#include "core/CCObject.h"
#include "net/records/Pet.h"
#include "net/messages/PetMessages.h"

// Payload of "pet_skill_change" and "pet_skill_lock": which skill slot of which pet.
class Pet_Skill_Change : public cocos2d::CCObject {
public:
    Pet_Skill_Change(int32_t petId, int8_t skillIndex) : petId(petId), skillIndex(skillIndex) {}
    // Autoreleased.
    static Pet_Skill_Change* create(int32_t petId, int8_t skillIndex);

    int32_t petId;
    int8_t skillIndex;
};

class PetDataManager : public Utility::Singleton<PetDataManager> {
    friend class Utility::Singleton<PetDataManager>;

public:
    using SkillLevelUpList = std::vector<std::unique_ptr<SkillLevelUpData>>;
    using DevelopRuleList = std::vector<std::unique_ptr<PetSuccinctOperation>>;

    static constexpr const char* kPetInfoChange = "pet_info_upate";
    static constexpr const char* kSkillChange = "pet_skill_change";
    static constexpr const char* kSkillLock = "pet_skill_lock";
    static constexpr const char* kPetInfo = "get_pet_info";
    // The dynamic menu's mark for pets with free potential points.
    static constexpr int kFreePointGuideBit = 2;
    // Fight skills fill slots 0 to 6; attach skills start here.
    static constexpr size_t kFirstAttachSkill = 7;

    ~PetDataManager() override;

    virtual int getShowPetID() const { return m_showPetId; }
    virtual void setShowPetID(int id) { m_showPetId = id; }
    virtual int getWarPetID() const { return m_warPetId; }
    virtual void setWarPetID(int id) { m_warPetId = id; }
    virtual int getPossessionPetID() const { return m_possessionPetId; }
    virtual void setPossessionPetID(int id) { m_possessionPetId = id; }
    // Null until the first list arrives.
    virtual SkillLevelUpList* getSkillLevelUpConditionList() { return m_skillLevelUp.get(); }
    // Takes over the records in order and empties the caller's list; null changes nothing.
    virtual void setSkillLevelUpConditionList(SkillLevelUpList* list);

    // The stored pet, or null. The pointer stays good until that pet is removed.
    Pet* getPet(int id);
    // Ascending ids.
    std::vector<int> getPetIds() const;
    std::vector<int> getPetIdsByStallState(bool onStall) const;
    void resetPetStallState();
    // Stores a copy, replacing the pet with that id.
    void addPet(const Pet& pet);
    void delectPet(int id);
    Pet* getCurWarPet();
    Pet* getCurPossessionPet();

    // Pointers into the stored pet's skill list: slots 0 to 6, and 7 on.
    std::vector<PetSkillPojo*> getFightSkillList(int id);
    std::vector<PetSkillPojo*> getAttachSkillList(int id);
    // The possession pet's attach skills that hold a skill.
    std::vector<PetSkillPojo*> getAttachedSkillList();
    // A slot the server names must already exist: negative or past-the-end indices change nothing.
    void updateSkill(int id, int8_t index, const PetSkillPojo& skill);
    void updateSkillLock(int id, int8_t index, int8_t lock);
    SkillLevelUpData* getSkillLevelUpCondition(int8_t type, int8_t level);

    // Takes over the rules in order and empties the caller's list.
    void setDevelopConditionList(DevelopRuleList& list);
    const DevelopRuleList* getDevelopConditionList() const { return m_developRules.get(); }
    // Asks for the training rules unless they are held.
    void requestDevelopConditionList();
    // The id of the bag item to train that pet with, or -1.
    int64_t getDevelopItemIdByPetId(int id);

    // The last pet the server sent as a plain query answer.
    static inline Pet s_petInfo;
    static void SetPetInfo(const Pet& pet);

    static void SendPetInfoChangeNotify(cocos2d::CCObject* payload);
    static void SendSkillChangeNotify(cocos2d::CCObject* payload);
    static void SendSkillLockNotify(cocos2d::CCObject* payload);
    static void SendPetInfoNotify();
    static void AddPetInfoChangeNotify(cocos2d::CCObject* target, cocos2d::SEL_CallFuncO handler);
    static void RemovePetInfoChangeNotify(cocos2d::CCObject* target);
    static void AddSkillChangeNotify(cocos2d::CCObject* target, cocos2d::SEL_CallFuncO handler);
    static void RemoveSkillChangeNotify(cocos2d::CCObject* target);
    static void AddSkillLockNotify(cocos2d::CCObject* target, cocos2d::SEL_CallFuncO handler);
    static void RemoveSkillLockNotify(cocos2d::CCObject* target);
    static void AddPetInfoNotify(cocos2d::CCObject* target, cocos2d::SEL_CallFuncO handler);
    static void RemovePetInfoNotify(cocos2d::CCObject* target);

protected:
    PetDataManager();

private:
    PetSkillPojo* skillAt(int id, int8_t index);

    int m_showPetId = -2;
    int m_warPetId = -1;
    int m_possessionPetId = -1;
    std::unique_ptr<SkillLevelUpList> m_skillLevelUp;
    std::map<int, Pet> m_pets;
    std::unique_ptr<DevelopRuleList> m_developRules;
};
