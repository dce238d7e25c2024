// Login, time sync and system messages.
#include "net/handlers/MessageHandler.h"

#include "app/Global.h"
#include "core/ccMacros.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "platform/AccountOperate.h"
#include "ui/AlertView.h"
#include "ui/TipsCenter.h"
#include "ui/WaitingLayer.h"

namespace {
// OFF_LINE_RES kinds: the answer to going back to the role choice, and the server's logout.
constexpr int8_t kOffLineToRoleChoice = 1;
// Kinds other than these two are ignored by handle_OFF_LINE_RES.
constexpr int8_t kOffLineForced = 2;

void hideWaiting()
{
    // No waiting layer means there is nothing to hide, so null is simply skipped.
    if (WaitingLayer* waiting = WaitingLayer::existing()) {
        waiting->hide();
    }
}
} // namespace

void MessageHandler::handle_TIME_SYNC_REQ(int32_t seqNum, int64_t serverTime)
{
    // The receive thread answers these itself; this covers one that reaches the pump anyway.
    if (!Global::isPlausibleTime(serverTime)) {
        // The cast makes the argument match %lld on platforms where int64_t is a plain long.
        cocos2d::CCLog("[WARNING] time sync out of range: %lld", static_cast<long long>(serverTime));
        return;
    }
    Global* global = Global::Instance();
    const int64_t localTime = Global::getSystemTime();
    int64_t estimate = serverTime;
    // A delta of 0 counts as not measured yet. With local time 10000 and server time 9400 the
    // first request stores 600 and echoes 9400. A later one at local time 15000 answers 15000 -
    // 600 = 14400, whatever server time it carries, and leaves the stored delta alone.
    if (global->getDeltaTime() == 0) {
        global->setDeltaTime(localTime - serverTime);
    } else {
        estimate = localTime - global->getDeltaTime();
    }
    NetworkLogic::send_message(GameMessageFactory::construct_TIME_SYNC_RES(seqNum, serverTime, estimate));
}

void MessageHandler::handle_COLLECTION_IDLE_REQ() {}

void MessageHandler::handle_OPERATION_FAIL_RES(const std::string& firstText, const std::string& message)
{
    // Ends the wait for the request that failed, so the alert does not share the screen with it.
    // Only message is shown; firstText is not used.
    hideWaiting();
    AlertView::Instance()->show(message.c_str());
}

void MessageHandler::handle_SYSTEM_MESSAGE_REQ(const std::string& text, int32_t kind)
{
    CCLOG("%s", "handle_SYSTEM_MESSAGE_REQ");
    TipsCenter::Instance()->addMessage(text, kind);
}

void MessageHandler::handle_OFF_LINE_RES(int8_t kind, const std::string& text)
{
    if (kind == kOffLineToRoleChoice) {
        NetworkLogic::send_message(GameMessageFactory::construct_GET_PLAYERS_REQ());
    } else if (kind == kOffLineForced) {
        AccountOperate::shared()->forciblyOffLine(text);
    }
}

void MessageHandler::handle_USER_LOGIN_RES(std::vector<Career>& careers)
{
    // The careers in the answer are not read here; the player's roles are asked for with a message
    // of their own.
    NetworkLogic::send_message(GameMessageFactory::construct_GET_PLAYERS_REQ());
}

void MessageHandler::handle_SDK_USER_LOGIN_RES(std::vector<Career>& careers)
{
    NetworkLogic::send_message(GameMessageFactory::construct_GET_PLAYERS_REQ());
}
