// The shop store's currencies as the shipped program names and marks them: the shipped string
// table's currency names and merit mark, its label font and its coin frames.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShippedWorld.h"
#include "app/Strings.h"
#include "features/trade/shop/shop_manager.h"
#include "gfx/CCLabelBMFont.h"
#include "gfx/CCSprite.h"
#include "gfx/CCSpriteFrameCache.h"
#include "ui/UIHandle.h"

USING_NS_CC;

namespace {

// Fixture on the shipped world, so the names, frames and fonts come from real resources.
class ShopCurrencyTest : public uitest::ShippedWorld {
protected:
    // The manager is destroyed before the base tears the world down, and article names or ids
    // stored by one test don't reach the next.
    void TearDown() override {
        shop_manager::DestoryInstance();
        ShippedWorld::TearDown();
    }
    shop_manager& shops() { return *shop_manager::shared(); }
};

TEST_F(ShopCurrencyTest, CurrencyNamesComeFromTheStringTableOrTheShop) {
    const std::vector<std::string> names = Strings::shared()->textsForKey("titleHotIngot");
    ASSERT_EQ(names.size(), 5u) << "the shipped currency names";
    struct Case {
        uint8_t kind;
        int item;
    };
    // The item is an index into the string table's list, and -1 means the kind has no name there.
    // The order differs from the kinds: kind 2 reads entry 0, while kind 0 reads entry 1.
    for (const Case& c : {Case{0, 1}, Case{1, 2}, Case{2, 0}, Case{5, -1}, Case{6, 4}, Case{7, -1}, Case{255, -1}}) {
        EXPECT_EQ(shops().getCurrencyName(c.kind), c.item < 0 ? "" : names[static_cast<size_t>(c.item)]) << int(c.kind);
    }
    EXPECT_EQ(shops().getCurrencyName(3), "") << "empty until a shop message names it";
    EXPECT_EQ(shops().getCurrencyName(4), "");

    shops().setShopID(9);
    // Kinds 3 and 4 both take their name from this message. Its shop id, 77, must not replace the
    // 9 set above.
    shops().storeNpcShopInfo(77, "Smith", 1, 3, 4100, "Token", 4123);
    EXPECT_EQ(shops().getCurrencyName(3), "Token");
    EXPECT_EQ(shops().getCurrencyName(4), "Token");
    EXPECT_EQ(shops().get_article_id(), 4100);
    EXPECT_EQ(shops().get_pay_order(), 3);
    EXPECT_EQ(shops().get_icon_id(), 4123);
    EXPECT_EQ(shops().getSecret(), 1);
    EXPECT_EQ(shops().getShopID(), 9) << "the main page sets the id when it opens the shop";
}

TEST_F(ShopCurrencyTest, TheCoinIconsAreTheShippedFrames) {
    for (const auto& [kind, frame] : {std::pair<uint8_t, const char*>{0, "icon_game_coin.png"},
                                      {1, "icon_game_coin_bind.png"}, {2, "icon_rmb.png"}, {6, "icon_rmb_bind.png"}}) {
        SCOPED_TRACE(int(kind));
        CCSpriteFrame* shipped = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frame);
        ASSERT_NE(shipped, nullptr) << frame;
        CCSprite* sprite = CCSprite::create();
        shops().setCurrencyIcon(sprite, kind);
        EXPECT_TRUE(sprite->isFrameDisplayed(shipped));
        // The width is measured after scaling, since setCurrencyIcon changes the scale and not the
        // content size.
        EXPECT_LE(sprite->getContentSize().width * sprite->getScale(), 25.0f);
    }
}

TEST_F(ShopCurrencyTest, TheMeritMarkReplacesTheIconUnderItsParent) {
    const std::string mark = shippedText("GongXunShopItem");
    ASSERT_FALSE(mark.empty());
    CCNode* panel = CCNode::create();
    root()->addChild(panel, 1);
    CCSprite* icon = CCSprite::create();
    icon->setContentSize(CCSize(40, 40));
    panel->addChild(icon);
    stepFrames(1);  // the pool lets go: the panel holds the only reference
    // Kind 4 swaps the node instead of its picture. The panel held the last reference to the icon,
    // so the icon pointer is not used after this call.
    shops().setCurrencyIcon(icon, 4);
    ASSERT_EQ(panel->getChildrenCount(), 1u);
    auto* label = dynamic_cast<CCLabelBMFont*>(panel->getChildren()->objectAtIndex(0));
    ASSERT_NE(label, nullptr) << "the shipped label font makes the mark";
    EXPECT_EQ(std::string(label->getString()), mark);
    EXPECT_EQ(std::string(label->getFntFile()), shop_manager::kMeritIconFont);
    EXPECT_EQ(label->getPosition(), CCPoint(102, 15));
    EXPECT_FLOAT_EQ(label->getScale(), 0.8f);
    EXPECT_EQ(label->getAnchorPoint(), CCPoint(0.5f, 0.5f));
    stepFrames(1);
    // One glyph of the shipped font per character of the mark, and drawn.
    unsigned characters = 0;
    // Counts UTF-8 characters by skipping continuation bytes, whose top two bits are 10. For the
    // bytes E5 8A 9F, only E5 passes the test, so the three bytes count as one character.
    for (unsigned char byte : mark) characters += (byte & 0xC0) != 0x80;
    ASSERT_EQ(label->getChildrenCount(), characters);
    EXPECT_NE(drawn(static_cast<CCNode*>(label->getChildren()->objectAtIndex(0))), nullptr);

    // Without a parent there is nowhere to put the mark: the sprite stays as it was.
    CCSprite* loose = CCSprite::create();
    // The mark needs a parent to be added to, so kind 4 must cope with a sprite that has none.
    shops().setCurrencyIcon(loose, 4);
    EXPECT_EQ(loose->getParent(), nullptr);
}

}  // namespace
