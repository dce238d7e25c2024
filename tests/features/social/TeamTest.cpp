// The team's data and the hero's following: no window or HUD here (the join request's HUD
// button is shown in TeamWindowsTest, on the shipped program).
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GameServer.h"
#include "UiWorld.h"
#include "app/Global.h"
#include "roles/Team.h"
#include "roles/HangSettingManager.h"
#include "roles/Hero.h"
#include "support/ConnectedServer.h"
#include "world/GMapLayer.h"

USING_NS_CC;

namespace {

constexpr int32_t kHeroId = 100;
// Sent by the team for members whose records it lacks.
constexpr uint32_t kQueryPlayerReq = 0x00001E07u;
// Sent here when following ends for a hero who is captain.
constexpr uint32_t kNotifyServerReq = 0x00001E22u;

// A fresh record named after its id, online unless told otherwise. The caller owns it until the
// team takes it.
std::unique_ptr<PlayerBattleAgent> record(int32_t id, bool online = true) {
    auto r = std::make_unique<PlayerBattleAgent>();
    r->setId(id);
    r->setName("p" + std::to_string(id));
    r->setOnline(online);
    return r;
}

// Packs one byte per member, in the order of the ids sent with it: 2 is the captain, 1 a member,
// and 0 removes the player.
std::string perms(std::initializer_list<int> values) {
    std::string out;
    for (int v : values) out.push_back(static_cast<char>(v));
    return out;
}

class TeamTest : public uitest::UiWorld {
protected:
    void SetUp() override {
        UiWorld::SetUp();
        auto hero = record(kHeroId);
        Hero::makeInstance(std::move(hero));
        Hero::Instance()->getInfo()->setSpeed(200);  // a hero with no speed never walks
        Hero::Instance()->setPosition(CCPoint(10, 10));
        // Looks into m_onScene at the time of the call, so players added later are found. Null
        // means the player is not on the scene, and the team then has no record to copy.
        Team::setPlayerFinder([this](int32_t id) -> PlayerBase* {
            auto it = m_onScene.find(id);
            return it == m_onScene.end() ? nullptr : it->second;
        });
        notes().listen(Team::kNotification);
    }
    void TearDown() override {
        // The team and the finder go before the players are released, because the finder hands out
        // plain pointers to them and captures this fixture.
        Team::setTeam(nullptr);
        Team::setPlayerFinder({});
        // Gives back the reference that onScene() obtained with new.
        for (auto& entry : m_onScene) entry.second->release();
        m_onScene.clear();
        HangSettingManager::DestoryInstance();
        Hero::clearInstance();
        Global::DestoryInstance();
        UiWorld::TearDown();
    }

    // A player standing on the scene at the point given.
    PlayerBase* onScene(int32_t id, CCPoint at = CCPoint(0, 0)) {
        // The reference from new belongs to m_onScene until TearDown. Use an id that is not on the
        // scene yet, or the map would lose its pointer to the former player without releasing him.
        // Call this before formTeam when the test needs the player's record, since the team copies
        // it while forming.
        auto* player = new PlayerBase();
        player->init();
        player->setInfo(record(id));
        player->setPosition(at);
        m_onScene[id] = player;
        return player;
    }
    void leaveScene(int32_t id) {
        m_onScene[id]->release();
        m_onScene.erase(id);
    }
    Team* team() { return Team::getTeam(); }
    // A team of the hero and the others, captain first.
    Team* formTeam(int32_t captain, std::vector<int32_t> others) {
        // Goes through the handler for member lists, as a server message would. formTeam(1, {100,
        // 2}) sends the ids 1, 100, 2 with the bytes 2, 1, 1. The handler posts a notification of
        // its own, so tests that count from zero clear the notes afterwards.
        std::vector<int32_t> ids = {captain};
        std::string p = perms({2});
        for (int32_t id : others) {
            ids.push_back(id);
            p.push_back(1);
        }
        Team::onMemberInfos(ids, p);
        return team();
    }

    // Holds one reference to each player.
    std::map<int32_t, PlayerBase*> m_onScene;
};

// A 32-bit count followed by that many 32-bit ids. Check the reader's ok flag afterwards, as
// nothing here tells a short body from a full one.
std::vector<int32_t> readIds(wire::Reader& in) {
    std::vector<int32_t> ids(in.u32());
    for (int32_t& id : ids) id = static_cast<int32_t>(in.u32());
    return ids;
}

TEST_F(TeamTest, TheFirstMemberListFormsTheTeamWithTheCaptainInFront) {
    onScene(1);
    onScene(2);
    ASSERT_EQ(team(), nullptr);
    // The captain comes third; a sixth member finds no room.
    Team::onMemberInfos({kHeroId, 1, 2, 3, 4, 5}, perms({1, 1, 2, 1, 1, 1}));
    ASSERT_NE(team(), nullptr);
    // The captain changes places with the first member, and the others are not shifted: 100, 1, 2,
    // 3, 4 becomes 2, 1, 100, 3, 4.
    EXPECT_EQ(team()->getMemberIds(), (std::vector<int32_t>{2, 1, kHeroId, 3, 4}));
    EXPECT_EQ(team()->getCaptainId(), 2);
    EXPECT_TRUE(team()->isCaptain(2));
    EXPECT_FALSE(team()->iIsCaptain());
    EXPECT_FALSE(team()->contains(5));
    // Records of players on the scene are copies; the hero's copy is no longer the hero's.
    ASSERT_NE(team()->mapFindIter(1), nullptr);
    EXPECT_NE(team()->mapFindIter(1), m_onScene[1]->getInfo());
    ASSERT_NE(team()->mapFindIter(kHeroId), nullptr);
    EXPECT_FALSE(team()->mapFindIter(kHeroId)->getIsHero());
    // Member 3 is listed but not on the scene, so he has no record until a query is answered.
    EXPECT_EQ(team()->mapFindIter(3), nullptr);
    // One notification for the whole list, not one per member.
    EXPECT_EQ(notes().count(Team::kNotification), 1);
}

TEST_F(TeamTest, MissingRecordsAreAskedForOnceAndTheAnswerFillsThem) {
    ConnectedServer link;
    ASSERT_TRUE(link.start());
    Team::onMemberInfos({kHeroId, 7, 8, 9}, perms({2, 1, 1, 1}));
    ASSERT_TRUE(team()->iIsCaptain());
    // Sending the query empties the pending ids, which is why the second call below has nothing to
    // ask for.
    EXPECT_TRUE(team()->getPendingIds().empty());
    // Nothing pending: nothing sent.
    team()->queryPlayers(Team::kQueryMembers);

    ASSERT_TRUE(link.server.waitForRequests(1));
    std::vector<wire::Request> got = link.server.requests();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].type, kQueryPlayerReq);
    wire::Reader in(got[0].body);
    EXPECT_EQ(in.u8(), 0u) << "kind: members";
    // The hero is not asked for, because his record is copied from the hero himself.
    EXPECT_EQ(readIds(in), (std::vector<int32_t>{7, 8, 9}));
    EXPECT_TRUE(in.ok);

    // More records than flags: only the first are flagged, all are taken. 8 is offline and goes
    // behind 9; a record nobody asked for is left with the message.
    std::vector<std::unique_ptr<PlayerBattleAgent>> records;
    records.push_back(record(7));
    records.push_back(record(8));
    records.push_back(record(9, true));
    records.push_back(record(55));
    Team::onQueryPlayers(Team::kQueryMembers, records, {1, 0});
    EXPECT_TRUE(team()->mapFindIter(7)->getOnline());
    EXPECT_FALSE(team()->mapFindIter(8)->getOnline());
    EXPECT_TRUE(team()->mapFindIter(9)->getOnline()) << "no flag: the record's own state";
    EXPECT_EQ(team()->getMemberIds(), (std::vector<int32_t>{kHeroId, 7, 9, 8}));
    // Records that the team takes are moved out of the caller's list, so 55 is now its first
    // entry.
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]->getId(), 55);
    // One notification came from the member list and one from the answer.
    EXPECT_EQ(notes().count(Team::kNotification), 2);

    // Kinds other than members and applicants are not the team's.
    Team::onQueryPlayers(3, records, {});
    EXPECT_EQ(notes().count(Team::kNotification), 2);
    link.stop();
}

TEST_F(TeamTest, OfflineMembersOffTheSceneGoToTheBackInTheirOrder) {
    onScene(3);
    // The order at this point is 1, 100, 2, 3, 4.
    Team* t = formTeam(1, {kHeroId, 2, 3, 4});
    std::vector<std::unique_ptr<PlayerBattleAgent>> records;
    records.push_back(record(1));
    records.push_back(record(2));
    records.push_back(record(4));
    // The captain and 2 went offline; 3 is offline by record too but stands on the scene.
    Team::onQueryPlayers(Team::kQueryMembers, records, {0, 0, 1});
    // Set after the answer was handled, so the sort has to run again to judge him. Standing on the
    // scene outweighs the offline record, and he keeps his place.
    t->mapFindIter(3)->setOnline(false);
    t->sort_oline();
    // The captain gets no exception: 1 and 2 both go to the back and keep their order between
    // them, which leaves the hero in front.
    EXPECT_EQ(t->getMemberIds(), (std::vector<int32_t>{kHeroId, 3, 4, 1, 2}));
}

TEST_F(TeamTest, TheHerosRemovalDiscardsTheTeamAndStillTellsTheWindows) {
    formTeam(1, {kHeroId, 2});
    ASSERT_NE(team(), nullptr);
    notes().clear();
    // The byte 0 for the hero's own id ends the whole team, not just his membership.
    Team::onMemberInfos({kHeroId}, perms({0}));
    EXPECT_EQ(team(), nullptr);
    EXPECT_EQ(notes().count(Team::kNotification), 1);

    // Removing another member only drops him and his record.
    onScene(2);
    Team* t = formTeam(1, {kHeroId, 2});
    ASSERT_NE(t->mapFindIter(2), nullptr);
    Team::onMemberInfos({2}, perms({0}));
    // The same object goes on, so pointers to the team stay good when another member leaves.
    ASSERT_EQ(team(), t);
    EXPECT_EQ(t->getMemberIds(), (std::vector<int32_t>{1, kHeroId}));
    EXPECT_EQ(t->mapFindIter(2), nullptr);
}

TEST_F(TeamTest, MemberUpdatesChangeOnlyStoredRecords) {
    onScene(2);
    Team* t = formTeam(kHeroId, {2});
    notes().clear();
    Team::onMemberPlace(2, 350, "Town", 40, 60);
    // Points at the record the team owns, so later updates show through it. It must not be used
    // once the team is discarded further down.
    PlayerBattleAgent* r = t->mapFindIter(2);
    EXPECT_EQ(r->getHp(), 350);
    EXPECT_EQ(r->getMapShowName(), "Town");
    EXPECT_EQ(r->getX(), 40);
    EXPECT_EQ(r->getY(), 60);

    // Each state sets one flag and leaves the other alone: 0 is online, 1 offline, 2 alive and 3
    // dead. That is why the member is still offline after 3 and still dead after 0. State 9
    // changes neither flag.
    struct Case {
        int8_t state;
        bool online;
        bool dead;
    };
    // From online and alive, each state in turn.
    for (const Case& c : {Case{1, false, false}, Case{3, false, true}, Case{0, true, true}, Case{2, true, false},
                          Case{9, true, false}}) {
        Team::onMemberState(2, 31, 7, c.state);
        EXPECT_EQ(r->getOnline(), c.online) << int(c.state);
        EXPECT_EQ(r->getDead(), c.dead) << int(c.state);
    }
    EXPECT_EQ(r->getLevel(), 31);
    EXPECT_EQ(r->getTrainValue(), 7);
    // One for the place and five for the states. The unknown state 9 posts as well, since the
    // level and the train value come with it.
    EXPECT_EQ(notes().count(Team::kNotification), 6);

    // A player without a record is ignored, and so is anything without a team.
    Team::onMemberPlace(77, 1, "x", 1, 1);
    Team::onMemberState(77, 1, 1, 0);
    EXPECT_EQ(notes().count(Team::kNotification), 6);
    Team::setTeam(nullptr);
    Team::onMemberPlace(2, 1, "x", 1, 1);
    Team::onFollow(2, 1);
    Team::onApplyJoin(5);
    Team::onPubInfoChange(0, 1);
    // Still six, so neither the handlers without a team nor setTeam itself posts anything.
    EXPECT_EQ(notes().count(Team::kNotification), 6);
}

TEST_F(TeamTest, ALeavingMemberKeepsWhereHeWasInWireForm) {
    // He has to be on the scene before the team forms, or there would be no record to keep his
    // last place in.
    onScene(2);
    Team* t = formTeam(kHeroId, {2});
    t->playerLeftScene(2, 120, 45.0f, "Valley");
    // No map loaded: y stays as it is.
    EXPECT_EQ(t->mapFindIter(2)->getX(), 120);
    EXPECT_EQ(t->mapFindIter(2)->getY(), 45);
    EXPECT_EQ(t->mapFindIter(2)->getMapShowName(), "Valley");
}

TEST_F(TeamTest, SettingsAndCaptainChanges) {
    Team* t = formTeam(1, {kHeroId, 2});
    notes().clear();
    // `posted` is a running total over the cases. Index 0 switches the automatic accepting of
    // followers, where 5 counts as true. Index 1 sets the pickup type from the low byte, so 0x102
    // gives 2. Index 7 is unknown: it changes nothing and posts nothing, so the total stays at 3.
    struct Case {
        int32_t index;
        int32_t value;
        bool autoAcc;
        int8_t pickup;
        int posted;
    };
    for (const Case& c : {Case{0, 5, true, 0, 1}, Case{1, 0x102, true, 2, 2}, Case{0, 0, false, 2, 3},
                          Case{7, 1, false, 2, 3}}) {
        Team::onPubInfoChange(c.index, c.value);
        EXPECT_EQ(t->getAutoAccFollow(), c.autoAcc) << c.index;
        EXPECT_EQ(t->getPickupType(), c.pickup) << c.index;
        EXPECT_EQ(notes().count(Team::kNotification), c.posted) << c.index;
    }

    // Only a team role change is the team's; it moves the new captain to the front.
    Team::onSetMemberRole(1, 2, 0);
    // The first argument was 1, not 0, so the change was ignored and the old captain stays.
    EXPECT_EQ(t->getCaptainId(), 1);
    Team::onSetMemberRole(0, 2, 0);
    EXPECT_EQ(t->getCaptainId(), 2);
    // Again an exchange of places: 1, 100, 2 becomes 2, 100, 1.
    EXPECT_EQ(t->getMemberIds(), (std::vector<int32_t>{2, kHeroId, 1}));

    // setCaptian replaces the members wholesale.
    onScene(8);
    t->setCaptian(8, {kHeroId, 8});
    // Members 1 and 2 are gone, and the new captain is put in front although the list named him
    // second.
    EXPECT_EQ(t->getMemberIds(), (std::vector<int32_t>{8, kHeroId}));
    EXPECT_NE(t->mapFindIter(8), nullptr);
    EXPECT_FALSE(t->get_close_follow());
    t->set_close_follow(true);
    EXPECT_TRUE(t->get_close_follow());
}

TEST_F(TeamTest, AFollowingMemberWalksToTheCaptainOnTheScene) {
    GMapLayer* map = GMapLayer::create();
    map->setMapName("vale");
    map->setMapWidth(2000);
    map->setMapHeight(1000);
    // create() returns an autoreleased object, so the test keeps a reference of its own until the
    // end.
    map->retain();
    Global::Instance()->setMap(map);
    // Started so that the test can see following switch it off.
    HangSettingManager::Instance()->startHang();
    // SetUp put the hero at (10, 10), well away from the captain, so there is a distance to walk.
    PlayerBase* captain = onScene(1, CCPoint(300, 200));
    Team* t = formTeam(1, {kHeroId});
    Team::onFollow(kHeroId, 1);
    EXPECT_TRUE(t->get_team_follow());
    EXPECT_FALSE(HangSettingManager::Instance()->isHanging());
    Hero* hero = Hero::Instance();
    EXPECT_EQ(hero->getTarget(), captain);
    EXPECT_TRUE(hero->getIsDoubleChoosedTarget());
    MoveManager* move = hero->getMoveManager();
    EXPECT_TRUE(move->getFindingWay());
    EXPECT_TRUE(move->isMoving());
    // The map move to the current map, the team asked for the point.
    EXPECT_EQ(move->getTargetMap(), "vale");
    // The cast compares the same base pointer that the move manager stores, whatever the layout of
    // Team.
    EXPECT_EQ(move->getRequester(), static_cast<AutoFindingProtocol*>(t));
    EXPECT_TRUE(move->getHasTargetPoint());
    // Walking at a target chosen twice stops in contact range, short of the captain at (300, 200).
    EXPECT_NEAR(move->getDestination().getDistance(CCPoint(300, 200)), move->getStandInteval() - 10, 0.01);
    // The team remembers the captain's own point, although the walk itself ends short of it.
    EXPECT_EQ(t->getTargetPosOnTargetMap().x, 300);
    EXPECT_FALSE(t->closeFollow());
    // While the hero follows, the team is the client for his moves; without following it is null.
    EXPECT_EQ(t->followMoveClient(), t);
    // Arriving clears the target point, so that an old destination is not taken for a current one.
    t->autoFindingWayFinished();
    EXPECT_EQ(t->getTargetPoint().x, 0);
    EXPECT_EQ(t->getTargetPoint().y, 0);
    // TearDown releases the players before it clears the hero, so his target is dropped here
    // first.
    hero->setTarget(nullptr);
    // Global lets go of the map before the test gives up its own reference.
    Global::Instance()->setMap(nullptr);
    map->release();
}

TEST_F(TeamTest, FollowWithoutAMapWalksNowhere) {
    onScene(1, CCPoint(300, 200));
    Team* t = formTeam(1, {kHeroId});
    Team::onFollow(kHeroId, 1);
    // The flag records the follow even though there is no map to walk on.
    EXPECT_TRUE(t->get_team_follow());
    EXPECT_FALSE(Hero::Instance()->getMoveManager()->isMoving());
    // The target was set even without a walk, and it is cleared before the players are released.
    Hero::Instance()->setTarget(nullptr);
}

TEST_F(TeamTest, FollowWithTheCaptainAwayKeepsTheFlagWithoutWalking) {
    // Nobody is put on the scene, so the finder returns null for captain 1: there is no target and
    // no walk, but the follow stays switched on.
    Team* t = formTeam(1, {kHeroId});
    Team::onFollow(kHeroId, 1);
    EXPECT_TRUE(t->get_team_follow());
    EXPECT_FALSE(Hero::Instance()->getMoveManager()->getFindingWay());
    EXPECT_EQ(Hero::Instance()->getTarget(), nullptr);
}

TEST_F(TeamTest, FollowOffIsToldOnceWhenTheHeroBecomesCaptain) {
    ConnectedServer link;
    ASSERT_TRUE(link.start());
    // Members 1 and 2 are off the scene, so forming the team already sends a query.
    Team* t = formTeam(1, {kHeroId, 2});
    t->set_team_follow(true);
    // Becoming captain ends the hero's own following and tells the server. The repeat finds the
    // flag already off and sends nothing.
    Team::onSetMemberRole(0, kHeroId, 0);
    Team::onSetMemberRole(0, kHeroId, 0);
    EXPECT_FALSE(t->get_team_follow());
    EXPECT_TRUE(t->iIsCaptain());

    // Followers of the captain: the flag tells whether anyone follows.
    Team::onFollow(2, 0);  // not listed: nothing changes
    EXPECT_TRUE(t->getTeamFollow().empty());
    Team::onFollow(2, 1);
    // A second message for the same follower does not list him twice.
    Team::onFollow(2, 1);
    EXPECT_EQ(t->getTeamFollow(), (std::vector<int32_t>{2}));
    EXPECT_TRUE(t->is_follow(2));
    EXPECT_TRUE(t->get_team_follow());
    EXPECT_TRUE(t->team_move(nullptr)) << "a followed captain moves freely";
    // He was the last follower, so the flag goes off and the server is told a second time.
    Team::onFollow(2, 0);
    EXPECT_FALSE(t->get_team_follow());
    EXPECT_FALSE(t->team_move(nullptr));

    // The query for the absent members comes first.
    ASSERT_TRUE(link.server.waitForRequests(3));
    std::vector<wire::Request> got;
    for (const wire::Request& r : link.server.requests()) {
        // The query is left out, so that only the follow messages are counted.
        if (r.type != kQueryPlayerReq) got.push_back(r);
    }
    ASSERT_EQ(got.size(), 2u) << "once on becoming captain, once when the last follower left";
    for (const wire::Request& r : got) {
        EXPECT_EQ(r.type, kNotifyServerReq);
        wire::Reader in(r.body);
        EXPECT_EQ(in.u32(), 2u);
        // Zero stands for following switched off, the same in both messages.
        EXPECT_EQ(in.u8(), 0u);
        EXPECT_TRUE(in.ok);
    }
    link.stop();
}

TEST_F(TeamTest, MovingOnHisOwnEndsAMembersFollow) {
    Team* t = formTeam(1, {kHeroId});
    struct Case {
        const char* name;
        bool following;
        bool ownMove;
        bool followAfter;
    };
    for (const Case& c : {Case{"the team's own walk", true, false, true}, Case{"another walk", true, true, false},
                          Case{"not following", false, true, false}}) {
        // Set anew for each case, so that no case depends on the one before.
        t->set_team_follow(c.following);
        // The argument is the client that asked for the move. The team itself keeps the follow
        // going, while any other client, null here, ends it. The result is false in all three
        // cases, because this hero is not a captain with followers.
        EXPECT_FALSE(t->team_move(c.ownMove ? nullptr : t)) << c.name;
        EXPECT_EQ(t->get_team_follow(), c.followAfter) << c.name;
    }
    EXPECT_EQ(t->followMoveClient(), nullptr);
}

TEST_F(TeamTest, RecordsTakenFromAListAndPendingIdsStayBounded) {
    std::vector<std::unique_ptr<PlayerBattleAgent>> records;
    // An empty entry in front checks that the search steps over it.
    records.push_back(nullptr);
    records.push_back(record(4));
    records.push_back(record(4));
    // Without a list there is nothing to search, and the result is null.
    EXPECT_EQ(Team::searchPlayer(4, nullptr), nullptr);
    EXPECT_NE(Team::searchPlayer(4, &records), nullptr);
    // One of the two records with id 4 was taken out. The null entry and the other record remain.
    EXPECT_EQ(records.size(), 2u);
    EXPECT_EQ(Team::searchPlayer(5, &records), nullptr);

    // Stands alone and is not installed with setTeam, so no handler reaches it.
    auto t = std::make_unique<Team>();
    t->addPlayerMap(nullptr);
    t->addPlayerMap(record(4));
    t->addPlayerMap(record(4));
    EXPECT_NE(t->mapFindIter(4), nullptr);
    // Adding id 4 twice left one record, so a single removal is enough.
    t->removerPlayerMap(4);
    EXPECT_EQ(t->mapFindIter(4), nullptr);

    // Applicants beyond the room for four are not queued, nor are negative ids.
    t->refresh({-3, 11, 12, 11, 13, 14, 15}, nullptr);
    // -3 is refused, the second 11 is not queued again, and 15 would be the fifth.
    EXPECT_EQ(t->getPendingIds(), (std::vector<int32_t>{11, 12, 13, 14}));
}

}  // namespace
