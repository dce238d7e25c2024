// The hero's pets and other players' pets: the pet store is fed, and the open pet window and the
// main page's pet bar follow.
#include "net/handlers/MessageHandler.h"

#include "core/CCNumbers.h"
#include "core/ccMacros.h"
#include "features/pets/OtherPetListener.h"
#include "features/pets/PetDataManager.h"
#include "features/pets/PetFeed.h"
#include "features/pets/PetView.h"
#include "features/pets/pet_look_detail.h"
#include "hud/DynamicMenu.h"
#include "hud/MainUIPage.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "roles/Hero.h"

namespace {
// Values of the operation byte in handle_PET_QUERY_DATA_RES. For the hero's own pets, 0 and 1 add
// a pet only if it is not stored yet, while 2 hands it to addPet regardless. Other values are
// logged.
constexpr int8_t kOperationAdd = 0;
constexpr int8_t kOperationList = 1;
constexpr int8_t kOperationReplace = 2;
constexpr int kFreePointField = 28;  // the pet's unspent potential points

// Null when there is no pet window, so callers test the result before using it.
PetView* openPetView() { return once_singleton<PetView>::singleton; }

void postPetChange(int32_t petId)
{
    // The id object lives on the stack, so receivers can use the pointer only while the notify
    // call runs.
    cocos2d::CCInteger id(petId);
    PetDataManager::SendPetInfoChangeNotify(&id);
}
} // namespace

// The answer carries ids only. Each pet not yet in the store is asked for by a request of its own:
// with ids 5, 8 and 9 and pet 8 stored, two requests go out. Stored pets are not asked for again.
void MessageHandler::handle_PET_QUERY_ALL_RES(std::vector<int32_t>& petIds)
{
    Hero* hero = Hero::Instance();
    const int32_t heroId = hero != nullptr ? hero->getId() : 0;
    for (int32_t id : petIds) {
        if (PetDataManager::shared()->getPet(id) == nullptr) {
            NetworkLogic::send_message(GameMessageFactory::construct_PET_QUERY_DATA_REQ(heroId, id));
        }
    }
}

void MessageHandler::handle_PET_QUERY_DATA_RES(int8_t operation, int32_t ownerId, std::vector<std::unique_ptr<Pet>>& pets,
                                               std::vector<PetSkillPojo>& skills)
{
    Hero* hero = Hero::Instance();
    // Without a hero no owner matches, so the answer is handled as another player's pet.
    const bool mine = hero != nullptr && hero->getId() == ownerId;
    if (pets.empty() || pets.front() == nullptr) {
        // An empty answer about another player still brings up the look window, without a pet; for
        // the hero's own pets it does nothing.
        if (!mine && pet_look_detail::openedView != nullptr) {
            pet_look_detail::openedView->show();
        }
        return;
    }
    // Only the first pet of the list is used. Its skills arrive in a separate list, so they are
    // joined to a copy before the store, window or listener gets it.
    Pet pet = *pets.front();
    pet.skills = skills;
    PetDataManager* store = PetDataManager::shared();
    if (mine) {
        if (operation == kOperationAdd || operation == kOperationList) {
            // A pet already stored stays untouched here, but the window reloads either way.
            if (store->getPet(pet.getId()) == nullptr) {
                store->addPet(pet);
            }
            if (PetView* view = openPetView()) {
                view->reloadView();
            }
        } else if (operation == kOperationReplace) {
            store->addPet(pet);
            PetView* view = openPetView();
            // A replaced pet reloads the window only if it is the one selected; the change notice
            // goes out in both cases.
            if (view != nullptr && view->getSelectPetId() == pet.getId()) {
                view->reloadView();
            }
            postPetChange(pet.getId());
        } else {
            CCLOG("operation error! operation = %d", operation);
        }
    } else {
        if (pet_look_detail::openedView != nullptr) {
            pet_look_detail::openedView->show(pet);
        }
        if (otherpets::listener()) {
            otherpets::listener()(pet);
        }
    }
    // This follows both branches, so an added pet of another player reaches SetPetInfo too.
    if (operation == kOperationAdd) {
        PetDataManager::SetPetInfo(pet);
    }
}

void MessageHandler::handle_PET_CHANGE_REQ(int32_t petId, std::vector<std::unique_ptr<FieldChangeEvent>>& changes)
{
    // Changes are applied in place to the stored pet; for an unknown id they are dropped and no
    // notice is sent.
    Pet* pet = PetDataManager::shared()->getPet(petId);
    if (pet == nullptr) {
        return;
    }
    for (const std::unique_ptr<FieldChangeEvent>& change : changes) {
        if (!change) continue;
        pet->setSelfValue(change->attributeId, change->value);
        // The menu marks the shown pet's unspent potential points.
        if (change->attributeId == kFreePointField && petId == PetDataManager::shared()->getShowPetID() &&
            DynamicMenu::openedView) {
            // The points are read after setSelfValue has run, so the mark follows the new state:
            // any points left add the bit, and zero removes it.
            if (pet->getFreeProPoint() != 0) {
                DynamicMenu::openedView->addShortGuideBit(PetDataManager::kFreePointGuideBit);
            } else {
                DynamicMenu::openedView->removeShortGuideBit(PetDataManager::kFreePointGuideBit);
            }
        }
    }
    // One notice covers the whole batch, sent after the last change so that receivers see the
    // finished pet.
    postPetChange(petId);
}

void MessageHandler::handle_PET_OPERATION_RES(int32_t showPetId, int32_t summonedPetId, int32_t possessionPetId)
{
    CCLOG("defaultPetId: %d, summonedPetId: %d, possessionPetId: %d", showPetId, summonedPetId, possessionPetId);
    PetDataManager* store = PetDataManager::shared();
    // The shown pet affects only the main page's bar, and only when its id differs from the stored
    // one. An id with no pet in the store hides the bar.
    if (showPetId != store->getShowPetID()) {
        store->setShowPetID(showPetId);
        if (MainUIPage* page = MainUIPage::existing()) {
            if (store->getPet(showPetId) != nullptr) {
                page->showPetBar();
            } else {
                page->hidePetBar();
            }
        }
    }
    // Summoned and possession ids share this flag, so the list is rebuilt once even when both
    // change, and not at all when neither does.
    bool changed = false;
    if (summonedPetId != store->getWarPetID()) {
        store->setWarPetID(summonedPetId);
        changed = true;
    }
    if (possessionPetId != store->getPossessionPetID()) {
        store->setPossessionPetID(possessionPetId);
        changed = true;
    }
    PetView* view = openPetView();
    if (changed && view != nullptr) {
        view->initPetList();
        view->resetButtonState();
    }
}

void MessageHandler::handle_PET_RENAME_RES(int32_t petId, const std::string& name)
{
    Pet* pet = PetDataManager::shared()->getPet(petId);
    if (pet == nullptr) {
        return;
    }
    // The store takes the new name whether or not a window is open to show it.
    pet->setName(name);
    if (PetView* view = openPetView()) {
        view->resetNameById(petId);
    }
}

void MessageHandler::handle_PET_AUTOFEED_SETTING_RES(int8_t automatic, int8_t secondFlag, int32_t percentage, int8_t fourthFlag)
{
    // The arguments go by position: the first becomes the record's carried flag and the second its
    // autoHp. Only the record is written; the controls of a dialog already open are not refreshed
    // from here.
    PetFeed::initFeedOption(automatic, secondFlag, percentage, fourthFlag);
}

void MessageHandler::handle_PET_SET_ACTION_MODE_RES(int32_t petId, int8_t mode)
{
    PetDataManager* store = PetDataManager::shared();
    Pet* pet = store->getPet(petId);
    if (pet == nullptr) {
        return;
    }
    pet->setActionStatus(mode);
    MainUIPage* page = MainUIPage::existing();
    // The main page follows only for the shown pet and while isPetWar holds; the window's buttons
    // are reset for any stored pet.
    if (petId == store->getShowPetID() && page != nullptr && page->isPetWar()) {
        page->changePetAction(mode);
    }
    if (PetView* view = openPetView()) {
        view->resetButtonState();
    }
}

void MessageHandler::handle_PET_SKILL_LEVELUP_DATA_RES(std::vector<std::unique_ptr<SkillLevelUpData>>& conditions)
{
    PetDataManager::shared()->setSkillLevelUpConditionList(&conditions);
}

void MessageHandler::handle_PET_REMOVE_NOTIFY_REQ(int32_t petId)
{
    // The pet leaves the store first, so the reload runs after the removal.
    PetDataManager::shared()->delectPet(petId);
    if (PetView* view = openPetView()) {
        view->reloadView();
    }
}

void MessageHandler::handle_PET_SKILL_INFO_REQ(int32_t petId, int8_t index, PetSkillPojo& skill)
{
    // Only the store is called; this handler itself reloads no window and posts no change notice.
    PetDataManager::shared()->updateSkill(petId, index, skill);
}

void MessageHandler::handle_PET_SKILL_LOCK_NOTIFY_REQ(int32_t petId, int8_t index, int8_t lockFlag)
{
    PetDataManager::shared()->updateSkillLock(petId, index, lockFlag);
}

// Training and skill training are answered through the pet's field changes and skill updates;
// the answers themselves carry nothing the client shows.
void MessageHandler::handle_PET_NURTURE_RES() {}

void MessageHandler::handle_PET_SKILL_NURTURE_RES() {}

void MessageHandler::handle_PET_TRAIN_RULES_RES(std::vector<std::unique_ptr<PetSuccinctOperation>>& rules)
{
    PetDataManager::shared()->setDevelopConditionList(rules);
}
