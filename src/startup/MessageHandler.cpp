// The process's message handler. Its reactions are defined beside what they feed; this file holds the
// class's first out-of-line member, so its vtable is made here, in the library that links them all.
#include "net/handlers/MessageHandler.h"

MessageHandler::~MessageHandler() = default;

MessageHandler* MessageHandler::shared()
{
    static MessageHandler handler;
    return &handler;
}
