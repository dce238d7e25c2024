#pragma once

#include "net/messages/ActivityMessages.h"
#include "net/messages/ForgingMessages.h"
#include "net/messages/GangMessages.h"
#include "net/messages/ItemMessages.h"
#include "net/messages/LoginMessages.h"
#include "net/messages/MailWelfareMessages.h"
#include "net/messages/PetMessages.h"
#include "net/messages/PresenceMessages.h"
#include "net/messages/QuestMessages.h"
#include "net/messages/RankInstanceMessages.h"
#include "net/messages/RechargeVipMessages.h"
#include "net/messages/ScenePanelMessages.h"
#include "net/messages/ShopMessages.h"
#include "net/messages/SkillMessages.h"
#include "net/messages/SocialMessages.h"
#include "net/messages/TradeMessages.h"
#include "net/messages/WindowTeamMessages.h"
#include "net/messages/WorldEntryMessages.h"
#include "net/messages/WorldSideMessages.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class ByteBuffer;

// Decoders and default handlers of every incoming message. Decoder doHandle_<NAME> reads
// the body in wire order, builds the records and calls handle_<NAME>; the records it built
// are freed when the handler returns unless the handler moved them out. A default handler
// only prints the not-implemented warning; MessageHandler overrides the reactions.
class EmptyMessageHandler {
public:
    EmptyMessageHandler() = default;
    EmptyMessageHandler(const EmptyMessageHandler&) = delete;
    EmptyMessageHandler& operator=(const EmptyMessageHandler&) = delete;
    virtual ~EmptyMessageHandler();

    // Decoder slots, one per incoming message, in the list's order.
#define INCOMING_BODY(NAME) virtual void doHandle_##NAME(ByteBuffer& in);
#define INCOMING_BODY_SEQ(NAME) virtual void doHandle_##NAME(ByteBuffer& in, int32_t seqNum);
#define X(NAME, TYPE, PROTOCOL, CALL) INCOMING_##CALL(NAME)
#include "net/IncomingMessages.def"
#undef X
#undef INCOMING_BODY_SEQ
#undef INCOMING_BODY

    // Handler slots, one per incoming message (Reactions.def). Every default prints the
    // not-implemented warning.
#define R(NAME, REACTS, PARAMETERS) virtual void handle_##NAME PARAMETERS;
#include "net/Reactions.def"
#undef R

    // The warning every default handler prints, for the given protocol name.
    static void warnNotImplemented(const char* protocol);
};
