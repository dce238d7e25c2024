// The hero on a real map in a running scene, with the scripted game server connected, so the
// movement's requests are read off the wire. Time is the director's virtual clock.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "GameServer.h"
#include "MapFileWriter.h"
#include "WireCodec.h"
#include "app/Scheduler.h"
#include "core/CCDirector.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "roles/Hero.h"
#include "roles/RoleManager.h"
#include "roles/SkillCenter.h"
#include "support/ConnectedServer.h"
#include "ui/WaitingLayer.h"
#include "world/GMapLayer.h"
#include "world/MoveManager.h"
#include "roles/NPC.h"
#include "world/map/MapWorld.h"
#include "support/Eventually.h"

namespace movetest {

// Request type ids as the wire carries them.
constexpr uint32_t kMoveTraceReq = 0x22;
constexpr uint32_t kStopMoveTraceReq = 0x24;
constexpr uint32_t kTouchTransportReq = 0xC3;

inline int16_t get16(const uint8_t* p) { return int16_t((p[0] << 8) | p[1]); }

// MOVETRACE_REQ as the server reads it.
struct Trace {
    int8_t kind = 0;
    int32_t id = 0;
    int64_t arrival = 0;
    std::vector<int16_t> lengths, xs, ys;
    int16_t speed = 0;
    int64_t sentAt = 0;

    static Trace read(const wire::Bytes& b) {
        Trace t;
        size_t at = 0;
        auto list = [&](std::vector<int16_t>& out) {
            const uint32_t n = wire::get32(&b[at]);
            at += 4;
            for (uint32_t i = 0; i < n; ++i, at += 2) out.push_back(get16(&b[at]));
        };
        t.kind = int8_t(b[at++]);
        t.id = int32_t(wire::get32(&b[at]));
        at += 4;
        t.arrival = int64_t(wire::get64(&b[at]));
        at += 8;
        list(t.lengths);
        list(t.xs);
        list(t.ys);
        t.speed = get16(&b[at]);
        at += 2;
        t.sentAt = int64_t(wire::get64(&b[at]));
        return t;
    }
};

// One map of the server's map graph with the indexes of the maps it leads to.
inline MapTopoUnit topoUnit(int32_t index, const std::string& name, std::vector<int16_t> links) {
    MapTopoUnit u;
    u.index = index;
    u.mapName = name;
    u.links = std::move(links);
    u.linkCount = int32_t(u.links.size());
    return u;
}

class RecordingRequester : public AutoFindingProtocol {
public:
    void autoFindingWayBreakoff() override { ++brokenOff; }
    void autoFindingWayFinished() override { ++finished; }
    cocos2d::CCPoint getTargetPosOnTargetMap() override { return target; }
    int brokenOff = 0;
    int finished = 0;
    cocos2d::CCPoint target;
};

class MoveWorld : public maptest::MapWorld {
protected:
    static constexpr int kHeroId = 7001;
    static constexpr int16_t kSpeed = 200;

    void SetUp() override {
        MapWorld::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(link.start());
        step();  // the scene runs from the first frame on, so what joins the map enters the stage
    }

    void TearDown() override {
        link.stop();
        MoveManager::clearTopology();
        RoleManager::DestoryInstance();
        SkillCenter::DestoryInstance();
        Scheduler::DestoryInstance();
        MapWorld::TearDown();
    }

    // The sample map under the name, current and on the scene.
    GMapLayer* enterMap(const std::string& name, const mapdata::MapPlan& plan = mapdata::sampleMap()) {
        if (GMapLayer* old = Global::Instance()->getMap()) {
            if (hero && hero->getParent() == old) hero->removeFromParentAndCleanup(false);
            old->removeFromParentAndCleanup(true);
        }
        writeMap(name, plan);
        GMapLayer* map = makeMap(name);
        if (!map) return nullptr;
        map->setVisible(true);  // as once its first view is shown, so its objects draw
        if (hero) map->addChild(hero, 10);
        return map;
    }

    // The hero at a layer point on the current map.
    Hero* makeHero(const cocos2d::CCPoint& at, int16_t speed = kSpeed) {
        auto record = std::make_unique<PlayerBattleAgent>();
        record->setId(kHeroId);
        record->setSpeed(speed);
        hero = Hero::makeInstance(std::move(record));
        hero->setPosition(at);
        if (GMapLayer* map = Global::Instance()->getMap()) map->addChild(hero, 10);
        return hero;
    }
    MoveManager* move() { return hero->getMoveManager(); }

    // An NPC at a layer point of the current map.
    NPC* addNpc(int id, const cocos2d::CCPoint& at, const std::string& name = "") {
        auto record = std::make_unique<ClientNPC>();
        record->id = id;
        record->name = name;
        NPC* npc = NPC::create(std::move(record));
        npc->setPosition(at);
        Global::Instance()->getMap()->addChild(npc, 5);
        return npc;
    }

    // Every request queued so far, once the server has them: a marker sent after them comes back
    // last, since the connection keeps their order. Markers are left out.
    std::vector<wire::Request> requests(size_t atLeast = 0) {
        if (atLeast) link.server.waitForRequests(atLeast, testwait::kCeiling);
        NetworkLogic::send_message(GameMessageFactory::construct_LEVELUP_REQ());
        std::vector<wire::Request> got;
        testwait::eventually([&] {
            got = link.server.requests();
            return !got.empty() && got.back().type == kMarkerReq;
        });
        got.erase(std::remove_if(got.begin(), got.end(), [](const wire::Request& r) { return r.type == kMarkerReq; }),
                  got.end());
        return got;
    }
    // Forgets what the server got, including anything still on its way.
    void clearRequests() {
        requests();
        link.server.clearRequests();
    }
    static constexpr uint32_t kMarkerReq = 0x00000100u;  // LEVELUP_REQ, which no walk sends
    // The requests of the type; with atLeast, waits until that many of them came.
    std::vector<wire::Request> requestsOf(uint32_t type, size_t atLeast = 0) {
        auto ofType = [&] {
            std::vector<wire::Request> out;
            for (const wire::Request& r : link.server.requests()) {
                if (r.type == type) out.push_back(r);
            }
            return out;
        };
        if (!atLeast) {
            requests();
            return ofType();
        }
        testwait::eventually([&] { return ofType().size() >= atLeast; });
        return ofType();
    }
    // Seconds of virtual time in frames of the director.
    void advance(float seconds) { cocos2d::CCDirector::sharedDirector()->advance(seconds); }

    Hero* hero = nullptr;
    ConnectedServer link;
};

}  // namespace movetest
