// A map on the running scene and a monster-like role standing on it, for the effect tests.
#pragma once
#include "app/Global.h"
#include "core/CCScene.h"
#include "resources/ResManager.h"
#include "roles/RoleBase.h"
#include "roles/RoleManager.h"
#include "UiWorld.h"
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

class EffectsWorld : public uitest::UiWorld {
protected:
    static constexpr int kMapHeight = 2000;
    void SetUp() override {
        UiWorld::SetUp();
        map = GMapLayer::create();
        map->setMapWidth(4000);
        map->setMapHeight(kMapHeight);
        director()->getRunningScene()->addChild(map);
        Global::Instance()->setMap(map);
    }
    void TearDown() override {
        map->removeFromParentAndCleanup(true);
        RoleManager::DestoryInstance();
        ResManager::DestoryInstance();
        Global::DestoryInstance();
        UiWorld::TearDown();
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
