// What the main page, its menu and the role window ask of the features above them. A store
// installs its calls when it is made, so before it exists the HUD sees no store, as it always
// did; the calls that make a store or a window are installed at start-up by the features'
// registrations, and until then the HUD shows nothing and opens nothing (it logs).
#pragma once
#include <cstdint>
#include <string>

#include "core/CCNode.h"
#include "net/messages/ItemMessages.h"
#include "net/records/Pet.h"

namespace hud {
// Posted with the item's id when an item of the bag changes.
constexpr const char* kItemChangeNotice = "itemChange";
// The tag of the mall the store button opens.
constexpr int kMallTag = 30;

// The pet bar of the main page, bound from its layout.
class PetBarView {
public:
    virtual ~PetBarView() = default;
    virtual void initWithPet(Pet* pet) = 0;
    virtual void setWarType(signed char mode) = 0;
};

// The dungeon store the main page's dungeon block reads.
class DungeonState {
public:
    virtual ~DungeonState() = default;
    virtual void setIsInInstance(bool on) = 0;
    virtual int32_t getMonsterMaxNum() const = 0;
    // Counts dt off and formats what is left.
    virtual std::string getLeftTime(float dt) = 0;
    virtual bool isAlertTime() const = 0;
    virtual std::string getLeftMonster() = 0;
    virtual std::string getTowerPercent() = 0;
    // The warning due now, or an empty text.
    virtual std::string showAlertTips() = 0;
};
}  // namespace hud

struct FeatureLinks {
    // Installed by the stores when they are made.
    // Whether the activities mark that HUD menu item.
    bool (*activityMarksHudItem)(int item) = nullptr;
    // Whether a VIP welfare is waiting to be taken.
    bool (*vipWelfareUngained)() = nullptr;
    // The bag checks its room (and warns when it is full).
    void (*checkBagCapacity)() = nullptr;
    // The pet the pet bar shows, null when none.
    Pet* (*shownPet)() = nullptr;
    // Whether a tutorial guide is running.
    bool (*guiding)() = nullptr;
    // The first quest of a new hero begins.
    void (*firstBeginTask)() = nullptr;
    // Whether the quest store has no accepted quest (false when there is no store).
    bool (*noQuestAccepted)() = nullptr;
    // The dungeon store: the existing one, or made when make is true.
    hud::DungeonState* (*dungeon)(bool make) = nullptr;

    // Installed at start-up.
    // How many pieces of that article the bag holds.
    int (*bagCountOfArticle)(int articleId) = nullptr;
    // The article of a bag item, null when unknown.
    Article* (*articleOfItem)(int64_t itemId) = nullptr;
    // The possessed pet's id, 0 when none.
    int (*possessionPetId)() = nullptr;
    // The possessed pet's attached-skill view for the role window; null when it cannot be made.
    cocos2d::CCNode* (*makeAttachedInfo)(int petId) = nullptr;
    // The cell that shows a new item flying into the bag; null when it cannot be made.
    cocos2d::CCNode* (*makeItemCell)(int64_t itemId) = nullptr;
    // The NPC shop to open is chosen; true when it is a mystery shop.
    bool (*chooseNpcShop)(int shopId, const std::string& name) = nullptr;
};

inline FeatureLinks featureLinks;

namespace feature_links {
inline bool activityMarksHudItem(int item) {
    return featureLinks.activityMarksHudItem && featureLinks.activityMarksHudItem(item);
}
inline bool vipWelfareUngained() { return featureLinks.vipWelfareUngained && featureLinks.vipWelfareUngained(); }
inline void checkBagCapacity() {
    if (featureLinks.checkBagCapacity) featureLinks.checkBagCapacity();
}
inline Pet* shownPet() { return featureLinks.shownPet ? featureLinks.shownPet() : nullptr; }
inline bool guiding() { return featureLinks.guiding && featureLinks.guiding(); }
inline void firstBeginTask() {
    if (featureLinks.firstBeginTask) featureLinks.firstBeginTask();
}
inline bool noQuestAccepted() { return featureLinks.noQuestAccepted && featureLinks.noQuestAccepted(); }
inline hud::DungeonState* dungeon(bool make) { return featureLinks.dungeon ? featureLinks.dungeon(make) : nullptr; }
inline int bagCountOfArticle(int articleId) {
    return featureLinks.bagCountOfArticle ? featureLinks.bagCountOfArticle(articleId) : 0;
}
inline Article* articleOfItem(int64_t itemId) {
    return featureLinks.articleOfItem ? featureLinks.articleOfItem(itemId) : nullptr;
}
inline int possessionPetId() { return featureLinks.possessionPetId ? featureLinks.possessionPetId() : 0; }
}  // namespace feature_links
