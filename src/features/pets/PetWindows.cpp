#include "features/pets/PetWindows.h"

#include "app/Singleton.h"
#include "features/pets/AttachedInfoView.h"
#include "features/pets/PetDataManager.h"
#include "features/pets/PetDevelopView.h"
#include "features/pets/PetView.h"
#include "features/pets/pet_look_detail.h"
#include "hud/FeatureLinks.h"
#include "hud/HudWindows.h"
#include "roles/RoleLinks.h"
#include "features/items/player_look_detail.h"

void registerPetWindows() {
    roleLinks.heroRecordCame = [] { PetDataManager::Instance()->requestDevelopConditionList(); };
    // The role window's attribute tab: the possessed pet and its attached skills.
    featureLinks.possessionPetId = [] { return PetDataManager::shared()->getPossessionPetID(); };
    featureLinks.makeAttachedInfo = [](int petId) -> cocos2d::CCNode* {
        registerLayoutClass<AttachedInfoViewLoader>(AttachedInfoView::kClassName);
        AttachedInfoView* view = AttachedInfoView::createFile(AttachedInfoView::kClassName, "ccb/ccb");
        if (view) view->initSkillInfo(petId);
        return view;
    };
    hud::registerWindow(PetView::kClassName, []() -> cocos2d::CCNode* {
        // The open window is refreshed in place rather than opened twice.
        if (PetView* open = once_singleton<PetView>::singleton; open && open->getParent()) {
            open->initWithType(kPetViewAttribute);
            return nullptr;
        }
        return PetView::createWithType(kPetViewAttribute);
    });
    hud::registerWindow(PetDevelopView::kClassName, []() -> cocos2d::CCNode* {
        // Only a hero with pets trains them.
        if (PetDataManager::shared()->getPetIds().empty()) return nullptr;
        if (PetDevelopView* open = once_singleton<PetDevelopView>::singleton; open && open->getParent()) {
            open->initWithData();
            return nullptr;
        }
        return PetDevelopView::createWithData();
    });
    hud::registerWindow(pet_look_detail::kClassName, []() -> cocos2d::CCNode* {
        pet_look_detail* view = pet_look_detail::createFromLayout();
        // The player whose detail window is open, before the tab enters the scene and asks for the pet.
        if (view) view->set_player_id(player_look_detail::getShownPlayerId());
        return view;
    });
}
