/*
 * Drives the guides' step routines frame by frame against mock windows and checks the step number
 * and the rectangle the guide view points at. Each mock hands out named controls and plain fields,
 * so a test changes a field, steps a frame and sees whether the guide moved on. A guide advances
 * by polling the stage, the bag, pet and hero data and the click notifications, so a state has to
 * be set before the frame that should see it. The fixture starts a guide from one trigger entry
 * and drops the shared singletons afterwards.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ShippedWorld.h"
#include "net/DataCollectManager.h"
#include "app/Global.h"
#include "core/CCLayer.h"
#include "features/items/BagDataManager.h"
#include "features/pets/PetDataManager.h"
#include "features/quests/GuideDataManager.h"
#include "features/quests/GuideStep.h"
#include "features/quests/NewGuideManager.h"
#include "features/quests/guide/GuideView.h"
#include "features/quests/guide/GuideWindows.h"
#include "roles/Hero.h"
#include "roles/SkillCenter.h"
#include "ui/widgets/UDButton.h"
#include "ui/widgets/UDTabBar.h"

USING_NS_CC;

namespace {

// A window of the test: named controls laid out in a row, each 40 x 30.
class TestWindow : public CCLayer {
public:
    // Creates the control on first request and returns the same node from then on, so the guide
    // and the expectation measure one object. The x comes from the number of controls made before:
    // the first stands at 20, the second at 70, the third at 120. At 40 wide they never overlap,
    // so pointing at the wrong one shows up in the origin.
    CCNode* control(const std::string& name) {
        auto found = m_controls.find(name);
        if (found != m_controls.end()) return found->second;
        CCNode* node = CCNode::create();
        node->setContentSize(CCSize(40, 30));
        node->setPosition(CCPoint(20 + 50 * static_cast<float>(m_controls.size()), 300));
        addChild(node);
        m_controls[name] = node;
        return node;
    }
    void drop(const std::string& name) {
        auto found = m_controls.find(name);
        if (found == m_controls.end()) return;
        found->second->removeFromParent();
        m_controls.erase(found);
    }

private:
    // Plain pointers: the nodes are kept alive by being children of this window.
    std::map<std::string, CCNode*> m_controls;
};

template <class T>
T* make() {
    // The window starts with one reference, which autorelease gives up later. Add it to a parent
    // before the next frame, or the pool frees it.
    T* window = new T();
    window->init();
    window->autorelease();
    return window;
}

// One node plays both the main page and the menu page, so the menu state the guide reads and the
// button it presses work on the same flag.
class Hud : public TestWindow, public guide::MainUIPage, public guide::MainMenuPage {
public:
    CCNode* getMenuBtn() override { return control("menu"); }
    CCNode* getFuncListBtn() override { return control("list"); }
    bool getIsFuncListOpen() override { return listOpen; }
    CCNode* getHUDMenuItem(int index) override { return control("entry" + std::to_string(index)); }
    CCNode* getTeamTaskBtn() override { return control("team"); }
    bool getIsTeamTaskOpen() override { return teamOpen; }
    CCNode* getHeroInfo() override { return control("head"); }
    // A toggle, not a close: pressed with the menu already closed, it would open it.
    void button_menuItems() override { menuOpen = !menuOpen; }
    bool isMenuItemsVisible() override { return menuOpen; }
    CCNode* getItemByType(int kind) override { return control("kind" + std::to_string(kind)); }
    bool menuOpen = false;
    bool listOpen = false;
    bool teamOpen = false;
};

class SkillWindow : public TestWindow, public guide::NewSkillView {
public:
    CCNode* getSkillCell(int index) override { return control("cell" + std::to_string(index)); }
    CCNode* getCloseBtn() override { return control("close"); }
};

class SkillTips : public TestWindow, public guide::NewSkillViewTips {
public:
    CCNode* getLearnBtn() override { return control("learn"); }
};

class EquipList : public TestWindow, public guide::Forging_equipList {
public:
    bool resortByWeapon() override { return hasWeapon; }
    // The worn list has at most one row. It exists when either flag is set, so hasWeapon = false
    // alone still leaves a cell to point at; both flags must be off for an empty list.
    CCNode* getCellAtIdx(int index) override { return index == 0 && (hasWeapon || wearsSomething) ? control("first") : nullptr; }
    CCNode* getBagPageBtn() override { return control("bagPage"); }
    bool hasWeapon = true;
    bool wearsSomething = true;
};

class Forging : public TestWindow, public guide::ForgingView {
public:
    bool init() override {
        TestWindow::init();
        // The list is built in init, so make<Forging>() returns a window whose list flags a test
        // can set before the guide sees it.
        list = make<EquipList>();
        list->setPosition(CCPoint(0, 0));
        addChild(list);
        return true;
    }
    guide::Forging_equipList* getEquipListCCB() override { return list; }
    int getCurPageIndex() override { return page; }
    int64_t getSelectedEquipIid() override { return selected; }
    CCNode* getConfirmBtn() override { return control("confirm"); }
    CCNode* getCloseBtn() override { return control("close"); }
    EquipList* list = nullptr;
    int page = 0;
    // Zero stands for no equipment chosen.
    int64_t selected = 0;
};

class Stove : public TestWindow, public guide::BaGuaStovePanel {
public:
    void getAllBaGuaStoveItems() override { ++takenBack; }
    // Records which article was asked for and ignores the count. A null answer plays a bag without
    // the stone.
    CCNode* getCellAndShowInPage(int articleId, int minCount) override {
        asked = articleId;
        return hasStone ? control("stone") : nullptr;
    }
    CCNode* getOnceCompoundBtn() override { return control("compound"); }
    CCNode* getGetAllBtn() override { return control("getAll"); }
    CCNode* getRecipeBtn() override { return control("recipe"); }
    CCNode* getCloseBtn() override { return control("close"); }
    int takenBack = 0;
    int asked = 0;
    bool hasStone = true;
};

// Has no controls because the stove guide only waits for this window to appear.
class Recipes : public TestWindow, public guide::MeltingItemsView {};

class Attributes : public TestWindow, public guide::PropertyPanel {
public:
    CCNode* getUplevelSpr() override { return control("levelUp"); }
    CCNode* getCloseBtn() override { return control("close"); }
};

class Activities : public TestWindow, public guide::ActiveView {
public:
    CCNode* getPageSwitch() override { return control("pages"); }
    int getCurPageIndex() override { return page; }
    CCNode* getCellByInstanceId(const std::string& id) override { return id == "inst300" ? control("quest300") : nullptr; }
    int page = 0;
};

class Detail : public TestWindow, public guide::ActiveDetailDialog {
public:
    CCNode* getActionBtn() override { return control("go"); }
};

class TeamTasks : public TestWindow, public guide::TeamTaskWindow {
public:
    int getCurWinIdx() override { return page; }
    CCNode* getPageSwitch() override { return control("pages"); }
    // Answers null until the test sets shown to the asked id, which plays a list whose quest has
    // not arrived yet.
    CCNode* getCellByTaskId(int taskId) override { return shown == taskId ? control("quest") : nullptr; }
    int page = 0;
    int shown = 0;
};

class Mall : public TestWindow, public guide::MallPage {
public:
    int getCurShopPayType() const override { return payType; }
    bool hasFirstShopRow() override { return true; }
    CCNode* getShopCellByIdx(int box, int index) override { return box == 0 && index == 0 ? control("goods") : nullptr; }
    CCNode* getCloseBtn() override { return control("close"); }
    int payType = 0;
};

class Pets : public TestWindow, public guide::PetView {
public:
    CCNode* getPetListEntry() override { return control("list"); }
    CCNode* getFightBtn() override { return control("fight"); }
    CCNode* getCellByPetId(int petId) override { return control("pet" + std::to_string(petId)); }
    CCNode* getAttachBtn() override { return control("attach"); }
    CCNode* getCloseBtn() override { return control("close"); }
};

class Develop : public TestWindow, public guide::PetDevelopView {
public:
    CCNode* getWashBtn() override { return control("wash"); }
    // A separate control for each pet id, so pointing at the wrong pet gives a different
    // rectangle.
    CCNode* getCellByPetId(int petId) override { return control("pet" + std::to_string(petId)); }
    int getSelectedPetId() override { return selected; }
    CCNode* getSkillPageControl(int order) override { return control("skill" + std::to_string(order)); }
    CCNode* getGoodsCellByArticleId(int articleId) override {
        asked = articleId;
        return control("book");
    }
    CCNode* getCloseBtn() override { return control("close"); }
    int selected = 0;
    int asked = 0;
};

// Over the shipped program (its art, texts and start-up), but the windows are the test's own: each
// answers the guide with controls at places of its own and plays the states a step waits on (a
// worn weapon, the stove's contents, a chosen pet) frame by frame, which the shipped windows reach
// only through whole server conversations. The shipped bag window's answers are walked in
// GuideBagStepTest. The test's page is made after the shipped one, so
// the guide finds it as the page on stage.
class GuideStepTest : public uitest::ShippedWorld {
protected:
    void SetUp() override {
        ShippedWorld::SetUp();
        GuideStep::restoreRoutines();
        m_hud = make<Hud>();
        hud()->addChild(m_hud);
    }
    void TearDown() override {
        // The running guide is stopped first, while the data stores destroyed below are still
        // there.
        if (NewGuideManager* guides = NewGuideManager::existing()) guides->stopGuide();
        GuideDataManager::DestoryInstance();
        NewGuideManager::DestoryInstance();
        BagDataManager::DestoryInstance();
        PetDataManager::DestoryInstance();
        SkillCenter::DestoryInstance();
        DataCollectManager::DestoryInstance();
        ShippedWorld::TearDown();
    }

    NewGuideManager* guides() { return NewGuideManager::Instance(); }
    int step() { return guides()->getCurStep(); }

    // An entry for the guide, dimmed, with a line at every step so the talk is seen too.
    void start(GuideId id, int key = 0, int value = 0) {
        std::vector<std::unique_ptr<TriggerEventInfo>> list;
        auto entry = std::make_unique<TriggerEventInfo>();
        // The id is narrowed to int8_t, so a guide id used here must not exceed 127.
        entry->setId(static_cast<int8_t>(id));
        // What the key means depends on the guide: the dungeon guide reads it as a task id, the
        // pet compose and pet skill guides as an article id.
        entry->setTriggerKey(key);
        entry->setTriggerValue(value);
        entry->setTriggerTalk(R"({"1": ["Open the menu"], "2": ["This one"], "3": ["Here"]})");
        list.push_back(std::move(entry));
        // The table has to hold the entry before the guide starts, since its key and talk come
        // from there.
        GuideDataManager::Instance()->setTriggerEvents(list);
        guides()->startGuide(id);
    }

    // Where the guide view points now.
    CCRect hole() {
        GuideView* view = GuideView::existing();
        // With no view the origin is -1, which no shown hole can have because negative origins are
        // clamped to 0. A missing view therefore fails the comparison instead of crashing the
        // test.
        return view && view->getShader() ? view->getShader()->getRect() : CCRect(-1, -1, 0, 0);
    }
    void expectPointsAt(CCNode* node) {
        // The wanted rectangle is measured now, not when the guide pointed, so the node must not
        // have moved or changed scale in between. The height is left out of the comparison.
        const CCRect want = GuideView::targetRectOf(node);
        const CCRect got = hole();
        EXPECT_FLOAT_EQ(got.origin.x, want.origin.x);
        EXPECT_FLOAT_EQ(got.origin.y, want.origin.y);
        EXPECT_FLOAT_EQ(got.size.width, want.size.width);
    }
    template <class T>
    T* openWindow() {
        T* window = make<T>();
        // Added to the root after the windows already there, so a window opened later lies in
        // front of an earlier one at the same order.
        root()->addChild(window, 1);
        return window;
    }
    // Opens the function menu through the steps of the common opening, for a button kind.
    void passMenuOpening(int kind) {
        // Expects a guide that has just started, with the menu closed. The first frame takes it
        // from step 1 to 2, where it stays until menuOpen is set; the next frame takes it to 3 and
        // points at the button of the given kind.
        stepFrames(1);
        EXPECT_EQ(step(), 2);
        expectPointsAt(m_hud->getMenuBtn());
        stepFrames(3);
        EXPECT_EQ(step(), 2) << "waits for the menu";
        m_hud->menuOpen = true;
        stepFrames(1);
        EXPECT_EQ(step(), 3);
        expectPointsAt(m_hud->getItemByType(kind));
    }
    // The common ending: once the window is gone the menu closes and the guide completes.
    void passMenuEnding(GuideId id, CCNode* window) {
        // Call it when the guide points at its last close button and the menu is still open. The
        // two frames show that it waits as long as the window is on stage.
        stepFrames(2);
        EXPECT_TRUE(guides()->isGuideing()) << "the window is still open";
        window->removeFromParent();
        // The ending takes two frames: the first presses the menu button, which flips menuOpen to
        // false, and the second finishes the guide.
        stepFrames(1);
        EXPECT_FALSE(m_hud->menuOpen) << "the menu was closed";
        stepFrames(1);
        EXPECT_FALSE(guides()->isGuideing());
        EXPECT_TRUE(guides()->isGuideFinish(id));
        EXPECT_EQ(GuideView::existing(), nullptr) << "the view goes with the guide";
    }

    // Kept alive by the shipped HUD it was added to, so it is valid from SetUp until the world is
    // torn down.
    Hud* m_hud = nullptr;
};

}  // namespace

TEST_F(GuideStepTest, TheSkillGuideWalksFromTheMenuToTheLearnButtonAndBack) {
    start(0);
    // Kind 1 is the menu button this guide points at; the helper leaves the guide at step 3.
    passMenuOpening(1);
    stepFrames(2);
    EXPECT_EQ(step(), 3) << "waits for the skill window";

    SkillWindow* skills = openWindow<SkillWindow>();
    stepFrames(1);
    EXPECT_EQ(step(), 4);
    expectPointsAt(skills->getSkillCell(0));

    SkillTips* tips = openWindow<SkillTips>();
    stepFrames(1);
    EXPECT_EQ(step(), 5);
    expectPointsAt(tips->getLearnBtn());

    // The learn button's click names the tips; another object is not it.
    Global::Instance()->sendGuideTargetClickNotify(skills);
    // Two frames pass with the wrong sender, enough for a step that accepted any click to move on.
    stepFrames(2);
    EXPECT_EQ(step(), 5);
    Global::Instance()->sendGuideTargetClickNotify(tips);
    // Removed only after the notification, because the parent holds the window's last reference
    // and the notified pointer must still be valid.
    tips->removeFromParent();
    stepFrames(1);
    EXPECT_EQ(step(), 6);
    expectPointsAt(skills->getCloseBtn());
    passMenuEnding(0, skills);
}

TEST_F(GuideStepTest, AWindowPoppingInIsPointedAtOnceItStands) {
    m_hud->menuOpen = true;
    start(0);
    // With the menu open from the start, steps 1 and 2 take one frame each, so two frames reach
    // the wait for the window.
    stepFrames(2);
    ASSERT_EQ(step(), 3);
    SkillWindow* skills = make<SkillWindow>();
    root()->addChildWithShader(skills);  // scales in from 0.9
    stepFrames(1);
    EXPECT_EQ(step(), 3) << "the window still grows";
    // One second at 45 frames a second, which outlasts the scaling.
    stepFrames(45);
    ASSERT_EQ(step(), 4);
    EXPECT_FLOAT_EQ(skills->getScale(), 1);
    expectPointsAt(skills->getSkillCell(0));
    // Measured during the growth at scale 0.9, the height would be 27 instead of 30.
    EXPECT_FLOAT_EQ(hole().size.height, 30) << "the cell's standing size";
}

TEST_F(GuideStepTest, TheSecondSkillGuidePointsAtTheSecondCellAndAClosedWindowKeepsTheStepWaiting) {
    m_hud->menuOpen = true;
    start(3);
    stepFrames(1);
    EXPECT_EQ(step(), 2) << "the menu is open already: step 1 only advances";
    stepFrames(1);
    EXPECT_EQ(step(), 3);
    SkillWindow* skills = openWindow<SkillWindow>();
    stepFrames(1);
    expectPointsAt(skills->getSkillCell(1));

    skills->removeFromParent();
    // The skill window is gone, so the tips stand alone and three frames must not move the guide.
    openWindow<SkillTips>();
    stepFrames(3);
    EXPECT_EQ(step(), 4) << "the tips count only over the skill window";
    EXPECT_TRUE(guides()->isGuideing());
    // The tips are still on stage, so the new skill window completes the pair and one frame is
    // enough.
    skills = openWindow<SkillWindow>();
    stepFrames(1);
    EXPECT_EQ(step(), 5);
}

TEST_F(GuideStepTest, TheForgingGuideSkipsThePageSwitchForAWornWeapon) {
    m_hud->menuOpen = true;
    BagDataManager* bag = BagDataManager::Instance();
    EquipArticle weapon;
    weapon.setId(22000500);
    weapon.setPart(5);
    bag->addEquipArticle(weapon);
    auto* item = new Item();
    item->itemId = 77;
    item->articleId = 22000500;
    bag->addItem(item);
    // The container lists item ids, not article ids. The guide gets from 77 to the item, from
    // there to article 22000500 and its part, so the article, the item and the slot must all be
    // set up before the guide looks.
    std::vector<long long> worn{77};
    bag->setItemIdsInContainer(kContainerEquipment, worn);

    start(1);
    stepFrames(2);
    Forging* forging = openWindow<Forging>();
    stepFrames(1);
    // The worn weapon makes the page switch of step 4 needless, so a single frame moves the step
    // number by two.
    EXPECT_EQ(step(), 5) << "from step 3 straight to step 5";
    // Step 5 passes at once because resortByWeapon answers true; the guide then points at the
    // first row.
    stepFrames(1);
    EXPECT_EQ(step(), 6);
    expectPointsAt(forging->list->getCellAtIdx(0));
    stepFrames(2);
    EXPECT_EQ(step(), 6) << "no equipment chosen yet";
    // Any id other than 0 counts as a choice; 77 is the worn item from above.
    forging->selected = 77;
    stepFrames(1);
    expectPointsAt(forging->getConfirmBtn());
    Global::Instance()->sendGuideTargetClickNotify(forging);
    stepFrames(1);
    EXPECT_EQ(step(), 8);
    expectPointsAt(forging->getCloseBtn());
    passMenuEnding(1, forging);
}

TEST_F(GuideStepTest, WithoutAWornWeaponTheForgingGuidePointsBesideTheListAndEndsWithoutAWeapon) {
    m_hud->menuOpen = true;
    start(5);
    stepFrames(2);
    Forging* forging = openWindow<Forging>();
    stepFrames(1);
    EXPECT_EQ(step(), 4);
    const CCRect first = GuideView::targetRectOf(forging->list->getCellAtIdx(0));
    // The hole is moved off the row: with a cell 40 wide its left edge lies 70 right of the cell's
    // left edge, and its bottom 30 lower.
    EXPECT_FLOAT_EQ(hole().origin.x, first.origin.x + first.size.width + 30);
    EXPECT_FLOAT_EQ(hole().origin.y, first.origin.y - 30);
    stepFrames(2);
    EXPECT_EQ(step(), 4) << "waits for the equipment page";
    forging->page = 1;
    // wearsSomething stays true, so the row is still there and it is the failed sort that ends the
    // guide.
    forging->list->hasWeapon = false;
    stepFrames(2);
    EXPECT_FALSE(guides()->isGuideing()) << "no weapon to sort first: the guide ends";
    EXPECT_TRUE(guides()->isGuideFinish(5));
}

TEST_F(GuideStepTest, WithNothingWornTheForgingGuidePointsAtTheBagPageItself) {
    m_hud->menuOpen = true;
    start(5);
    stepFrames(2);
    Forging* forging = make<Forging>();
    // Both flags go off before the window meets its first frame, so getCellAtIdx(0) answers null
    // and the guide falls back to the page button.
    forging->list->hasWeapon = false;
    forging->list->wearsSomething = false;
    root()->addChild(forging, 1);
    stepFrames(1);
    ASSERT_EQ(step(), 4) << "the empty worn list holds the guide no longer";
    expectPointsAt(forging->list->getBagPageBtn());
    forging->page = 1;
    stepFrames(2);
    EXPECT_TRUE(guides()->isGuideFinish(5)) << "and without a weapon in the bag it ends";
}

TEST_F(GuideStepTest, TheStoveGuideEmptiesTheStoveWaitsForAnEmptyInputAndEndsAtTheRecipes) {
    m_hud->menuOpen = true;
    BagDataManager* bag = BagDataManager::Instance();
    Article stone;
    stone.setId(11000100);
    bag->addNormalArticle(stone);
    auto* item = new Item();
    item->itemId = 5;
    item->articleId = 11000100;
    item->count = 2;
    bag->addItem(item);
    // A lone -1 is an empty slot, so output and none both describe an empty container, while input
    // holds item 5.
    std::vector<long long> input{5}, output{-1}, none{-1};
    bag->setItemIdsInContainer(kContainerStoveInput, input);
    bag->setItemIdsInContainer(kContainerStoveOutput, output);

    start(4);
    stepFrames(2);
    Stove* stove = openWindow<Stove>();
    stepFrames(1);
    // The guide asks the stove to give its contents back as it enters step 4, then waits there
    // until the input container is really empty.
    EXPECT_EQ(stove->takenBack, 1);
    EXPECT_EQ(step(), 4);
    stepFrames(3);
    EXPECT_EQ(step(), 4) << "the input still holds items";
    bag->setItemIdsInContainer(kContainerStoveInput, none);
    stepFrames(1);
    // Checked before the next line, because that call to getCellAndShowInPage writes asked itself.
    EXPECT_EQ(stove->asked, 11000100);
    expectPointsAt(stove->getCellAndShowInPage(11000100, 2));
    EXPECT_EQ(step(), 5);

    // From here the containers play the player's part: a filled input leads to the compound
    // button, a filled output to the take-all button, and an emptied output to the recipes.
    bag->setItemIdsInContainer(kContainerStoveInput, input);
    stepFrames(1);
    expectPointsAt(stove->getOnceCompoundBtn());
    std::vector<long long> made{5};
    bag->setItemIdsInContainer(kContainerStoveOutput, made);
    stepFrames(1);
    expectPointsAt(stove->getGetAllBtn());
    stepFrames(2);
    EXPECT_EQ(step(), 7) << "the output is not taken yet";
    bag->setItemIdsInContainer(kContainerStoveOutput, output);
    stepFrames(1);
    expectPointsAt(stove->getRecipeBtn());
    stepFrames(2);
    EXPECT_TRUE(guides()->isGuideing());
    openWindow<Recipes>();
    stepFrames(1);
    EXPECT_TRUE(guides()->isGuideFinish(4));
    // The count was 1 at step 4 and many frames have passed since, so the waiting frames did not
    // repeat the request.
    EXPECT_EQ(stove->takenBack, 1) << "the stove is emptied once";
}

TEST_F(GuideStepTest, TheStoveGuideEndsWhenTheBagHasNoStoneCell) {
    m_hud->menuOpen = true;
    start(4);
    stepFrames(2);
    Stove* stove = openWindow<Stove>();
    // Set before the first frame with the stove. The input container was never filled and counts
    // as empty, so the guide goes on to ask for the stone and gets null.
    stove->hasStone = false;
    stepFrames(3);
    EXPECT_FALSE(guides()->isGuideing());
    EXPECT_TRUE(guides()->isGuideFinish(4));
}

TEST_F(GuideStepTest, LevellingUpByHandEndsAtLevelFiftyOne) {
    Hero* hero = Hero::makeInstance();
    // One level below the target, so the step has something to wait for.
    hero->getInfo()->setLevel(50);
    start(16);
    stepFrames(1);
    expectPointsAt(m_hud->getHeroInfo());
    Attributes* panel = openWindow<Attributes>();
    stepFrames(1);
    expectPointsAt(panel->getUplevelSpr());
    stepFrames(3);
    EXPECT_EQ(step(), 3) << "still level 50";
    // The guide reads the level from the hero's data, so changing it is enough; no click on the
    // panel is needed.
    hero->getInfo()->setLevel(51);
    stepFrames(1);
    expectPointsAt(panel->getCloseBtn());
    stepFrames(2);
    EXPECT_TRUE(guides()->isGuideing());
    panel->removeFromParent();
    stepFrames(1);
    EXPECT_TRUE(guides()->isGuideFinish(16));
}

TEST_F(GuideStepTest, ARoutineIgnoresAnotherGuideAndStepsPastItsLast) {
    start(4);
    // Guide 4 is running, so the routine of another guide must answer false and leave the step
    // alone.
    EXPECT_FALSE(GuideStep::GuideId_skill_1_step()) << "not the running guide";
    // Twenty steps from step 1 give 21, beyond the routine's last one. No frame is run, so the
    // routine is called directly; it answers false and the number stays at 21.
    for (int i = 0; i < 20; ++i) guides()->addStep();
    EXPECT_FALSE(GuideStep::GuideId_bagua_1_step());
    EXPECT_EQ(step(), 21);
}

TEST_F(GuideStepTest, TheDailyActivityGuideOpensTheFunctionListWithTheFingerMirrored) {
    start(15);
    stepFrames(1);
    expectPointsAt(m_hud->getFuncListBtn());
    // Direction 1 is the finger flipped horizontally.
    EXPECT_EQ(GuideView::existing()->getShader()->getArrow()->getDir(), 1);
    stepFrames(2);
    EXPECT_EQ(step(), 2) << "waits for the list";
    m_hud->listOpen = true;
    stepFrames(1);
    expectPointsAt(m_hud->getHUDMenuItem(2));
    stepFrames(2);
    EXPECT_TRUE(guides()->isGuideing());
    openWindow<Activities>();
    stepFrames(1);
    EXPECT_TRUE(guides()->isGuideFinish(15));
}

TEST_F(GuideStepTest, TheDungeonGuideFindsTheQuestOfItsTriggerEntry) {
    // The key 300 is the task id the guide later looks for in the team task list.
    start(2, 300);
    stepFrames(1);
    expectPointsAt(m_hud->getTeamTaskBtn());
    m_hud->teamOpen = true;
    TeamTasks* panel = openWindow<TeamTasks>();
    stepFrames(1);
    expectPointsAt(panel->getPageSwitch());
    stepFrames(2);
    EXPECT_EQ(step(), 3) << "waits for page 1";
    panel->page = 1;
    // The page is right now but shown is still 0, so getCellByTaskId(300) answers null and the
    // guide has to retry each frame instead of ending.
    stepFrames(3);
    EXPECT_EQ(step(), 3) << "waits while the quest's cell is missing";
    panel->shown = 300;
    stepFrames(1);
    expectPointsAt(panel->getCellByTaskId(300));
    Detail* detail = openWindow<Detail>();
    // The getter creates the button, so it can be hidden before the guide's first look at the
    // dialog.
    detail->getActionBtn()->setVisible(false);
    stepFrames(2);
    EXPECT_EQ(step(), 4) << "the action button is hidden";
    detail->getActionBtn()->setVisible(true);
    stepFrames(1);
    expectPointsAt(detail->getActionBtn());
    // Closing the dialog is what completes this guide; no click notification is sent.
    detail->removeFromParent();
    stepFrames(1);
    EXPECT_TRUE(guides()->isGuideFinish(2));
}

TEST_F(GuideStepTest, TheMallGuidePointsAtTheTabOfTheBarItLiesInAndEndsWithoutOne) {
    m_hud->listOpen = true;
    start(7);
    stepFrames(2);
    UDTabBar* bar = UDTabBar::create(std::vector<std::string>{"hot", "bound", "vip"});
    root()->addChild(bar, 1);
    Mall* mall = make<Mall>();
    // The mall goes into the bar instead of the root, because the guide finds the tab through the
    // bar that contains the window.
    bar->addChild(mall);
    stepFrames(1);
    // Index 1 is the second tab, "bound".
    expectPointsAt(bar->getTabAtIndex(1));
    stepFrames(2);
    EXPECT_EQ(step(), 4) << "waits for the bound-ingot shop";
    // The mall starts with pay type 0, which keeps the guide waiting; 20 is the value this step
    // accepts.
    mall->payType = 20;
    stepFrames(1);
    expectPointsAt(mall->getShopCellByIdx(0, 0));
    EXPECT_EQ(step(), 5);
    // Stopped halfway at step 5, so that the same guide can be started afresh below.
    guides()->stopGuide();

    // A mall outside any tab bar has no tab to point at.
    bar->removeFromParent();
    start(7);
    // listOpen is still set from the first run, so two frames again bring the guide to its wait
    // for the mall.
    stepFrames(2);
    openWindow<Mall>();
    stepFrames(1);
    EXPECT_FALSE(guides()->isGuideing());
    EXPECT_TRUE(guides()->isGuideFinish(7));
}

TEST_F(GuideStepTest, ThePetComposeGuideComposesTheEntrysArticleThenClosesTheStove) {
    m_hud->menuOpen = true;
    BagDataManager* bag = BagDataManager::Instance();
    start(12, 11001234, 3);
    stepFrames(2);
    Stove* stove = openWindow<Stove>();
    // The first frame has the stove emptied, the second asks for the article's cell.
    stepFrames(2);
    EXPECT_EQ(stove->asked, 11001234) << "the article of the trigger entry";
    // No item with id 62 is added to the bag: these steps look at whether a slot is filled, not at
    // what the item is.
    std::vector<long long> made{62}, empty{-1};
    bag->setItemIdsInContainer(kContainerStoveInput, made);
    stepFrames(1);
    bag->setItemIdsInContainer(kContainerStoveOutput, made);
    stepFrames(1);
    bag->setItemIdsInContainer(kContainerStoveOutput, empty);
    stepFrames(1);
    expectPointsAt(stove->getCloseBtn());
    stove->removeFromParent();
    stepFrames(3);
    // Three frames both reach step 9 and show that the guide stays there.
    EXPECT_EQ(step(), 9) << "waits for the bag window";
}

TEST_F(GuideStepTest, ThePetSkillGuideTeachesTheAttachedPetWithTheEntrysBook) {
    m_hud->menuOpen = true;
    // Two different pet ids, so that pointing at the fighting pet 41 instead of the attached pet
    // 42 would fail.
    PetDataManager::Instance()->setWarPetID(41);
    PetDataManager::Instance()->setPossessionPetID(42);
    start(14, 11002999);
    stepFrames(2);
    UDTabBar* bar = UDTabBar::create(std::vector<std::string>{"pet", "develop"});
    root()->addChild(bar, 1);
    bar->addChild(make<Pets>());
    stepFrames(1);
    expectPointsAt(bar->getTabAtIndex(1));
    Develop* develop = make<Develop>();
    // Both pages are now in the bar, and the guide has to move from the pets page to this one.
    bar->addChild(develop);
    stepFrames(1);
    expectPointsAt(develop->getCellByPetId(42));
    stepFrames(2);
    EXPECT_EQ(step(), 5) << "the attached pet is not chosen yet";
    develop->selected = 42;
    // Once the pet is chosen, several steps pass without further input, and three frames are
    // enough to reach the skill page control.
    stepFrames(3);
    expectPointsAt(develop->getSkillPageControl(1));
    stepFrames(1);
    expectPointsAt(develop->getGoodsCellByArticleId(11002999));
    EXPECT_EQ(develop->asked, 11002999);
    stepFrames(3);
    EXPECT_EQ(step(), 10) << "waits for the development window's confirm";
    Global::Instance()->sendGuideTargetClickNotify(develop);
    stepFrames(1);
    expectPointsAt(develop->getCloseBtn());
    // The bar is passed as the window because it holds both pages: removing it takes the close
    // button's page and the pets page off stage together.
    passMenuEnding(14, bar);
}

TEST_F(GuideStepTest, ThePetFightGuideSkipsTheFightButtonWhenAPetFightsAlready) {
    m_hud->menuOpen = true;
    start(9);
    stepFrames(2);
    Pets* pets = openWindow<Pets>();
    stepFrames(1);
    expectPointsAt(pets->getPetListEntry());
    stepFrames(1);
    // Set after the guide has pointed at the pet list, so the next frame goes on without any click
    // on the fight button.
    PetDataManager::Instance()->setWarPetID(41);
    stepFrames(1);
    EXPECT_EQ(step(), 6);
    passMenuEnding(9, pets);
}
