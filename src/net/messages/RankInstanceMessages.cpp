/*
 * Decodes the messages for titles, rankings, battlefields and instances. The record readers at the
 * top each build one entry, and the doHandle_ methods below run them through readList or directly,
 * then call the matching handle_ method. The number given to readList is the entry's smallest wire
 * size, with an empty string counted as 2 bytes and an empty list as 4, so a reader and the number
 * used with it have to change together. Fields with plain numbered names are passed on without
 * being interpreted.
 */
#include "net/messages/RankInstanceMessages.h"

#include "net/ByteBuffer.h"
#include "net/EmptyMessageHandler.h"

std::unique_ptr<PlayerTitle> PlayerTitle::read(ByteBuffer& in)
{
    auto r = std::make_unique<PlayerTitle>();
    r->titleId = in.readInt32();
    return r;
}

std::unique_ptr<TitleData> TitleData::readData(ByteBuffer& in)
{
    // Titles arrive in two forms that fill the same struct. This one brings the two values, the
    // description and the obtain rule, and leaves category, image, extra and colour untouched.
    auto r = std::make_unique<TitleData>();
    r->titleId = in.readInt32();
    r->name = in.readString();
    r->value1 = in.readInt32();
    r->value2 = in.readInt32();
    r->description = in.readString();
    r->obtainRule = in.readString();
    return r;
}

std::unique_ptr<TitleData> TitleData::readBasic(ByteBuffer& in)
{
    // The other form: after id and name come four display strings, while the values, description
    // and obtain rule stay unset. An entry from here is not a full title; titleId is what links
    // the two forms.
    auto r = std::make_unique<TitleData>();
    r->titleId = in.readInt32();
    r->name = in.readString();
    r->category = in.readString();
    r->image = in.readString();
    r->extra = in.readString();
    r->colour = in.readString();
    return r;
}

std::unique_ptr<RankStructA> RankStructA::read(ByteBuffer& in)
{
    auto r = std::make_unique<RankStructA>();
    r->name = in.readString();
    // A list inside a list entry: the sub-rank names have their own count, so entries vary in
    // length and the next one starts after the last name.
    r->subRanks = readList<std::string>(in);
    return r;
}

std::unique_ptr<RankShowInfo> RankShowInfo::read(ByteBuffer& in)
{
    // Used both for the player's own line and for the lines of the ranking, so a change here
    // affects both parts of RANK_INFO_RES.
    auto r = std::make_unique<RankShowInfo>();
    r->value1 = in.readInt32();
    r->name = in.readString();
    r->value2 = in.readInt8();
    r->text1 = in.readString();
    r->value3 = in.readInt32();
    r->text2 = in.readString();
    return r;
}

std::unique_ptr<PersonalRankInfo> PersonalRankInfo::read(ByteBuffer& in)
{
    auto r = std::make_unique<PersonalRankInfo>();
    r->text = in.readString();
    r->value = in.readInt32();
    return r;
}

std::unique_ptr<TQHJLevelInfo> TQHJLevelInfo::read(ByteBuffer& in)
{
    // Smallest size 2+2+1 = 5 bytes, the first value being 16 bits wide and the last 8.
    auto r = std::make_unique<TQHJLevelInfo>();
    r->value1 = in.readInt16();
    r->text = in.readString();
    r->value2 = in.readInt8();
    return r;
}

std::unique_ptr<BattleInfo> BattleInfo::read(ByteBuffer& in)
{
    auto r = std::make_unique<BattleInfo>();
    r->text1 = in.readString();
    r->text2 = in.readString();
    r->text3 = in.readString();
    r->value = in.readInt8();
    return r;
}

std::unique_ptr<InstancePassportGroup> InstancePassportGroup::read(ByteBuffer& in)
{
    auto r = std::make_unique<InstancePassportGroup>();
    r->value1 = in.readInt8();
    r->text = in.readString();
    r->value2 = in.readInt32();
    return r;
}

std::unique_ptr<InstancePassport> InstancePassport::read(ByteBuffer& in)
{
    // The widths are mixed, 4+2+1+2+2+4+4 = 19 bytes with an empty name. Reading one of the 16-bit
    // values as 32 bits would shift the rest of this entry and all later ones.
    auto r = std::make_unique<InstancePassport>();
    r->id = in.readInt32();
    r->name = in.readString();
    r->value1 = in.readInt8();
    r->value2 = in.readInt16();
    r->value3 = in.readInt16();
    r->value4 = in.readInt32();
    r->value5 = in.readInt32();
    return r;
}

std::unique_ptr<InstanceTeamInfo> InstanceTeamInfo::read(ByteBuffer& in)
{
    // 2+4+1+1+4+1 = 13 bytes with an empty text.
    auto r = std::make_unique<InstanceTeamInfo>();
    r->text = in.readString();
    r->value1 = in.readInt32();
    r->value2 = in.readInt8();
    r->value3 = in.readInt8();
    r->value4 = in.readInt32();
    r->value5 = in.readInt8();
    return r;
}

std::unique_ptr<AwardItem> AwardItem::read(ByteBuffer& in)
{
    // Has no string or list, so an entry is exactly 16 bytes and not just at least that.
    auto r = std::make_unique<AwardItem>();
    r->value1 = in.readInt32();
    r->value2 = in.readInt32();
    r->value3 = in.readInt32();
    r->value4 = in.readInt32();
    return r;
}

void EmptyMessageHandler::doHandle_GET_PLAYER_TITLES_RES(ByteBuffer& in)
{
    auto titles = readList<std::unique_ptr<PlayerTitle>>(in, PlayerTitle::read, 4);
    handle_GET_PLAYER_TITLES_RES(titles);
}

void EmptyMessageHandler::doHandle_GET_TITLE_DATA_RES(ByteBuffer& in)
{
    // 18 is 4+2+4+4+2+2, the readData form; the basic form has a different minimum.
    auto titles = readList<std::unique_ptr<TitleData>>(in, TitleData::readData, 18);
    handle_GET_TITLE_DATA_RES(titles);
}

void EmptyMessageHandler::doHandle_UPDATE_CUR_TITLE_RES(ByteBuffer& in)
{
    // Two ids of equal width: the title shown and the one whose attributes count. Swapping the
    // reads would go unnoticed by the buffer.
    int32_t shownId = in.readInt32();
    int32_t attributeId = in.readInt32();
    handle_UPDATE_CUR_TITLE_RES(shownId, attributeId);
}

void EmptyMessageHandler::doHandle_GET_BASIC_TITLES_DATA_RES(ByteBuffer& in)
{
    // 14 is the 4-byte id plus five empty strings of 2 bytes.
    auto titles = readList<std::unique_ptr<TitleData>>(in, TitleData::readBasic, 14);
    handle_GET_BASIC_TITLES_DATA_RES(titles);
}

void EmptyMessageHandler::doHandle_SHOW_FlOWER_RES(ByteBuffer& in)
{
    // Nothing is taken from the body; the handler is told just that the message came.
    handle_SHOW_FlOWER_RES();
}

void EmptyMessageHandler::doHandle_RANK_STRUCT_RES(ByteBuffer& in)
{
    // 6 is an empty name, 2 bytes, plus the 4-byte count of an empty sub-rank list.
    auto ranks = readList<std::unique_ptr<RankStructA>>(in, RankStructA::read, 6);
    handle_RANK_STRUCT_RES(ranks);
}

void EmptyMessageHandler::doHandle_RANK_INFO_RES(ByteBuffer& in)
{
    int16_t kindA = in.readInt16();
    int16_t kindB = in.readInt16();
    std::string rankName = in.readString();
    // The player's own line stands before the list and is not part of its count, so it is read on
    // its own.
    auto own = RankShowInfo::read(in);
    // 15 is 4+2+1+2+4+2 for a line with empty strings.
    auto entries = readList<std::unique_ptr<RankShowInfo>>(in, RankShowInfo::read, 15);
    // own is passed as the object, not the pointer, and is freed when this method returns; a
    // handler that needs it later has to copy it.
    handle_RANK_INFO_RES(kindA, kindB, rankName, *own, entries);
}

void EmptyMessageHandler::doHandle_ALL_PERSONAL_RANK_RES(ByteBuffer& in)
{
    auto ranks = readList<std::unique_ptr<PersonalRankInfo>>(in, PersonalRankInfo::read, 6);
    handle_ALL_PERSONAL_RANK_RES(ranks);
}

void EmptyMessageHandler::doHandle_QXLJ_STAT_NOTIFY_REQ(ByteBuffer& in)
{
    int32_t value = in.readInt32();
    int8_t state = in.readInt8();
    handle_QXLJ_STAT_NOTIFY_REQ(value, state);
}

void EmptyMessageHandler::doHandle_BATTLE_FILED_LIST_RES(ByteBuffer& in)
{
    // 7 is three empty strings and the value byte.
    auto battles = readList<std::unique_ptr<BattleInfo>>(in, BattleInfo::read, 7);
    handle_BATTLE_FILED_LIST_RES(battles);
}

void EmptyMessageHandler::doHandle_BATTLE_FILED_QXLJ_RANK_LIST_RES(ByteBuffer& in)
{
    std::string text = in.readString();
    int32_t value1 = in.readInt32();
    int8_t value2 = in.readInt8();
    // 7 is 1+2+4, with an empty text between the two values.
    auto groups = readList<std::unique_ptr<InstancePassportGroup>>(in, InstancePassportGroup::read, 7);
    // Two lists of the same record follow each other, and nothing but their order tells them
    // apart. Each has its own count, so either may be empty without moving the other's meaning.
    auto passportsA = readList<std::unique_ptr<InstancePassport>>(in, InstancePassport::read, 19);
    auto passportsB = readList<std::unique_ptr<InstancePassport>>(in, InstancePassport::read, 19);
    handle_BATTLE_FILED_QXLJ_RANK_LIST_RES(text, value1, value2, groups, passportsA, passportsB);
}

void EmptyMessageHandler::doHandle_INSTANCE_STAT_NOTIFY_REQ(ByteBuffer& in)
{
    int32_t value1 = in.readInt32();
    int32_t value2 = in.readInt32();
    handle_INSTANCE_STAT_NOTIFY_REQ(value1, value2);
}

void EmptyMessageHandler::doHandle_TQHJ_LIST_RES(ByteBuffer& in)
{
    auto levels = readList<std::unique_ptr<TQHJLevelInfo>>(in, TQHJLevelInfo::read, 5);
    handle_TQHJ_LIST_RES(levels);
}

void EmptyMessageHandler::doHandle_INSTANCE_SIGN_UP_RES(ByteBuffer& in)
{
    // The text leads and the state byte follows, so the state's offset depends on the text's
    // length.
    std::string text = in.readString();
    int8_t state = in.readInt8();
    handle_INSTANCE_SIGN_UP_RES(text, state);
}

void EmptyMessageHandler::doHandle_INSTANCE_TEAM_LIST_RES(ByteBuffer& in)
{
    auto teams = readList<std::unique_ptr<InstanceTeamInfo>>(in, InstanceTeamInfo::read, 13);
    handle_INSTANCE_TEAM_LIST_RES(teams);
}

void EmptyMessageHandler::doHandle_INSTANCE_CONDITION_UPDATE_RES(ByteBuffer& in)
{
    int32_t monsterCount = in.readInt32();
    handle_INSTANCE_CONDITION_UPDATE_RES(monsterCount);
}

void EmptyMessageHandler::doHandle_RESET_ISNTANCE_INFO_RES(ByteBuffer& in)
{
    std::string text = in.readString();
    int32_t value1 = in.readInt32();
    int32_t value2 = in.readInt32();
    handle_RESET_ISNTANCE_INFO_RES(text, value1, value2);
}

void EmptyMessageHandler::doHandle_TOWER_KILL_MONSTER_PERCENT_RES(ByteBuffer& in)
{
    int32_t percent = in.readInt32();
    handle_TOWER_KILL_MONSTER_PERCENT_RES(percent);
}

void EmptyMessageHandler::doHandle_INSTANCE_AWARD_RES(ByteBuffer& in)
{
    // Four values for the whole message come before the award list. They look like one AwardItem
    // but are not counted in the list.
    int32_t value1 = in.readInt32();
    int32_t value2 = in.readInt32();
    int32_t value3 = in.readInt32();
    int32_t value4 = in.readInt32();
    auto awards = readList<std::unique_ptr<AwardItem>>(in, AwardItem::read, 16);
    // Stands after the awards and can be found only once the whole list has been read.
    std::string text = in.readString();
    handle_INSTANCE_AWARD_RES(value1, value2, value3, value4, awards, text);
}

void EmptyMessageHandler::doHandle_NOTIFY_CLIENT_LOCK_TIME_UP(ByteBuffer& in)
{
    // The time is 64 bits wide while the seconds after it are 32; the two must not be read with
    // the same width.
    int64_t time = in.readInt64();
    int32_t seconds = in.readInt32();
    int8_t state = in.readInt8();
    handle_NOTIFY_CLIENT_LOCK_TIME_UP(time, seconds, state);
}
