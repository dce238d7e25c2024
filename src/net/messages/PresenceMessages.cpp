/*
 * Decodes what happens around the hero: roles entering and leaving view, attribute changes,
 * movement, damage numbers and deaths. The doHandle_ methods read a body in wire order and hand
 * the result to the matching handle_ method. AROUND_CHANGE_REQ is the large one:
 * AroundChange::read runs the record readers list by list, and each list starts where the one
 * before it ended. A reader that consumes a byte too many or too few therefore garbles the rest of
 * the body, even when its own record is of no further use.
 */
#include "net/messages/PresenceMessages.h"

#include "net/ByteBuffer.h"
#include "net/EmptyMessageHandler.h"

namespace {

// As readBlock, straight into the record's bytes.
std::vector<char> readValueBytes(ByteBuffer& in)
{
    // The value is a 4-byte length followed by that many raw bytes, kept undecoded because the
    // width depends on the attribute.
    const int32_t n = in.readInt32();
    // When the length itself could not be read, the buffer already holds the error and n means
    // nothing, so stop before using it.
    if (!in.good()) {
        return {};
    }
    // The length is checked before the vector is sized, so a bad one cannot cause a huge
    // allocation. With 6 bytes left, a length of 10 or of -1 marks the buffer as failed and yields
    // an empty value; a length of 6 passes.
    if (n < 0 || static_cast<uint32_t>(n) > in.remaining()) {
        in.setReadError();
        return {};
    }
    std::vector<char> out(static_cast<size_t>(n));
    // An empty value is legal and needs no read; data() of an empty vector may be null.
    if (n > 0) {
        in.read(out.data(), n);
    }
    return out;
}

// The prop mark is an unsigned byte: the default 128 does not fit a signed one.
uint8_t readPropMark(ByteBuffer& in)
{
    // The byte 0x80 arrives as -128 and the cast turns it back into 128; without it the mark would
    // widen to a negative number.
    return static_cast<uint8_t>(in.readInt8());
}

} // namespace

std::unique_ptr<FieldChangeEvent> FieldChangeEvent::readSelf(ByteBuffer& in)
{
    // No role is on the wire here, so roleType and roleId keep their 0. The receiver knows the
    // role from the message.
    auto event = std::make_unique<FieldChangeEvent>();
    event->attributeId = in.readInt8();
    event->secondByte = in.readInt8();
    event->value = readValueBytes(in);
    return event;
}

std::unique_ptr<FieldChangeEvent> FieldChangeEvent::readAround(ByteBuffer& in)
{
    // The role comes first, then the same three fields as in readSelf. That adds 1+4 bytes to the
    // smallest size, 11 instead of 6.
    auto event = std::make_unique<FieldChangeEvent>();
    event->roleType = in.readInt8();
    event->roleId = in.readInt32();
    event->attributeId = in.readInt8();
    event->secondByte = in.readInt8();
    event->value = readValueBytes(in);
    return event;
}

void MoveTrace4Client::readPath(ByteBuffer& in)
{
    // Shared by both trace forms, which differ in what precedes the path. Each list has its own
    // count on the wire, so the three lengths are independent of each other here.
    segmentLengths = readList<int16_t>(in);
    xs = readList<int16_t>(in);
    ys = readList<int16_t>(in);
}

std::unique_ptr<MoveTrace4Client> MoveTrace4Client::read(ByteBuffer& in)
{
    auto trace = std::make_unique<MoveTrace4Client>();
    trace->roleType = in.readInt8();
    trace->roleId = in.readInt32();
    // This form carries the arrival time alone, so startTime stays 0. MOVETRACE_NOTIFY_REQ sends
    // the start time as well, and ahead of the arrival, so it cannot use this reader.
    trace->arrivalTime = in.readInt64();
    trace->readPath(in);
    return trace;
}

std::unique_ptr<EntitySummoned> EntitySummoned::read(ByteBuffer& in)
{
    // Read in full although the record is dropped later, because the dart cars and the lists after
    // them follow in the same body.
    auto entity = std::make_unique<EntitySummoned>();
    entity->value1 = in.readInt32();
    entity->byte1 = in.readInt8();
    entity->value2 = in.readInt32();
    entity->value3 = in.readInt32();
    entity->values = readList<int32_t>(in);
    entity->list1 = readList<int16_t>(in);
    entity->list2 = readList<int16_t>(in);
    return entity;
}

std::unique_ptr<Monster> Monster::read(ByteBuffer& in)
{
    // The smallest record is 50 bytes: 38 from the id to the direction with an empty name counted
    // as 2, six one-byte flags, 4 for the buff flag and 2 for an empty target name. Adding or
    // removing a field here means changing kMonsterMin too.
    auto m = std::make_unique<Monster>();
    m->setId(in.readInt32());
    m->setName(in.readString());
    m->setMonsterType(in.readInt8());
    m->setMonsterQuailty(in.readInt8());
    m->setPoliticalCamp(in.readInt8());
    m->setLevel(in.readInt16());
    m->setCreateSystem(in.readInt8());
    m->setCreatePlayerID(in.readInt32());
    m->setPropMark(readPropMark(in));
    m->setDead(readBool(in));
    m->setAura(in.readInt8());
    m->setEncloseEffect(in.readInt8());
    m->setHeadEffect(in.readInt8());
    m->setHp(in.readInt32());
    m->setTotalHP(in.readInt32());
    m->setX(in.readInt32());
    m->setY(in.readInt32());
    m->setDirection(in.readInt8());
    m->setIgnition(readBool(in));
    m->setSilence(readBool(in));
    m->setDizz(readBool(in));
    m->setHorde(readBool(in));
    m->setAccelerate(readBool(in));
    m->setDecelerate(readBool(in));
    m->setBuffFlag(in.readInt32());
    m->setHateTargetName(in.readString());
    return m;
}

std::unique_ptr<SummonedMonster> SummonedMonster::read(ByteBuffer& in)
{
    // Close to Monster::read but not the same, so the two cannot share a body: there is no quality
    // byte after the type, and the three own fields sit between the direction and the state flags.
    auto m = std::make_unique<SummonedMonster>();
    m->setId(in.readInt32());
    m->setName(in.readString());
    m->setMonsterType(in.readInt8());
    m->setPoliticalCamp(in.readInt8());
    m->setLevel(in.readInt16());
    m->setCreateSystem(in.readInt8());
    m->setCreatePlayerID(in.readInt32());
    m->setPropMark(readPropMark(in));
    m->setDead(readBool(in));
    m->setAura(in.readInt8());
    m->setEncloseEffect(in.readInt8());
    m->setHeadEffect(in.readInt8());
    m->setHp(in.readInt32());
    m->setTotalHP(in.readInt32());
    m->setX(in.readInt32());
    m->setY(in.readInt32());
    m->setDirection(in.readInt8());
    // These fields add 1+4+2 bytes and the absent quality byte takes one away: 50+7-1 = 56, which
    // is kSummonedMin.
    m->ownByte = in.readInt8();
    m->ownerId = in.readInt32();
    m->ownText = in.readString();
    m->setIgnition(readBool(in));
    m->setSilence(readBool(in));
    m->setDizz(readBool(in));
    m->setHorde(readBool(in));
    m->setAccelerate(readBool(in));
    m->setDecelerate(readBool(in));
    m->setBuffFlag(in.readInt32());
    m->setHateTargetName(in.readString());
    return m;
}

std::unique_ptr<SoulMonster> SoulMonster::read(ByteBuffer& in)
{
    // A short form of the monster record. Fields it does not carry, such as the direction, prop
    // mark and state flags, keep the values a new Monster starts with.
    auto m = std::make_unique<SoulMonster>();
    m->setId(in.readInt32());
    m->setName(in.readString());
    m->setMonsterType(in.readInt8());
    m->setPoliticalCamp(in.readInt8());
    m->setLevel(in.readInt16());
    m->setHp(in.readInt32());
    m->setTotalHP(in.readInt32());
    m->setX(in.readInt32());
    m->setY(in.readInt32());
    m->ownText = in.readString();
    return m;
}

std::unique_ptr<DartCar> DartCar::read(ByteBuffer& in)
{
    // Has all the fields of Monster::read, quality included, with its own text wedged in right
    // after the name and three more fields at the end.
    auto m = std::make_unique<DartCar>();
    m->setId(in.readInt32());
    m->setName(in.readString());
    m->ownText = in.readString();
    m->setMonsterType(in.readInt8());
    m->setMonsterQuailty(in.readInt8());
    m->setPoliticalCamp(in.readInt8());
    m->setLevel(in.readInt16());
    m->setCreateSystem(in.readInt8());
    m->setCreatePlayerID(in.readInt32());
    m->setPropMark(readPropMark(in));
    m->setDead(readBool(in));
    m->setAura(in.readInt8());
    m->setEncloseEffect(in.readInt8());
    m->setHeadEffect(in.readInt8());
    m->setHp(in.readInt32());
    m->setTotalHP(in.readInt32());
    m->setX(in.readInt32());
    m->setY(in.readInt32());
    m->setDirection(in.readInt8());
    m->setIgnition(readBool(in));
    m->setSilence(readBool(in));
    m->setDizz(readBool(in));
    m->setHorde(readBool(in));
    m->setAccelerate(readBool(in));
    m->setDecelerate(readBool(in));
    m->setBuffFlag(in.readInt32());
    m->setHateTargetName(in.readString());
    // Together with the text these bring the smallest record to 50+2+1+2+2 = 57 bytes,
    // kDartCarMin.
    m->ownByte = in.readInt8();
    m->ownValue1 = in.readInt16();
    m->ownValue2 = in.readInt16();
    return m;
}

AroundChange AroundChange::read(ByteBuffer& in)
{
    // Smallest wire size of each record, so a count the body cannot hold is refused.
    constexpr uint32_t kPlayerMin = 88;
    // The sizes count an empty string as 2 bytes and an empty list as 4. They must not exceed what
    // a real record can take, or valid messages with short strings would be refused; a size that
    // is too small merely makes the check looser.
    constexpr uint32_t kMonsterMin = 50;
    constexpr uint32_t kSummonedMin = 56;
    constexpr uint32_t kSoulMin = 28;
    constexpr uint32_t kEntityMin = 25;
    constexpr uint32_t kDartCarMin = 57;
    constexpr uint32_t kTraceMin = 25;

    // The order of these ten lists is fixed by the message. No tag marks where one ends, so
    // swapping two of them would read one kind of record as another.
    AroundChange change;
    change.players = readList<std::unique_ptr<PlayerBattleAgent>>(in, PlayerBattleAgent::readAround, kPlayerMin);
    change.monsters = readList<std::unique_ptr<Monster>>(in, Monster::read, kMonsterMin);
    change.summonedMonsters = readList<std::unique_ptr<SummonedMonster>>(in, SummonedMonster::read, kSummonedMin);
    change.soulMonsters = readList<std::unique_ptr<SoulMonster>>(in, SoulMonster::read, kSoulMin);
    change.summonedEntities = readList<std::unique_ptr<EntitySummoned>>(in, EntitySummoned::read, kEntityMin);
    change.dartCars = readList<std::unique_ptr<DartCar>>(in, DartCar::read, kDartCarMin);
    change.leftPlayerIds = readList<int32_t>(in);
    change.leftMonsterIds = readList<int32_t>(in);
    // Comes between the ids that left and the traces, so it has to be read for the traces to start
    // at the right byte.
    change.thirdIds = readList<int32_t>(in);
    change.traces = readList<std::unique_ptr<MoveTrace4Client>>(in, MoveTrace4Client::read, kTraceMin);
    return change;
}

void EmptyMessageHandler::doHandle_AROUND_CHANGE_REQ(ByteBuffer& in)
{
    // The records are owned by this local. Whatever the handler does not move out of it is freed
    // on return, so it must not keep plain pointers to them.
    AroundChange change = AroundChange::read(in);
    handle_AROUND_CHANGE_REQ(change);
}

void EmptyMessageHandler::doHandle_SELF_CHANGE_REQ(ByteBuffer& in)
{
    auto events = readList<std::unique_ptr<FieldChangeEvent>>(in, FieldChangeEvent::readSelf, 6);
    handle_SELF_CHANGE_REQ(events);
}

void EmptyMessageHandler::doHandle_NPC_CHANGE_REQ(ByteBuffer& in)
{
    // Both lists have the same form, and their order alone tells the NPCs to hide from those to
    // show.
    auto hideIds = readList<int32_t>(in);
    auto showIds = readList<int32_t>(in);
    handle_NPC_CHANGE_REQ(hideIds, showIds);
}

void EmptyMessageHandler::doHandle_FLOAT_NUMBER_NOTIFY_REQ(ByteBuffer& in)
{
    int8_t roleType = in.readInt8();
    int32_t roleId = in.readInt32();
    int32_t number = in.readInt32();
    int8_t kind = in.readInt8();
    handle_FLOAT_NUMBER_NOTIFY_REQ(roleType, roleId, number, kind);
}

void EmptyMessageHandler::doHandle_DESTINE_TIME_CHANGED_REQ(ByteBuffer& in)
{
    int8_t roleType = in.readInt8();
    int32_t roleId = in.readInt32();
    int64_t arrivalTime = in.readInt64();
    handle_DESTINE_TIME_CHANGED_REQ(roleType, roleId, arrivalTime);
}

void EmptyMessageHandler::doHandle_AROUND_FIELD_CHANGE_REQ(ByteBuffer& in)
{
    auto events = readList<std::unique_ptr<FieldChangeEvent>>(in, FieldChangeEvent::readAround, 11);
    handle_AROUND_FIELD_CHANGE_REQ(events);
}

void EmptyMessageHandler::doHandle_MOVETRACE_NOTIFY_REQ(ByteBuffer& in)
{
    // The trace lives on the stack for the length of the call, unlike those of AROUND_CHANGE_REQ,
    // which sit in a list of owned pointers.
    MoveTrace4Client trace;
    trace.roleType = in.readInt8();
    trace.roleId = in.readInt32();
    // Start and arrival have the same width, so exchanging these two reads would leave the path
    // intact but swap the times unnoticed.
    trace.startTime = in.readInt64();
    trace.arrivalTime = in.readInt64();
    trace.readPath(in);
    handle_MOVETRACE_NOTIFY_REQ(trace);
}

void EmptyMessageHandler::doHandle_MOVE_TO_REQ(ByteBuffer& in)
{
    Location location = Location::read(in);
    handle_MOVE_TO_REQ(location);
}

void EmptyMessageHandler::doHandle_NPC_ENTER_GAME_REQ(ByteBuffer& in)
{
    auto npc = ClientNPC::read(in);
    // The quest state follows the NPC record directly, so ClientNPC::read has to stop exactly at
    // the record's end.
    int8_t questState = in.readInt8();
    handle_NPC_ENTER_GAME_REQ(*npc, questState);
}

void EmptyMessageHandler::doHandle_NPC_LEAVE_GAME_REQ(ByteBuffer& in)
{
    int32_t npcId = in.readInt32();
    handle_NPC_LEAVE_GAME_REQ(npcId);
}

void EmptyMessageHandler::doHandle_MONSTER_DIE_REQ(ByteBuffer& in)
{
    // The dead role comes first, the killer second, both as a type byte and an id.
    int8_t roleType = in.readInt8();
    int32_t roleId = in.readInt32();
    int8_t killerType = in.readInt8();
    int32_t killerId = in.readInt32();
    handle_MONSTER_DIE_REQ(roleType, roleId, killerType, killerId);
}

void EmptyMessageHandler::doHandle_MONSTER_POSITION_RES(ByteBuffer& in)
{
    // Positions come as two separate lists, all x values before the first y value, not as pairs.
    auto xs = readList<int16_t>(in);
    auto ys = readList<int16_t>(in);
    handle_MONSTER_POSITION_RES(xs, ys);
}
