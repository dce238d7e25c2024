/*
 * Decodes login answers, time messages and system notices, and passes each to its handle method.
 * Most bodies are a few scalars read in wire order; the two login answers share one layout, a list
 * of Career values.
 */
#include "net/messages/LoginMessages.h"

#include "net/ByteBuffer.h"
#include "net/EmptyMessageHandler.h"

Career Career::read(ByteBuffer& in)
{
    Career career;
    career.firstText = in.readString();
    career.secondText = in.readString();
    return career;
}

void EmptyMessageHandler::doHandle_TIME_SYNC_REQ(ByteBuffer& in, int32_t seqNum)
{
    // Only the time is in the body. The sequence number comes in as a parameter and is passed on,
    // so the handler can tie the time to its request.
    int64_t serverTime = in.readInt64();
    handle_TIME_SYNC_REQ(seqNum, serverTime);
}

void EmptyMessageHandler::doHandle_TIME_SETTING_REQ(ByteBuffer& in)
{
    int64_t serverTime = in.readInt64();
    int64_t delay = in.readInt64();
    handle_TIME_SETTING_REQ(serverTime, delay);
}

void EmptyMessageHandler::doHandle_COLLECTION_IDLE_REQ(ByteBuffer&)
{
    // The buffer parameter is unnamed because no field is read.
    handle_COLLECTION_IDLE_REQ();
}

void EmptyMessageHandler::doHandle_OPERATION_FAIL_RES(ByteBuffer& in)
{
    std::string firstText = in.readString();
    std::string message = in.readString();
    handle_OPERATION_FAIL_RES(firstText, message);
}

void EmptyMessageHandler::doHandle_SYSTEM_MESSAGE_REQ(ByteBuffer& in)
{
    std::string text = in.readString();
    int32_t kind = in.readInt32();
    handle_SYSTEM_MESSAGE_REQ(text, kind);
}

void EmptyMessageHandler::doHandle_OFF_LINE_RES(ByteBuffer& in)
{
    int8_t kind = in.readInt8();
    std::string text = in.readString();
    handle_OFF_LINE_RES(kind, text);
}

void EmptyMessageHandler::doHandle_USER_LOGIN_RES(ByteBuffer& in)
{
    // Each entry is two strings, so 4 bytes is its size when both are empty.
    auto careers = readList<Career>(in, Career::read, 4);
    handle_USER_LOGIN_RES(careers);
}

void EmptyMessageHandler::doHandle_SDK_USER_LOGIN_RES(ByteBuffer& in)
{
    auto careers = readList<Career>(in, Career::read, 4);
    handle_SDK_USER_LOGIN_RES(careers);
}
