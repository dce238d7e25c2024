#pragma once

#include <cstdint>

// The type ids of every incoming message, as IncomingType::<NAME>.
struct IncomingType {
    enum : uint32_t {
#define X(NAME, TYPE, ...) NAME = TYPE,
#include "net/IncomingMessages.def"
#undef X
    };
};

// The message's name for logs, or null for a type the client does not know.
const char* incomingMessageName(uint32_t type);
