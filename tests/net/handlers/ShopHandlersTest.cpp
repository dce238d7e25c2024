// Shop, stall and player-shop answers into the shop, pet and bag stores, and their alerts.
#include "HandlerWorld.h"

#include "features/items/BagDataManager.h"
#include "features/pets/PetDataManager.h"
#include "features/trade/npcshop/npc_shop_buy_panel.h"
#include "features/trade/shop/shop_manager.h"
#include "core/CCArray.h"
#include "resources/ResManager.h"
#include "ui/UIHandle.h"
#include "ui/AlertView.h"

namespace handlertest {
namespace {

// Delivers shop, stall and player-shop messages through the dispatch over the shipped program,
// then reads the outcome from the shop, bag and pet singletons, the alert queue and the open
// windows. Steps within a test build on each other: goods are listed before one is deleted, bag
// items exist before they are priced, and a pet is owned before it goes on a stall. The alert
// queue is destroyed between steps so that each check sees only its own alerts.
constexpr uint32_t kMultiItemInfoRes = 0x8000009Au;
constexpr uint32_t kShopCargoListRes = 0x80000220u;
constexpr uint32_t kFortuneCargoListRes = 0x80000235u;
constexpr uint32_t kItemDetailRes = 0x80000222u;
constexpr uint32_t kDeleteGoodsReq = 0x00000224u;
constexpr uint32_t kShopWindowInfoReq = 0x00000225u;
constexpr uint32_t kStallUpdateRes = 0x80000227u;
constexpr uint32_t kPlayerShopCommodityRes = 0x80000855u;
constexpr uint32_t kEditCommodityRes = 0x80000856u;
constexpr uint32_t kMyShopOperateRes = 0x80000860u;
constexpr uint32_t kGoldIngotShopRes = 0x80000226u;
constexpr int8_t kPlayerShopContainer = 50;

// Appends one goods entry to the caller's message, with only id and name varying. It returns the
// same Wire, so a caller can add trailing fields, as the fortune list does with one more byte.
Wire& goods(Wire& w, int64_t id, const std::string& name)
{
    return w.i64(id).i32(11).str(name).str("res").i32(1).i32(30).i8(2).i8(0).i32(5).i32(6).i8(3);
}

class ShopHandlersTest : public ShippedHandlerWorld {
protected:
    void TearDown() override
    {
        // These stores are singletons that would carry goods, alerts and pets into the next test,
        // so they go before the world itself is torn down.
        shop_manager::DestoryInstance();
        GameAlert::DestoryInstance();
        PetDataManager::DestoryInstance();
        ShippedHandlerWorld::TearDown();
    }
    shop_manager* shops() { return shop_manager::Instance(); }
    bool openBuyPanel()
    {
        cocos2d::CCObject* child = nullptr;
        // Looks for the panel by its type among the window root's direct children; a panel nested
        // deeper would not be found.
        CCARRAY_FOREACH(UIHandle::Instance()->getChildren(), child) {
            if (dynamic_cast<npc_shop_buy_panel*>(child) != nullptr) return true;
        }
        return false;
    }
    BagDataManager* bag() { return BagDataManager::Instance(); }
    std::vector<std::string> alerts()
    {
        std::vector<std::string> texts;
        // Copies the texts in queue order and leaves the queue as it is, so older alerts stay
        // visible until AlertView is destroyed.
        for (const AlertMsg& m : AlertView::Instance()->queue()) texts.push_back(m.text);
        return texts;
    }
};

TEST_F(ShopHandlersTest, GoodsListsGoToTheShopStore)
{
    Wire list;
    // The header holds shop id 7, refresh rate 4 and the entry count, which must equal the number
    // of goods calls below.
    list.i32(7).i8(4).count(3);
    goods(list, 101, "Herb");
    goods(list, 102, "Blade");
    goods(list, 103, "Potion");
    deliver(kShopCargoListRes, list);
    ASSERT_NE(shops()->get_shop_data(7), nullptr);
    ASSERT_EQ(shops()->get_shop_data(7)->size(), 3u);
    EXPECT_EQ(shops()->get_shop_data(7)->at(1)->name, "Blade");
    EXPECT_EQ(shops()->getRefreshRate(), 4);

    // Id 999 is not in the shop and must not disturb the rest: only 102 goes, three entries become
    // two, and 103 moves up to index 1.
    deliver(kDeleteGoodsReq, Wire().i32(7).i64s({102, 999}));
    ASSERT_EQ(shops()->get_shop_data(7)->size(), 2u);
    EXPECT_EQ(shops()->get_shop_data(7)->at(1)->commodityId, 103);

    // The fortune shop's list is for its window alone, which is not open.
    Wire fortune;
    // This header has two more numbers before the count than the plain list. Its id 8 and rate 1
    // differ from the earlier 7 and 4, so a write to the store would show.
    fortune.i32(8).i8(1).i32(50).i32(2).i32(10).count(1);
    goods(fortune, 201, "Charm").i8(1);
    deliver(kFortuneCargoListRes, fortune);
    EXPECT_EQ(shops()->get_shop_data(8), nullptr);
    EXPECT_EQ(shops()->getRefreshRate(), 4);

    deliver(kItemDetailRes, Wire().i64(101).str("Heals a little."));
    ASSERT_NE(shops()->get_wait_data(101), nullptr);
    EXPECT_EQ(shops()->get_wait_data(101)->text, "Heals a little.");
    // The detail message carries only an id and a text, so the icon id stays at -1.
    EXPECT_EQ(shops()->get_wait_data(101)->iconId, -1);

    // The shop window's settings, then the main page opens the shop's buy panel.
    deliver(kShopWindowInfoReq, Wire().i32(7).str("Grocer").i8(0).i8(3).i32(4401).str("Jade").i32(55));
    // The numbers in the message all differ, so two swapped fields would fail one of these checks.
    EXPECT_EQ(shops()->getShopID(), 7);
    EXPECT_EQ(shops()->getShopName(), "Grocer");
    EXPECT_TRUE(openBuyPanel());
    EXPECT_EQ(shops()->getSecret(), 0);
    EXPECT_EQ(shops()->get_pay_order(), 3);
    EXPECT_EQ(shops()->get_article_id(), 4401);
    EXPECT_EQ(shops()->get_icon_id(), 55);
    EXPECT_EQ(shops()->getCurrencyArticleName(), "Jade");
}

TEST_F(ShopHandlersTest, PlayerShopPricesAndAnswers)
{
    Wire items;
    items.i8(0).count(2);
    // Both items must be in the bag first, since the prices that follow are read back from the
    // bag's own records.
    for (int64_t id : {301, 302}) items.i64(id).i32(11).i8(1).i16(3).i32(2).i8(0).str("");
    deliver(kMultiItemInfoRes, items);

    // Lists 302 before 301, the reverse of how the items arrived, to show that the container keeps
    // the order of this message.
    deliver(kPlayerShopCommodityRes, Wire().i32(0).i8(kPlayerShopContainer).count(2).i64(302).i32(80).i64(301).i32(40));
    EXPECT_EQ(*bag()->getItemIdsInContainer(static_cast<kItemsContainerType>(kPlayerShopContainer)),
              (std::vector<long long>{302, 301}));
    EXPECT_EQ(bag()->getItem(301)->shopPrice, 40);
    EXPECT_EQ(bag()->getItem(302)->shopPrice, 80);

    struct Case { const char* name; int8_t result; const char* text; int32_t priceAfter; std::vector<std::string> alerts; };
    // The cases share item 302 and must run in this order. Both messages carry price 95: the
    // refusal leaves the 80 set above and shows its reason, then the acceptance stores 95 and,
    // with an empty text, raises no alert.
    for (const Case& c : {Case{"refused with a reason", 0, "Price too high", 80, {"Price too high"}},
                          Case{"accepted quietly", 1, "", 95, {}}}) {
        SCOPED_TRACE(c.name);
        AlertView::DestoryInstance();
        deliver(kEditCommodityRes, Wire().i8(c.result).str(c.text).i64(302).i32(95));
        EXPECT_EQ(bag()->getItem(302)->shopPrice, c.priceAfter);
        EXPECT_EQ(alerts(), c.alerts);
    }
    AlertView::DestoryInstance();
    deliver(kMyShopOperateRes, Wire().i8(1).str("Shop opened"));
    EXPECT_EQ(alerts(), (std::vector<std::string>{"Shop opened"}));

    // Asked to buy ingots first: the question whose confirm opens the store.
    AlertView::DestoryInstance();
    deliver(kGoldIngotShopRes, Wire().str("Buy ingots?"));
    // Has to stop the test when the queue is empty, because the next line takes its front element.
    ASSERT_EQ(alerts(), (std::vector<std::string>{"Buy ingots?"}));
    EXPECT_EQ(AlertView::Instance()->queue().front().notification, GameAlert::kShoppingNotification);
}

TEST_F(ShopHandlersTest, StalledPetsTakeTheirFlagAndPrice)
{
    Pet pet;
    pet.setId(41);
    PetDataManager::Instance()->addPet(pet);
    // The pet's id sits in the low 32 bits of the entry id.
    const int64_t entry = (int64_t{9} << 32) | 41;
    // The leading 0 marks a pet entry and the last number puts it on the stall. With 9 in the high
    // half the entry id is 38654705705, so the pet is found only if the high bits are dropped.
    deliver(kStallUpdateRes, Wire().i8(0).i64(entry).i32(0).i32(500).i32(1));
    ASSERT_NE(PetDataManager::Instance()->getPet(41), nullptr);
    EXPECT_TRUE(PetDataManager::Instance()->getPet(41)->getOnStall());
    EXPECT_EQ(PetDataManager::Instance()->getPet(41)->getStallPrice(), 500);

    // The message still carries 500, but taking the pet off the stall resets its stored price to
    // 0.
    deliver(kStallUpdateRes, Wire().i8(0).i64(entry).i32(0).i32(500).i32(0));
    EXPECT_FALSE(PetDataManager::Instance()->getPet(41)->getOnStall());
    EXPECT_EQ(PetDataManager::Instance()->getPet(41)->getStallPrice(), 0);

    // A pet the hero does not own, and a goods entry, change no pet.
    deliver(kStallUpdateRes, Wire().i8(0).i64(77).i32(0).i32(500).i32(1));
    // Reuses the pet's own id 41 with a leading 1, so only the entry kind keeps the pet from being
    // flagged.
    deliver(kStallUpdateRes, Wire().i8(1).i64(41).i32(0).i32(500).i32(1));
    EXPECT_FALSE(PetDataManager::Instance()->getPet(41)->getOnStall());
}

} // namespace
} // namespace handlertest
