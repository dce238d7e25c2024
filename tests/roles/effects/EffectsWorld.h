// A map on the shipped program's scene (uitest::ShippedWorld: the shipped number sheet, effects
// and pictures) and a monster-like role standing on it, for the effect tests.
#pragma once
#include "app/Global.h"
#include "core/CCScene.h"
#include "roles/RoleBase.h"
#include "roles/RoleManager.h"
#include "ShippedWorld.h"
#include "world/GMapLayer.h"

namespace effectstest {

class TestRole : public RoleBase {
public:
    static TestRole* create(int id) {
        auto* role = new TestRole();
        role->init();
        role->m_id = id;
        role->setRoleType(kRoleTypeMonster);
        role->autorelease();
        return role;
    }
    int getId() override { return m_id; }
    int m_id = 0;
};

class EffectsWorld : public uitest::ShippedWorld {
protected:
    static constexpr int kMapHeight = 2000;
    void SetUp() override {
        ShippedWorld::SetUp();
        if (HasFatalFailure()) return;
        map = GMapLayer::create();
        map->setMapWidth(4000);
        map->setMapHeight(kMapHeight);
        director()->getRunningScene()->addChild(map);
        Global::Instance()->setMap(map);
    }
    void TearDown() override {
        if (map) map->removeFromParentAndCleanup(true);
        RoleManager::DestoryInstance();
        Global::DestoryInstance();
        ShippedWorld::TearDown();
    }
    TestRole* addRole(int id, const cocos2d::CCPoint& position) {
        TestRole* role = TestRole::create(id);
        role->setPosition(position);
        map->addChild(role);
        return role;
    }
    GMapLayer* map = nullptr;
};

}  // namespace effectstest
