/*
 * Checks the shared store of gang data: paged lists, skills, enemies, post holders and the notices
 * that announce a change. The tests fill the store through its setters, then read back lists and
 * lookups or the notices posted. Lists of owning pointers are passed by reference, so the small
 * builders at the top make them fresh. A notice has to be listened for before the call that posts
 * it. Updates differ by kind: a page replaces its list, skills merge by id, and enemies follow a
 * mode number.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "GangsWorld.h"

USING_NS_CC;

namespace {

GangDataManager* gangs() { return GangDataManager::shared(); }

// Makes owning pointers, so a list can't be copied and serves one call: addGangData takes the
// objects and leaves the vector empty.
std::vector<std::unique_ptr<GangPojo>> gangList(std::initializer_list<std::pair<int32_t, const char*>> entries) {
    std::vector<std::unique_ptr<GangPojo>> list;
    for (const auto& [id, name] : entries) {
        auto gang = std::make_unique<GangPojo>();
        gang->setId(id);
        gang->setName(name);
        list.push_back(std::move(gang));
    }
    return list;
}

std::vector<std::unique_ptr<EnemyMember>> enemies(std::initializer_list<std::pair<int8_t, int32_t>> entries) {
    std::vector<std::unique_ptr<EnemyMember>> list;
    for (const auto& [kind, id] : entries) {
        auto enemy = std::make_unique<EnemyMember>();
        enemy->value = kind;
        enemy->id = id;
        list.push_back(std::move(enemy));
    }
    return list;
}

std::vector<std::pair<int8_t, int32_t>> enemyList() {
    std::vector<std::pair<int8_t, int32_t>> out;
    for (EnemyMember* e : gangs()->getGangEnemyMemberList()) out.emplace_back(e->value, e->id);
    return out;
}

std::unique_ptr<SkillPanelInfoBean> skill(int32_t id, const char* name) {
    auto s = std::make_unique<SkillPanelInfoBean>();
    s->skillId = id;
    s->skillName = name;
    return s;
}

class GangDataManagerTest : public gangtest::GangsWorld {};

TEST_F(GangDataManagerTest, PagesReplaceTheirListAndPostThePageNumber) {
    for (const char* name : {GangDataManager::kGangListChange, GangDataManager::kMemberListChange,
                             GangDataManager::kApplyListChange}) {
        notes().listen(name);
    }
    EXPECT_EQ(gangs()->getGangListTotalPage(), 1);
    EXPECT_EQ(gangs()->getMemberListTotalPage(), 1);
    EXPECT_EQ(gangs()->getApplyListTotalPage(), 1);

    auto first = gangList({{1, "a"}, {2, "b"}});
    gangs()->addGangData(first, {0, 1}, 1, 3);
    // Page 2 of 3 replaces page 1 instead of adding to it: of three gangs sent, the list ends with
    // gang 3 alone, and the apply states shrink with it.
    auto second = gangList({{3, "c"}});
    gangs()->addGangData(second, {1}, 2, 3);
    ASSERT_EQ(gangs()->getGangList().size(), 1u);
    EXPECT_EQ(gangs()->getGangList()[0]->getId(), 3);
    EXPECT_TRUE(second.empty());
    EXPECT_EQ(gangs()->getGangListTotalPage(), 3);
    EXPECT_EQ(gangs()->getApplyStatus(), (std::vector<int8_t>{1}));

    std::vector<std::unique_ptr<GangMemberPojo>> members;
    members.push_back(std::make_unique<GangMemberPojo>());
    members.back()->memberId = 11;
    // Mind the argument order: here the page and the total come first and the list last, while
    // addGangData takes the list and its states first.
    gangs()->addMemberData(4, 5, members);
    std::vector<std::unique_ptr<JoinRequest>> requests;
    requests.push_back(std::make_unique<JoinRequest>());
    requests.back()->playerId = 21;
    gangs()->addApplyData(2, 6, requests);
    EXPECT_EQ(gangs()->getMemberListTotalPage(), 5);
    EXPECT_EQ(gangs()->getApplyListTotalPage(), 6);
    ASSERT_NE(gangs()->getMemberById(11), nullptr);
    ASSERT_NE(gangs()->getApplyInfoById(21), nullptr);

    // The posted value is the page number, not the total: members arrive as page 4 of 5 and post
    // 4.
    std::vector<std::pair<std::string, int>> heard;
    for (const auto& e : notes().events()) heard.emplace_back(e.name, e.value);
    EXPECT_EQ(heard, (std::vector<std::pair<std::string, int>>{{"gang_list_change", 1},
                                                               {"gang_list_change", 2},
                                                               {"gang_member_list_change", 4},
                                                               {"gang_apply_list_change", 2}}));

    // Fills the post holders, the enemies and the skills too, so the reset can show its reach: it
    // empties the paged lists, the apply states and the skills, but leaves page totals, post
    // holders and enemies.
    gangs()->setPostMemberId({11, 12});
    auto marked = enemies({{0, 5}});
    gangs()->setGangEnemyMemberList(0, marked);
    std::vector<std::unique_ptr<SkillPanelInfoBean>> skills;
    skills.push_back(skill(1, "s"));
    gangs()->setSkillData(skills);
    gangs()->removeAllData();
    EXPECT_TRUE(gangs()->getGangList().empty());
    EXPECT_TRUE(gangs()->getApplyStatus().empty());
    EXPECT_TRUE(gangs()->getGangMemberList().empty());
    EXPECT_TRUE(gangs()->getGangApplyList().empty());
    EXPECT_TRUE(gangs()->getGangSkillList().empty());
    EXPECT_EQ(gangs()->getGangListTotalPage(), 3) << "page counts keep their last value";
    EXPECT_EQ(gangs()->getPostMemberId().size(), 2u);
    EXPECT_EQ(enemyList().size(), 1u);
}

TEST_F(GangDataManagerTest, ApplyReplySetsTheStateOfTheNamedGangOnThePage) {
    struct Case {
        const char* what;
        std::string name;
        std::vector<int8_t> statesBefore;
        std::vector<int8_t> statesAfter;
        std::vector<int> posted;  // gang ids
    };
    // The gangs are a, b and two named dup, at indexes 2 and 3 with ids 3 and 4. The first match
    // wins, so index 2 changes and id 3 is posted. With a single state, index 2 has no entry: the
    // states stay as they are, yet id 3 is still posted.
    const Case cases[] = {
        {"a gang on the page", "b", {0, 0, 0}, {0, 1, 0}, {2}},
        {"the first of two with the name", "dup", {0, 0, 0}, {0, 0, 1}, {3}},
        {"a gang not on the page", "zzz", {0, 0, 0}, {0, 0, 0}, {}},
        {"an empty name", "", {0, 0, 0}, {0, 0, 0}, {}},
        {"states shorter than the list", "dup", {0}, {0}, {3}},
    };
    for (const Case& c : cases) {
        auto list = gangList({{1, "a"}, {2, "b"}, {3, "dup"}, {4, "dup"}});
        gangs()->addGangData(list, c.statesBefore, 1, 1);
        notes().clear();
        notes().listen(GangDataManager::kApplyStatuChange);
        gangs()->applyStatuChange(c.name, 1);
        EXPECT_EQ(gangs()->getApplyStatus(), c.statesAfter) << c.what;
        std::vector<int> posted;
        for (const auto& e : notes().events()) posted.push_back(e.value);
        EXPECT_EQ(posted, c.posted) << c.what;
        notes().stopListening();
    }
}

TEST_F(GangDataManagerTest, LookUpsByIdAndApplyState) {
    // Id 0 is an ordinary id. Two states cover three gangs, so gang 0 has state 1, gang 5 has
    // state 0 and gang 6 has none; the lookup returns a pointer, so a missing state, null, differs
    // from state 0.
    auto list = gangList({{0, "zero"}, {5, "five"}, {6, "six"}});
    gangs()->addGangData(list, {1, 0}, 1, 1);
    EXPECT_EQ(gangs()->getGangInfoById(5)->getName(), "five");
    EXPECT_EQ(gangs()->getGangInfoById(7), nullptr);
    EXPECT_EQ(gangs()->getGangInfoById(-1), nullptr);
    ASSERT_NE(gangs()->getApplyStatuById(0), nullptr);
    EXPECT_EQ(*gangs()->getApplyStatuById(0), 1);
    EXPECT_EQ(gangs()->getApplyStatuById(6), nullptr) << "its entry is absent";
    EXPECT_EQ(gangs()->getApplyStatuById(-3), nullptr);
    EXPECT_EQ(gangs()->getMemberById(-1), nullptr);
    EXPECT_EQ(gangs()->getSkillInfoById(-1), nullptr);
}

TEST_F(GangDataManagerTest, SkillsReplaceInPlaceByTheirId) {
    notes().listen(GangDataManager::kSkillListChange);
    std::vector<std::unique_ptr<SkillPanelInfoBean>> first;
    first.push_back(skill(1, "one"));
    first.push_back(skill(2, "two"));
    first.push_back(skill(3, "three"));
    gangs()->setSkillData(first);
    // Skill 2 keeps its second place with new data. Skill 4 is unknown at first and is appended,
    // then the repeat in the same message finds it and replaces it, so the list has four entries
    // and not five.
    std::vector<std::unique_ptr<SkillPanelInfoBean>> update;
    update.push_back(skill(2, "two v2"));
    update.push_back(skill(4, "four"));
    update.push_back(skill(4, "four v2"));
    gangs()->setSkillData(update);

    std::vector<std::pair<int32_t, std::string>> got;
    for (const auto& s : gangs()->getGangSkillList()) got.emplace_back(s->skillId, s->skillName);
    EXPECT_EQ(got, (std::vector<std::pair<int32_t, std::string>>{{1, "one"}, {2, "two v2"}, {3, "three"}, {4, "four v2"}}));
    EXPECT_EQ(gangs()->getSkillInfoById(2)->skillName, "two v2");
    // One notice per call, not per skill: six skills in two calls post two.
    EXPECT_EQ(notes().count("gang_skill_list_change"), 2);
}

TEST_F(GangDataManagerTest, EnemyListModes) {
    using List = std::vector<std::pair<int8_t, int32_t>>;
    struct Step {
        const char* what;
        int8_t mode;
        List received;
        List expect;
    };
    // The steps run on one list, so an expectation builds on the step before. Mode 2 receives {0,
    // 1}, which matches the first and the fourth of five records and removes both; {5, 5} matches
    // nothing, and three remain.
    const Step steps[] = {
        {"replace", 0, {{0, 1}, {1, 1}, {0, 2}}, {{0, 1}, {1, 1}, {0, 2}}},
        {"append, repeats kept", 1, {{0, 1}, {2, 9}}, {{0, 1}, {1, 1}, {0, 2}, {0, 1}, {2, 9}}},
        {"remove every record of that kind and id", 2, {{0, 1}, {5, 5}}, {{1, 1}, {0, 2}, {2, 9}}},
        {"unknown mode", 3, {{7, 7}}, {{1, 1}, {0, 2}, {2, 9}}},
        {"clear", 4, {}, {}},
    };
    for (const Step& step : steps) {
        auto received = enemies({});
        for (const auto& [kind, id] : step.received) received.push_back(std::move(enemies({{kind, id}}).front()));
        gangs()->setGangEnemyMemberList(step.mode, received);
        EXPECT_EQ(enemyList(), step.expect) << step.what;
        // At this step the list holds kind 1 with id 1 and kind 0 with id 2, so asking for kind 1
        // with id 2 finds both halves, but in different records.
        if (step.mode == 0) {
            EXPECT_TRUE(gangs()->isObjInEnemyMemberList(1, 1));
            EXPECT_FALSE(gangs()->isObjInEnemyMemberList(1, 2)) << "kind and id must both match";
        }
    }
}

TEST_F(GangDataManagerTest, PostRanksFollowThePostHolderList) {
    // The case that asks for kHeroId needs a hero; with id 50 it matches the first holder.
    makeHero(50);
    struct Case {
        const char* what;
        std::vector<int32_t> holders;
        int32_t id;
        bool master, assistant, elder;
        int offer;
    };
    // Rank comes from the place in the holder list: place 0 is the master, places 0 and 1 pass the
    // assistant check, places 0 to 3 the elder check. The offer is 4 minus the place, so the
    // second holder gets 3; beyond the fourth place or absent it is 0, and with no holders at all
    // it is -1.
    const Case cases[] = {
        {"no holders", {}, 1, false, false, false, -1},
        {"the master", {1, 2, 3, 4}, 1, true, true, true, 4},
        {"the assistant", {1, 2, 3, 4}, 2, false, true, true, 3},
        {"third", {1, 2, 3, 4}, 3, false, false, true, 2},
        {"fourth", {1, 2, 3, 4}, 4, false, false, true, 1},
        {"past the first four", {1, 2, 3, 4, 5}, 5, false, false, false, 0},
        {"absent", {1, 2, 3, 4}, 9, false, false, false, 0},
        {"the hero as master", {50, 2}, GangDataManager::kHeroId, true, true, true, 4},
        {"short list, other id", {1, 2}, 3, false, false, false, 0},
        {"short list, second", {1, 2}, 2, false, true, true, 3},
    };
    for (const Case& c : cases) {
        gangs()->setPostMemberId(c.holders);
        EXPECT_EQ(gangs()->isGangMaster(c.id), c.master) << c.what;
        EXPECT_EQ(gangs()->moreThanAssistantMaster(c.id), c.assistant) << c.what;
        EXPECT_EQ(gangs()->moreThanElder(c.id), c.elder) << c.what;
        EXPECT_EQ(gangs()->getMemberOffer(c.id), c.offer) << c.what;
    }
}

TEST_F(GangDataManagerTest, MemberPostChangeOnThePage) {
    std::vector<std::unique_ptr<GangMemberPojo>> members;
    members.push_back(std::make_unique<GangMemberPojo>());
    members.back()->memberId = 11;
    gangs()->addMemberData(1, 1, members);
    notes().listen(GangDataManager::kMemberPostChange);
    // Member 11 is on the page and 12 is not. Both calls post their id, but there is a record to
    // change for 11 alone.
    gangs()->resetMemberPost(11, 3);
    gangs()->resetMemberPost(12, 4);
    EXPECT_EQ(gangs()->getMemberById(11)->post, 3);
    ASSERT_EQ(notes().events().size(), 2u);
    EXPECT_EQ(notes().events()[0].value, 11);
    EXPECT_EQ(notes().events()[1].value, 12);
}

}  // namespace
