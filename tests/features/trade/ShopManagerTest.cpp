/*
 * Checks the data side of the shop store: goods lists per shop, item details that arrive later,
 * amount formatting, currency icons and holdings. Tests either call shop_manager directly or write
 * a message body into a ByteBuffer, let a handler decode it and look at what reached the manager.
 * ShopNotes listens to the notification center meanwhile, so a test can compare both the stored
 * state and the announcements. The manager, bag, hero, strings and resources are process-wide
 * singletons, which is why the fixture resets them after each test.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "UiFrames.h"
#include "UiWorld.h"
#include "app/Strings.h"
#include "core/CCNotificationCenter.h"
#include "features/items/BagDataManager.h"
#include "features/trade/shop/obj_int64_t.h"
#include "features/trade/shop/shop_manager.h"
#include "gfx/CCFileUtils.h"
#include "gfx/CCImage.h"
#include "gfx/CCSprite.h"
#include "gfx/CCSpriteFrame.h"
#include "gfx/CCSpriteFrameCache.h"
#include "gfx/CCTextureCache.h"
#include "net/ByteBuffer.h"
#include "net/EmptyMessageHandler.h"
#include "resources/ResManager.h"
#include "roles/Hero.h"

USING_NS_CC;

namespace {

// Hears the shop notifications with the 64-bit value they carry.
class ShopNotes : public CCObject {
public:
    // One notification as received. For the shop notifications the value is a shop id, and for the
    // wait notification it is an item id.
    struct Heard {
        std::string name;
        long long value;
    };
    // Registers a separate observer per name, because the callback is handed only the payload and
    // could not tell which notification fired.
    ShopNotes() {
        for (const char* name : {shop_manager::kShopNotification, shop_manager::kGoodsChangeNotification,
                                 shop_manager::kWaitDataNotification}) {
            m_routes.push_back(std::make_unique<Route>(this, name));
        }
    }
    // Kept in order of arrival across the three names, so a test can check the sequence as well as
    // the content.
    std::vector<Heard> heard;

private:
    // Observer for a single name. It lives behind a unique_ptr because the center keeps its
    // address, which must not move when the vector grows.
    struct Route : CCObject {
        Route(ShopNotes* owner, const char* name) : owner(owner), name(name) {
            CCNotificationCenter::sharedNotificationCenter()->addObserver(
                this, static_cast<SEL_CallFuncO>(&Route::on), name, nullptr);
        }
        // The center does not own its observers, so each must unregister before it dies. Tests
        // that create ShopNotes inside a loop depend on this.
        ~Route() override { CCNotificationCenter::sharedNotificationCenter()->removeAllObservers(this); }
        void on(CCObject* object) {
            auto* payload = dynamic_cast<obj_int64_t*>(object);
            // A missing payload or one of another type is recorded as -999, so it shows up as a
            // wrong value in the comparison instead of crashing.
            owner->heard.push_back({name, payload ? payload->getValue() : -999});
        }
        ShopNotes* owner;
        std::string name;
    };
    // Declared after heard and therefore destroyed first, so the observers are gone before the
    // vector they write to.
    std::vector<std::unique_ptr<Route>> m_routes;
};

// Makes a record with just enough filled in for the list tests, which tell records apart by id.
std::unique_ptr<GameCommodity> goods(int64_t id, const char* name = "goods") {
    auto g = std::make_unique<GameCommodity>();
    g->commodityId = id;
    g->name = name;
    g->realPrice = 10;
    return g;
}

// Builds the list one push at a time, since the records are held by unique_ptr and cannot be
// copied out of an initializer list.
shop_manager::GoodsList goodsList(std::initializer_list<int64_t> ids) {
    shop_manager::GoodsList list;
    for (int64_t id : ids) list.push_back(goods(id));
    return list;
}

// Null and an empty list both give an empty vector. A test that must tell them apart has to check
// the pointer itself.
std::vector<int64_t> idsOf(const shop_manager::GoodsList* list) {
    std::vector<int64_t> ids;
    if (list) {
        for (const auto& g : *list) ids.push_back(g->commodityId);
    }
    return ids;
}

// Puts an opaque white texture of the given size into the cache, at four bytes per pixel. The key
// is the resolved full path, the form under which a later load of the same path looks it up.
CCTexture2D* cachedTexture(const char* path, int width, int height) {
    std::vector<unsigned char> pixels(static_cast<size_t>(width * height * 4), 255);
    CCImage image;
    image.initWithImageData(pixels.data(), static_cast<int>(pixels.size()), CCImage::kFmtRawData, width, height);
    const std::string key = CCFileUtils::sharedFileUtils()->fullPathForFilename(path);
    return CCTextureCache::sharedTextureCache()->addUIImage(&image, key.c_str());
}

// The reactions to the shop messages, as the game's handler makes them.
class ShopReactions : public EmptyMessageHandler {
public:
    // The rate is signed on the wire and unsigned in the store. The manager moves the records out
    // of the decoder's vector, so that vector is not to be read afterwards.
    void handle_SHOP_GET_CARGO_LIST_RES(int32_t shopId, int8_t rate, std::vector<std::unique_ptr<GameCommodity>>& goods) override {
        shop_manager::shared()->push_shop_data(shopId, static_cast<uint8_t>(rate), &goods);
    }
    void handle_SHOP_DELETE_GOODS_REQ(int32_t shopId, std::vector<int64_t>& ids) override {
        shop_manager::shared()->delectGoods(shopId, ids);
    }
    // This message carries no icon, so -1 is stored in its place.
    void handle_SHOP_ITEM_DETAIL_QUERY_RES(int64_t itemId, const std::string& text) override {
        shop_manager::shared()->push_wait_data(itemId, -1, text);
    }
    void handle_SHOP_WINDOW_INFO_NPC_REQ(int32_t shopId, const std::string& shopName, int8_t secret, int8_t payOrder,
                                         int32_t articleId, const std::string& articleName, int32_t iconId) override {
        shop_manager::shared()->storeNpcShopInfo(shopId, shopName, secret, payOrder, articleId, articleName, iconId);
    }
};

// Feeds a body written by `write` to one decoder.
template <class Write, class Decode>
void feed(Write write, Decode decode) {
    ByteBuffer out;
    write(out);
    // The written bytes are copied into a buffer of their own, which stays alive until decode
    // returns, as the reading side works on a pointer to it.
    std::vector<char> bytes(out.getOutputData(), out.getOutputData() + out.getSize());
    ByteBuffer in;
    in.setInput(bytes.data(), static_cast<uint32_t>(bytes.size()));
    decode(in);
}

// Writes one goods record in the order the decoder reads it. Nothing marks where a field begins,
// so a changed width or order here shifts every field after it, including those of the next
// record.
void writeShopGoods(ByteBuffer& out, int64_t id, const char* name, int32_t iconId, int32_t price) {
    out.writeInt64(static_cast<unsigned long long>(id));
    out.writeInt32(900);       // article id
    out.writeString(name);
    out.writeString("<b>x</b>");
    out.writeInt32(static_cast<unsigned>(iconId));
    out.writeInt32(static_cast<unsigned>(price));
    out.writeInt8(2);          // ingot
    out.writeInt8(13);         // a discount mark of 3
    out.writeInt32(1);         // bundle count
    out.writeInt32(99);        // num
    out.writeInt8(4);          // colour type
}

// The shop store's data: no window and no shipped text, so the bare UI world. The names and marks
// the shipped program shows are ShopCurrencyTest's, on the shipped program.
class ShopManagerTest : public uitest::UiWorld {
protected:
    // Singletons go before the base tears down the world. Without this, the hero made by the
    // holdings test would break its own "no hero yet" check on a repeated run.
    void TearDown() override {
        shop_manager::DestoryInstance();
        BagDataManager::DestoryInstance();
        Hero::clearInstance();
        Strings::purgeShared();
        ResManager::purgeShared();
        UiWorld::TearDown();
    }
    shop_manager& shops() { return *shop_manager::shared(); }
};

TEST_F(ShopManagerTest, APushReplacesTheShopsListAndPostsOncePerPush) {
    ShopNotes notes;
    EXPECT_EQ(shops().get_shop_data(12), nullptr);
    EXPECT_EQ(shops().get_shop_data(12), nullptr) << "reading makes no entry";

    auto first = goodsList({1, 2, 3});
    shops().push_shop_data(12, 2, &first);
    EXPECT_TRUE(first.empty()) << "the manager took the records over";
    // This pointer is kept across the next push on purpose, to show that the list is refilled in
    // place and not swapped for a new one.
    shop_manager::GoodsList* held = shops().get_shop_data(12);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(idsOf(held), (std::vector<int64_t>{1, 2, 3}));
    EXPECT_EQ(shops().getRefreshRate(), 2);

    auto second = goodsList({7});
    shops().push_shop_data(12, 0, &second);
    EXPECT_EQ(shops().get_shop_data(12), held) << "a window's pointer stays good across a replace";
    EXPECT_EQ(idsOf(held), (std::vector<int64_t>{7}));
    EXPECT_EQ(shops().getRefreshRate(), 0);

    // A null list counts as an answer with no goods. The shop then holds an empty list, which
    // differs from the null returned for a shop that has had no answer.
    shops().push_shop_data(12, 1, nullptr);
    ASSERT_NE(shops().get_shop_data(12), nullptr) << "an empty answer still holds an (empty) list";
    EXPECT_TRUE(shops().get_shop_data(12)->empty());

    // One note for each of the three pushes, the null one included, whatever the number of
    // records.
    ASSERT_EQ(notes.heard.size(), 3u);
    for (const auto& h : notes.heard) {
        EXPECT_EQ(h.name, "shop");
        EXPECT_EQ(h.value, 12);
    }

    // Clearing removes the entry, so the shop reads as null again and not as an empty list.
    shops().clear_shop(12);
    EXPECT_EQ(shops().get_shop_data(12), nullptr);
    shops().clear_shop(12);  // clearing nothing is harmless
}

TEST_F(ShopManagerTest, TheShopMessagesReachTheStoreFromTheWire) {
    ShopNotes notes;
    ShopReactions reactions;
    // The body is the shop id, the refresh rate and a record count, followed by that many records.
    feed([](ByteBuffer& out) {
             out.writeInt32(17);
             out.writeInt8(3);
             out.writeInt32(2);
             writeShopGoods(out, 5001, "Sword", 1234, 250);
             writeShopGoods(out, 5002, "Shield", 1235, 400);
         },
         [&](ByteBuffer& in) { reactions.doHandle_SHOP_GET_CARGO_LIST_RES(in); });
    shop_manager::GoodsList* held = shops().get_shop_data(17);
    ASSERT_NE(held, nullptr);
    ASSERT_EQ(held->size(), 2u);
    const GameCommodity& sword = *(*held)[0];
    EXPECT_EQ(sword.commodityId, 5001);
    EXPECT_EQ(sword.name, "Sword");
    EXPECT_EQ(sword.count, 1234) << "the icon id";
    EXPECT_EQ(sword.realPrice, 250);
    EXPECT_EQ(sword.activity, 13);
    EXPECT_EQ(sword.num, 99);
    EXPECT_EQ(sword.colorType, 4);
    EXPECT_EQ(shops().getRefreshRate(), 3);

    // The ids follow their count and are 64 bits wide, although the shop id before them has 32.
    feed([](ByteBuffer& out) {
             out.writeInt32(17);
             out.writeInt32(1);
             out.writeInt64(5001);
         },
         [&](ByteBuffer& in) { reactions.doHandle_SHOP_DELETE_GOODS_REQ(in); });
    EXPECT_EQ(idsOf(shops().get_shop_data(17)), (std::vector<int64_t>{5002}));

    feed([](ByteBuffer& out) {
             out.writeInt64(88);
             out.writeString("A fine blade");
         },
         [&](ByteBuffer& in) { reactions.doHandle_SHOP_ITEM_DETAIL_QUERY_RES(in); });
    ASSERT_NE(shops().get_wait_data(88), nullptr);
    EXPECT_EQ(shops().get_wait_data(88)->iconId, -1);
    EXPECT_EQ(shops().get_wait_data(88)->text, "A fine blade");

    // In order: shop id, shop name, secret flag, pay order, article id, article name and icon id.
    // The article id of -1 is written as unsigned and must come back as -1.
    feed([](ByteBuffer& out) {
             out.writeInt32(95);
             out.writeString("Merit hall");
             out.writeInt8(0);
             out.writeInt8(4);
             out.writeInt32(static_cast<unsigned>(-1));
             out.writeString("Merit");
             out.writeInt32(0);
         },
         [&](ByteBuffer& in) { reactions.doHandle_SHOP_WINDOW_INFO_NPC_REQ(in); });
    EXPECT_EQ(shops().get_pay_order(), 4);
    EXPECT_EQ(shops().get_article_id(), -1);
    EXPECT_EQ(shops().getCurrencyArticleName(), "Merit");
    EXPECT_EQ(shops().getSecret(), 0);

    // Four messages give three notes: the window info is stored without any of the observed
    // notifications. Joining name and value lets a single comparison cover content and order.
    std::vector<std::string> names;
    for (const auto& h : notes.heard) names.push_back(h.name + ":" + std::to_string(h.value));
    EXPECT_EQ(names, (std::vector<std::string>{"shop:17", "shop_goods_change:17", "tips_wait_view:88"}));
}

TEST_F(ShopManagerTest, ShopsSharingALowByteKeepTheirOwnLists) {
    auto five = goodsList({50});
    auto other = goodsList({2610});
    shops().push_shop_data(5, 0, &five);
    // 261 is 256 + 5, so its low byte equals the other shop's id. A key cut to eight bits would
    // put both lists under 5.
    shops().push_shop_data(261, 0, &other);
    EXPECT_EQ(idsOf(shops().get_shop_data(5)), (std::vector<int64_t>{50}));
    EXPECT_EQ(idsOf(shops().get_shop_data(261)), (std::vector<int64_t>{2610}));
    shops().clear_shop(261);
    EXPECT_NE(shops().get_shop_data(5), nullptr);
}

TEST_F(ShopManagerTest, DeletingGoodsDropsOneRecordPerNamedId) {
    struct Case {
        const char* name;
        std::vector<int64_t> held;
        std::vector<int64_t> deleted;
        std::vector<int64_t> left;
    };
    // Each named id removes the first record that matches it, then the next id is looked up. From
    // 4, 4, 4, 5 the ids 4, 4 take two records and leave 4, 5. From 6, 7, 6 a single 6 takes the
    // front one, so 7, 6 remain in their order. An id without a match does not end the walk: 9, 1,
    // 9 still removes the 1.
    const std::vector<Case> cases = {
        {"one id", {1, 2, 3}, {2}, {1, 3}},
        {"an id named twice drops two", {4, 4, 4, 5}, {4, 4}, {4, 5}},
        {"a duplicate held id loses only its first", {6, 7, 6}, {6}, {7, 6}},
        {"unknown ids are skipped", {1, 2}, {9, 1, 9}, {2}},
        {"every record", {1, 2}, {2, 1}, {}},
        {"a wide id", {int64_t{1} << 40, 1}, {1}, {int64_t{1} << 40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shop_manager::GoodsList list;
        for (int64_t id : c.held) list.push_back(goods(id));
        // Every case reuses shop 30, and this push replaces whatever the previous case left there.
        shops().push_shop_data(30, 0, &list);
        // Created after the push so that only the deletion is heard.
        ShopNotes notes;
        shops().delectGoods(30, c.deleted);
        EXPECT_EQ(idsOf(shops().get_shop_data(30)), c.left);
        // One note per call, not one per removed record.
        ASSERT_EQ(notes.heard.size(), 1u);
        EXPECT_EQ(notes.heard[0].name, "shop_goods_change");
        EXPECT_EQ(notes.heard[0].value, 30);
    }
}

TEST_F(ShopManagerTest, DeletingFromAShopWithNoListStillTellsTheWindows) {
    ShopNotes notes;
    // The note goes out even though nothing was removed, and the lookup must not leave an empty
    // list behind, because null is what marks a shop without an answer.
    shops().delectGoods(40, {1, 2});
    EXPECT_EQ(shops().get_shop_data(40), nullptr) << "no list is made for it";
    ASSERT_EQ(notes.heard.size(), 1u);
    EXPECT_EQ(notes.heard[0].name, "shop_goods_change");
    EXPECT_EQ(notes.heard[0].value, 40);
}

TEST_F(ShopManagerTest, WaitingDetailsAreStoredReplacedAndAnnounced) {
    ShopNotes notes;
    // The value is 25769803781. Its low 32 bits are just 5, so a key cut to 32 bits would collide
    // with item 5, which is looked up below.
    const int64_t item = (int64_t{3} << 33) + 5;
    EXPECT_EQ(shops().get_wait_data(item), nullptr);
    shops().push_wait_data(item, -1, "first");
    // A second push for the same item overwrites both icon and text, and it is announced again,
    // hence two notes.
    shops().push_wait_data(item, 77, "second");
    const shop_manager::WaitData* data = shops().get_wait_data(item);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->iconId, 77);
    EXPECT_EQ(data->text, "second");
    EXPECT_EQ(shops().get_wait_data(5), nullptr) << "the low bits alone name another item";
    ASSERT_EQ(notes.heard.size(), 2u);
    EXPECT_EQ(notes.heard[1].name, "tips_wait_view");
    EXPECT_EQ(notes.heard[1].value, item);
}

TEST_F(ShopManagerTest, AmountTextGroupsDigitsAndNeverOverflows) {
    struct Case {
        long long value;
        const char* text;
    };
    // A negative amount gets a minus and a space before the grouped digits, and the sign takes no
    // part in the grouping: -999 has no comma. 100000 shows that a separator goes only between
    // groups. The smallest long long is the hard case, since its magnitude,
    // 9,223,372,036,854,775,808, is one more than a long long can hold and plain negation would
    // overflow.
    for (const Case& c : {Case{0, "0"}, Case{999, "999"}, Case{1000, "1,000"}, Case{1234567, "1,234,567"},
                          Case{100000, "100,000"}, Case{-1500, "- 1,500"}, Case{-999, "- 999"},
                          Case{std::numeric_limits<long long>::max(), "9,223,372,036,854,775,807"},
                          Case{std::numeric_limits<long long>::min(), "- 9,223,372,036,854,775,808"}}) {
        EXPECT_EQ(shop_manager::amountText(c.value), c.text) << c.value;
    }
    // The largest count times the largest price of the wire fits; wider products stop at the ends.
    const long long i32 = std::numeric_limits<int32_t>::max();
    // 2,147,483,647 squared is about 4.6e18, roughly half of the largest long long, so this
    // product must come out exact and not clamped.
    EXPECT_EQ(shop_manager::totalAmount(i32, i32), i32 * i32);
    EXPECT_EQ(shop_manager::amountText(shop_manager::totalAmount(i32, i32)), "4,611,686,014,132,420,609");
    EXPECT_EQ(shop_manager::totalAmount(std::numeric_limits<long long>::max(), 2), std::numeric_limits<long long>::max());
    EXPECT_EQ(shop_manager::totalAmount(std::numeric_limits<long long>::min(), 2), std::numeric_limits<long long>::min());
    // The sign of the true product chooses the end: a negative times a large positive stops at the
    // minimum, even though one factor is the maximum.
    EXPECT_EQ(shop_manager::totalAmount(-3, std::numeric_limits<long long>::max()), std::numeric_limits<long long>::min());
    EXPECT_EQ(shop_manager::totalAmount(-3, 5), -15);
}

TEST_F(ShopManagerTest, CurrencyIconsTakeTheirPictureAndFitTwentyFivePoints) {
    // Icons of their own sizes: the shipped ones are all 24 x 24, which cannot show a large, a small, a wide
    // and a tall picture fitted to 25 points.
    uitest::addFrame("icon_game_coin.png", 40, 40);
    uitest::addFrame("icon_game_coin_bind.png", 20, 20);
    uitest::addFrame("icon_rmb.png", 26, 13);
    uitest::addFrame("icon_rmb_bind.png", 25, 50);
    struct Case {
        uint8_t kind;
        const char* frame;
        float scale;
    };
    // Width decides whether to scale and height decides how much. 40 x 40 is wider than 25 and
    // gets 25 / 40 = 0.625. 26 x 13 is also wider and gets 25 / 13, which enlarges it. 20 x 20 and
    // 25 x 50 are not wider than 25, so they stay at 1, even though the last is 50 high.
    for (const Case& c : {Case{0, "icon_game_coin.png", 0.625f}, Case{1, "icon_game_coin_bind.png", 1.0f},
                          Case{2, "icon_rmb.png", 25.0f / 13.0f}, Case{6, "icon_rmb_bind.png", 1.0f}}) {
        SCOPED_TRACE(int(c.kind));
        CCSprite* sprite = CCSprite::create();
        // A leftover scale, so that the cases expecting 1 prove the call sets the scale instead of
        // leaving it alone.
        sprite->setScale(3);
        shops().setCurrencyIcon(sprite, c.kind);
        EXPECT_TRUE(sprite->isFrameDisplayed(CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(c.frame)));
        EXPECT_FLOAT_EQ(sprite->getScale(), c.scale);
    }

    // The shop's article: the item icon of its icon id, whole.
    CCTexture2D* icons = cachedTexture("icon/item/004.pvr.ccz", 64, 32);
    // Icon id 4123 leads to the item texture numbered 004, cached above under that path.
    shops().set_icon_id(4123);
    CCSprite* article = CCSprite::create();
    shops().setCurrencyIcon(article, 3);
    EXPECT_EQ(article->getTexture(), icons);
    EXPECT_EQ(article->getTextureRect().size.width, 64);
    // The texture is 64 wide, over the limit, so its height of 32 sets the scale.
    EXPECT_FLOAT_EQ(article->getScale(), 25.0f / 32.0f);

    // Kind 5 and unknown kinds leave the picture alone; a zero-height wide sprite gets a finite scale.
    for (uint8_t kind : {uint8_t{5}, uint8_t{9}}) {
        CCSprite* plain = CCSprite::create();
        // Dividing 25 by a height of 0 would give no usable scale, so the width is used instead:
        // 25 / 40 = 0.625. The scaling runs even for kinds that set no picture.
        plain->setContentSize(CCSize(40, 0));
        shops().setCurrencyIcon(plain, kind);
        EXPECT_EQ(plain->getTexture(), nullptr);
        EXPECT_FLOAT_EQ(plain->getScale(), 0.625f);
    }
    // A null sprite must simply be ignored; the check is that the call returns.
    shops().setCurrencyIcon(nullptr, 0);
}

TEST_F(ShopManagerTest, HoldingsFollowTheHeroAndTheBag) {
    // An empty optional means the holding is unknown, which is distinct from holding 0.
    EXPECT_FALSE(shops().getCurrencyHolding(0).has_value()) << "no hero yet";
    auto record = std::make_unique<PlayerBattleAgent>();
    record->setGoldcoin(1200);
    record->setGoldcoinBill(34);
    record->setGoldingot(-5);
    record->setGoldingotBind(8);
    record->setGongXunValue(470);
    // The hero takes ownership of the record, so every amount has to be set before this line.
    Hero::makeInstance(std::move(record));
    struct Case {
        uint8_t kind;
        std::optional<int64_t> holding;
        int property;
    };
    // Kinds 0, 1, 2, 4 and 6 read a value of the hero and have a property id; the others give an
    // empty optional and -1. The -5 of kind 2 must come through unchanged, not clamped to 0. Kind
    // 3 is empty here because no article id has been set yet.
    for (const Case& c : {Case{0, 1200, 35}, Case{1, 34, 36}, Case{2, -5, 38}, Case{4, 470, 47}, Case{5, std::nullopt, -1},
                          Case{6, 8, 39}, Case{3, std::nullopt, -1}, Case{8, std::nullopt, -1}}) {
        SCOPED_TRACE(int(c.kind));
        EXPECT_EQ(shops().getCurrencyHolding(c.kind), c.holding);
        EXPECT_EQ(shop_manager::getCurrencyPropertyId(c.kind), c.property);
    }
    // With an article id set, kind 3 is counted from the bag, so an empty bag gives a real 0 and
    // no longer an empty optional.
    shops().set_article_id(4100);
    EXPECT_EQ(shops().getCurrencyHolding(3), 0) << "a shop article none of which is in the bag";
}

}  // namespace
