// Players and the hero without figures, on the shipped program (its plates, its stall board): states from attacks and walks, name colours, team flags,
// the stall, the hero's notifications, its red-name countdown, its death and the contact range.
#include <gtest/gtest.h>

#include "RolesWorld.h"
#include "RecordBytes.h"
#include "app/player_setting_manager.h"
#include "core/CCBool.h"
#include "core/CCNotificationCenter.h"
#include "gfx/CCLabelTTF.h"
#include "roles/HeadTitle.h"
#include "roles/Player.h"
#include "features/trade/stall/Stall_title.h"
#include "gfx/CCSpriteFrameCache.h"

// Checks players and the hero from the outside: a test puts roles on the map, changes their
// records and reads back state, facing, name plate, stall board and notifications. Records are
// changed in two ways. Plain setters prepare a situation, while raw member bytes passed to
// setValue or setSelfValue stand for incoming updates, and the reactions are expected after those.
// Many checks follow a write directly, with no frame in between; where a reaction may need time,
// the test steps frames or moves the clock first. The order of writes matters in several tests,
// because the reaction to one member reads others that must already be in place.
USING_NS_CC;
using namespace rolestest;

namespace {

bool sameColour(const ccColor3B& a, const ccColor3B& b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

// The last boolean a notification carried.
class BoolListener : public CCObject {
public:
    explicit BoolListener(const char* name) {
        // The null last argument sets no object filter, so heard is called for whatever object is
        // posted under this name.
        CCNotificationCenter::sharedNotificationCenter()->addObserver(this, callfuncO_selector(BoolListener::heard),
                                                                      name, nullptr);
    }
    // A listener is a local of its test and the centre does not own it, so it must leave the
    // centre before its storage goes; a later post would otherwise call a destroyed object.
    ~BoolListener() override { CCNotificationCenter::sharedNotificationCenter()->removeAllObservers(this); }
    void heard(CCObject* object) {
        ++count;
        auto* value = dynamic_cast<CCBool*>(object);
        // A post without an object, or with one that is not a CCBool, still counts but reads as
        // false.
        last = value && value->getValue();
    }
    int count = 0;
    bool last = false;
};

class PlayerHeroTest : public RolesWorldOn<uitest::ShippedWorld> {
protected:
    // The name comes from the id, so 7 gives "p7". The optional fill runs after id and name are
    // set and before the record is marked inited. The record then moves into the player, so from
    // here on it is reached only through getInfo(). The map holds the player as its child; the
    // returned pointer owns nothing.
    Player* addPlayer(int id, const CCPoint& layerPoint, void (*fill)(PlayerBattleAgent&) = nullptr) {
        auto record = std::make_unique<PlayerBattleAgent>();
        record->setId(id);
        record->setName("p" + std::to_string(id));
        if (fill) fill(*record);
        record->setInited(true);
        Player* player = Player::create(std::move(record));
        player->setPosition(layerPoint);
        map->addChild(player);
        return player;
    }
    // Gives null when the plate has no child with the name tag or that child is not a CCLabelTTF.
    // The role itself must have a title label, since that pointer is followed directly.
    static CCLabelTTF* nameLabel(RoleBase* role) {
        return dynamic_cast<CCLabelTTF*>(role->getTitleLabel()->getChildByTag(HeadTitle::kTagName));
    }
};

}  // namespace

TEST_F(PlayerHeroTest, AttacksSetTheirStateAndTheSecondKindReturnsToStand) {
    Player* player = addPlayer(7, CCPoint(100, 100));
    PlayerBattleAgent* info = player->getInfo();
    player->attack(0);
    EXPECT_EQ(info->getState(), kRoleStateStand) << "kind 0 does nothing";
    player->attack(5);
    EXPECT_EQ(info->getState(), kRoleStateAttack) << "any other kind attacks";
    // The end of the animation is reported by hand, with the state that has finished, instead of
    // waiting for a figure to play it out.
    player->animationFinish(kRoleStateAttack);
    EXPECT_EQ(info->getState(), kRoleStateStand);
    // Kind 4 leads to the second attack state and raises the return-to-stand flag. Finishing that
    // state must both bring back standing and lower the flag again.
    player->attack(4);
    EXPECT_EQ(info->getState(), kRoleStateAttack2);
    EXPECT_TRUE(player->getReturnToStand());
    player->animationFinish(kRoleStateAttack2);
    EXPECT_EQ(info->getState(), kRoleStateStand);
    EXPECT_FALSE(player->getReturnToStand());

    // With the dead flag set, neither a direct request to walk nor a direction step may move the
    // state away from dead.
    info->setDead(true);
    player->setState(kRoleStateWalk);
    EXPECT_EQ(info->getState(), kRoleStateDead) << "a dead player stays dead";
    player->moveWithDirectionID(8);
    EXPECT_EQ(info->getState(), kRoleStateDead);
}

TEST_F(PlayerHeroTest, HeroWalksAndStandsByDirectionButNotWhileDead) {
    Hero* hero = heroAt(CCPoint(100, 100));
    PlayerBattleAgent* info = hero->getInfo();
    hero->moveWithDirectionID(kDirectionLeft);
    EXPECT_EQ(info->getState(), kRoleStateWalk);
    EXPECT_EQ(info->getDirection(), kDirectionLeft);
    // kDirectionNone is a request to stop: it changes the state but is not stored as a direction,
    // so the record still says left.
    hero->moveWithDirectionID(kDirectionNone);
    EXPECT_EQ(info->getState(), kRoleStateStand);
    EXPECT_EQ(info->getDirection(), kDirectionLeft) << "standing keeps the facing";
    // Flag and state are both put on the record directly, so the next call meets a hero that is
    // already dead. The facing is checked too: left must not become up.
    info->setDead(true);
    info->setState(kRoleStateDead);
    hero->moveWithDirectionID(kDirectionUp);
    EXPECT_EQ(info->getState(), kRoleStateDead);
    EXPECT_EQ(info->getDirection(), kDirectionLeft);
}

TEST_F(PlayerHeroTest, FacingATargetTurnsTheCasterWithoutWalking) {
    Hero* hero = heroAt(CCPoint(300, 300));
    Player* caster = addPlayer(8, CCPoint(500, 300));
    Player* target = addPlayer(9, CCPoint(300, 400));  // above the hero, left of the caster
    struct Case {
        const char* name;
        RoleBase* role;
        PlayerBattleAgent* info;
        int8_t state;
        int direction;
    };
    // For the hero the target is straight above, 0 across and 100 up. For the caster it is 200 to
    // the left and 100 up, and the expected facing is plain left. One role stands and one attacks,
    // so the check that the state is kept covers both.
    for (const Case& c : {Case{"hero standing", hero, hero->getInfo(), kRoleStateStand, kDirectionUp},
                          Case{"player attacking", caster, caster->getInfo(), kRoleStateAttack, kDirectionLeft}}) {
        c.info->setState(c.state);
        c.role->setTarget(target);
        c.role->keepFaceToTarget(400);
        // The facing is read only after the clock has moved, so a turn made in a scheduled step
        // counts as well as one made at once.
        director()->advance(0.25);
        EXPECT_EQ(c.info->getDirection(), c.direction) << c.name;
        EXPECT_EQ(c.info->getState(), c.state) << c.name << ": facing is no walk";
        // Facing is ended and the target dropped in each case, so the hero is not still turning
        // while the caster is checked.
        c.role->stopFaceToTarget();
        c.role->setTarget(nullptr);
    }
}

TEST_F(PlayerHeroTest, ThrowingTheRopeTurnsTheCasterWithoutWalking) {
    Player* caster = addPlayer(8, CCPoint(500, 300));
    Player* target = addPlayer(9, CCPoint(300, 300));
    caster->getInfo()->setState(kRoleStateAttack);
    // No frame passes between the throw and the checks, so the pulling flag and the facing are set
    // inside the call. The target is level with the caster and 200 to its left. The attack state
    // set beforehand has to survive the turn.
    caster->throwRapeToTarget(target);
    EXPECT_TRUE(caster->getIsPulling());
    EXPECT_EQ(caster->getInfo()->getDirection(), kDirectionLeft);
    EXPECT_EQ(caster->getInfo()->getState(), kRoleStateAttack);
    caster->removeRape();
}

TEST_F(PlayerHeroTest, NameColoursFollowTeamEnemyAndRedName) {
    Hero* hero = heroAt(CCPoint(100, 100));
    hero->getInfo()->setTeamID(40);
    hero->getInfo()->setTeamMark(1);
    struct Case {
        const char* name;
        int8_t mark;
        int32_t team;
        bool redname;
        ccColor3B expect;
    };
    int id = 10;
    // The cases fix the precedence. A team-mate stays in the friend colour even with a red name,
    // while a red name decides for a player of team 41. In the last case the team id equals the
    // hero's 40, but a mark of 0 means no membership, so the id alone makes no friend.
    for (const Case& c : {Case{"team-mate", 2, 40, true, PlayerBase::kFriendColour},
                          Case{"red name", 1, 41, true, PlayerBase::kEnemyColour},
                          Case{"other team", 1, 41, false, PlayerBase::kNeutralColour},
                          Case{"no team", 0, 40, false, PlayerBase::kNeutralColour}}) {
        // Ids run from 11 to 14, distinct from each other and from the hero's 1.
        Player* player = addPlayer(++id, CCPoint(200, 100));
        player->getInfo()->setTeamMark(c.mark);
        player->getInfo()->setTeamID(c.team);
        player->getInfo()->setRedname(c.redname);
        EXPECT_TRUE(sameColour(player->get_color(), c.expect)) << c.name;
    }
    EXPECT_TRUE(sameColour(hero->get_color(), PlayerBase::kFriendColour));
    // For the hero the precedence is the other way round than for a team-mate: its own red name
    // overrides the friend colour.
    hero->getInfo()->setRedname(true);
    EXPECT_TRUE(sameColour(hero->get_color(), PlayerBase::kEnemyColour));
}

TEST_F(PlayerHeroTest, TeamFlagsShowForMarksExceptAnotherTeamsMember) {
    Hero* hero = heroAt(CCPoint(100, 100));
    hero->getInfo()->setTeamID(40);
    hero->getInfo()->setTeamMark(2);
    Player* member = addPlayer(11, CCPoint(200, 100));
    Player* stranger = addPlayer(12, CCPoint(300, 100));
    stranger->getInfo()->setTeamID(41);
    // Member 22 is the team id in four bytes, member 21 the team mark in one. The id is written
    // first so that the mark, when it arrives, is judged against a known team: 40 is the hero's,
    // 41 is not.
    for (Player* p : {member, stranger}) p->getInfo()->setValue(22, recordtest::bigEndian(p == member ? 40 : 41, 4));
    member->getInfo()->setValue(21, recordtest::bigEndian(1, 1));
    stranger->getInfo()->setValue(21, recordtest::bigEndian(1, 1));
    EXPECT_EQ(stranger->getTitleLabel()->getTeamState(), 0) << "a mark of 1 in another team shows no flag";
    EXPECT_EQ(member->getTitleLabel()->getTeamState(), 1);
    // A captain of another team turns the name label red; the hero's own captain keeps it white.
    stranger->getInfo()->setValue(21, recordtest::bigEndian(2, 1));
    ASSERT_NE(nameLabel(stranger), nullptr);
    EXPECT_TRUE(sameColour(nameLabel(stranger)->getColor(), ccc3(255, 0, 0)));
    member->getInfo()->setValue(21, recordtest::bigEndian(2, 1));
    EXPECT_TRUE(sameColour(nameLabel(member)->getColor(), ccc3(255, 255, 255)));
}

TEST_F(PlayerHeroTest, HeroTeamChangeTellsTheOtherPlayers) {
    Hero* hero = heroAt(CCPoint(100, 100));
    Player* member = addPlayer(11, CCPoint(200, 100));
    member->getInfo()->setTeamMark(1);
    member->getInfo()->setTeamID(40);
    member->getInfo()->setValue(21, recordtest::bigEndian(1, 1));
    // Listening starts after the member is set up, so the counts below cover only the hero's two
    // writes: each gives one team change and one property change.
    notes().listen(Hero::kPropertyChanged);
    notes().listen(Player::kTeamChange);
    hero->getInfo()->setValue(22, recordtest::bigEndian(40, 4));  // the hero joins the member's team
    hero->getInfo()->setValue(21, recordtest::bigEndian(2, 1));
    EXPECT_EQ(notes().count(Player::kTeamChange), 2);
    ASSERT_EQ(notes().count(Hero::kPropertyChanged), 2);
    EXPECT_EQ(notes().events().back().value, kPlayerMem_TeamMark);
    // The member's own record has not changed since before the hero joined; its colour is friendly
    // because the hero's team id is now 40 as well.
    EXPECT_TRUE(sameColour(member->get_color(), PlayerBase::kFriendColour));
}

TEST_F(PlayerHeroTest, CanUpgradeNeedsLevelTenAndTheNextLevelsExperience) {
    Hero* hero = heroAt(CCPoint(100, 100));
    BoolListener upgrade(Hero::kCanUpgrade);
    struct Case {
        int16_t level;
        int64_t exp, next;
        bool expect;
    };
    // Level 9 fails although the experience is enough. At level 10, 500 of 500 passes and 499 does
    // not, so reaching the exact amount suffices. A next-level amount of 0 gives false even though
    // 900 is above it.
    for (const Case& c : {Case{9, 500, 500, false}, Case{10, 500, 500, true}, Case{10, 499, 500, false},
                          Case{30, 900, 0, false}}) {
        hero->getInfo()->setLevel(c.level);
        hero->getInfo()->setNextLevelExp(c.next);
        // Level and required amount are set first, because it is the experience write, self member
        // 0 in eight bytes, that brings the answer. Four writes give four notices, so a negative
        // answer is posted too.
        hero->getInfo()->setSelfValue(0, recordtest::bigEndian(uint64_t(c.exp), 8));
        EXPECT_EQ(upgrade.last, c.expect) << c.level << " " << c.exp << "/" << c.next;
    }
    EXPECT_EQ(upgrade.count, 4);
}

TEST_F(PlayerHeroTest, RedNameBlinksThroughItsLastTenSeconds) {
    Hero* hero = heroAt(CCPoint(100, 100));
    hero->getInfo()->setValue(25, recordtest::bigEndian(1, 1));
    EXPECT_EQ(hero->getTitleLabel()->getNameColorType(), kNameColorRedName);
    // The end time is in milliseconds of server time, while the countdown is in seconds: 12000
    // ahead reads as 12.
    const int64_t end = Global::Instance()->getServerTime() + 12000;
    hero->getInfo()->setSelfValue(99, recordtest::bigEndian(uint64_t(end), 8));
    EXPECT_EQ(hero->getRedNameCountdown(), 12);

    CCLabelTTF* name = nameLabel(hero);
    ASSERT_NE(name, nullptr);
    std::vector<std::pair<int64_t, bool>> seen;  // countdown, red
    for (int tick = 0; tick < 5; ++tick) {
        // The label gets a marker colour that is neither red nor normal before each tick. If the
        // marker is still there once the countdown has moved, that tick did not touch the label
        // and is left out of the list.
        name->setColor(ccc3(1, 2, 3));
        const int64_t before = hero->getRedNameCountdown();
        ASSERT_TRUE(stepUntil([&] { return hero->getRedNameCountdown() != before; }, 60));
        const ccColor3B c = name->getColor();
        if (sameColour(c, ccc3(1, 2, 3))) continue;
        seen.push_back({hero->getRedNameCountdown(), sameColour(c, PlayerBase::kEnemyColour)});
    }
    ASSERT_EQ(seen.size(), 4u) << "11 does not blink; 10 to 7 do";
    // Five ticks take the countdown from 12 to 7. The one at 11 leaves the marker; after that even
    // seconds are not red and odd seconds are.
    EXPECT_EQ(seen[0], std::make_pair(int64_t(10), false));
    EXPECT_EQ(seen[1], std::make_pair(int64_t(9), true));
    EXPECT_EQ(seen[2], std::make_pair(int64_t(8), false));
    EXPECT_EQ(seen[3], std::make_pair(int64_t(7), true));

    hero->getInfo()->setValue(25, recordtest::bigEndian(0, 1));
    const int64_t stopped = hero->getRedNameCountdown();
    // Each earlier tick came within 60 frames, so a countdown still running would have moved in
    // 100.
    stepFrames(100);
    EXPECT_EQ(hero->getRedNameCountdown(), stopped) << "the tick stops with the red name";
}

TEST_F(PlayerHeroTest, ResentRecordAnnouncesOnlyWhatChanged) {
    Hero* hero = heroAt(CCPoint(100, 100));
    hero->getInfo()->setLevel(20);
    hero->getInfo()->setSpeed(200);
    PlayerBattleAgent again;
    again.setId(1);
    again.setLevel(21);
    again.setSpeed(200);
    again.setHp(77);
    again.setTeamMark(2);
    again.setTeamID(9);
    // The hero's level and speed were set before this, so only what the resent record causes is
    // recorded.
    notes().listen(Hero::kPropertyChanged);
    hero->resetSpecificVariables(again);
    std::vector<int> members;
    for (const auto& e : notes().events()) members.push_back(e.value);
    // The comparison fixes the order as well as the content. Level went from 20 to 21 and is
    // announced; speed stayed at 200 and is not. Hit points and team mark are taken over without
    // an announcement of their own. The dead member comes first although this test marks neither
    // record dead.
    EXPECT_EQ(members, (std::vector<int>{kPlayerMem_Dead, kPlayerMem_Level, kPlayerMem_TeamID}));
    EXPECT_EQ(hero->getInfo()->getHp(), 77);
    EXPECT_EQ(hero->getInfo()->getTeamMark(), 2);
}

TEST_F(PlayerHeroTest, DeathClearsTheTargetAndTheHerosEnemies) {
    Hero* hero = heroAt(CCPoint(100, 100));
    Player* other = addPlayer(11, CCPoint(200, 100));
    other->setTarget(hero);
    other->getInfo()->setDead(true);
    // Member 3 carries the dead flag in one byte: 1 reports a death, which drops the player's
    // target, and 0 a revival, which returns it to standing.
    other->getInfo()->setValue(3, recordtest::bigEndian(1, 1));
    EXPECT_EQ(other->getTarget(), nullptr);
    EXPECT_EQ(other->getInfo()->getState(), kRoleStateDead);
    other->getInfo()->setValue(3, recordtest::bigEndian(0, 1));
    EXPECT_EQ(other->getInfo()->getState(), kRoleStateStand) << "revived";

    // The hero gets both an enemy in the list and a target, so that its death has something to
    // clear in each place.
    BattleSystem::Instance()->addEnemy(11);
    hero->setTarget(other);
    // The hero's death is logged on stderr. Capturing starts just before the write and the text is
    // searched, not compared whole, so other output does no harm.
    testing::internal::CaptureStderr();
    hero->getInfo()->setValue(3, recordtest::bigEndian(1, 1));
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("hero dead:1"), std::string::npos);
    EXPECT_TRUE(BattleSystem::Instance()->getEnemyList().empty());
    EXPECT_EQ(hero->getInfo()->getState(), kRoleStateDead);
    EXPECT_EQ(hero->getTarget(), nullptr);
}

TEST_F(PlayerHeroTest, StallingHoldsStateFiveUntilTheStallCloses) {
    Player* player = addPlayer(11, CCPoint(200, 100));
    // Member 28 carries the stall's name. This one write sets the state, puts up the board and
    // hides the plate, with no frame in between.
    player->getInfo()->setValue(28, recordtest::protocolString("fine swords"));
    EXPECT_EQ(player->getInfo()->getState(), kRoleStateStall);
    EXPECT_TRUE(player->getStallShown());
    // The shipped board over the player: the stall's name on the picture of its look (0 unless sent).
    auto* board = dynamic_cast<Stall_title*>(player->getStallBoard());
    ASSERT_NE(board, nullptr) << "the start-up installs the stall board";
    EXPECT_TRUE(board->isVisible());
    ASSERT_NE(board->getTitleLab(), nullptr);
    EXPECT_STREQ(board->getTitleLab()->getString(), "fine swords");
    EXPECT_TRUE(board->isFrameDisplayed(CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("baitan_biaoti_0.png")))
        << "the board of look 0 ships its picture";
    EXPECT_FALSE(player->getTitleLabel()->isVisible()) << "the board takes the plate's place";
    // Ending the stall undoes all of it together. getStallBoard then gives null, so the board
    // pointer taken above must not be used from here on.
    player->getInfo()->setValue(28, recordtest::protocolString(""));
    EXPECT_EQ(player->getInfo()->getState(), kRoleStateStand);
    EXPECT_FALSE(player->getStallShown());
    EXPECT_EQ(player->getStallBoard(), nullptr);
    EXPECT_TRUE(player->getTitleLabel()->isVisible());
    player->getInfo()->setValue(28, recordtest::protocolString(""));
    EXPECT_EQ(player->getInfo()->getState(), kRoleStateStand) << "no stall, nothing to end";
}

TEST_F(PlayerHeroTest, ContactRangeWalksToThePointAtTheRange) {
    Hero* hero = heroAt(CCPoint(500, 500));
    hero->getInfo()->setSpeed(200);
    Player* near = addPlayer(11, CCPoint(560, 500));
    Player* far = addPlayer(12, CCPoint(800, 500));
    // After the target come move-if-not, the stand test and the range. The near player is 60 away,
    // inside 80, so the hero has no reason to rush even though moving is allowed.
    EXPECT_TRUE(hero->isInContactRange(near, true, false, 80));
    EXPECT_FALSE(hero->getWillRush());

    EXPECT_FALSE(hero->isInContactRange(far, false, false, 80));
    EXPECT_FALSE(hero->getWillRush()) << "without move-if-not the hero stays";
    EXPECT_FALSE(hero->isInContactRange(far, true, false, 80));
    EXPECT_TRUE(hero->getWillRush());
    EXPECT_EQ(hero->getTarget(), far);
    EXPECT_TRUE(hero->getIsDoubleChoosedTarget());
    EXPECT_TRUE(hero->getMoveManager()->getIsMoving());
    // The players are 300 apart and the range is 80, so the hero has 220 to go: 500 + 220 = 720,
    // the nearest point from which the target is in range.
    EXPECT_TRUE(hero->getMoveManager()->getDestination().equals(CCPoint(720, 500)));
    EXPECT_EQ(hero->getLastContactRange(), 80);
    // While rushing the stored range holds, whatever is asked.
    EXPECT_FALSE(hero->isInContactRange(far, false, false, 500));
    // A range of 500 would have covered the distance of 300, so the false above shows that the
    // stored 80 was used.
    EXPECT_EQ(hero->getLastContactRange(), 80);
    // Ending the rush releases the stored range, so the next call is judged by its own arguments.
    hero->setWillRush(false);
    // No frame has been stepped, so the distance is still 300. With the stand test on, it is
    // compared with the move manager's stand interval and not with the 80 passed in; the expected
    // answer is computed from that interval.
    EXPECT_TRUE(hero->isInContactRange(far, false, true, 80) ==
                (300 <= hero->getMoveManager()->getStandInteval()))
        << "the stand test only weighs the distance";
}

TEST_F(PlayerHeroTest, DisplaySwitchHidesOtherPlayersAndTheMapsFlagSetsPvp) {
    Hero* hero = heroAt(CCPoint(100, 100));
    Player* other = addPlayer(11, CCPoint(200, 100));
    player_setting_manager* settings = player_setting_manager::Instance();
    settings->set_deny(Hero::kDenyPlayersSetting, true, false);
    // Visibility is read after a frame, here and after each later change. The hero is checked as
    // well, because the switch is meant for other players only.
    stepFrames(1);
    EXPECT_FALSE(other->isVisible());
    EXPECT_TRUE(hero->isVisible());
    Player* late = addPlayer(12, CCPoint(300, 100));
    stepFrames(1);
    EXPECT_FALSE(late->isVisible()) << "a player coming into view while the switch is on stays hidden";
    settings->set_deny(Hero::kDenyPlayersSetting, false, false);
    stepFrames(1);
    EXPECT_TRUE(other->isVisible());
    EXPECT_TRUE(late->isVisible());

    hero->getInfo()->setValue(24, recordtest::bigEndian(1, 1));
    EXPECT_FALSE(hud()->getPVPMode()) << "the map forbids fighting";
    // Allow-fly is switched on before the second write, so the map's flag is in place when the
    // write is handled. The mode is not a copy of the byte: 1 gave false and 0 gives true.
    map->setAllowFly(true);
    hero->getInfo()->setValue(24, recordtest::bigEndian(0, 1));
    EXPECT_TRUE(hud()->getPVPMode());
}

TEST_F(PlayerHeroTest, FollowingStopsNearTheTargetAndWalksAgainWhenItIsFar) {
    Hero* hero = heroAt(CCPoint(500, 500));
    hero->getInfo()->setSpeed(200);
    Player* leader = addPlayer(11, CCPoint(700, 500));
    hero->follow(leader);
    EXPECT_TRUE(hero->getFollowing());
    EXPECT_EQ(hero->getTarget(), leader);
    // Following sets a target but does not count as choosing it twice, unlike the rush into
    // contact range. The walk starts inside the call, before any frame.
    EXPECT_FALSE(hero->getIsDoubleChoosedTarget());
    ASSERT_TRUE(hero->getMoveManager()->getIsMoving());
    ASSERT_TRUE(stepUntil([&] { return hero->getInfo()->getState() == kRoleStateStand; }, 200));
    // The slack of 10 allows for the hero stopping between steps and not exactly at the stop
    // distance.
    EXPECT_LT(hero->getPosition().getDistance(leader->getPosition()), Hero::kFollowStop + 10);

    // The hero came from the left and stopped near 700, so the leader is now about 300 or more
    // away, beyond the 200 at which the walk resumes.
    leader->setPosition(CCPoint(1000, 500));
    stepFrames(1);
    EXPECT_TRUE(hero->getMoveManager()->getIsMoving()) << "farther than 200: after it again";
}
