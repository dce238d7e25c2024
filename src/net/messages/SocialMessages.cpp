/*
 * Decodes the mentor, friend, black-list, player-info and chat messages from a ByteBuffer. Each
 * doHandle_ method reads its message into locals, through the records' read functions where there
 * is a record, and then calls the handle_ method of the same name. The buffer keeps the read
 * position and the code looks for no field tags, so the order and width of the reads are the
 * format. A read that is missing, added or of another width shifts the values after it.
 */
#include "net/messages/SocialMessages.h"

#include "net/ByteBuffer.h"
#include "net/EmptyMessageHandler.h"

std::unique_ptr<RecruitStudentItem> RecruitStudentItem::read(ByteBuffer& in)
{
    auto r = std::make_unique<RecruitStudentItem>();
    r->playerId = in.readInt32();
    r->name = in.readString();
    r->byte1 = in.readInt8();
    r->text1 = in.readString();
    r->value1 = in.readInt64();
    r->byte2 = in.readInt8();
    return r;
}

// Serves both the mentor list and the student list, so a change to these reads changes both
// messages.
std::unique_ptr<Student> Student::read(ByteBuffer& in)
{
    auto r = std::make_unique<Student>();
    r->playerId = in.readInt32();
    r->name = in.readString();
    r->value1 = in.readInt32();
    r->text1 = in.readString();
    r->byte1 = in.readInt8();
    r->value2 = in.readInt32();
    r->byte2 = in.readInt8();
    return r;
}

std::unique_ptr<FireStuInfo> FireStuInfo::read(ByteBuffer& in)
{
    auto r = std::make_unique<FireStuInfo>();
    r->value1 = in.readInt32();
    r->text1 = in.readString();
    r->text2 = in.readString();
    return r;
}

MentorInfo MentorInfo::read(ByteBuffer& in)
{
    MentorInfo r;
    r.value1 = in.readInt32();
    r.value2 = in.readInt64();
    r.value3 = in.readInt64();
    r.value4 = in.readInt32();
    r.value5 = in.readInt32();
    r.value6 = in.readInt32();
    return r;
}

std::unique_ptr<FriendPojo> FriendPojo::read(ByteBuffer& in)
{
    auto r = std::make_unique<FriendPojo>();
    r->playerId = in.readInt32();
    r->name = in.readString();
    r->byte1 = in.readInt8();
    r->value1 = in.readInt32();
    r->value2 = in.readInt16();
    r->text1 = in.readString();
    r->text2 = in.readString();
    r->value3 = in.readInt32();
    r->byte2 = in.readInt8();
    return r;
}

std::unique_ptr<BlackPojo> BlackPojo::read(ByteBuffer& in)
{
    auto r = std::make_unique<BlackPojo>();
    r->playerId = in.readInt32();
    r->name = in.readString();
    r->byte1 = in.readInt8();
    r->value1 = in.readInt32();
    r->value2 = in.readInt16();
    r->text1 = in.readString();
    // The whole int64 has to be read, or byte2 would come from the wrong place. The mask keeps the
    // lowest 8 bits and the cast makes them signed: 5 stays 5, 200 (0xC8) becomes -56 and 256
    // becomes 0.
    r->lowByte = static_cast<int8_t>(in.readInt64() & 0xFF);
    r->byte2 = in.readInt8();
    return r;
}

PlayerInfoVo PlayerInfoVo::read(ByteBuffer& in)
{
    PlayerInfoVo r;
    r.playerId = in.readInt32();
    r.name = in.readString();
    r.career = in.readInt8();
    r.value1 = in.readInt32();
    r.value2 = in.readInt16();
    r.text1 = in.readString();
    r.text2 = in.readString();
    r.byte1 = in.readInt8();
    r.text3 = in.readString();
    r.value3 = in.readInt32();
    r.value4 = in.readInt32();
    r.text4 = in.readString();
    r.sex = in.readInt8();
    r.avatar = readBlock(in);
    return r;
}

// Sets only the fields of a text line. The chat mode, the voice fields and the sound id keep the
// values they got at construction.
std::unique_ptr<ChatMsg> ChatMsg::read(ByteBuffer& in)
{
    auto line = std::make_unique<ChatMsg>();
    line->setChannel(in.readInt8());
    line->setSenderId(in.readInt32());
    line->setSenderName(in.readString());
    line->setContent(in.readString());
    line->setTargetId(in.readInt32());
    line->setSendHeadId(in.readInt8());
    line->setVipLevel(in.readInt16());
    return line;
}

// The caller picks the form by message type, as nothing read here tells the two apart. With the
// wrong flag, text3 would be taken for text2 or the other way round, and the fields after it would
// be misread. Without data, text2 and voiceData stay empty.
VoiceMessage VoiceMessage::read(ByteBuffer& in, bool withData)
{
    VoiceMessage v;
    v.soundId = in.readInt32();
    v.channel = in.readInt8();
    v.senderId = in.readInt32();
    v.senderName = in.readString();
    // Without its data the message also leaves out the data's format.
    if (withData) {
        v.text2 = in.readString();
        // The string holds raw bytes, which may include zeros, so its length is size() and not
        // what a C string function finds.
        v.voiceData = readBlock(in);
    }
    v.text3 = in.readString();
    v.byte1 = in.readInt8();
    v.value1 = in.readInt32();
    v.byte2 = in.readInt8();
    v.vipLevel = in.readInt16();
    return v;
}

void EmptyMessageHandler::doHandle_STUDENT_LIST_REQ(ByteBuffer& in)
{
    int8_t kind = in.readInt8();
    // The 18 equals the fixed widths of a RecruitStudentItem, 4 + 1 + 8 + 1, plus 2 for each of
    // its two strings. It has to follow when the record's reads change.
    auto items = readList<std::unique_ptr<RecruitStudentItem>>(in, RecruitStudentItem::read, 18);
    handle_STUDENT_LIST_REQ(kind, items);
}

void EmptyMessageHandler::doHandle_MY_MENTOR_REQ(ByteBuffer& in)
{
    auto mentors = readList<std::unique_ptr<Student>>(in, Student::read, 18);
    handle_MY_MENTOR_REQ(mentors);
}

void EmptyMessageHandler::doHandle_MY_STUDENT_REQ(ByteBuffer& in)
{
    auto students = readList<std::unique_ptr<Student>>(in, Student::read, 18);
    handle_MY_STUDENT_REQ(students);
}

void EmptyMessageHandler::doHandle_FIRE_STUDENT_REQ(ByteBuffer& in)
{
    int8_t kind = in.readInt8();
    auto infos = readList<std::unique_ptr<FireStuInfo>>(in, FireStuInfo::read, 8);
    handle_FIRE_STUDENT_REQ(kind, infos);
}

void EmptyMessageHandler::doHandle_ONE_MENTOR_REQ(ByteBuffer& in)
{
    MentorInfo info = MentorInfo::read(in);
    handle_ONE_MENTOR_REQ(info);
}

void EmptyMessageHandler::doHandle_FRIEND_LIST_REQ(ByteBuffer& in)
{
    int8_t kind = in.readInt8();
    // For a FriendPojo the sum is 4 + 1 + 4 + 2 + 4 + 1 = 16, plus 2 for each of three strings,
    // which gives 22.
    auto friends = readList<std::unique_ptr<FriendPojo>>(in, FriendPojo::read, 22);
    handle_FRIEND_LIST_REQ(kind, friends);
}

void EmptyMessageHandler::doHandle_NOTIFY_ONLINE_REQ(ByteBuffer& in)
{
    int8_t kind = in.readInt8();
    int8_t flag = in.readInt8();
    int32_t playerId = in.readInt32();
    handle_NOTIFY_ONLINE_REQ(kind, flag, playerId);
}

void EmptyMessageHandler::doHandle_VIEW_PLAYERINFO_REQ(ByteBuffer& in)
{
    PlayerInfoVo info = PlayerInfoVo::read(in);
    handle_VIEW_PLAYERINFO_REQ(info);
}

void EmptyMessageHandler::doHandle_BLACK_LIST_REQ(ByteBuffer& in)
{
    int8_t kind = in.readInt8();
    // The 24 counts all 8 bytes of the int64 on the wire, although BlackPojo keeps only one of
    // them.
    auto entries = readList<std::unique_ptr<BlackPojo>>(in, BlackPojo::read, 24);
    handle_BLACK_LIST_REQ(kind, entries);
}

void EmptyMessageHandler::doHandle_CHAT_BROADCAST_REQ(ByteBuffer& in)
{
    auto line = ChatMsg::read(in);
    // The local owns the line, so it is destroyed on return unless the handler moves it out.
    handle_CHAT_BROADCAST_REQ(line);
}

void EmptyMessageHandler::doHandle_VOICE_BROADCAST_REQ(ByteBuffer& in)
{
    VoiceMessage voice = VoiceMessage::read(in, true);
    handle_VOICE_BROADCAST_REQ(voice);
}

void EmptyMessageHandler::doHandle_VOICE_BROADCAST_WITHOUT_DATA_REQ(ByteBuffer& in)
{
    VoiceMessage voice = VoiceMessage::read(in, false);
    handle_VOICE_BROADCAST_WITHOUT_DATA_REQ(voice);
}

// After the sound id come a string and a byte block, the same types in the same order as the pair
// that VoiceMessage::read skips when withData is false.
void EmptyMessageHandler::doHandle_VOICE_DATA_RES(ByteBuffer& in)
{
    int32_t soundId = in.readInt32();
    std::string text = in.readString();
    std::string data = readBlock(in);
    handle_VOICE_DATA_RES(soundId, text, data);
}
