// The arena battlefield and instances: the arena map's own layout, the instance flag of the
// minimap and the countdown before an instance unlocks.
#include "net/handlers/MessageHandler.h"

#include "app/Global.h"
#include "core/CCDirector.h"
#include "core/ccMacros.h"
#include "features/quests/ui/InstanceConfig.h"
#include "hud/MainMenuPage.h"
#include "hud/MainUIPage.h"
#include "ui/UIHandle.h"
#include "hud/CountDownNumbers.h"
#include "world/GMapLayer.h"
#include "world/MiniMap.h"

USING_NS_CC;

namespace {
// The arena's map: when the fight starts the map takes the layout of its fighting stage.
constexpr const char* kArenaMap = "qunxianlunjian";
constexpr int8_t kArenaPreparing = 2;
constexpr int8_t kArenaFighting = 3;
constexpr int8_t kLockCountdown = 2;
// A share of the screen's height: on a screen 640 high the countdown stands at 448.
constexpr float kCountdownHeight = 0.7f;
} // namespace

// Fighting swaps the map's layout and ends the preparing flag, while preparing stores the time
// left and sets it. Any other state only refreshes the seconds and the tips.
void MessageHandler::handle_QXLJ_STAT_NOTIFY_REQ(int32_t value, int8_t state)
{
    CCLOG("arena state %d, value %d", state, value);
    InstanceConfig* instance = InstanceConfig::Instance();
    if (state == kArenaFighting) {
        GMapLayer* map = Global::Instance()->getMap();
        // The tests run left to right, so reloadConfigs is called only on a loaded map whose name
        // contains the arena's. A failed reload is logged and the rest still runs.
        if (map != nullptr && map->getMapName().find(kArenaMap) != std::string::npos && !map->reloadConfigs(kArenaMap)) {
            CCLOG("[ERROR] the arena map cannot be read: %s", kArenaMap);
        }
        // Cleared even when the player is on another map or the reload failed, because the flag
        // follows the server's state and not the layout.
        instance->setisQXLJPreparing(false);
    } else if (state == kArenaPreparing) {
        instance->setLeftPrepareTime(value);
        instance->setisQXLJPreparing(true);
    }
    int seconds = value;
    instance->setInstanceInfo(seconds);
    if (MainUIPage* page = MainUIPage::existing()) {
        page->showInstanceTips(true);
    }
}

void MessageHandler::handle_INSTANCE_STAT_NOTIFY_REQ(int32_t value1, int32_t value2)
{
    CCLOG("instance state %d, %d", value1, value2);
    int seconds = value1;
    int monsters = value2;
    InstanceConfig::Instance()->setInstanceInfo(seconds, monsters);
    // The instance data is stored before the tips are shown, and it is kept even when there is no
    // main page yet.
    if (MainUIPage* page = MainUIPage::existing()) {
        page->showInstanceTips(true);
    }
    // The call toggles the menu, so it is made only while the items are visible; this folds them
    // away and never opens them.
    if (MainMenuPage::menuItemsVisible()) {
        if (MainUIPage* page = MainUIPage::existing()) {
            page->button_menuItems();
        }
    }
    MiniMap::isInstanceMap = true;
}

// Acts on one state only. The countdown must be created first: if that fails, the instance info
// and the prepare time keep their old values.
void MessageHandler::handle_NOTIFY_CLIENT_LOCK_TIME_UP(int64_t time, int32_t seconds, int8_t state)
{
    if (state != kLockCountdown) {
        return;
    }
    char kind = static_cast<char>(state);
    CountDownNumbers* countdown = CountDownNumbers::create(time, seconds, kind);
    if (countdown == nullptr) {
        return;
    }
    const CCSize screen = CCDirector::sharedDirector()->getWinSize();
    // Centred across the screen and above its middle.
    countdown->setPosition(CCPoint(screen.width / 2, screen.height * kCountdownHeight));
    UIHandle::Instance()->addChildWithShader(countdown, CountDownNumbers::kTag, 0, false, 0, false);
    int left = seconds;
    InstanceConfig::Instance()->setInstanceInfo(left);
    // The same seconds go to both stores: as the instance's time and as the time left to prepare.
    InstanceConfig::Instance()->setLeftPrepareTime(seconds);
    if (MainUIPage* page = MainUIPage::existing()) {
        page->showInstanceTips(true);
    }
}
