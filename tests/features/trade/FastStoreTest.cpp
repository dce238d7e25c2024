/*
 * Drives the quick purchase of a single article from the first ask to the arrival of the item. A
 * test calls quickBuy, plays the shop's answer through initWithData, answers the queued question
 * through alertViewCallback and then lets an item arrive, a refusal come in or time run out. The
 * fixture is itself the delegate and collects the reports in order, so a test can tell both what
 * was reported and how often. The store, the alert queue and the bag are shared instances that
 * carry state from step to step.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "net/decoders/Wire.h"
#include "net/handlers/MessageHandler.h"
#include "core/CCDirector.h"
#include "ShippedWorld.h"
#include "app/Strings.h"
#include "core/CCNotificationCenter.h"
#include "features/items/BagDataManager.h"
#include "features/trade/mall/FastStore.h"
#include "net/messages/ForgingMessages.h"
#include "net/messages/ItemMessages.h"
#include "net/messages/ShopMessages.h"
#include "support/ConnectedServer.h"
#include "ui/AlertView.h"

USING_NS_CC;

namespace {

constexpr int32_t kArticle = 700;

// Passes itself to quickBuy as the delegate, so the store holds a pointer to the fixture while a
// purchase is open.
class FastStoreTest : public uitest::ShippedWorld, public FastStoreDelegate {
protected:
    void TearDown() override {
        // The store goes with the test, since it may still hold this fixture as its delegate.
        FastStore::DestoryInstance();
        AlertView::DestoryInstance();
        BagDataManager::DestoryInstance();
        ShippedWorld::TearDown();
    }

    // The shipped question with its blanks filled in order.
    static std::string question(std::initializer_list<std::string> blanks) {
        std::string text = shippedText("fastStoreHint");
        size_t at = 0;
        for (const std::string& blank : blanks) {
            at = text.find('%', at);
            if (at == std::string::npos) break;
            text.replace(at, 2, blank);
            at += blank.size();
        }
        return text;
    }

    void buyResultCallBack(int articleId, int count, QuickBuyResultType result) override {
        results.emplace_back(articleId, count, result);
    }

    // A shop answer with one commodity. The unit price of 30 and currency type 2 return in the
    // question: a count of 2 gives 60, with the currency named by type_2.
    static std::vector<std::unique_ptr<GameCommodity>> answer(int32_t articleId) {
        std::vector<std::unique_ptr<GameCommodity>> goods;
        auto g = std::make_unique<GameCommodity>();
        g->commodityId = 55;
        g->articleId = articleId;
        g->name = "Whetstone";
        g->realPrice = 30;
        g->currencyType = 2;
        goods.push_back(std::move(g));
        return goods;
    }

    static void arrive(int64_t itemId, int32_t articleId, int8_t container) {
        auto* item = new Item();
        item->itemId = itemId;
        item->articleId = articleId;
        item->count = 1;
        // The item is added before the event goes out, because the event carries the container and
        // the item id but not the article.
        BagDataManager::shared()->addItem(item);
        CCNotificationCenter::sharedNotificationCenter()->postNotification(
            "bagChange", BagEventObject::create(container, 0, itemId, -1));
    }

    std::vector<std::tuple<int, int, QuickBuyResultType>> results;
};

TEST_F(FastStoreTest, HintFillsItsConversionsInOrderWithoutPrintf) {
    EXPECT_EQ(FastStore::hintText("Buy %s x%d for %s %s?", "Gem", 3, 3000000000LL, "ingots"),
              "Buy Gem x3 for 3,000,000,000 ingots?");
    // Four values meet five %s: the numbers 1 and 2 are printed by %s as well, the fifth %s stays
    // as it is for want of a value, %n is left untouched, and %% becomes a single percent sign.
    EXPECT_EQ(FastStore::hintText("%s %s %s %s %s %n 100%%", "a", 1, 2, "c"), "a 1 2 c %s %n 100%");
}

TEST_F(FastStoreTest, NothingIsAskedForACountBelowOneOrAnotherArticle) {
    FastStore* store = FastStore::shared();
    // A count of 0 is turned away before anything is stored: the article id stays at -1 and the
    // delegate hears nothing.
    store->quickBuy(kArticle, 0, this);
    EXPECT_EQ(store->getArticleId(), -1);
    EXPECT_TRUE(results.empty());

    store->quickBuy(kArticle, 2, this);
    // The shop answers with article 701 while 700 was asked for. The delegate gets one
    // kQuickBuyNotBought with the article and count it asked for, and no question is queued.
    auto goods = answer(kArticle + 1);
    store->initWithData(4, goods);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], std::make_tuple(kArticle, 2, kQuickBuyNotBought));
    EXPECT_TRUE(AlertView::shared()->queue().empty());

    std::vector<std::unique_ptr<GameCommodity>> none;
    // An empty answer is reported to the delegate too, which brings the reports to two.
    store->initWithData(4, none);
    EXPECT_EQ(results.size(), 2u);
}

TEST_F(FastStoreTest, CancelBuysNothingAndConfirmWaitsForTheItem) {
    ConnectedServer link;
    ASSERT_TRUE(link.start());
    FastStore* store = FastStore::shared();
    store->quickBuy(kArticle, 2, this);
    // Requests travel over a connection, so the test waits for the number it expects before it
    // reads the list.
    ASSERT_TRUE(link.server.waitForRequests(1));
    EXPECT_EQ(link.server.requests()[0].type, 0x22Au);

    auto goods = answer(kArticle);
    store->initWithData(4, goods);
    EXPECT_TRUE(goods.empty()) << "the store takes the record over";
    ASSERT_EQ(AlertView::shared()->queue().size(), 1u);
    EXPECT_EQ(AlertView::shared()->queue().front().text,
              question({"Whetstone", "2", "60", Strings::shared()->strForKey("moneyType", "type_2")}));
    // A copy of the message, so it can be answered twice: first with cancel, then with the confirm
    // button.
    AlertMsg msg = AlertView::shared()->queue().front();
    store->alertViewCallback(msg, kAlertBtnCancel);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(std::get<2>(results[0]), kQuickBuyNotBought);
    EXPECT_FALSE(store->isWaitingForItem());

    store->alertViewCallback(msg, kAlertBtnSure);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(std::get<2>(results[1]), kQuickBuySent);
    ASSERT_TRUE(link.server.waitForRequests(2));
    wire::Request buy = link.server.requests()[1];
    EXPECT_EQ(buy.type, 0x221u);
    wire::Reader in(buy.body);
    // The shop id 4 given to initWithData, the commodity id 55 as 64 bits and the count 2. The
    // article id is not sent.
    EXPECT_EQ(in.u32(), 4u);
    EXPECT_EQ(in.u64(), 55u);
    EXPECT_EQ(in.u32(), 2u);
    EXPECT_TRUE(in.ok);

    // Other articles, other containers and other events keep it waiting.
    arrive(1, kArticle + 1, 0);
    arrive(2, kArticle, 1);
    CCNotificationCenter::sharedNotificationCenter()->postNotification("bagChange");
    EXPECT_EQ(results.size(), 2u);
    ASSERT_EQ(FastStore::existing(), store);

    arrive(3, kArticle, 0);
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[2], std::make_tuple(kArticle, 2, kQuickBuyArrived));
    // The matching arrival ends the store itself, so the old pointer must not be used from here
    // on.
    EXPECT_EQ(FastStore::existing(), nullptr);
    arrive(4, kArticle, 0);
    EXPECT_EQ(results.size(), 3u) << "reported once";
    link.stop();
}

TEST_F(FastStoreTest, ANewAskEndsTheWaitForTheLastPurchase) {
    FastStore* store = FastStore::shared();
    store->quickBuy(kArticle, 1, this);
    auto goods = answer(kArticle);
    store->initWithData(4, goods);
    AlertMsg msg = AlertView::shared()->queue().front();
    store->alertViewCallback(msg, kAlertBtnSure);
    EXPECT_TRUE(store->isWaitingForItem());
    // The new ask ends the wait at once, before any answer for the new article. The single report
    // counted at the end is the one that said the first purchase was sent.
    store->quickBuy(kArticle + 5, 1, this);
    EXPECT_FALSE(store->isWaitingForItem());
    store->clearDelegate(this);
    EXPECT_EQ(store->getDelegate(), nullptr);
    arrive(9, kArticle, 0);
    EXPECT_EQ(results.size(), 1u);
}

// A purchase the shop refuses, or whose item never comes, ends the wait: a later arrival of the
// article from anywhere else is not reported as bought.
TEST_F(FastStoreTest, ARefusedOrLostPurchaseEndsTheWait) {
    constexpr uint32_t kBuyGoodsRes = 0x80000221u;
    MessageHandler handler;
    const auto confirmBuy = [this] {
        FastStore* store = FastStore::shared();
        store->quickBuy(kArticle, 1, this);
        auto goods = answer(kArticle);
        store->initWithData(4, goods);
        AlertMsg msg = AlertView::shared()->queue().front();
        // The message is copied before the queue is emptied. Emptying it matters on the second use
        // of this helper, where front() must be the new question and not the old one.
        AlertView::shared()->closeViewAndClearAllData();
        store->alertViewCallback(msg, kAlertBtnSure);
        return store;
    };
    FastStore* store = confirmBuy();
    ASSERT_TRUE(store->isWaitingForItem());
    // The fields that vary are the leading shop id, the text and the success byte. Only shop 4
    // with a success byte of 0 ends the wait; shop 9 is ignored, and a success keeps the wait
    // going until the item arrives.
    dispatch(handler, kBuyGoodsRes, Wire().i32(9).str("").i32(0).i8(0).i32(0).bytes());
    EXPECT_TRUE(store->isWaitingForItem()) << "another shop's answer";
    dispatch(handler, kBuyGoodsRes, Wire().i32(4).str("").i32(0).i8(1).i32(0).bytes());
    EXPECT_TRUE(store->isWaitingForItem()) << "bought: the item is on its way";
    dispatch(handler, kBuyGoodsRes, Wire().i32(4).str("Not enough ingots").i32(0).i8(0).i32(0).bytes());
    EXPECT_FALSE(store->isWaitingForItem());
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(std::get<2>(results[1]), kQuickBuyNotBought);
    arrive(21, kArticle, 0);
    EXPECT_EQ(results.size(), 2u) << "a later pick-up is not the purchase";

    results.clear();
    store = confirmBuy();
    // Turns 31 seconds into frames: with an interval of 1/60 second that is about 1860. By then
    // the wait has run out, so the arrival after it is not reported.
    stepFrames(static_cast<unsigned>(31 / CCDirector::sharedDirector()->getAnimationInterval()));
    arrive(22, kArticle, 0);
    EXPECT_FALSE(store->isWaitingForItem());
    EXPECT_EQ(results.size(), 1u) << "only the sent report: the item came too late to be this purchase";
}

}  // namespace
