#pragma once

#include "net/messages/RecordField.h"

#include <cstdint>
#include <memory>
#include <string>

class ByteBuffer;

// Records of the mentor, friend, black-list and chat messages, in wire order. Fields whose
// meaning the server does not tell keep a neutral name.

struct RecruitStudentItem {
    int32_t playerId = 0;
    std::string name;
    int8_t byte1 = 0;
    std::string text1;
    int64_t value1 = 0;
    int8_t byte2 = 0;

    static std::unique_ptr<RecruitStudentItem> read(ByteBuffer& in);
};

// A mentor or a student.
struct Student {
    int32_t playerId = 0;
    std::string name;
    int32_t value1 = 0;
    std::string text1;
    int8_t byte1 = 0;
    int32_t value2 = 0;
    int8_t byte2 = 0;

    static std::unique_ptr<Student> read(ByteBuffer& in);
};

struct FireStuInfo {
    int32_t value1 = 0;
    std::string text1;
    std::string text2;

    static std::unique_ptr<FireStuInfo> read(ByteBuffer& in);
};

struct MentorInfo {
    int32_t value1 = 0;
    int64_t value2 = 0;
    int64_t value3 = 0;
    int32_t value4 = 0;
    int32_t value5 = 0;
    int32_t value6 = 0;

    static MentorInfo read(ByteBuffer& in);
};

struct FriendPojo {
    int32_t playerId = 0;
    std::string name;
    int8_t byte1 = 0;
    int32_t value1 = 0;
    int16_t value2 = 0;
    std::string text1;
    std::string text2;
    int32_t value3 = 0;
    int8_t byte2 = 0;

    static std::unique_ptr<FriendPojo> read(ByteBuffer& in);
};

struct BlackPojo {
    int32_t playerId = 0;
    std::string name;
    int8_t byte1 = 0;
    int32_t value1 = 0;
    int16_t value2 = 0;
    std::string text1;
    int8_t lowByte = 0; // the wire carries an int64; only its low byte is kept
    int8_t byte2 = 0;

    static std::unique_ptr<BlackPojo> read(ByteBuffer& in);
};

struct PlayerInfoVo {
    int32_t playerId = 0;
    std::string name;
    int8_t career = 0;
    int32_t value1 = 0;
    int16_t value2 = 0;
    std::string text1;
    std::string text2;
    int8_t byte1 = 0;
    std::string text3;
    int32_t value3 = 0;
    int32_t value4 = 0;
    std::string text4;
    int8_t sex = 0;
    std::string avatar; // byte block

    static PlayerInfoVo read(ByteBuffer& in);
};

// One chat line as the chat manager shows it; copies are deep (every field is a value).
class ChatMsg {
    RECORD_FIELD(int8_t, Channel)
    RECORD_FIELD(int32_t, SenderId)
    RECORD_FIELD(std::string, SenderName)
    RECORD_FIELD(std::string, Content)
    RECORD_FIELD(int32_t, TargetId) // receiving player of a private line; -1 for public lines
    RECORD_FIELD(int8_t, SendHeadId)
    RECORD_FIELD(int16_t, VipLevel)
    RECORD_FIELD(int8_t, ChatMode) // 0 text, 1 voice
    RECORD_FIELD(std::string, VoiceDataFormat)
    RECORD_FIELD(std::string, VoiceData)
    RECORD_FIELD(int32_t, VoiceDuration)
    RECORD_FIELD(std::string, VoiceContent)
    RECORD_FIELD(int32_t, SoundId)
public:
    // A text line of CHAT_BROADCAST_REQ.
    static std::unique_ptr<ChatMsg> read(ByteBuffer& in);
};

// A voice chat line in its wire order; the data block is absent from the "without data" form.
struct VoiceMessage {
    int32_t soundId = 0;
    int8_t channel = 0;
    int32_t senderId = 0;
    std::string senderName;
    std::string text2;
    std::string voiceData;
    std::string text3;
    int8_t byte1 = 0;
    int32_t value1 = 0;
    int8_t byte2 = 0;
    int16_t vipLevel = 0;

    static VoiceMessage read(ByteBuffer& in, bool withData);
};
