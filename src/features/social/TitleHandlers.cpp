// The server's title answers into the title store and the open title page. The owned-title list
// only feeds that page: without it the answer is dropped.
#include "app/Global.h"
#include "features/social/RoleTitle.h"
#include "features/social/RoleTitleManager.h"
#include "net/handlers/MessageHandler.h"

// The list reaches the store before the received flag is raised, so code that tests the flag finds
// the titles already there. An empty list raises the flag too.
void MessageHandler::handle_GET_BASIC_TITLES_DATA_RES(std::vector<std::unique_ptr<TitleData>>& titles) {
    RoleTitleManager::shared()->setTitleList(titles);
    Global::Instance()->setRecvdRoleTitle(true);
}

void MessageHandler::handle_GET_TITLE_DATA_RES(std::vector<std::unique_ptr<TitleData>>& titles) {
    RoleTitleManager* store = RoleTitleManager::shared();
    for (auto& title : titles) {
        if (!title) continue;
        // The mark must be on the title before the store is handed it.
        title->flag = 1;
        store->addTitle(*title);
    }
    RoleTitle* page = RoleTitle::singleton;
    // Only the first entry picks the detail to show. If it is null the page stays as it was,
    // though later entries have been stored.
    if (page && !titles.empty() && titles.front()) page->showTitleDetail(titles.front()->titleId);
}

// Both ids are stored before the repaint, so a page that reads them while redrawing sees the new
// pair.
void MessageHandler::handle_UPDATE_CUR_TITLE_RES(int32_t shownId, int32_t attributeId) {
    RoleTitleManager* store = RoleTitleManager::shared();
    store->setCurHeroShowId(shownId);
    store->setCurHeroAttId(attributeId);
    if (RoleTitle* page = RoleTitle::singleton) page->repaintTitleList();
}

void MessageHandler::handle_GET_PLAYER_TITLES_RES(std::vector<std::unique_ptr<PlayerTitle>>& titles) {
    RoleTitle* page = RoleTitle::singleton;
    if (!page) return;
    // The page needs its list before loadedData tells it that the data has arrived.
    page->setSelfTitleList(titles);
    page->loadedData();
}
