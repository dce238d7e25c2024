#include <cstdint>
#include <cstdio>

#include "net/EmptyMessageHandler.h"
#include "net/GameMessageFactory.h"
#include "net/IncomingType.h"
#include "net/Message.h"

void GameMessageFactory::handleMessage(Message* message, EmptyMessageHandler* handler)
{
    if (message == nullptr || handler == nullptr) {
        return;
    }
    ByteBuffer& in = message->getBuffer();
    const int32_t seqNum = message->getSeqNum();
    (void)seqNum;
    switch (static_cast<uint32_t>(message->getType())) {
#define DISPATCH_BODY(NAME) handler->doHandle_##NAME(in)
#define DISPATCH_BODY_SEQ(NAME) handler->doHandle_##NAME(in, seqNum)
#define X(NAME, TYPE, PROTOCOL, CALL, ...) \
    case TYPE:                             \
        DISPATCH_##CALL(NAME);             \
        break;
#include "net/IncomingMessages.def"
#undef X
#undef DISPATCH_BODY_SEQ
#undef DISPATCH_BODY
    default:
        std::fprintf(stderr, "protocol error : invalid message type : %d\n", message->getType());
        break;
    }
}

const char* incomingMessageName(uint32_t type)
{
    switch (type) {
#define X(NAME, TYPE, ...) \
    case TYPE:             \
        return #NAME;
#include "net/IncomingMessages.def"
#undef X
    default:
        return nullptr;
    }
}
