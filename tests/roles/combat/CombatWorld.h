// The hero on a map of the shipped program's scene (its HUD with the target head, its frames,
// layouts and texts) with monsters around, the skill records of career 0 and the scripted game
// server behind the connection, for the skill centre and battle system tests.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "GameServer.h"
#include "RolesWorld.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "roles/CMonster.h"
#include "roles/NPC.h"
#include "features/items/DroppingManager.h"
#include "roles/HangSettingManager.h"
#include "roles/SkillCenter.h"
#include "support/ConnectedServer.h"

namespace combattest {

constexpr uint32_t kTargetSkillReq = 0x42, kSelfSkillReq = 0x46, kBuffQueryReq = 0x53, kMarker = 0x100;
constexpr int kNormal = SkillCenter::kMagicAttack;  // career 0
constexpr int kBolt = 50000101;                      // career 0, index 1

inline int32_t int32At(const wire::Bytes& b, size_t at) {
    return static_cast<int32_t>(uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 |
                                uint32_t(b[at + 3]));
}

class CombatWorld : public rolestest::RolesWorldOn<uitest::ShippedWorld> {
protected:
    void SetUp() override {
        rolestest::RolesWorldOn<uitest::ShippedWorld>::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(link.start());
        hero = heroAt(cocos2d::CCPoint(500, 500));
        hero->getInfo()->setMp(100);
        // Levels by panel index: the normal attack and indices 1 to 5 learned at level 1.
        hero->getInfo()->setSkillCurLevels(std::string("\1\1\1\1\1\1", 6));
        hero->getInfo()->setSkillLevels(std::string("\1\1\1\1\1\1", 6));
        skills = SkillCenter::Instance();
        skills->setActiveSkill(rangeSkill(kNormal, 0, 0, 150));
        skills->setActiveSkill(rangeSkill(kBolt, 1200, 30, 200));
    }
    void TearDown() override {
        link.stop();
        BattleSystem::Instance()->releaseChoosedEffect();
        SkillCenter::DestoryInstance();
        HangSettingManager::DestoryInstance();
        DroppingManager::DestoryInstance();  // made by auto-battle's look round
        rolestest::RolesWorldOn<uitest::ShippedWorld>::TearDown();
    }
    template <class Kind = RangeSkill>
    static std::unique_ptr<Kind> rangeSkill(int id, int cd, int mp, int16_t range, int camp = 0) {
        auto skill = std::make_unique<Kind>();
        skill->setID(id);
        skill->setSelectTargetType(2);
        skill->setTargetCamp(camp);
        skill->setCdTime({cd});
        skill->setMpSpend({mp});
        skill->setCastRange({range});
        return skill;
    }
    CMonster* addMonster(int id, const cocos2d::CCPoint& at) {
        auto record = std::make_unique<Monster>();
        record->setId(id);
        record->setName("m" + std::to_string(id));
        record->setPoliticalCamp(1);
        CMonster* monster = CMonster::create(std::move(record));
        monster->setPosition(at);
        map->addChild(monster);
        return monster;
    }
    NPC* addNpc(int id, const cocos2d::CCPoint& at) {
        auto record = std::make_unique<ClientNPC>();
        record->id = id;
        record->name = "Elder Wu";
        record->x = static_cast<int32_t>(at.x);
        record->y = static_cast<int32_t>(kMapHeight - at.y);
        NPC* npc = NPC::create(std::move(record));
        npc->addToCurrentMap();
        return npc;
    }
    // Requests the client sent since the last call, found by a marker request sent after them.
    std::vector<wire::Request> sent() {
        NetworkLogic::send_message(GameMessageFactory::construct_LEVELUP_REQ());
        std::vector<wire::Request> got;
        for (size_t want = 1; link.server.waitForRequests(want); ++want) {
            got = link.server.requests();
            if (got.back().type == kMarker) break;
        }
        link.server.clearRequests();
        if (!got.empty() && got.back().type == kMarker) got.pop_back();
        return got;
    }
    // Skill ids of the skill requests among them, in order.
    std::vector<int32_t> sentSkills() {
        std::vector<int32_t> ids;
        for (const wire::Request& r : sent()) {
            if (r.type == kTargetSkillReq && r.body.size() == 19) ids.push_back(int32At(r.body, 15));
            if (r.type == kSelfSkillReq && r.body.size() == 5) ids.push_back(int32At(r.body, 1));
        }
        return ids;
    }
    // Tips shown in the captured standard error.
    static size_t tipsIn(const std::string& log) {
        size_t count = 0;
        for (size_t at = log.find("SYSTEM_MSG:"); at != std::string::npos; at = log.find("SYSTEM_MSG:", at + 1)) ++count;
        return count;
    }
    void advance(double seconds) { director()->advance(seconds); }

    ConnectedServer link;
    Hero* hero = nullptr;
    SkillCenter* skills = nullptr;
};

}  // namespace combattest
