/*
 * Checks item templates from their own fields up to the bag that stores them. The fixture adds
 * nothing to the bag world, so each test makes the templates it needs, either directly on an
 * Article or through bag(). The tests cover the type bits, the serialised form, the copy the bag
 * keeps, the quality colours and the icon lookups that must give no image.
 */
#include <gtest/gtest.h>

#include "BagTestSupport.h"

USING_NS_CC;
using bagtest::BagWorld;

namespace {

class ArticleTest : public BagWorld {};

}  // namespace

TEST_F(ArticleTest, TypeBitsNameWhatATemplateAllows) {
    struct Case {
        int8_t type;
        bool equipable, usable, throwable, enhancable;
    };
    // The type is a bit mask: 1 equipable, 2 usable, 4 throwable, 8 enhancable. So 12 is 4 + 8 and
    // sets just the last two flags, and 15 sets all four.
    for (const Case& c : {Case{0, false, false, false, false}, Case{1, true, false, false, false},
                          Case{2, false, true, false, false}, Case{12, false, false, true, true},
                          Case{15, true, true, true, true}}) {
        Article a;
        a.setType(c.type);
        EXPECT_EQ(a.isEquipable(), c.equipable) << int(c.type);
        EXPECT_EQ(a.isUsable(), c.usable) << int(c.type);
        EXPECT_EQ(a.isThrowable(), c.throwable) << int(c.type);
        EXPECT_EQ(a.isEnhancable(), c.enhancable) << int(c.type);
    }
    Article a;
    a.setType(kArticleEnhancable);
    EXPECT_EQ(a.getType(), 8);
    EXPECT_EQ(a.getColorValue(), 1);
    EXPECT_EQ(a.getUUBDesc(nullptr, nullptr), "[color=#cceeff]普通物品[/color]");
}

TEST_F(ArticleTest, NewTemplatesStartBlankAndCopyWhole) {
    UseableArticle u;
    EXPECT_TRUE(u.getName().empty());
    EXPECT_TRUE(u.getDescription().empty());
    EXPECT_TRUE(u.getUserInterface().empty());
    EXPECT_FALSE(u.getDescriptionRequested());
    u.setId(5);
    u.setType(2);
    u.setIcon(12000);
    u.setColorType(3);
    u.setName("Elixir");
    u.setMaterial(1);
    u.setArticleType(6);
    u.setSellPrice(40);
    u.setInputNum({1, 2});
    u.setCoolDown(1500);
    // The fields run together without separators: type 2, icon 12000, colour 3, name, material 1,
    // article type 6, price 40. The id, input numbers and cooldown are not part of it.
    EXPECT_EQ(u.toBytes(), "2120003Elixir1640");
    bag()->addUseableArticle(u);
    UseableArticle* stored = bag()->getUseableArticle(5, false);
    ASSERT_NE(stored, nullptr);
    // The bag holds its own copy, so the two values checked next must have been copied with it,
    // the vector included.
    EXPECT_NE(stored, &u);
    EXPECT_EQ(stored->getCoolDown(), 1500);
    EXPECT_EQ(stored->getInputNum(), (std::vector<int32_t>{1, 2}));
}

TEST_F(ArticleTest, QualityColoursWithWhiteForUnknownValues) {
    struct Case {
        int quality;
        int r, g, b;
    };
    // Qualities 4 and 5 share one colour. Both 6 and -1 lie outside the table and get the same
    // white as quality 0.
    for (const Case& c : {Case{0, 255, 255, 255}, Case{1, 153, 255, 153}, Case{2, 153, 255, 255},
                          Case{3, 255, 115, 115}, Case{4, 204, 153, 255}, Case{5, 204, 153, 255},
                          Case{6, 255, 255, 255}, Case{-1, 255, 255, 255}}) {
        const ccColor3B colour = BagDataManager::getTypeColor(c.quality);
        EXPECT_EQ(colour.r, c.r) << c.quality;
        EXPECT_EQ(colour.g, c.g) << c.quality;
        EXPECT_EQ(colour.b, c.b) << c.quality;
    }
}

TEST_F(ArticleTest, IconImagesComeOnlyForPartZeroOfKnownThings) {
    // Article 80 is stored so that the last check can fail on the part alone, not on a missing
    // template.
    bag()->addNormalArticle(normal(80));
    EXPECT_EQ(bag()->getImageByIconId(3000, static_cast<kIconPart>(1)), nullptr);
    EXPECT_EQ(bag()->getImageByArticleId(81, kIconPartWhole), nullptr) << "article not stored";
    EXPECT_EQ(bag()->getImageByItemId(5, kIconPartWhole), nullptr) << "item not stored";
    EXPECT_EQ(bag()->getImageByArticleId(80, static_cast<kIconPart>(2)), nullptr);
}
