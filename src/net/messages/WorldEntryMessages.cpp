/*
 * Turns the messages around role selection and world entry into typed values. Each doHandle_
 * function reads one message from the ByteBuffer and passes the results to the handle_ function of
 * the same name, while nested records are decoded by their own static read functions. Every read
 * advances the shared buffer, so the order and width of the statements are the wire layout:
 * swapping two reads or changing a width misplaces whatever follows. One helper, makeMapTopoUnits,
 * reads no buffer and combines lists that were already decoded.
 */
#include "net/messages/WorldEntryMessages.h"

#include "net/ByteBuffer.h"
#include "net/EmptyMessageHandler.h"

// Layout of a role-list entry. It has no train value, so TrainValue keeps its default here;
// readAround fills the same class from a different layout, and the two can't be exchanged.
std::unique_ptr<PlayerBaseInfoPojo> PlayerBaseInfoPojo::read(ByteBuffer& in)
{
    auto role = std::make_unique<PlayerBaseInfoPojo>();
    role->setPlayerId(in.readInt32());
    role->setName(in.readString());
    role->setCareer(in.readInt8());
    role->setSex(in.readInt8());
    role->setLevel(in.readInt16());
    role->setAvatar(readBlock(in));
    role->setMapShowName(in.readString());
    return role;
}

// Reads the map name first, then x and y as 32-bit integers, and returns the record by value, so
// the caller owns a plain copy.
Location Location::read(ByteBuffer& in)
{
    Location location;
    location.mapName = in.readString();
    location.x = in.readInt32();
    location.y = in.readInt32();
    return location;
}

// Reads an NPC up to transportList, the last field on the wire; titleImageName, questState,
// collectTime and kind keep their defaults. titlePair and transportList are stored whole, with
// their commas, and are split elsewhere.
std::unique_ptr<ClientNPC> ClientNPC::read(ByteBuffer& in)
{
    auto npc = std::make_unique<ClientNPC>();
    npc->id = in.readInt32();
    npc->secondNumber = in.readInt32();
    npc->titlePair = in.readString();
    npc->headName = in.readString();
    npc->name = in.readString();
    npc->furtherText = in.readString();
    npc->firstFlag = in.readInt8();
    npc->appearance = in.readInt8();
    npc->hideQuestMark = in.readInt8();
    npc->x = in.readInt32();
    npc->y = in.readInt32();
    npc->secondFlag = in.readInt8();
    npc->transportList = in.readString();
    return npc;
}

// Fields not on the wire keep the record's defaults.
PlayerBattleAgent PlayerBattleAgent::readHero(ByteBuffer& in)
{
    // One statement per field keeps the reads in sequence; as arguments of a single call their
    // order would not be fixed by C++. This layout has no position, transform, buff flag or VIP
    // level, which readAround does carry.
    PlayerBattleAgent agent;
    agent.setId(in.readInt32());
    agent.setName(in.readString());
    agent.setCareer(in.readInt8());
    agent.setSex(in.readInt8());
    agent.setLevel(in.readInt16());
    agent.setPoliticalCamp(in.readInt8());
    // Three raw blocks in a row: levels, current levels, then guild skill levels. They are kept
    // undecoded, the same form in which private ids 93 to 95 later replace them.
    agent.setSkillLevels(readBlock(in));
    agent.setSkillCurLevels(readBlock(in));
    agent.setGuildSkillLevels(readBlock(in));
    agent.setAvatar(readBlock(in));
    // Both experience values take eight bytes; a 32-bit read here would shift every field after
    // it.
    agent.setExp(in.readInt64());
    agent.setNextLevelExp(in.readInt64());
    agent.setHorse(in.readInt8());
    agent.setDead(readBool(in));
    // Each current value is followed by its total. readMember sends both current values first, so
    // these lines can't be shared with it.
    agent.setHp(in.readInt32());
    agent.setTotalHP(in.readInt32());
    agent.setMp(in.readInt32());
    agent.setTotalMP(in.readInt32());
    agent.setSpeed(in.readInt16());
    agent.setState(in.readInt8());
    agent.setDirection(in.readInt8());
    agent.setAura(in.readInt8());
    // The wire order is enclose, head, enhance, whereas the public ids run enclose 9, enhance 10,
    // head 11. All are single bytes, so a swap would not disturb later fields but would mix up the
    // effects.
    agent.setEncloseEffect(in.readInt8());
    agent.setHeadEffect(in.readInt8());
    agent.setEnhanceEffect(in.readInt8());
    agent.setWing(in.readInt8());
    // The money fields don't follow the private id order either: here the carried amount precedes
    // the storage, and Goldingot is followed by its bill and then its bound amount.
    agent.setGoldcoin(in.readInt32());
    agent.setGoldcoinStorage(in.readInt32());
    agent.setGoldcoinBill(in.readInt32());
    agent.setBindGoldcoin(in.readInt32());
    agent.setGoldingot(in.readInt32());
    agent.setGoldingotBill(in.readInt32());
    agent.setGoldingotBind(in.readInt32());
    agent.setCurPower(in.readInt16());
    agent.setMaxPower(in.readInt16());
    agent.setTrainValue(in.readInt16());
    // Two bytes on the wire but a 32-bit field in the record. The widening keeps the sign, so FF
    // FF becomes -1. A later change by private id 12 carries the same field as four bytes.
    agent.setKarmaPoint(int32_t{in.readInt16()});
    agent.setKarmaNote(in.readInt32());
    agent.setAmbitPoint(in.readInt16());
    agent.setGongXunValue(in.readInt32());
    agent.setMaxGongxunValue(in.readInt32());
    agent.setTrainLevel(in.readInt16());
    agent.setShiMenAttribute(in.readInt32());
    agent.setGuanFuAttribute(in.readInt32());
    agent.setGuanZhi(in.readInt16());
    agent.setBiaoJuWeiWang(in.readInt32());
    agent.setBiaoJuShengWang(in.readInt32());
    // Horde, dizz, silence in this layout; readAround has the same three flags in reverse order.
    agent.setHorde(readBool(in));
    agent.setDizz(readBool(in));
    agent.setSilence(readBool(in));
    agent.setHpRecoverBase(in.readInt16());
    agent.setMpRecoverBase(in.readInt16());
    agent.setCurAnger(in.readInt32());
    agent.setMaxAnger(in.readInt32());
    agent.setStrength(in.readInt16());
    agent.setSpellpower(in.readInt16());
    agent.setDexterity(in.readInt16());
    agent.setEndurance(in.readInt16());
    agent.setSpirit(in.readInt16());
    // Attack is interleaved: both low bounds come first, physical then magic, followed by both
    // high bounds.
    agent.setPhyAtkLow(in.readInt32());
    agent.setMagicAtkLow(in.readInt32());
    agent.setPhyAtkHigh(in.readInt32());
    agent.setMagicAtkHigh(in.readInt32());
    agent.setPhyDef(in.readInt32());
    agent.setMagicDef(in.readInt32());
    // Hit and dodge are 16-bit here and widened to their 32-bit fields, while attack and defence
    // above are read as 32-bit. The private ids 44 to 47 use four bytes for these four values.
    agent.setPhyHit(int32_t{in.readInt16()});
    agent.setMagicHit(int32_t{in.readInt16()});
    agent.setPhyDodge(int32_t{in.readInt16()});
    agent.setMagicDodge(int32_t{in.readInt16()});
    agent.setPhyCrit(in.readInt16());
    agent.setMagicCrit(in.readInt16());
    agent.setPhyUnCrit(in.readInt16());
    agent.setMagicUnCrit(in.readInt16());
    // Ice, fire, wind and shock come as groups of three: Atk, Def, UnDef.
    agent.setIceAtk(in.readInt16());
    agent.setIceDef(in.readInt16());
    agent.setIceUnDef(in.readInt16());
    agent.setFireAtk(in.readInt16());
    agent.setFireDef(in.readInt16());
    agent.setFireUnDef(in.readInt16());
    agent.setWindAtk(in.readInt16());
    agent.setWindDef(in.readInt16());
    agent.setWindUnDef(in.readInt16());
    agent.setShockAtk(in.readInt16());
    agent.setShockDef(in.readInt16());
    agent.setShockUnDef(in.readInt16());
    // From dizz to slow the groups have four values, with UnAtk inserted after Atk.
    agent.setDizzAtk(in.readInt16());
    agent.setDizzUnAtk(in.readInt16());
    agent.setDizzDef(in.readInt16());
    agent.setDizzUnDef(in.readInt16());
    agent.setHordeAtk(in.readInt16());
    agent.setHordeUnAtk(in.readInt16());
    agent.setHordeDef(in.readInt16());
    agent.setHordeUnDef(in.readInt16());
    agent.setSilenceAtk(in.readInt16());
    agent.setSilenceUnAtk(in.readInt16());
    agent.setSilenceDef(in.readInt16());
    agent.setSilenceUnDef(in.readInt16());
    agent.setChainAtk(in.readInt16());
    agent.setChainUnAtk(in.readInt16());
    agent.setChainDef(in.readInt16());
    agent.setChainUndef(in.readInt16());
    agent.setDazeAtk(in.readInt16());
    agent.setDazeUnAtk(in.readInt16());
    agent.setDazeDef(in.readInt16());
    agent.setDazeUnDef(in.readInt16());
    agent.setSlowAtk(in.readInt16());
    agent.setSlowUnAtk(in.readInt16());
    agent.setSlowDef(in.readInt16());
    agent.setSlowUnDef(in.readInt16());
    agent.setAllDef(in.readInt16());
    agent.setAllUnDef(in.readInt16());
    // These four values have no entry in the id tables of AbstractPlayer.h, unlike the attributes
    // read just above.
    agent.setCareerYJHurt(in.readInt32());
    agent.setCareerLMHurt(in.readInt32());
    agent.setCarrerTYHurt(in.readInt32());
    agent.setCarrerLWHurt(in.readInt32());
    agent.setLuckValue(in.readInt16());
    agent.setTeamMark(in.readInt8());
    agent.setGangName(in.readString());
    agent.setPkValue(in.readInt32());
    agent.setSlaughter(readBool(in));
    agent.setRedname(readBool(in));
    agent.setRednameEndTime(in.readInt64());
    agent.setTitleName(in.readString());
    agent.setStallName(in.readString());
    agent.setStallBoard(in.readInt8());
    agent.setEnergy(in.readInt16());
    agent.setTotalEnergy(in.readInt16());
    agent.setEquipScore(in.readInt32());
    agent.setCurLiveness(in.readInt32());
    agent.setMaxLiveness(in.readInt32());
    agent.setTeamID(in.readInt32());
    agent.setFunction(in.readInt32());
    agent.setLunjianScore(in.readInt32());
    return agent;
}

// Decodes a player from a layout of its own: camp comes before sex, and TrainValue and the avatar
// come before the level. It includes position and transform state but none of the money,
// experience or attack values that readHero reads.
std::unique_ptr<PlayerBattleAgent> PlayerBattleAgent::readAround(ByteBuffer& in)
{
    auto holder = std::make_unique<PlayerBattleAgent>();
    // The reference stays valid until the return, because moving the unique_ptr out hands over
    // ownership without moving the record itself.
    PlayerBattleAgent& agent = *holder;
    agent.setId(in.readInt32());
    agent.setName(in.readString());
    agent.setCareer(in.readInt8());
    agent.setPoliticalCamp(in.readInt8());
    agent.setSex(in.readInt8());
    agent.setTrainValue(in.readInt16());
    agent.setAvatar(readBlock(in));
    agent.setLevel(in.readInt16());
    agent.setDead(readBool(in));
    agent.setTransform(readBool(in));
    agent.setTransformType(in.readInt8());
    agent.setHorse(in.readInt8());
    agent.setAura(in.readInt8());
    agent.setEncloseEffect(in.readInt8());
    agent.setHeadEffect(in.readInt8());
    agent.setEnhanceEffect(in.readInt8());
    agent.setWing(in.readInt8());
    agent.setHp(in.readInt32());
    agent.setTotalHP(in.readInt32());
    agent.setMp(in.readInt32());
    agent.setTotalMP(in.readInt32());
    agent.setX(in.readInt32());
    agent.setY(in.readInt32());
    agent.setDirection(in.readInt8());
    agent.setTeamMark(in.readInt8());
    agent.setTeamID(in.readInt32());
    agent.setTitleName(in.readString());
    agent.setStallName(in.readString());
    agent.setStallBoard(in.readInt8());
    agent.setGangName(in.readString());
    agent.setSpeed(in.readInt16());
    agent.setVipLevel(in.readInt16());
    agent.setXiaoyong(in.readInt8());
    agent.setIgnition(readBool(in));
    agent.setSilence(readBool(in));
    agent.setDizz(readBool(in));
    agent.setHorde(readBool(in));
    agent.setAccelerate(readBool(in));
    agent.setDecelerate(readBool(in));
    agent.setBuffFlag(in.readInt32());
    agent.setSlaughter(readBool(in));
    agent.setRedname(readBool(in));
    agent.setRednameEndTime(in.readInt64());
    return holder;
}

// The shortest of the three player layouts: identity, health and mana, position, map name, gang
// and avatar. Other fields keep their defaults, so the result can't stand in for a full record.
std::unique_ptr<PlayerBattleAgent> PlayerBattleAgent::readMember(ByteBuffer& in)
{
    auto holder = std::make_unique<PlayerBattleAgent>();
    PlayerBattleAgent& agent = *holder;
    agent.setId(in.readInt32());
    agent.setName(in.readString());
    agent.setCareer(in.readInt8());
    agent.setSex(in.readInt8());
    agent.setLevel(in.readInt16());
    // Hp and Mp come first and their totals after, unlike the value and total pairs in readHero
    // and readAround.
    agent.setHp(in.readInt32());
    agent.setMp(in.readInt32());
    agent.setTotalHP(in.readInt32());
    agent.setTotalMP(in.readInt32());
    agent.setX(in.readInt32());
    agent.setY(in.readInt32());
    agent.setTrainValue(in.readInt16());
    agent.setMapShowName(in.readString());
    agent.setGangName(in.readString());
    agent.setAvatar(readBlock(in));
    return holder;
}

// Cuts the flat link list into one slice per map. With three names, counts 2, 1, 3 and links {1,
// 2, 0, 5}, the first unit gets {1, 2} and the second {0}; the third needs three links but one is
// left, so the loop ends and two units are returned.
std::vector<MapTopoUnit> makeMapTopoUnits(const std::vector<std::string>& names,
                                          const std::vector<std::string>& secondNames,
                                          const std::string& linkCounts,
                                          const std::vector<int16_t>& links)
{
    std::vector<MapTopoUnit> units;
    size_t offset = 0;
    for (size_t i = 0; i < names.size() && i < linkCounts.size(); ++i) {
        // Going through unsigned char matters where char is signed: the byte C8 must give 200, not
        // -56, which would turn into a huge size_t.
        size_t count = static_cast<unsigned char>(linkCounts[i]);
        // The offset never exceeds links.size(), since it grows only after this check passes, so
        // the subtraction can't wrap around.
        if (count > links.size() - offset) {
            break; // every later unit would start past the list as well
        }
        MapTopoUnit unit;
        // The loop stops rather than skipping, so a unit's index equals its position in the
        // returned vector.
        unit.index = static_cast<int32_t>(i);
        unit.mapName = names[i];
        if (i < secondNames.size()) {
            unit.secondName = secondNames[i];
        }
        unit.linkCount = static_cast<int32_t>(count);
        unit.links.assign(links.begin() + static_cast<std::ptrdiff_t>(offset),
                          links.begin() + static_cast<std::ptrdiff_t>(offset + count));
        // Advanced even past a second name that is missing, because only the link counts decide
        // where the next slice starts.
        offset += count;
        units.push_back(std::move(unit));
    }
    return units;
}

void EmptyMessageHandler::doHandle_GET_PLAYERS_RES(ByteBuffer& in)
{
    auto roles = readList<std::unique_ptr<PlayerBaseInfoPojo>>(in, PlayerBaseInfoPojo::read, 16);
    handle_GET_PLAYERS_RES(roles);
}

void EmptyMessageHandler::doHandle_SELECT_PLAYER_RES(ByteBuffer& in)
{
    int32_t value = in.readInt32();
    handle_SELECT_PLAYER_RES(value);
}

void EmptyMessageHandler::doHandle_DELETE_PLAYER_RES(ByteBuffer& in)
{
    int32_t playerId = in.readInt32();
    OpRes result;
    result.result = in.readInt8();
    result.message = in.readString();
    handle_DELETE_PLAYER_RES(playerId, result);
}

void EmptyMessageHandler::doHandle_ENTER_WORLD_RES(ByteBuffer& in)
{
    Location location = Location::read(in);
    handle_ENTER_WORLD_RES(location);
}

void EmptyMessageHandler::doHandle_ENTER_GAME_RES(ByteBuffer& in)
{
    std::string showName = in.readString();
    // The 30 equals the size of an entry whose strings are all empty: four 32-bit integers (16),
    // four single bytes (4) and five 16-bit string lengths (10).
    auto npcs = readList<std::unique_ptr<ClientNPC>>(in, ClientNPC::read, 30);
    // The quest states come as one block after the NPC list and are passed on separately, so each
    // NPC's questState is still 0 when the handler gets it.
    std::string questStates = readBlock(in);
    int8_t mapType = in.readInt8();
    handle_ENTER_GAME_RES(showName, npcs, questStates, mapType);
}

void EmptyMessageHandler::doHandle_NOTIFY_BATTLE_AGENT_REQ(ByteBuffer& in)
{
    // The record is a local, so no pointer to it may be kept once this function returns.
    PlayerBattleAgent agent = PlayerBattleAgent::readHero(in);
    handle_NOTIFY_BATTLE_AGENT_REQ(agent);
}

// Passes the four parallel lists on uncombined, in the order makeMapTopoUnits takes them.
// linkCounts is a block with one byte per map, not text.
void EmptyMessageHandler::doHandle_QUERY_TOPOLOGICALDIAGRAM_RES(ByteBuffer& in)
{
    auto names = readList<std::string>(in);
    auto secondNames = readList<std::string>(in);
    std::string linkCounts = readBlock(in);
    auto links = readList<int16_t>(in);
    handle_QUERY_TOPOLOGICALDIAGRAM_RES(names, secondNames, linkCounts, links);
}
