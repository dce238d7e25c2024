// The team window's and the player lists' server messages.
#include "net/handlers/MessageHandler.h"

#include "features/social/DungeonTeamPanel.h"
#include "features/social/PlayerLists.h"
#include "features/social/TeamView.h"
#include "ui/UIHandle.h"

// Hands the reply to one view at most; with neither open, players and values are left untouched
// and the reply is dropped.
void MessageHandler::handle_GET_AROUND_PLAYERS_RES(int8_t value, int32_t page, int32_t pageCount,
                                                   std::vector<std::unique_ptr<PlayerBaseInfoPojo>>& players,
                                                   std::vector<int32_t>& values)
{
    // The team window's nearby teams first; else the social view's nearby players.
    if (TeamView::openedView) {
        TeamView::openedView->recvAroundPlayers(value, page, pageCount, players, values);
    } else if (AroundPlayer::openedView) {
        // This list takes no values, so the per-record numbers go unused on this path.
        AroundPlayer::openedView->recvAroundPlayers(value, page, pageCount, players);
    }
}

// Reuses the panel that is already up, so a repeated reply refreshes it instead of stacking a
// second one. If no panel can be created, the list is dropped.
void MessageHandler::handle_INSTANCE_TEAM_LIST_RES(std::vector<std::unique_ptr<InstanceTeamInfo>>& teams)
{
    temp_team_panel* panel = temp_team_panel::singleton;
    if (!panel) {
        panel = temp_team_panel::createPanel();
        if (!panel) return;
        UIHandle::Instance()->addChildAtCenter(panel, temp_team_panel::kTag, temp_team_panel::kChildKind, 0);
    }
    panel->set_new_value(teams);
}
