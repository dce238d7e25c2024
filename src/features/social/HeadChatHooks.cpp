// The name plates' side of the chat: the chat finds a speaking player among the roles and shows
// its bubble on that player's head. Declared with the head title, which the role registry makes.
#include "features/social/ChatBubble.h"
#include "features/social/ChatManager.h"
#include "roles/HeadTitle.h"
#include "roles/RoleBase.h"
#include "roles/RoleManager.h"

void HeadTitle::installChatHooks() {
    ChatManager::setRoleFinder([](int32_t playerId) { return RoleManager::Instance()->getRole(playerId, kRoleTypePlayer); });
    ChatManager::setHeadBubbleSink([](RoleBase* role, ChatBubble* bubble) {
        if (role) role->getTitleLabel()->setChatBubble(bubble);
    });
}
