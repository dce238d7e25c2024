// The gang details and the new notice into the open gang window; the gang battle's lists.
#include "net/handlers/MessageHandler.h"

#include "app/GlobalUI.h"
#include "features/gangs/ui/GangPvP.h"
#include "features/gangs/ui/MyGang.h"
#include "ui/UIHandle.h"

// With no gang window alive the reply is simply dropped; nothing is opened for it.
void MessageHandler::handle_GET_GANG1_DETAIL_INFO_RES(GangPojo& gang, std::vector<int32_t>& values)
{
    if (MyGang* window = MyGang::singleton) window->setGangInfo(gang, values);
}

// The new notice goes straight to the info page, which is also where the text the hero typed first
// becomes visible after sending.
void MessageHandler::handle_GANG1_INTO_MODIFY_RES(const std::string& notice)
{
    if (MyGang_info* page = MyGang_info::singleton) page->setNotice(notice);
}

void MessageHandler::handle_GANG1_BATTLE_SIGNUP_LIST_REQ(std::vector<std::unique_ptr<GangPojo>>& gangs)
{
    // A list already on screen is refilled in place, so a repeated message doesn't stack a second
    // one. Otherwise a new list is made, and when that fails nothing is shown.
    if (GangPvPList* shown = GangPvPList::singleton) {
        shown->initWithData(gangs);
    } else if (GangPvPList* list = GangPvPList::createWithData(gangs)) {
        list->setPosition(ScreenCenter());
        UIHandle::Instance()->addChild(list);
    }
}

void MessageHandler::handle_GANG1_BATTLE_SCORE_LIST_REQ(std::vector<std::unique_ptr<GangPojo>>& gangs)
{
    if (GangPvPResult* shown = GangPvPResult::singleton) {
        shown->initWithData(gangs);
    } else if (GangPvPResult* result = GangPvPResult::createWithData(gangs)) {
        result->setPosition(ScreenCenter());
        UIHandle::Instance()->addChild(result);
    }
}
