// Map presence and movement: roles coming into and leaving the hero's view, their field changes,
// move traces, team moves, NPC visibility and monster deaths.
#include "net/handlers/MessageHandler.h"
#include "world/NpcRecordText.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "app/Global.h"
#include "app/ServerNumbers.h"
#include "core/ccMacros.h"
#include "roles/Team.h"
#include "roles/CMonster.h"
#include "roles/Floater.h"
#include "roles/HangSettingManager.h"
#include "roles/HeadTitle.h"
#include "roles/HudLinks.h"
#include "roles/Hero.h"
#include "roles/NewSkillView.h"
#include "roles/NPC.h"
#include "roles/Player.h"
#include "roles/RoleManager.h"
#include "roles/SkillCenter.h"
#include "ui/UIHandle.h"
#include "world/GMapLayer.h"
#include "world/MiniMap.h"
#include "world/MoveManager.h"

USING_NS_CC;

namespace {
// A hit on the hero shows as its own kinds of floating number.
constexpr int8_t kHeroHitKind = 6;
constexpr int8_t kHeroCriticalKind = 7;
// A dying monster nearer its throw target than this only flashes; farther throws stop here.
constexpr float kDieFlashDistance = 20;
constexpr float kDieThrowDistance = 150;
constexpr int kMoveStyleNormal = 0;
constexpr int kSkillGuideBit = 1;

// Experience, coins, bound coins and the skill levels decide whether a skill can be raised.
bool changesSkillUpgrades(int8_t attributeId)
{
    switch (attributeId) {
    case 0:
    case 3:
    case 4:
    case 93:
    case 94:
        return true;
    default:
        return false;
    }
}

// Gives null for an id the list does not hold, so callers can test the result directly. The list
// is only read and keeps its entry.
RoleBase* findIn(const RoleManager::RoleList& list, int32_t id)
{
    auto found = list.find(id);
    return found == list.end() ? nullptr : found->second;
}

// A role entering under an id that is already on the map replaces the older figure; left in
// place it would stand there for good, since the registry forgets it.
void dropEarlier(int32_t id, int kind)
{
    // Any kind other than player or monster falls through to the NPC list, so callers pass one of
    // the three role type constants. Nothing happens when the id is not on the map.
    RoleManager* roles = RoleManager::Instance();
    const RoleManager::RoleList& list = kind == kRoleTypePlayer ? roles->getPlayerList()
                                        : kind == kRoleTypeMonster ? roles->getMonsterList()
                                                                   : roles->getNPCList();
    if (RoleBase* earlier = findIn(list, id)) {
        earlier->removeFromParentAndCleanup(true);
    }
}

// Shared by the monster-like lists of an around change, whose record types differ. Null slots are
// skipped, and a record that yields no monster is passed over without stopping the rest.
template <class Record>
void addMonsters(std::vector<std::unique_ptr<Record>>& records, bool logState)
{
    for (std::unique_ptr<Record>& record : records) {
        if (!record) {
            continue;
        }
        // State and id are read before the record is moved into create(), because the slot can't
        // be used after that. The older figure also goes first, so the lookup by id can't hit the
        // new one.
        const int state = record->getState();
        dropEarlier(record->getId(), kRoleTypeMonster);
        if (CMonster* monster = CMonster::create(std::move(record))) {
            if (logState) {
                CCLOG("STATE = %d", state);
            }
            monster->addToCurrentMap();
        }
    }
    // The slots have been handed over or were null, so the caller gets back an empty list.
    records.clear();
}



// Hides or shows an NPC without removing it, so it stays registered and a later message can find
// it again by id. An id with no NPC on the map is ignored.
void showNpc(int32_t id, bool show)
{
    RoleBase* npc = RoleManager::Instance()->getRole(id, kRoleTypeNPC);
    if (npc == nullptr) {
        return;
    }
    npc->setVisible(show);
    // The title label is switched explicitly along with the figure, so both change together.
    npc->getTitleLabel()->setVisible(show);
    CCLOG(show ? "show npc: %s" : "hide npc: %s", npc->getName().c_str());
}

// Used to turn server y, which runs down, into node y, which runs up. It is 0 while there is no
// map.
float mapHeight()
{
    GMapLayer* map = Global::Instance()->getMap();
    return map ? static_cast<float>(map->getMapHeight()) : 0;
}
} // namespace

// Works in a fixed order: arrivals, then departures, then traces. An id that both arrives and
// leaves in one message therefore ends up removed, and a trace is matched against the roles as
// they stand after both steps. Without a map the whole message is dropped.
void MessageHandler::handle_AROUND_CHANGE_REQ(AroundChange& change)
{
    CCLOG("AROUND_CHANGE");
    GMapLayer* map = Global::Instance()->getMap();
    if (map == nullptr) {
        return;
    }
    Hero* hero = Hero::Instance();
    for (std::unique_ptr<PlayerBattleAgent>& record : change.players) {
        if (!record) {
            continue;
        }
        // The hero's own record refreshes the existing hero and is then destroyed. Letting it go
        // on would put a second figure with the hero's id on the map.
        if (hero != nullptr && record->getId() == hero->getId()) {
            hero->resetSpecificVariables(*record);
            record.reset();
            continue;
        }
        dropEarlier(record->getId(), kRoleTypePlayer);
        // The raw pointer is taken before ownership moves to create(). It is used only when a
        // player came back, because a failed create() may already have destroyed the record.
        PlayerBattleAgent* info = record.get();
        if (Player* player = Player::create(std::move(record))) {
            player->addToCurrentMap();
            info->setInited(true);
            info->setMapShowName(map->getShowName());
        }
    }
    change.players.clear();
    addMonsters(change.monsters, false);
    addMonsters(change.summonedMonsters, false);
    addMonsters(change.soulMonsters, false);
    addMonsters(change.dartCars, true);

    RoleManager* roles = RoleManager::Instance();
    for (int32_t id : change.leftPlayerIds) {
        if (RoleBase* player = findIn(roles->getPlayerList(), id)) {
            player->removeFromParentAndCleanup(true);
        }
    }
    for (int32_t id : change.leftMonsterIds) {
        RoleBase* monster = findIn(roles->getMonsterList(), id);
        // A monster that is moving with a motion streak stays on the map although its id is in the
        // leaving list.
        if (monster != nullptr && !monster->isMoveWithMotionStreak()) {
            monster->removeFromParentAndCleanup(true);
        }
    }
    for (std::unique_ptr<MoveTrace4Client>& trace : change.traces) {
        if (!trace) {
            continue;
        }
        // The role takes ownership of its trace. Traces whose role is not found stay in the list
        // and are destroyed by the clear() below.
        if (RoleBase* role = roles->getRole(trace->roleId, trace->roleType)) {
            role->setTrace(std::move(trace));
        }
    }
    change.traces.clear();
}

void MessageHandler::handle_SELF_CHANGE_REQ(std::vector<std::unique_ptr<FieldChangeEvent>>& events)
{
    CCLOG("%s", "handle_SELF_CHANGE_REQ");
    Hero* hero = Hero::Instance();
    if (hero == nullptr) {
        return;
    }
    // The flag gathers over all events, so the panels refresh at most once per message and only
    // after the last value is set. With experience and coins in one message, the skill panel is
    // rebuilt once, with both new values.
    bool skillsMayChange = false;
    for (const std::unique_ptr<FieldChangeEvent>& event : events) {
        if (event) {
            hero->getInfo()->setSelfValue(event->attributeId, event->value);
            skillsMayChange = skillsMayChange || changesSkillUpgrades(event->attributeId);
        }
    }
    if (!skillsMayChange) {
        return;
    }
    // What a skill needs (experience, money, the levels themselves) may be met now.
    if (NewSkillView* panel = NewSkillView::openedView) {
        panel->refreshSkillInfos();
    }
    if (NewSkillViewTips* tips = NewSkillViewTips::openedView) {
        tips->refreshInfoNode();
    }
    // The bit is written from the current answer, so it is cleared as well as set. It is touched
    // only while the menu is open.
    if (hud_links::menuOpen()) {
        hudLinks.menuGuideBit(kSkillGuideBit, SkillCenter::Instance()->hasSkillCanUpgrade());
    }
}

void MessageHandler::handle_AROUND_FIELD_CHANGE_REQ(std::vector<std::unique_ptr<FieldChangeEvent>>& events)
{
    RoleManager* roles = RoleManager::Instance();
    for (const std::unique_ptr<FieldChangeEvent>& event : events) {
        if (!event) {
            continue;
        }
        CCLOG("AROUND_FIELD_CHANGE: type %d, id %d, field %d", event->roleType, event->roleId, event->attributeId);
        // The hero counts among the players: its public fields come this way too.
        if (event->roleType == kRoleTypePlayer) {
            // The cast to PlayerBase accepts the hero and other players alike. An id that is not
            // on the map gives null and the event is ignored, as are events for role types other
            // than player and monster.
            if (auto* player = dynamic_cast<PlayerBase*>(roles->getRole(event->roleId, kRoleTypePlayer))) {
                player->getInfo()->setValue(event->attributeId, event->value);
            }
        } else if (event->roleType == kRoleTypeMonster) {
            auto* monster = dynamic_cast<CMonster*>(roles->getRole(event->roleId, kRoleTypeMonster));
            if (monster != nullptr && monster->getInfo() != nullptr) {
                monster->getInfo()->setValue(event->attributeId, event->value);
            }
        }
    }
}

// Hiding runs before showing, so an id present in both lists ends up visible.
void MessageHandler::handle_NPC_CHANGE_REQ(std::vector<int32_t>& hideIds, std::vector<int32_t>& showIds)
{
    CCLOG("handle_NPC_CHANGE_REQ");
    for (int32_t id : hideIds) {
        showNpc(id, false);
    }
    for (int32_t id : showIds) {
        showNpc(id, true);
    }
}

void MessageHandler::handle_FLOAT_NUMBER_NOTIFY_REQ(int8_t roleType, int32_t roleId, int32_t number, int8_t kind)
{
    RoleBase* role = RoleManager::Instance()->getRole(roleId, roleType);
    if (role == nullptr) {
        return;
    }
    if (role->isHero()) {
        // Only the hero's numbers are remapped: kind 0 becomes 6 and kind 1 becomes 7, while the
        // same kinds on a monster stay 0 and 1. Other kinds pass through unchanged.
        if (kind == 0) {
            kind = kHeroHitKind;
        } else if (kind == 1) {
            kind = kHeroCriticalKind;
        }
        // Tested after the remapping, so a message that already carries kind 6 or 7 interrupts the
        // hero's current action too.
        if (kind == kHeroHitKind || kind == kHeroCriticalKind) {
            Global::Instance()->breakoffByAction(kActionTypeHurt);
        }
    }
    // The role's floating number; addFloater places it over the role's top.
    role->addFloater(Floater::create(number, kind, role->getPosition(), role->isHero()));
}

void MessageHandler::handle_DESTINE_TIME_CHANGED_REQ(int8_t roleType, int32_t roleId, int64_t arrivalTime)
{
    if (RoleBase* role = RoleManager::Instance()->getRole(roleId, roleType)) {
        CCLOG("moving time change: %s", role->getName().c_str());
        role->resetTraceDestinationTime(arrivalTime);
    }
}

void MessageHandler::handle_MOVETRACE_NOTIFY_REQ(MoveTrace4Client& trace)
{
    RoleBase* role = RoleManager::Instance()->getRole(trace.roleId, trace.roleType);
    if (role == nullptr) {
        CCLOG("MOVETRACE: not found role, type %d, id %d", trace.roleType, trace.roleId);
        return;
    }
    // A dead role keeps its present state and takes no new trace. The message's trace is only
    // borrowed here, so the role gets its own copy.
    if (!role->getDead()) {
        role->setTrace(std::make_unique<MoveTrace4Client>(trace));
    }
}

void MessageHandler::handle_MOVE_TO_REQ(Location& location)
{
    CCLOG("TEAM MOVE: %s, %d, %d", location.mapName.c_str(), location.x, location.y);
    Hero* hero = Hero::Instance();
    if (hero == nullptr) {
        return;
    }
    HangSettingManager* hang = HangSettingManager::Instance();
    // Hanging is ended before the team move starts, so the two don't both steer the hero.
    if (hang->isHanging()) {
        hang->stopHangByClient();
    }
    Team* team = Team::getTeam();
    AutoFindingProtocol* partner = nullptr;
    if (team != nullptr) {
        CCLOG("%d, %d", team->iIsCaptain(), team->get_team_follow());
        // Only a member who is not captain and has team follow on passes the team along as
        // partner. In the other cases partner stays null and the move is a plain one.
        if (!team->iIsCaptain() && team->get_team_follow()) {
            partner = team;
        }
    }
    MoveManager* move = hero->getMoveManager();
    // With no map loaded there is nothing to walk on, so the destination and partner are saved in
    // the move manager instead.
    if (Global::Instance()->getMap() != nullptr) {
        move->moveToMap(location.mapName, partner, true,
                        CCPoint(static_cast<float>(location.x), static_cast<float>(location.y)));
    } else {
        CCLOG("save map pos");
        move->saveMapPos(location.mapName, location.x, location.y, partner);
    }
}

void MessageHandler::handle_NPC_ENTER_GAME_REQ(ClientNPC& record, int8_t questState)
{
    if (Global::Instance()->getMap() == nullptr) {
        return;
    }
    // The caller keeps its record, so the NPC is built from a copy. The transport list is later
    // read from the original, since the copy has been moved away by then.
    auto copy = std::make_unique<ClientNPC>(record);
    copy->questState = questState;
    dropEarlier(copy->id, kRoleTypeNPC);
    NPC* npc = NPC::create(std::move(copy));
    if (npc == nullptr) {
        return;
    }
    npctext::readTransports(npc, record.transportList);
    npc->addToCurrentMap();
}

void MessageHandler::handle_NPC_LEAVE_GAME_REQ(int32_t npcId)
{
    if (RoleBase* npc = RoleManager::Instance()->getRole(npcId, kRoleTypeNPC)) {
        npc->removeFromParentAndCleanup(true);
    }
}

void MessageHandler::handle_MONSTER_DIE_REQ(int8_t roleType, int32_t roleId, int8_t killerType, int32_t killerId)
{
    CCLOG("handle_MONSTER_DIE_REQ");
    RoleManager* roles = RoleManager::Instance();
    RoleBase* dying = roles->getRole(roleId, roleType);
    RoleBase* killer = roles->getRole(killerId, killerType);
    Hero* hero = Hero::Instance();
    // The throw needs all three roles: the killer gives the direction and the hero's move manager
    // works out the end point. If one is absent, nothing is shown.
    if (dying == nullptr || killer == nullptr || hero == nullptr) {
        return;
    }
    const CCPoint from = dying->getPosition();
    // The delta points from the killer to the dying role, so the throw leads away from the killer.
    // For a role at (200, 100) and a killer at (100, 100) it is (100, 0).
    CCPoint target = hero->getMoveManager()->getExtendDestinationByDelta(from - killer->getPosition());
    const float distance = from.getDistance(target);
    if (distance < kDieFlashDistance) {
        dying->flashRed();
        return;
    }
    if (distance > kDieThrowDistance) {
        // Scales the throw to 150 along the same line. From (200, 100) to (800, 100) the distance
        // is 600, the factor 0.25 and the new target (350, 100). The distance is above 150 here,
        // so the division can't meet zero.
        target = from + (target - from) * (kDieThrowDistance / distance);
    }
    dying->flashMoveTo(target);
}

void MessageHandler::handle_MONSTER_POSITION_RES(std::vector<int16_t>& xs, std::vector<int16_t>& ys)
{
    CCLOG("handle_MONSTER_POSITION_RES");
    // A y list shorter than the x list pairs only as far as it goes.
    const size_t count = std::min(xs.size(), ys.size());
    std::vector<CCPoint> points;
    points.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        points.emplace_back(static_cast<float>(xs[i]), static_cast<float>(ys[i]));
    }
    RoleManager* roles = RoleManager::Instance();
    Hero* hero = Hero::Instance();
    // The hero walks only when auto explore is on, at least one point came and no monster is in
    // the list. The minimap refresh below does not depend on this.
    if (!points.empty() && hero != nullptr && roles->getAutoExplore() != 0 && roles->getMonsterList().empty()) {
        // The points are server positions (y down); the hero's is the node's (y up).
        const float height = mapHeight();
        const CCPoint at = hero->getPosition();
        int best = std::numeric_limits<int32_t>::max();
        CCPoint nearest;
        for (const CCPoint& p : points) {
            // On a map 2000 high, a server y of 300 becomes a node y of 1700. Comparing without
            // the flip would choose the wrong point.
            const CCPoint onMap(p.x, height - p.y);
            const int distance = servernum::clampTo<int>(at.getDistance(onMap));
            // The comparison is strict, so of two equally distant points the earlier one in the
            // message is kept.
            if (distance < best) {
                best = distance;
                nearest = onMap;
            }
        }
        MoveManager* move = hero->getMoveManager();
        move->stopMove();
        move->moveTo(nearest, kMoveStyleNormal);
    }
    // The minimap receives the unflipped server points, even when the list is empty. When its
    // window is not open the lookup gives null and the step is skipped.
    if (auto* minimap = dynamic_cast<MiniMap*>(UIHandle::Instance()->getChildByTag(MiniMap::kWindowTag))) {
        minimap->refreshMonster(points);
    }
}
