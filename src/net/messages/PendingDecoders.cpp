#include "net/EmptyMessageHandler.h"

#include <cstdio>

namespace {

// One clearly marked place for the messages still without a decoder, so none of them
// passes for handled: the body is left unread and the message is dropped as usual.
void skipUndecoded(const char* name)
{
    std::fprintf(stderr, "message %s has no decoder yet; body skipped\n", name);
}

} // namespace

#define PENDING(NAME) \
    void EmptyMessageHandler::doHandle_##NAME(ByteBuffer&) { skipUndecoded(#NAME); }
#define PENDING_SEQ(NAME) \
    void EmptyMessageHandler::doHandle_##NAME(ByteBuffer&, int32_t) { skipUndecoded(#NAME); }
#include "net/messages/PendingDecoders.def"
#undef PENDING_SEQ
#undef PENDING
