// The server's messages for the banked experience panel and the red packets.
#include "net/handlers/MessageHandler.h"

#include "features/activities/GetMultiExp.h"
#include "features/activities/RedPacketDataManager.h"

// Double and treble values have the same types in the same pattern, so exchanging the two groups
// would still compile; keep the order of the message.
void MessageHandler::handle_TIMES_EXP_INFO_RES(int32_t doubleBank, int32_t doubleCapacity, const std::string& doubleText,
                                               int32_t trebleBank, int32_t trebleCapacity, const std::string& trebleText)
{
    // An open panel keeps what it shows.
    GetMultiExp::openWithInfo(doubleBank, doubleCapacity, doubleText, trebleBank, trebleCapacity, trebleText);
}

void MessageHandler::handle_TIMES_EXP_CONFIRM_GAIN_RES(int8_t kind, int32_t newBank)
{
    // Without an open panel the answer is dropped, as there is no display to update.
    if (GetMultiExp* panel = GetMultiExp::openedView) panel->updateAfterGet(kind, newBank);
}

void MessageHandler::handle_REDPACKETS_NOTIFY_REQ(int32_t packetId, int8_t kind, int32_t amount, const std::string& sender)
{
    RedPacketDataManager::Instance()->addRedPacketData(packetId, kind, amount, sender);
}

void MessageHandler::handle_REDPACKETS_RECEIVE_RES(int32_t packetId, int8_t result)
{
    // The call is made whatever the result is; the code is passed on with the id and not examined
    // here.
    RedPacketDataManager::Instance()->removeRedpacketData(packetId, result);
}
