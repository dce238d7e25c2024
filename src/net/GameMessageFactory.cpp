/*
 * Numbers outgoing messages and names their types for logs.
 */
#include "net/GameMessageFactory.h"

std::atomic<int32_t> GameMessageFactory::sequnceNum{0};

int32_t GameMessageFactory::takeSequence(int32_t given) {
    if (given != -1) {
        return given;
    }
    // fetch_add returns the value before the increment, so the first message carries 0 and
    // concurrent callers get different numbers.
    return sequnceNum.fetch_add(1);
}

const char* GameMessageFactory::outgoingName(uint32_t type) {
    switch (type) {
#define X(NAME, TYPE, PARAMS) \
    case TYPE:                \
        return #NAME;
#include "net/OutgoingMessages.def"
#undef X
        default:
            return nullptr;
    }
}
