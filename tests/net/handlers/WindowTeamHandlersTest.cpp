// Team and gang messages through the real dispatch (the windows they open are DialogHandlersTest's,
// on the shipped program).
#include "HandlerWorld.h"

#include "features/gangs/OrganizationManager.h"
#include "roles/Team.h"
#include "roles/Hero.h"
#include "net/records/PlayerBattleAgent.h"

namespace handlertest {
namespace {

constexpr uint32_t kSetMemberRoleReq = 0x00001E04u;
constexpr uint32_t kTeamMemberInfosReq = 0x00002009u;
constexpr uint32_t kGangPostReq = 0x00002013u;
constexpr uint32_t kGangApplyListRes = 0x00002011u;
constexpr uint32_t kGangMemberReq = 0x00002008u;
constexpr uint32_t kPlayerOfflineReq = 0x00001E08u;
constexpr uint32_t kGangApplyListReq = 0x00002010u;
constexpr uint32_t kQueryPlayerReq = 0x00001E07u;
constexpr int32_t kHeroId = 100;

// Kind 0 brings the full list and kind 2 takes the named members out. The entries vary only in id
// and post.
Wire gangMembers(int kind, const std::string& gangName, std::vector<std::pair<int32_t, int32_t>> idAndPost)
{
    Wire w;
    w.i8(kind).str("motto").str("notice").str(gangName).i64(0).i16(3);
    w.count(static_cast<int64_t>(idAndPost.size()));
    for (auto& [id, post] : idAndPost) {
        w.i32(id).str("m" + std::to_string(id)).i8(1).i16(20).i32(0).i32(0).i32(post).i64(0).i32(0).i8(1).i8(0);
    }
    return w.i32(5000);
}

// The kinds differ from those of gangMembers(): here 2 adds requests and 1 removes them.
Wire joinRequests(int kind, std::vector<int32_t> ids)
{
    Wire w;
    w.i8(kind).count(static_cast<int64_t>(ids.size()));
    for (int32_t id : ids) {
        w.i32(id).str("j").i8(0).i16(1).str("").str("");
    }
    return w;
}

class WindowTeamHandlersTest : public HandlerWorld {
protected:
    // The handlers compare ids in the messages with the hero's, so he has to exist before anything
    // is delivered. A bare record with an id is enough.
    void SetUp() override
    {
        HandlerWorld::SetUp();
        auto record = std::make_unique<PlayerBattleAgent>();
        record->setId(kHeroId);
        Hero::makeInstance(std::move(record));
    }
    OrganizationManager* org() { return OrganizationManager::Instance(); }
};

TEST_F(WindowTeamHandlersTest, TeamMessagesFormAndSteerTheHerosTeam)
{
    notes().listen(Team::kNotification);
    ASSERT_EQ(Team::getTeam(), nullptr);
    // The ids come first, then one byte for each in the same order. Player 7 has the byte 2 and
    // comes out as captain.
    deliver(kTeamMemberInfosReq, Wire().i32s({kHeroId, 7}).block(std::string("\x01\x02", 2)));
    Team* team = Team::getTeam();
    ASSERT_NE(team, nullptr) << "the first member list makes the team";
    EXPECT_EQ(team->getCaptainId(), 7);
    EXPECT_EQ(notes().count(Team::kNotification), 1);
    std::vector<wire::Request> got = sent();
    ASSERT_EQ(got.size(), 1u) << "the members' records are asked for";
    EXPECT_EQ(got[0].type, kQueryPlayerReq);

    // The first byte names the organisation and 0 is the team. The next message differs in that
    // byte and names player 7, so a handler that ignored it would hand the captaincy back.
    deliver(kSetMemberRoleReq, Wire().i8(0).i32(kHeroId).i8(0));
    EXPECT_EQ(team->getCaptainId(), kHeroId);
    deliver(kSetMemberRoleReq, Wire().i8(1).i32(7).i8(0));
    EXPECT_EQ(team->getCaptainId(), kHeroId) << "another organisation's role is not the team's";
}

TEST_F(WindowTeamHandlersTest, GangMembersRequestsAndOfflineReports)
{
    notes().listen(OrganizationManager::kGangNotification);
    deliver(kGangMemberReq, gangMembers(0, "Wolves", {{kHeroId, 9}, {2, 1}, {3, 1}}));
    ASSERT_EQ(org()->getGangMembers().size(), 3u);
    EXPECT_EQ(org()->getGangInfo().getName(), "Wolves");
    std::vector<wire::Request> got = sent();
    ASSERT_EQ(got.size(), 1u);
    // A full member list makes the client ask for the join requests, under the gang name it has
    // just received.
    EXPECT_EQ(got[0].type, kGangApplyListReq);
    EXPECT_EQ(wire::Reader(got[0].body).str(), "Wolves");

    deliver(kGangPostReq, Wire().i32(2).i32(6));
    ASSERT_NE(org()->getGangMemberById(2), nullptr);
    EXPECT_EQ(org()->getGangMemberById(2)->post, 6);

    deliver(kGangApplyListRes, joinRequests(0, {50}));
    // 50 is already listed and only 51 is new, so the list grows from one to two.
    deliver(kGangApplyListRes, joinRequests(2, {50, 51}));
    EXPECT_EQ(org()->getJoinRequestList().size(), 2u) << "a repeated request stays one entry";
    deliver(kGangApplyListRes, joinRequests(1, {50}));
    ASSERT_EQ(org()->getJoinRequestList().size(), 1u);
    EXPECT_EQ(org()->getJoinRequestList()[0]->playerId, 51);

    // Player 3 goes and two members stay. The next message has the same form but names the hero,
    // and then player 2 goes as well.
    deliver(kGangMemberReq, gangMembers(2, "Wolves", {{3, 1}}));
    EXPECT_EQ(org()->getGangMembers().size(), 2u);
    deliver(kGangMemberReq, gangMembers(2, "Wolves", {{kHeroId, 9}}));
    EXPECT_TRUE(org()->getGangMembers().empty()) << "the hero leaving takes the whole list";
    // Seven gang messages have been delivered by now; the check sets a lower bound on the
    // notifications and not an exact number.
    EXPECT_GE(notes().count(OrganizationManager::kGangNotification), 6);

    // Offline reports are (player, state) pairs: an equal pair stays single, another state is kept.
    deliver(kPlayerOfflineReq, Wire().i32(8).i8(1));
    deliver(kPlayerOfflineReq, Wire().i32(8).i8(0));
    deliver(kPlayerOfflineReq, Wire().i32(8).i8(1));
    // The set orders its pairs, so state 0 comes before state 1 although the report with 1 arrived
    // first.
    const std::vector<OrganizationManager::OfflineReport> reports(org()->getOrgOfflineSet().begin(),
                                                                  org()->getOrgOfflineSet().end());
    EXPECT_EQ(reports, (std::vector<OrganizationManager::OfflineReport>{{8, 0}, {8, 1}}));
}

} // namespace
} // namespace handlertest
