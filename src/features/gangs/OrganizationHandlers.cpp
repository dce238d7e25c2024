// The messages that keep the hero's gang organisation in step.
#include "net/handlers/MessageHandler.h"

#include "core/ccMacros.h"
#include "features/gangs/OrganizationManager.h"
#include "hud/MainMenuPage.h"

namespace {
// A full member list opens the gang window on the main menu.
constexpr int8_t kGangMembersReplaced = 0;
constexpr int kGangView = 7;
} // namespace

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
    CCLOG("msg fun =%s, type = %d, size = %ld", "handle_GANG_APPLYLIST_RES", kind, static_cast<long>(requests.size()));
    OrganizationManager::Instance()->applyJoinRequests(kind, requests);
}

void MessageHandler::handle_GANG_INTO_SET_RES(int8_t kind, const std::string& text)
{
    OrganizationManager::Instance()->setGangText(kind, text);
}

void MessageHandler::handle_GANG_MEMBER_REQ(int8_t kind, GangPojo& gang,
                                            std::vector<std::unique_ptr<GangMemberPojo>>& members, int32_t totalTribute)
{
    CCLOG("msg fun =%s, type = %d, size = %ld", "handle_GANG_MEMBER_REQ", kind, static_cast<long>(members.size()));
    OrganizationManager::Instance()->applyGangMembers(kind, gang, members, totalTribute);
    if (kind == kGangMembersReplaced) {
        if (MainMenuPage* menu = MainMenuPage::openedView) {
            menu->openViewForType(kGangView, 0);
        }
    }
}

void MessageHandler::handle_PLAYER_OFFLINE_REQ(int32_t playerId, int8_t flag)
{
    // The set holds (player, state) pairs: an equal pair stays single, another state is kept beside it.
    OrganizationManager::Instance()->addOfflineReport(playerId, flag);
}
