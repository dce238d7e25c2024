/*
 * Supplies the fallback handlers by expanding message lists. The slot enum and the protocol name
 * table come from the same list, so a slot's value is the index of its name.
 */
#include "net/EmptyMessageHandler.h"

#include <cstdio>

namespace {

enum class Slot : int {
#define X(NAME, TYPE, PROTOCOL, CALL) NAME,
#include "net/IncomingMessages.def"
#undef X
};

constexpr const char* kProtocolNames[] = {
#define X(NAME, TYPE, PROTOCOL, CALL) PROTOCOL,
#include "net/IncomingMessages.def"
#undef X
};

} // namespace

#define WARN_NOT_IMPLEMENTED(NAME) warnNotImplemented(kProtocolNames[static_cast<int>(Slot::NAME)])

EmptyMessageHandler::~EmptyMessageHandler() = default;

void EmptyMessageHandler::warnNotImplemented(const char* protocol)
{
    std::fprintf(stderr, "警告：客户端没有实现协议 %s 的处理函数\n", protocol);
}

// A reaction whose name is absent from IncomingMessages.def has no Slot and does not compile.
#define R(NAME, REACTS, PARAMETERS) \
    void EmptyMessageHandler::handle_##NAME PARAMETERS { WARN_NOT_IMPLEMENTED(NAME); }
#include "net/Reactions.def"
#undef R
