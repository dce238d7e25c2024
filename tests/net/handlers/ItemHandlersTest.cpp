// Item and drop messages through the real dispatch into the bag store.
#include "HandlerWorld.h"

#include "app/Global.h"
#include "core/CCArray.h"
#include "core/CCNotificationCenter.h"
#include "core/CCNumbers.h"
#include "LayoutBuilder.h"
#include "NpkWriter.h"
#include "UiFrames.h"
#include "app/Strings.h"
#include "features/items/BagDataManager.h"
#include "features/items/DroppingManager.h"
#include "features/quests/NewGuideManager.h"
#include "roles/Hero.h"
#include "resources/ResManager.h"
#include "net/records/PlayerBattleAgent.h"
#include "features/items/player_look_detail.h"
#include "features/items/BagItemCell.h"
#include "features/items/ItemWindows.h"
#include "features/pets/PetWindows.h"
#include "features/pets/pet_look_detail.h"
#include "hud/MainMenuPage.h"
#include "gfx/CCLabelTTF.h"
#include "ui/widgets/UDTabBar.h"
#include "world/GMapLayer.h"

namespace handlertest {
namespace {

constexpr uint32_t kQueryArticleRes = 0x80000030u;
constexpr uint32_t kQueryEquipmentRes = 0x80000031u;
constexpr uint32_t kQueryUseableRes = 0x80000032u;
constexpr uint32_t kQueryKnapsackRes = 0x80000033u;
constexpr uint32_t kMultiItemInfoRes = 0x8000009Au;
constexpr uint32_t kMultiEquipmentInfoRes = 0x8000009Bu;
constexpr uint32_t kGetEquipTableRes = 0x80000094u;
constexpr uint32_t kCellNotifyReq = 0x00000034u;
constexpr uint32_t kUseItemRes = 0x80000037u;
constexpr uint32_t kUnlockCellReq = 0x00000C3Bu;
constexpr uint32_t kDropAddNotify = 0x00000088u;
constexpr uint32_t kViewPlayerInfoReq = 0x00001E28u;
constexpr uint32_t kDropDelNotify = 0x00000087u;
constexpr int32_t kHeroId = 500;
constexpr uint32_t kEquipTableReq = 0x94u;
constexpr uint32_t kOperateFriendReq = 0x1E26u;
constexpr uint32_t kItemInfoReq = 0x9Au;
constexpr uint32_t kPetQueryReq = 0x201u;

// One item record as MULTI_ITEM_INFO_RES carries it.
Wire& item(Wire& w, int64_t id, int32_t article)
{
    return w.i64(id).i32(article).i8(1).i16(3).i32(2).i8(0).str("");
}

// Hears the bag notifications and keeps their payloads' fields.
class BagEvents : public cocos2d::CCObject {
public:
    struct Event {
        int container;
        int index;
        int64_t itemId;
        int64_t previousId;
    };
    BagEvents()
    {
        cocos2d::CCNotificationCenter::sharedNotificationCenter()->addObserver(
            this, callfuncO_selector(BagEvents::bagChanged), BagDataManager::kBagChange, nullptr);
        cocos2d::CCNotificationCenter::sharedNotificationCenter()->addObserver(
            this, callfuncO_selector(BagEvents::itemChanged), BagDataManager::kItemChange, nullptr);
        cocos2d::CCNotificationCenter::sharedNotificationCenter()->addObserver(
            this, callfuncO_selector(BagEvents::guideChecked), Global::kGuideCheckNotification, nullptr);
    }
    ~BagEvents() override { cocos2d::CCNotificationCenter::sharedNotificationCenter()->removeAllObservers(this); }

    std::vector<Event> bag;
    std::vector<int64_t> changedItems;
    std::vector<std::vector<int>> guideChecks;

private:
    void bagChanged(cocos2d::CCObject* object)
    {
        auto* e = dynamic_cast<BagEventObject*>(object);
        ASSERT_NE(e, nullptr);
        bag.push_back({e->getContainerType(), e->getIndex(), e->getItemId(), e->getOrigItemId()});
    }
    void itemChanged(cocos2d::CCObject* object)
    {
        auto* boxed = dynamic_cast<BoxedInt64*>(object);
        ASSERT_NE(boxed, nullptr);
        changedItems.push_back(boxed->getValue());
    }
    void guideChecked(cocos2d::CCObject* object)
    {
        auto* values = dynamic_cast<cocos2d::CCArray*>(object);
        ASSERT_NE(values, nullptr);
        std::vector<int> check;
        for (unsigned i = 0; i < values->count(); ++i) {
            check.push_back(static_cast<cocos2d::CCInteger*>(values->objectAtIndex(i))->getValue());
        }
        guideChecks.push_back(check);
    }
};

class ItemHandlersTest : public HandlerWorld {
protected:
    void SetUp() override
    {
        HandlerWorld::SetUp();
        events = std::make_unique<BagEvents>();
    }
    void TearDown() override
    {
        if (DroppingManager* drops = DroppingManager::existing()) {
            drops->removeAllFromScene();
        }
        DroppingManager::DestoryInstance();
        if (m_map != nullptr) {
            m_map->removeFromParent();
            Global::Instance()->setMap(nullptr);
        }
        events.reset();
        NewGuideManager::DestoryInstance();
        HandlerWorld::TearDown();
    }
    BagDataManager* bag() { return BagDataManager::Instance(); }
    // The detail window's tab titles in the configuration package's string table, and the tab frames.
    void detailTabs(const std::string& titles)
    {
        fixtures::NpkWriter package(27);
        package.add("Strings.plist",
                    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict><key>playerLookDetailTab</key>"
                    "<array>" + titles + "</array></dict></plist>",
                    0x1010);
        std::vector<uint8_t> bytes = package.build();
        writeFile("data/config.cmd", std::string(bytes.begin(), bytes.end()));
        ResManager::shared()->resetNpkData();
        Strings::purgeShared();
        ResManager::registerCCBClass();
        uitest::addFrame(UDTabBar::kNormalFrame, 40, 120);
        uitest::addFrame(UDTabBar::kSelectedFrame, 40, 120);
    }
    std::unique_ptr<BagEvents> events;
    GMapLayer* m_map = nullptr;
};

TEST_F(ItemHandlersTest, TemplatesAreStoredWithTheirOwnFields)
{
    deliver(kQueryArticleRes, Wire()
                                  .i32(11).i8(0).i32(301).i8(2).str("Herb").i32s({4, 5})
                                  .i8(1).i8(7).i32(90).str("ui").i32(66));
    deliver(kQueryEquipmentRes, Wire()
                                    .i32(12).i8(kArticleEquipable).i32(302).i8(3).str("Blade")
                                    .i8(2).i8(1).i32(900).i16(30).i8(4).i8(9).i32(77));
    deliver(kQueryUseableRes, Wire()
                                  .i32(13).i8(kArticleUsable).i32(303).i8(1).str("Potion")
                                  .i8(0).i8(5).i32(10).i16(25).str("drink").i64(3000).i32(99));

    Article* herb = bag()->getNormalArticle(11, false);
    ASSERT_NE(herb, nullptr);
    EXPECT_EQ(herb->getName(), "Herb");
    EXPECT_EQ(herb->getInputNum(), (std::vector<int32_t>{4, 5}));
    EXPECT_EQ(herb->getSellPrice(), 90);
    EXPECT_EQ(herb->getExtraValue(), 66);

    EquipArticle* blade = bag()->getEquipArticle(12, false);
    ASSERT_NE(blade, nullptr);
    EXPECT_EQ(blade->getUseLevel(), 30);
    EXPECT_EQ(blade->getPart(), 4);

    UseableArticle* potion = bag()->getUseableArticle(13, false);
    ASSERT_NE(potion, nullptr);
    EXPECT_EQ(potion->getUseLevel(), 25) << "the closing int32 does not replace the level limit";
    EXPECT_EQ(potion->getCoolDown(), 3000);
    EXPECT_TRUE(sentTypes().empty()) << "no template is asked for again";
}

TEST_F(ItemHandlersTest, ContainerContentsReplaceTheCellsAndAnnounceAWholeContainerChange)
{
    for (int container : {0, 1}) {
        deliver(kQueryKnapsackRes, Wire().i8(container).i64s({-1, 70, -2}));
        std::vector<long long>* cells = bag()->getItemIdsInContainer(static_cast<kItemsContainerType>(container));
        ASSERT_NE(cells, nullptr) << container;
        EXPECT_EQ(*cells, (std::vector<long long>{-1, 70, -2})) << container;
    }
    ASSERT_EQ(events->bag.size(), 2u);
    for (const BagEvents::Event& e : events->bag) {
        EXPECT_EQ(e.index, -1);
        EXPECT_EQ(e.itemId, -1);
        EXPECT_EQ(e.previousId, -1);
    }
    EXPECT_EQ(events->bag[0].container, 0);
    EXPECT_EQ(events->bag[1].container, 1);

    Hero::makeInstance(std::make_unique<PlayerBattleAgent>())->getInfo()->setId(kHeroId);
    deliver(kGetEquipTableRes, Wire().i32(kHeroId).i64s({81, -1}));
    deliver(kGetEquipTableRes, Wire().i32(kHeroId + 1).i64s({99}));
    EXPECT_EQ(*bag()->getItemIdsInContainer(kContainerEquipment), (std::vector<long long>{81, -1}))
        << "another player's equipment is not the hero's";
}

TEST_F(ItemHandlersTest, ItemRecordsGoToTheStoreForKnownKindsOnly)
{
    struct Case {
        const char* name;
        int kind;
        bool stored;
        bool announced;
    };
    const Case cases[] = {
        {"first load", 0, true, false},
        {"new items", 1, true, false},
        {"changed items", 2, true, true},
        {"kind 3", 3, true, false},
        {"kind above 3", 4, false, false},
        {"negative kind", -1, false, false},
    };
    int64_t id = 1000;
    for (const Case& c : cases) {
        events->changedItems.clear();
        Wire w;
        w.i8(c.kind).count(2);
        item(w, id, 11);
        item(w, id + 1, 12);
        deliver(kMultiItemInfoRes, w);
        EXPECT_EQ(bag()->getItem(id) != nullptr, c.stored) << c.name;
        EXPECT_EQ(bag()->getItem(id + 1) != nullptr, c.stored) << c.name;
        EXPECT_EQ(events->changedItems, c.announced ? (std::vector<int64_t>{id, id + 1}) : std::vector<int64_t>{}) << c.name;
        id += 10;
    }

    // The equipment form: no use time, four values of its own before the text.
    deliver(kMultiEquipmentInfoRes, Wire().i8(2).count(1).i64(2000).i32(12).i8(0).i16(1).i8(0)
                                        .i8(5).i32(40).i8(3).i8(1).str("forged"));
    auto* equip = dynamic_cast<EquipItem*>(bag()->getItem(2000));
    ASSERT_NE(equip, nullptr);
    EXPECT_EQ(equip->strengthenLevel, 5);
    EXPECT_EQ(equip->description, "forged");
    EXPECT_EQ(events->changedItems.back(), 2000);
}

TEST_F(ItemHandlersTest, ACellChangeReportsThePreviousItemAndTellsTheTutorialWhatWasThere)
{
    deliver(kQueryKnapsackRes, Wire().i8(0).i64s({-1, 70}));
    Wire w;
    w.i8(0).count(1);
    item(w, 70, 11);
    deliver(kMultiItemInfoRes, w);
    events->bag.clear();
    events->guideChecks.clear();

    deliver(kCellNotifyReq, Wire().i8(0).i32(1).i64(-1));
    EXPECT_EQ(*bag()->getItemIdsInContainer(kContainerBag), (std::vector<long long>{-1, -1}));
    ASSERT_EQ(events->bag.size(), 1u);
    EXPECT_EQ(events->bag[0].container, 0);
    EXPECT_EQ(events->bag[0].index, 1);
    EXPECT_EQ(events->bag[0].itemId, -1);
    EXPECT_EQ(events->bag[0].previousId, 70);
    ASSERT_FALSE(Global::Instance()->isFinishAllGuide());
    ASSERT_EQ(events->guideChecks.size(), 1u) << "the emptied cell's item is checked";
    EXPECT_EQ(events->guideChecks[0], (std::vector<int>{BagDataManager::kGuideCheckItem, 11}));

    // A cell outside the container changes nothing but is still announced.
    deliver(kCellNotifyReq, Wire().i8(0).i32(9).i64(70));
    EXPECT_EQ(events->bag.back().previousId, -1);
    EXPECT_EQ(*bag()->getItemIdsInContainer(kContainerBag), (std::vector<long long>{-1, -1}));
}

TEST_F(ItemHandlersTest, AGoodUseEndsTheCoolDownAndGridOpeningIsForTheBagOnly)
{
    deliver(kQueryUseableRes, Wire()
                                  .i32(13).i8(kArticleUsable).i32(303).i8(1).str("Potion")
                                  .i8(0).i8(5).i32(10).i16(1).str("").i64(60'000).i32(0));
    bag()->makeArticleCold(13);
    ASSERT_TRUE(bag()->isUseableArticleColding(13));
    deliver(kUseItemRes, Wire().i32(13).i8(0));
    EXPECT_TRUE(bag()->isUseableArticleColding(13)) << "a failed use keeps the cool-down";
    deliver(kUseItemRes, Wire().i32(13).i8(1));
    EXPECT_FALSE(bag()->isUseableArticleColding(13));

    notes().listen(BagDataManager::kCurOpeningGrid);
    deliver(kUnlockCellReq, Wire().i8(0).i16(30).i32(2).i32(120).i16s({5, 7}));
    EXPECT_EQ(bag()->getOpeningGridIndex(), 30);
    EXPECT_EQ(bag()->getOpeningGridEndTime(), Global::Instance()->getServerTime() + 120'000);
    EXPECT_EQ(bag()->getOpenGridPriceByNum(2), 12);
    deliver(kUnlockCellReq, Wire().i8(1).i16(40).i32(2).i32(120).i16s({1}));
    EXPECT_EQ(bag()->getOpeningGridIndex(), 30) << "the depot has no timed opening";
    deliver(kUnlockCellReq, Wire().i8(0).i16(30).i32(2).i32(0).i16s({5}));
    EXPECT_EQ(bag()->getOpeningGridIndex(), -1);
    EXPECT_TRUE(bag()->getOpeningGridPrices().empty());
    EXPECT_EQ(notes().count(BagDataManager::kCurOpeningGrid), 2);
}

TEST_F(ItemHandlersTest, DropsComeToTheMapWithTheirContainerAndLeaveItOneByOne)
{
    uitest::addFrame(DropItemNode::kCoinFrame, 30, 30);
    m_map = GMapLayer::create();
    m_map->setMapWidth(3000);
    m_map->setMapHeight(2000);
    sceneHandler()->addChild(m_map, -1);
    Global::Instance()->setMap(m_map);
    Hero::makeInstance(std::make_unique<PlayerBattleAgent>())->setPosition(cocos2d::CCPoint(2900, 1900));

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

    deliver(kDropDelNotify, Wire().i64(900).i8(0));
    EXPECT_EQ(DroppingManager::Instance()->getItem(900, 0), nullptr);
    EXPECT_NE(DroppingManager::Instance()->getItem(900, 1), nullptr);
    deliver(kDropDelNotify, Wire().i64(901).i8(0));
    EXPECT_EQ(DroppingManager::Instance()->containerCount(), 1u) << "an unknown container changes nothing";
}

TEST_F(ItemHandlersTest, AnotherPlayersEquipmentOpensHisDetailViewWhichHisInformationFills)
{
    // The tab titles come from the string table in the configuration package.
    detailTabs("<string>Detail</string>");
    LayoutNode layout(player_look_detail::kClassName);
    layout.contentSize(600, 400)
        .child(LayoutNode("CCLabelTTF").member("name"))
        .child(LayoutNode("CCLabelBMFont").member("level"))
        .child(LayoutNode("CCLabelTTF").member("gangName"))
        .child(LayoutNode("CCLabelTTF").member("_equipScore"))
        .child(LayoutNode("CCNode").member("roleImageBg").contentSize(100, 200))
        .child(LayoutNode("UDButton").member("close").tag(99).contentSize(30, 30));
    for (int i = 0; i < player_look_detail::kCellCount; ++i) {
        layout.child(LayoutNode("BagItemCell").tag(i).contentSize(60, 60).position(40.f + 50 * i, 60));
        layout.child(LayoutNode("CCNode").tag(i + player_look_detail::kEmptySlotTagOffset));
    }
    writeFile("ccb/player/player_look_detail.ccbi", LayoutBuilder(layout).text());
    Hero::makeInstance(std::make_unique<PlayerBattleAgent>())->getInfo()->setId(kHeroId);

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

    deliver(kViewPlayerInfoReq, Wire().i32(42).str("Mei").i8(1).i32(0).i16(33).str("Wolves").str("").i8(0).str("")
                                    .i32(4567).i32(0).str("").i8(1).block(std::string(7, '\0')));
    EXPECT_STREQ(view->getNameLabel()->getString(), "Mei");
    expectLogLines();
}

// The road through the main menu page: the answer's window is the first tab of a bar that the page
// serves; the pet tab and the detail tab again ask for the same player, and each answer fills the
// window shown at the time.
TEST_F(ItemHandlersTest, TheDetailWindowsTabsAreServedByTheMainMenuPageForTheSamePlayer)
{
    detailTabs("<string>Detail</string><string>Pet</string>");
    registerPetWindows();
    registerItemWindows();
    for (const char* path : {"ccb/player/player_look_detail.ccbi", "ccb/player/pet_look_detail.ccbi", "ccb/ccb/MainMenuPage.ccbi"}) {
        useShippedLayout(path);
    }
    Hero::makeInstance(std::make_unique<PlayerBattleAgent>())->getInfo()->setId(kHeroId);
    MainMenuPage* menu = MainMenuPage::createFromLayout();
    ASSERT_NE(menu, nullptr);
    hud()->addChild(menu);
    const Wire info = Wire().i32(42).str("Mei").i8(1).i32(0).i16(33).str("Wolves").str("").i8(0).str("").i32(4567)
                          .i32(0).str("").i8(1).block(std::string(7, '\0'));
    // The player's answers of one round: worn items, then his information.
    auto answerFor = [&](std::initializer_list<int64_t> worn) {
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
    std::vector<wire::Request> asked = sent();
    ASSERT_EQ(typesOf(asked), (std::vector<uint32_t>{kItemInfoReq}));
    wire::Reader itemAsk(asked[0].body);
    EXPECT_EQ(itemAsk.str(), "Mei");
    EXPECT_EQ(static_cast<int64_t>(itemAsk.u64()), 7001);
    // The item's details arrive later and the cell shows it.
    Wire items;
    items.i8(0).count(1);
    item(items, 7001, 11);
    deliver(kMultiItemInfoRes, items);
    sent();  // the store asks for the item's template
    EXPECT_EQ(view->cellAt(0)->getIdentifier(), 7001);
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
    answerFor({-1, 7001});
    EXPECT_EQ(player_look_detail::openedView, again) << "the answer fills the tab's window";
    EXPECT_EQ(again->getItemIds(), (std::vector<int64_t>{-1, 7001}));
    EXPECT_STREQ(again->getNameLabel()->getString(), "Mei");
    EXPECT_EQ(again->cellAt(1)->getIdentifier(), 7001) << "a known item shows at once";
    EXPECT_TRUE(sent().empty()) << "nothing to ask for";

    root()->closeViews();
    stepFrames(1);
    EXPECT_EQ(player_look_detail::openedView, nullptr) << "a closed window is gone";
    menu->removeFromParent();
    expectLogLines();
}

// "Look" on two players before the first answer: the window opens on the first answer and shows the
// player asked for last, whose answers come last.
TEST_F(ItemHandlersTest, TwoLooksBeforeTheFirstAnswerShowThePlayerAskedForLast)
{
    detailTabs("<string>Detail</string>");
    useShippedLayout("ccb/player/player_look_detail.ccbi");
    Hero::makeInstance(std::make_unique<PlayerBattleAgent>())->getInfo()->setId(kHeroId);

    player_look_detail::show(42);
    player_look_detail::show(43);
    deliver(kGetEquipTableRes, Wire().i32(42).i64s({-1}));
    deliver(kGetEquipTableRes, Wire().i32(43).i64s({-1, -1}));
    std::vector<int32_t> asked;
    for (const wire::Request& r : sent()) {
        if (r.type != kOperateFriendReq) continue;
        wire::Reader in(r.body);
        EXPECT_EQ(in.u8(), 5u);
        asked.push_back(static_cast<int32_t>(in.u32()));
    }
    EXPECT_EQ(asked, (std::vector<int32_t>{43, 43})) << "the information of the player asked for last";
    deliver(kViewPlayerInfoReq, Wire().i32(43).str("Bo").i8(1).i32(0).i16(20).str("").str("").i8(0).str("").i32(99)
                                    .i32(0).str("").i8(1).block(std::string(7, '\0')));
    player_look_detail* view = player_look_detail::openedView;
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->get_player_id(), 43);
    EXPECT_STREQ(view->getNameLabel()->getString(), "Bo") << "the window is not left blank";
    EXPECT_EQ(view->getItemIds(), (std::vector<int64_t>{-1, -1}));
    root()->closeViews();
    stepFrames(1);
    expectLogLines();
}

} // namespace
} // namespace handlertest
