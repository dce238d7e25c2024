/*
 * Drives the HUD's pet bar with real touches, stepped frames and a connected test server, then
 * checks the widgets it draws and the bytes it sends. A bar is filled straight through
 * initWithPet, by a change notice that makes it reread PetDataManager, or by the HUD from the
 * shown pet's id. Taps on the head and mode button depend on the shown and fighting ids held in
 * PetDataManager, so the tests set these first. Requests are collected by sending a marker request
 * last and reading back what arrived before it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShippedWorld.h"
#include "app/Global.h"
#include "core/CCNumbers.h"
#include "features/pets/PetBar.h"
#include "features/pets/PetDataManager.h"
#include "gfx/CCLabelBMFont.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "support/ConnectedServer.h"
#include "ui/widgets/RatioBar.h"
#include "ui/widgets/UDButton.h"

USING_NS_CC;

namespace {

// Type numbers are written out here, not taken from the message factory, so a changed number in
// the client makes these tests fail.
constexpr uint32_t kPetOperationReq = 0x204u;
constexpr uint32_t kPetSetActionModeReq = 0x208u;
constexpr uint32_t kPetQueryAllReq = 0x200u;

// Expected payload of both pet requests: the id as four bytes, highest first, then one value byte.
// For example, body(5, 2) is 0, 0, 0, 5, 2. The id becomes unsigned before it is shifted.
wire::Bytes body(int32_t petId, int8_t value) {
    const auto u = static_cast<uint32_t>(petId);
    return {static_cast<uint8_t>(u >> 24), static_cast<uint8_t>(u >> 16), static_cast<uint8_t>(u >> 8),
            static_cast<uint8_t>(u), static_cast<uint8_t>(value)};
}

// With the defaults both bars stand at a quarter: 50 of 200 health and 30 of 120 experience. Tests
// that watch for a redraw use 0.25 as their starting value.
Pet pet(int32_t id, int8_t action, int32_t hp = 50, int32_t totalHp = 200) {
    Pet p;
    p.setId(id);
    p.setActionStatus(action);
    p.setHp(hp);
    p.setTotalHp(totalHp);
    p.setCurExp(30);
    p.setNextLevelExp(120);
    p.setLevel(17);
    p.setMonsterType(3);
    return p;
}

// The bar is the one the shipped HUD layout places as "_petView".
class PetBarTest : public uitest::ShippedWorld {
protected:
    void TearDown() override {
        // The manager is a singleton, so its pets and chosen ids would otherwise carry over into
        // the next test.
        PetDataManager::DestoryInstance();
        ShippedWorld::TearDown();
    }
    // The loaded bar starts hidden, so this shows it and steps one frame before a test uses it. A
    // failed cast only records an error here and returns null, which is why callers assert on the
    // result again.
    PetBar* bar() {
        auto* b = dynamic_cast<PetBar*>(hud()->getPetView());
        EXPECT_NE(b, nullptr) << "the HUD's layout holds the pet bar";
        if (b) b->setVisible(true);
        stepFrames(1);
        return b;
    }
    // The requests the bar sent, up to a marker sent after them.
    static std::vector<wire::Request> sent(ConnectedServer& link, size_t before) {
        // The argument `before` is the number of requests the bar should have sent. Waiting for
        // one more covers the marker. If the bar sent too many, either the last entry is not the
        // marker or the caller's size check fails.
        NetworkLogic::send_message(GameMessageFactory::construct_PET_QUERY_ALL_REQ());
        EXPECT_TRUE(link.server.waitForRequests(before + 1));
        std::vector<wire::Request> got = link.server.requests();
        EXPECT_EQ(got.back().type, kPetQueryAllReq);
        got.pop_back();
        return got;
    }
};

TEST_F(PetBarTest, LoadedBarShowsTheEmptyState) {
    // Looks the bar up directly, because bar() would make it visible and spoil the first check.
    auto* b = dynamic_cast<PetBar*>(hud()->getPetView());
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(b->isVisible()) << "hidden until a pet is shown";
    EXPECT_FALSE(hud()->isPetWar());
    EXPECT_FALSE(b->getHeadProfile()->isVisible());
    EXPECT_FLOAT_EQ(b->getBloodBar()->getRatio(), 0);
    EXPECT_FLOAT_EQ(b->getExpBar()->getRatio(), 0);
    EXPECT_STREQ(b->getLevelLabel()->getString(), "0");
    EXPECT_FALSE(b->getWarTypeSprite()->isVisible());
    EXPECT_EQ(b->getShownWarType(), -1);
}

TEST_F(PetBarTest, FillShowsThePetAndRedrawsOnlyChangedParts) {
    PetBar* b = bar();
    ASSERT_NE(b, nullptr);
    struct Case {
        const char* name;
        int32_t hp, totalHp, exp, nextExp;
        int8_t action;
        float blood, expRatio;
        signed char mode;
    };
    // A total of 0 fills the bar completely, so 7 of 0 gives 1.0. Action 0 is drawn as mode 1,
    // while 2 and 3 are drawn as they are.
    for (const Case& c : {Case{"quarter health", 50, 200, 30, 120, 2, 0.25f, 0.25f, 2},
                          Case{"no totals", 7, 0, 9, 0, 0, 1.0f, 1.0f, 1},
                          Case{"mode 3", 10, 20, 0, 10, 3, 0.5f, 0.0f, 3}}) {
        SCOPED_TRACE(c.name);
        Pet p = pet(5, c.action, c.hp, c.totalHp);
        p.setCurExp(c.exp);
        p.setNextLevelExp(c.nextExp);
        b->initWithPet(&p);
        EXPECT_EQ(b->getPetId(), 5);
        EXPECT_FLOAT_EQ(b->getBloodBar()->getRatio(), c.blood);
        EXPECT_FLOAT_EQ(b->getExpBar()->getRatio(), c.expRatio);
        EXPECT_STREQ(b->getLevelLabel()->getString(), "17");
        EXPECT_EQ(b->getShownWarType(), c.mode);
        EXPECT_TRUE(b->getWarTypeSprite()->isVisible());
        EXPECT_TRUE(b->getHeadProfile()->isVisible());
    }
    // Unchanged values are not drawn again.
    Pet same = pet(5, 3, 10, 20);
    same.setCurExp(0);
    same.setNextLevelExp(10);
    // Plants values that no pet produced. The next fill equals the last case (10 of 20, level 17),
    // so 0.9 and "x" must survive it. Raising health to 20 of 20 then forces the blood bar to 1.0.
    b->getBloodBar()->setRatio(0.9f, false);
    b->getLevelLabel()->setString("x");
    b->initWithPet(&same);
    EXPECT_FLOAT_EQ(b->getBloodBar()->getRatio(), 0.9f);
    EXPECT_STREQ(b->getLevelLabel()->getString(), "x");
    same.setHp(20);
    b->initWithPet(&same);
    EXPECT_FLOAT_EQ(b->getBloodBar()->getRatio(), 1.0f);
}

TEST_F(PetBarTest, InfoChangeRefillsOnlyForTheBarsPet) {
    PetBar* b = bar();
    ASSERT_NE(b, nullptr);
    Pet shown = pet(5, 1);
    PetDataManager::shared()->addPet(shown);
    b->initWithPet(PetDataManager::shared()->getPet(5));
    Pet changed = pet(5, 1, 200, 200);
    // Storing the changed pet does not redraw the bar by itself. It keeps showing 0.25 until a
    // notice with id 5 arrives, although the store already holds 200 of 200.
    PetDataManager::shared()->addPet(changed);

    CCInteger other(6);
    PetDataManager::SendPetInfoChangeNotify(&other);
    EXPECT_FLOAT_EQ(b->getBloodBar()->getRatio(), 0.25f);
    PetDataManager::SendPetInfoChangeNotify(b);  // not an integer
    EXPECT_FLOAT_EQ(b->getBloodBar()->getRatio(), 0.25f);
    CCInteger mine(5);
    PetDataManager::SendPetInfoChangeNotify(&mine);
    EXPECT_FLOAT_EQ(b->getBloodBar()->getRatio(), 1.0f);

    // Off the stage the bar no longer listens.
    b->retain();
    b->removeFromParent();
    Pet again = pet(5, 1, 100, 200);
    PetDataManager::shared()->addPet(again);
    PetDataManager::SendPetInfoChangeNotify(&mine);
    EXPECT_FLOAT_EQ(b->getBloodBar()->getRatio(), 1.0f);
    b->release();
}

TEST_F(PetBarTest, HeadTapSummonsOnlyWhenNoPetFights) {
    ConnectedServer link;
    ASSERT_TRUE(link.start());
    PetBar* b = bar();
    ASSERT_NE(b, nullptr);
    Pet p = pet(5, 1);
    b->initWithPet(&p);
    PetDataManager* pets = PetDataManager::shared();
    // Both conditions are broken one at a time before the tap that meets them: first pet 9 fights,
    // then the shown id is -2. Only the third call may send.
    pets->setShowPetID(5);
    pets->setWarPetID(9);
    b->onHeadTouched();  // a pet fights: nothing
    pets->setWarPetID(-1);
    pets->setShowPetID(-2);
    b->onHeadTouched();  // no pet shown: nothing
    pets->setShowPetID(5);
    b->onHeadTouched();
    std::vector<wire::Request> got = sent(link, 1);
    link.stop();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].type, kPetOperationReq);
    EXPECT_EQ(got[0].body, body(5, 1));
}

TEST_F(PetBarTest, ToggleSendsTheOtherModeThenRestsFiveSeconds) {
    ConnectedServer link;
    ASSERT_TRUE(link.start());
    PetBar* b = bar();
    ASSERT_NE(b, nullptr);
    PetDataManager* pets = PetDataManager::shared();
    Pet p = pet(5, 1);
    b->initWithPet(&p);
    pets->setWarPetID(5);
    UDButton* toggle = b->getFightTypeBtn();
    // Touches arrive in world coordinates, so a point inside the button is converted once and used
    // for both taps.
    const CCPoint at = toggle->convertToWorldSpace(CCPoint(20, 20));

    touch().tap(at);
    stepFrames(10);
    EXPECT_FALSE(toggle->isEnabled());
    touch().tap(at);  // within the rest: refused
    stepFrames(10);
    // These 225 frames follow the 20 already stepped, so the button has to be enabled again by 245
    // frames after the first tap.
    stepFrames(45 * 5);
    EXPECT_TRUE(toggle->isEnabled());

    // Mode 2 toggles to 1; mode 3 and a pet that does not fight toggle nothing.
    Pet two = pet(5, 2);
    b->initWithPet(&two);
    b->onFightTypeBtn();
    // Lets the rest begun by this toggle run out, so that the silence of the following calls comes
    // from the pet's state and not from the rest.
    stepFrames(45 * 6);
    Pet three = pet(5, 3);
    b->initWithPet(&three);
    b->onFightTypeBtn();
    // Pet 7 is in mode 1, which could toggle, but the fighting id is still 5.
    Pet other = pet(7, 1);
    b->initWithPet(&other);
    b->onFightTypeBtn();
    pets->setWarPetID(-1);
    Pet resting = pet(5, 1);
    b->initWithPet(&resting);
    b->onFightTypeBtn();

    // Two requests are due: the first tap turned mode 1 into 2, and the direct call turned 2 into
    // 1. The refused tap and the last three calls add none.
    std::vector<wire::Request> got = sent(link, 2);
    link.stop();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].type, kPetSetActionModeReq);
    EXPECT_EQ(got[0].body, body(5, 2));
    EXPECT_EQ(got[1].type, kPetSetActionModeReq);
    EXPECT_EQ(got[1].body, body(5, 1));
}

// The server names the shown pet: the HUD shows its bar, a head tap summons it, and once it fights
// the mode button toggles its action mode; a pet that leaves hides the bar again.
TEST_F(PetBarTest, TheHudShowsTheShownPetsBarWhoseHeadSummonsAndWhoseButtonTogglesTheMode) {
    ConnectedServer link;
    ASSERT_TRUE(link.start());
    PetDataManager* pets = PetDataManager::shared();
    // The pet has to be stored and named as shown before showPetBar, since the bar gets its id and
    // level from there.
    pets->addPet(pet(5, 1));
    pets->setWarPetID(-1);
    pets->setShowPetID(5);
    hud()->showPetBar();
    stepFrames(1);
    auto* b = dynamic_cast<PetBar*>(hud()->getPetView());
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(b->isVisible());
    EXPECT_EQ(b->getPetId(), 5);
    EXPECT_STREQ(b->getLevelLabel()->getString(), "17");
    EXPECT_NE(drawn(b->getHeadProfile()), nullptr);
    EXPECT_TRUE(b->getWarTypeSprite()->isVisible()) << "the shipped art has the mode pictures";

    const CCSize head = b->getHeadProfile()->getContentSize();
    touch().tap(b->getHeadProfile()->convertToWorldSpace(CCPoint(head.width / 2, head.height / 2)));
    stepFrames(2);
    // The test marks the pet as fighting itself. Without this the mode button would send nothing.
    pets->setWarPetID(5);
    hud()->changePetAction(1);
    UDButton* toggle = b->getFightTypeBtn();
    const CCSize size = toggle->getContentSize();
    touch().tap(toggle->convertToWorldSpace(CCPoint(size.width / 2, size.height / 2)));
    stepFrames(2);
    EXPECT_FALSE(toggle->isEnabled());

    std::vector<wire::Request> got = sent(link, 2);
    link.stop();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].type, kPetOperationReq);
    EXPECT_EQ(got[0].body, body(5, 1));
    EXPECT_EQ(got[1].type, kPetSetActionModeReq);
    // The pet was stored with action 1, so the button asks for 2.
    EXPECT_EQ(got[1].body, body(5, 2));

    hud()->hidePetBar();
    EXPECT_FALSE(hud()->isPetWar());
}

}  // namespace
