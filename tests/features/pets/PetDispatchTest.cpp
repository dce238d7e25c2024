// The hero's pets as the server feeds them: encoded messages through the real dispatch into the
// pet store, and the requests the reactions send back over a real connection.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HandlerWorld.h"
#include "features/pets/PetDataManager.h"
#include "roles/Hero.h"

namespace {

constexpr int32_t kHeroId = 4242;
constexpr uint32_t kQueryAllRes = 0x80000200;
constexpr uint32_t kQueryDataRes = 0x80000201;
constexpr uint32_t kQueryDataReq = 0x00000201;
constexpr uint32_t kChangeReq = 0x00000202;

// One pet in its wire form: the fields a test looks at first, then zeros for the rest.
Wire& petOnto(Wire& w, int32_t id, const std::string& name, int16_t level)
{
    w.i32(id).str(name).i32(0).i8(0).i8(3).i8(0).i16(level).i8(0).i8(0).i8(1).i16(0).i32(0).i32(0).i16(0);
    for (int i = 0; i < 10; ++i) w.i32(0);  // angry, health, experience, attack
    for (int i = 0; i < 8; ++i) w.i16(0);   // crit, hit, defence, dodge
    w.i16(0);                               // free points
    for (int i = 0; i < 25; ++i) w.i16(0);  // attributes and their aptitudes
    return w.i16(0).i8(0).str("");
}

Wire petData(int8_t operation, int32_t ownerId, int32_t petId, const std::string& name, int16_t level)
{
    Wire w;
    w.i8(operation).i32(ownerId).count(1);
    petOnto(w, petId, name, level);
    return w.count(0);
}

class PetDispatchTest : public handlertest::HandlerWorld {
protected:
    void SetUp() override
    {
        HandlerWorld::SetUp();
        Hero::makeInstance(std::make_unique<PlayerBattleAgent>())->getInfo()->setId(kHeroId);
    }
    void TearDown() override
    {
        PetDataManager::DestoryInstance();
        PetDataManager::s_petInfo = Pet();
        HandlerWorld::TearDown();
    }
    PetDataManager* store() { return PetDataManager::shared(); }
};

TEST_F(PetDispatchTest, ThePetListAsksOnlyForThePetsNotYetHeld)
{
    deliver(kQueryDataRes, petData(1, kHeroId, 5, "Held", 3));
    ASSERT_NE(store()->getPet(5), nullptr);
    (void)sent();
    deliver(kQueryAllRes, Wire().i32s({5, 6}));
    const std::vector<wire::Request> requests = sent();
    ASSERT_EQ(handlertest::typesOf(requests), (std::vector<uint32_t>{kQueryDataReq}));
    const std::vector<char> want = Wire().i32(kHeroId).i32(6).bytes();
    EXPECT_EQ(std::vector<char>(requests[0].body.begin(), requests[0].body.end()), want);
}

TEST_F(PetDispatchTest, OnlyTheReplacingAnswerOverwritesAStoredPet)
{
    deliver(kQueryDataRes, petData(1, kHeroId, 7, "First", 3));
    ASSERT_NE(store()->getPet(7), nullptr);
    struct Case {
        int8_t operation;
        const char* expectedName;
        int16_t expectedLevel;
    };
    // Add and list answers keep the stored values; the replacing answer takes the new ones;
    // an unknown operation changes nothing.
    for (const Case& c : {Case{1, "First", 3}, Case{0, "First", 3}, Case{9, "First", 3}, Case{2, "Second", 8}}) {
        deliver(kQueryDataRes, petData(c.operation, kHeroId, 7, "Second", 8));
        ASSERT_NE(store()->getPet(7), nullptr);
        EXPECT_EQ(store()->getPet(7)->getName(), c.expectedName) << int(c.operation);
        EXPECT_EQ(store()->getPet(7)->getLevel(), c.expectedLevel) << int(c.operation);
    }
    // Another player's pet never enters the hero's store.
    deliver(kQueryDataRes, petData(2, kHeroId + 1, 8, "Theirs", 1));
    EXPECT_EQ(store()->getPet(8), nullptr);
}

TEST_F(PetDispatchTest, FieldChangesReachTheStoredPet)
{
    deliver(kQueryDataRes, petData(1, kHeroId, 7, "Bao", 3));
    deliver(kChangeReq, Wire().i32(7).count(2).i8(1).i8(0).block(std::string("\x00\x05", 2)).i8(15).i8(0).block(
                            std::string("\x02", 1)));
    ASSERT_NE(store()->getPet(7), nullptr);
    EXPECT_EQ(store()->getPet(7)->getLevel(), 5);
    EXPECT_TRUE(store()->getPet(7)->getBound());
}

} // namespace
