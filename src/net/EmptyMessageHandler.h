#pragma once

#include <cstdint>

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

    // The warning every default handler prints, for the given protocol name.
    static void warnNotImplemented(const char* protocol);
};
