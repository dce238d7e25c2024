/*
 * Pins two queries of the bag manager: the total count of an article in the bag, and the equipment
 * of one part in a container. The tests register an article and its item through add, then lay the
 * returned ids out as container cells, because the answers depend on which container holds an id.
 * The manager is a singleton, so it is destroyed after each test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "features/items/BagDataManager.h"

namespace {

class BagCountsTest : public ::testing::Test {
protected:
    void TearDown() override { BagDataManager::DestoryInstance(); }

    // An item of the article, counted as given; equipment templates carry their part.
    long long add(int articleId, int16_t count, int part = -1) {
        BagDataManager* bag = BagDataManager::Instance();
        if (part >= 0) {
            EquipArticle article;
            article.setId(articleId);
            article.setPart(static_cast<int8_t>(part));
            bag->addEquipArticle(article);
        } else {
            Article article;
            article.setId(articleId);
            bag->addNormalArticle(article);
        }
        auto* item = new Item();
        // Ids start at 1 and so never meet the -1 the tests use for a cell without an item.
        item->itemId = ++m_nextId;
        item->articleId = articleId;
        item->count = count;
        bag->addItem(item);
        return item->itemId;
    }

    long long m_nextId = 0;
};

}  // namespace

TEST_F(BagCountsTest, ArticleCountsSumTheBagsStacksOnly) {
    BagDataManager* bag = BagDataManager::Instance();
    EXPECT_EQ(bag->getItemCountByArticleId(7), 0) << "no bag yet";
    // Article 7 fills two cells, 3 + 2 = 5; counting the depot's 5 as well would give 10.
    std::vector<long long> cells{add(7, 3), -1, add(8, 9), add(7, 2)};
    std::vector<long long> depot{add(7, 5)};
    bag->setItemIdsInContainer(kContainerBag, cells);
    bag->setItemIdsInContainer(kContainerDepot, depot);
    EXPECT_EQ(bag->getItemCountByArticleId(7), 5);
    EXPECT_EQ(bag->getItemCountByArticleId(8), 9);
    EXPECT_EQ(bag->getItemCountByArticleId(9), 0);
}

TEST_F(BagCountsTest, EquipmentByPartKeepsCellOrder) {
    BagDataManager* bag = BagDataManager::Instance();
    long long sword = add(500, 1, 5);
    long long helmet = add(501, 1, 1);
    long long axe = add(502, 1, 5);
    long long stone = add(11000100, 4);
    // The axe stands before the sword though it was created later, so the expected order can only
    // come from the cells.
    std::vector<long long> cells{axe, stone, helmet, -1, sword};
    bag->setItemIdsInContainer(kContainerBag, cells);
    EXPECT_EQ(bag->getEquipItemsCountInContainerByPart(kContainerBag, 5), (std::vector<long long>{axe, sword}));
    EXPECT_TRUE(bag->getEquipItemsCountInContainerByPart(kContainerEquipment, 5).empty());
}
