/*
 * Exercises the goods grid, the buy-back list and the shop panel that holds the grid, mostly by
 * changing shared data and reading back the nodes. Goods come from the shop manager and items from
 * the bag manager; a box builds its rows from them and reports taps to its delegate, a role the
 * fixtures play themselves. Both managers are singletons, so they are filled before a box or panel
 * is created and destroyed after each test. Where a purchase has to leave the client, a local
 * server receives the request and its body is read field by field.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "UiFrames.h"
#include "ShippedWorld.h"
#include "app/Strings.h"
#include "core/CCNotificationCenter.h"
#include "features/items/BagDataManager.h"
#include "features/items/BagItemCell.h"
#include "features/trade/goods/GoodsBuyOptBox.h"
#include "features/trade/goods/GoodsInfoView.h"
#include "features/trade/npcshop/ShopBox.h"
#include "features/trade/npcshop/ShopBuyBox.h"
#include "features/trade/npcshop/npc_shop_buy_panel.h"
#include "core/CCNumbers.h"
#include "gfx/CCLabelBMFont.h"
#include "features/trade/shop/obj_int64_t.h"
#include "features/trade/shop/shop_manager.h"
#include "gfx/CCLabelTTF.h"
#include "gfx/CCScale9Sprite.h"
#include "net/messages/ItemMessages.h"
#include "net/messages/ShopMessages.h"
#include "resources/ResManager.h"
#include "support/ConnectedServer.h"
#include "ui/AlertView.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {

constexpr int32_t kShop = 5;
constexpr int32_t kArticleId = 900;

// Being the box's delegate itself, the fixture can record which box and index a tap reported. It
// takes no part in opening tips, so tests ask the box for the tip and add it to the scene when
// they need it there.
class ShopBoxTest : public uitest::ShippedWorld, public ShopBoxProtocol {
protected:
    void SetUp() override {
        ShippedWorld::SetUp();
        // A failed ASSERT in the base setup returns from that function alone, so this check keeps
        // the rest from running on a half-built world.
        if (HasFatalFailure()) return;
        Article article;
        article.setId(kArticleId);
        BagDataManager::shared()->addNormalArticle(article);
    }
    // Nodes leave the scene first, while the managers they read from still exist. The managers are
    // then destroyed so no goods or items reach the next test.
    void TearDown() override {
        root()->removeAllChildrenWithCleanup(true);
        // Closing a goods tip clears its queued questions, which makes the alert view.
        if (AlertView* alerts = AlertView::existing()) {
            alerts->closeViewAndClearAllData();
            AlertView::DestoryInstance();
        }
        shop_manager::DestoryInstance();
        BagDataManager::DestoryInstance();
        ShippedWorld::TearDown();
    }

    // Storing the index, not the cell, keeps the record meaningful after a reload, when cells are
    // handed out anew.
    void shopCellSelected(ShopBox* box, ShopCell* cell) override {
        selectedBox = box;
        selectedIndex = cell->getIndex();
    }

    // The price is ten times the id, so a total tells which goods it came from: goods 101 costs
    // 1010. Name and id are tied together in the same way.
    static std::unique_ptr<GameCommodity> goods(int64_t id, int8_t currency = 0) {
        auto g = std::make_unique<GameCommodity>();
        g->commodityId = id;
        g->articleId = kArticleId;
        g->name = "goods " + std::to_string(id);
        g->realPrice = static_cast<int32_t>(id * 10);
        g->currencyType = currency;
        return g;
    }

    // Ids start at 100, which makes the goods at index i number 100 + i. Pushing again for the
    // same shop replaces the held list, and a box on the scene reloads by itself.
    static void pushGoods(int32_t shopId, int count) {
        shop_manager::GoodsList list;
        for (int i = 0; i < count; ++i) list.push_back(goods(100 + i));
        shop_manager::shared()->push_shop_data(shopId, 0, &list);
    }

    ShopBox* showBox(float height) {
        ShopBox* box = ShopBox::create(kShop, 3, height);
        EXPECT_NE(box, nullptr);
        box->setDelegate(this);
        root()->addChild(box);
        return box;
    }

    // Null stands for a row that does not exist as well as for a column never built. Spare cells
    // in a reused row do exist and are merely hidden, so tests for those check visibility.
    static ShopCell* cellAt(ShopBox* box, unsigned row, int column) {
        CCTableViewCell* cells = box->cellAtIndex(row);
        return cells ? dynamic_cast<ShopCell*>(cells->getChildByTag(column)) : nullptr;
    }

    // Makes the item known to the bag by id only. It shows in the list once setBuyBack places that
    // id in the buy-back container.
    static void sellBack(int64_t itemId, int16_t count) {
        auto* item = new Item();
        item->itemId = itemId;
        item->articleId = kArticleId;
        item->count = count;
        BagDataManager::shared()->addItem(item);
    }

    // The ids are the container's places in order, with -1 for an empty place.
    static void setBuyBack(std::vector<long long> ids) {
        BagDataManager::shared()->setItemIdsInContainer(kContainerBuyBox, ids);
    }

    static ShopBuyCell* buyCellAt(ShopBuyBox* box, unsigned row) {
        CCTableViewCell* cells = box->cellAtIndex(row);
        return cells ? dynamic_cast<ShopBuyCell*>(cells->getChildByTag(0)) : nullptr;
    }

    // Tells three states apart: no badge gives an empty string, a badge without its label gives
    // "?", otherwise the count text. Badge and label carry the same tag, one level below each
    // other.
    static std::string badgeText(ShopBuyCell* cell) {
        CCNode* badge = cell->getItemCell()->getChildByTag(ShopBuyCell::kCountTag);
        if (!badge) return "";
        auto* label = dynamic_cast<CCLabelTTF*>(badge->getChildByTag(ShopBuyCell::kCountTag));
        return label ? label->getString() : "?";
    }

    ShopBox* selectedBox = nullptr;
    int32_t selectedIndex = -1;
};

TEST_F(ShopBoxTest, RowsFollowTheListAndAShortLastRowHidesItsSpareCells) {
    pushGoods(kShop, 9);
    ShopBox* box = showBox(400);
    ASSERT_EQ(box->numberOfCellsInTableView(box), 3u);
    EXPECT_FLOAT_EQ(box->getViewSize().width, 810);

    // Seven goods reuse the rows of nine: the last row keeps one goods and hides two cells.
    pushGoods(kShop, 7);
    EXPECT_EQ(box->numberOfCellsInTableView(box), 3u);
    ShopCell* last = cellAt(box, 2, 0);
    ASSERT_NE(last, nullptr);
    EXPECT_TRUE(last->isVisible());
    EXPECT_EQ(last->getIndex(), 6);
    EXPECT_EQ(last->getCargoId(), 106);
    for (int c : {1, 2}) {
        ShopCell* spare = cellAt(box, 2, c);
        ASSERT_NE(spare, nullptr);
        EXPECT_FALSE(spare->isVisible()) << c;
    }
    // Cells are centred in their column.
    EXPECT_FLOAT_EQ(cellAt(box, 0, 1)->getPositionX(), 270 + 135);
    EXPECT_FLOAT_EQ(cellAt(box, 0, 1)->getPositionY(), 50);
}

TEST_F(ShopBoxTest, OnlyTheBoxesOwnShopIdReloadsIt) {
    pushGoods(kShop, 3);
    ShopBox* box = showBox(400);
    ASSERT_EQ(cellAt(box, 1, 0), nullptr);

    // The held list grows without a notification of its own; a post for another shop is ignored.
    shop_manager::GoodsList* list = shop_manager::shared()->get_shop_data(kShop);
    ASSERT_NE(list, nullptr);
    // The list is changed behind the box's back. The fourth goods would open row 1, so that row
    // appearing is the sign of a reload.
    list->push_back(goods(200));
    CCNotificationCenter* center = CCNotificationCenter::sharedNotificationCenter();
    center->postNotification(shop_manager::kShopNotification, obj_int64_t::create(kShop + 1));
    // A notification without an object names no shop and must be ignored, not dereferenced.
    center->postNotification(shop_manager::kGoodsChangeNotification, nullptr);
    EXPECT_EQ(cellAt(box, 1, 0), nullptr);

    // Index 3 lands in row 1, column 0, where goods 200 now shows.
    center->postNotification(shop_manager::kGoodsChangeNotification, obj_int64_t::create(kShop));
    ASSERT_NE(cellAt(box, 1, 0), nullptr);
    EXPECT_EQ(cellAt(box, 1, 0)->getCargoId(), 200);

    // Once off the scene it no longer listens.
    box->retain();
    box->removeFromParentAndCleanup(true);
    // Goods 201 would take row 1, column 1. That cell was not built when the row held a single
    // goods, so it stays null unless the box reloads.
    list->push_back(goods(201));
    center->postNotification(shop_manager::kShopNotification, obj_int64_t::create(kShop));
    EXPECT_EQ(cellAt(box, 1, 1), nullptr);
    box->release();
}

TEST_F(ShopBoxTest, ATapSelectsAndTheFrameFollowsTheIndexAcrossReuse) {
    pushGoods(kShop, 9);
    ShopBox* box = showBox(400);
    EXPECT_EQ(box->getSelectedCellInfoView(), nullptr);

    // Row 1, column 2 in a grid of three is index 1 * 3 + 2 = 5.
    ShopCell* tapped = cellAt(box, 1, 2);
    ASSERT_NE(tapped, nullptr);
    box->shopCellTouched(tapped);
    EXPECT_EQ(selectedBox, box);
    EXPECT_EQ(selectedIndex, 5);
    EXPECT_EQ(box->getSelectedIndex(), 5);
    ASSERT_NE(box->getSelectFrame(), nullptr);
    EXPECT_EQ(box->getSelectFrame()->getParent(), tapped);
    EXPECT_FLOAT_EQ(box->getSelectFrame()->getContentSize().width, 264);
    EXPECT_EQ(box->getSelectFrame()->getOpacity(), 200);

    // The box builds the tip for the current selection but does not place it; that is left to
    // whoever owns the box. With no selection it gives null.
    GoodsInfoView* tip = box->getSelectedCellInfoView();
    ASSERT_NE(tip, nullptr);
    ASSERT_NE(tip->getCommodity(), nullptr);
    EXPECT_EQ(tip->getCommodity()->commodityId, (*shop_manager::shared()->get_shop_data(kShop))[5]->commodityId);
    EXPECT_EQ(tip->getShopId(), kShop);

    // Another tap moves the one frame.
    ShopCell* other = cellAt(box, 0, 0);
    box->shopCellTouched(other);
    EXPECT_EQ(box->getSelectFrame()->getParent(), other);
    // There is a single frame node that changes parent, so the cell tapped first ends up with one
    // child fewer than the one holding the frame.
    EXPECT_EQ(tapped->getChildrenCount(), other->getChildrenCount() - 1);

    // A reload hands the row cells out again: the frame sits on whichever cell holds index 0.
    pushGoods(kShop, 9);
    ShopCell* holder = cellAt(box, 0, 0);
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(box->getSelectFrame()->getParent(), holder);
    for (unsigned row = 0; row < 3; ++row) {
        for (int c = 0; c < 3; ++c) {
            ShopCell* cell = cellAt(box, row, c);
            if (cell && cell != holder) {
                EXPECT_NE(box->getSelectFrame()->getParent(), cell);
            }
        }
    }

    // A list that shrinks below the selection drops it.
    box->shopCellTouched(cellAt(box, 2, 2));
    pushGoods(kShop, 4);
    EXPECT_EQ(box->getSelectedIndex(), -1);
    EXPECT_EQ(box->getSelectFrame()->getParent(), nullptr);
    EXPECT_EQ(box->getSelectedCellInfoView(), nullptr);

    // Switching shops clears the selection too.
    box->shopCellTouched(cellAt(box, 0, 1));
    pushGoods(kShop + 1, 2);
    box->changeShop(kShop + 1);
    EXPECT_EQ(box->getShopId(), kShop + 1);
    EXPECT_EQ(box->getSelectedIndex(), -1);
    EXPECT_EQ(box->numberOfCellsInTableView(box), 1u);
}

TEST_F(ShopBoxTest, AnOpenTipStillBuysItsGoodsAfterTheShopDropsThem) {
    // The purchase runs over a real local connection here, as the request body is part of what is
    // checked.
    ConnectedServer link;
    ASSERT_TRUE(link.start());
    struct Case {
        const char* name;
        void (*drop)();
    };
    // Three ways for goods 101 to vanish while its tip is open. The replacing list holds goods 100
    // alone, so 101 is missing from it too.
    const Case cases[] = {
        {"deleted by the server", [] { shop_manager::shared()->delectGoods(kShop, {101}); }},
        {"list replaced", [] { pushGoods(kShop, 1); }},
        {"list cleared", [] { shop_manager::shared()->clear_shop(kShop); }},
    };
    for (const Case& c : cases) {
        // Without this, the wait for one request in a later pass would be met at once by the
        // request of the pass before.
        link.server.clearRequests();
        pushGoods(kShop, 3);
        ShopBox* box = showBox(400);
        box->shopCellTouched(cellAt(box, 0, 1));
        GoodsInfoView* tip = box->getSelectedCellInfoView();
        ASSERT_NE(tip, nullptr) << c.name;
        root()->addChild(tip);
        GoodsBuyOptBox* buy = tip->getBuyBox();
        c.drop();
        // The count and the total still come from the goods the player chose.
        buy->keyboardCallback(nullptr, 3);
        EXPECT_EQ(buy->getTotal(), 3 * 1010) << c.name;
        ASSERT_NE(tip->getCommodity(), nullptr) << c.name;
        EXPECT_EQ(tip->getCommodity()->commodityId, 101) << c.name;
        buy->optButtonClicked();
        EXPECT_EQ(tip->getParent(), nullptr) << c.name;
        ASSERT_TRUE(link.server.waitForRequests(1)) << c.name;
        wire::Request r = link.server.requests().front();
        EXPECT_EQ(r.type, 0x221u) << c.name;
        wire::Reader in(r.body);
        EXPECT_EQ(in.u32(), static_cast<uint32_t>(kShop)) << c.name;
        EXPECT_EQ(in.u64(), 101u) << c.name;
        EXPECT_EQ(in.u32(), 3u) << c.name;
        // Stays true only if the body was long enough for the three reads above.
        EXPECT_TRUE(in.ok) << c.name;
        root()->removeAllChildrenWithCleanup(true);
    }
    link.stop();
}

TEST_F(ShopBoxTest, TheItemFrameShowsTheGoodsQualityAlsoForArticlesNotHeld) {
    struct Case {
        int32_t articleId;  // kArticleId is held, 901 is not
        int8_t colorType;
        const char* frame;
    };
    // Types 1, 3 and 4 have their own frame, while 7 and -2 fall outside the known range on either
    // side and get the empty one. Article 901 is not registered, so its frame can only come from
    // the colour in the goods record.
    const Case cases[] = {
        {901, 3, "article_pink.png"}, {901, 1, "article_green.png"}, {kArticleId, 4, "article_purple.png"},
        {901, 7, "bag_empty.png"},    {901, -2, "bag_empty.png"},
    };
    ShopBox* box = nullptr;
    for (const Case& c : cases) {
        shop_manager::GoodsList list;
        list.push_back(goods(100));
        list.back()->articleId = c.articleId;
        list.back()->colorType = c.colorType;
        shop_manager::shared()->push_shop_data(kShop, 0, &list);
        if (!box) box = showBox(400);  // the first case makes the cell, the others refresh it
        ShopCell* cell = cellAt(box, 0, 0);
        ASSERT_NE(cell, nullptr);
        ASSERT_NE(cell->getItemCell(), nullptr);
        EXPECT_STREQ(cell->getItemCell()->getFrameName(), c.frame) << int(c.colorType);
    }
}

TEST_F(ShopBoxTest, AShopWithoutAListShowsNoRows) {
    // No list was pushed, so the manager has nothing for this shop. The box must treat that like
    // an empty list.
    ShopBox* box = showBox(400);
    EXPECT_EQ(box->numberOfCellsInTableView(box), 0u);
    EXPECT_EQ(box->getSelectedCellInfoView(), nullptr);
}

TEST_F(ShopBoxTest, TheCurrencyShowsAsIconNameOrNothingByKind) {
    struct Case {
        int8_t kind;
        bool icon;
        bool name;
    };
    // The name is set before the cell is made, so it is there when a kind that shows a name comes
    // up.
    shop_manager::shared()->setCurrencyArticleName("token");
    std::unique_ptr<GameCommodity> first = goods(1, 0);
    ShopCell* cell = ShopCell::createWithCommodity(first.get());
    ASSERT_NE(cell, nullptr);
    root()->addChild(cell);
    // The same cell is refreshed through every kind, as a reused cell would be.
    for (const Case& c : {Case{0, true, false}, Case{3, false, true}, Case{2, true, false}, Case{5, false, false},
                          Case{4, false, true}, Case{6, true, false}, Case{9, false, false}}) {
        std::unique_ptr<GameCommodity> g = goods(7, c.kind);
        cell->refresh(g.get());
        const bool icon = cell->getCurrencyIcon() && cell->getCurrencyIcon()->isVisible();
        const bool name = cell->getCurrencyName() && cell->getCurrencyName()->isVisible();
        EXPECT_EQ(icon, c.icon) << int(c.kind);
        EXPECT_EQ(name, c.name) << int(c.kind);
        EXPECT_STREQ(cell->getPriceLabel()->getString(), "70");
        EXPECT_EQ(cell->getCargoId(), 7);
        EXPECT_STREQ(cell->getNameLabel()->getString(), "goods 7");
    }
    // Without goods no cell is made; the factory answers null.
    EXPECT_STREQ(ShopCell::createWithCommodity(nullptr) ? "made" : "none", "none");
}

TEST_F(ShopBoxTest, LongCurrencyNamesBreakIntoShortLines) {
    struct Case {
        const char* name;
        const char* shown;
    };
    // The non-ASCII names use three bytes a character. Three characters stay on one line, four
    // break into two and two, five into three and two, so the first line takes the extra one. The
    // break falls between characters, not inside one, and the five ASCII letters stay whole.
    for (const Case& c : {Case{"token", "token"}, Case{"\xe4\xb8\x80\xe4\xba\x8c\xe4\xb8\x89", "\xe4\xb8\x80\xe4\xba\x8c\xe4\xb8\x89"},
                          Case{"\xe4\xb8\x80\xe4\xba\x8c\xe4\xb8\x89\xe5\x9b\x9b",
                               "\xe4\xb8\x80\xe4\xba\x8c\n\xe4\xb8\x89\xe5\x9b\x9b"},
                          Case{"\xe4\xb8\x80\xe4\xba\x8c\xe4\xb8\x89\xe5\x9b\x9b\xe4\xba\x94",
                               "\xe4\xb8\x80\xe4\xba\x8c\xe4\xb8\x89\n\xe5\x9b\x9b\xe4\xba\x94"}}) {
        EXPECT_EQ(ShopCell::currencyNameLines(c.name), c.shown) << c.name;
    }
}

// Adds the buy-back list to the shop fixture and acts as delegate for both kinds of box.
class ShopBuyBoxTest : public ShopBoxTest, public ShopBuyBoxProtocol {
protected:
    void SetUp() override {
        ShopBoxTest::SetUp();
        // The setters work on the article the bag manager holds, so rows built later show this
        // name and sell price.
        Article* article = BagDataManager::shared()->getArticleById(kArticleId, false);
        ASSERT_NE(article, nullptr);
        article->setName("herb");
        article->setSellPrice(25);
    }
    using ShopBoxTest::shopCellSelected;
    // An override of this name would hide the overload inherited for the other box, which is why
    // the using declaration stands beside it.
    void shopCellSelected(ShopBuyBox* box, ShopBuyCell* cell) override { tappedPlace = cell->getIndex(); }

    ShopBuyBox* showList() {
        ShopBuyBox* box = ShopBuyBox::create(430, 1);
        EXPECT_NE(box, nullptr);
        box->setDelegate(this);
        root()->addChild(box);
        return box;
    }

    int32_t tappedPlace = -1;
};

TEST_F(ShopBuyBoxTest, EmptyPlacesGetNoRowAndLaterItemsStillShow) {
    sellBack(11, 1);
    sellBack(12, 20);
    // Six places hold two items, at places 1 and 4. Rows count items and not places, so these
    // become rows 0 and 1.
    setBuyBack({-1, 11, -1, -1, 12, -1});
    ShopBuyBox* box = showList();
    ASSERT_EQ(box->numberOfCellsInTableView(box), 2u);
    ShopBuyCell* first = buyCellAt(box, 0);
    ShopBuyCell* second = buyCellAt(box, 1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->getItemId(), 11);
    EXPECT_EQ(second->getItemId(), 12);
    EXPECT_FLOAT_EQ(second->getPositionX(), 190);
    EXPECT_STREQ(second->getNameLabel()->getString(), "herb");
    // The price is that of one piece, 25, even for the stack of twenty.
    EXPECT_STREQ(second->getPriceLabel()->getString(), "25");

    // A stack of one has no badge; twenty shows its count, and a later single stack drops it.
    EXPECT_EQ(badgeText(first), "");
    EXPECT_EQ(badgeText(second), "20");
    second->setCount(7);
    EXPECT_EQ(badgeText(second), "7");
    second->setCount(1);
    EXPECT_EQ(badgeText(second), "");

    // An id the bag does not know shows nothing; an empty container has no rows.
    setBuyBack({99, 12});
    box->refreshList();
    // Either outcome is accepted for the unknown id, no cell at all or a hidden one.
    EXPECT_FALSE(buyCellAt(box, 0) && buyCellAt(box, 0)->isVisible());
    setBuyBack({-1, -1});
    box->refreshList();
    EXPECT_EQ(box->numberOfCellsInTableView(box), 0u);
}

TEST_F(ShopBuyBoxTest, ATapSelectsTheRowAndItsTipOffersTheWholeStack) {
    sellBack(12, 20);
    setBuyBack({-1, 12});
    ShopBuyBox* box = showList();
    EXPECT_EQ(box->getSelectedCellInfoView(), nullptr);
    ShopBuyCell* cell = buyCellAt(box, 0);
    ASSERT_NE(cell, nullptr);
    box->shopCellTouched(cell);
    // The index reported is the row, 0, although the item lies in place 1 of the container.
    EXPECT_EQ(tappedPlace, 0);
    GoodsInfoView* tip = box->getSelectedCellInfoView();
    ASSERT_NE(tip, nullptr);
    // Shop id 0 marks a buy-back and not a real shop. The most that can be bought is the stack
    // itself, 20.
    EXPECT_EQ(tip->getShopId(), 0);
    EXPECT_EQ(tip->getUseType(), 1);
    ASSERT_NE(tip->getBuyBox(), nullptr);
    EXPECT_EQ(tip->getBuyBox()->getMaximum(), 20);
}

TEST_F(ShopBuyBoxTest, TheRowButtonBuysTheWholeStackBackFromShopZero) {
    ConnectedServer link;
    ASSERT_TRUE(link.start());
    sellBack(12, 20);
    setBuyBack({12});
    ShopBuyBox* box = showList();
    ShopBuyCell* cell = buyCellAt(box, 0);
    ASSERT_NE(cell, nullptr);
    cell->buyBackClicked();
    ASSERT_TRUE(link.server.waitForRequests(1));
    wire::Request r = link.server.requests().front();
    EXPECT_EQ(r.type, 0x221u);
    wire::Reader in(r.body);
    // A buy-back uses the ordinary buy request: shop 0, the item's id where a goods id would
    // stand, and the whole stack as the count.
    EXPECT_EQ(in.u32(), 0u);
    EXPECT_EQ(in.u64(), 12u);
    EXPECT_EQ(in.u32(), 20u);
    EXPECT_TRUE(in.ok);
    // The reader has reached the end, so nothing follows the count in the body.
    EXPECT_EQ(in.pos, r.body.size());
    link.stop();
}

TEST_F(ShopBoxTest, BuyPanelShowsTheShopAndCountsAnArticleCurrencyOnBagChanges) {
    pushGoods(kShop, 7);
    shop_manager* shops = shop_manager::shared();
    // The shop's record, id and name are set before the panel is made, since the panel takes all
    // of them from the manager as it loads.
    shops->storeNpcShopInfo(kShop, "Herbalist", 0, shop_manager::kCurrencyArticle, kArticleId, "token", 1);
    shops->setShopID(kShop);
    shops->setShopName("Herbalist");
    for (int64_t id : {31, 32}) {
        auto* item = new Item();
        item->itemId = id;
        item->articleId = kArticleId;
        // Two separate stacks of the currency article, 4 and 1200, so the label has to add them
        // up: 1,204.
        item->count = static_cast<int16_t>(id == 31 ? 4 : 1200);
        BagDataManager::shared()->addItem(item);
    }
    std::vector<long long> bag = {31, -1, 32, -1};
    BagDataManager::shared()->setItemIdsInContainer(kContainerBag, bag);

    npc_shop_buy_panel* panel = npc_shop_buy_panel::createFromLayout();
    ASSERT_NE(panel, nullptr);
    root()->addChild(panel);
    EXPECT_EQ(panel->getShopId(), kShop);
    EXPECT_STREQ(panel->getNameLabel()->getString(), "Herbalist");
    EXPECT_STREQ(panel->getBagUseLabel()->getString(), "2");
    EXPECT_STREQ(panel->getCoinLabel()->getString(), "1,204");
    ASSERT_NE(panel->getShopBox(), nullptr);
    EXPECT_EQ(panel->getShopBox()->numberOfCellsInTableView(panel->getShopBox()), 3u);
    EXPECT_FLOAT_EQ(panel->getShopBox()->getPositionY(), 120);

    // A property notification leaves an article currency alone; a bag change recounts.
    CCNotificationCenter* center = CCNotificationCenter::sharedNotificationCenter();
    // The count is changed without telling anyone. The property notification must leave the old
    // total standing, and the bag notification then brings 4 + 6 = 10.
    BagDataManager::shared()->getItem(32)->count = 6;
    center->postNotification("propertyChanged", CCInteger::create(35));
    EXPECT_STREQ(panel->getCoinLabel()->getString(), "1,204");
    center->postNotification("bagChange");
    EXPECT_STREQ(panel->getCoinLabel()->getString(), "10");

    // The tip opens beside the column of the tapped goods.
    struct Case {
        unsigned row;
        int column;
        float anchorX;
        float x;
    };
    const float middle = panel->getContentSize().height / 2;
    // The first column's tip is anchored at its left edge at 300 and extends right. The other two
    // are anchored at their right edge, at 310 and 577, and extend left, so the tip does not run
    // out of the panel.
    for (const Case& c : {Case{0, 0, 0, 300}, Case{1, 2, 1, 577}, Case{0, 1, 1, 310}}) {
        const unsigned before = panel->getChildrenCount();
        panel->getShopBox()->shopCellTouched(cellAt(panel->getShopBox(), c.row, c.column));
        ASSERT_EQ(panel->getChildrenCount(), before + 1) << c.column;
        // The panel adds the tip as its newest child, so it is the last one. Removing it at the
        // end of the pass keeps the child count comparable for the next.
        auto* tip = dynamic_cast<GoodsInfoView*>(panel->getChildren()->lastObject());
        ASSERT_NE(tip, nullptr);
        EXPECT_FLOAT_EQ(tip->getAnchorPoint().x, c.anchorX) << c.column;
        EXPECT_FLOAT_EQ(tip->getPositionX(), c.x) << c.column;
        EXPECT_FLOAT_EQ(tip->getPositionY(), middle);
        tip->removeFromParentAndCleanup(true);
    }

    panel->closeClicked();
    EXPECT_EQ(panel->getParent(), nullptr);
}

}  // namespace
