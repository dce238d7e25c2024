#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

class ChatMsg;
class EmptyMessageHandler;
class Message;
struct MoveTrace4Client;
struct PlayerRechargeOrderInfo;
struct VoiceMessage;

// The type ids of every outgoing message, as OutgoingType::<NAME>.
struct OutgoingType {
    enum : uint32_t {
#define X(NAME, TYPE, PARAMS) NAME = TYPE,
#include "net/OutgoingMessages.def"
#undef X
    };
};

// Builds every request the client sends and dispatches every message it receives.
// Each construct_<NAME> returns a finished, scrambled frame for NetworkLogic::send_message,
// which takes it over.
class GameMessageFactory {
public:
    GameMessageFactory() = delete;

    // One attachment of an outgoing mail: the kind and id of a ClientTradeItem.
    struct MailAttachment {
        std::string kind;
        std::string id;
    };

    // One entry of the activity state query: the request form of ActivityData.
    struct ActivityQuery {
        int32_t key = -1;
        int8_t activityType = 0;
        std::string typeValue;
    };

#define X(NAME, TYPE, PARAMS) static Message* construct_##NAME PARAMS;
#include "net/OutgoingMessages.def"
#undef X

    // Switches on the message type and calls the decoder slot for it.
    static void handleMessage(Message* message, EmptyMessageHandler* handler);

    // Sequence number for a new message: the counter's value, then the counter moves on.
    // A reply given a number other than -1 carries it and leaves the counter alone.
    static int32_t takeSequence(int32_t given = -1);
    // The name of an outgoing type for logs, or nullptr for a type the client never sends.
    static const char* outgoingName(uint32_t type);

    // The number the next new message will carry.
    static int32_t peekSequence() {
        return sequnceNum.load();
    }

private:
    // Process-wide, never reset: it keeps counting across reconnects. Atomic because the
    // receive thread builds the time-sync reply while the main thread builds requests.
    static std::atomic<int32_t> sequnceNum;
};
