// The stall messages: the hero's stall opening and closing, goods and pets moving on and off it
// (only ever on the server's word), and another player's stall answering a look.
#include "net/handlers/MessageHandler.h"

#include "app/GlobalUI.h"
#include "features/pets/PetDataManager.h"
#include "features/trade/stall/StallDataManager.h"
#include "features/trade/stall/Stall_player.h"
#include "features/trade/stall/Stall_self.h"
#include "ui/UIHandle.h"

namespace {
constexpr int8_t kStallOpen = 0;
constexpr int8_t kKindPet = 0;
constexpr int8_t kKindGoods = 1;
constexpr int kStallWindowKind = 6;
}  // namespace

void MessageHandler::handle_PLAYER_STALL_STATE_NOTIFY_REQ(const std::string& title, int8_t state)
{
    // Any state but 0 ends the stall. The stored data is dropped even when no window is open.
    if (state != kStallOpen) {
        if (Stall_self* view = Stall_self::openedView()) {
            // The parent may hold the last reference, so the extra one keeps the view alive during
            // removal; autorelease then hands it to the pool.
            view->retain();
            view->removeFromParentAndCleanup(true);
            view->autorelease();
        }
        StallDataManager::shared()->cleanUpStallData();
        return;
    }
    Stall_self::openWithTitle(title);
}

void MessageHandler::handle_PLAYER_ITEM_UPDATE_ON_STALL_RES(int8_t kind, StallItem& item)
{
    if (kind == kKindGoods) {
        // A count below 1 means the goods have left the stall. They are then looked up by id, not
        // by slot.
        if (item.count < 1) StallDataManager::shared()->delItem(item);
        else StallDataManager::shared()->addItem(item);
        if (Stall_self* view = Stall_self::openedView()) view->initStallBagList();
        return;
    }
    if (kind != kKindPet) return;
    // A pet entry carries the pet's id in the low 32 bits of its id.
    const int petId = static_cast<int32_t>(static_cast<uint64_t>(item.id) & 0xFFFFFFFFu);
    // An entry id of 4294967301, which is 2^32 + 5, gives pet 5 here. Only the mark and price on
    // the pet change, not the goods slots. An id that matches no pet changes nothing, yet the open
    // window still refreshes.
    if (Pet* pet = PetDataManager::shared()->getPet(petId)) {
        const bool onStall = item.count > 0;
        pet->setOnStall(onStall);
        // A pet leaving the stall gets price 0, so its old price does not linger.
        pet->setStallPrice(onStall ? item.price : 0);
    }
    if (Stall_self* view = Stall_self::openedView()) {
        view->initPetList();
        view->initStallPetList();
    }
}

void MessageHandler::handle_CHECK_PLAYER_STALL_ITEMS_RES(int32_t ownerId, const std::string& title,
                                                         std::vector<std::unique_ptr<StallItem>>& goods,
                                                         std::vector<std::unique_ptr<StallItem>>& pets)
{
    // A window that is already open is refilled in place, so a second answer does not stack
    // another window on top.
    if (Stall_player* view = Stall_player::openedView()) {
        view->initWiteData(ownerId, title, goods, pets);
        return;
    }
    if (Stall_player* view = Stall_player::createWithData(ownerId, title, goods, pets)) {
        view->setPosition(ScreenCenter());
        UIHandle::Instance()->addChild(view, 0, kStallWindowKind, 0);
    }
}
