// The gang details and the new notice into the open gang window.
#include "net/handlers/MessageHandler.h"

#include "features/gangs/ui/MyGang.h"

void MessageHandler::handle_GET_GANG1_DETAIL_INFO_RES(GangPojo& gang, std::vector<int32_t>& values)
{
    if (MyGang* window = MyGang::singleton) window->setGangInfo(gang, values);
}

void MessageHandler::handle_GANG1_INTO_MODIFY_RES(const std::string& notice)
{
    if (MyGang_info* page = MyGang_info::singleton) page->setNotice(notice);
}
