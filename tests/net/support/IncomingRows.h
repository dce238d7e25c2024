// Every incoming message of the list as a row: its name, its type on the wire and the protocol
// name its default warning prints.
#pragma once
#include <cstdint>

namespace incoming {

struct Row {
    const char* name;
    uint32_t type;
    const char* protocol;
};

inline constexpr Row kRows[] = {
#define X(NAME, TYPE, PROTOCOL, CALL) {#NAME, TYPE, PROTOCOL},
#include "net/IncomingMessages.def"
#undef X
};

}  // namespace incoming
