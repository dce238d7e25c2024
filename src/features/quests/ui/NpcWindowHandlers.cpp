// Server-driven windows and the NPC dialogue.
#include "net/handlers/MessageHandler.h"

#include "app/Global.h"
#include "app/player_setting_manager.h"
#include "core/CCDirector.h"
#include "core/ccMacros.h"
#include "features/quests/MovieHouse.h"
#include "features/quests/ShortGuideManager.h"
#include "features/quests/TaskManager.h"
#include "features/quests/ui/TaskAcceptView.h"
#include "features/quests/ui/npcDialog.h"
#include "hud/MainMenuPage.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "roles/RoleBase.h"
#include "roles/RoleManager.h"
#include "ui/UICenter.h"
#include "ui/UIHandle.h"
#include "world/GMapLayer.h"
#include "world/GameScene.h"

USING_NS_CC;

namespace {
// CONFIRM_WINDOW_REQ kinds: a request the player may refuse by setting, and dialogs that count down.
constexpr int16_t kConfirmRefusable = 1;
// The two countdown kinds differ in more than time: kind 2 runs for 20 seconds, while kind 3 runs
// for 30 and also closes the views held by UIHandle.
constexpr int16_t kConfirmCountdown = 2;
constexpr int16_t kConfirmCountdownCloseAll = 3;
constexpr int kCountdownSeconds = 20;
constexpr int kCountdownCloseAllSeconds = 30;
// The player's setting that refuses such requests, and the answer sent for him.
constexpr int kDenyRequestsSetting = 4;
constexpr int32_t kRefusedButton = 1;
// While either of these is up a refusable request opens no dialog.
constexpr int kSceneBusyTag = 4;
constexpr int kRootBusyTag = 44;
constexpr int kNpcRoleType = 4;
// GET_QUEST_INFO_REQ for a quest on offer.
constexpr int8_t kAcceptableList = 0;

// The null tests on scene and map come first and return early, so the tag lookup below can use the
// scene pointer. A film on show counts as busy too.
bool sceneFreeForDialog()
{
    GameScene* scene = GameScene::openedView;
    if (MovieHouse::isShowing || scene == nullptr || Global::Instance()->getMap() == nullptr) {
        return false;
    }
    return scene->getChildByTag(kSceneBusyTag) == nullptr && UIHandle::Instance()->getChildByTag(kRootBusyTag) == nullptr;
}
} // namespace

// The kind picks the window, and an unknown kind falls back to a plain dialog, so a new server
// value still shows its text and options.
void MessageHandler::handle_CONFIRM_WINDOW_REQ(int32_t windowId, const std::string& text,
                                               std::vector<std::string>& options, int16_t kind)
{
    int id = windowId;
    std::string shown = text;
    UICenter* center = UICenter::Instance();
    switch (kind) {
    case kConfirmCountdown:
        center->open_dialogwithcountDown(id, shown, options, kCountdownSeconds);
        break;
    case kConfirmCountdownCloseAll:
        center->open_dialogwithcountDown(id, shown, options, kCountdownCloseAllSeconds);
        UIHandle::Instance()->closeViews();
        break;
    case kConfirmRefusable:
        // The setting is tested before the scene, so a refusal reaches the server even while the
        // scene is busy. With the setting off, a busy scene ends the request here without a reply.
        if (player_setting_manager::Instance()->is_deny(kDenyRequestsSetting)) {
            NetworkLogic::send_message(GameMessageFactory::construct_OPTION_SELECT_REQ(windowId, 0, kRefusedButton));
        } else if (sceneFreeForDialog()) {
            center->open_dialog(id, shown, options);
        }
        break;
    default:
        center->open_dialog(id, shown, options);
        break;
    }
}

void MessageHandler::handle_OPEN_THEWINDOW_REQ(int32_t windowType)
{
    UICenter::Instance()->openWindows(windowType, -1);
}

// Chooses between two windows. One quest and no options goes straight to the task window; anything
// else, such as one quest with one option or no quests at all, gets the full NPC dialogue.
void MessageHandler::handle_NPC_WINDOW_RES(int32_t npcId, ServerWindowTemplate& window,
                                           std::vector<std::unique_ptr<NpcQuestInfo>>& quests,
                                           std::vector<std::unique_ptr<Option>>& options)
{
    MainMenuPage* menu = MainMenuPage::openedView;
    // A running guide or the opening of a new function drops the whole message, including the
    // short guide check at the end.
    if (Global::Instance()->isGuideing() || (menu != nullptr && menu->getIsNewFuncOpening())) {
        return;
    }
    if (quests.size() == 1 && options.empty()) {
        TaskManager* tasks = TaskManager::Instance();
        const int32_t questId = quests.front()->questId;
        if (const Task* task = tasks->getTaskWithId(questId)) {
            const int state = task->getTaskState();
            // These are the states for which TaskAcceptView has a button word; its init refuses
            // others, for example 3.
            if (state == 0 || state == 1 || state == 2 || state == 4) {
                // kOwnState makes the view take the task's current state as its mode. The window's
                // first text is passed where the view expects the NPC's name.
                if (TaskAcceptView* view = TaskAcceptView::create(questId, window.firstText, TaskAcceptView::kOwnState)) {
                    UIHandle::Instance()->addChild(view, TaskAcceptView::kTag, TaskAcceptView::kKind, 0);
                }
            }
        } else {
            CCLOG("npc dialog pannel request for task data");
            // Without local task data no task window can be filled, so this pass only asks for the
            // data and leaves the quest id with TaskManager as the one being waited for.
            NetworkLogic::send_message(GameMessageFactory::construct_GET_QUEST_INFO_REQ(kAcceptableList, questId));
            tasks->setWaitingId(questId);
        }
    } else if (npcDialog* dialog = npcDialog::createFromLayout()) {
        UIHandle::Instance()->addChild(dialog, npcDialog::kTag, npcDialog::kKind, 0);
        dialog->initContext(npcId, window, quests, options);
        // With the anchor in force at the middle of the bottom edge, the dialog stands centred on
        // the screen's lower border: on a screen 960 wide its x is 480.
        dialog->ignoreAnchorPointForPosition(false);
        dialog->setAnchorPoint(CCPoint(0.5f, 0));
        dialog->setPosition(CCPoint(CCDirector::sharedDirector()->getWinSize().width / 2, 0));
    }
    // Reached whichever branch ran above, even if no window opened. An NPC that RoleManager does
    // not hold is skipped, and a missing map gives an empty map name.
    if (RoleBase* npc = RoleManager::Instance()->getRole(npcId, kNpcRoleType)) {
        GMapLayer* map = Global::Instance()->getMap();
        ShortGuideManager::Instance()->checkShortGuideNPC(npc->getName(), map != nullptr ? map->getMapName() : "");
    }
}

void MessageHandler::handle_CLICK_NPC_END_REQ(int32_t value)
{
    TaskManager::Instance()->onClickNpcEnd();
}
