/*
 * Tests the pet store on its own: which pets it keeps, how it finds skills, rules and bag items
 * for them, and which notifications it posts. Each test fills the singleton through pets(), calls
 * one operation and reads the result from the store, from the listener or from the requests a test
 * server received. The listener is registered before the test body runs and removed before the
 * singletons are destroyed. Pet, bag and rule builders give their records recognisable ids so that
 * the expected values can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "GameServer.h"
#include "core/CCAutoreleasePool.h"
#include "core/CCInteger.h"
#include "core/CCNotificationCenter.h"
#include "features/items/BagDataManager.h"
#include "features/pets/PetDataManager.h"
#include "hud/DynamicMenu.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "support/ConnectedServer.h"

USING_NS_CC;

namespace {

constexpr uint32_t kPetTrainRulesReq = 0x20Fu;
constexpr uint32_t kPetQueryAllReq = 0x200u;

// Hears the four pet notifications and keeps what they carried.
class PetListener : public CCObject {
public:
    // In both numbers -1 means that the notification carried no such value. Only the two skill
    // notifications fill in the index.
    struct Heard {
        std::string name;
        int petId = -1;
        int index = -1;
    };

    PetListener() {
        PetDataManager::AddPetInfoChangeNotify(this, callfuncO_selector(PetListener::infoChanged));
        PetDataManager::AddSkillChangeNotify(this, callfuncO_selector(PetListener::skillChanged));
        PetDataManager::AddSkillLockNotify(this, callfuncO_selector(PetListener::skillLocked));
        PetDataManager::AddPetInfoNotify(this, callfuncO_selector(PetListener::petInfo));
    }
    // The fixture holds the listener by value, so it has to be unregistered before its storage
    // goes. TearDown, and one test, have already called stop() by then, so removing an observer
    // twice must do no harm.
    ~PetListener() override { stop(); }
    void stop() {
        PetDataManager::RemovePetInfoChangeNotify(this);
        PetDataManager::RemoveSkillChangeNotify(this);
        PetDataManager::RemoveSkillLockNotify(this);
        PetDataManager::RemovePetInfoNotify(this);
    }

    std::vector<Heard> heard;

private:
    void infoChanged(CCObject* o) {
        // A payload of another type is recorded as -1 rather than dropped, so a wrong payload
        // shows up in the checks.
        auto* id = dynamic_cast<CCInteger*>(o);
        heard.push_back({PetDataManager::kPetInfoChange, id ? id->getValue() : -1, -1});
    }
    void skillChanged(CCObject* o) { heard.push_back(skill(PetDataManager::kSkillChange, o)); }
    void skillLocked(CCObject* o) { heard.push_back(skill(PetDataManager::kSkillLock, o)); }
    // This notification should carry nothing: -1 records a null payload and -2 records that
    // something was passed.
    void petInfo(CCObject* o) { heard.push_back({PetDataManager::kPetInfo, o ? -2 : -1, -1}); }
    static Heard skill(const char* name, CCObject* o) {
        auto* change = dynamic_cast<Pet_Skill_Change*>(o);
        return change ? Heard{name, change->petId, change->skillIndex} : Heard{name, -1, -1};
    }
};

PetSkillPojo skill(int32_t id, const std::string& name = "", int8_t lock = 0) {
    PetSkillPojo s;
    s.skillId = id;
    s.name = name;
    s.lockFlag = lock;
    return s;
}

// The skill in slot i gets id 100 + i, so an id tells which slot it came from: 107 is slot 7, the
// eighth.
Pet pet(int id, int skills = 0, const std::string& name = "") {
    Pet p;
    p.id = id;
    p.setName(name);
    for (int i = 0; i < skills; ++i) p.skills.push_back(skill(100 + i, "s" + std::to_string(i)));
    return p;
}

std::unique_ptr<PetSuccinctOperation> rule(int32_t article, int16_t value, int8_t order) {
    auto r = std::make_unique<PetSuccinctOperation>();
    r->articleId = article;
    r->trainUpperBound = value;
    r->order = order;
    return r;
}

// The two bytes form the lookup key. The article only serves to tell the records apart in the
// checks.
std::unique_ptr<SkillLevelUpData> condition(int8_t type, int8_t level, int32_t article) {
    auto c = std::make_unique<SkillLevelUpData>();
    c->firstKey = type;
    c->secondKey = level;
    c->value2 = article;
    return c;
}

// One bag item of the article in the next bag cell; answers its item id.
long long putInBag(int articleId) {
    // The counter is never reset, so item ids stay unique even after the bag is destroyed between
    // cases, and an id from an earlier case cannot match by chance.
    static long long nextId = 5000;
    BagDataManager* bag = BagDataManager::Instance();
    std::vector<long long> ids;
    // Setting the container's ids passes a whole list, so the held ids are copied first and the
    // new one is appended. The pointer may be null, and the list then starts empty.
    if (std::vector<long long>* held = bag->getItemIdsInContainer(kContainerBag)) ids = *held;
    auto* item = new Item();
    item->itemId = ++nextId;
    item->articleId = articleId;
    item->count = 1;
    bag->addItem(item);
    ids.push_back(item->itemId);
    bag->setItemIdsInContainer(kContainerBag, ids);
    return item->itemId;
}

class PetDataManagerTest : public ::testing::Test {
protected:
    void TearDown() override {
        // Listening ends first, so nothing posted during the teardown is recorded.
        listener.stop();
        PetDataManager::DestoryInstance();
        BagDataManager::DestoryInstance();
        // Releases the autoreleased objects the tests made, such as the CCInteger payloads, as no
        // main loop runs here to drain the pool.
        CCPoolManager::sharedPoolManager()->finalize();
    }
    // Asks for the instance on every call, because some tests destroy it midway and a kept pointer
    // would then dangle.
    PetDataManager* pets() { return PetDataManager::Instance(); }

    PetListener listener;
};

TEST_F(PetDataManagerTest, StartsWithNoPetAndNoChosenPets) {
    EXPECT_TRUE(pets()->getPetIds().empty());
    // The shown id has its own "none" value, -2, while the fighting and possessed ids use -1.
    EXPECT_EQ(pets()->getShowPetID(), -2);
    EXPECT_EQ(pets()->getWarPetID(), -1);
    EXPECT_EQ(pets()->getPossessionPetID(), -1);
    EXPECT_EQ(pets()->getSkillLevelUpConditionList(), nullptr);
    EXPECT_EQ(pets()->getDevelopConditionList(), nullptr);
    EXPECT_EQ(PetDataManager::s_petInfo.id, -1);
}

TEST_F(PetDataManagerTest, PetsAreKeptByIdInAscendingOrderAndReplacedByCopies) {
    for (int id : {30, 10, 20}) pets()->addPet(pet(id, 0, "p" + std::to_string(id)));
    EXPECT_EQ(pets()->getPetIds(), (std::vector<int>{10, 20, 30}));

    Pet* held = pets()->getPet(20);
    ASSERT_NE(held, nullptr);
    Pet again = pet(20, 2, "renamed");
    pets()->addPet(again);
    again.setName("caller's copy");
    // Replacing a pet writes into the existing record, so pointers handed out by getPet stay valid
    // and see the new name and skills.
    EXPECT_EQ(pets()->getPet(20), held) << "replaced in place";
    EXPECT_EQ(held->getName(), "renamed");
    EXPECT_EQ(held->skills.size(), 2u);
    // Source and target are the same object here. Clearing the target before copying would lose
    // the name.
    pets()->addPet(*held);  // a pet stored over itself stays whole
    EXPECT_EQ(pets()->getPet(20)->getName(), "renamed");

    // Id 99 is not stored, so removing it must change nothing.
    pets()->delectPet(99);
    pets()->delectPet(10);
    EXPECT_EQ(pets()->getPetIds(), (std::vector<int>{20, 30}));
    EXPECT_EQ(pets()->getPet(10), nullptr);
}

TEST_F(PetDataManagerTest, RemovingTheLastPetClearsTheMenusFreePointMark) {
    DynamicMenu* menu = DynamicMenu::create();
    menu->retain();
    // Entering makes this menu the opened view, which is where delectPet clears the mark. The
    // retain above keeps it alive until the release below.
    menu->onEnter();
    ASSERT_EQ(DynamicMenu::openedView, menu);
    for (int id : {1, 2}) pets()->addPet(pet(id));
    menu->addShortGuideBit(PetDataManager::kFreePointGuideBit);
    menu->addShortGuideBit(1);
    pets()->delectPet(1);
    EXPECT_TRUE(menu->hasShortGuideBit(PetDataManager::kFreePointGuideBit)) << "a pet is left";
    pets()->delectPet(2);
    EXPECT_FALSE(menu->hasShortGuideBit(PetDataManager::kFreePointGuideBit));
    EXPECT_TRUE(menu->hasShortGuideBit(1)) << "other marks stay";
    menu->onExit();
    menu->release();
    // After onExit the last pet is removed with no menu open, so the clearing step must cope with
    // a missing view.
    pets()->addPet(pet(3));
    pets()->delectPet(3);  // no open menu: nothing to clear
    EXPECT_TRUE(pets()->getPetIds().empty());
}

TEST_F(PetDataManagerTest, StallMarksAreReadAndCleared) {
    for (int id : {3, 1, 2}) pets()->addPet(pet(id));
    pets()->getPet(3)->onStall = true;
    pets()->getPet(3)->stallPrice = 500;
    pets()->getPet(1)->onStall = true;
    pets()->getPet(1)->stallPrice = 20;
    // Ids come back in ascending order, although pet 3 was added and marked before pet 1.
    EXPECT_EQ(pets()->getPetIdsByStallState(true), (std::vector<int>{1, 3}));
    EXPECT_EQ(pets()->getPetIdsByStallState(false), (std::vector<int>{2}));
    pets()->resetPetStallState();
    EXPECT_TRUE(pets()->getPetIdsByStallState(true).empty());
    // The reset clears the price together with the mark.
    for (int id : pets()->getPetIds()) EXPECT_EQ(pets()->getPet(id)->stallPrice, 0) << id;
}

TEST_F(PetDataManagerTest, TheFightingAndPossessedPetsAreLookedUpByTheirIds) {
    // Id 0 is a real pet here. A lookup that took 0 for "none" would fail the second and fourth
    // cases. Id 7 and the negative ids match no stored pet and give null.
    pets()->addPet(pet(0));
    pets()->addPet(pet(4));
    struct Case {
        int war;
        int possession;
        int expectWar;  // -1: none
        int expectPossession;
    };
    for (const Case& c : {Case{-1, -1, -1, -1}, Case{4, 0, 4, 0}, Case{7, -3, -1, -1}, Case{0, 4, 0, 4}}) {
        pets()->setWarPetID(c.war);
        pets()->setPossessionPetID(c.possession);
        Pet* war = pets()->getCurWarPet();
        Pet* possession = pets()->getCurPossessionPet();
        EXPECT_EQ(war ? war->id : -1, c.expectWar) << c.war;
        EXPECT_EQ(possession ? possession->id : -1, c.expectPossession) << c.possession;
    }
    // Removing a pet leaves the possessed id at 4. Callers therefore have to check the looked-up
    // pet for null, not the id.
    pets()->delectPet(4);
    EXPECT_EQ(pets()->getPossessionPetID(), 4) << "ids stay as they are";
    EXPECT_EQ(pets()->getCurPossessionPet(), nullptr);
}

TEST_F(PetDataManagerTest, SkillListsSplitAtTheSeventhSlot) {
    struct Case {
        int skills;
        size_t fight;
        size_t attach;
    };
    // Slots 0 to 6 are fight skills and those from 7 on are attach skills. Nine skills give 7 and
    // 2, while exactly seven leave the attach list empty.
    for (const Case& c : {Case{0, 0, 0}, Case{5, 5, 0}, Case{7, 7, 0}, Case{9, 7, 2}}) {
        PetDataManager::DestoryInstance();
        pets()->addPet(pet(1, c.skills));
        std::vector<PetSkillPojo*> fight = pets()->getFightSkillList(1);
        std::vector<PetSkillPojo*> attach = pets()->getAttachSkillList(1);
        ASSERT_EQ(fight.size(), c.fight) << c.skills;
        ASSERT_EQ(attach.size(), c.attach) << c.skills;
        if (!fight.empty()) {
            // The lists point into the pet's own skill vector instead of copying it, so they must
            // not be kept once that vector changes.
            EXPECT_EQ(fight[0], &pets()->getPet(1)->skills[0]);
        }
        if (!attach.empty()) {
            EXPECT_EQ(attach[0]->skillId, 107);
        }
    }
    EXPECT_TRUE(pets()->getFightSkillList(2).empty());
    EXPECT_TRUE(pets()->getAttachSkillList(2).empty());
}

TEST_F(PetDataManagerTest, AttachedSkillsAreThePossessedPetsFilledAttachSlots) {
    Pet p = pet(6, 10);
    // Ten skills give attach slots 7, 8 and 9. Id 0 marks slot 8 as empty, which leaves 107 and
    // 109.
    p.skills[8].skillId = 0;  // an empty attach slot
    pets()->addPet(p);
    // Pet 2 has attach skills too, but only the possessed pet's may be listed.
    pets()->addPet(pet(2, 10));
    EXPECT_TRUE(pets()->getAttachedSkillList().empty()) << "nothing possessed";
    pets()->setPossessionPetID(6);
    std::vector<PetSkillPojo*> attached = pets()->getAttachedSkillList();
    ASSERT_EQ(attached.size(), 2u);
    EXPECT_EQ(attached[0]->skillId, 107);
    EXPECT_EQ(attached[1]->skillId, 109);
}

TEST_F(PetDataManagerTest, SkillUpdatesTouchOnlyExistingSlots) {
    pets()->addPet(pet(8, 5));
    struct Case {
        const char* name;
        int petId;
        int8_t index;
        bool applies;
    };
    // With five skills the valid indexes are 0 to 4. The index is a signed byte, so it needs a
    // lower check as well: -1 turned into an unsigned size would lie far past the end.
    for (const Case& c : {Case{"a slot inside the list", 8, 2, true}, Case{"the first slot", 8, 0, true},
                          Case{"one past the end", 8, 5, false}, Case{"far past the end", 8, 127, false},
                          Case{"a negative index", 8, -1, false}, Case{"the lowest index", 8, -128, false},
                          Case{"no such pet", 9, 0, false}}) {
        SCOPED_TRACE(c.name);
        listener.heard.clear();
        pets()->updateSkill(c.petId, c.index, skill(777, c.name));
        const Pet* stored = pets()->getPet(8);
        ASSERT_EQ(stored->skills.size(), 5u);
        int changed = 0;
        // The case name doubles as the new skill's name. It is different in each case, so this
        // counts just the slots written by the current one.
        for (const PetSkillPojo& s : stored->skills) changed += s.name == c.name;
        EXPECT_EQ(changed, c.applies ? 1 : 0);
        ASSERT_EQ(listener.heard.size(), c.applies ? 1u : 0u);
        if (c.applies) {
            EXPECT_EQ(stored->skills[size_t(c.index)].skillId, 777);
            EXPECT_EQ(listener.heard[0].name, PetDataManager::kSkillChange);
            EXPECT_EQ(listener.heard[0].petId, 8);
            EXPECT_EQ(listener.heard[0].index, c.index);
        }
    }
}

TEST_F(PetDataManagerTest, ALockNoticePostsOnlyWhenTheLockChanges) {
    pets()->addPet(pet(8, 3));
    struct Case {
        const char* name;
        int8_t index;
        int8_t lock;
        bool posts;
        int8_t after;  // lock of slot 1 afterwards
    };
    // The cases share one pet and must run in this order: slot 1 goes from 0 to 1, stays at 1
    // without a notice, then returns to 0. Both bad indexes leave it at 0.
    for (const Case& c : {Case{"locks slot 1", 1, 1, true, 1}, Case{"the same lock again", 1, 1, false, 1},
                          Case{"unlocks slot 1", 1, 0, true, 0}, Case{"a negative index", -1, 1, false, 0},
                          Case{"past the end", 3, 1, false, 0}}) {
        SCOPED_TRACE(c.name);
        listener.heard.clear();
        pets()->updateSkillLock(8, c.index, c.lock);
        EXPECT_EQ(pets()->getPet(8)->skills[1].lockFlag, c.after);
        ASSERT_EQ(listener.heard.size(), c.posts ? 1u : 0u);
        if (c.posts) {
            EXPECT_EQ(listener.heard[0].name, PetDataManager::kSkillLock);
            EXPECT_EQ(listener.heard[0].index, c.index);
        }
    }
    // The refused calls carried lock 1, so a write to any wrong slot would show here.
    for (const PetSkillPojo& s : pets()->getPet(8)->skills) EXPECT_EQ(s.lockFlag, 0);
}

TEST_F(PetDataManagerTest, LevelUpConditionsAreFoundByTheirTwoBytes) {
    EXPECT_EQ(pets()->getSkillLevelUpCondition(1, 1), nullptr) << "no list yet";
    // Setting null is accepted and leaves the store without a list.
    pets()->setSkillLevelUpConditionList(nullptr);
    EXPECT_EQ(pets()->getSkillLevelUpConditionList(), nullptr);

    PetDataManager::SkillLevelUpList list;
    list.push_back(condition(1, 2, 11));
    // Key bytes above 127 are stored as negative numbers: 0x80 is -128 and 0xFF is -1. The lookup
    // below passes those values and must find article 12.
    list.push_back(condition(int8_t(0x80), int8_t(0xFF), 12));
    // Repeats the key of the first record. The lookup returns the earlier one, article 11, so 13
    // is never seen.
    list.push_back(condition(1, 2, 13));
    pets()->setSkillLevelUpConditionList(&list);
    // The records are held by unique_ptr and move into the store. The emptied list can then be
    // filled again for the second call.
    EXPECT_TRUE(list.empty()) << "the records were taken over";

    struct Case {
        int8_t type;
        int8_t level;
        int32_t article;  // 0: none
    };
    for (const Case& c : {Case{1, 2, 11}, Case{-128, -1, 12}, Case{2, 1, 0}, Case{1, 3, 0}}) {
        SkillLevelUpData* found = pets()->getSkillLevelUpCondition(c.type, c.level);
        EXPECT_EQ(found ? found->value2 : 0, c.article) << int(c.type) << "/" << int(c.level);
    }

    // A second list replaces the first.
    list.push_back(condition(5, 5, 21));
    pets()->setSkillLevelUpConditionList(&list);
    EXPECT_EQ(pets()->getSkillLevelUpConditionList()->size(), 1u);
    EXPECT_EQ(pets()->getSkillLevelUpCondition(1, 2), nullptr);
    EXPECT_EQ(pets()->getSkillLevelUpCondition(5, 5)->value2, 21);
}

TEST_F(PetDataManagerTest, TheTrainingItemIsTheBestOrderedRuleTheBagCanServe) {
    struct Case {
        const char* name;
        int16_t train;
        std::vector<std::pair<int32_t, std::pair<int16_t, int8_t>>> rules;  // article, (value, order)
        std::vector<int32_t> bag;
        int32_t expectArticle;  // 0: -1
    };
    // Both rules allow training values up to 10. The lower order wins, so 1002 with order 1 comes
    // before 1001 with order 3.
    const std::vector<std::pair<int32_t, std::pair<int16_t, int8_t>>> two = {{1001, {10, 3}}, {1002, {10, 1}}};
    // The bound is inclusive: 10 still passes and 11 does not. A rule must have an order below 127
    // to win, and the byte is read as unsigned: 0x90 counts as 144 and loses, where a signed
    // reading of -112 would win. With equal orders the rule list decides, not the bag, so 2001
    // wins although 2002 was put in first.
    for (const Case& c : {
             Case{"both in the bag", 5, two, {1001, 1002}, 1002},
             Case{"only the worse one in the bag", 5, two, {1001}, 1001},
             Case{"the training value is past both rules", 11, two, {1001, 1002}, 0},
             Case{"the training value equals the rule's", 10, two, {1001, 1002}, 1002},
             Case{"nothing in the bag", 5, two, {}, 0},
             Case{"equal orders: the first rule", 0, {{2001, {9, 2}}, {2002, {9, 2}}}, {2002, 2001}, 2001},
             Case{"order 127 never wins", 0, {{3001, {9, 127}}}, {3001}, 0},
             Case{"an order byte above 127 never wins", 0, {{3002, {9, int8_t(0x90)}}}, {3002}, 0},
             Case{"order 126 wins", 0, {{3003, {9, 126}}}, {3003}, 3003},
         }) {
        SCOPED_TRACE(c.name);
        // Both singletons start afresh, so pets, rules and items of the previous case cannot serve
        // this one.
        PetDataManager::DestoryInstance();
        BagDataManager::DestoryInstance();
        Pet p = pet(1);
        p.setCarryTrainLimit(c.train);
        pets()->addPet(p);
        PetDataManager::DevelopRuleList rules;
        for (const auto& [article, rest] : c.rules) rules.push_back(rule(article, rest.first, rest.second));
        pets()->setDevelopConditionList(rules);
        EXPECT_TRUE(rules.empty());
        long long expect = -1;
        for (int32_t article : c.bag) {
            long long itemId = putInBag(article);
            // Keeps the id of the first item of the expected article. Where no article is expected
            // it stays -1, which is also the store's answer for "none".
            if (article == c.expectArticle && expect == -1) expect = itemId;
        }
        EXPECT_EQ(pets()->getDevelopItemIdByPetId(1), expect);
    }
    EXPECT_EQ(pets()->getDevelopItemIdByPetId(42), -1) << "no such pet";
}

TEST_F(PetDataManagerTest, TrainingRulesAreAskedForOnlyWhileMissing) {
    ConnectedServer link;
    ASSERT_TRUE(link.start());
    pets()->addPet(pet(1));
    pets()->requestDevelopConditionList();
    // This lookup also asks for the rules when none are held, which accounts for the second rules
    // request expected below.
    EXPECT_EQ(pets()->getDevelopItemIdByPetId(1), -1) << "no rules held yet";
    PetDataManager::DevelopRuleList rules;
    rules.push_back(rule(1001, 10, 1));
    pets()->setDevelopConditionList(rules);
    pets()->requestDevelopConditionList();
    // Rules are held now, so neither the explicit call nor this lookup may send again. The -1
    // comes from the empty bag.
    EXPECT_EQ(pets()->getDevelopItemIdByPetId(1), -1) << "held, but not in the bag";
    // A request sent afterwards marks the end: nothing else may come before it.
    NetworkLogic::send_message(GameMessageFactory::construct_PET_QUERY_ALL_REQ());
    ASSERT_TRUE(link.server.waitForRequests(3));
    std::vector<wire::Request> got = link.server.requests();
    link.stop();
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].type, kPetTrainRulesReq);
    EXPECT_TRUE(got[0].body.empty());
    EXPECT_EQ(got[1].type, kPetTrainRulesReq);
    EXPECT_EQ(got[2].type, kPetQueryAllReq);
}

TEST_F(PetDataManagerTest, QueriedPetsAndChangeNoticesReachTheListeners) {
    Pet queried = pet(12, 2, "visitor");
    pets()->SetPetInfo(queried);
    // Changes the caller's pet after the call. The two skills still found in s_petInfo prove that
    // it does not share them.
    queried.skills.clear();
    EXPECT_EQ(PetDataManager::s_petInfo.id, 12);
    EXPECT_EQ(PetDataManager::s_petInfo.skills.size(), 2u) << "a copy";
    PetDataManager::SendPetInfoChangeNotify(CCInteger::create(12));
    // The first entry comes from SetPetInfo, which posts its notification itself, and the second
    // from the explicit send.
    ASSERT_EQ(listener.heard.size(), 2u);
    EXPECT_EQ(listener.heard[0].name, PetDataManager::kPetInfo);
    EXPECT_EQ(listener.heard[0].petId, -1) << "no payload";
    EXPECT_EQ(listener.heard[1].name, PetDataManager::kPetInfoChange);
    EXPECT_EQ(listener.heard[1].petId, 12);

    listener.stop();
    // Each of the four kinds is sent once, so a missed removal in stop() would raise the count
    // above 2.
    PetDataManager::SendPetInfoChangeNotify(CCInteger::create(12));
    PetDataManager::SendSkillChangeNotify(Pet_Skill_Change::create(1, 1));
    PetDataManager::SendSkillLockNotify(Pet_Skill_Change::create(1, 1));
    PetDataManager::SendPetInfoNotify();
    EXPECT_EQ(listener.heard.size(), 2u) << "removed observers hear nothing";

    PetDataManager::DestoryInstance();
    // s_petInfo is static and would outlive the instance, so destroying the store has to reset it
    // to id -1 explicitly.
    EXPECT_EQ(PetDataManager::s_petInfo.id, -1) << "the session's queried pet goes with the store";
}

}  // namespace
