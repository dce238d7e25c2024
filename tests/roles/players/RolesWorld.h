// A map on the running scene with the sample animation data under the resource root, for the
// player, hero, monster and NPC tests. A node visited first each frame clears the one-new-figure
// flag, as the game scene does.
#pragma once
#include <functional>
#include <memory>
#include <type_traits>

#include "SampleWorld.h"
#include "ShippedWorld.h"
#include "UiWorld.h"
#include "app/Global.h"
#include "app/media_manager.h"
#include "ext/SimpleAudioEngine.h"
#include "features/quests/NewGuideManager.h"
#include "core/CCScene.h"
#include "roles/Team.h"
#include "resources/CBAnimationManager.h"
#include "resources/GTexture.h"
#include "resources/ResManager.h"
#include "resources/ResTextureCache.h"
#include "roles/BattleSystem.h"
#include "roles/Hero.h"
#include "roles/RoleManager.h"
#include "world/GMapLayer.h"
#include "world/LandObject.h"
#include "ui/TipsCenter.h"
#include "ui/AlertView.h"
#include "ui/WaitingLayer.h"
#include "app/Strings.h"
#include "app/player_setting_manager.h"
#include "app/DataCenter.h"
#include "gfx/CCUserDefault.h"

namespace rolestest {

class FrameFlags : public cocos2d::CCNode {
public:
    CREATE_FUNC(FrameFlags)
    void visit() override {
        s_addNewAnimationInThisFrame = false;
        s_loadedImageInThisFrame = false;
    }
};

// On the bare UI world, or (RolesWorldOn<uitest::ShippedWorld>) on the shipped program's files and installers.
template <class Base>
class RolesWorldOn : public Base {
protected:
    static constexpr int kMapHeight = 2000;
    using Base::director;
    using Base::resourceRoot;
    using Base::stepFrames;

    void SetUp() override {
        Base::SetUp();
        if (this->HasFatalFailure()) return;
        director()->getRunningScene()->addChild(FrameFlags::create(), -100);
        map = GMapLayer::create();
        map->setMapWidth(4000);
        map->setMapHeight(kMapHeight);
        director()->getRunningScene()->addChild(map);
        Global::Instance()->setMap(map);
    }
    void TearDown() override {
        map->removeFromParentAndCleanup(true);
        Hero::clearInstance();
        Team::setTeam(nullptr);
        BattleSystem::Instance()->clearEnemyList();
        BattleSystem::Instance()->getChoosedRoles().clear();
        RoleManager::DestoryInstance();
        CBAnimationManager::purgeAnimationManager();
        ResTextureCache::purgeShared();
        ResFrameCache::purgeShared();
        // The shipped world lets go of its preloaded sheets through the resource manager itself.
        if (!std::is_base_of_v<uitest::ShippedWorld, Base>) ResManager::purgeShared();
        Global::DestoryInstance();
        media_manager::DestoryInstance();
        CocosDenshion::SimpleAudioEngine::end();
        NewGuideManager::DestoryInstance();
        TipsCenter::DestoryInstance();
        AlertView::DestoryInstance();
        WaitingLayer::purgeInstance();
        if (!std::is_base_of_v<uitest::ShippedWorld, Base>) Strings::purgeShared();
        player_setting_manager::DestoryInstance();
        DataCenter::DestoryInstance();
        cocos2d::CCUserDefault::purgeSharedUserDefault();
        Base::TearDown();
    }
    // The sample animation data and sheets (see SampleWorld.h).
    void loadAnimations() {
        m_loading = true;
        ASSERT_TRUE(animdata::writeSampleWorld(resourceRoot()));
        ResManager::shared()->initAnimationImageConfigs();
        CBAnimationManager* m = CBAnimationManager::sharedCBAnimationMgr();
        for (const char* f : {"full/3.dat", "full/4.dat", "full/5.dat"}) m->loadAnimationResource(f);
    }
    bool stepUntil(const std::function<bool()>& done, unsigned frames = 400) {
        for (unsigned i = 0; i < frames; ++i) {
            if (done()) return true;
            if (m_loading) ResTextureCache::shared()->waitForWorkerIdle(60000);
            stepFrames(1);
        }
        return done();
    }
    // The hero on the map at a layer point.
    Hero* heroAt(const cocos2d::CCPoint& point, int id = 1) {
        auto record = std::make_unique<PlayerBattleAgent>();
        record->setId(id);
        record->setName("hero");
        Hero* hero = Hero::makeInstance(std::move(record));
        hero->setPosition(point);
        map->addChild(hero);
        return hero;
    }
    GMapLayer* map = nullptr;
    bool m_loading = false;  // sheets load on the texture worker
};

using RolesWorld = RolesWorldOn<uitest::UiWorld>;

}  // namespace rolestest
