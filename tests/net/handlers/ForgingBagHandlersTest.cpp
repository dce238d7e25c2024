// Forging outcomes, repair, item descriptions, fusion tips and bag extension into the bag store.
#include "HandlerWorld.h"

#include <algorithm>

#include "core/CCNotificationCenter.h"
#include "core/CCNumbers.h"
#include "ext/SimpleAudioEngine.h"
#include "features/items/BagDataManager.h"

namespace handlertest {
namespace {

constexpr uint32_t kQueryArticleRes = 0x80000030u;
constexpr uint32_t kMultiItemInfoRes = 0x8000009Au;
constexpr uint32_t kOutfitUpdateRes = 0x80000218u;
constexpr uint32_t kRepairReq = 0x80000505u;
constexpr uint32_t kArticleDescriptionRes = 0x08000721u;
constexpr uint32_t kExtendPackageReq = 0x00000831u;
constexpr const char* kSuccessSound = "music/uiAction/equip_mend.ogg";
constexpr const char* kFailureSound = "music/uiAction/groove_fail.ogg";

// Hears "articleDes" and keeps the article ids it carried.
class DescriptionEvents : public cocos2d::CCObject {
public:
    DescriptionEvents()
    {
        cocos2d::CCNotificationCenter::sharedNotificationCenter()->addObserver(
            this, callfuncO_selector(DescriptionEvents::heard), BagDataManager::kArticleDes, nullptr);
    }
    ~DescriptionEvents() override { cocos2d::CCNotificationCenter::sharedNotificationCenter()->removeAllObservers(this); }
    void heard(cocos2d::CCObject* id) { ids.push_back(static_cast<cocos2d::CCInteger*>(id)->getValue()); }
    std::vector<int> ids;
};

class ForgingBagHandlersTest : public HandlerWorld {
protected:
    void SetUp() override
    {
        HandlerWorld::SetUp();
        CocosDenshion::SimpleAudioEngine::sharedEngine()->clearCallLog();
    }
    void TearDown() override
    {
        CocosDenshion::SimpleAudioEngine::end();
        HandlerWorld::TearDown();
    }
    BagDataManager* bag() { return BagDataManager::Instance(); }
    void addItem(int64_t id, const std::string& text)
    {
        deliver(kMultiItemInfoRes, Wire().i8(0).count(1).i64(id).i32(11).i8(1).i16(3).i32(2).i8(0).str(text));
    }
    std::vector<std::string> effectsPlayed()
    {
        std::vector<std::string> played;
        for (const std::string& line : CocosDenshion::SimpleAudioEngine::sharedEngine()->callLog()) {
            if (line.rfind("playEffect ", 0) == 0) played.push_back(line.substr(11, line.find(' ', 11) - 11));
        }
        return played;
    }
};

TEST_F(ForgingBagHandlersTest, ForgingOutcomesUpdateTheItemAndSoundTheStars)
{
    struct Case {
        const char* name;
        int8_t operation;
        int8_t result;
        const char* text;
        const char* itemText;  // the item's text afterwards
        std::vector<std::string> sounds;
    };
    const Case cases[] = {
        {"no result", 9, 0, "new", "old", {}},
        {"star failure", 9, 2, "new", "old", {kFailureSound}},
        {"star success", 10, 1, "new", "new", {kSuccessSound}},
        {"enhance success", 3, 1, "new", "new", {}},
        {"success without a text", 3, 1, "", "old", {}},
        {"beyond the known operations", 11, 1, "new", "new", {}},
    };
    int64_t id = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        addItem(id, "old");
        CocosDenshion::SimpleAudioEngine::sharedEngine()->clearCallLog();
        deliver(kOutfitUpdateRes, Wire().i8(c.operation).i64(id).str(c.text).i8(c.result));
        ASSERT_NE(bag()->getItem(id), nullptr);
        EXPECT_EQ(bag()->getItem(id)->description, c.itemText);
        EXPECT_EQ(effectsPlayed(), c.sounds);
        ++id;
    }
    // An item the bag does not hold is passed over.
    deliver(kOutfitUpdateRes, Wire().i8(3).i64(999).str("new").i8(1));
    EXPECT_EQ(bag()->getItem(999), nullptr);
}

TEST_F(ForgingBagHandlersTest, RepairFlagAndArticleDescriptions)
{
    deliver(kRepairReq, Wire().i8(1));
    EXPECT_TRUE(bag()->getNeedRepair());
    deliver(kRepairReq, Wire().i8(0));
    EXPECT_FALSE(bag()->getNeedRepair());

    deliver(kQueryArticleRes, Wire().i32(11).i8(0).i32(301).i8(2).str("Herb").i32s({4, 5}).i8(1).i8(7).i32(90).str("ui").i32(66));
    sent();
    DescriptionEvents events;
    deliver(kArticleDescriptionRes, Wire().i32(11).str("A bitter root."));
    deliver(kArticleDescriptionRes, Wire().i32(12).str("Unknown."));
    ASSERT_NE(bag()->getArticleById(11, false), nullptr);
    EXPECT_EQ(bag()->getArticleById(11, false)->getDescription(), "A bitter root.");
    EXPECT_EQ(bag()->getArticleById(12, false), nullptr);
    EXPECT_EQ(events.ids, (std::vector<int>{11})) << "announced for the known article only";
    EXPECT_TRUE(sentTypes().empty()) << "a description of an unknown article asks for nothing";
}

TEST_F(ForgingBagHandlersTest, ExtendedContainersGainEmptyCells)
{
    std::vector<long long> depot = {5, 6};
    bag()->setItemIdsInContainer(kContainerDepot, depot);
    deliver(kExtendPackageReq, Wire().i8(kContainerDepot).i16(2).i16(3));
    EXPECT_EQ(*bag()->getItemIdsInContainer(kContainerDepot), (std::vector<long long>{5, 6, -1, -1, -1}));

    // A container without a list, and a negative count, change nothing.
    deliver(kExtendPackageReq, Wire().i8(kContainerBuyBox).i16(0).i16(4));
    EXPECT_EQ(bag()->getItemIdsInContainer(kContainerBuyBox), nullptr);
    deliver(kExtendPackageReq, Wire().i8(kContainerDepot).i16(5).i16(-2));
    EXPECT_EQ(bag()->getItemIdsInContainer(kContainerDepot)->size(), 5u);

    // The list never outgrows what the store keeps.
    std::vector<long long> full(BagDataManager::kMaxContainerCells - 1, -1);
    bag()->setItemIdsInContainer(kContainerBag, full);
    deliver(kExtendPackageReq, Wire().i8(kContainerBag).i16(10).i16(100));
    EXPECT_EQ(bag()->getItemIdsInContainer(kContainerBag)->size(), BagDataManager::kMaxContainerCells);
}

} // namespace
} // namespace handlertest
