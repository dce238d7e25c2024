/*
 * Keeps the hero's pets in a map by id, together with the rule tables, and posts notifications
 * through the shared center. Lookups and skill lists hand out pointers into the map's own pets,
 * not copies. The skill setters write the slot first and then post which pet and slot changed;
 * addPet and delectPet post nothing, so their callers must announce the change themselves. The
 * training-item choice joins a stored pet, the rule table and the bag, and asks the server for the
 * rules when they are not held yet.
 */
#include "features/pets/PetDataManager.h"

#include "core/CCNotificationCenter.h"
#include "core/ccMacros.h"
#include "features/items/BagDataManager.h"
#include "hud/DynamicMenu.h"
#include "hud/FeatureLinks.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"

USING_NS_CC;

namespace {

// Rules at this order or above never win the training-item choice.
constexpr unsigned kNoOrder = 127;

CCNotificationCenter* center() { return CCNotificationCenter::sharedNotificationCenter(); }

}  // namespace

Pet_Skill_Change* Pet_Skill_Change::create(int32_t petId, int8_t skillIndex) {
    // A new object starts with one reference, which autorelease hands to the pool. An observer
    // that wants to keep the payload after the notification must retain it.
    auto* change = new Pet_Skill_Change(petId, skillIndex);
    change->autorelease();
    return change;
}

PetDataManager::PetDataManager() {
    // The main page's pet bar shows the shown pet.
    featureLinks.shownPet = []() -> Pet* {
        // The hook captures nothing and looks the store up on each call, so it holds no pointer to
        // a store that has since been destroyed.
        PetDataManager* pets = existing();
        return pets ? pets->getPet(pets->getShowPetID()) : nullptr;
    };
}

PetDataManager::~PetDataManager() {
    // The queried pet belongs to the session that ends with the store.
    s_petInfo = Pet();
}

Pet* PetDataManager::getPet(int id) {
    // find is used because the map's [] would add a blank pet for an unknown id.
    auto found = m_pets.find(id);
    return found == m_pets.end() ? nullptr : &found->second;
}

std::vector<int> PetDataManager::getPetIds() const {
    std::vector<int> ids;
    ids.reserve(m_pets.size());
    for (const auto& [id, pet] : m_pets) ids.push_back(id);
    return ids;
}

std::vector<int> PetDataManager::getPetIdsByStallState(bool onStall) const {
    std::vector<int> ids;
    for (const auto& [id, pet] : m_pets) {
        if (pet.onStall == onStall) ids.push_back(id);
    }
    return ids;
}

void PetDataManager::resetPetStallState() {
    for (auto& [id, pet] : m_pets) {
        pet.onStall = false;
        pet.stallPrice = 0;
    }
}

// Replacing a pet rewrites its skills too, so skill pointers taken from it earlier should be
// fetched again afterwards.
void PetDataManager::addPet(const Pet& pet) {
    CCLog("--------------- add pet id:%d ---------------", pet.id);
    CCLog("name: %s", pet.getName().c_str());
    // Assigned in place, so a screen holding the stored pet's address still sees a live pet.
    m_pets[pet.id] = pet;
}

void PetDataManager::delectPet(int id) {
    // An unknown id erases nothing. The shown, fighting and possession ids are left as they are;
    // if one of them named this pet, getPet now answers null for it.
    m_pets.erase(id);
    // With the last pet gone there are no points left to spend, so the menu's mark is taken off,
    // provided the menu is open.
    if (m_pets.empty() && DynamicMenu::openedView) DynamicMenu::openedView->removeShortGuideBit(kFreePointGuideBit);
}

// A negative id means no pet is fighting. The result can also be null for a valid id whose pet is
// not stored.
Pet* PetDataManager::getCurWarPet() { return m_warPetId < 0 ? nullptr : getPet(m_warPetId); }

Pet* PetDataManager::getCurPossessionPet() { return m_possessionPetId < 0 ? nullptr : getPet(m_possessionPetId); }

std::vector<PetSkillPojo*> PetDataManager::getFightSkillList(int id) {
    std::vector<PetSkillPojo*> list;
    if (Pet* pet = getPet(id)) {
        // Both limits are needed: a pet with 4 skills gives slots 0 to 3, one with 10 gives slots
        // 0 to 6. Empty slots are included, so a position in the list equals the slot index.
        for (size_t i = 0; i < pet->skills.size() && i < kFirstAttachSkill; ++i) list.push_back(&pet->skills[i]);
    }
    return list;
}

std::vector<PetSkillPojo*> PetDataManager::getAttachSkillList(int id) {
    std::vector<PetSkillPojo*> list;
    if (Pet* pet = getPet(id)) {
        // With 9 skills this gives slots 7 and 8; with 7 or fewer the loop does not run. Add 7 to
        // a list position to get its slot index.
        for (size_t i = kFirstAttachSkill; i < pet->skills.size(); ++i) list.push_back(&pet->skills[i]);
    }
    return list;
}

std::vector<PetSkillPojo*> PetDataManager::getAttachedSkillList() {
    std::vector<PetSkillPojo*> list;
    Pet* pet = getCurPossessionPet();
    if (!pet) return list;
    for (size_t i = kFirstAttachSkill; i < pet->skills.size(); ++i) {
        PetSkillPojo& skill = pet->skills[i];
        // Skill id 0 marks an empty slot. Since such slots are left out, positions here do not map
        // to slots: if slot 7 is empty and slot 8 is filled, slot 8 comes first.
        if (skill.skillId == 0) continue;
        CCLog("skill name is : %s", skill.name.c_str());
        list.push_back(&skill);
    }
    return list;
}

PetSkillPojo* PetDataManager::skillAt(int id, int8_t index) {
    Pet* pet = getPet(id);
    // The index comes as a signed byte from the server: a negative one names no slot.
    if (!pet || index < 0 || static_cast<size_t>(index) >= pet->skills.size()) return nullptr;
    return &pet->skills[static_cast<size_t>(index)];
}

void PetDataManager::updateSkill(int id, int8_t index, const PetSkillPojo& skill) {
    PetSkillPojo* slot = skillAt(id, index);
    if (!slot) return;
    *slot = skill;
    // Posted after the slot is written, so an observer that reads the store in its handler finds
    // the new skill. It is sent even when the new skill equals the old one.
    SendSkillChangeNotify(Pet_Skill_Change::create(id, index));
}

void PetDataManager::updateSkillLock(int id, int8_t index, int8_t lock) {
    PetSkillPojo* slot = skillAt(id, index);
    // Unlike updateSkill, an unchanged lock ends here without a notification.
    if (!slot || slot->lockFlag == lock) return;
    slot->lockFlag = lock;
    SendSkillLockNotify(Pet_Skill_Change::create(id, index));
}

SkillLevelUpData* PetDataManager::getSkillLevelUpCondition(int8_t type, int8_t level) {
    if (!m_skillLevelUp) return nullptr;
    for (const auto& condition : *m_skillLevelUp) {
        // Both sides are compared as unsigned bytes, so a key of 200, which reads as -56 in a
        // signed byte, still matches. The first match in list order wins.
        if (static_cast<uint8_t>(condition->firstKey) == static_cast<uint8_t>(type) &&
            static_cast<uint8_t>(condition->secondKey) == static_cast<uint8_t>(level)) {
            return condition.get();
        }
    }
    return nullptr;
}

void PetDataManager::setSkillLevelUpConditionList(SkillLevelUpList* list) {
    if (!list) return;
    if (!m_skillLevelUp) m_skillLevelUp = std::make_unique<SkillLevelUpList>();
    // Moving a list into itself would free what it then holds.
    if (list == m_skillLevelUp.get()) return;
    // Frees the old conditions, so pointers from getSkillLevelUpCondition end here. The list
    // object itself is reused, and a pointer to it stays good.
    m_skillLevelUp->clear();
    for (auto& condition : *list) {
        if (condition) m_skillLevelUp->push_back(std::move(condition));
    }
    list->clear();
}

void PetDataManager::setDevelopConditionList(DevelopRuleList& list) {
    if (m_developRules && &list == m_developRules.get()) return;
    // The new rules go into a fresh list that then replaces the old one, so a pointer from
    // getDevelopConditionList must be fetched again. Null entries are dropped, which lets the item
    // choice read each rule without a test. An empty result still counts as held.
    auto rules = std::make_unique<DevelopRuleList>();
    for (auto& rule : list) {
        if (rule) rules->push_back(std::move(rule));
    }
    list.clear();
    m_developRules = std::move(rules);
}

void PetDataManager::requestDevelopConditionList() {
    if (m_developRules) return;
    NetworkLogic::send_message(GameMessageFactory::construct_PET_TRAIN_RULES_REQ());
}

// Picks the lowest order among the rules that reach the pet's training limit and whose article is
// in the bag. With a limit of 40 and rules of bound 30 order 1, bound 50 order 3 and bound 60
// order 2, the first is skipped, the second is taken, then the third replaces it if the bag has
// its article.
int64_t PetDataManager::getDevelopItemIdByPetId(int id) {
    Pet* pet = getPet(id);
    if (!pet) return -1;
    const int curTrain = pet->getCarryTrainLimit();
    CCLog("curTrain: %d", curTrain);
    if (!m_developRules) {
        requestDevelopConditionList();
        // The answer arrives later, so this call has no item to offer; the caller has to ask again
        // once the rules are in.
        return -1;
    }
    unsigned bestOrder = kNoOrder;
    int64_t answer = -1;
    BagDataManager* bag = BagDataManager::Instance();
    for (const auto& rule : *m_developRules) {
        // Read as an unsigned byte, a negative order such as -1 becomes 255 and cannot pass the
        // starting limit.
        const unsigned order = static_cast<uint8_t>(rule->order);
        // On equal orders the earlier rule stays. The bag is searched only for rules that could
        // still win.
        if (rule->trainUpperBound < curTrain || order >= bestOrder) continue;
        if (Item* item = bag->getItemByArticleId(rule->articleId)) {
            // Raised only when the bag has the article, so a better rule without an item does not
            // shut out a lesser one that has it.
            bestOrder = order;
            answer = item->itemId;
        }
    }
    return answer;
}

void PetDataManager::SetPetInfo(const Pet& pet) {
    // Must come before the notification, which carries no payload: observers read the pet from
    // s_petInfo.
    s_petInfo = pet;
    SendPetInfoNotify();
}

// PetBar expects a CCInteger with the pet's id here and ignores other payloads.
void PetDataManager::SendPetInfoChangeNotify(CCObject* payload) { center()->postNotification(kPetInfoChange, payload); }

void PetDataManager::SendSkillChangeNotify(CCObject* payload) { center()->postNotification(kSkillChange, payload); }

void PetDataManager::SendSkillLockNotify(CCObject* payload) { center()->postNotification(kSkillLock, payload); }

void PetDataManager::SendPetInfoNotify() { center()->postNotification(kPetInfo); }

void PetDataManager::AddPetInfoChangeNotify(CCObject* target, SEL_CallFuncO handler) {
    // The null last argument sets no filter on the payload, so the handler hears of every pet's
    // change.
    center()->addObserver(target, handler, kPetInfoChange, nullptr);
}

void PetDataManager::RemovePetInfoChangeNotify(CCObject* target) { center()->removeObserver(target, kPetInfoChange); }

void PetDataManager::AddSkillChangeNotify(CCObject* target, SEL_CallFuncO handler) {
    center()->addObserver(target, handler, kSkillChange, nullptr);
}

// Takes off this one registration; the target's other notifications go on.
void PetDataManager::RemoveSkillChangeNotify(CCObject* target) { center()->removeObserver(target, kSkillChange); }

void PetDataManager::AddSkillLockNotify(CCObject* target, SEL_CallFuncO handler) {
    center()->addObserver(target, handler, kSkillLock, nullptr);
}

void PetDataManager::RemoveSkillLockNotify(CCObject* target) { center()->removeObserver(target, kSkillLock); }

void PetDataManager::AddPetInfoNotify(CCObject* target, SEL_CallFuncO handler) {
    // The handler gets a null object, because this notification is posted without one.
    center()->addObserver(target, handler, kPetInfo, nullptr);
}

void PetDataManager::RemovePetInfoNotify(CCObject* target) { center()->removeObserver(target, kPetInfo); }
