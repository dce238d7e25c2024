/*
 * Exercises the bag's data store without any window: templates, items, containers, filters and the
 * state of the cell being opened. Templates and items are kept apart and linked by the article id,
 * while containers hold plain item ids with -1 for an empty cell. Lookups can therefore meet an id
 * without a record or an item without a template, and the tests pin down what comes back then.
 * Changes are observed through posted notifications, and template requests through a connected
 * test server, which must be started before the first request.
 */
#include <gtest/gtest.h>

#include <vector>

#include "BagTestSupport.h"
#include "GameServer.h"
#include "support/ConnectedServer.h"

USING_NS_CC;
using bagtest::BagWorld;
using bagtest::int32Body;

namespace {

constexpr uint32_t kQueryArticleReq = 0x30u;

class BagDataManagerTest : public BagWorld {};

using Ids = std::vector<long long>;

}  // namespace

TEST_F(BagDataManagerTest, TemplateMissesAskOncePerIdUntilAnswered) {
    ConnectedServer link;
    ASSERT_TRUE(link.start());
    // The first miss sends a request for id 7 and marks it pending. The mark is shared by the
    // lookups, so the normal-article lookup that follows stays silent.
    EXPECT_EQ(bag()->getArticleById(7, true), nullptr);
    EXPECT_EQ(bag()->getNormalArticle(7, true), nullptr) << "still pending: nothing more goes out";
    EXPECT_EQ(bag()->getArticleById(0, true), nullptr) << "ids start at 1";
    EXPECT_EQ(bag()->getEquipArticle(8, false), nullptr) << "no request without asking for one";
    EXPECT_TRUE(bag()->isArticlePending(7));

    // Storing the template is what clears the pending mark. Until then, further misses on this id
    // send nothing.
    bag()->addUseableArticle(useable(7, 0));
    EXPECT_FALSE(bag()->isArticlePending(7));
    EXPECT_EQ(bag()->getArticleById(7, true)->getId(), 7);
    EXPECT_EQ(bag()->getArticleTypeById(7), 5);
    EXPECT_EQ(bag()->getArticleTypeById(9), -1);
    // Id 7 is stored as a useable article, so the equipment lookup misses. With the mark cleared
    // by the answer, this sends the second request.
    EXPECT_EQ(bag()->getEquipArticle(7, true), nullptr) << "a miss in the equipment map asks again";

    // Requests cross a connection, so the test waits for them before reading. The exact count of
    // two afterwards shows that id 0, the lookup without asking and the pending repeat sent
    // nothing.
    ASSERT_TRUE(link.server.waitForRequests(2));
    std::vector<wire::Request> got = link.server.requests();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].type, kQueryArticleReq);
    EXPECT_EQ(got[0].body, int32Body(7));
    EXPECT_EQ(got[1].body, int32Body(7));
    link.stop();
}

TEST_F(BagDataManagerTest, AddingAnItemReplacesTheOldRecordAndAnnouncesIt) {
    heard().listen({BagDataManager::kNewItem, BagDataManager::kNewArticle, Global::kGuideCheckNotification});
    NewGuideManager::Instance();  // no guide finished yet
    bag()->addNormalArticle(normal(30));
    // The id is above 4294967295, the largest unsigned 32-bit value, so cutting it to 32 bits
    // anywhere on the way would change it.
    item(5000000000LL, 30, 2);
    auto* newer = new Item();
    newer->itemId = 5000000000LL;
    newer->articleId = 30;
    newer->count = 9;
    bag()->addItem(newer);
    // The bag keeps the very pointer it was given and not a copy, which is why the test does not
    // delete it.
    EXPECT_EQ(bag()->getItem(5000000000LL), newer);
    EXPECT_EQ(bag()->getItem(-1), nullptr);

    auto items = heard().of(BagDataManager::kNewItem);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[1].value, 5000000000LL) << "the 64-bit id survives the box";
    ASSERT_EQ(heard().of(BagDataManager::kNewArticle).size(), 1u);
    EXPECT_EQ(heard().of(BagDataManager::kNewArticle)[0].value, 30);
    auto checks = heard().of(Global::kGuideCheckNotification);
    ASSERT_EQ(checks.size(), 2u) << "the tutorial is not finished";
    EXPECT_EQ(checks[0].index, BagDataManager::kGuideCheckItem);
    // The guide check carries the article id 30, where the new-item notice carries the item id.
    EXPECT_EQ(checks[0].value, 30);
}

TEST_F(BagDataManagerTest, ContainerQueriesTreatUnsetAndOutsideAsEmpty) {
    EXPECT_EQ(bag()->getItemIdsInContainer(kContainerDepot), nullptr);
    EXPECT_EQ(bag()->getItemsCountInContainer(kContainerDepot), 0);
    EXPECT_EQ(bag()->setItemIdAtIndexInContainer(kContainerDepot, 0, 5), -1);
    EXPECT_EQ(bag()->getItemIdsInContainer(kContainerDepot), nullptr) << "a cell write never creates one";
    EXPECT_FALSE(bag()->isHaveItemIncontainer(kContainerDepot));
    EXPECT_FALSE(bag()->extendContainer(kContainerDepot, 3));

    Ids depot{-1, 11, -1, 12};
    bag()->setItemIdsInContainer(kContainerDepot, depot);
    struct Case {
        int index;
        long long expect;
    };
    // Indexes -1 and 4 lie just outside the four cells, while 0 is a real but empty one. All give
    // -1, so a caller cannot tell an empty cell from a bad index by the result.
    for (const Case& c : {Case{-1, -1}, Case{0, -1}, Case{1, 11}, Case{3, 12}, Case{4, -1}}) {
        EXPECT_EQ(bag()->getItemIdAtIndexInContainer(kContainerDepot, c.index), c.expect) << c.index;
    }
    EXPECT_EQ(bag()->setItemIdAtIndexInContainer(kContainerDepot, 4, 99), -1);
    // Clearing a cell is a write of -1. The old id 12 is returned, whereas the refused write above
    // returned -1.
    EXPECT_EQ(bag()->setItemIdAtIndexInContainer(kContainerDepot, 3, -1), 12) << "the previous id comes back";
    EXPECT_EQ(bag()->getItemIndexInContainer(kContainerDepot, 11), 1);
    EXPECT_EQ(bag()->getItemIndexInContainer(kContainerDepot, 12), -1);
    EXPECT_FALSE(bag()->isItemInContainer(kContainerDepot, -1)) << "only ids above 0";
    EXPECT_TRUE(bag()->isItemInContainer(kContainerDepot, 11));
    EXPECT_TRUE(bag()->isHaveItemIncontainer(kContainerDepot));

    EXPECT_TRUE(bag()->extendContainer(kContainerDepot, 2));
    EXPECT_EQ(*bag()->getItemIdsInContainer(kContainerDepot), (Ids{-1, 11, -1, -1, -1, -1}));
    // Adding this count to the present 6 cells would overflow an int. The call has to refuse
    // before resizing, and the size check below shows that nothing was added.
    EXPECT_FALSE(bag()->extendContainer(kContainerDepot, 0x7fffffff)) << "a server count cannot blow the container up";
    EXPECT_EQ(bag()->getItemsCountInContainer(kContainerDepot), 6);
}

TEST_F(BagDataManagerTest, BagFullnessAndEmptyCells) {
    EXPECT_TRUE(bag()->isBagFull()) << "a bag never set counts as full";
    EXPECT_FALSE(bag()->isItemInBag(-1));
    EXPECT_EQ(bag()->get_bag_item_empty_count(), 0);
    ASSERT_NE(bag()->getItemIdsInContainer(kContainerBag), nullptr) << "counting creates the empty bag";

    setBag({-1, -1, -1});
    EXPECT_FALSE(bag()->isBagFull());
    EXPECT_EQ(bag()->get_bag_item_empty_count(), 3);
    // No items with ids 4 and 5 exist here: fullness is judged by the ids in the cells alone.
    setBag({4, 5});
    EXPECT_TRUE(bag()->isBagFull());
    EXPECT_EQ(bag()->get_bag_item_empty_count(), 0);
}

TEST_F(BagDataManagerTest, FiltersPickByTemplateInCellOrder) {
    bag()->addEquipArticle(equip(100, 5));
    bag()->addNormalArticle(normal(101, 2, "1", kArticleEquipable));  // equipable goods, not equipment
    bag()->addNormalArticle(normal(102, 14, "5"));
    bag()->addNormalArticle(normal(103, 3, "9"));
    bag()->addUseableArticle(useable(104, 0));
    // Article 999 has no template, so item 4 can match no filter that needs one. Item 6 is the
    // only one with the bound flag, the last argument, set to 1.
    setBag({item(1, 102), item(2, 100), -1, item(3, 101), item(4, 999), item(5, 103), item(6, 104, 1, 1)});

    struct Case {
        int filter;
        Ids expect;
    };
    // Filters 0 and 4 take real equipment only, while 5 and 12 also take item 3, whose template is
    // equipable goods. Values outside the range, 16 and -1, give an empty list and not the whole
    // bag.
    for (const Case& c : {Case{0, {2}}, Case{4, {2}}, Case{5, {2, 3}}, Case{12, {2, 3}}, Case{6, {3}},
                          Case{7, {1}}, Case{15, {5}}, Case{9, {}}, Case{16, {}}, Case{-1, {}}}) {
        EXPECT_EQ(bag()->getFilterItemsByType(kContainerBag, static_cast<bagFilterType>(c.filter)), c.expect)
            << "filter " << c.filter;
    }
    EXPECT_TRUE(bag()->getFilterItemsByType(kContainerDepot, static_cast<bagFilterType>(5)).empty());

    EXPECT_EQ(bag()->getItemsByGroup(kUseGroupMaterials), (Ids{3, 5}));
    EXPECT_EQ(bag()->getItemsByGroup(kUseGroupGems), (Ids{1}));
    EXPECT_EQ(bag()->getItemsByGroup(kUseGroupUsable), (Ids{6}));
    // Items 4 and 6 are missing for different reasons: 4 has no template and 6 is bound.
    EXPECT_EQ(bag()->getItemsByGroup(kUseGroupUnbound), (Ids{1, 2, 3, 5}));
    EXPECT_TRUE(bag()->getItemsByGroup(static_cast<_ArticleUseGroup>(9)).empty());
    EXPECT_EQ(bag()->get_bag_item_ids(1), (Ids{6}));
    // This list goes by the item's own flag and asks for no template, so item 4 shows up here
    // although the groups above leave it out.
    EXPECT_EQ(bag()->get_bag_item_ids(0), (Ids{1, 2, 3, 4, 5}));
    EXPECT_EQ(bag()->getItemByArticleId(103)->itemId, 5);
    EXPECT_EQ(bag()->getItemByArticleId(77), nullptr);

    Ids worn{2};
    bag()->setItemIdsInContainer(kContainerEquipment, worn);
    // Item 2 is now listed both in the bag and as worn, yet it comes back once.
    EXPECT_EQ(bag()->getItemsByArticleType(1, false), (Ids{2}));
    EXPECT_TRUE(bag()->getItemsByArticleType(1, true).empty()) << "worn items left out";
    EXPECT_EQ(bag()->getEquippedItemOnPart(5)->itemId, 2);
    EXPECT_EQ(bag()->getEquippedItemOnPart(1), nullptr);
}

TEST_F(BagDataManagerTest, GridOpeningStateAndPrices) {
    heard().listen({BagDataManager::kCurOpeningGrid});
    const int64_t now = Global::Instance()->getServerTime();
    bag()->setCurOpeningGridData(40, 30, 60, {5, 7, 9});
    EXPECT_EQ(bag()->getOpeningGridIndex(), 40);
    EXPECT_EQ(bag()->getOpeningGridTotalSeconds(), 60);
    // 30 seconds become 30000 milliseconds on top of the server time. The exact comparison needs
    // that clock to give the same value here and inside the setter.
    EXPECT_EQ(bag()->getOpeningGridEndTime(), now + 30000);
    struct Price {
        int n;
        int expect;
    };
    // The price of n cells is the sum of the first n prices: 5 + 7 + 9 = 21 for three. Asking for
    // four with three prices known gives 0, not a partial sum.
    for (const Price& p : {Price{-1, 0}, Price{0, 0}, Price{1, 5}, Price{3, 21}, Price{4, 0}}) {
        EXPECT_EQ(bag()->getOpenGridPriceByNum(p.n), p.expect) << p.n;
    }

    struct Reset {
        const char* name;
        int first, remaining, total;
    };
    for (const Reset& r : {Reset{"no time left", 40, 0, 60}, Reset{"no cell", -1, 30, 60}, Reset{"no total", 40, 30, 0}}) {
        // A valid state is set before each reset, so there is something to clear and a rejected
        // call that merely left the old values would be caught.
        bag()->setCurOpeningGridData(41, 10, 20, {1});
        bag()->setCurOpeningGridData(r.first, r.remaining, r.total, {1, 2});
        EXPECT_EQ(bag()->getOpeningGridIndex(), -1) << r.name;
        EXPECT_EQ(bag()->getOpeningGridTotalSeconds(), 0) << r.name;
        EXPECT_EQ(bag()->getOpeningGridEndTime(), 0) << r.name;
        EXPECT_TRUE(bag()->getOpeningGridPrices().empty()) << r.name;
    }
    // One call at the start and two in each of the three rounds make 1 + 3 * 2 = 7.
    EXPECT_EQ(heard().of(BagDataManager::kCurOpeningGrid).size(), 7u) << "every change is posted, resets too";
}

TEST_F(BagDataManagerTest, LeavingTheSceneDropsOnlyThePersonalLists) {
    ConnectedServer link;
    ASSERT_TRUE(link.start());
    bag()->addUseableArticle(useable(50, 10000));
    setBag({item(1, 50), -1});
    bag()->makeArticleCold(50);
    bag()->checkCapacity();
    // Sends the first request for id 60 and leaves it pending, since no answer ever arrives in
    // this test.
    bag()->requestArticleData(60);
    bag()->setNeedRepair(true);
    bag()->setCurOpeningGridData(2, 5, 10, {3});

    bag()->purgePersonalDatas();
    EXPECT_EQ(bag()->getItemIdsInContainer(kContainerBag), nullptr);
    EXPECT_EQ(bag()->getColdOriginTimeForArticel(50), 0);
    EXPECT_FALSE(bag()->isUseableArticleColding(50));
    EXPECT_FALSE(bag()->isArticlePending(60));
    EXPECT_FALSE(bag()->getLastBagFull());
    // From here the checks turn to what must survive: items, templates, the repair flag and the
    // opening cell stay, although the list of ids that pointed to the item is gone.
    EXPECT_NE(bag()->getItem(1), nullptr);
    EXPECT_NE(bag()->getUseableArticle(50, false), nullptr);
    EXPECT_TRUE(bag()->getNeedRepair());
    EXPECT_EQ(bag()->getOpeningGridIndex(), 2);

    // Were id 60 still marked as pending, this call would send nothing and the wait for a second
    // request would fail.
    bag()->requestArticleData(60);
    ASSERT_TRUE(link.server.waitForRequests(2)) << "a purged pending id is asked for again";
    EXPECT_EQ(link.server.requests()[1].body, int32Body(60));
    link.stop();
}

TEST_F(BagDataManagerTest, ArticleDescriptionsLandOnlyOnStoredTemplates) {
    bag()->addNormalArticle(normal(70));
    EXPECT_TRUE(bag()->setArticleDescription(70, "old sword"));
    // The lookup is told not to ask the server, so the text can only come from the stored
    // template.
    EXPECT_EQ(bag()->getArticleById(70, false)->getDescription(), "old sword");
    EXPECT_FALSE(bag()->setArticleDescription(71, "nobody"));
}
