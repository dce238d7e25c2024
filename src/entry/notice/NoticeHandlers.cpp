// The server's notice text opens the notice board, or refills the open one.
#include "net/handlers/MessageHandler.h"

#include "entry/notice/NoticeView.h"

void MessageHandler::handle_GET_SERVER_NOTICE_RES(const std::string& notice)
{
    NoticeView::showServerNotice(notice);
}
