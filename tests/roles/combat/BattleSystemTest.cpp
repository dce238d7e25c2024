// The battle system's touch choice, the second tap's attack, the chosen role's following and
// the server's attackable flags, over the scripted game server.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "CombatWorld.h"
#include "core/CCNotificationCenter.h"
#include "features/quests/TaskManager.h"
#include "features/quests/ui/TaskAcceptView.h"
#include "hud/panels/TargetInfo.h"
#include "roles/HeadTitle.h"
#include "ui/fixture/UiFrames.h"
#include "roles/ProgressBar.h"
#include "world/MiniMapDataManager.h"
#include "world/MoveManager.h"

// Drives the battle system through touches, contact notifications and direct calls, then checks
// the result in the hero's target, the chosen id, the target head and the requests the scripted
// server received. The fixture's touch() fills the list of roles under the finger and ends the
// touch, while npcClicks() reads the NPC ids out of the server's log. Reading that log also
// empties it, so every check covers just the span since the previous reading. Time moves only
// through advance() and stepFrames(), so delayed requests need an explicit wait before they are
// read.
USING_NS_CC;
using namespace combattest;

namespace {

class BattleSystemTest : public CombatWorld {
protected:
    // The target head on the HUD, which the NPC contact checks before it talks.
    // The shipped HUD's target head.
    TargetInfo* addTargetHead() {
        // Creates nothing: it fetches the head the HUD already has and checks that it is of the
        // expected class.
        auto* head = dynamic_cast<TargetInfo*>(hud()->getTargetInfo());
        EXPECT_NE(head, nullptr) << "the shipped page binds its target head";
        return head;
    }
    // CLICK_NPC_REQ bodies among the requests sent since the last call: the NPC ids.
    std::vector<int32_t> npcClicks() {
        std::vector<int32_t> ids;
        // sent() clears the whole log, so this also discards skill requests and everything else
        // received so far. A body of exactly four bytes is read as one big-endian number: 00 00 00
        // 1E gives 30.
        for (const wire::Request& r : sent())
            if (r.type == kClickNpcReq && r.body.size() == 4) ids.push_back(int32At(r.body, 0));
        return ids;
    }
    static constexpr uint32_t kClickNpcReq = 0xC4;
    void touch(std::initializer_list<RoleBase*> roles) {
        BattleSystem* battle = BattleSystem::Instance();
        // The roles go into the battle system's own list, as if one touch had hit them all.
        // touchOnRolesEnd() must pick one and leave the list empty, or the next touch would still
        // hold these roles.
        for (RoleBase* role : roles) battle->getChoosedRoles().push_back(role);
        battle->touchOnRolesEnd();
        EXPECT_TRUE(battle->getChoosedRoles().empty());
    }
};

TEST_F(BattleSystemTest, ANpcWinsTheTouchElseTheRoleDrawnInFront) {
    CMonster* back = addMonster(7, CCPoint(700, 500));
    CMonster* front = addMonster(8, CCPoint(700, 480));
    // The drawing order is set by hand, so front wins by 9 to 5 although back comes first in the
    // list.
    back->setZOrder(5);
    front->setZOrder(9);
    touch({back, front});
    EXPECT_EQ(hero->getTarget(), front);
    EXPECT_EQ(BattleSystem::Instance()->getChoosedId(), 8);

    NPC* elder = addNpc(30, CCPoint(900, 500));
    // With the lowest order of the three and a place in the middle of the list, the elder can win
    // neither by drawing order nor by position, only by being an NPC.
    elder->setZOrder(1);
    touch({front, elder, back});
    EXPECT_EQ(hero->getTarget(), elder);
    EXPECT_TRUE(hero->getIsDoubleChoosedTarget()) << "an NPC is walked to";
    EXPECT_EQ(BattleSystem::Instance()->getChoosedKind(), kRoleTypeNPC);
    skills->stopAutoAttack();
}

TEST_F(BattleSystemTest, SecondTapAttacksOncePerSecond) {
    CMonster* wolf = addMonster(7, CCPoint(600, 500));
    touch({wolf});
    EXPECT_EQ(hero->getTarget(), wolf);
    EXPECT_FALSE(hero->getIsDoubleChoosedTarget());
    EXPECT_TRUE(sentSkills().empty()) << "the first tap only selects";

    touch({wolf});
    // The normal attack's request leaves about half a second after the cast, so 0.6 is enough to
    // see it.
    advance(0.6);
    EXPECT_EQ(sentSkills(), std::vector<int32_t>{kNormal});
    // Stops the repeating attack, so that a request seen later can only come from a tap.
    skills->stopAutoAttack();
    touch({wolf});  // within the second: nothing new
    advance(0.6);
    EXPECT_TRUE(sentSkills().empty());
    // The accepted tap is now 0.6 + 0.6 = 1.2 seconds back, so this one counts. The refused tap in
    // between, 0.6 seconds ago, did not restart the second.
    touch({wolf});  // past it
    advance(0.6);
    EXPECT_EQ(sentSkills(), std::vector<int32_t>{kNormal});
    skills->stopAutoAttack();
}

TEST_F(BattleSystemTest, ChosenRoleLeavingClearsTheChoice) {
    CMonster* wolf = addMonster(7, CCPoint(600, 500));
    BattleSystem::Instance()->setRoleChoosed(wolf);
    stepFrames(2);
    EXPECT_EQ(BattleSystem::Instance()->getChoosedId(), 7);
    // Hiding is enough to count as leaving: the wolf is still a child of the map. The frames
    // stepped afterwards let the battle system notice it, and -1 stands for no choice.
    wolf->setVisible(false);
    stepFrames(2);
    EXPECT_EQ(BattleSystem::Instance()->getChoosedId(), -1);
}

TEST_F(BattleSystemTest, AttackableFlagsFillTheEnemyList) {
    BattleSystem* battle = BattleSystem::Instance();
    struct Step { int8_t flag; int32_t id; std::vector<int32_t> expect; };
    // One list runs through all the steps. Flag 1 appends an id unless it is already there, flag 0
    // removes it and ignores an absent one, and flag 2 changes nothing: 5, then 5 again, then 5 6,
    // still 5 6, then 6, and 6 once more.
    for (const Step& s : {Step{1, 5, {5}}, Step{1, 5, {5}}, Step{1, 6, {5, 6}}, Step{2, 7, {5, 6}},
                          Step{0, 5, {6}}, Step{0, 9, {6}}}) {
        battle->updateEnemyList(s.flag, kRoleTypePlayer, s.id);
        EXPECT_EQ(battle->getEnemyList(), s.expect) << int(s.flag) << " " << s.id;
    }
}

TEST_F(BattleSystemTest, AContactOnAFreshMapTalksToTheTargetNpc) {
    addTargetHead();
    NPC* elder = addNpc(30, CCPoint(540, 500));
    ASSERT_EQ(BattleSystem::Instance()->getChoosedRing(), nullptr) << "nothing chosen on this map yet";
    hero->setTarget(elder);
    TargetInfo* head = dynamic_cast<TargetInfo*>(hud()->getTargetInfo());
    head->setTarget(elder);
    // Posted by hand in place of a walk's end. The elder is both the hero's target and the head's,
    // and is 40 units away.
    CCNotificationCenter::sharedNotificationCenter()->postNotification(MoveManager::kContactNotification);
    advance(0.2);
    EXPECT_EQ(npcClicks(), std::vector<int32_t>{30});

    // A tap from near by runs the same contact.
    hero->setTarget(nullptr);
    // Both targets are cleared, so the second click can only come from the tap and not from what
    // the first contact left behind.
    head->setTarget(nullptr);
    BattleSystem::Instance()->handleTouch(elder);
    advance(0.2);
    EXPECT_EQ(npcClicks(), std::vector<int32_t>{30});
    skills->stopAutoAttack();
}

TEST_F(BattleSystemTest, AWalkToAnNpcFromTheMapWindowTalksToItOnArrival) {
    TargetInfo* head = addTargetHead();
    NPC* elder = addNpc(31, CCPoint(760, 500));
    hero->getInfo()->setSpeed(200);
    map->setMapName("plain");
    // The NPC is found by name, and "Elder Wu" is the name addNpc() gives. The map name passed is
    // the current one, set just above, so the walk stays on this map.
    MiniMapDataManager::Instance()->moveToNpc(map->getMapName(), "Elder Wu", CCPoint());
    advance(3);
    EXPECT_FALSE(hero->getMoveManager()->getFindingWay());
    EXPECT_EQ(head->getTarget(), elder) << "the NPC is chosen on the target head";
    advance(0.2);
    EXPECT_EQ(npcClicks(), std::vector<int32_t>{31});
    // The map data manager is a singleton that CombatWorld's own TearDown() does not name, so it
    // is dropped here.
    MiniMapDataManager::DestoryInstance();
    skills->stopAutoAttack();
}

TEST_F(BattleSystemTest, ATapOnAnNpcsPlateTalksToItFromNearAndFar) {
    TargetInfo* head = addTargetHead();
    hero->getInfo()->setSpeed(200);
    struct Case {
        const char* name;
        int id;
        CCPoint at;
    };
    for (const Case& c : {Case{"near", 41, CCPoint(540, 500)}, Case{"far", 42, CCPoint(800, 500)}}) {
        NPC* npc = addNpc(c.id, c.at);
        // Calls the plate's touch handler directly, with neither touch nor event, so the handler
        // must not need them.
        npc->getTitleLabel()->ccTouchEnded(nullptr, nullptr);
        // Checked before any time passes: even the far NPC, 300 units away, is shown at once,
        // while its click waits for the walk.
        EXPECT_EQ(head->getTarget(), npc) << c.name << ": the NPC shows on the target head";
        advance(3);
        EXPECT_EQ(npcClicks(), std::vector<int32_t>{c.id}) << c.name;
        // Each round has one NPC on the map, and the different ids would reveal a click meant for
        // the earlier one.
        npc->removeFromParentAndCleanup(true);
    }
    skills->stopAutoAttack();
}

TEST_F(BattleSystemTest, TheCurrentQuestsNpcOpensTheQuestDialogInPlaceOfATalk) {
    addTargetHead();
    NPC* elder = addNpc(30, CCPoint(540, 500));  // "Elder Wu"
    struct Case { int state; const char* accepting; const char* delivering; bool dialog; };
    // In state 0 the accepting NPC opens the dialog, in state 2 the delivering one. The swapped
    // names show that the other NPC does not count, and state 1 opens nothing even when both names
    // match.
    for (const Case& c : {Case{0, "Elder Wu", "Smith", true}, Case{2, "Smith", "Elder Wu", true},
                          Case{0, "Smith", "Elder Wu", false}, Case{2, "Elder Wu", "Smith", false},
                          Case{1, "Elder Wu", "Elder Wu", false}}) {
        Task task;
        task.setTaskId(12);
        task.setTaskState(static_cast<int8_t>(c.state));
        task.setTaskName("quest");
        task.setAcceptNPC(c.accepting);
        task.setDeliverNPC(c.delivering);
        // Each round stores its task under the same id 12, so the newer record has to take the
        // place of the older one.
        TaskManager::Instance()->addTask(task);
        TaskManager::Instance()->setCurTaskId(12);
        // The quest's walk ends at its NPC, which the target head shows.
        hero->setTarget(elder);
        hero->setIsDoubleChoosedTarget(true);
        dynamic_cast<TargetInfo*>(hud()->getTargetInfo())->setTarget(elder);
        CCNotificationCenter::sharedNotificationCenter()->postNotification(MoveManager::kContactNotification);
        advance(0.2);
        auto* view = dynamic_cast<TaskAcceptView*>(root()->getChildByTag(TaskAcceptView::kTag));
        EXPECT_EQ(view != nullptr, c.dialog) << c.state << " " << c.accepting;
        // Exactly one of the two happens: either the dialog opens and no click is sent, or the
        // click is sent and no dialog opens.
        EXPECT_EQ(npcClicks().empty(), c.dialog) << c.state << " " << c.accepting;
        // The view is closed and a frame stepped, so the lookup by tag in the next round cannot
        // find this one.
        if (view) view->closeView();
        stepFrames(1);
    }
    TaskManager::DestoryInstance();
    skills->stopAutoAttack();
}

TEST_F(BattleSystemTest, AThingToGatherRunsAGatheringBarAndIsClickedAtOnce) {
    addTargetHead();
    NPC* herb = addNpc(31, CCPoint(540, 500));
    herb->getInfo()->collectTime = 3;
    herb->getInfo()->kind = BattleSystem::kCollectableNpc;
    NPC* statue = addNpc(32, CCPoint(560, 500));
    // The statue has the herb's collect time but not its kind, so the kind alone makes the
    // difference.
    statue->getInfo()->collectTime = 3;

    BattleSystem::Instance()->handleTouch(statue);
    advance(0.2);
    EXPECT_TRUE(npcClicks().empty()) << "a collect time on anything but a thing to gather does nothing";
    EXPECT_EQ(ProgressBar::openedView, nullptr);

    BattleSystem::Instance()->handleTouch(herb);
    // Read without advancing the clock: the click goes out as the bar opens, not when its 3
    // seconds are over.
    EXPECT_EQ(npcClicks(), std::vector<int32_t>{31});
    ASSERT_NE(ProgressBar::openedView, nullptr);
    EXPECT_EQ(ProgressBar::openedView->getType(), kProgressContact);
    CCNotificationCenter::sharedNotificationCenter()->postNotification(MoveManager::kContactNotification);
    EXPECT_TRUE(npcClicks().empty()) << "not again while the bar runs";
    advance(3.2);
    EXPECT_EQ(ProgressBar::openedView, nullptr);
    skills->stopAutoAttack();
}

}  // namespace
