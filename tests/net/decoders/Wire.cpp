/*
 * Builds one complete message, header then payload, in a heap block and runs it through the
 * message factory to the given handler.
 */
#include "Wire.h"

#include "net/EmptyMessageHandler.h"
#include "net/GameMessageFactory.h"
#include "net/Message.h"

void dispatch(EmptyMessageHandler& handler, uint32_t type, const std::vector<char>& payload, int32_t seq)
{
    Wire head;
    // The length includes the 12 header bytes: a 4-byte payload gives 16.
    head.i32(static_cast<int64_t>(12 + payload.size())).i32(type).i32(seq);
    size_t len = head.size() + payload.size();
    char* block = static_cast<char*>(std::malloc(len));
    std::memcpy(block, head.bytes().data(), head.size());
    if (!payload.empty()) {
        std::memcpy(block + head.size(), payload.data(), payload.size());
    }
    Message message(block, static_cast<int>(len));
    GameMessageFactory::handleMessage(&message, &handler);
}
