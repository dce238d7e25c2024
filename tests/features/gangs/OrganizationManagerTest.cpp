/*
 * Drives the social and gang lists of OrganizationManager by handing it decoded messages, then
 * checks list order, record ownership and posted notifications. Small builders make the received
 * records, and the modes under test decide whether a message replaces, adds, changes or removes
 * entries. Steps inside a case build on one another, since they share one store until the
 * fixture's teardown drops it. Cases about outgoing requests start a ConnectedServer first and
 * compare the type and body bytes it recorded.
 */
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "GameServer.h"
#include "GangsWorld.h"
#include "WireCodec.h"
#include "support/ConnectedServer.h"

USING_NS_CC;

namespace {

constexpr uint32_t kOperateFriendReq = 0x00001E26u;
constexpr uint32_t kGangApplyListReq = 0x00002010u;

// Looks the store up on each call instead of keeping a pointer, so it stays usable after
// DestoryInstance: the next call then gets a new, empty store.
OrganizationManager* org() { return OrganizationManager::shared(); }

// id, link state (the list's order key), name
struct Rel {
    int32_t id;
    // Lower keys come first in the ordered lists, so keys 1, 0, 2 for ids 1, 2, 3 give the order
    // 2, 1, 3.
    int8_t key;
    // Left empty, it makes records() fill in "p" plus the id, such as "p1" for id 1.
    std::string name = "";
};

// Builds owned records of any type that has playerId and name. The result is a plain vector that
// the apply methods can take records out of, so a test needs a new one for each message.
template <class T>
std::vector<std::unique_ptr<T>> records(std::initializer_list<Rel> rels) {
    std::vector<std::unique_ptr<T>> list;
    for (const Rel& r : rels) {
        auto record = std::make_unique<T>();
        record->playerId = r.id;
        // The check depends on T, so a record type without byte2 still compiles and its key is
        // simply dropped.
        if constexpr (requires { record->byte2; }) record->byte2 = r.key;
        record->name = r.name.empty() ? "p" + std::to_string(r.id) : r.name;
        list.push_back(std::move(record));
    }
    return list;
}

// Reads ids in stored order and dereferences each entry, so it suits the store's lists but not a
// message vector whose records were moved out, as those slots are null.
template <class T>
std::vector<int32_t> idsOf(const std::vector<std::unique_ptr<T>>& list) {
    std::vector<int32_t> ids;
    for (const auto& r : list) ids.push_back(r->playerId);
    return ids;
}

// Sets id, post and name alone. A test that needs another field, such as permission, sets it on
// the result before passing it on.
std::unique_ptr<GangMemberPojo> member(int32_t id, int32_t post, const std::string& name = "") {
    auto m = std::make_unique<GangMemberPojo>();
    m->memberId = id;
    m->post = post;
    m->name = name.empty() ? "m" + std::to_string(id) : name;
    return m;
}

// Takes the members as a parameter pack because a unique_ptr cannot be copied out of an
// initializer list. The fold pushes them from left to right, so the message keeps the argument
// order.
template <class... M>
std::vector<std::unique_ptr<GangMemberPojo>> members(M... list) {
    std::vector<std::unique_ptr<GangMemberPojo>> out;
    (out.push_back(std::move(list)), ...);
    return out;
}

std::vector<int32_t> memberIds() {
    std::vector<int32_t> ids;
    for (const auto& m : org()->getGangMembers()) ids.push_back(m->memberId);
    return ids;
}

// The two fixed texts are starting values that the gang text checks rely on: "notice" has to
// survive until the second text is set.
GangPojo gangNamed(const std::string& name) {
    GangPojo gang;
    gang.setName(name);
    gang.setGangText("first");
    gang.setSecondGangText("notice");
    return gang;
}

class OrganizationManagerTest : public gangtest::GangsWorld {};

// The friend list and the black list share their mode rules; only the order of equal keys is free.
template <class T>
void checkRelationModes(const std::function<void(int8_t, std::vector<std::unique_ptr<T>>&)>& apply,
                        const std::function<std::vector<std::unique_ptr<T>>&()>& list) {
    struct Step {
        const char* what;
        int8_t mode;
        std::vector<Rel> received;
        // The list is carried from step to step, so this is the state after this step and those
        // before it; inserting or moving a step changes the later expectations.
        std::vector<int32_t> expect;  // ids in list order
    };
    // Keys explain the orders: after the rename the list holds 2:0, 3:2, 1:5, and new id 4 with
    // key 3 lands between 3 and 1. The later steps that change nothing must still run, because the
    // caller counts one notification for each of the eight.
    const std::vector<Step> steps = {
        {"replace, ordered by link state", 0, {{1, 1}, {2, 0}, {3, 2}}, {2, 1, 3}},
        {"change of a stored id moves by its new key", 1, {{1, 5, "renamed"}}, {2, 3, 1}},
        {"add of a new id", 1, {{4, 3}}, {2, 3, 4, 1}},
        {"remove takes the first received id only", 2, {{3, 0}, {2, 0}}, {2, 4, 1}},
        {"remove of an absent id", 2, {{9, 0}}, {2, 4, 1}},
        {"change with nothing received", 1, {}, {2, 4, 1}},
        {"remove with nothing received", 2, {}, {2, 4, 1}},
        {"unknown mode", 7, {{8, 0}}, {2, 4, 1}},
    };
    for (const Step& step : steps) {
        // The steps are const and hold plain values, so owned records are made afresh here, one by
        // one, for apply to take from.
        std::vector<std::unique_ptr<T>> received;
        for (const Rel& r : step.received) {
            auto one = records<T>({r});
            received.push_back(std::move(one.front()));
        }
        apply(step.mode, received);
        EXPECT_EQ(idsOf(list()), step.expect) << step.what;
    }
    // Id 1 arrived twice, first as "p1" and then as "renamed"; one record with the new name proves
    // the change replaced the old one instead of adding beside it.
    int ones = 0;
    for (const auto& r : list()) {
        if (r->playerId == 1) {
            ++ones;
            EXPECT_EQ(r->name, "renamed");
        }
    }
    EXPECT_EQ(ones, 1) << "a change leaves exactly one record for the id";
}

TEST_F(OrganizationManagerTest, FriendAndBlackListModesAndOrder) {
    notes().listen(OrganizationManager::kBuddyListNotification);
    notes().listen(OrganizationManager::kBlackListNotification);
    // The getter lambdas return auto& because a plain auto would try to copy a vector of
    // unique_ptr, which does not compile.
    checkRelationModes<FriendPojo>([](int8_t m, auto& r) { org()->applyFriendList(m, r); },
                                   []() -> auto& { return org()->getFriendVector(); });
    checkRelationModes<BlackPojo>([](int8_t m, auto& r) { org()->applyBlackList(m, r); },
                                  []() -> auto& { return org()->getBlackListVector(); });
    EXPECT_EQ(notes().count("buddyList"), 8) << "every message posts, also those that change nothing";
    EXPECT_EQ(notes().count("blackList"), 8);
    // The steps end with 2, 4, 1, so id 4 is still a friend and id 3, removed in the fourth step,
    // is not.
    EXPECT_TRUE(org()->isFriend(4));
    EXPECT_FALSE(org()->isFriend(3));
}

TEST_F(OrganizationManagerTest, ReplacingAListTakesTheRecordsOutOfTheMessage) {
    auto received = records<FriendPojo>({{1, 0}, {2, 0}});
    // Remembered before the call, since ownership then passes to the store. Finding the same
    // address there shows the record was moved, not copied.
    FriendPojo* first = received.front().get();
    org()->applyFriendList(0, received);
    EXPECT_TRUE(received.empty());
    EXPECT_EQ(org()->getFriendVector().size(), 2u);
    // Both records have key 0, so either position is right.
    EXPECT_TRUE(first == org()->getFriendVector()[0].get() || first == org()->getFriendVector()[1].get());

    // A change that is not kept stays with the message, which drops it.
    auto other = records<FriendPojo>({{5, 0}, {6, 0}});
    org()->applyFriendList(1, other);
    ASSERT_EQ(other.size(), 2u);
    // Mode 1 takes the first record alone: its slot is left null, the vector keeps its size of 2,
    // and record 6 is still owned by the message.
    EXPECT_EQ(other[0], nullptr);
    EXPECT_NE(other[1], nullptr);
}

TEST_F(OrganizationManagerTest, MentorsAndStudentsAreReplacedOrderedAndSearchedStudentsFirst) {
    notes().listen(OrganizationManager::kMentorNotification);
    // Id 30 is in both lists under different names, so the name found later tells which list
    // getMentor looked in first.
    auto students = records<Student>({{10, 2, "student"}, {11, 1}, {30, 0, "as student"}});
    auto mentors = records<Student>({{20, 3}, {21, 1}, {30, 0, "as mentor"}});
    org()->applyStudentList(students);
    org()->applyMentorList(mentors);
    EXPECT_EQ(idsOf(org()->getStudentVector()), (std::vector<int32_t>{30, 11, 10}));
    EXPECT_EQ(idsOf(org()->getMentorVector()), (std::vector<int32_t>{30, 21, 20}));

    ASSERT_NE(org()->getMentor(21), nullptr) << "only in the mentor list";
    EXPECT_EQ(org()->getMentor(21)->playerId, 21);
    EXPECT_EQ(org()->getMentor(30)->name, "as student");
    EXPECT_EQ(org()->getMentor(99), nullptr);

    auto fresh = records<Student>({{22, 0}});
    // There is no mode here: the new list drops 30, 21 and 20 and leaves 22 alone.
    org()->applyMentorList(fresh);
    EXPECT_EQ(idsOf(org()->getMentorVector()), (std::vector<int32_t>{22}));
    // Student and mentor lists post the same notification, so one student and two mentor messages
    // make three.
    EXPECT_EQ(notes().count("MentorRelation"), 3);
}

TEST_F(OrganizationManagerTest, RecruitListKeepsArrivalOrderAndTheOldEntryOnARepeatedAdd) {
    notes().listen(OrganizationManager::kMentorNotification);
    auto first = records<RecruitStudentItem>({{3, 0, "c"}, {1, 0, "a"}});
    org()->applyRecruitList(0, first);
    auto again = records<RecruitStudentItem>({{1, 0, "newer"}});
    // Unlike a friend change, an add for a stored id leaves the old record in place: id 1 keeps
    // the name "a".
    org()->applyRecruitList(1, again);
    auto added = records<RecruitStudentItem>({{2, 0, "b"}});
    org()->applyRecruitList(1, added);
    EXPECT_EQ(idsOf(org()->getRecruitStudentItemVector()), (std::vector<int32_t>{3, 1, 2}));
    EXPECT_EQ(org()->getRecruitStudentItemVector()[1]->name, "a");
    EXPECT_NE(again.front(), nullptr) << "the repeated record was not taken";

    auto gone = records<RecruitStudentItem>({{3, 0}});
    org()->applyRecruitList(2, gone);
    std::vector<std::unique_ptr<RecruitStudentItem>> none;
    // An empty removal leaves the list alone but still posts, which makes it the fifth
    // notification.
    org()->applyRecruitList(2, none);
    EXPECT_EQ(idsOf(org()->getRecruitStudentItemVector()), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(notes().count("MentorRelation"), 5);
}

TEST_F(OrganizationManagerTest, GangMemberModes) {
    // The hero must exist with id 7 before the messages, because the last removal is recognised as
    // the hero's own by that id.
    makeHero(7);
    notes().listen(OrganizationManager::kGangNotification);
    // Members are ordered by falling post: 9, 5, 5, 2, 0 gives id 2, then 3 and 4 in either order,
    // then 7 and 1.
    auto list = members(member(1, 0), member(2, 9, "boss"), member(3, 5), member(4, 5), member(7, 2));
    org()->applyGangMembers(0, gangNamed("Wolves"), list, 1234);
    EXPECT_EQ(org()->getTotaltribute(), 1234);
    EXPECT_EQ(org()->getGangInfo().getName(), "Wolves");
    std::vector<int32_t> ids = memberIds();
    ASSERT_EQ(ids.size(), 5u);
    EXPECT_EQ(ids[0], 2) << "the master first";
    EXPECT_TRUE((ids[1] == 3 && ids[2] == 4) || (ids[1] == 4 && ids[2] == 3)) << "equal posts together";
    EXPECT_EQ(ids[3], 7);
    EXPECT_EQ(ids[4], 1);
    EXPECT_EQ(org()->getGangBangZhu(), "boss");

    auto joined = members(member(5, 6));
    org()->applyGangMembers(1, gangNamed("Wolves II"), joined, 999);
    EXPECT_EQ(org()->getGangInfo().getName(), "Wolves II");
    EXPECT_EQ(org()->getTotaltribute(), 1234) << "only the full list sets the tribute";
    // Post 6 falls between the master's 9 and the two members with 5, hence index 1.
    EXPECT_EQ(memberIds()[1], 5);

    auto changed = member(3, 8, "promoted");
    changed->permission = 77;
    auto change = members(std::move(changed), member(42, 9));
    org()->applyGangMembers(3, GangPojo(), change, 0);
    ASSERT_NE(org()->getGangMemberById(3), nullptr);
    EXPECT_EQ(org()->getGangMemberById(3)->name, "promoted");
    EXPECT_EQ(org()->getGangMemberById(3)->permission, 77);
    EXPECT_EQ(org()->getGangMemberById(42), nullptr) << "a change for an unknown id adds nobody";
    EXPECT_EQ(memberIds().size(), 6u);
    EXPECT_EQ(org()->getGangInfo().getName(), "Wolves II") << "mode 3 keeps the gang record";

    // Member 4 is stored with post 5 but sent with post 0, so removal goes by id; the absent 99
    // changes nothing and six members become five.
    auto leave = members(member(4, 0), member(99, 0));
    org()->applyGangMembers(2, GangPojo(), leave, 0);
    EXPECT_EQ(org()->getGangMemberById(4), nullptr);
    EXPECT_EQ(memberIds().size(), 5u);

    auto heroLeaves = members(member(7, 0));
    org()->applyGangMembers(2, GangPojo(), heroLeaves, 0);
    // Four other members were still listed, yet removing the hero's own id empties the whole list
    // and with it the master's name.
    EXPECT_TRUE(org()->getGangMembers().empty()) << "the hero left the gang";
    EXPECT_EQ(org()->getGangBangZhu(), "");
    EXPECT_EQ(notes().count("gang"), 5);
}

TEST_F(OrganizationManagerTest, FullMemberListAsksForTheGangsJoinRequests) {
    ConnectedServer link;
    ASSERT_TRUE(link.start());
    auto list = members(member(1, 9));
    org()->applyGangMembers(0, gangNamed("Wolves"), list, 0);
    auto more = members(member(2, 0));
    org()->applyGangMembers(1, gangNamed("Wolves"), more, 0);

    // Requests reach the server asynchronously, so the test waits for one before it reads the
    // recorded list.
    ASSERT_TRUE(link.server.waitForRequests(1));
    std::vector<wire::Request> got = link.server.requests();
    ASSERT_EQ(got.size(), 1u) << "only the full list asks";
    EXPECT_EQ(got[0].type, kGangApplyListReq);
    // The request body is nothing but the gang's name, taken from the gang record that came with
    // the list.
    wire::Bytes body;
    wire::putString(body, "Wolves");
    EXPECT_EQ(got[0].body, body);
    link.stop();
}

TEST_F(OrganizationManagerTest, JoinRequestModesPostGangWithApply) {
    auto* gang = new gangtest::TextCatcher(OrganizationManager::kGangNotification);
    auto first = records<JoinRequest>({{3, 0}, {1, 0}, {2, 0}});
    org()->applyJoinRequests(0, first);
    auto repeat = records<JoinRequest>({{1, 0, "again"}, {4, 0}});
    // The modes are numbered differently from the friend list: here 2 adds and 1 removes.
    org()->applyJoinRequests(2, repeat);
    EXPECT_EQ(idsOf(org()->getJoinRequestList()), (std::vector<int32_t>{3, 1, 2, 4}));
    EXPECT_EQ(org()->getJoinRequestList()[1]->name, "p1") << "a repeated add keeps the stored request";
    auto handled = records<JoinRequest>({{3, 0}, {2, 0}, {8, 0}});
    org()->applyJoinRequests(1, handled);
    // Removal works through the whole message, so 3 and 2 both go, while the unknown 8 is ignored.
    EXPECT_EQ(idsOf(org()->getJoinRequestList()), (std::vector<int32_t>{1, 4}));
    std::vector<std::unique_ptr<JoinRequest>> none;
    org()->applyJoinRequests(5, none);
    // Four messages, four posts: the unknown mode 5 with an empty message also posts "apply".
    EXPECT_EQ(gang->texts, (std::vector<std::string>(4, "apply")));
    // Unsubscribe before the release, which may delete the catcher, so that the centre is not left
    // with an observer that is gone.
    gang->stop();
    gang->release();
}

TEST_F(OrganizationManagerTest, SmallNoticesOnTheGangAndTheOfflineSet) {
    auto* gang = new gangtest::TextCatcher(OrganizationManager::kGangNotification);
    auto list = members(member(1, 9), member(2, 0));
    org()->applyGangMembers(0, gangNamed("Wolves"), list, 0);
    // Drops what the full member list posted, so the checks below count the small notices alone.
    gang->texts.clear();

    org()->setMemberPermission(2, 5);
    org()->setMemberPermission(50, 5);
    EXPECT_EQ(org()->getGangMemberById(2)->permission, 5);
    EXPECT_TRUE(gang->texts.empty()) << "permission changes post nothing";

    org()->setMemberPost(2, 9);
    org()->setMemberPost(1, 0);
    org()->setMemberPost(50, 3);
    // Posts start as 9 for id 1 and 0 for id 2 and end swapped, which puts 2 first.
    EXPECT_EQ(memberIds(), (std::vector<int32_t>{2, 1})) << "reordered by the new posts";
    EXPECT_EQ(gang->texts, (std::vector<std::string>(3, "<none>"))) << "posted also for an absent member";

    struct Text {
        int8_t which;
        const char* first;
        const char* notice;
    };
    // Expected texts build up from "first" and "notice": which 0 sets the gang text, 1 the second
    // text, and 2 leaves the gang text at "changed".
    for (const Text& t : {Text{0, "changed", "notice"}, Text{1, "changed", "new notice"}, Text{2, "changed", "new notice"}}) {
        org()->setGangText(t.which, t.which == 0 ? "changed" : "new notice");
        EXPECT_EQ(org()->getGangInfo().getGangText(), t.first) << int(t.which);
        EXPECT_EQ(org()->getGangInfo().getSecondGangText(), t.notice) << int(t.which);
    }

    org()->addOfflineReport(5, 1);
    org()->addOfflineReport(3, 2);
    org()->addOfflineReport(5, 0);
    org()->addOfflineReport(5, 1);
    std::vector<OrganizationManager::OfflineReport> reports(org()->getOrgOfflineSet().begin(),
                                                            org()->getOrgOfflineSet().end());
    // Reports are ordered by id and then by the second value, and the repeated {5, 1} is stored
    // once, so four calls leave three entries.
    EXPECT_EQ(reports, (std::vector<OrganizationManager::OfflineReport>{{3, 2}, {5, 0}, {5, 1}}));
    gang->stop();
    gang->release();
}

TEST_F(OrganizationManagerTest, PostRanksAndNames) {
    struct Case {
        int32_t post;
        int rank;
    };
    // The cases sit on the edges of the bands: 9 has rank 3, 6 to 8 rank 2, 2 to 5 rank 1, 0 and 1
    // rank 0, and values outside 0 to 9 give -1.
    for (const Case& c : {Case{9, 3}, Case{8, 2}, Case{6, 2}, Case{5, 1}, Case{2, 1}, Case{1, 0}, Case{0, 0},
                          Case{10, -1}, Case{-1, -1}}) {
        EXPECT_EQ(OrganizationManager::getGangPostLevel(c.post), c.rank) << c.post;
    }

    ASSERT_NE(OrganizationManager::getGangPostC_strByPost(1), nullptr);
    EXPECT_STREQ(OrganizationManager::getGangPostC_strByPost(1), "精英");
    EXPECT_STREQ(OrganizationManager::getGangPostC_strByPost(9), "帮主");
    EXPECT_EQ(OrganizationManager::getGangPostC_strByPost(10), nullptr) << "past the shipped posts";
    // An unknown post yields a null pointer rather than an empty text, so callers have to check
    // before using it.
    EXPECT_EQ(OrganizationManager::getGangPostC_strByPost(-1), nullptr);
}

TEST_F(OrganizationManagerTest, AddingYourselfAsFriendShowsATipAndSendsNothing) {
    ConnectedServer link;
    ASSERT_TRUE(link.start());
    makeHero(7);
    org()->add_friend(7);
    // The tip may still be queued or already be showing as a bubble, so the two counts are added.
    EXPECT_EQ(TipsCenter::shared()->instant()->queued() + TipsCenter::shared()->instant()->bubbles().size(), 1u);
    // This second call does send. The single recorded request carrying id 8 thus shows that the
    // call with the hero's own id sent nothing.
    org()->add_friend(8);

    ASSERT_TRUE(link.server.waitForRequests(1));
    std::vector<wire::Request> got = link.server.requests();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].type, kOperateFriendReq);
    // The expected body is one byte 0 followed by the friend's id as a 32-bit value.
    wire::Bytes body;
    wire::put8(body, 0);
    wire::put32(body, 8);
    EXPECT_EQ(got[0].body, body);
    EXPECT_FALSE(org()->isFriend(8)) << "the list waits for the server's answer";
    link.stop();
}

TEST_F(OrganizationManagerTest, LeavingTheGameSceneStartsEveryListEmpty) {
    auto friends = records<FriendPojo>({{1, 0}});
    org()->applyFriendList(0, friends);
    org()->addOfflineReport(1, 1);
    org()->setGangLevel(3);
    OrganizationManager::DestoryInstance();
    // existing() reports the store without creating one, so it has to be checked before the next
    // org() call makes a new instance.
    EXPECT_EQ(OrganizationManager::existing(), nullptr);
    EXPECT_TRUE(org()->getFriendVector().empty());
    EXPECT_TRUE(org()->getOrgOfflineSet().empty());
    EXPECT_EQ(org()->getGangLevel(), 0);
}

}  // namespace
