// Objects the map places besides roles: the gate that fires once the hero stands on it, floor
// objects that animate only while on screen, and the gate marks of the minimap.
#include <gtest/gtest.h>

#include "LayoutBuilder.h"
#include "MoveWorld.h"
#include "SampleWorld.h"
#include "core/CCArray.h"
#include "core/CCInteger.h"
#include "core/CCNotificationCenter.h"
#include "gfx/CCLabelTTF.h"
#include "resources/CBAnimationManager.h"
#include "resources/ResTextureCache.h"
#include "roles/HangSettingManager.h"
#include "world/GTelepoter.h"
#include "world/LandObject.h"
#include "world/MiniTransferEffect.h"

using namespace cocos2d;
using namespace movetest;

class MapObjectsTest : public MoveWorld {
protected:
    void TearDown() override {
        WaitingLayer::instance()->hide();
        HangSettingManager::DestoryInstance();
        ResTextureCache::purgeShared();
        ResFrameCache::purgeShared();
        CBAnimationManager::purgeAnimationManager();
        MoveWorld::TearDown();
    }
    GTelepoter* gateOf(GMapLayer* map) { return static_cast<GTelepoter*>(map->getTelepoters()->objectAtIndex(0)); }
    size_t touches() { return requestsOf(kTouchTransportReq).size(); }
    void writeText(const std::string& name, const std::string& text) {
        write(name, mapdata::Bytes(text.begin(), text.end()));
    }
};

TEST_F(MapObjectsTest, GateFiresWhenTheHeroStandsOnItAndAgainTenSecondsLater) {
    GMapLayer* map = enterMap("plain");
    ASSERT_NE(map, nullptr);
    GTelepoter* gate = gateOf(map);
    EXPECT_EQ(gate->getNameLabel()->getString(), std::string("To B"));
    makeHero(CCPoint(700, 384));

    // Walking across the gate does not fire it; stopping 50 pixels away does not either.
    ASSERT_TRUE(move()->moveTo(CCPoint(900, 384), 0));
    advance(1.2f);
    EXPECT_FALSE(move()->getIsMoving());
    EXPECT_TRUE(gate->isArmed());
    EXPECT_EQ(touches(), 0u);

    // Standing 10 pixels away: one request, the waiting layer, and the gate disarmed.
    ASSERT_TRUE(move()->moveTo(CCPoint(860, 384), 0));
    advance(0.5f);
    std::vector<wire::Request> asked = requestsOf(kTouchTransportReq, 1);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(int32_t(wire::get32(&asked[0].body[0])), gate->getId());
    EXPECT_FALSE(gate->isArmed());
    EXPECT_NE(WaitingLayer::instance()->getParent(), nullptr);

    // No map change came: the gate fires again once 10 s have passed.
    advance(9);
    EXPECT_EQ(touches(), 1u);
    advance(1.5f);
    EXPECT_EQ(requestsOf(kTouchTransportReq, 2).size(), 2u);

    // During the auto-battle the gate stays armed and sends nothing.
    HangSettingManager::Instance()->startHang();
    gate->reCheck();
    advance(0.5f);
    EXPECT_TRUE(gate->isArmed());
    EXPECT_EQ(touches(), 2u);
}

TEST_F(MapObjectsTest, AFloorObjectWithoutItsRecordIsLookedForOnce) {
    GMapLayer* map = enterMap("plain");
    ASSERT_NE(map, nullptr);
    LandObject* missing = LandObject::create(-1);  // the building table gave no animation
    missing->setPosition(CCPoint(300, 300));
    map->addChild(missing);
    testing::internal::CaptureStderr();
    step(20);
    const std::string log = testing::internal::GetCapturedStderr();
    size_t lines = 0;
    for (size_t at = log.find("get landobject animation fail"); at != std::string::npos;
         at = log.find("get landobject animation fail", at + 1))
        ++lines;
    EXPECT_EQ(lines, 1u);
}

// The shipped mark is tested in the shipped tests (MoveMarksTest); here the mark without its layout.
TEST_F(MapObjectsTest, AMinimapGateMarkWithoutItsLayoutIsNothing) {
    EXPECT_EQ(MiniTransferEffect::createWithName("To B", 0.5f), nullptr);
}

TEST_F(MapObjectsTest, FloorObjectAnimatesOnlyWhileOnScreen) {
    ASSERT_TRUE(animdata::writeSampleWorld(m_root.string()));
    ResManager::shared()->initAnimationImageConfigs();
    CBAnimationManager* animations = CBAnimationManager::sharedCBAnimationMgr();
    for (const char* f : {"full/3.dat", "full/4.dat", "full/5.dat"}) animations->loadAnimationResource(f);
    GMapLayer* map = enterMap("plain");
    ASSERT_NE(map, nullptr);
    auto waitForLoads = [&](LandObject* object) {
        for (int i = 0; i < 200 && object->getWaitKey() >= 0; ++i) {
            ResTextureCache::shared()->waitForWorkerIdle(60000);
            step();
        }
    };

    // Animation 0 waits for its two sheets, then plays.
    LandObject* inView = LandObject::create(0);
    inView->setPosition(CCPoint(300, 300));
    map->addChild(inView);
    LandObject* second = LandObject::create(1);
    second->setPosition(CCPoint(320, 300));
    map->addChild(second);
    step();
    EXPECT_EQ(inView->getWaitKey(), 0);
    EXPECT_EQ(second->getChildrenCount(), 0u) << "one animation starts per frame";
    waitForLoads(inView);
    EXPECT_EQ(inView->getWaitKey(), -1);
    EXPECT_GT(inView->getChildrenCount(), 0u);
    step();
    EXPECT_GT(second->getChildrenCount(), 0u) << "its turn in a later frame";

    // Off screen: everything goes; back on screen it plays again.
    map->setPosition(CCPoint(-5000, 0));
    step();
    EXPECT_EQ(inView->getChildrenCount(), 0u);
    EXPECT_EQ(inView->numberOfRunningActions(), 0u);
    map->setPosition(CCPoint(0, 0));
    step(3);
    EXPECT_GT(inView->getChildrenCount(), 0u);

    // Images that arrive after the object left the screen do not start it.
    ResTextureCache::purgeShared();
    ResFrameCache::purgeShared();
    ResManager::purgeShared();
    ASSERT_TRUE(animdata::writeSampleWorld(m_root.string()));
    ResManager::shared()->initAnimationImageConfigs();
    LandObject* late = LandObject::create(0);
    late->setPosition(CCPoint(500, 300));
    map->addChild(late);
    // It asks for its sheets on a frame of its own (one start per frame) and waits for them.
    for (int i = 0; i < 5 && late->getWaitKey() != 0; ++i) step();
    ASSERT_EQ(late->getWaitKey(), 0);
    map->setPosition(CCPoint(-5000, 0));
    step();
    EXPECT_EQ(late->getWaitKey(), -1);
    CCNotificationCenter::sharedNotificationCenter()->postNotification(ResManager::kAniLoaded, CCInteger::create(0));
    EXPECT_EQ(late->getChildrenCount(), 0u);
}
