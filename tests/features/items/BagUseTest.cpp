/*
 * Checks how using an item moves through the store: the refusals, the request to the server, the
 * local notification and the cool-down. Requests go over a real connection to a test server, while
 * cool-downs and casts advance with stepped frames, 45 to the second. Since a refused use leaves
 * no trace on the wire, each test closes with a marker request and looks at what arrived before
 * it. The hero's level and the item's template have to be in place before a use is tried.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "BagTestSupport.h"
#include "GameServer.h"
#include "support/ConnectedServer.h"
#include "roles/ProgressBar.h"

USING_NS_CC;
using bagtest::ShippedBagWorld;
using bagtest::int32Body;

namespace {

constexpr uint32_t kUseItemReq = 0x37u;
constexpr uint32_t kQueryArticleReq = 0x30u;
constexpr int kPotion = 200;

class BagUseTest : public ShippedBagWorld {
protected:
    // A fatal failure in the base set-up returns only from that function, so it is checked here
    // before the link is started on a half-built world.
    void SetUp() override {
        ShippedBagWorld::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(m_link.start());
    }
    // The link stops first, while the store and the other singletons that the base class destroys
    // still exist.
    void TearDown() override {
        m_link.stop();
        ShippedBagWorld::TearDown();
    }
    // The hero at a level; its record is what the use check reads.
    void heroAt(int16_t level) {
        auto record = std::make_unique<PlayerBattleAgent>();
        record->setLevel(level);
        Hero::makeInstance(std::move(record));
    }
    // Ends with a marker request so a test can tell what went out before it, and nothing else.
    std::vector<wire::Request> sentBeforeMarker(size_t count) {
        // Waiting for silence would prove nothing, so a known request is sent last. Anything sent
        // earlier on the connection arrives ahead of it, and one request too many breaks the size
        // check. With a count of 1 the server must hold exactly two: the expected one and the
        // marker.
        bag()->requestArticleData(kMarker);
        EXPECT_TRUE(m_link.server.waitForRequests(count + 1));
        std::vector<wire::Request> got = m_link.server.requests();
        EXPECT_EQ(got.size(), count + 1);
        if (!got.empty()) {
            EXPECT_EQ(got.back().type, kQueryArticleReq);
            EXPECT_EQ(got.back().body, int32Body(kMarker));
            // The marker is taken off so that callers see only the requests of their own test.
            got.pop_back();
        }
        return got;
    }
    static constexpr int kMarker = 9999;
    ConnectedServer m_link;
};

}  // namespace

TEST_F(BagUseTest, CoolDownRunsOnTheLocalClockAndARefusalEndsIt) {
    heard().listen({BagDataManager::kArticleCold, BagDataManager::kArticleColdCancel});
    bag()->addUseableArticle(useable(kPotion, 2000));
    EXPECT_FALSE(bag()->isUseableArticleColding(kPotion)) << "never used";
    bag()->makeArticleCold(kPotion);
    EXPECT_EQ(bag()->getColdOriginTimeForArticel(kPotion), Global::getSystemTime());
    EXPECT_TRUE(bag()->isUseableArticleColding(kPotion));
    // The cool-down is 2000 ms, or 90 frames. After 45 it still runs; the next 46 make 91, one
    // frame past its end.
    stepFrames(45);
    EXPECT_TRUE(bag()->isUseableArticleColding(kPotion)) << "one second of two";
    stepFrames(46);
    EXPECT_FALSE(bag()->isUseableArticleColding(kPotion));

    // This second start is cancelled at once with no frame between, so only the cancel can have
    // ended it. It also accounts for the two cold notifications against one cancel below; article
    // 300 adds to neither.
    bag()->makeArticleCold(kPotion);
    bag()->cleanArticleCold(kPotion);
    EXPECT_FALSE(bag()->isUseableArticleColding(kPotion));
    bag()->makeArticleCold(300);  // not a useable template: nothing
    bag()->cleanArticleCold(300);
    EXPECT_FALSE(bag()->isUseableArticleColding(300));
    ASSERT_EQ(heard().of(BagDataManager::kArticleCold).size(), 2u);
    EXPECT_EQ(heard().of(BagDataManager::kArticleCold)[0].value, kPotion);
    ASSERT_EQ(heard().of(BagDataManager::kArticleColdCancel).size(), 1u);
    // Starting and cancelling a cool-down stays local: nothing may have gone to the server.
    sentBeforeMarker(0);
}

TEST_F(BagUseTest, AnInstantUseSendsTheBagIndexOnceAndCoolsDown) {
    heroAt(10);
    heard().listen({BagDataManager::kUseItem});
    bag()->addUseableArticle(useable(kPotion, 5000));
    // The two empty cells put the item at index 2, so the request body can be told apart from an
    // item id or an article id.
    setBag({-1, -1, item(77, kPotion, 3)});
    bag()->useItemByArticleId(kPotion);
    bag()->useItemByItemId(77);  // cooling: refused silently
    // No frames pass after the first use, so its 5000 ms cool-down still holds and this valid
    // index is refused as well.
    bag()->useItemAtIndex(2);
    bag()->useItemByItemId(-1);
    bag()->useItemByItemId(78);  // not in the bag
    bag()->useItemAtIndex(9);

    std::vector<wire::Request> got = sentBeforeMarker(1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].type, kUseItemReq);
    EXPECT_EQ(got[0].body, int32Body(2));
    ASSERT_EQ(heard().of(BagDataManager::kUseItem).size(), 1u);
    EXPECT_EQ(heard().of(BagDataManager::kUseItem)[0].value, 77);
    EXPECT_TRUE(bag()->isUseableArticleColding(kPotion));
}

TEST_F(BagUseTest, UseLevelAboveTheHerosShowsATipAndSendsNothing) {
    // The cool-down is 0 and the item is in the bag, which leaves the level as the only ground for
    // refusal.
    bag()->addUseableArticle(useable(kPotion, 0, 30));
    setBag({item(77, kPotion)});
    // The pass with level 0 makes no hero at all; the one with 29 is a single level short of 30.
    // Each must give one tip.
    for (int16_t level : {int16_t(0), int16_t(29)}) {
        Hero::clearInstance();
        if (level > 0) heroAt(level);
        bag()->useItemByItemId(77);
    }
    // A tip may be on screen already or still waiting its turn, so both are added up.
    EXPECT_EQ(TipsCenter::Instance()->instant()->bubbles().size() + TipsCenter::Instance()->instant()->queued(), 2u);
    EXPECT_TRUE(sentBeforeMarker(0).empty());
    EXPECT_EQ(BagDataManager::useLevelText(30).find("30") != std::string::npos, true);
}

TEST_F(BagUseTest, ACastItemSendsOnlyWhenTheBarEndsWithTheIndexItStartedWith) {
    heroAt(10);
    heard().listen({BagDataManager::kUseItem});
    bag()->addUseableArticle(useable(kPotion, 1000));
    // Item 77 has a use time of 3 seconds and so starts a progress bar instead of sending at once.
    setBag({-1, item(77, kPotion, 1, 0, 3), item(78, kPotion)});
    bag()->useItemByItemId(77);
    ASSERT_NE(ProgressBar::openedView, nullptr);
    EXPECT_EQ(ProgressBar::openedView->getType(), kProgressItem);
    stepFrames(2 * 45);
    EXPECT_TRUE(heard().of(BagDataManager::kUseItem).empty()) << "two of three seconds";
    bag()->setItemIdAtIndexInContainer(kContainerBag, 1, 78);  // the cell changed meanwhile
    // With the 90 frames before, this makes 140: the 135 of the three-second cast and five to
    // spare.
    stepFrames(45 + 5);
    EXPECT_EQ(ProgressBar::openedView, nullptr);

    std::vector<wire::Request> got = sentBeforeMarker(1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].type, kUseItemReq);
    // The index was fixed when the cast began and is sent unchanged, although the cell now holds
    // item 78.
    EXPECT_EQ(got[0].body, int32Body(1));
    ASSERT_EQ(heard().of(BagDataManager::kUseItem).size(), 1u);
    EXPECT_EQ(heard().of(BagDataManager::kUseItem)[0].value, 78) << "the id now in that cell";
    EXPECT_TRUE(bag()->isUseableArticleColding(kPotion));
}
