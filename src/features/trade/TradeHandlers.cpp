// Player-to-player trade, the currency market and the money exchange: invitations answered or put
// to the player, and the server's refusals shown.
#include "net/handlers/MessageHandler.h"

#include "app/GlobalUI.h"
#include "app/Strings.h"
#include "app/player_setting_manager.h"
#include "core/ccMacros.h"
#include "features/quests/MovieHouse.h"
#include "features/trade/exchange/MoneyExchange.h"
#include "features/trade/market/CurrencyTransaction.h"
#include "features/trade/transaction/player_transaction.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "ui/AlertView.h"
#include "ui/UICenter.h"
#include "ui/UIHandle.h"

namespace {
// An open trade keeps further invitations away.
constexpr int kTradeBusyTag = player_transaction::kTag;
// The player's setting that turns trade invitations away; the refusal is then sent for him.
constexpr int kDenyTradeSetting = 2;
constexpr int8_t kRefused = 0;
constexpr int8_t kDone = 1;
constexpr const char* kCancelOrderFailKey = "cancelOrderFail";

// A text may come empty, and then no alert opens: a failure without a reason passes without a
// message.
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
    // Only the failure half is handled here. The callers test for kDone themselves and refresh
    // their own window, since each has a different one.
    if (result != kDone) {
        alertIfAny(text);
    }
}
} // namespace

// Opens the trade window once the server has set up a trade. An id of zero or less means there is
// no trade, and the text then carries the reason.
void MessageHandler::handle_SEND_TRANSACTION_RES(int64_t tradeId, const std::string& text, int32_t partnerId)
{
    if (tradeId <= 0) {
        alertIfAny(text);
        return;
    }
    // One trade at a time: a window left from an earlier trade goes (and cancels it) first.
    if (player_transaction* old = player_transaction::openedView) {
        old->closeClicked();
    }
    player_transaction* window = player_transaction::createFromLayout();
    if (window == nullptr) {
        CCLOG("the trade window cannot be read; trade %lld cancelled", static_cast<long long>(tradeId));
        // The server has already given this trade an id, so it is told to cancel; otherwise the
        // trade would go on there with no window on this side to end it.
        NetworkLogic::send_message(GameMessageFactory::construct_CHANGE_TRANSACTION_STATE_REQ(
            tradeId, player_transaction::kCancelled));
        return;
    }
    // The window learns its trade and partner before it is put on screen.
    window->init_target(tradeId, partnerId);
    // The same value is kTradeBusyTag, by which handle_NOTIFY_TRANSACTION_REQ notices an open
    // trade. With another tag, invitations would keep popping up during a trade.
    window->setTag(player_transaction::kTag);
    window->setAnchorPoint(cocos2d::CCPoint(0.5f, 0.5f));
    window->setPosition(ScreenCenter());
    UIHandle::Instance()->addChildWithShader(window);
}

void MessageHandler::handle_ADD_TRANSACTION_ITEM_RES(int32_t playerId, const std::string& playerName, int64_t tradeId,
                                                     int8_t slot, int8_t kind, int32_t count, int16_t position,
                                                     int64_t id, int32_t articleId, int32_t iconId)
{
    // An item that arrives with no trade window open is dropped. The removal, state and result
    // messages below follow the same rule, and each hands the trade id on with its data.
    if (player_transaction* window = player_transaction::openedView) {
        window->message_add_transaction_res(playerId, playerName, tradeId, slot, kind, count, position, id, articleId,
                                            iconId);
    }
}

void MessageHandler::handle_DEL_TRANSACTION_ITEM_RES(int32_t playerId, int64_t tradeId, int8_t slot)
{
    if (player_transaction* window = player_transaction::openedView) {
        window->message_remove_transaction_goods(playerId, tradeId, slot);
    }
}

void MessageHandler::handle_CHANGE_TRANSACTION_STATE_RES(int32_t playerId, int64_t tradeId, int8_t state)
{
    if (player_transaction* window = player_transaction::openedView) {
        window->message_update_state(playerId, tradeId, state);
    }
}

void MessageHandler::handle_TRANSACTION_RESULT_NOTIFY(int64_t tradeId, int8_t result, const std::string& text)
{
    if (player_transaction* window = player_transaction::openedView) {
        window->message_transaction_reslut(tradeId, result, text);
    }
}

// An invitation ends in one of three ways: ignored without an answer during a movie or an open
// trade, refused at once by the player's setting, or put to him as an alert.
void MessageHandler::handle_NOTIFY_TRANSACTION_REQ(int32_t seqNum, int32_t inviterId, const std::string& text)
{
    if (MovieHouse::isShowing || UIHandle::Instance()->getChildByTag(kTradeBusyTag) != nullptr) {
        return;
    }
    if (player_setting_manager::Instance()->is_deny(kDenyTradeSetting)) {
        // The refusal repeats the sequence number and the inviter's id from the request, which tie
        // it to that invitation.
        NetworkLogic::send_message(GameMessageFactory::construct_NOTIFY_TRANSACTION_RES(seqNum, inviterId, kRefused));
        return;
    }
    AlertMsg msg;
    msg.text = text;
    msg.hasCancel = true;
    // The player's choice goes to UICenter and not back to this handler. The message type tells it
    // that a trade was asked about, and the tag carries the inviter's id, so both must be set
    // before show.
    msg.delegate = UICenter::Instance();
    msg.callbackKind = AlertMsg::kCallbackDelegate;
    msg.msgTag = inviterId;
    msg.msgType = UICenter::kDialogTransaction;
    AlertView::Instance()->show(msg);
}

void MessageHandler::handle_GET_ALL_BOURSE_ORDER_RES(std::vector<std::unique_ptr<BourseBuyOrder>>& buys,
                                                     std::vector<std::unique_ptr<BourseSellOrder>>& sells)
{
    if (CurrencyTransaction* market = CurrencyTransaction::openedView) {
        // The market window takes the whole book and the player's own orders through the same
        // call; the first argument tells them apart.
        market->initWithMsg(kCTBook, buys, sells);
    }
}

void MessageHandler::handle_GET_MY_ORDER_RES(std::vector<std::unique_ptr<BourseBuyOrder>>& buys,
                                             std::vector<std::unique_ptr<BourseSellOrder>>& sells)
{
    if (CurrencyTransaction* market = CurrencyTransaction::openedView) {
        market->initWithMsg(kCTOwnOrders, buys, sells);
    }
}

void MessageHandler::handle_CANCEL_MY_ORDER_RES(int8_t result, int8_t value, int64_t orderId)
{
    if (result != kDone) {
        // This answer carries no text from the server, so the reason comes from the client's own
        // strings.
        AlertView::Instance()->show(Strings::shared()->strForKey(kCancelOrderFailKey));
    } else if (CurrencyTransaction* market = CurrencyTransaction::openedView) {
        market->updateByMsg();
    }
}

void MessageHandler::handle_ADD_ORDER_RES(int8_t result, const std::string& text)
{
    answer(result, text);
    // A refused order leaves the market window as it is; answer has already shown the reason if
    // there was one.
    if (result == kDone) {
        if (CurrencyTransaction* market = CurrencyTransaction::openedView) {
            market->updateByMsg();
        }
    }
}

void MessageHandler::handle_GET_SELL_ORDER_RES(int8_t, int16_t, int16_t pageCursor, int32_t,
                                               std::vector<std::unique_ptr<SellOrder>>& orders)
{
    if (MoneyExchange* exchange = MoneyExchange::openedView) exchange->initWithData(pageCursor, orders);
    // Runs with or without an open window and destroys the orders still held by the vector.
    // Whatever initWithData wants to keep as an object has to be moved out during the call; a
    // plain pointer into the list would dangle afterwards.
    orders.clear();
}

void MessageHandler::handle_ADD_SELL_ORDER_RES(int8_t result, const std::string& text)
{
    answer(result, text);
    // An accepted order changes what the exchange lists, so an open window is refreshed. The
    // purchase answer below works the same way.
    if (result == kDone) {
        if (MoneyExchange* exchange = MoneyExchange::openedView) exchange->updateByData();
    }
}

void MessageHandler::handle_BUY_SELL_ORDER_RES(int8_t result, const std::string& text)
{
    answer(result, text);
    if (result == kDone) {
        if (MoneyExchange* exchange = MoneyExchange::openedView) exchange->updateByData();
    }
}
