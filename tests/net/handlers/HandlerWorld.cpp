#include "HandlerWorld.h"

#include "GameStores.h"

#include "app/DataCenter.h"
#include "app/Global.h"
#include "app/Strings.h"
#include "app/media_manager.h"
#include "features/quests/NewGuideManager.h"
#include "app/player_setting_manager.h"
#include "features/gangs/OrganizationManager.h"
#include "features/items/BagDataManager.h"
#include "features/items/DroppingManager.h"
#include "features/quests/TaskManager.h"
#include "features/social/ChatManager.h"
#include "roles/Team.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "resources/ResManager.h"
#include "roles/Hero.h"
#include "roles/RoleManager.h"
#include "ui/AlertView.h"
#include "ui/TipsCenter.h"
#include "ui/UICenter.h"
#include "ui/WaitingLayer.h"

namespace handlertest {

namespace {
// No reaction sends the level-up request, so it marks the end of what the reactions sent.
constexpr uint32_t kMarkerType = 0x00000100u;
} // namespace

std::vector<wire::Request> sentRequests(ConnectedServer& link)
{
    const size_t before = link.server.requests().size();
    NetworkLogic::send_message(GameMessageFactory::construct_LEVELUP_REQ());
    std::vector<wire::Request> got;
    // Bounded: the marker is the last of at most a few dozen requests.
    for (size_t want = before + 1; link.server.waitForRequests(want); ++want) {
        got = link.server.requests();
        if (got.back().type == kMarkerType) {
            break;
        }
    }
    link.server.clearRequests();
    EXPECT_FALSE(got.empty() || got.back().type != kMarkerType) << "the marker request never arrived";
    if (!got.empty() && got.back().type == kMarkerType) {
        got.pop_back();
    }
    return got;
}

std::vector<uint32_t> typesOf(const std::vector<wire::Request>& requests)
{
    std::vector<uint32_t> types;
    for (const wire::Request& r : requests) {
        types.push_back(r.type);
    }
    return types;
}

} // namespace handlertest
