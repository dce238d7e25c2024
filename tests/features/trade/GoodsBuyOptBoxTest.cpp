#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "UiFrames.h"
#include "ShippedWorld.h"
#include "app/Strings.h"
#include "features/items/BagDataManager.h"
#include "features/trade/goods/GoodsBuyOptBox.h"
#include "features/trade/goods/GoodsInfoView.h"
#include "features/trade/shop/shop_manager.h"
#include "gfx/CCImage.h"
#include "gfx/CCLabelBMFont.h"
#include "net/messages/ActivityMessages.h"
#include "net/messages/ItemMessages.h"
#include "net/messages/ShopMessages.h"
#include "resources/ResManager.h"
#include "support/ConnectedServer.h"
#include "ui/AlertView.h"
#include "ui/CommonRewardWin.h"
#include "ext/CCControlButton.h"
#include "ui/widgets/ArticleSprite.h"
#include "ui/widgets/UDButton.h"
#include "ui/widgets/UDFormatText.h"

USING_NS_CC;

namespace {

// The request types the button can send. Which one goes out depends on the operate type and on how
// the tip was created, as the table in the operate button test lays out.
constexpr uint32_t kShopBuyGoods = 0x221;
constexpr uint32_t kShopSendMyGoods = 0x223;
constexpr uint32_t kBuyFromStall = 0x231;
constexpr uint32_t kPlayerShopBuyGoods = 0x859;
constexpr uint32_t kShopBuyActivity = 0x905;
constexpr int32_t kArticleId = 900;
constexpr int64_t kBagItemId = 5001;

// Reads 16 bits with the high byte first. The high byte is taken in a statement of its own,
// because the order of two reads within one expression would not be fixed.
uint16_t u16(wire::Reader& in) {
    const uint16_t high = in.u8();
    return static_cast<uint16_t>(high << 8 | in.u8());
}

// Fixture with one known article, 900, that sells for 25. The creators look articles up in the bag
// data, so a tip for an id that was not added there gives null unless it is shown by icon.
class GoodsBuyOptBoxTest : public uitest::ShippedWorld {
protected:
    void SetUp() override {
        ShippedWorld::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so it has to be
        // checked here before its results are used.
        if (HasFatalFailure()) return;
        Article article;
        article.setId(kArticleId);
        article.setSellPrice(25);
        article.setDescription("<|t|ffffff|20|a sword>");
        BagDataManager::shared()->addNormalArticle(article);
    }
    void TearDown() override {
        // Open questions go first, then the tips, then the shop and bag data, so the tips are
        // taken down while the data behind them still exists.
        AlertView::shared()->closeViewAndClearAllData();
        AlertView::DestoryInstance();
        root()->removeAllChildrenWithCleanup(true);
        shop_manager::DestoryInstance();
        BagDataManager::DestoryInstance();
        ShippedWorld::TearDown();
    }

    // A bitmap font of the digits and the comma, 14 points a glyph, so a total's width is known.
    void writeDigitFont() {
        std::string fnt =
            "info face=\"d\" size=20\ncommon lineHeight=20 base=16 scaleW=128 scaleH=32 pages=1\n"
            "page id=0 file=\"digits.png\"\nchars count=11\n";
        // Eleven characters, in step with the "chars count=11" line above. With 14 points each,
        // "1,234,567" is 126 wide and "10" is 28, one on either side of the 110 limit tested
        // below.
        for (int c : {'0', '1', '2', '3', '4', '5', '6', '7', '8', '9', ','}) {
            fnt += "char id=" + std::to_string(c) + " x=0 y=0 width=8 height=20 xoffset=0 yoffset=0 xadvance=14 page=0 chnl=0\n";
        }
        writeFile("font/digits.fnt", fnt);
        // Four bytes for each of 128 by 32 pixels, filled with 255. The size matches scaleW and
        // scaleH in the font description.
        std::vector<unsigned char> pixels(128 * 32 * 4, 255);
        CCImage image;
        // A failed ASSERT leaves this helper only; the calling test would carry on without the
        // font.
        ASSERT_TRUE(image.initWithImageData(pixels.data(), static_cast<int>(pixels.size()), CCImage::kFmtRawData, 128, 32));
        ASSERT_TRUE(image.saveToFile((resourceRoot() + "font/digits.png").c_str(), false));
    }

    // Adds a stack of three and lists it second in the bag container, behind an id 7 for which no
    // item is added. That puts the item at index 1, which the sell request in the operate button
    // test relies on.
    void putInBag(int64_t itemId) {
        auto* item = new Item();
        item->itemId = itemId;
        item->articleId = kArticleId;
        item->count = 3;
        BagDataManager::shared()->addItem(item);
        std::vector<long long> ids = {7, itemId};
        BagDataManager::shared()->setItemIdsInContainer(kContainerBag, ids);
    }

    // Puts the tip on screen and hands back its box. It uses EXPECT because ASSERT needs a
    // function that returns void, and it passes a null tip on as a null box, so the callers have
    // to check the result themselves.
    GoodsBuyOptBox* show(GoodsInfoView* tip) {
        EXPECT_NE(tip, nullptr);
        if (!tip) return nullptr;
        root()->addChild(tip);
        return tip->getBuyBox();
    }

    // Shop goods for the known article. The parameter num sets the maximum, not the count to buy,
    // which starts at 1.
    GameCommodity goods(int32_t num, int32_t price = 10) {
        GameCommodity g;
        g.commodityId = 77;
        g.articleId = kArticleId;
        g.num = num;
        g.realPrice = price;
        return g;
    }
};

TEST_F(GoodsBuyOptBoxTest, GoodsNumSetsTheMaximumOnlyWithinOneTo999) {
    struct Case {
        int32_t num;
        int32_t maximum;
    };
    // Both ends of the range, 1 and 999, are kept as given. 0 and 1500 fall outside it and give
    // 999. The total is 10 in each case, one piece at a price of 10, whatever the maximum.
    for (const Case& c : {Case{0, 999}, Case{1500, 999}, Case{20, 20}, Case{1, 1}, Case{999, 999}}) {
        GameCommodity g = goods(c.num);
        GoodsInfoView* tip = GoodsInfoView::create(&g, 3, GoodsBuyOptBox::kBuyGoods, 0, false);
        ASSERT_NE(show(tip), nullptr);
        EXPECT_EQ(tip->getBuyBox()->getMaximum(), c.maximum) << c.num;
        EXPECT_EQ(tip->getBuyBox()->getTotal(), 10);
        EXPECT_FLOAT_EQ(tip->getContentSize().width, 310);
        EXPECT_FLOAT_EQ(tip->getContentSize().height, 565);
    }
}

TEST_F(GoodsBuyOptBoxTest, CreatorsGiveNullForAnArticleTheClientDoesNotKnow) {
    GameCommodity g = goods(5);
    g.articleId = 4242;
    EXPECT_EQ(GoodsInfoView::create(&g, 3, 0, 0, false), nullptr);
    // Shown by icon, the goods bring their own icon and description.
    g.count = 12;
    g.simpleRes = "A blade from far away";
    GoodsInfoView* byIcon = GoodsInfoView::create(&g, 3, 0, 0, true);
    ASSERT_NE(show(byIcon), nullptr);
    EXPECT_EQ(byIcon->getCommodity()->commodityId, 77);
    EXPECT_EQ(byIcon->getBuyBox()->getTotal(), 10);
    EXPECT_EQ(GoodsInfoView::create(nullptr, 3, 0, 0, false), nullptr);
    ActivityComodity offer;
    // value2 is the article id of an offer, so an unknown one gives null just as it does for shop
    // goods.
    offer.value2 = 4242;
    EXPECT_EQ(GoodsInfoView::createWithActivityComodity(offer, 0), nullptr);
}

TEST_F(GoodsBuyOptBoxTest, TheTipOfGoodsOrAnOfferShowsItsArticlesOwnIcon) {
    // Set on the shared article record before the tips are built, because both of them take their
    // icon from that record.
    BagDataManager::shared()->getArticleById(kArticleId, false)->setIcon(104000);
    GameCommodity g = goods(5);
    ActivityComodity offer;
    offer.value2 = kArticleId;
    for (GoodsInfoView* tip : {GoodsInfoView::create(&g, 3, 0, 0, false), GoodsInfoView::createWithActivityComodity(offer, 0)}) {
        ASSERT_NE(show(tip), nullptr);
        std::vector<ArticleSprite*> icons;
        // Walks the whole tree under the tip with an explicit stack, so the icon is found at
        // whatever depth it sits. A node without children may return a null array, hence the check
        // before the loop.
        std::vector<CCNode*> stack = {tip};
        while (!stack.empty()) {
            CCNode* node = stack.back();
            stack.pop_back();
            if (auto* icon = dynamic_cast<ArticleSprite*>(node)) icons.push_back(icon);
            if (CCArray* children = node->getChildren()) {
                for (unsigned i = 0; i < children->count(); ++i) stack.push_back(static_cast<CCNode*>(children->objectAtIndex(i)));
            }
        }
        // Exactly one icon: a second one would mean that the tip draws the article twice.
        ASSERT_EQ(icons.size(), 1u);
        EXPECT_EQ(icons[0]->getIconId(), 104000);
    }
}

TEST_F(GoodsBuyOptBoxTest, KeypadValueSetsCountAndTotalButZeroAndTheSameCountChangeNothing) {
    GameCommodity g = goods(20, 7);
    GoodsBuyOptBox* box = show(GoodsInfoView::create(&g, 3, GoodsBuyOptBox::kBuyGoods, 0, false));
    ASSERT_NE(box, nullptr);
    struct Step {
        int64_t value;
        int32_t count;
        long long total;
    };
    // Past the maximum is held at it (a stale keypad cannot widen the bound).
    for (const Step& s : {Step{5, 5, 35}, Step{0, 5, 35}, Step{5, 5, 35}, Step{-3, 5, 35}, Step{400, 20, 140}}) {
        box->keyboardCallback(nullptr, s.value);
        EXPECT_EQ(box->getCount(), s.count) << s.value;
        EXPECT_EQ(box->getTotal(), s.total) << s.value;
    }
    EXPECT_STREQ(box->getCountLabel()->getString(), "20");
}

TEST_F(GoodsBuyOptBoxTest, TotalsByOperateTypeAreBoundedAndSqueezedPastTheirWidth) {
    writeDigitFont();
    GoodsBuyOptBox* stall = show(GoodsInfoView::createWithData(11, 5, "Sword", 42, 1234567, 999, "<|t|ffffff|20|x>", 0,
                                                               GoodsBuyOptBox::kBuyFromStall));
    ASSERT_NE(stall, nullptr);
    stall->getTotalLabel()->setFntFile("font/digits.fnt");
    // The font was swapped after the tip was built. Typing the current count changes nothing, so
    // the test goes to 2 and back to 1 to have the total set again in the new font.
    stall->keyboardCallback(nullptr, 2);
    stall->keyboardCallback(nullptr, 1);
    EXPECT_STREQ(stall->getTotalLabel()->getString(), "1,234,567");
    const float width = stall->getTotalLabel()->getContentSize().width;
    ASSERT_GT(width, 110);
    // The total is 126 points wide in this font, so the scale comes to 110 / 126, about 0.87.
    EXPECT_FLOAT_EQ(stall->getTotalLabel()->getScaleX(), 110 / width);
    GoodsBuyOptBox* cheap = show(GoodsInfoView::createWithData(13, 5, "Nail", 42, 5, 999, "", 0, GoodsBuyOptBox::kBuyFromStall));
    ASSERT_NE(cheap, nullptr);
    cheap->getTotalLabel()->setFntFile("font/digits.fnt");
    cheap->keyboardCallback(nullptr, 2);
    // Two pieces at 5 give "10", 28 points wide, which is under the limit and keeps the scale at
    // 1.
    EXPECT_STREQ(cheap->getTotalLabel()->getString(), "10");
    EXPECT_FLOAT_EQ(cheap->getTotalLabel()->getScaleX(), 1) << "a narrow total is not squeezed";

    // A huge unit price holds at the top of the range instead of wrapping negative.
    GoodsBuyOptBox* huge = show(GoodsInfoView::createWithData(12, 5, "Gem", 42, INT64_MAX / 2, 999, "", 0,
                                                              GoodsBuyOptBox::kBuyFromPlayerShop));
    ASSERT_NE(huge, nullptr);
    // 900 times half of INT64_MAX does not fit in 64 bits, so the multiplication has to be bounded
    // before it overflows.
    huge->keyboardCallback(nullptr, 900);
    EXPECT_EQ(huge->getTotal(), INT64_MAX);

    putInBag(kBagItemId);
    GoodsBuyOptBox* sell = show(GoodsInfoView::createWithItemId(kBagItemId, 0, GoodsBuyOptBox::kSell, 3));
    ASSERT_NE(sell, nullptr);
    EXPECT_EQ(sell->getTotal(), 25) << "the article's sell price";
    // Three is also the maximum passed to createWithItemId, so the largest permitted count is
    // accepted: 3 times 25 is 75.
    sell->keyboardCallback(nullptr, 3);
    EXPECT_EQ(sell->getTotal(), 75);

    ActivityComodity offer;
    offer.value1 = 66;
    offer.value2 = kArticleId;
    // value5 is the unit price and value8 the limit count. The limit becomes the maximum when the
    // second argument is 0; with 1, as in the last tip below, the same offer gets 999.
    offer.value5 = 30;
    offer.value8 = 4;
    GoodsBuyOptBox* mall = show(GoodsInfoView::createWithActivityComodity(offer, 0));
    ASSERT_NE(mall, nullptr);
    EXPECT_EQ(mall->getMaximum(), 4) << "the offer's limit count";
    EXPECT_EQ(mall->getTotal(), 30);
    GoodsBuyOptBox* timed = show(GoodsInfoView::createWithActivityComodity(offer, 1));
    EXPECT_EQ(timed->getMaximum(), 999);
}

TEST_F(GoodsBuyOptBoxTest, MaximumLineShowsTheBoundAndIsEmptyForZero) {
    EXPECT_EQ(GoodsBuyOptBox::maximumMarkup(0), "");
    EXPECT_EQ(GoodsBuyOptBox::maximumMarkup(20), "<|t|ff0000|20|最多可购买><|t|00ff00|20|20><|t|ff0000|20|个>");
    putInBag(kBagItemId);
    // Selling with a maximum of 0 still creates the line, but with empty text, so code that reads
    // getMaximumLine finds a node here too.
    GoodsBuyOptBox* none = show(GoodsInfoView::createWithItemId(kBagItemId, 0, GoodsBuyOptBox::kSell, 0));
    ASSERT_NE(none, nullptr);
    ASSERT_NE(none->getMaximumLine(), nullptr);
    EXPECT_EQ(none->getMaximumLine()->getText(), "");
    GameCommodity g = goods(20);
    GoodsBuyOptBox* twenty = show(GoodsInfoView::create(&g, 3, 0, 0, false));
    EXPECT_EQ(twenty->getMaximumLine()->getText(), GoodsBuyOptBox::maximumMarkup(20));
}

TEST_F(GoodsBuyOptBoxTest, CountFieldOpensOneKeypadBoundedByTheMaximum) {
    GameCommodity g = goods(20);
    GoodsBuyOptBox* box = show(GoodsInfoView::create(&g, 3, 0, 0, false));
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->getInputArea(), nullptr);
    // Fires the control event on the field directly, which reaches the handler without a touch.
    // The test with real taps comes further down.
    box->getInputArea()->sendActionsForControlEvents(32);
    NumberInputView* keypad = nullptr;
    CCArray* children = box->getChildren();
    for (unsigned i = 0; i < children->count(); ++i) {
        if (auto* k = dynamic_cast<NumberInputView*>(children->objectAtIndex(i))) keypad = k;
    }
    ASSERT_NE(keypad, nullptr);
    EXPECT_EQ(keypad->getUpperBound(), 20);
    // The keypad opens at 0 and not at the current count of 1. Since 0 changes nothing, closing it
    // untouched would leave the count alone.
    EXPECT_EQ(keypad->getValue(), 0);
    // Taken while the first keypad is still a child. After its removal the number must be exactly
    // one lower, which shows that no second keypad was added.
    const unsigned withKeypad = box->getChildrenCount();

    // Another keypad already under the window root blocks a second one.
    CCNode* other = CCNode::create();
    // A plain node is enough to block: the tag under the window root decides, not the class of the
    // node.
    root()->addChild(other, 0, GoodsBuyOptBox::kKeypadTag);
    keypad->removeFromParent();
    box->inputNumClicked(nullptr, 32);
    EXPECT_EQ(box->getChildrenCount(), withKeypad - 1);
}

TEST_F(GoodsBuyOptBoxTest, OperateButtonSendsTheRequestOfItsTypeAndClosesTheTip) {
    ConnectedServer link;
    ASSERT_TRUE(link.start());
    putInBag(kBagItemId);
    GameCommodity shopGoods = goods(50);
    ActivityComodity offer;
    offer.value1 = 66;
    offer.value2 = kArticleId;
    offer.value5 = 30;
    offer.value8 = 10;

    // One button press and the body it must produce. The vectors fields and widths run in
    // parallel, so an entry added to one needs its partner in the other.
    struct Case {
        const char* name;
        GoodsInfoView* tip;
        uint32_t type;     // 0: nothing is sent
        std::vector<uint64_t> fields;  // read in turn as 32-bit (w 4), 64-bit (w 8), 16-bit (w 2), 8-bit (w 1)
        std::vector<int> widths;
    };
    // The tips are bare pointers that nothing here retains until show() gives them a parent.
    // Stepping a frame before that could drain the autorelease pool and free them.
    std::vector<Case> cases = {
        {"shop goods", GoodsInfoView::create(&shopGoods, 3, 0, 0, false), kShopBuyGoods, {3, 77, 4}, {4, 8, 4}},
        {"player-shop goods", GoodsInfoView::create(&shopGoods, 8, 0, 1, true), kPlayerShopBuyGoods, {8, 77, 4}, {4, 8, 2}},
        {"buy back", GoodsInfoView::createWithItemId(kBagItemId, 0, 1, 10), kShopBuyGoods, {0, kBagItemId, 4}, {4, 8, 4}},
        {"sell", GoodsInfoView::createWithItemId(kBagItemId, 0, 2, 10), kShopSendMyGoods, {1, 4}, {4, 4}},
        {"sold meanwhile", GoodsInfoView::createWithItemId(999, 0, 2, 10), 0, {}, {}},
        {"unset item", GoodsInfoView::createWithItemId(-1, 0, 1, 10), 0, {}, {}},
        {"mall offer", GoodsInfoView::createWithActivityComodity(offer, 2), kShopBuyActivity, {66, 4, 2}, {4, 4, 1}},
    };
    for (Case& c : cases) {
        // Requests of the case before are dropped, so front() below belongs to this one.
        link.server.clearRequests();
        GoodsBuyOptBox* box = show(c.tip);
        ASSERT_NE(box, nullptr) << c.name;
        // The count of 4 shows up in the expected fields. In the sell case the field before it, 1,
        // is the index of the item in the bag; player-shop goods send the count in 16 bits, the
        // others in 32.
        box->keyboardCallback(nullptr, 4);
        // Closing the tip removes it from its parent, which may be the last owner. The extra
        // reference keeps it alive for the getParent check.
        c.tip->retain();
        box->optButtonClicked();
        EXPECT_EQ(c.tip->getParent(), nullptr) << c.name << ": the tip closes, sent or not";
        c.tip->release();
        if (c.type == 0) {
            // A later request proves nothing queued before it.
            GoodsBuyOptBox* probe = show(GoodsInfoView::createWithActivityComodity(offer, 0));
            probe->optButtonClicked();
            ASSERT_TRUE(link.server.waitForRequests(1));
            EXPECT_EQ(link.server.requests().front().type, kShopBuyActivity) << c.name;
            continue;
        }
        ASSERT_TRUE(link.server.waitForRequests(1)) << c.name;
        wire::Request r = link.server.requests().front();
        EXPECT_EQ(r.type, c.type) << c.name;
        wire::Reader in(r.body);
        for (size_t i = 0; i < c.fields.size(); ++i) {
            uint64_t got = c.widths[i] == 8 ? in.u64() : c.widths[i] == 4 ? in.u32() : c.widths[i] == 2 ? u16(in) : in.u8();
            EXPECT_EQ(got, c.fields[i]) << c.name << " field " << i;
        }
        EXPECT_TRUE(in.ok) << c.name;
        // Reading up to the exact end of the body also catches fields sent beyond the expected
        // ones.
        EXPECT_EQ(in.pos, r.body.size()) << c.name;
    }
    link.stop();
}

TEST_F(GoodsBuyOptBoxTest, StallBuyAsksFirstThenSendsTheSeenPrice) {
    // The stall's buy question takes the count, the name and the total.
    const char* question = Strings::shared()->strForKey(GoodsBuyOptBox::kConfirmKey, GoodsBuyOptBox::kConfirmSubKey);
    ASSERT_NE(question, nullptr) << "the shipped table holds the question";
    ConnectedServer link;
    ASSERT_TRUE(link.start());
    GoodsInfoView* tip = GoodsInfoView::createWithData(11, 5, "Sword", 42, 1500, 999, "", 0, GoodsBuyOptBox::kBuyFromStall);
    GoodsBuyOptBox* box = show(tip);
    ASSERT_NE(box, nullptr);
    box->keyboardCallback(nullptr, 2);
    box->optButtonClicked();
    // While the question is up the tip is only hidden, not removed, because its box still has to
    // act on the answer.
    EXPECT_FALSE(tip->isVisible());
    ASSERT_EQ(AlertView::shared()->queue().size(), 1u);
    // Two pieces at 1500, shown with a thousands comma as 3,000.
    EXPECT_EQ(AlertView::shared()->queue().front().text, formatWithParts(question, {"2", "Sword", "3,000"}));
    EXPECT_TRUE(link.server.requests().empty()) << "nothing before the answer";

    tip->retain();
    // Button 0 confirms and button 1, used in the cancelling test, declines. Either answer closes
    // the tip.
    AlertView::shared()->alert_view_sprite_callback(0);
    EXPECT_EQ(tip->getParent(), nullptr);
    tip->release();
    ASSERT_TRUE(link.server.waitForRequests(1));
    wire::Request r = link.server.requests().front();
    EXPECT_EQ(r.type, kBuyFromStall);
    wire::Reader in(r.body);
    // A leading byte of 1, then 42 and 11 from createWithData, then the count 2. The last field is
    // the unit price of 1500 and not the total of 3000 that the question showed.
    EXPECT_EQ(in.u8(), 1u);
    EXPECT_EQ(in.u32(), 42u);
    EXPECT_EQ(in.u64(), 11u);
    EXPECT_EQ(in.u32(), 2u);
    EXPECT_EQ(in.u32(), 1500u);
    EXPECT_EQ(in.pos, r.body.size());
    link.stop();
}

TEST_F(GoodsBuyOptBoxTest, TappingTheFieldAndTheButtonReachTheBoxOverTheSwallowingTip) {
    ConnectedServer link;
    ASSERT_TRUE(link.start());
    GameCommodity g = goods(20);
    GoodsInfoView* tip = GoodsInfoView::create(&g, 3, 0, 0, false);
    GoodsBuyOptBox* box = show(tip);
    ASSERT_NE(box, nullptr);
    tip->setPosition(CCPoint(480, 320));
    stepFrames(1);
    // The taps go to the middle of a control, converted to world coordinates, so they pass through
    // the real touch dispatch and have to get by the tip, which swallows touches itself.
    const CCSize field = box->getInputArea()->getContentSize();
    ASSERT_GT(field.width, 0);
    touch().tap(box->getInputArea()->convertToWorldSpace(CCPoint(field.width / 2, field.height / 2)));
    NumberInputView* keypad = nullptr;
    CCArray* children = box->getChildren();
    for (unsigned i = 0; i < children->count(); ++i) {
        if (auto* k = dynamic_cast<NumberInputView*>(children->objectAtIndex(i))) keypad = k;
    }
    ASSERT_NE(keypad, nullptr) << "a tap on the count field opens the keypad";
    // Taken away before the second tap, so the open keypad cannot catch the touch meant for the
    // button.
    keypad->removeFromParent();

    const CCSize button = box->getOptButton()->getContentSize();
    // Held across the frame stepped below, which could otherwise free the closed tip before its
    // parent is checked.
    tip->retain();
    touch().tap(box->getOptButton()->convertToWorldSpace(CCPoint(button.width / 2, button.height / 2)));
    stepFrames(1);
    EXPECT_EQ(tip->getParent(), nullptr);
    tip->release();
    ASSERT_TRUE(link.server.waitForRequests(1));
    EXPECT_EQ(link.server.requests().front().type, kShopBuyGoods);
    link.stop();
}

TEST_F(GoodsBuyOptBoxTest, CancellingTheConfirmationClosesTheHiddenTipAndSendsNothing) {
    // Player-shop goods built from loose data ask first, just like stall goods, whereas the
    // player-shop tip made from a commodity in the table above sends at once.
    GoodsInfoView* tip = GoodsInfoView::createWithData(11, 5, "Sword", 8, 1500, 999, "", 0, GoodsBuyOptBox::kBuyFromPlayerShop);
    GoodsBuyOptBox* box = show(tip);
    ASSERT_NE(box, nullptr);
    box->optButtonClicked();
    ASSERT_EQ(AlertView::shared()->queue().size(), 1u);
    tip->retain();
    AlertView::shared()->alert_view_sprite_callback(1);
    EXPECT_EQ(tip->getParent(), nullptr);
    tip->release();
    // Answering takes the question off the queue, so nothing is left that could call back into the
    // closed box.
    EXPECT_TRUE(AlertView::shared()->queue().empty());

    // A box that goes while its question is still up takes the question with it.
    GoodsInfoView* other = GoodsInfoView::createWithData(12, 5, "Gem", 8, 10, 999, "", 0, GoodsBuyOptBox::kBuyFromStall);
    show(other)->optButtonClicked();
    ASSERT_EQ(AlertView::shared()->queue().size(), 1u);
    // No retain this time: the tip has to be destroyed here, because the point is that a box that
    // dies withdraws its question.
    other->removeFromParentAndCleanup(true);
    stepFrames(1);  // the autorelease pool lets go of it
    EXPECT_TRUE(AlertView::shared()->queue().empty());
}

}  // namespace
