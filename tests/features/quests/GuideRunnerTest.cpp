/*
 * Drives the tutorial guide manager through its whole course: a check selects a guide, conditions
 * allow or refuse it, a per-frame routine runs its steps, and the finished set is reported to a
 * server. Checks enter either directly through GuideCheck or as a notification, which has stricter
 * rules. Guides, bag, pets and skills live in singletons, so the fixture replaces the guide
 * routines before each test and destroys the managers afterwards. Tests that look at network
 * traffic start a connected server first and compare raw request bodies.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "GameServer.h"
#include "ShippedWorld.h"
#include "WireCodec.h"
#include "net/DataCollectManager.h"
#include "app/Global.h"
#include "core/CCArray.h"
#include "core/CCNotificationCenter.h"
#include "core/CCNumbers.h"
#include "features/activities/FirstPayGuideView.h"
#include "features/items/BagDataManager.h"
#include "features/items/NewGoodThingPrompt.h"
#include "features/pets/PetDataManager.h"
#include "features/quests/GuideDataManager.h"
#include "features/quests/GuideStep.h"
#include "features/quests/NewGuideManager.h"
#include "features/quests/guide/GuideView.h"
#include "hud/MainMenuPage.h"
#include "hud/MainUIPage.h"
#include "resources/ResManager.h"
#include "roles/Hero.h"
#include "roles/SkillCenter.h"
#include "support/ConnectedServer.h"
#include "ui/UIHandle.h"

USING_NS_CC;

namespace {

// The two requests the tests expect: the first carries the finished set as one 8-byte number, the
// second a step report of four 4-byte numbers.
constexpr uint32_t kTriggerEventOkReq = 0x322u;
constexpr uint32_t kOperationDataReq = 0x61u;
constexpr int kForgingStone = 11000100;

// One row of the trigger table. What key and value mean depends on triggerType: quest and its
// state for 0, article and needed count for 1, hero level in key for 3. Type 2 is the button
// check, which is decided by the button tag and not by a row.
struct Entry {
    Entry(int id, int triggerType, int key, int value, int guideType = 0, int stepCount = 0, std::string talk = "")
        : id(id), triggerType(triggerType), key(key), value(value), guideType(guideType), stepCount(stepCount),
          talk(std::move(talk)) {}
    int id;
    int triggerType;
    int key;
    int value;
    int guideType;
    int stepCount;
    std::string talk;
};

// Replaces the table with these rows in the given order. The order matters, because the first row
// that fits a check's type and key decides alone.
void setEntries(std::initializer_list<Entry> entries) {
    std::vector<std::unique_ptr<TriggerEventInfo>> list;
    for (const Entry& e : entries) {
        auto info = std::make_unique<TriggerEventInfo>();
        info->setId(static_cast<int8_t>(e.id));
        info->setTriggerType(static_cast<int8_t>(e.triggerType));
        info->setTriggerKey(e.key);
        info->setTriggerValue(e.value);
        info->setGuideType(static_cast<int8_t>(e.guideType));
        info->setStepCount(static_cast<int8_t>(e.stepCount));
        info->setTriggerTalk(e.talk);
        list.push_back(std::move(info));
    }
    GuideDataManager::Instance()->setTriggerEvents(list);
}

// Both create calls return autoreleased objects and the array retains its numbers, so callers pass
// the result on without releasing it.
CCArray* check(std::initializer_list<int> values) {
    CCArray* array = CCArray::create();
    for (int v : values) array->addObject(CCInteger::create(v));
    return array;
}

// Puts count items of the article in the bag, one cell each; equipment takes its template's part.
void addBagItems(int articleId, int count, int part = -1) {
    // Static, so ids keep growing across calls and tests and two items never share one, even after
    // the bag manager was destroyed.
    static long long nextId = 1000;
    BagDataManager* bag = BagDataManager::Instance();
    if (part >= 0) {
        EquipArticle article;
        article.setId(articleId);
        article.setPart(static_cast<int8_t>(part));
        bag->addEquipArticle(article);
    } else {
        Article article;
        article.setId(articleId);
        bag->addNormalArticle(article);
    }
    std::vector<long long> ids;
    // Setting a container hands over its full cell list, so the cells already held are copied
    // first. Without this a second call would replace the earlier items instead of adding to them.
    // The pointer may be null while no bag was set.
    if (std::vector<long long>* held = bag->getItemIdsInContainer(kContainerBag)) ids = *held;
    for (int i = 0; i < count; ++i) {
        auto* item = new Item();
        item->itemId = ++nextId;
        item->articleId = articleId;
        item->count = 1;
        bag->addItem(item);
        ids.push_back(item->itemId);
    }
    bag->setItemIdsInContainer(kContainerBag, ids);
}

void addPets(std::initializer_list<int> ids) {
    for (int id : ids) {
        Pet pet;
        pet.setId(id);
        PetDataManager::Instance()->addPet(pet);
    }
}

// Big-endian, highest byte first. The unsigned cast keeps the shift well defined for negative
// input: -1 becomes eight 0xFF bytes, and 1 << 4 becomes seven zero bytes and 0x10.
wire::Bytes int64Body(int64_t v) {
    wire::Bytes out;
    for (int shift = 56; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(uint64_t(v) >> shift));
    return out;
}

wire::Bytes int32s(std::initializer_list<int32_t> values) {
    wire::Bytes out;
    for (int32_t v : values) {
        for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(uint32_t(v) >> shift));
    }
    return out;
}

class GuideRunnerTest : public uitest::ShippedWorld {
protected:
    void SetUp() override {
        ShippedWorld::SetUp();
        // A routine returns true when its guide is done. This one never does, so a started guide
        // keeps running until a test stops it, and no real guide step touches the screen. A guide
        // without any routine would not start from a check.
        for (GuideId id = 0; id < GuideStep::kGuideCount; ++id) GuideStep::setRoutine(id, [] { return false; });
        // The shipped page carries the main menu; it reaches the stage with the map scene.
        m_page = hud();
        // Removing the page drops its parent's reference, so the fixture must hold its own first.
        // Passing false leaves the page's actions and schedules alone, so it can go back on stage
        // later.
        m_page->retain();
        m_page->removeFromParentAndCleanup(false);
    }
    void TearDown() override {
        // Routines outlive a single test, and some capture locals of the test body by reference,
        // so they must be replaced before anything can run them again.
        GuideStep::restoreRoutines();
        // A running guide keeps the scheduler holding the manager; stop it so it goes now.
        if (NewGuideManager* guides = NewGuideManager::existing()) guides->stopGuide();
        // The page goes back under the scene before the fixture's reference is released; otherwise
        // that release could destroy a page the shipped world still expects at its own teardown.
        if (!m_page->getParent()) sceneHandler()->addChild(m_page, 0);
        m_page->release();
        GuideDataManager::DestoryInstance();
        BagDataManager::DestoryInstance();
        PetDataManager::DestoryInstance();
        SkillCenter::DestoryInstance();
        DataCollectManager::DestoryInstance();
        ShippedWorld::TearDown();
    }

    NewGuideManager* guides() { return NewGuideManager::Instance(); }

    // The shipped main menu page counts as open while it is on stage, with the HUD.
    void openMainMenu() {
        if (!m_page->getParent()) sceneHandler()->addChild(m_page, 0);
        // A fatal assertion in a helper leaves only the helper, not the calling test, so later
        // expectations still run after a failure here.
        ASSERT_NE(m_page->getMainMenuPage(), nullptr);
        ASSERT_TRUE(m_page->getMainMenuPage()->isRunning());
    }

    // Only the scene's presence is read here; the map scene itself comes with the world.
    void openGameScene() { Global::Instance()->setScene(reinterpret_cast<GameScene*>(sceneHandler())); }

    MainUIPage* m_page = nullptr;
};

}  // namespace

TEST_F(GuideRunnerTest, TheFirstEntryOfTheCheckTypeDecides) {
    openMainMenu();
    struct Case {
        const char* name;
        std::initializer_list<int> check;
        int64_t finished;
        int started;
    };
    // Type and key pick the row, then the value must match. {0, 300, 2} finds row 7 and starts
    // guide 7. {0, 300, 1} also stops at row 7, whose value is 2, so row 6 is never reached
    // although it would match. The button cases ignore the rows: tag 7 gives guide 8, not the 2 of
    // the type-2 row. A result of -1 means no guide runs.
    for (const Case& c : {
             Case{"quest state matches", {0, 300, 2}, 0, 7},
             Case{"same quest, other state: the later entry is not tried", {0, 300, 1}, 0, -1},
             Case{"finished guide of the quest", {0, 300, 2}, int64_t{1} << 7, -1},
             Case{"unknown quest", {0, 999, 2}, 0, -1},
             Case{"hero level matches", {3, 20, 0}, 0, 15},
             Case{"hero level already taught", {3, 20, 0}, int64_t{1} << 15, -1},
             Case{"button tag 7 opens the gang guide", {2, 0, 7}, 0, 8},
             Case{"button tag 4 needs two forging stones", {2, 0, 4}, 0, -1},
             Case{"first parameter of a button check must be 0", {2, 1, 7}, 0, -1},
             Case{"unknown button tag", {2, 0, 3}, 0, -1},
             Case{"finished button guide", {2, 0, 7}, int64_t{1} << 8, -1},
             Case{"missing parameters read as -1", {2}, 0, -1},
             Case{"unknown trigger type", {9, 300, 2}, 0, -1},
         }) {
        SCOPED_TRACE(c.name);
        setEntries({{7, 0, 300, 2}, {6, 0, 300, 1}, {15, 3, 20, 0}, {2, 2, 0, 0}});
        // The finished set has one bit per guide id: 1 << 7 marks guide 7 as done and nothing
        // else.
        guides()->setDefaultState(c.finished);
        Global::Instance()->GuideCheck(check(c.check));
        EXPECT_EQ(guides()->getRunningGuideId(), c.started);
        // Only one guide runs at a time, so a guide left running would block the following case.
        guides()->stopGuide();
    }
}

TEST_F(GuideRunnerTest, ButtonChecksNeedTheMainMenuButNoTriggerEntry) {
    // Before the trigger table arrives only the button rule can start a guide.
    Global::Instance()->GuideCheck(check({2, 0, 7}));
    EXPECT_FALSE(guides()->isGuideing()) << "main menu closed";
    openMainMenu();
    Global::Instance()->GuideCheck(check({2, 0, 7}));
    EXPECT_EQ(guides()->getRunningGuideId(), 8);
}

TEST_F(GuideRunnerTest, AnItemCheckBelowTheEntrysCountWaitsForTheNextItem) {
    // The check names only the article; the needed count of 2 comes from the row and is compared
    // with the bag, which holds 1 at the first check and 2 at the second.
    setEntries({{5, 1, 11000101, 2}});
    addBagItems(11000101, 1);
    Global::Instance()->GuideCheck(check({1, 11000101}));
    EXPECT_FALSE(guides()->isGuideing());
    addBagItems(11000101, 1);
    Global::Instance()->GuideCheck(check({1, 11000101}));
    EXPECT_EQ(guides()->getRunningGuideId(), 5);
}

TEST_F(GuideRunnerTest, ChecksStartNothingWhileAGuideRunsTheHeroIsDeadOrTheGuideHasNoRoutine) {
    setEntries({{6, 0, 300, 2}, {7, 0, 301, 2}});
    Hero* hero = Hero::makeInstance();
    hero->getInfo()->setState(NewGuideManager::kDeadState);
    Global::Instance()->GuideCheck(check({0, 300, 2}));
    EXPECT_FALSE(guides()->isGuideing()) << "dead hero";

    // With the hero alive again, the missing routine is the only thing left that can keep guide 6
    // from starting.
    hero->getInfo()->setState(0);
    GuideStep::setRoutine(6, nullptr);
    Global::Instance()->GuideCheck(check({0, 300, 2}));
    EXPECT_FALSE(guides()->isGuideing()) << "no routine";

    Global::Instance()->GuideCheck(check({0, 301, 2}));
    EXPECT_EQ(guides()->getRunningGuideId(), 7);
    Global::Instance()->GuideCheck(check({0, 300, 2}));
    EXPECT_EQ(guides()->getRunningGuideId(), 7) << "one guide at a time";

    // A null or empty check must be ignored without disturbing the guide that runs.
    Global::Instance()->GuideCheck(nullptr);
    Global::Instance()->GuideCheck(CCArray::create());
    EXPECT_EQ(guides()->getRunningGuideId(), 7);
}

// Asks canStartGuide directly, so no trigger row, menu or running guide plays a part and nothing
// has to be stopped between cases.
TEST_F(GuideRunnerTest, StartConditionsReadTheBagThePetsAndTheCheck) {
    struct Case {
        const char* name;
        GuideId guide;
        int stones;      // article 11000100 in the bag
        bool bagWeapon;  // an equipment item for part 5 in the bag
        std::initializer_list<int> pets;
        int warPet;
        int attachedPet;
        // Second value of the check, -1 when absent. Of these cases only guide 16 depends on it: 1
        // for full experience, 0 for not full.
        int secondParam;
        bool starts;
    };
    // The attach cases amount to this: no pet may be attached yet, and at least one must not be
    // fighting. Pets 41 and 42 with 41 at war leave 42 free, so the guide starts; 41 alone at war
    // leaves none. Id 0 stands for no war pet or no attached pet.
    for (const Case& c : {
             Case{"forging: weapon in the bag and a stone", 1, 1, true, {}, 0, 0, -1, true},
             Case{"forging: no weapon", 1, 1, false, {}, 0, 0, -1, false},
             Case{"forging: no stone", 1, 0, true, {}, 0, 0, -1, false},
             Case{"stove: one stone is not enough", 4, 1, false, {}, 0, 0, -1, false},
             Case{"stove: two stones", 4, 2, false, {}, 0, 0, -1, true},
             Case{"pet fight without a pet", 9, 0, false, {}, 0, 0, -1, false},
             Case{"pet fight with a pet", 9, 0, false, {41}, 0, 0, -1, true},
             Case{"attach: two pets", 13, 0, false, {41, 42}, 41, 0, -1, true},
             Case{"attach: one pet, not fighting", 13, 0, false, {41}, 0, 0, -1, true},
             Case{"attach: one pet, fighting", 13, 0, false, {41}, 41, 0, -1, false},
             Case{"attach: a pet is attached already", 13, 0, false, {41, 42}, 0, 42, -1, false},
             Case{"level up by hand, experience full", 16, 0, false, {}, 0, 0, 1, true},
             Case{"level up by hand, experience not full", 16, 0, false, {}, 0, 0, 0, false},
             Case{"dungeon guide has no condition", 2, 0, false, {}, 0, 0, -1, true},
         }) {
        SCOPED_TRACE(c.name);
        // addBagItems and addPets add to what is there, so each case needs fresh managers;
        // otherwise the single stone of the first case would count towards the stove's two.
        BagDataManager::DestoryInstance();
        PetDataManager::DestoryInstance();
        if (c.stones > 0) addBagItems(kForgingStone, c.stones);
        if (c.bagWeapon) addBagItems(22000500, 1, 5);
        addPets(c.pets);
        PetDataManager::Instance()->setWarPetID(c.warPet);
        PetDataManager::Instance()->setPossessionPetID(c.attachedPet);
        EXPECT_EQ(guides()->canStartGuide(c.guide, c.secondParam), c.starts);
    }
}

TEST_F(GuideRunnerTest, TheSkillGuidesWaitForAnUnlearnedSkill) {
    Hero* hero = Hero::makeInstance();
    struct Case {
        std::string levels;  // one byte per skill index
        GuideId guide;
        bool starts;
    };
    // Guide 0 looks at index 1 and guide 3 at index 2, and each may start only while that skill is
    // at level 0. A string too short to hold the index counts as unlearned, as with two bytes for
    // guide 3. The explicit lengths are needed because the leading zero byte would otherwise end
    // the literal.
    for (const Case& c : {Case{std::string(2, '\0'), 0, true}, Case{std::string("\0\3", 2), 0, false},
                          Case{std::string("\0\3", 2), 3, true}, Case{std::string("\0\3\1", 3), 3, false}}) {
        SCOPED_TRACE(c.guide);
        hero->getInfo()->setSkillCurLevels(c.levels);
        EXPECT_EQ(guides()->canStartGuide(c.guide, -1), c.starts);
    }
}

TEST_F(GuideRunnerTest, AWornWeaponCountsForTheForgingGuide) {
    addBagItems(kForgingStone, 1);
    addBagItems(22000500, 1, 5);
    BagDataManager* bag = BagDataManager::Instance();
    // Move the weapon from the bag onto the hero.
    std::vector<long long> bagIds = *bag->getItemIdsInContainer(kContainerBag);
    // The weapon was added after the stone and new items go to the end, so the last id is the
    // weapon's.
    std::vector<long long> worn{bagIds.back()};
    bagIds.pop_back();
    bag->setItemIdsInContainer(kContainerBag, bagIds);
    bag->setItemIdsInContainer(kContainerEquipment, worn);
    // Makes sure the bag itself no longer offers a part 5 item, so the guide can start only
    // because of the worn one.
    EXPECT_TRUE(bag->getEquipItemsCountInContainerByPart(kContainerBag, 5).empty());
    EXPECT_TRUE(guides()->canStartGuide(1, -1));
}

// Removes the obstacles one by one. A direct GuideCheck needs neither the finished set nor the
// game scene; the notified path needs both.
TEST_F(GuideRunnerTest, NotifiedChecksNeedTheTableTheGameSceneAndNoRunningGuide) {
    openMainMenu();
    Global* global = Global::Instance();
    global->sendGuideCheckNotify(check({2, 0, 7}));
    EXPECT_FALSE(guides()->isGuideing()) << "not observed before the finished set arrives";

    // Receiving the finished set is what makes the manager observe check notifications, even when
    // the set is empty.
    guides()->setDefaultState(0);
    global->sendGuideCheckNotify(check({2, 0, 7}));
    EXPECT_FALSE(guides()->isGuideing()) << "no game scene";

    openGameScene();
    // The payload arrives as a plain object, so anything but an array must be dropped before its
    // values are read.
    global->sendGuideCheckNotify(CCInteger::create(2));
    EXPECT_FALSE(guides()->isGuideing()) << "not an array";
    global->sendGuideCheckNotify(check({2, 0, 7}));
    EXPECT_EQ(guides()->getRunningGuideId(), 8);
}

TEST_F(GuideRunnerTest, TheFinishedSetDecidesTheSheetAndTheListening) {
    openMainMenu();
    openGameScene();
    // Held by reference, so the lambda sees the list as it is at each call.
    const std::vector<std::string>& sheets = ResManager::Instance()->preloadedPlists();
    auto sheetLoaded = [&] { return std::find(sheets.begin(), sheets.end(), "plist/guide.plist") != sheets.end(); };

    // 0x0FFFF has bits 0 to 15 set and leaves guide 16 open, so the guide sheet is still needed.
    // 0x1FFFF adds bit 16; with all guides done the sheet is dropped.
    guides()->setDefaultState(0x0FFFF);
    EXPECT_TRUE(sheetLoaded());
    guides()->setDefaultState(0x1FFFF);
    EXPECT_FALSE(sheetLoaded());
    guides()->setDefaultState(0);  // bit 8 is clear, but no one listens once all were done
    guides()->setDefaultState(0x1FFFF);
    Global::Instance()->sendGuideCheckNotify(check({2, 0, 7}));
    EXPECT_FALSE(guides()->isGuideing());
}

TEST_F(GuideRunnerTest, StartingClearsTheScreen) {
    Hero* hero = Hero::makeInstance();
    hero->getMoveManager()->moveBy(CCPoint(10, 0));
    SkillCenter::Instance()->setIsAutoAttack(true);
    CCNode* window = CCNode::create();
    // The window is a normal child while the two prompts below are residents; starting a guide has
    // to remove both kinds.
    root()->addChild(window, 11, UIHandle::kChildNormal, 1);
    NewGoodThingPrompt* prompt = NewGoodThingPrompt::create();
    root()->addChild(prompt, 12, UIHandle::kChildResident, 5);
    FirstPayGuideView* firstPay = FirstPayGuideView::create();
    root()->addChild(firstPay, 13, UIHandle::kChildResident, 5);

    guides()->startGuide(4);
    EXPECT_FALSE(SkillCenter::Instance()->getIsAutoAttack());
    EXPECT_FALSE(hero->getMoveManager()->isMoving());
    // The removed nodes came from create, so the autorelease pool still keeps them alive here.
    // These reads therefore stay ahead of the next frame.
    EXPECT_EQ(window->getParent(), nullptr);
    EXPECT_EQ(prompt->getParent(), nullptr);
    EXPECT_EQ(firstPay->getParent(), nullptr);
    stepFrames(1);
}

TEST_F(GuideRunnerTest, TheLoopReportsEachNewStepHandsEachClickToOnePassAndFinishes) {
    ConnectedServer link;
    GameServer& server = link.server;
    ASSERT_TRUE(link.start());
    // Listening starts before the guide does, so the finish notification cannot be missed.
    notes().listen(NewGuideManager::kGuideFinishNotification);

    std::vector<CCObject*> seen;
    int passes = 0;
    // Four passes: the first sees the click, the second moves on to step 2, the third goes on with
    // it, and the fourth returns true and finishes the guide. The pointers in seen are only
    // compared, never followed.
    GuideStep::setRoutine(4, [&] {
        NewGuideManager* g = NewGuideManager::Instance();
        seen.push_back(g->getCurStepConditionData());
        ++passes;
        if (passes == 2) g->addStep();
        return passes == 4;
    });
    guides()->setDefaultState(0);
    // startGuide does not ask the start conditions: the bag holds no stones, yet guide 4 runs. It
    // makes no pass itself either, so the click sent next still reaches the first one.
    guides()->startGuide(4);
    CCObject* click = new CCObject();
    Global::Instance()->sendGuideTargetClickNotify(click);
    stepFrames(2);
    // The test owns one reference from new. A count of 1 shows the manager has let go of its own
    // after the pass that saw the click.
    EXPECT_EQ(click->retainCount(), 1u) << "released after one pass";
    // Six frames in all are more than the four passes need, so a count that stays at 4 shows the
    // loop has ended.
    stepFrames(4);

    EXPECT_EQ(passes, 4);
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0], click);
    EXPECT_EQ(seen[1], nullptr);
    EXPECT_FALSE(guides()->isGuideing());
    EXPECT_TRUE(guides()->isGuideFinish(4));
    EXPECT_EQ(notes().count(NewGuideManager::kGuideFinishNotification), 1);
    EXPECT_EQ(guides()->getReportedStep(), NewGuideManager::kNoReportedStep);

    // Requests reach the server asynchronously, so wait before reading. Exactly three may come:
    // one report for each of the two steps, however many passes a step takes, and then the
    // finished set.
    ASSERT_TRUE(server.waitForRequests(3));
    std::vector<wire::Request> got = server.requests();
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].type, kOperationDataReq);
    EXPECT_EQ(got[0].body, int32s({4, 1, 4, 1})) << "kind, type, guide, step";
    EXPECT_EQ(got[1].body, int32s({4, 1, 4, 2}));
    EXPECT_EQ(got[2].type, kTriggerEventOkReq);
    EXPECT_EQ(got[2].body, int64Body(int64_t{1} << 4));
    click->release();
    link.stop();
}

TEST_F(GuideRunnerTest, TheHeroDyingFinishesTheGuide) {
    ConnectedServer link;
    GameServer& server = link.server;
    ASSERT_TRUE(link.start());
    int passes = 0;
    // Would finish only after more than 100 passes, so within these few frames only the hero's
    // death can end the guide.
    GuideStep::setRoutine(9, [&] { return ++passes > 100; });
    Hero* hero = Hero::makeInstance();
    guides()->startGuide(9);
    stepFrames(1);
    hero->getInfo()->setState(NewGuideManager::kDeadState);
    stepFrames(2);

    // The dead state is looked at before the routine is called, so the two later frames add no
    // pass. The guide then counts as finished, not merely stopped, and is reported with bit 9 set.
    EXPECT_EQ(passes, 1);
    EXPECT_FALSE(guides()->isGuideing());
    EXPECT_TRUE(guides()->isGuideFinish(9));
    ASSERT_TRUE(server.waitForRequests(2));
    std::vector<wire::Request> got = server.requests();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].type, kOperationDataReq);
    EXPECT_EQ(got[1].type, kTriggerEventOkReq);
    EXPECT_EQ(got[1].body, int64Body(int64_t{1} << 9));
    link.stop();
}

TEST_F(GuideRunnerTest, AShownStepCarriesItsLinesAndViewType) {
    // Keys are step numbers counted from 1, so the lines under "0" are never shown. Values that
    // are not strings, like the 7, are left out of the lines.
    const char* talk = R"({"1": ["Tap here", "then here"], "2": ["Now this", 7], "0": ["never"]})";
    setEntries({{3, 0, 1, 1, 2, 3, talk}, {5, 0, 2, 2, 1, 0, ""}, {7, 0, 3, 3, 0, 0, ""}});
    CCNode* target = CCNode::create();
    EXPECT_FALSE(guides()->prepareStep(target, 0, CCPoint(0.5f, 0.5f))) << "no guide runs";

    guides()->startGuide(3);
    struct Step {
        std::vector<std::string> lines;
        GuideType type;
    };
    // Guide 3 has guide type 2 and step count 3: steps below 3 are dimmed, and from step 3 on they
    // are not. Steps 3 and 4 have no talk, which gives empty lines but still a step to show.
    const std::vector<Step> steps = {{{"Tap here", "then here"}, kGuideTypeDimmed},
                                     {{"Now this"}, kGuideTypeDimmed},
                                     {{}, kGuideTypeUndimmed},
                                     {{}, kGuideTypeUndimmed}};
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i + 1);
        std::optional<GuideStepShow> show = guides()->prepareStep(CCRect(10, 20, 30, 40), 2, CCPoint(0.2f, 0.8f));
        ASSERT_TRUE(show);
        EXPECT_EQ(show->lines, steps[i].lines);
        EXPECT_EQ(show->viewType, steps[i].type);
        EXPECT_EQ(show->rect.size.width, 30);
        EXPECT_EQ(show->dir, 2);
        EXPECT_EQ(show->anchor.y, 0.8f);
        guides()->addStep();
    }
    // A null target yields no step even while a guide runs, for preparing as well as for showing.
    EXPECT_FALSE(guides()->prepareStep(static_cast<CCNode*>(nullptr), 0, CCPoint()));
    EXPECT_FALSE(guides()->showStep(static_cast<CCNode*>(nullptr), 0, CCPoint()));

    // Shown through the one guide view on the scene, re-initialised for the next step.
    ASSERT_TRUE(guides()->showStep(CCRect(10, 20, 30, 40), 2, CCPoint(0.2f, 0.8f)));
    GuideView* view = GuideView::existing();
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->isRunning());
    EXPECT_FALSE(view->getShader()->isShader()) << "step 5 of a type-2 guide with step count 3";
    // The view takes its highlight from the node, so the node needs a size and a place in the
    // scene. The height then changes to the node's 60 from the 40 of the rectangle shown before.
    target->setContentSize(CCSize(50, 60));
    sceneHandler()->addChild(target);
    ASSERT_TRUE(guides()->showStep(target, 0, CCPoint(0.5f, 0.5f)));
    EXPECT_EQ(GuideView::existing(), view);
    EXPECT_FLOAT_EQ(view->getShader()->getRect().size.height, 60);
    // The autorelease pool still holds the node after this, since no frame has been stepped, and
    // the cases below use it again.
    target->removeFromParent();
    guides()->stopGuide();
    EXPECT_EQ(GuideView::existing(), nullptr) << "stopping closes the view";

    struct TypeCase {
        GuideId guide;
        GuideType type;
    };
    // The step count plays no part for these two: guide type 1 is undimmed and guide type 0 dimmed
    // from the first step.
    for (const TypeCase& c : {TypeCase{5, kGuideTypeUndimmed}, TypeCase{7, kGuideTypeDimmed}}) {
        guides()->startGuide(c.guide);
        std::optional<GuideStepShow> show = guides()->prepareStep(target, 0, CCPoint());
        ASSERT_TRUE(show);
        EXPECT_EQ(show->node, target);
        EXPECT_EQ(show->viewType, c.type);
        guides()->stopGuide();
    }
    // A guide may run without a row in the table, but then there is nothing to build a step from.
    guides()->startGuide(11);
    EXPECT_FALSE(guides()->prepareStep(target, 0, CCPoint())) << "no entry for the running guide";
}

TEST_F(GuideRunnerTest, ANotifiedCheckPastLevelFiftyEndsTheTutorialButADirectOneDoesNot) {
    ConnectedServer link;
    GameServer& server = link.server;
    ASSERT_TRUE(link.start());
    openMainMenu();
    openGameScene();
    setEntries({{15, 3, 51, 0}});
    // Also starts the listening, without which the notified check further down would have no
    // effect.
    guides()->setDefaultState(0);
    Hero::makeInstance()->getInfo()->setLevel(51);

    Global::Instance()->GuideCheck(check({3, 51, 0}));
    EXPECT_EQ(guides()->getRunningGuideId(), 15) << "a direct check knows no level rule";
    // No frame has run, so guide 15 has reported no step, and stopping sends nothing. The single
    // request expected at the end depends on both.
    guides()->stopGuide();
    EXPECT_FALSE(guides()->isAllGuideFinish());

    Global::Instance()->sendGuideCheckNotify(check({3, 51, 0}));
    EXPECT_FALSE(guides()->isGuideing());
    // All 64 bits are set, not just those of existing guides, so the body sent is eight 0xFF
    // bytes.
    EXPECT_EQ(guides()->getFinishedSet(), -1);
    ASSERT_TRUE(server.waitForRequests(1));
    std::vector<wire::Request> got = server.requests();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].type, kTriggerEventOkReq);
    EXPECT_EQ(got[0].body, int64Body(-1));
    link.stop();
}
