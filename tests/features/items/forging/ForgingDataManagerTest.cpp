// The forging condition tables: taken over from the server's answer, and the materials they give
// for enhance, refine and rebuild against the bag.
#include "net/handlers/HandlerWorld.h"

#include <vector>

#include "core/CCNotificationCenter.h"
#include "features/items/BagDataManager.h"
#include "features/items/forging/ForgingDataManager.h"

namespace handlertest {
namespace {

constexpr uint32_t kQueryEnhanceDataRes = 0x80000210u;
constexpr uint32_t kQueryArticleReq = 0x30u;

// Counts "enhance_conditions".
class ConditionEvents : public cocos2d::CCObject {
public:
    ConditionEvents()
    {
        cocos2d::CCNotificationCenter::sharedNotificationCenter()->addObserver(
            this, callfuncO_selector(ConditionEvents::heard), ForgingDataManager::kEnhanceConditions, nullptr);
    }
    // The notification centre does not keep its observers alive, and this one lives on a test's
    // stack, so it must be removed before it goes out of scope.
    ~ConditionEvents() override { cocos2d::CCNotificationCenter::sharedNotificationCenter()->removeAllObservers(this); }
    void heard(cocos2d::CCObject*) { ++count; }
    int count = 0;
};

struct Step { int level; int material; };
// The material list only refers to its numbers and does not own them, so a Range is good for the
// call it is written in and must not be stored.
struct Range { int minLevel; int maxLevel; std::initializer_list<int64_t> materials; };

class ForgingDataManagerTest : public HandlerWorld {
protected:
    void TearDown() override
    {
        // The manager is a singleton; tables left in it would break the next test, which may
        // expect that nothing has been received yet.
        ForgingDataManager::DestoryInstance();
        HandlerWorld::TearDown();
    }
    ForgingDataManager* forging() { return ForgingDataManager::Instance(); }
    BagDataManager* bag() { return BagDataManager::Instance(); }

    // Builds the whole answer: the counted enhance steps, then the counted rebuild ranges, then
    // the counted refining ranges. An empty list is still written as a count of 0.
    void answer(std::initializer_list<Step> steps, std::initializer_list<Range> rebuild,
                std::initializer_list<Range> refining)
    {
        Wire w;
        w.count(static_cast<int64_t>(steps.size()));
        // The material is the fourth field and is read back as value4. The 7 and 8 only fill the
        // two fields between; no test here checks them.
        for (const Step& s : steps) w.i8(s.level).i16(7).i16(8).i32(s.material);
        // The order matters because both tables have the same layout: swapped, they would decode
        // without an error and give refining materials for rebuild.
        for (auto list : {rebuild, refining}) {
            w.count(static_cast<int64_t>(list.size()));
            for (const Range& r : list) w.i16(r.minLevel).i16(r.maxLevel).i32s(r.materials);
        }
        deliver(kQueryEnhanceDataRes, w);
    }
    // Puts a template in the cache, which keeps the manager from asking the server for it. It does
    // not put an item in the bag; held() does that.
    void material(int articleId)
    {
        Article a;
        a.setId(articleId);
        bag()->addNormalArticle(a);
    }
    // Equipment of a cached template with that template value, at that strengthen level.
    EquipItem* equipment(long long id, int articleId, int extraValue, int8_t level = 0)
    {
        EquipArticle a;
        a.setId(articleId);
        a.setType(kArticleEquipable);
        // This template value is what the refine and rebuild ranges are matched against.
        a.setExtraValue(extraValue);
        bag()->addEquipArticle(a);
        auto* e = new EquipItem();
        e->itemId = id;
        e->articleId = articleId;
        e->strengthenLevel = level;
        bag()->addItem(e);
        return e;
    }
    // Adds the item and then writes the whole bag list again, so items held earlier in the same
    // test stay in the bag.
    void held(long long id, int articleId)
    {
        auto* it = new Item();
        it->itemId = id;
        it->articleId = articleId;
        it->count = 1;
        bag()->addItem(it);
        bagIds.push_back(id);
        bag()->setItemIdsInContainer(kContainerBag, bagIds);
    }
    std::vector<long long> bagIds;
};

} // namespace

TEST_F(ForgingDataManagerTest, AnAnswerReplacesTheTablesAsksForTheirMaterialsAndIsAnnounced)
{
    ConditionEvents events;
    EXPECT_FALSE(forging()->hasEnhanceDatas());
    EXPECT_EQ(forging()->getRebuildDatas(), nullptr);
    // Cached before the answer arrives, so 500 is the one real material that needs no query.
    material(500);
    // The answer names 500, 501, -1, 601 and 701. Taking away the cached 500 and the -1 leaves
    // three queries, in table order.
    answer({{1, 500}, {2, 501}}, {{0, 10, {-1, 601}}}, {{0, 10, {701}}});

    ASSERT_TRUE(forging()->hasEnhanceDatas());
    EXPECT_EQ(forging()->getEnhanceDatas()->size(), 2u);
    EXPECT_EQ(forging()->getEnhanceCondition(2)->value4, 501);
    EXPECT_EQ(events.count, 1);
    std::vector<wire::Request> asked = sent();
    std::vector<int32_t> articles;
    for (const wire::Request& r : asked) {
        ASSERT_EQ(r.type, kQueryArticleReq);
        // The article id is sent with its high byte first: 501 arrives as 0, 0, 1, 245, and 1 << 8
        // | 245 gives 501 again.
        articles.push_back(static_cast<int32_t>(r.body[0] << 24 | r.body[1] << 16 | r.body[2] << 8 | r.body[3]));
    }
    EXPECT_EQ(articles, (std::vector<int32_t>{501, 601, 701})) << "cached 500 and the no-article -1 are not asked for";

    // The second answer must replace the first tables, not add to them, and it is announced even
    // though it is empty.
    answer({}, {}, {});
    EXPECT_TRUE(forging()->hasEnhanceDatas()) << "an empty table is still a received one";
    EXPECT_TRUE(forging()->getEnhanceDatas()->empty());
    EXPECT_TRUE(forging()->getRefiningDatas()->empty());
    EXPECT_EQ(forging()->getEnhanceCondition(1), nullptr);
    EXPECT_EQ(events.count, 2);
}

TEST_F(ForgingDataManagerTest, EnhanceStepsByLevel)
{
    EXPECT_EQ(forging()->getEnhanceCondition(1), nullptr) << "nothing before the answer";
    // Level 3 appears twice to show that the first row wins, and -128 is there to show that a row
    // with a negative level is never given out.
    answer({{1, 500}, {3, 502}, {3, 503}, {-128, 504}}, {}, {});
    struct Case { int8_t level; int material; };
    for (const Case& c : {Case{1, 500}, Case{3, 502}, Case{2, -1}, Case{0, -1}, Case{-128, -1}}) {
        const OutfitEnhanceData* step = forging()->getEnhanceCondition(c.level);
        EXPECT_EQ(step ? step->value4 : -1, c.material) << "level " << int(c.level);
    }
    // The lookup by level cannot reach 503, as 502 comes first for level 3, yet it still counts as
    // an enhance material because it is in the table.
    EXPECT_TRUE(forging()->isEnhanceArticle(503));
    EXPECT_FALSE(forging()->isEnhanceArticle(600));
}

TEST_F(ForgingDataManagerTest, EquipmentCanBeEnhancedWithItsNextStepsMaterialInTheBag)
{
    material(500);
    material(501);
    // The step looked up is the one after the current level: level 0 needs step 1 and its material
    // 500, level 1 needs step 2 and its material 501.
    equipment(10, 900, 0, 0);
    equipment(11, 901, 0, 1);
    equipment(12, 902, 0, 127);
    held(20, 500);
    // The -128 row asks for 500, which is in the bag, so item 12 can only be refused for its level
    // and not for a lacking material.
    answer({{1, 500}, {2, 501}, {-128, 500}}, {}, {});

    EXPECT_TRUE(forging()->isItemCanEnhance(10));
    EXPECT_FALSE(forging()->isItemCanEnhance(11)) << "its material is not in the bag";
    EXPECT_FALSE(forging()->isItemCanEnhance(12)) << "level 127 wraps to -128, which has no step";
    EXPECT_FALSE(forging()->isItemCanEnhance(20)) << "a material is not equipment";
    EXPECT_FALSE(forging()->isItemCanEnhance(99));

    EXPECT_FALSE(forging()->hasEquipCanEnhance()) << "nothing worn";
    // The piece that can be enhanced comes last, so the search has to pass over an empty place and
    // a piece without its material.
    std::vector<long long> worn{-1, 11, 10};
    bag()->setItemIdsInContainer(kContainerEquipment, worn);
    EXPECT_TRUE(forging()->hasEquipCanEnhance());
    worn = {11, 12};
    bag()->setItemIdsInContainer(kContainerEquipment, worn);
    EXPECT_FALSE(forging()->hasEquipCanEnhance());
}

TEST_F(ForgingDataManagerTest, RefineTakesTheFirstMatchingRangeAndRebuildTheLast)
{
    // Only templates are cached here and nothing is in the bag yet, so the first round of checks
    // sees the answer given when no material is held.
    for (int id : {601, 602, 603, 701, 702}) material(id);
    EquipItem* low = equipment(10, 900, 5);
    EquipItem* edge = equipment(11, 901, 10);
    EquipItem* outside = equipment(12, 902, 40);
    auto* uncached = new EquipItem();
    uncached->itemId = 13;
    uncached->articleId = 999;
    bag()->addItem(uncached);

    EXPECT_EQ(forging()->getRefiningCondition(low), -1) << "no table yet";
    // The ranges overlap between 5 and 10 on purpose. The value 5 lies in both, so refining, which
    // takes the first, gives 601, and rebuild, which takes the last, gives 702.
    answer({}, {{0, 10, {701}}, {5, 20, {702}}}, {{0, 10, {601, 602}}, {5, 20, {603}}, {30, 50, {}}});

    EXPECT_EQ(forging()->getRefiningCondition(low), 601) << "none held: the range's first";
    EXPECT_EQ(forging()->getRebuildCondition(low), 702);
    // Were the upper bound left out, 10 would miss the first range and fall to the second, giving
    // 603.
    EXPECT_EQ(forging()->getRefiningCondition(edge), 601) << "ranges are inclusive";
    EXPECT_EQ(forging()->getRebuildCondition(edge), 702);
    // 602 is second in its range's list, so the result can only change from 601 if the bag is
    // searched before falling back to the first entry.
    held(30, 602);
    EXPECT_EQ(forging()->getRefiningCondition(low), 602) << "the first material held";
    // The value 40 does match the range 30 to 50, but that range's list is empty and has no first
    // entry to fall back on.
    EXPECT_EQ(forging()->getRefiningCondition(outside), -1) << "its range lists no material";
    EXPECT_EQ(forging()->getRebuildCondition(outside), -1) << "no range holds 40";
    EXPECT_EQ(forging()->getRefiningCondition(uncached), -1) << "template not cached";
    EXPECT_EQ(forging()->getRebuildCondition(nullptr), -1);
}

TEST_F(ForgingDataManagerTest, AMaterialListStartingWithNoArticleGivesNoArticleWhenNoneIsHeld)
{
    EquipItem* e = equipment(10, 900, 5);
    answer({}, {{0, 10, {-1, 601}}}, {});
    // The fallback is the first entry as it stands; the -1 is not skipped in favour of 601.
    EXPECT_EQ(forging()->getRebuildCondition(e), -1);
    // Once 601 is in the bag, the search goes past the leading -1 and finds it.
    held(30, 601);
    EXPECT_EQ(forging()->getRebuildCondition(e), 601);
}

} // namespace handlertest
