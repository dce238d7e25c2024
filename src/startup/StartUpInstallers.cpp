/*
 * Runs the start-up installers in one fixed sequence and links the forging window to the mall's
 * quick buy. ForgingView receives two functions: one starts a purchase with the shared
 * ForgingQuickBuy as delegate, the other withdraws that delegate.
 */
#include "startup/StartUpInstallers.h"

#include "features/activities/ActiveView.h"
#include "features/activities/welfare/WelfareWindows.h"
#include "features/gangs/ui/GangWindows.h"
#include "features/items/ItemWindows.h"
#include "features/items/forging/ForgingView.h"
#include "features/items/forging/ForgingWindows.h"
#include "features/pets/PetWindows.h"
#include "features/quests/ui/QuestWindows.h"
#include "features/social/SocialWindows.h"
#include "features/trade/mall/FastStore.h"
#include "hud/HudLinks.h"
#include "resources/ResManager.h"
#include "roles/RoleWindows.h"
#include "startup/SceneCleaners.h"
#include "startup/VoiceDevice.h"

namespace {
// The forging window buys a missing material through the mall's quick buy; the answer goes to
// the window that is open when it comes.
class ForgingQuickBuy : public FastStoreDelegate {
public:
    // One static object, so the delegate pointer given to the store stays valid while forging
    // windows open and close.
    static ForgingQuickBuy& shared() {
        static ForgingQuickBuy bridge;
        return bridge;
    }
    void buyResultCallBack(int articleId, int count, QuickBuyResultType result) override {
        // The window is looked up when the answer arrives; with none open the result is dropped.
        if (ForgingView* forging = ForgingView::openedView) forging->buyResultCallBack(articleId, count, result);
    }
};

void installForgingQuickBuy() {
    ForgingView::setQuickBuy([](int32_t articleId, int32_t count) { FastStore::Instance()->quickBuy(articleId, count, &ForgingQuickBuy::shared()); },
                             [] {
                                 // Uses existing(), since with no store there is no delegate to
                                 // withdraw.
                                 if (FastStore* store = FastStore::existing()) store->clearDelegate(&ForgingQuickBuy::shared());
                             });
}
}  // namespace

void installStartUpTables() {
    ResManager::shared();
    // This also registers the trade windows, which is why no trade installer follows in the list.
    ResManager::registerCCBClass();
    quests::installWindows();
    registerRoleWindows();
    registerPetWindows();
    registerSocialWindows();
    connectVoiceDevice();
    registerItemWindows();
    registerForgingWindows();
    installForgingQuickBuy();
    registerGangWindows();
    registerWelfareWindows();
    registerActivityWindows();
    installSceneCleaners();
    hud::installHudLinks();
}
