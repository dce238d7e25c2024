// Mentor, friend, chat and voice messages through the real dispatch, into the stores only (no
// window opens here: the social windows' own tests run on the shipped program).
#include "HandlerWorld.h"

#include <algorithm>

#include "core/CCArray.h"
#include "features/gangs/OrganizationManager.h"
#include "features/social/ChatManager.h"
#include "features/social/TalkingRecordeManager.h"
#include "roles/Team.h"

namespace handlertest {
namespace {

// This type fills the recruit list, while the hero's own students arrive under kMyStudentReq. The
// two are easy to mix up.
constexpr uint32_t kStudentListReq = 0x00001E24u;
constexpr uint32_t kMyMentorReq = 0x00002017u;
constexpr uint32_t kMyStudentReq = 0x00002023u;
constexpr uint32_t kFriendListReq = 0x00001E30u;
constexpr uint32_t kNotifyOnlineReq = 0x00001E31u;
constexpr uint32_t kBlackListReq = 0x00001E29u;
constexpr uint32_t kChatBroadcastReq = 0x0000201Au;
constexpr uint32_t kVoiceBroadcastReq = 0x0000201Cu;
constexpr uint32_t kVoiceWithoutDataReq = 0x0000201Du;

// The kind byte says what to do with the entries: 0 replaces the list, 1 adds an entry or updates
// the one with the same id, and 2 removes by id. Only id and name vary; the other fields are fixed
// filler.
Wire friends(int kind, std::vector<std::pair<int32_t, std::string>> entries)
{
    Wire w;
    w.i8(kind).count(static_cast<int64_t>(entries.size()));
    for (auto& [id, name] : entries) {
        w.i32(id).str(name).i8(1).i32(30).i16(2).str("a").str("b").i32(4).i8(1);
    }
    return w;
}

// Uses the same leading kind byte as friends(), but the entries have a layout of their own, so the
// two builders can't be exchanged.
Wire blacks(int kind, std::vector<int32_t> ids)
{
    Wire w;
    w.i8(kind).count(static_cast<int64_t>(ids.size()));
    for (int32_t id : ids) {
        w.i32(id).str("b" + std::to_string(id)).i8(0).i32(1).i16(1).str("").i64(0x1234).i8(0);
    }
    return w;
}

Wire recruits(int kind, std::vector<int32_t> ids)
{
    Wire w;
    w.i8(kind).count(static_cast<int64_t>(ids.size()));
    for (int32_t id : ids) {
        w.i32(id).str("r" + std::to_string(id)).i8(0).str("").i64(0).i8(0);
    }
    return w;
}

// Serves both the mentor and the student message. It has no kind byte, so a single add or removal
// can't be expressed.
Wire students(std::vector<int32_t> ids)
{
    Wire w;
    w.count(static_cast<int64_t>(ids.size()));
    for (int32_t id : ids) {
        w.i32(id).str("s" + std::to_string(id)).i32(20).str("").i8(1).i32(0).i8(1);
    }
    return w;
}

// Keeps the order of the store, so comparing the result checks the order as well as the content.
// It works for any record type with a playerId.
template <typename Record>
std::vector<int32_t> idsOf(const std::vector<std::unique_ptr<Record>>& records)
{
    std::vector<int32_t> ids;
    for (const auto& r : records) {
        ids.push_back(r->playerId);
    }
    return ids;
}

class SocialHandlersTest : public HandlerWorld {
protected:
    // All four names are listened to, although a case expects only one, so that the event count
    // can show that none of the others was posted with it.
    void SetUp() override
    {
        HandlerWorld::SetUp();
        for (const char* name : {OrganizationManager::kBuddyListNotification, OrganizationManager::kBlackListNotification,
                                 OrganizationManager::kMentorNotification, "uiOffline"}) {
            notes().listen(name);
        }
    }
    // The voice manager outlives a test, and a sound still waiting in it would be counted by the
    // next one.
    void TearDown() override
    {
        TalkingRecordeManager::DestoryInstance();
        HandlerWorld::TearDown();
    }
    OrganizationManager* org() { return OrganizationManager::Instance(); }
};

TEST_F(SocialHandlersTest, RelationListsFollowReplaceAddAndRemove)
{
    struct Case {
        const char* name;
        uint32_t type;
        Wire body;
        std::vector<int32_t> friends, blacks, recruits, mentors, students;
        const char* posted;
    };
    // The cases build on each other and can't be reordered, since each starts from the lists the
    // one before left. Friends run 1, 2; then 1, 2, 3 after the add; unchanged when the unknown 9
    // is removed; and 1, 3 once 2 goes. The removal of 9 still posts its notification.
    const Case cases[] = {
        {"friends replaced", kFriendListReq, friends(0, {{1, "a"}, {2, "b"}}), {1, 2}, {}, {}, {}, {}, "buddyList"},
        {"friend changed in place", kFriendListReq, friends(1, {{1, "a2"}}), {1, 2}, {}, {}, {}, {}, "buddyList"},
        {"friend added", kFriendListReq, friends(1, {{3, "c"}}), {1, 2, 3}, {}, {}, {}, {}, "buddyList"},
        {"unknown friend removed", kFriendListReq, friends(2, {{9, "x"}}), {1, 2, 3}, {}, {}, {}, {}, "buddyList"},
        {"friend removed", kFriendListReq, friends(2, {{2, "b"}}), {1, 3}, {}, {}, {}, {}, "buddyList"},
        {"black list replaced", kBlackListReq, blacks(0, {5, 6}), {1, 3}, {5, 6}, {}, {}, {}, "blackList"},
        {"black entry removed", kBlackListReq, blacks(2, {5}), {1, 3}, {6}, {}, {}, {}, "blackList"},
        {"recruits replaced", kStudentListReq, recruits(0, {7}), {1, 3}, {6}, {7}, {}, {}, "MentorRelation"},
        {"recruit added once", kStudentListReq, recruits(1, {7}), {1, 3}, {6}, {7}, {}, {}, "MentorRelation"},
        {"mentors", kMyMentorReq, students({8}), {1, 3}, {6}, {7}, {8}, {}, "MentorRelation"},
        {"students", kMyStudentReq, students({9, 10}), {1, 3}, {6}, {7}, {8}, {9, 10}, "MentorRelation"},
    };
    for (const Case& c : cases) {
        notes().clear();
        deliver(c.type, c.body);
        EXPECT_EQ(idsOf(org()->getFriendVector()), c.friends) << c.name;
        EXPECT_EQ(idsOf(org()->getBlackListVector()), c.blacks) << c.name;
        EXPECT_EQ(idsOf(org()->getRecruitStudentItemVector()), c.recruits) << c.name;
        EXPECT_EQ(idsOf(org()->getMentorVector()), c.mentors) << c.name;
        std::vector<int32_t> studentIds = idsOf(org()->getStudentVector());
        // Students are sorted because their stored order is not part of what is checked; the other
        // lists are compared as they stand.
        std::sort(studentIds.begin(), studentIds.end());
        EXPECT_EQ(studentIds, c.students) << c.name;
        EXPECT_EQ(notes().count(c.posted), 1) << c.name;
        EXPECT_EQ(notes().events().size(), 1u) << c.name;
    }
    EXPECT_EQ(org()->getFriendVector()[0]->name, "a2") << "the changed friend holds the new data";
}

TEST_F(SocialHandlersTest, AnOfflineNoticeReachesTheTeamBoardOnlyWithATeam)
{
    // With no team set, even the right kind must post nothing. The same message is sent again at
    // the end with a team, so the team is the only difference.
    deliver(kNotifyOnlineReq, Wire().i8(2).i8(0).i32(44));
    EXPECT_EQ(notes().count("uiOffline"), 0);
    Team::setTeam(std::make_unique<Team>());
    deliver(kNotifyOnlineReq, Wire().i8(1).i8(0).i32(44));
    EXPECT_EQ(notes().count("uiOffline"), 0) << "only kind 2 is going offline";
    deliver(kNotifyOnlineReq, Wire().i8(2).i8(0).i32(44));
    EXPECT_EQ(notes().count("uiOffline"), 1);
}

TEST_F(SocialHandlersTest, ChatAndVoiceBroadcastsBecomeChatLines)
{
    ChatManager* chat = ChatManager::Instance();
    // The chat line starts with its channel, while both voice messages put the sound id first and
    // the channel second.
    deliver(kChatBroadcastReq, Wire().i8(1).i32(77).str("Ann").str("hello").i32(-1).i8(2).i16(3));
    deliver(kVoiceBroadcastReq, Wire().i32(901).i8(2).i32(78).str("Bob").str("spx").block("VOICEBYTES")
                                    .str("hi there").i8(4).i32(-1).i8(1).i16(0));
    // Has the layout of the voice broadcast without the block of sound bytes, so it gives a chat
    // line but nothing to play.
    deliver(kVoiceWithoutDataReq, Wire().i32(902).i8(3).i32(79).str("Cid").str("spx")
                                      .str("").i8(2).i32(-1).i8(1).i16(0));
    ASSERT_EQ(chat->getSavedMessages()->count(), 3u);
    const int channels[] = {1, 2, 3};
    for (unsigned i = 0; i < 3; ++i) {
        // Each saved line carries its channel as the node tag, so channels 1, 2, 3 also prove that
        // the lines are kept in order of arrival.
        EXPECT_EQ(static_cast<cocos2d::CCNode*>(chat->getSavedMessages()->objectAtIndex(i))->getTag(), channels[i]);
    }
    // Only the broadcast that carried its bytes waits to be played, under its sound id.
    const auto& waiting = TalkingRecordeManager::Instance()->waitingSounds();
    ASSERT_EQ(waiting.size(), 1u);
    EXPECT_EQ(waiting.front()->getSoundId(), 901);
    EXPECT_EQ(waiting.front()->getData(), "VOICEBYTES");
}

} // namespace
} // namespace handlertest
