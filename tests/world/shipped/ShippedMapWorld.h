// The demo world's map as the shipped program shows it: the start-up's installers over the shipped
// res/ and the demo world's generated files (uitest::ShippedWorld), the map "demo" on the scene
// beneath the HUD, the hero on it and the NPCs the demo world's game server places, with the
// scripted game server on the other end of a real connection.
#pragma once
#include <memory>

#include "ShippedWorld.h"
#include "WorldData.h"
#include "app/Global.h"
#include "app/Scheduler.h"
#include "net/records/PlayerBattleAgent.h"
#include "roles/BattleSystem.h"
#include "roles/Hero.h"
#include "roles/NPC.h"
#include "roles/RoleManager.h"
#include "roles/SkillCenter.h"
#include "support/ConnectedServer.h"
#include "world/GMapLayer.h"
#include "world/MapTileThread.h"
#include "world/MiniMapDataManager.h"
#include "world/MoveManager.h"

namespace shippedmap {

class ShippedMapWorld : public uitest::ShippedWorld {
protected:
    static constexpr int kHeroId = 7001;

    void SetUp() override {
        ShippedWorld::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(link.start());
        map = GMapLayer::create("demo");
        ASSERT_NE(map, nullptr) << "the demo world's map file";
        sceneHandler()->addChild(map, -1);
        map->setVisible(true);  // as once its first view is shown
        auto record = std::make_unique<PlayerBattleAgent>();
        record->setId(kHeroId);
        record->setSpeed(200);
        hero = Hero::makeInstance(std::move(record));
        hero->setPosition(cocos2d::CCPoint(260, 500));
        map->addChild(hero, 10);
        stepFrames(1);
    }
    void TearDown() override {
        link.stop();
        if (map) map->removeFromParentAndCleanup(true);
        Global::Instance()->setMap(nullptr);
        MoveManager::clearTopology();
        MapTileThread::purgeInstance();
        MiniMapDataManager::DestoryInstance();
        BattleSystem::Instance()->getChoosedRoles().clear();
        SkillCenter::DestoryInstance();
        Scheduler::DestoryInstance();
        ShippedWorld::TearDown();
    }
    // The demo world's NPCs where its game server places them (map coordinates).
    void placeNpcs() {
        for (const demo::DemoNpc& npc : demo::demoNpcs()) {
            auto record = std::make_unique<ClientNPC>();
            record->id = npc.id;
            record->name = npc.name;
            record->headName = npc.name;
            record->titlePair = npc.title;
            record->x = npc.x;
            record->y = npc.y;
            record->questState = npc.questState;
            NPC::create(std::move(record))->addToCurrentMap();
        }
    }

    ConnectedServer link;
    GMapLayer* map = nullptr;
    Hero* hero = nullptr;
};

}  // namespace shippedmap
