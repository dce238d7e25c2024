// The hero's pets as the server feeds them: encoded messages through the real dispatch into the
// pet store, and the requests the reactions send back over a real connection.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HandlerWorld.h"
#include "features/pets/PetDataManager.h"
#include "features/pets/PetFeed.h"
#include "features/pets/PetItem.h"
#include "features/pets/PetView.h"
#include "roles/Hero.h"
#include "ui/widgets/StrokeLabel.h"
#include "ui/widgets/UDButton.h"
#include "ui/widgets/UDSelectBox.h"
#include "ui/widgets/UDSlider.h"

namespace {

constexpr int32_t kHeroId = 4242;
constexpr uint32_t kQueryAllRes = 0x80000200;
constexpr uint32_t kQueryDataRes = 0x80000201;
constexpr uint32_t kQueryDataReq = 0x00000201;
constexpr uint32_t kChangeReq = 0x00000202;
constexpr uint32_t kAutoFeedRes = 0x80000207;
constexpr uint32_t kAutoFeedReq = 0x00000207;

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

class PetDispatchTest : public handlertest::ShippedHandlerWorld {
protected:
    void SetUp() override
    {
        ShippedHandlerWorld::SetUp();
        Hero::makeInstance(std::make_unique<PlayerBattleAgent>())->getInfo()->setId(kHeroId);
    }
    void TearDown() override
    {
        PetDataManager::DestoryInstance();
        PetDataManager::s_petInfo = Pet();
        ShippedHandlerWorld::TearDown();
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

// The auto-feed settings: the server's answer through the dispatch, the dialog the pet window's
// feed button opens, and the changed settings sent back.
class PetFeedRoadTest : public PetDispatchTest {
protected:
    void SetUp() override
    {
        PetDispatchTest::SetUp();
        Pet pet;
        pet.setId(7);
        pet.setName("Bao");
        store()->addPet(pet);
    }
    void TearDown() override
    {
        root()->removeAllChildren();
        stepFrames(1);
        PetFeed::feedOption = PetFeedOption();
        PetDispatchTest::TearDown();
    }
    PetView* openPetWindow()
    {
        PetView* view = PetView::createWithType(kPetViewAttribute);
        if (!view) return nullptr;
        view->setPosition(cocos2d::CCPoint(480, 320));  // centred: the whole window on screen
        root()->addChild(view, 1);
        stepFrames(1);
        return view;
    }
    cocos2d::CCPoint centreOf(cocos2d::CCNode* node)
    {
        const cocos2d::CCSize size = node->getContentSize();
        return node->convertToWorldSpace(cocos2d::CCPoint(size.width / 2, size.height / 2));
    }
    void tapOn(cocos2d::CCNode* node)
    {
        touch().tap(centreOf(node));
        stepFrames(1);
    }
    PetFeed* openFeed(PetView* view)
    {
        tapOn(view->getFeedBtn());
        return PetFeed::m_instance;
    }
    static std::string percentShown(PetFeed* feed)
    {
        return feed->getPercentLabel() ? feed->getPercentLabel()->getString() : "<no label>";
    }
    static wire::Bytes request(int8_t carried, int8_t autoHp, int32_t percent, int8_t priority)
    {
        const std::vector<char> bytes = Wire().i8(carried).i8(autoHp).i32(percent).i8(priority).bytes();
        return wire::Bytes(bytes.begin(), bytes.end());
    }
};

TEST_F(PetFeedRoadTest, TheDialogShowsTheServersSettingsAndSendsTheChangedOnesBack)
{
    PetView* view = openPetWindow();
    ASSERT_NE(view, nullptr);
    (void)sent();

    // Before any answer: both boxes clear, 50%; closing sends nothing.
    PetFeed* feed = openFeed(view);
    ASSERT_NE(feed, nullptr);
    EXPECT_FALSE(feed->getAuto_HP()->isSelected());
    EXPECT_FALSE(feed->getHP_Priority()->isSelected());
    EXPECT_EQ(percentShown(feed), "50%");
    tapOn(feed->getCloseBtn());
    EXPECT_EQ(PetFeed::m_instance, nullptr);
    EXPECT_TRUE(sent().empty());

    deliver(kAutoFeedRes, Wire().i8(1).i8(0).i32(30).i8(1));
    feed = openFeed(view);
    ASSERT_NE(feed, nullptr);
    EXPECT_FALSE(feed->getAuto_HP()->isSelected());
    EXPECT_TRUE(feed->getHP_Priority()->isSelected());
    EXPECT_EQ(percentShown(feed), "30%");
    EXPECT_EQ(feed->getHP_slider()->getContentSize().width, 350) << "the slider keeps its layout's length";

    // The window behind the dialog takes no touch while it is open.
    tapOn(view->getFightBtn());
    EXPECT_EQ(PetFeed::m_instance, feed);
    EXPECT_TRUE(sent().empty()) << "no summon behind the dialog";

    // Tick feeding for health, drag the thumb past the right end: it stops at 90.
    tapOn(feed->getAuto_HP());
    EXPECT_TRUE(feed->getAuto_HP()->isSelected());
    UDSlider* slider = feed->getHP_slider();
    ASSERT_NE(slider->getThumbSprite(), nullptr);
    touch().drag(centreOf(slider->getThumbSprite()), cocos2d::CCPoint(950, centreOf(slider->getThumbSprite()).y), 8);
    stepFrames(1);
    EXPECT_EQ(percentShown(feed), "90%");
    touch().drag(centreOf(slider->getThumbSprite()), cocos2d::CCPoint(5, centreOf(slider->getThumbSprite()).y), 8);
    stepFrames(1);
    EXPECT_EQ(percentShown(feed), "10%");
    tapOn(feed->getOkBtn());
    EXPECT_EQ(PetFeed::m_instance, nullptr);
    EXPECT_TRUE(PetFeed::feedOption.autoHp) << "kept before the server answers";
    EXPECT_EQ(PetFeed::feedOption.hpPercent, 10);
    std::vector<wire::Request> got = sent();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].type, kAutoFeedReq);
    EXPECT_EQ(got[0].body, request(1, 1, 10, 1)) << "the carried flag goes back as it came";
}

// Saving without touching the slider sends the stored threshold back, whatever the server sent.
TEST_F(PetFeedRoadTest, AnUntouchedThresholdGoesBackAsStored)
{
    PetView* view = openPetWindow();
    ASSERT_NE(view, nullptr);
    struct Case {
        int32_t percent;
        const char* shown;
    };
    for (const Case& c : {Case{50, "50%"}, Case{5, "5%"}, Case{95, "95%"}, Case{150, ""}, Case{-3, ""}}) {
        SCOPED_TRACE(c.percent);
        (void)sent();
        deliver(kAutoFeedRes, Wire().i8(0).i8(1).i32(c.percent).i8(0));
        PetFeed* feed = openFeed(view);
        ASSERT_NE(feed, nullptr);
        EXPECT_EQ(percentShown(feed), c.shown);
        tapOn(feed->getOkBtn());
        ASSERT_EQ(PetFeed::m_instance, nullptr);
        EXPECT_EQ(PetFeed::feedOption.hpPercent, c.percent);
        std::vector<wire::Request> got = sent();
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].body, request(0, 1, c.percent, 0));
    }
}

} // namespace
