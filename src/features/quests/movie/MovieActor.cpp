/*
 * Gives a scripted role its own NPC or monster record and reports the end of its acts. The two
 * factories fill one record each, and the accessors go to the NPC record if there is one, else to
 * the monster's. Walks and attacks end in endOfMoveToCallback and animationFinish, which clear the
 * act before telling MovieHouse, so one act is reported once.
 */
#include "features/quests/movie/MovieActor.h"

#include "features/quests/MovieHouse.h"

USING_NS_CC;

MovieActor* MovieActor::createNpc(int id, const std::string& name, uint8_t look) {
    auto* actor = new MovieActor();
    actor->init();
    actor->autorelease();
    actor->setRoleType(kRoleTypeNPC);
    actor->m_npc = std::make_unique<ClientNPC>();
    actor->m_npc->id = id;
    actor->m_npc->name = name;
    actor->m_npc->headName = name;
    // The record stores the look signed, so a value above 127 turns negative: 200 is kept as -56.
    actor->m_npc->appearance = static_cast<int8_t>(look);
    actor->m_npc->secondFlag = 0;
    actor->m_npc->questState = 0;
    actor->setIsActor(true);
    return actor;
}

MovieActor* MovieActor::createMonster(int id, const std::string& name, uint8_t monsterType, uint8_t direction) {
    auto* actor = new MovieActor();
    actor->init();
    actor->autorelease();
    actor->setRoleType(kRoleTypeMonster);
    actor->m_monster = std::make_unique<Monster>();
    actor->m_monster->setId(id);
    actor->m_monster->setName(name);
    actor->m_monster->setMonsterType(static_cast<int8_t>(monsterType));
    actor->m_monster->setPoliticalCamp(kActorCamp);
    actor->m_monster->setDirection(static_cast<int8_t>(direction));
    actor->m_monster->setState(0);
    actor->setIsActor(true);
    return actor;
}

int MovieActor::getId() { return m_npc ? m_npc->id : m_monster->getId(); }

std::string MovieActor::getName() { return m_npc ? m_npc->name : m_monster->getName(); }

void MovieActor::setState(int state) {
    if (m_npc)
        m_npc->questState = static_cast<int8_t>(state);
    else
        m_monster->setState(static_cast<int8_t>(state));
}

int8_t MovieActor::getRecordState() const { return m_npc ? m_npc->questState : m_monster->getState(); }

// An NPC record is not asked for a camp and answers a fixed 255; a monster answers the kActorCamp
// it was created with.
int MovieActor::politicalCamp() { return m_npc ? 255 : m_monster->getPoliticalCamp(); }

int8_t MovieActor::getDirection() const { return m_npc ? m_npcDirection : m_monster->getDirection(); }

void MovieActor::setDirection(int8_t direction) {
    if (m_npc)
        m_npcDirection = direction;
    else
        m_monster->setDirection(direction);
}

// Kind 0 is ignored. A new attack during a running one cancels the old timer, so the state returns
// to standing kAttackSeconds after the latest attack.
void MovieActor::attack(char kind) {
    if (kind == 0) return;
    m_attackKind = kind;
    setState(kind == kAttackKind ? kRoleStateAttack : kRoleStateAttack2);
    unschedule(schedule_selector(MovieActor::attackEnded));
    scheduleOnce(schedule_selector(MovieActor::attackEnded), kAttackSeconds);
}

void MovieActor::attackEnded(float) { animationFinish(m_attackKind); }

void MovieActor::animationFinish(int kind) {
    setState(kRoleStateStand);
    // Only kAttackKind finishes a scripted attack; other kinds just return to standing. Clearing
    // the act first keeps a repeated call silent and does not wipe an act set during
    // movieActFinished.
    if (kind == kAttackKind && getMovieAct() == MovieHouse::kActAttack) {
        setMovieAct(MovieHouse::kActNone);
        MovieHouse::shared()->movieActFinished();
    }
}

void MovieActor::endOfMoveToCallback(CCNode* moved) {
    // The last leg: the walk's end is told here, once, whatever the base does with the act.
    const MoveTrace4Client* trace = getTrace();
    // Read before the base call, which may change the trace. With 3 points, index 3 means the walk
    // is over, while index 2 still has a leg to go.
    const bool last = trace && getTraceIndex() >= static_cast<int>(trace->xs.size());
    const bool walking = last && getMovieAct() == MovieHouse::kActWalk;
    if (walking) setMovieAct(MovieHouse::kActNone);
    RoleBase::endOfMoveToCallback(moved);
    if (walking) MovieHouse::shared()->movieActFinished();
}
