// Item and drop messages that open or fill windows and map nodes, through the real dispatch over
// the shipped program: drops on the map, another player's equipment and the tabs of his window.
#include "HandlerWorld.h"

#include "app/Global.h"
#include "features/items/BagDataManager.h"
#include "features/items/BagItemCell.h"
#include "features/items/DroppingManager.h"
#include "features/items/player_look_detail.h"
#include "features/pets/pet_look_detail.h"
#include "features/quests/NewGuideManager.h"
#include "gfx/CCLabelTTF.h"
#include "hud/MainMenuPage.h"
#include "hud/MainUIPage.h"
#include "net/records/PlayerBattleAgent.h"
#include "roles/Hero.h"
#include "ui/widgets/UDTabBar.h"
#include "world/GMapLayer.h"

namespace handlertest {
namespace {

// Feeds hand-built server messages to the handler and checks the windows, map nodes and follow-up
// requests that come of them. The fixture adds a hero to the shipped program, so that answers
// about players 42 and 43 count as somebody else's. Tests alternate deliver, which pushes a body
// in, with sent, which hands over the requests made since it was last called; a sent left out or
// added changes what the next comparison sees. The open detail window is found through a static
// pointer and the drops through a singleton, so tear-down has to empty both.
constexpr uint32_t kMultiItemInfoRes = 0x8000009Au;
constexpr uint32_t kGetEquipTableRes = 0x80000094u;
constexpr uint32_t kDropAddNotify = 0x00000088u;
constexpr uint32_t kViewPlayerInfoReq = 0x00001E28u;
constexpr uint32_t kDropDelNotify = 0x00000087u;
// Must differ from the players looked at, 42 and 43, or the handler could take their equipment for
// the hero's own.
constexpr int32_t kHeroId = 500;
// An answer carries its request's number with the top bit set: 0x94 is answered by 0x80000094 and,
// below, 0x9A by 0x8000009A.
constexpr uint32_t kEquipTableReq = 0x94u;
constexpr uint32_t kOperateFriendReq = 0x1E26u;
constexpr uint32_t kItemInfoReq = 0x9Au;
constexpr uint32_t kPetQueryReq = 0x201u;

// Another player's information as VIEW_PLAYER_INFO carries it.
Wire playerInfo(int32_t id, const std::string& name, int16_t level, const std::string& gang, int32_t score)
{
    // The fields are read by position, so their order and widths are the contract; one wrong width
    // shifts every value after it. The fixed zeros and empty texts just hold the places of fields
    // that no test here looks at.
    return Wire().i32(id).str(name).i8(1).i32(0).i16(level).str(gang).str("").i8(0).str("").i32(score).i32(0).str("")
        .i8(1).block(std::string(7, '\0'));
}

class ItemWindowHandlersTest : public ShippedHandlerWorld {
protected:
    void SetUp() override
    {
        ShippedHandlerWorld::SetUp();
        // A failed assertion in the base's SetUp only returns from that function, so the hero must
        // not be built on a world that is half there.
        if (HasFatalFailure()) return;
        Hero::makeInstance(std::make_unique<PlayerBattleAgent>())->getInfo()->setId(kHeroId);
    }
    void TearDown() override
    {
        // Windows go first and get a frame to disappear, while the hero and the managers they were
        // filled from still exist.
        root()->closeViews();
        stepFrames(1);
        if (DroppingManager* drops = DroppingManager::existing()) {
            drops->removeAllFromScene();
        }
        DroppingManager::DestoryInstance();
        // Just the drop test builds a map. Its parent holds it, so once it is removed the pointer
        // kept in Global would dangle and is cleared.
        if (m_map != nullptr) {
            m_map->removeFromParent();
            Global::Instance()->setMap(nullptr);
        }
        NewGuideManager::DestoryInstance();
        Hero::clearInstance();
        ShippedHandlerWorld::TearDown();
    }
    BagDataManager* bag() { return BagDataManager::Instance(); }
    GMapLayer* m_map = nullptr;
};

TEST_F(ItemWindowHandlersTest, DropsComeToTheMapWithTheirContainerAndLeaveItOneByOne)
{
    m_map = GMapLayer::create();
    m_map->setMapWidth(3000);
    m_map->setMapHeight(2000);
    sceneHandler()->addChild(m_map, -1);
    Global::Instance()->setMap(m_map);
    Hero::Instance()->setPosition(cocos2d::CCPoint(2900, 1900));

    const int64_t now = Global::Instance()->getServerTime();
    Wire w;
    w.i64(900).i64(100).i64(1500).i8(1).count(2);
    for (int index : {0, 1}) {
        w.i8(index).str("Gold").i32(0).i32(DropItemNode::kCoinIcon).i8(0).i8(0).i8(0).i64(now + 60'000).i64(now + 2000).str("");
    }
    deliver(kDropAddNotify, w);
    const auto* drops = DroppingManager::Instance()->getContainer(900);
    ASSERT_NE(drops, nullptr);
    ASSERT_EQ(drops->size(), 2u);
    for (const auto& [index, drop] : *drops) {
        EXPECT_EQ(drop->getCid(), 900) << int(index);
        EXPECT_EQ(drop->getCopyright(), 1) << int(index);
        EXPECT_EQ(drop->getParent(), m_map) << int(index);
    }

    // Container and index name one drop: index 0 goes while index 1 keeps container 900 alive,
    // which is why the count after the unknown 901 is still 1.
    deliver(kDropDelNotify, Wire().i64(900).i8(0));
    EXPECT_EQ(DroppingManager::Instance()->getItem(900, 0), nullptr);
    EXPECT_NE(DroppingManager::Instance()->getItem(900, 1), nullptr);
    deliver(kDropDelNotify, Wire().i64(901).i8(0));
    EXPECT_EQ(DroppingManager::Instance()->containerCount(), 1u) << "an unknown container changes nothing";
}

TEST_F(ItemWindowHandlersTest, AnotherPlayersEquipmentOpensHisDetailViewWhichHisInformationFills)
{
    // No look was asked for: the answer alone opens the view. An id of -1 stands for an empty
    // slot.
    deliver(kGetEquipTableRes, Wire().i32(42).i64s({-1, -1}));
    player_look_detail* view = player_look_detail::openedView;
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->get_player_id(), 42);
    EXPECT_EQ(view->getItemIds(), (std::vector<int64_t>{-1, -1}));
    ASSERT_NE(dynamic_cast<UDTabBar*>(view->getParent()), nullptr) << "the view is the tab bar's page";
    EXPECT_EQ(view->getParent()->getParent(), root());
    EXPECT_EQ(bag()->getItemIdsInContainer(kContainerEquipment), nullptr) << "not the hero's equipment";

    // A second answer fills the open view again rather than opening another.
    deliver(kGetEquipTableRes, Wire().i32(42).i64s({-1}));
    EXPECT_EQ(player_look_detail::openedView, view);
    EXPECT_EQ(view->getItemIds(), (std::vector<int64_t>{-1}));

    deliver(kViewPlayerInfoReq, playerInfo(42, "Mei", 33, "Wolves", 4567));
    ASSERT_NE(view->getNameLabel(), nullptr);
    EXPECT_STREQ(view->getNameLabel()->getString(), "Mei");
}

// The road through the main menu page: the answer's window is the first tab of a bar that the page
// serves; the pet tab and the detail tab again ask for the same player, and each answer fills the
// window shown at the time.
TEST_F(ItemWindowHandlersTest, TheDetailWindowsTabsAreServedByTheMainMenuPageForTheSamePlayer)
{
    MainMenuPage* menu = hud()->getMainMenuPage();
    ASSERT_NE(menu, nullptr);
    const Wire info = playerInfo(42, "Mei", 33, "Wolves", 4567);
    // The player's answers of one round: worn items, then his information.
    auto answerFor = [&](std::initializer_list<int64_t> worn) {
        // A round is a chain in which each answer triggers the next request: the worn items make
        // the client ask for the information with operation 5. Comparing the whole list of types
        // at each step also catches requests sent twice.
        std::vector<wire::Request> asked = sent();
        ASSERT_EQ(typesOf(asked), (std::vector<uint32_t>{kEquipTableReq}));
        EXPECT_EQ(static_cast<int32_t>(wire::Reader(asked[0].body).u32()), 42);
        deliver(kGetEquipTableRes, Wire().i32(42).i64s(worn));
        asked = sent();
        ASSERT_EQ(typesOf(asked), (std::vector<uint32_t>{kOperateFriendReq}));
        wire::Reader ask(asked[0].body);
        EXPECT_EQ(ask.u8(), 5u);
        EXPECT_EQ(static_cast<int32_t>(ask.u32()), 42);
        deliver(kViewPlayerInfoReq, info);
    };

    player_look_detail::show(42);
    answerFor({7001, -1});
    player_look_detail* view = player_look_detail::openedView;
    ASSERT_NE(view, nullptr);
    auto* bar = dynamic_cast<UDTabBar*>(view->getParent());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getDelegate(), menu);
    EXPECT_EQ(menu->getViewType(), 12);
    EXPECT_STREQ(view->getNameLabel()->getString(), "Mei");
    // The item is asked for by the owner's name as well as by its id, so this request has to wait
    // until the information has brought the name. Slot 1 holds -1 and is not asked about.
    std::vector<wire::Request> asked = sent();
    ASSERT_EQ(typesOf(asked), (std::vector<uint32_t>{kItemInfoReq}));
    wire::Reader itemAsk(asked[0].body);
    EXPECT_EQ(itemAsk.str(), "Mei");
    EXPECT_EQ(static_cast<int64_t>(itemAsk.u64()), 7001);
    // The item's details arrive later and the cell shows it.
    deliver(kMultiItemInfoRes, Wire().i8(0).count(1).i64(7001).i32(11).i8(1).i16(3).i32(2).i8(0).str(""));
    sent();  // the store asks for the item's template
    EXPECT_EQ(view->cellAt(0)->getIdentifier(), 7001);
    // The empty-slot picture of slot n has tag n plus the offset: slot 0 now holds 7001 and hides
    // its own, slot 1 still shows it.
    EXPECT_FALSE(view->getChildByTag(player_look_detail::kEmptySlotTagOffset)->isVisible());
    EXPECT_TRUE(view->getChildByTag(1 + player_look_detail::kEmptySlotTagOffset)->isVisible());

    bar->setTabAtIndexSelected(1);
    auto* pet = dynamic_cast<pet_look_detail*>(bar->getCurNode());
    ASSERT_NE(pet, nullptr);
    EXPECT_EQ(pet->get_player_id(), 42);
    asked = sent();
    ASSERT_EQ(typesOf(asked), (std::vector<uint32_t>{kPetQueryReq}));
    EXPECT_EQ(static_cast<int32_t>(wire::Reader(asked[0].body).u32()), 42);

    bar->setTabAtIndexSelected(0);
    player_look_detail* again = player_look_detail::openedView;
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(bar->getCurNode(), again);
    // The item now sits in slot 1. Its details are already held from the first visit, hence the
    // empty request list at the end of this round.
    answerFor({-1, 7001});
    EXPECT_EQ(player_look_detail::openedView, again) << "the answer fills the tab's window";
    EXPECT_EQ(again->getItemIds(), (std::vector<int64_t>{-1, 7001}));
    EXPECT_STREQ(again->getNameLabel()->getString(), "Mei");
    EXPECT_EQ(again->cellAt(1)->getIdentifier(), 7001) << "a known item shows at once";
    EXPECT_TRUE(sent().empty()) << "nothing to ask for";

    root()->closeViews();
    stepFrames(1);
    EXPECT_EQ(player_look_detail::openedView, nullptr) << "a closed window is gone";
}

// "Look" on two players before the first answer: the window opens on the first answer and shows the
// player asked for last, whose answers come last.
TEST_F(ItemWindowHandlersTest, TwoLooksBeforeTheFirstAnswerShowThePlayerAskedForLast)
{
    player_look_detail::show(42);
    player_look_detail::show(43);
    deliver(kGetEquipTableRes, Wire().i32(42).i64s({-1}));
    deliver(kGetEquipTableRes, Wire().i32(43).i64s({-1, -1}));
    // Both answers, the one for 42 included, lead to a question about 43, so the list holds 43
    // twice. The equipment requests of the two show calls are in the same batch and are passed
    // over by type.
    std::vector<int32_t> asked;
    for (const wire::Request& r : sent()) {
        if (r.type != kOperateFriendReq) continue;
        wire::Reader in(r.body);
        EXPECT_EQ(in.u8(), 5u);
        asked.push_back(static_cast<int32_t>(in.u32()));
    }
    EXPECT_EQ(asked, (std::vector<int32_t>{43, 43})) << "the information of the player asked for last";
    deliver(kViewPlayerInfoReq, playerInfo(43, "Bo", 20, "", 99));
    player_look_detail* view = player_look_detail::openedView;
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->get_player_id(), 43);
    EXPECT_STREQ(view->getNameLabel()->getString(), "Bo") << "the window is not left blank";
    EXPECT_EQ(view->getItemIds(), (std::vector<int64_t>{-1, -1}));
}

} // namespace
} // namespace handlertest
