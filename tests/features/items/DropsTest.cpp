/*
 * Checks items dropped on the map from arrival to pick-up, and the roll tips offered for drops
 * under a team roll. A case hands drops to DroppingManager, directly through announce or as a
 * server message through offer, steps frames until they land, then taps or walks the hero and
 * compares the requests sent with exact bytes. Map, hero and managers are singletons, so SetUp
 * puts the world in place and TearDown removes the drops before the map they hang on. Asking for
 * what was sent also uses it up, so cases do it between steps.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BagWindowSupport.h"
#include "app/DataCenter.h"
#include "app/Global.h"
#include "app/player_setting_manager.h"
#include "core/CCLayer.h"
#include "features/items/DroppingManager.h"
#include "features/items/ItemWindows.h"
#include "features/items/RandomPickupManager.h"
#include "features/items/RandomPickupTip.h"
#include "net/decoders/Wire.h"
#include "net/handlers/MessageHandler.h"
#include "ui/widgets/UDButton.h"
#include "gfx/CCSprite.h"
#include "roles/HangSettingManager.h"
#include "roles/Hero.h"
#include "roles/SkillCenter.h"
#include "world/GMapLayer.h"
#include "world/MoveManager.h"

USING_NS_CC;
using bagwindow::bytes;

namespace {

// The body is ten bytes: the container id in eight, the drop index in one, and one for the choice,
// which is 0 for a plain pick-up and a RandomPickupTip value for a roll.
constexpr uint32_t kPickupReq = 0x86u;
constexpr int kIcon = 1000;  // icon file 001

class DropsTest : public bagwindow::ShippedBagWindowWorld {
protected:
    void SetUp() override {
        ShippedBagWindowWorld::SetUp();
        m_map = GMapLayer::create();
        // The height turns a server y, counted down from the top, into a layer y counted up: y 400
        // on this map becomes 2000 - 400 = 1600.
        m_map->setMapHeight(2000);
        m_map->setMapWidth(3000);
        sceneHandler()->addChild(m_map, -1);
        Global::Instance()->setMap(m_map);
        auto record = std::make_unique<PlayerBattleAgent>();
        record->setId(77);
        Hero::makeInstance(std::move(record));
        // Far from the points where the cases announce drops, so none is within his reach until a
        // case moves him.
        Hero::Instance()->setPosition(CCPoint(5000, 5000));
        bagOf(10, {});
    }
    void TearDown() override {
        // Null when the case dropped nothing. The drops go while their map and the server link are
        // still there, since giving up shown rolls sends requests.
        if (DroppingManager* manager = DroppingManager::existing()) manager->removeAllFromScene();
        DroppingManager::DestoryInstance();
        HangSettingManager::DestoryInstance();
        SkillCenter::DestoryInstance();  // started by auto-battle
        m_map->removeFromParent();
        Global::Instance()->setMap(nullptr);
        player_setting_manager::DestoryInstance();
        DataCenter::DestoryInstance();  // the settings open the store
        ShippedBagWindowWorld::TearDown();
    }

    // Times are stored as absolute server times, so a negative lifeMs makes a drop that has
    // expired before it is announced. The roll time is two seconds from now whatever the mode.
    std::unique_ptr<DropItem> record(int8_t index, int8_t mode = 0, int icon = kIcon, int64_t lifeMs = 60000,
                                     int8_t quality = 0) {
        auto drop = std::make_unique<DropItem>();
        drop->setIndexOfContainer(index);
        drop->setShowName("Drop" + std::to_string(index));
        drop->setIcon(icon);
        drop->setArticleId(600);
        drop->setColorType(quality);
        drop->setPickupMode(mode);
        drop->setClearTime(Global::Instance()->getServerTime() + lifeMs);
        drop->setRollPointTime(Global::Instance()->getServerTime() + 2000);
        return drop;
    }
    void announce(int64_t id, int64_t x, int64_t y, std::vector<std::unique_ptr<DropItem>> items,
                  int8_t copyright = 1) {
        DroppingManager::onContainerAdded(id, x, y, copyright, items);
    }
    DropItemNode* drop(int64_t id, int8_t index) { return DroppingManager::Instance()->getItem(id, index); }
    // The pick-up requests sent (the store asks for templates of items it is handed, too).
    std::vector<wire::Request> pickups() {
        std::vector<wire::Request> out;
        for (const wire::Request& r : sent()) {
            if (r.type == kPickupReq) out.push_back(r);
        }
        return out;
    }
    // Long enough for the scatter's jump to land.
    void land() { stepFrames(30); }

    GMapLayer* m_map = nullptr;
};

}  // namespace

// The pattern starts again lower down after twenty places. Around the layer point (1000, 1600),
// index 1 lies 150 to the left, and index 20 repeats the place of index 0 lowered by 120 * 1.2 =
// 144, to y 1456.
TEST_F(DropsTest, ScatterFollowsThePatternOnTheMapsLayerCoordinates) {
    std::vector<std::unique_ptr<DropItem>> items;
    for (int8_t i = 0; i < 22; ++i) items.push_back(record(i));
    announce(5, 1000, 400, std::move(items));
    land();
    struct Case {
        int8_t index;
        float x, y;
    };
    for (const Case& c : {Case{0, 1000, 1600}, Case{1, 850, 1600}, Case{2, 1000, 1660}, Case{19, 1300, 1540},
                          Case{20, 1000, 1600 - 120 * 1.2f}, Case{21, 850, 1600 - 120 * 1.2f}}) {
        DropItemNode* d = drop(5, c.index);
        ASSERT_NE(d, nullptr) << int(c.index);
        EXPECT_NEAR(d->getPositionX(), c.x, 0.01) << int(c.index);
        EXPECT_NEAR(d->getPositionY(), c.y, 0.01) << int(c.index);
        EXPECT_TRUE(d->isReady());
        EXPECT_EQ(d->getParent(), m_map);
        // The icon hangs under the plate on the map layer itself.
        ASSERT_NE(d->getIconSprite(), nullptr);
        EXPECT_EQ(d->getIconSprite()->getParent(), m_map);
        EXPECT_EQ(d->getIconSprite()->getZOrder(), 1 - 2000);
        // The icon sits half a plate's height below the plate's own position. As a child of the
        // map and not of the plate, it has to be placed in map coordinates.
        EXPECT_NEAR(d->getIconSprite()->getPositionY(), c.y - d->getContentSize().height / 2, 0.01);
    }
    EXPECT_EQ(drop(5, 0)->getCid(), 5);
    EXPECT_EQ(drop(5, 0)->getCopyright(), 1);
}

// The last two cases show the limits: quality 9 gives the same colour as the quality 5 case, and
// shade 7 gives quality 1 its shade 0 colour.
TEST_F(DropsTest, PlateColoursByQualityAndShade) {
    struct Case {
        int quality, shade;
        uint32_t rgb;
    };
    for (const Case& c :
         {Case{0, 0, 0xffffff}, Case{0, 3, 0xffbf00}, Case{1, 0, 0x4dff4d}, Case{2, 1, 0x99ffff},
          Case{3, 3, 0xb20000}, Case{5, 2, 0xd24dff}, Case{9, 0, 0xd24dff}, Case{1, 7, 0x4dff4d}}) {
        const ccColor3B colour = DropItemNode::colorFor(c.quality, c.shade);
        EXPECT_EQ((uint32_t(colour.r) << 16) | (uint32_t(colour.g) << 8) | colour.b, c.rgb)
            << c.quality << "/" << c.shade;
    }
}

TEST_F(DropsTest, ExpiredDropsNeverShowAndTheLastOneTakesItsContainer) {
    std::vector<std::unique_ptr<DropItem>> items;
    items.push_back(record(0));
    items.push_back(record(1, 0, kIcon, -1));
    announce(6, 100, 100, std::move(items));
    EXPECT_EQ(drop(6, 1), nullptr) << "its clear time had passed";
    ASSERT_NE(drop(6, 0), nullptr);
    EXPECT_TRUE(DroppingManager::Instance()->isScheduled());

    DroppingManager::onItemRemoved(6, 0);
    EXPECT_EQ(DroppingManager::Instance()->getContainer(6), nullptr);
    EXPECT_EQ(DroppingManager::Instance()->containerCount(), 0u);

    // A clear time passing removes the drop; with nothing left the watch and the update stop.
    std::vector<std::unique_ptr<DropItem>> later;
    later.push_back(record(0, 0, kIcon, 1000));
    announce(7, 100, 100, std::move(later));
    // The first thirty frames fall short of the one second of life and the next thirty pass it, so
    // both sides of the limit are seen.
    stepFrames(30);
    ASSERT_NE(drop(7, 0), nullptr);
    stepFrames(30);
    EXPECT_EQ(drop(7, 0), nullptr);
    stepFrames(2);
    EXPECT_FALSE(DroppingManager::Instance()->isWatchingClear());
    EXPECT_FALSE(DroppingManager::Instance()->isScheduled());
}

// The roll time is two seconds off and the clear time sixty, so the hundred frames end the roll
// but leave the drop lying, now free for anyone.
TEST_F(DropsTest, ARollDropIsOfferedToTheRollsAndFreedWhenItsTimePasses) {
    std::vector<std::unique_ptr<DropItem>> items;
    items.push_back(record(0, DropItemNode::kTeamRoll));
    announce(8, 100, 100, std::move(items));
    DropItemNode* d = drop(8, 0);
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(RandomPickupManager::Instance()->getShown()->count(), 1u);
    EXPECT_EQ(static_cast<RandomPickupTip*>(RandomPickupManager::Instance()->getShown()->objectAtIndex(0))->getItem(), d);
    EXPECT_TRUE(DroppingManager::Instance()->isWatchingRoll());
    stepFrames(100);
    EXPECT_EQ(d->getPickupMode(), DropItemNode::kAnyone);
    EXPECT_FALSE(DroppingManager::Instance()->isWatchingRoll());
    DroppingManager::onItemRemoved(8, 0);
    EXPECT_EQ(RandomPickupManager::Instance()->getShown()->count(), 0u) << "its tip goes with it";
}

TEST_F(DropsTest, TouchRulesDecideWhetherAPickUpGoesOut) {
    std::vector<std::unique_ptr<DropItem>> items;
    items.push_back(record(0));
    items.push_back(record(1, DropItemNode::kTeamRoll));
    items.push_back(record(2, DropItemNode::kCaptainOnly));
    items.push_back(record(3, 0, DropItemNode::kCoinIcon));
    announce(9, 1000, 1000, std::move(items));

    // While landing a drop takes no touch.
    touch().tap(drop(9, 0)->convertToWorldSpace(CCPoint(2, 2)));
    land();
    // Nothing went out for the tap made before landing. The call also empties the list for the
    // taps below.
    EXPECT_TRUE(sent().empty());
    TipInstance* tips = TipsCenter::Instance()->instant();

    struct Case {
        int8_t index;
        bool sends;
    };
    // Index 1 is under a team roll and 2 is for the captain, so both answer with a tip instead of
    // a request. Index 1 has to come early: its roll lasts two seconds, and a later tap would find
    // it free.
    for (const Case& c : {Case{0, true}, Case{1, false}, Case{2, false}, Case{3, true}}) {
        DropItemNode* d = drop(9, c.index);
        ASSERT_NE(d, nullptr);
        // Bubbles and queued tips are added up, since a new tip may wait behind one still showing.
        // With no tips object yet the count is 0, and it is fetched again after the tap.
        const size_t tipsBefore = tips ? tips->bubbles().size() + tips->queued() : 0;
        const CCSize size = d->getContentSize();
        touch().tap(d->convertToWorldSpace(CCPoint(size.width / 2, size.height / 2)));
        stepFrames(1);
        std::vector<wire::Request> out = sent();
        ASSERT_EQ(out.size(), c.sends ? 1u : 0u) << int(c.index);
        if (c.sends) {
            EXPECT_EQ(out[0].type, kPickupReq);
            EXPECT_EQ(out[0].body, bytes({{9, 8}, {c.index, 1}, {0, 1}}));
        } else {
            tips = TipsCenter::Instance()->instant();
            ASSERT_NE(tips, nullptr);
            EXPECT_EQ(tips->bubbles().size() + tips->queued(), tipsBefore + 1) << int(c.index);
        }
        EXPECT_TRUE(d->isJumping()) << "a touched drop hops";
        stepFrames(30);
        EXPECT_TRUE(d->isReady());
    }

    // A full bag blocks items, never coins.
    bagOf(1, {item(1, 600)});
    // One cell holding one item leaves no room, so the item at index 0 is refused and the single
    // request names the coins at index 3.
    touch().tap(drop(9, 0)->convertToWorldSpace(CCPoint(2, 2)));
    touch().tap(drop(9, 3)->convertToWorldSpace(CCPoint(2, 2)));
    std::vector<wire::Request> out = pickups();
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].body, bytes({{9, 8}, {3, 1}, {0, 1}}));
}

TEST_F(DropsTest, WithoutTheRightATouchOnlyTells) {
    std::vector<std::unique_ptr<DropItem>> items;
    items.push_back(record(0, 0, DropItemNode::kCoinIcon));
    announce(10, 1000, 1000, std::move(items), 0);
    land();
    touch().tap(drop(10, 0)->convertToWorldSpace(CCPoint(2, 2)));
    stepFrames(1);
    EXPECT_TRUE(sent().empty());
    ASSERT_NE(TipsCenter::Instance()->instant(), nullptr);
}

TEST_F(DropsTest, AWalkingHeroCollectsNearDropsThatFlyToHim) {
    player_setting_manager::Instance()->set_deny(kSettingWindowOption11, true, false);
    player_setting_manager::Instance()->setQuality(2);
    std::vector<std::unique_ptr<DropItem>> items;
    items.push_back(record(0, 0, kIcon, 60000, 3));
    items.push_back(record(1, 0, kIcon, 60000, 1));  // below the wanted quality
    items.push_back(record(3, 0, DropItemNode::kCoinIcon));
    // Places follow the order in the list, not the index: the coins with index 3 take the third
    // place at (1000, 1060). Drop 1 lies at (850, 1000), about 162 from where the hero will stand.
    announce(11, 1000, 1000, std::move(items));
    land();
    Hero* hero = Hero::Instance();
    // 60 from the first drop, 120 from the coins (the third visited: 60 above the point).
    hero->setPosition(CCPoint(1000, 940));
    stepFrames(2);
    EXPECT_TRUE(drop(11, 0)->isReady()) << "a standing hero picks nothing up";

    hero->getMoveManager()->setIsMoving(true);
    stepFrames(1);
    EXPECT_TRUE(drop(11, 0)->isFlying());
    EXPECT_FALSE(drop(11, 1)->isFlying());
    EXPECT_FALSE(drop(11, 3)->isFlying()) << "the coins lie 120 away";
    // The drop flies at 30 a second towards the hero's chest, 70 above him, and is caught 20 short.
    stepFrames(45 * 2);
    std::vector<wire::Request> out = pickups();
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, kPickupReq);
    EXPECT_EQ(out[0].body, bytes({{11, 8}, {0, 1}, {0, 1}}));
    // The caught drop is still in the manager: sending the request does not remove it, and no
    // removal has been announced.
    EXPECT_FALSE(drop(11, 0)->isFlying());

    // With the bag full an item only hops, and one hop at a time.
    bagOf(1, {item(1, 600)});
    // Quality 4 passes the wanted 2 and the hero stands on the drop, which leaves the full bag as
    // the reason it does not fly.
    drop(11, 1)->setColorType(4);
    hero->setPosition(drop(11, 1)->getPosition());
    stepFrames(1);
    EXPECT_TRUE(drop(11, 1)->isJumping());
    EXPECT_FALSE(drop(11, 1)->isFlying());
    hero->getMoveManager()->setIsMoving(false);
}

// A first run with item pick-up on must leave nothing behind: once both boxes are off, the second
// run has to go by the new options.
TEST_F(DropsTest, AutoBattleTakesOnlyWhatItsOptionsSayNow) {
    std::vector<std::unique_ptr<DropItem>> items;
    items.push_back(record(0, 0, kIcon, 60000, 3));
    announce(13, 1000, 1000, std::move(items));
    land();
    Hero* hero = Hero::Instance();
    // The drop lies at y 1000, so he stays 4000 away through both look rounds, until the walk
    // below.
    hero->setPosition(CCPoint(1000, 5000));
    registerItemWindows();  // as the start-up does: auto-battle's look round reaches the drops
    HangSettingManager* hang = HangSettingManager::Instance();
    // One run that picks up items and looks round once ...
    hang->setSettingByType(kHangPickSecond, true);
    hang->startHang();
    hang->checkAutoPick(0);
    hang->doStopHang();
    // ... then one with both pick-up boxes off.
    hang->setSettingByType(kHangPickFirst, false);
    hang->setSettingByType(kHangPickSecond, false);
    hang->startHang();
    hang->checkAutoPick(0);
    EXPECT_EQ(DroppingManager::Instance()->getNearstCanPickUpItem(), nullptr);
    // Forty from the drop is nearer than the sixty at which the walking case collects, so distance
    // does not explain why the item stays.
    hero->setPosition(drop(13, 0)->getPosition() + CCPoint(0, 40));
    hero->getMoveManager()->setIsMoving(true);
    stepFrames(45);
    EXPECT_FALSE(drop(13, 0)->isFlying()) << "the walking hero leaves the item where it lies";
    EXPECT_TRUE(pickups().empty());
    hang->doStopHang();
    hero->getMoveManager()->setIsMoving(false);
    expectLogLines();  // the look round logs its fight
}

// The item lies at (1000, 1000) and the coins at (850, 1000), so from (1100, 1000) they are 100
// and 250 away. The coins win while theirs is the one box on; with both on, distance decides.
TEST_F(DropsTest, NearestDropForAutoBattleKeepsToItsSettings) {
    std::vector<std::unique_ptr<DropItem>> items;
    items.push_back(record(0, 0, kIcon, 60000, 1));
    items.push_back(record(1, 0, DropItemNode::kCoinIcon));
    announce(12, 1000, 1000, std::move(items));
    land();
    DroppingManager* manager = DroppingManager::Instance();
    Hero::Instance()->setPosition(CCPoint(1100, 1000));
    EXPECT_EQ(manager->getNearstCanPickUpItem(), nullptr) << "no auto battle, nothing picked";
    HangSettingManager* hang = HangSettingManager::Instance();
    // The items flag hides the list of the same name above. All three values are set on each call,
    // so no step inherits an option from the one before.
    const auto options = [hang](bool coins, bool items, int quality) {
        hang->setSettingByType(kHangPickFirst, coins);
        hang->setSettingByType(kHangPickSecond, items);
        hang->setPickQuality(quality);
    };
    options(false, false, 0);
    EXPECT_EQ(manager->getNearstCanPickUpItem(), nullptr) << "neither pick-up box on";
    options(true, false, 0);
    EXPECT_EQ(manager->getNearstCanPickUpItem(), drop(12, 1));
    options(false, true, 2);
    EXPECT_EQ(manager->getNearstCanPickUpItem(), nullptr) << "below the quality";
    options(true, true, 0);
    EXPECT_EQ(manager->getNearstCanPickUpItem(), drop(12, 0)) << "the nearer one";
    Hero::Instance()->setPosition(CCPoint(3000, 1000));
    EXPECT_EQ(manager->getNearstCanPickUpItem(), nullptr) << "512 or further away";
}

namespace {

constexpr uint32_t kContainerAddNotify = 0x88u;

// Adds arrival by server message and a view of the tips. RandomPickupManager keeps its rolls in
// three lists: shown, waiting for a free place, and reserved while the bag is full.
class RollTipsTest : public DropsTest {
protected:
    RandomPickupManager* rolls() { return RandomPickupManager::Instance(); }
    // Index 0 is the lower tip. Past the end of the list it gives null, so a case can ask for a
    // tip that may not be there.
    RandomPickupTip* shown(unsigned at) {
        CCArray* list = rolls()->getShown();
        return at < list->count() ? static_cast<RandomPickupTip*>(list->objectAtIndex(at)) : nullptr;
    }
    // Roll drops of one container, each with its milliseconds of roll time left, as the server sends them.
    void offer(int64_t id, std::vector<int64_t> rollMs) {
        Wire w;
        w.i64(id).i64(100).i64(100).i8(1).count(static_cast<int>(rollMs.size()));
        const int64_t now = Global::Instance()->getServerTime();
        for (size_t i = 0; i < rollMs.size(); ++i) {
            w.i8(static_cast<int8_t>(i)).str("Roll" + std::to_string(i)).i32(600).i32(kIcon).i8(2).i8(0)
                .i8(DropItemNode::kTeamRoll).i64(now + 60000).i64(now + rollMs[i]).str("d");
        }
        dispatch(*MessageHandler::shared(), kContainerAddNotify, w.bytes());
    }
};

}  // namespace

// Tips count whole seconds, so 3500 ms starts at 3 and 800 ms would start at 0. The first two
// rolls take the places at 105 and 205 and the third waits.
TEST_F(RollTipsTest, TwoTipsStackTheRestWaitAndClosingTheLowerBringsTheNextIn) {
    offer(20, {3500, 3500, 3500, 800});
    ASSERT_EQ(rolls()->getShown()->count(), 2u);
    EXPECT_EQ(rolls()->getWaiting()->count(), 1u) << "the roll with 0.8 s left shows no tip and never waits";
    const float centre = CCDirector::sharedDirector()->getWinSize().width / 2;
    for (unsigned i = 0; i < 2; ++i) {
        EXPECT_EQ(shown(i)->getItem(), drop(20, static_cast<int8_t>(i)));
        EXPECT_FLOAT_EQ(shown(i)->getPositionX(), centre);
        EXPECT_FLOAT_EQ(shown(i)->getPositionY(), 105 + 100 * i);
        EXPECT_EQ(shown(i)->getTimer(), 3);
        EXPECT_EQ(shown(i)->getTitleLabel()->getString(), "Roll" + std::to_string(i));
        EXPECT_EQ(shown(i)->getParent(), UIHandle::Instance());
        EXPECT_TRUE(shown(i)->hasDiceAnimation());
    }
    land();
    sent();

    // Kept before the tap, because closing the lower tip shifts the list and this one becomes
    // index 0. The list changes at once, while the move down takes some frames.
    RandomPickupTip* upper = shown(1);
    tapOn(shown(0)->getCloseButton());
    std::vector<wire::Request> out = pickups();
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].body, bytes({{20, 8}, {0, 1}, {RandomPickupTip::kGiveUp, 1}}));
    ASSERT_EQ(shown(0), upper);
    stepFrames(10);
    EXPECT_FLOAT_EQ(upper->getPositionY(), 105) << "the upper tip moved down";
    ASSERT_NE(shown(1), nullptr) << "the waiting roll came in";
    EXPECT_EQ(shown(1)->getItem(), drop(20, 2));
    EXPECT_FLOAT_EQ(shown(1)->getPositionY(), 205);
    EXPECT_EQ(rolls()->getWaiting()->count(), 0u);
}

TEST_F(RollTipsTest, TheDiceSendsTheRollOnceItsAnimationEnds) {
    offer(21, {5000});
    land();
    sent();
    RandomPickupTip* tip = shown(0);
    ASSERT_NE(tip, nullptr);
    // Holds the tip past its removal from the screen and the list, so that its parent and its drop
    // can still be read at the end.
    tip->retain();
    tapOn(tip->getDiceButton());
    EXPECT_TRUE(tip->isRolling());
    tapOn(tip->getDiceButton());  // a second tap while rolling asks nothing more
    tapOn(tip->getCloseButton());
    EXPECT_TRUE(pickups().empty()) << "nothing before the dice stops";
    stepFrames(30);
    std::vector<wire::Request> out = pickups();
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].body, bytes({{21, 8}, {0, 1}, {RandomPickupTip::kRoll, 1}}));
    EXPECT_EQ(tip->getParent(), nullptr);
    EXPECT_EQ(tip->getItem(), nullptr) << "a closed tip lets go of its drop";
    EXPECT_EQ(rolls()->getShown()->count(), 0u);
    EXPECT_FALSE(rolls()->isTimerRunning());
    tip->release();
}

// 2500 ms starts the counter at 2: it reads 1 after 61 frames and the tip is closed after 60 more.
// Running out is no answer, so not even a give-up is sent.
TEST_F(RollTipsTest, TheCountdownRunsOutFreesTheDropAndSendsNothing) {
    offer(22, {2500});
    RandomPickupTip* tip = shown(0);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getTimer(), 2);
    EXPECT_TRUE(rolls()->isTimerRunning());
    stepFrames(61);
    EXPECT_EQ(tip->getTimer(), 1);
    EXPECT_EQ(drop(22, 0)->getPickupMode(), DropItemNode::kTeamRoll);
    stepFrames(60);
    EXPECT_EQ(rolls()->getShown()->count(), 0u);
    EXPECT_EQ(drop(22, 0)->getPickupMode(), DropItemNode::kAnyone);
    EXPECT_FALSE(rolls()->isTimerRunning());
    EXPECT_TRUE(pickups().empty());
}

TEST_F(RollTipsTest, AWaitingRollThatRanOutMakesWayForTheNext) {
    // Both tips run out on one tick; the first waiting roll ran out meanwhile, the second still counts.
    offer(25, {2500, 2500, 1500, 9000});
    ASSERT_EQ(rolls()->getWaiting()->count(), 2u);
    // As many frames as the countdown case needs to run a tip of 2500 ms out. The surviving roll
    // takes the lowest place, 105.
    stepFrames(121);
    ASSERT_EQ(rolls()->getShown()->count(), 1u);
    EXPECT_EQ(shown(0)->getItem(), drop(25, 3));
    EXPECT_FLOAT_EQ(shown(0)->getPositionY(), 105);
    EXPECT_EQ(rolls()->getWaiting()->count(), 0u);
    EXPECT_TRUE(rolls()->isTimerRunning());
}

// With no free cell neither button sends anything: the dice tells the player, and closing moves
// the roll to the reserved list instead of giving it up.
TEST_F(RollTipsTest, AFullBagHoldsTheRollBackUntilACellFrees) {
    bagOf(1, {item(1, 600)});
    offer(23, {9000});
    land();
    sent();
    RandomPickupTip* tip = shown(0);
    ASSERT_NE(tip, nullptr);
    tapOn(tip->getDiceButton());
    EXPECT_FALSE(tip->isRolling());
    TipInstance* tips = TipsCenter::Instance()->instant();
    ASSERT_NE(tips, nullptr) << "the dice tells the bag is full";
    tapOn(tip->getCloseButton());
    EXPECT_TRUE(pickups().empty());
    EXPECT_EQ(rolls()->getShown()->count(), 0u);
    EXPECT_EQ(rolls()->getReserved()->count(), 1u);

    // Capacity is checked with the bag full and again once id -1 has emptied cell 0, so the second
    // check meets a change from no room to one free cell.
    bag()->checkCapacity();
    bag()->setItemIdAtIndexInContainer(kContainerBag, 0, -1);
    bag()->checkCapacity();
    ASSERT_NE(shown(0), nullptr) << "offered again once a cell freed";
    EXPECT_EQ(shown(0)->getItem(), drop(23, 0));
    EXPECT_EQ(rolls()->getReserved()->count(), 0u);
}

TEST_F(RollTipsTest, ARollWhoseDropLeftTheMapWithAFullBagIsNotOfferedAgain) {
    bagOf(1, {item(1, 600)});
    offer(26, {9000});
    land();
    ASSERT_NE(shown(0), nullptr);
    Wire w;
    w.i64(26).i8(0);
    dispatch(*MessageHandler::shared(), 0x87u, w.bytes());  // the drop left the map
    EXPECT_EQ(rolls()->getShown()->count(), 0u);
    EXPECT_EQ(rolls()->getReserved()->count(), 0u) << "a drop gone from the map is not set aside";
    // These are the steps that bring a reserved roll back in the case above; here there is none to
    // bring.
    bag()->checkCapacity();
    bag()->setItemIdAtIndexInContainer(kContainerBag, 0, -1);
    bag()->checkCapacity();
    EXPECT_EQ(rolls()->getShown()->count(), 0u);
}

// Three rolls make two tips and one waiting. Leaving gives up the two shown ones in list order,
// and the waiting one goes without a request.
TEST_F(RollTipsTest, LeavingTheMapGivesUpEveryShownRoll) {
    offer(24, {9000, 9000, 9000});
    land();
    sent();
    DroppingManager::Instance()->removeAllFromScene();
    std::vector<wire::Request> out = pickups();
    ASSERT_EQ(out.size(), 2u) << "only the shown ones";
    EXPECT_EQ(out[0].body, bytes({{24, 8}, {0, 1}, {RandomPickupTip::kGiveUp, 1}}));
    EXPECT_EQ(out[1].body, bytes({{24, 8}, {1, 1}, {RandomPickupTip::kGiveUp, 1}}));
    EXPECT_EQ(rolls()->getShown()->count(), 0u);
    EXPECT_EQ(rolls()->getWaiting()->count(), 0u);
    EXPECT_FALSE(rolls()->isTimerRunning());
}
