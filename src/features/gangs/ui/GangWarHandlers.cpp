// The gang war's statistics open the war information window; one at a time.
#include "net/handlers/MessageHandler.h"

#include "features/gangs/ui/GangWarInfo.h"
#include "ui/UIHandle.h"

void MessageHandler::handle_SEND_GANG_BATTLE_DETAIL_LIST_REQ(std::vector<std::unique_ptr<GangBattlePassport>>& gangs,
                                                             std::vector<std::unique_ptr<PlayerGangBattleInstancePassport>>& players)
{
    if (GangWarInfoView::singleton) return;
    if (GangWarInfoView* view = GangWarInfoView::create(gangs, players)) UIHandle::Instance()->addChildWithShader(view);
}
