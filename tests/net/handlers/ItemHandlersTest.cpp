// Item messages through the real dispatch into the bag store (the ones that open windows or put
// drops on the map are in ItemWindowHandlersTest.cpp, over the shipped program).
#include "HandlerWorld.h"

#include "app/Global.h"
#include "core/CCArray.h"
#include "core/CCNotificationCenter.h"
#include "core/CCNumbers.h"
#include "app/Strings.h"
#include "features/items/BagDataManager.h"
#include "features/quests/NewGuideManager.h"
#include "roles/Hero.h"
#include "net/records/PlayerBattleAgent.h"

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
constexpr int32_t kHeroId = 500;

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
        events.reset();
        NewGuideManager::DestoryInstance();
        HandlerWorld::TearDown();
    }
    BagDataManager* bag() { return BagDataManager::Instance(); }
    std::unique_ptr<BagEvents> events;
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

} // namespace
} // namespace handlertest
