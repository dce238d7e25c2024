// The server's title answers into the title store. The owned-title list only feeds the title
// page of the character panel, which is not built yet: without it the answer is dropped, as it
// is whenever that page is closed.
#include "app/Global.h"
#include "features/social/RoleTitleManager.h"
#include "net/handlers/MessageHandler.h"

void MessageHandler::handle_GET_BASIC_TITLES_DATA_RES(std::vector<std::unique_ptr<TitleData>>& titles) {
    RoleTitleManager::shared()->setTitleList(titles);
    Global::Instance()->setRecvdRoleTitle(true);
}

void MessageHandler::handle_GET_TITLE_DATA_RES(std::vector<std::unique_ptr<TitleData>>& titles) {
    RoleTitleManager* store = RoleTitleManager::shared();
    for (auto& title : titles) {
        if (!title) continue;
        title->flag = 1;
        store->addTitle(*title);
    }
}

void MessageHandler::handle_UPDATE_CUR_TITLE_RES(int32_t shownId, int32_t attributeId) {
    RoleTitleManager* store = RoleTitleManager::shared();
    store->setCurHeroShowId(shownId);
    store->setCurHeroAttId(attributeId);
}

void MessageHandler::handle_GET_PLAYER_TITLES_RES(std::vector<std::unique_ptr<PlayerTitle>>& titles) {}
