// The demo world's answers to the welfare, activity, recharge, VIP and shop windows, read by the
// client's own decoders and handlers through the real dispatch: a field out of place on the
// service's side would leave a window empty or waiting in the tour.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "FeatureAnswers.h"
#include "HandlerWorld.h"
#include "ShopAnswers.h"
#include "features/activities/ActiveMgr.h"
#include "features/activities/VIPManager.h"
#include "features/activities/WelfareManager.h"
#include "features/activities/recharge_data_manager.h"
#include "features/items/BagDataManager.h"
#include "features/trade/shop/shop_manager.h"
#include "net/messages/ActivityMessages.h"
#include "roles/Hero.h"
#include "ui/AlertView.h"

namespace handlertest {
namespace {

wire::Request requestOf(uint32_t type, const wire::Bytes& body = {}) {
    wire::Request request;
    request.type = type;
    request.body = body;
    return request;
}

// The cast keeps the bit pattern, so a negative value would go out in two's complement form.
wire::Bytes int32Body(int32_t value) {
    wire::Bytes b;
    wire::put32(b, static_cast<uint32_t>(value));
    return b;
}

// The game's handler, noting the mall offers it is given (the mall itself takes them only while open).
class OfferNotingHandler : public MessageHandler {
public:
    // Both maps are cleared first, so they hold the latest answer alone and not a mix of several.
    // The offers are read before the base handler is called, because it receives the vectors by
    // non-const reference and may move the offers out of them.
    void handle_GET_ACTIVITY_SHOP_RES(std::vector<std::unique_ptr<ActivityComodity>>& quantity,
                                      std::vector<std::unique_ptr<ActivityComodity>>& timed) override {
        soldOf.clear();
        for (const auto& offer : quantity) soldOf[offer->value1] = offer->value7;
        timedLeft.clear();
        for (const auto& offer : timed) timedLeft[offer->value1] = offer->extraValue;
        MessageHandler::handle_GET_ACTIVITY_SHOP_RES(quantity, timed);
    }
    std::map<int32_t, int32_t> soldOf;     // quantity offer id -> sold count
    std::map<int32_t, int32_t> timedLeft;  // timed offer id -> seconds left
};

// Feature answers go through the inherited handler and shop answers through the noting one. What
// they leave behind is then read from the client's singletons, which outlive a single test body.
class DemoAnswersTest : public ShippedHandlerWorld {
protected:
    // The singletons are dropped before the base teardown so that no test starts with the goods,
    // awards or hero of the one before. After this the pointer heroWith returned is no longer
    // valid.
    void TearDown() override {
        Hero::clearInstance();
        shop_manager::DestoryInstance();
        BagDataManager::DestoryInstance();
        AlertView::DestoryInstance();
        ActiveMgr::DestoryInstance();
        VIPManager::DestoryInstance();
        WelfareManager::DestoryInstance();
        recharge_data_manager::DestoryInstance();
        ShippedHandlerWorld::TearDown();
    }
    // Every answer of one request through the dispatch; false when the service gave none.
    bool answer(const wire::Request& request) {
        // The service gives an optional list: no value for a request that is not its own, an empty
        // list for one it recognises but cannot serve. Both count as false here, so a test that
        // must tell them apart calls the service directly.
        const auto answers = demo::featureAnswers(request);
        if (!answers || answers->empty()) return false;
        for (const demo::FeatureAnswer& a : *answers) {
            dispatch(handler, a.type, std::vector<char>(a.payload.begin(), a.payload.end()));
        }
        return true;
    }
    // The same for a shop request of the hero whose shop state it is.
    bool shopAnswer(const wire::Request& request, demo::ShopState& state) {
        // The state is passed by reference and keeps the effect of each buy, so the order of
        // requests within a test matters.
        const auto answers = demo::shopAnswers(request, state);
        if (!answers || answers->empty()) return false;
        for (const demo::FeatureAnswer& a : *answers) {
            dispatch(shops, a.type, std::vector<char>(a.payload.begin(), a.payload.end()));
        }
        return true;
    }
    // The hero with the money the service's purse starts from, as its hero record carries it.
    static const PlayerBattleAgent* heroWith(const demo::Purse& purse) {
        // The amounts are copied once, here. Any later match between hero and purse must therefore
        // come from the dispatched answers, not from shared storage. The returned pointer belongs
        // to the Hero singleton.
        auto record = std::make_unique<PlayerBattleAgent>();
        record->setGoldingot(purse.goldingot);
        record->setGoldingotBind(purse.goldingotBind);
        record->setGoldcoin(purse.goldcoin);
        return Hero::makeInstance(std::move(record))->getInfo();
    }
    OfferNotingHandler shops;
};

// The goods id is 64 bits wide between two 32-bit fields, so a full body is 4 + 8 + 4 = 16 bytes.
// The order and widths must match what the service reads.
wire::Bytes buyBody(int32_t shopId, int64_t goodsId, int32_t count) {
    wire::Bytes b;
    wire::put32(b, static_cast<uint32_t>(shopId));
    wire::put64(b, static_cast<uint64_t>(goodsId));
    wire::put32(b, static_cast<uint32_t>(count));
    return b;
}

// The list kind is a single byte at the end: 0 goes with the quantity offers below, 1 with the
// timed ones.
wire::Bytes offerBody(int32_t offerId, int32_t count, int8_t listKind) {
    wire::Bytes b;
    wire::put32(b, static_cast<uint32_t>(offerId));
    wire::put32(b, static_cast<uint32_t>(count));
    wire::put8(b, static_cast<uint8_t>(listKind));
    return b;
}

TEST_F(DemoAnswersTest, TheClientReadsEveryAnswerAsTheServersOwn) {
    ActiveMgr* awards = ActiveMgr::Instance();
    // The award ids checked next are the type followed by a two-digit place: 20003 and 01 give
    // 2000301.
    ASSERT_TRUE(answer(requestOf(0x911, int32Body(20003))));
    EXPECT_EQ(awards->getActiveCountForType(20003), 7) << "a week of login rewards";
    EXPECT_EQ(awards->getActiveState(2000301), 1) << "today's is claimable";
    EXPECT_EQ(awards->getActiveState(2000302), 0);
    ASSERT_TRUE(answer(requestOf(0x912, int32Body(2000301))));
    EXPECT_EQ(awards->getAwardCountForActiveId(2000301), 3) << "money and an article";

    ASSERT_TRUE(answer(requestOf(0x810)));
    VIPManager* vip = VIPManager::Instance();
    EXPECT_NE(vip->getVipInfoByLevel(1), nullptr);
    EXPECT_EQ(vip->getNextVipLevel(), 1);
    EXPECT_EQ(vip->getNextRechargeGoldingot(), 60);

    ASSERT_TRUE(answer(requestOf(0x300)));
    EXPECT_EQ(WelfareManager::Instance()->getVipWelfareCount(), 3);
    // The strip's packages hold articles of the item table, each with its icon.
    const Welfare* gift = WelfareManager::Instance()->getWelfare("newcomerGift2");
    ASSERT_NE(gift, nullptr);
    // The sizes are asserted before anything is indexed. The two lists run in parallel, so icon 0
    // belongs to item 0.
    ASSERT_EQ(gift->itemIds.size(), 2u);
    ASSERT_EQ(gift->fallbackIconIds.size(), 2u);
    const demo::DemoArticle* item = demo::demoArticle(gift->itemIds[0]);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(gift->fallbackIconIds[0], item->icon);

    wire::Bytes appId;
    wire::putString(appId, "1");
    ASSERT_TRUE(answer(requestOf(0x800, appId)));
    EXPECT_EQ(recharge_data_manager::Instance()->getDataSize(), 4);
}

TEST_F(DemoAnswersTest, TheShopsSellFromTheItemTableAndABuyCostsTheHerosOwnMoney) {
    demo::ShopState state;
    const PlayerBattleAgent* hero = heroWith(state.purse);

    // The bound-ingot tab's first shop: goods of the item table, priced in bound ingots.
    ASSERT_TRUE(shopAnswer(requestOf(0x220, int32Body(20)), state));
    // This list belongs to the shop manager, and the reference taken from it below is used until
    // the refused buys are done. Requesting shop 20 again in between could replace the list and
    // leave that reference dangling.
    shop_manager::GoodsList* goods = shop_manager::Instance()->get_shop_data(20);
    ASSERT_NE(goods, nullptr);
    ASSERT_EQ(goods->size(), 3u);
    const GameCommodity& first = *goods->front();
    EXPECT_EQ(first.currencyType, 6);
    const demo::DemoArticle* sold = demo::demoArticle(first.articleId);
    ASSERT_NE(sold, nullptr) << "an article of the item table";
    EXPECT_EQ(first.name, sold->name);
    EXPECT_EQ(first.count, sold->icon) << "the icon until the article is held";
    ASSERT_TRUE(shopAnswer(requestOf(0x30, int32Body(sold->id)), state));
    Article* article = BagDataManager::Instance()->getArticleById(sold->id, false);
    ASSERT_NE(article, nullptr);
    EXPECT_EQ(article->getIcon(), sold->icon);
    EXPECT_EQ(article->getColorType(), sold->colour);
    // An unknown article gives no answer at all, while an unknown shop still gets one, with an
    // empty list. The window then finds a list for shop 77 instead of a null pointer.
    EXPECT_FALSE(shopAnswer(requestOf(0x30, int32Body(424242)), state)) << "no such article";
    EXPECT_TRUE(shopAnswer(requestOf(0x220, int32Body(77)), state)) << "a shop of nothing answers empty";
    ASSERT_NE(shop_manager::Instance()->get_shop_data(77), nullptr);
    EXPECT_TRUE(shop_manager::Instance()->get_shop_data(77)->empty());

    // Buying through the request the buy box sends: the money goes, and the client hears of it.
    const int32_t bound = state.purse.goldingotBind;
    // Two pieces must cost exactly twice the real price. The purse shows that the service charged
    // it, the hero that the client was told.
    ASSERT_TRUE(shopAnswer(requestOf(0x221, buyBody(20, first.commodityId, 2)), state));
    EXPECT_EQ(state.purse.goldingotBind, bound - 2 * first.realPrice);
    EXPECT_EQ(hero->getGoldingotBind(), state.purse.goldingotBind);
    struct Refused {
        wire::Bytes body;
        const char* why;
    };
    // Each refusal is still answered, so the client is not left waiting, and the balance must stay
    // at its value after the first buy. By their labels 1000 fails on the count and 999 on the
    // money, which needs 999 times the price to exceed the bound ingots left.
    for (const Refused& c : {Refused{buyBody(20, first.commodityId, 1000), "more than one buy takes"},
                             Refused{buyBody(20, first.commodityId, 0), "none"},
                             Refused{buyBody(20, 999999, 1), "goods the shop does not sell"},
                             Refused{buyBody(21, first.commodityId, 1), "goods of another shop"},
                             Refused{buyBody(20, first.commodityId, 999), "more than the purse holds"}}) {
        ASSERT_TRUE(shopAnswer(requestOf(0x221, c.body), state)) << c.why;
        EXPECT_EQ(hero->getGoldingotBind(), bound - 2 * first.realPrice) << c.why;
    }
    // The loop watched the hero's side; this shows that the service's purse was not charged
    // either.
    EXPECT_EQ(state.purse.goldingotBind, hero->getGoldingotBind());

    // The mall's offers; a bought quantity offer counts as sold, in the hero's ingots.
    ASSERT_TRUE(shopAnswer(requestOf(0x904), state));
    // The sizes come first because operator[] on a map would quietly insert a zero for a missing
    // offer id.
    ASSERT_EQ(shops.soldOf.size(), 2u);
    ASSERT_EQ(shops.timedLeft.size(), 2u);
    // Two days and one hour: 172800 + 3600 = 176400 seconds.
    EXPECT_EQ(shops.timedLeft[3], 2 * 86400 + 3600);
    const int32_t soldBefore = shops.soldOf[2];
    const int32_t ingots = hero->getGoldingot();
    ASSERT_TRUE(shopAnswer(requestOf(0x905, offerBody(2, 1, 0)), state));
    // The map is filled by the offer handler alone, so a raised count shows that the answer to the
    // buy also brings the offer list again.
    EXPECT_EQ(shops.soldOf[2], soldBefore + 1);
    // The offer's price is not noted by the handler, so the test asks for a drop and then for
    // agreement with the purse.
    EXPECT_LT(hero->getGoldingot(), ingots);
    EXPECT_EQ(hero->getGoldingot(), state.purse.goldingot);
    const int32_t after = hero->getGoldingot();
    ASSERT_TRUE(shopAnswer(requestOf(0x905, offerBody(2, 5, 0)), state)) << "past the offer's limit";
    // Offer 2 is in the quantity list; naming it with list kind 1 must not find it there. Like the
    // buy past the limit, this is answered but leaves money and sold count as they were.
    ASSERT_TRUE(shopAnswer(requestOf(0x905, offerBody(2, 1, 1)), state)) << "not a timed offer";
    EXPECT_EQ(hero->getGoldingot(), after);
    EXPECT_EQ(shops.soldOf[2], soldBefore + 1);
}

TEST_F(DemoAnswersTest, AMalformedOrForeignRequestGetsNoAnswer) {
    // Two bytes cannot hold the 32-bit type this request carries. The service is called directly
    // because the fixture's helper would not tell an empty list from no value.
    const auto shortBody = demo::featureAnswers(requestOf(0x911, {0, 1}));
    ASSERT_TRUE(shortBody.has_value()) << "one of the feature windows' requests";
    EXPECT_TRUE(shortBody->empty());
    EXPECT_TRUE(demo::featureAnswers(requestOf(0x912, int32Body(12345)))->empty()) << "no such award record";
    EXPECT_FALSE(demo::featureAnswers(requestOf(0x22)).has_value()) << "the walk is not theirs";
    demo::ShopState state;
    // The body ends after the shop id, 4 bytes of the 16. Unlike a well-formed buy that is
    // refused, it gets an empty list.
    EXPECT_TRUE(demo::shopAnswers(requestOf(0x221, int32Body(20)), state)->empty()) << "a buy without its goods";
    // The award request belongs to the other service, so there is no value here, which differs
    // from an empty list.
    EXPECT_FALSE(demo::shopAnswers(requestOf(0x911, int32Body(20003)), state).has_value());
}

}  // namespace
}  // namespace handlertest
