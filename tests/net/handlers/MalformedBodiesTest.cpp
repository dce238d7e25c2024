// Every message this handler reacts to, with an empty body and with a body of 0xFF bytes (counts
// and lengths of -1, kinds of -1): the reactions get zeros, empty texts and empty lists from the
// decoder and must take them without a crash, a read outside the message or a leak. On the shipped
// program, so the windows the reactions open are there to take what they were given.
#include "ShippedHandlerWorld.h"

#include "features/quests/NewGuideManager.h"
#include "features/social/TalkingRecordeManager.h"
#include "roles/Team.h"
#include "roles/Hero.h"
#include "net/records/PlayerBattleAgent.h"

namespace handlertest {
namespace {

class MalformedBodiesTest : public ShippedHandlerWorld {
protected:
    void TearDown() override
    {
        NewGuideManager::DestoryInstance();
        TalkingRecordeManager::DestoryInstance();
        ShippedHandlerWorld::TearDown();
    }
};

TEST_F(MalformedBodiesTest, ShortAndGarbledBodiesAreTakenAsZerosAndEmptyLists)
{
    const uint32_t types[] = {
        // login, time and system
        0x00000001u, 0x00000002u, 0x80000003u, 0x80000004u, 0x80000009u, 0x8000F004u, 0x8000F005u,
        // mentor, friend, chat and voice
        0x00001E24u, 0x00002017u, 0x00002023u, 0x00002025u, 0x00002022u, 0x00001E30u, 0x00001E31u,
        0x00001E28u, 0x00001E29u, 0x0000201Au, 0x0000201Cu, 0x0000201Du, 0x8000201Eu,
        // role list and world entry, without the scene switches
        0x80000012u, 0x80000013u, 0x80000023u, 0x00000F06u, 0x8000AA00u,
        // items and drops
        0x80000030u, 0x80000031u, 0x80000032u, 0x80000033u, 0x8000009Au, 0x8000009Bu, 0x00000095u,
        0x80000094u, 0x00000092u, 0x00000034u, 0x80000037u, 0x00000C3Bu, 0x00000088u, 0x00000087u,
        // windows, NPC, team and organisation
        0x00001F04u, 0x00001E35u, 0x80001E23u, 0x000000C5u, 0x00001E00u, 0x00001E23u, 0x00001E09u,
        0x00001E12u, 0x00001E04u, 0x00002009u, 0x00002012u, 0x00002013u, 0x00002006u, 0x00002011u,
        0x80002020u, 0x00002008u, 0x80001E07u, 0x80001E14u, 0x80001E13u, 0x00001E08u,
        // quests
        0x80000101u, 0x80000102u, 0x80000103u, 0x80000109u, 0x00000110u, 0x80000111u, 0x80000112u,
    };
    const std::string garbage(9, '\xFF');
    // Once before the world, once with a hero (of the garbage's id) in a team.
    for (bool inWorld : {false, true}) {
        if (inWorld) {
            auto record = std::make_unique<PlayerBattleAgent>();
            record->setId(-1);
            Hero::makeInstance(std::move(record));
            Team::setTeam(std::make_unique<Team>());
        }
        for (uint32_t type : types) {
            SCOPED_TRACE(type);
            deliver(type, Wire());
            deliver(type, Wire().raw(garbage));
        }
    }
    stepFrames(2);
    // What the reactions send back is well-formed whatever they were given.
    for (const wire::Request& r : sent()) {
        EXPECT_EQ(r.length + 1, r.raw.size()) << r.type;
    }
    expectLogLines();
}

} // namespace
} // namespace handlertest
