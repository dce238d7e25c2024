// Player-to-player trade, the currency market and the money exchange: invitations answered or put
// to the player, and the server's refusals shown.
#include "net/handlers/MessageHandler.h"

#include "app/Strings.h"
#include "app/player_setting_manager.h"
#include "core/ccMacros.h"
#include "features/quests/MovieHouse.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "ui/AlertView.h"
#include "ui/UICenter.h"
#include "ui/UIHandle.h"

namespace {
// A window at this tag on the window root keeps invitations away.
constexpr int kTradeBusyTag = 44;
constexpr int kDenyTradeSetting = 2;
constexpr int8_t kRefused = 0;
constexpr int8_t kDone = 1;
constexpr const char* kCancelOrderFailKey = "cancelOrderFail";

void alertIfAny(const std::string& text)
{
    if (!text.empty()) {
        AlertView::Instance()->show(text.c_str());
    }
}

// The answers of the market and the exchange: success refreshes their window, anything else
// shows the server's reason.
void answer(int8_t result, const std::string& text)
{
    if (result != kDone) {
        alertIfAny(text);
    }
}
} // namespace

void MessageHandler::handle_SEND_TRANSACTION_RES(int64_t partnerId, const std::string& text, int32_t value)
{
    if (partnerId <= 0) {
        alertIfAny(text);
        return;
    }
    CCLOG("trade with %lld (%d): the trade window is not built", static_cast<long long>(partnerId), value);
}

void MessageHandler::handle_NOTIFY_TRANSACTION_REQ(int32_t seqNum, int32_t inviterId, const std::string& text)
{
    if (MovieHouse::isShowing || UIHandle::Instance()->getChildByTag(kTradeBusyTag) != nullptr) {
        return;
    }
    if (player_setting_manager::Instance()->is_deny(kDenyTradeSetting)) {
        NetworkLogic::send_message(GameMessageFactory::construct_NOTIFY_TRANSACTION_RES(seqNum, inviterId, kRefused));
        return;
    }
    AlertMsg msg;
    msg.text = text;
    msg.hasCancel = true;
    msg.delegate = UICenter::Instance();
    msg.callbackKind = AlertMsg::kCallbackDelegate;
    msg.msgTag = inviterId;
    msg.msgType = UICenter::kDialogTransaction;
    AlertView::Instance()->show(msg);
}

void MessageHandler::handle_CANCEL_MY_ORDER_RES(int8_t result, int8_t value, int64_t orderId)
{
    if (result != kDone) {
        AlertView::Instance()->show(Strings::shared()->strForKey(kCancelOrderFailKey));
    }
}

void MessageHandler::handle_ADD_ORDER_RES(int8_t result, const std::string& text)
{
    answer(result, text);
}

void MessageHandler::handle_ADD_SELL_ORDER_RES(int8_t result, const std::string& text)
{
    answer(result, text);
}

void MessageHandler::handle_BUY_SELL_ORDER_RES(int8_t result, const std::string& text)
{
    answer(result, text);
}
