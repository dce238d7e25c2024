// Server-driven windows, the NPC dialogue, and the messages that keep the hero's team and gang in
// step.
#include "net/handlers/MessageHandler.h"

#include <algorithm>

#include "app/Global.h"
#include "app/player_setting_manager.h"
#include "core/CCDirector.h"
#include "core/ccMacros.h"
#include "features/gangs/OrganizationManager.h"
#include "features/quests/MovieHouse.h"
#include "features/quests/ShortGuideManager.h"
#include "features/quests/TaskManager.h"
#include "features/quests/ui/TaskAcceptView.h"
#include "features/quests/ui/npcDialog.h"
#include "roles/Team.h"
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
constexpr int16_t kConfirmCountdown = 2;
// Differs from kind 2 in two ways: the countdown runs 30 seconds instead of 20, and the open views
// are closed.
constexpr int16_t kConfirmCountdownCloseAll = 3;
constexpr int kCountdownSeconds = 20;
constexpr int kCountdownCloseAllSeconds = 30;
// The player's setting that refuses such requests, and the answer sent for him.
constexpr int kDenyRequestsSetting = 4;
constexpr int32_t kRefusedButton = 1;
// While either of these is up a refusable request opens no dialog.
constexpr int kSceneBusyTag = 4;
constexpr int kRootBusyTag = 44;
// RoleManager finds a role by id and type together, so an NPC lookup has to pass this type.
constexpr int kNpcRoleType = 4;
// GET_QUEST_INFO_REQ for a quest on offer.
constexpr int8_t kAcceptableList = 0;
// A full member list opens the gang window on the main menu.
constexpr int8_t kGangMembersReplaced = 0;
constexpr int kGangView = 7;

// True only when no movie plays, the scene and the map exist, and neither busy node is up. The
// scene is tested for null first because the return line calls into it. The two tags belong to
// different parents: 4 is looked up under the scene, 44 under the UIHandle root.
bool sceneFreeForDialog()
{
    GameScene* scene = GameScene::openedView;
    if (MovieHouse::isShowing || scene == nullptr || Global::Instance()->getMap() == nullptr) {
        return false;
    }
    return scene->getChildByTag(kSceneBusyTag) == nullptr && UIHandle::Instance()->getChildByTag(kRootBusyTag) == nullptr;
}
} // namespace

// The kind picks how the question is put: 2 and 3 count down, 1 may be refused or held back, and
// any other value opens a plain dialog. The window id goes along on each path, since an answer has
// to name the window it belongs to.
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
        // The setting is tested before the scene, so a player who refuses requests has his answer
        // sent even during a movie. Without the setting, a request that meets a busy scene opens
        // nothing and no answer is sent from here.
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

// Shows what an NPC offers in one of two forms: a lone quest goes straight to the task view,
// anything else to the NPC dialog. Whichever form is taken, the short guide is then checked for
// this NPC.
void MessageHandler::handle_NPC_WINDOW_RES(int32_t npcId, ServerWindowTemplate& window,
                                           std::vector<std::unique_ptr<NpcQuestInfo>>& quests,
                                           std::vector<std::unique_ptr<Option>>& options)
{
    MainMenuPage* menu = MainMenuPage::openedView;
    // During a guide or the opening of a new function the whole message is dropped, including the
    // short guide check at the end. The menu may not exist, hence the null test before it is
    // asked.
    if (Global::Instance()->isGuideing() || (menu != nullptr && menu->getIsNewFuncOpening())) {
        return;
    }
    // Needs exactly one quest and no options. One quest with one option, two quests, or no quest
    // at all go to the dialog below.
    if (quests.size() == 1 && options.empty()) {
        TaskManager* tasks = TaskManager::Instance();
        const int32_t questId = quests.front()->questId;
        if (const Task* task = tasks->getTaskWithId(questId)) {
            const int state = task->getTaskState();
            // Only these four states open the view. A known task in another state, such as 3,
            // opens neither the view nor the dialog, because the choice between them was made by
            // the outer test.
            if (state == 0 || state == 1 || state == 2 || state == 4) {
                if (TaskAcceptView* view = TaskAcceptView::create(questId, window.firstText, TaskAcceptView::kOwnState)) {
                    UIHandle::Instance()->addChild(view, TaskAcceptView::kTag, TaskAcceptView::kKind, 0);
                }
            }
        } else {
            CCLOG("npc dialog pannel request for task data");
            // The hero's task list does not know this quest yet, so its data is requested and the
            // id is kept as the one being waited for. No window opens on this path.
            NetworkLogic::send_message(GameMessageFactory::construct_GET_QUEST_INFO_REQ(kAcceptableList, questId));
            tasks->setWaitingId(questId);
        }
    } else if (npcDialog* dialog = npcDialog::createFromLayout()) {
        UIHandle::Instance()->addChild(dialog, npcDialog::kTag, npcDialog::kKind, 0);
        dialog->initContext(npcId, window, quests, options);
        // Makes setPosition place the anchor point. Were the anchor ignored, as cocos2d layers do
        // by default, the position would set the lower left corner and the dialog would start at
        // mid-screen.
        dialog->ignoreAnchorPointForPosition(false);
        dialog->setAnchorPoint(CCPoint(0.5f, 0));
        // The anchor is the middle of the bottom edge, so half the window width centres the dialog
        // on the lower border: a width of 960 gives x = 480.
        dialog->setPosition(CCPoint(CCDirector::sharedDirector()->getWinSize().width / 2, 0));
    }
    // The NPC may be gone from the role list by the time the answer arrives; then there is no name
    // to check and the step is skipped. Without a map the check still runs, with an empty map
    // name.
    if (RoleBase* npc = RoleManager::Instance()->getRole(npcId, kNpcRoleType)) {
        GMapLayer* map = Global::Instance()->getMap();
        ShortGuideManager::Instance()->checkShortGuideNPC(npc->getName(), map != nullptr ? map->getMapName() : "");
    }
}

void MessageHandler::handle_CLICK_NPC_END_REQ(int32_t value)
{
    TaskManager::Instance()->onClickNpcEnd();
}

void MessageHandler::handle_NOTIFY_TEAM_PUB_INFO_CHANGE_REQ(int32_t key, int32_t value)
{
    Team::onPubInfoChange(key, value);
}

void MessageHandler::handle_NOTIFY_FOLLOW_REQ(int32_t playerId, int8_t follow)
{
    CCLOG("follow id = %d ,isFollow = %d", playerId, follow);
    Team::onFollow(playerId, follow);
}

void MessageHandler::handle_APPLY_JOIN_ORGANIZATION_REQ(int8_t flag, int32_t playerId)
{
    // The team test guards only the log line. The request is passed to Team even when the hero has
    // no team, so onApplyJoin must cope with that case.
    if (Team::getTeam() != nullptr) {
        CCLOG("加入请求列表 = %d,", playerId);
    }
    Team::onApplyJoin(playerId);
}

void MessageHandler::handle_CLEAR_CONFIRM_RES(int8_t flag, int32_t playerId)
{
    // As with a join request, only the log depends on a team; Team is told about the cleared
    // request in either case.
    if (Team::getTeam() != nullptr) {
        CCLOG("清除请求列表 id = %d,", playerId);
    }
    Team::onClearApply(playerId);
}

void MessageHandler::handle_ORGANIZATION_SET_MEMBER_ROLE_REQ(int8_t kind, int32_t playerId, int8_t role)
{
    Team::onSetMemberRole(kind, playerId, role);
}

// The string serves as an array of small numbers: character i is the permission of player i, not
// readable text. The order of both lists therefore has to stay untouched on the way to Team.
void MessageHandler::handle_TEAM_MEMBER_INFOS_REQ(std::vector<int32_t>& playerIds, const std::string& permissions)
{
    // Keeps the log loop inside the shorter list: three ids with two permissions give two log
    // lines. Team still receives both lists at their full, possibly different, lengths.
    const size_t count = std::min(playerIds.size(), permissions.size());
    for (size_t i = 0; i < count; ++i) {
        CCLOG("%s permission %d, playerId %d", "handle_TEAM_MEMBER_INFOS_REQ", permissions[i], playerIds[i]);
    }
    Team::onMemberInfos(playerIds, permissions);
}

void MessageHandler::handle_GANG_PERMISSION_REQ(int32_t memberId, int32_t permission)
{
    CCLOG("%s", "handle_GANG_PERMISSION_REQ");
    OrganizationManager::Instance()->setMemberPermission(memberId, permission);
}

void MessageHandler::handle_GANG_POST_REQ(int32_t memberId, int32_t post)
{
    OrganizationManager::Instance()->setMemberPost(memberId, post);
}

void MessageHandler::handle_GANG_LIST_REQ(int8_t flag, std::vector<std::unique_ptr<GangPojo>>& gangs) {}

void MessageHandler::handle_GANG_APPLYLIST_RES(int8_t kind, std::vector<std::unique_ptr<JoinRequest>>& requests)
{
    // The cast matches the %ld in the format; size() returns an unsigned type that may differ in
    // width from long.
    CCLOG("msg fun =%s, type = %d, size = %ld", "handle_GANG_APPLYLIST_RES", kind, static_cast<long>(requests.size()));
    OrganizationManager::Instance()->applyJoinRequests(kind, requests);
}

void MessageHandler::handle_GANG_INTO_SET_RES(int8_t kind, const std::string& text)
{
    OrganizationManager::Instance()->setGangText(kind, text);
}

// The manager takes the gang and its members before any window opens, so a gang window that reads
// the manager starts from the new list.
void MessageHandler::handle_GANG_MEMBER_REQ(int8_t kind, GangPojo& gang,
                                            std::vector<std::unique_ptr<GangMemberPojo>>& members, int32_t totalTribute)
{
    CCLOG("msg fun =%s, type = %d, size = %ld", "handle_GANG_MEMBER_REQ", kind, static_cast<long>(members.size()));
    OrganizationManager::Instance()->applyGangMembers(kind, gang, members, totalTribute);
    // Other kinds update the data without bringing up a window. With no main menu open, a full
    // list is stored just the same and nothing is shown.
    if (kind == kGangMembersReplaced) {
        if (MainMenuPage* menu = MainMenuPage::openedView) {
            menu->openViewForType(kGangView, 0);
        }
    }
}

void MessageHandler::handle_ORGANIZATION_QUERY_PLAYER_RES(int8_t kind, std::vector<std::unique_ptr<PlayerBattleAgent>>& players,
                                                          std::vector<int8_t>& onlineFlags)
{
    Team::onQueryPlayers(kind, players, onlineFlags);
}

void MessageHandler::handle_TEAM_PLAYEY_INFO_RES(int32_t playerId, int32_t level, int32_t trainValue, int8_t state)
{
    CCLOG("%s, level %d, onlineOrDead %d, tranValue %d", "handle_TEAM_PLAYEY_INFO_RES", level, state, trainValue);
    Team::onMemberState(playerId, level, trainValue, state);
}

void MessageHandler::handle_TEAM_QUERY_PLAYER_RES(int32_t playerId, int32_t hp, const std::string& mapShowName,
                                                  int32_t x, int32_t y)
{
    Team::onMemberPlace(playerId, hp, mapShowName, x, y);
}

void MessageHandler::handle_PLAYER_OFFLINE_REQ(int32_t playerId, int8_t flag)
{
    // One report per player: a later flag for the same player does not add a second entry.
    auto& reports = OrganizationManager::Instance()->getOrgOfflineSet();
    // Matches on the id alone. With player 7 stored under flag 1, a message for player 7 with flag
    // 0 finds that entry and adds nothing, so the first flag stays.
    const bool known = std::any_of(reports.begin(), reports.end(),
                                   [playerId](const OrganizationManager::OfflineReport& r) { return r.first == playerId; });
    if (!known) {
        OrganizationManager::Instance()->addOfflineReport(playerId, flag);
    }
}
