// The seventeen step routines. Each looks at the current step, returns false while the state it
// waits for does not hold, and once it does points at the next control and advances.
#include <vector>

#include "core/CCActionManager.h"
#include "core/CCDirector.h"
#include "features/items/BagBox.h"
#include "features/items/BagDataManager.h"
#include "features/items/BagItemCell.h"
#include "features/items/BagView.h"
#include "features/pets/PetDataManager.h"
#include "features/quests/GuideDataManager.h"
#include "features/quests/GuideStep.h"
#include "features/quests/NewGuideManager.h"
#include "features/quests/TaskLookup.h"
#include "features/quests/guide/GuideView.h"
#include "features/quests/guide/GuideWindows.h"
#include "features/trade/goods/GoodsBuyOptBox.h"
#include "hud/panels/PropertyPanel.h"
#include "roles/Hero.h"
#include "ui/UIHandle.h"
#include "ui/widgets/UDButton.h"
#include "ui/widgets/UDTabBar.h"

// Walks the player through the game's windows, one small state machine per guide. Each routine
// checks that its guide is the running one, then acts on the current step kept by NewGuideManager,
// so it can be called again and again while it waits. A step whose control is ready hands it to
// pointAt, which shows it and advances; otherwise the step stays, or the guide ends where waiting
// would be useless. The result is false while the guide goes on and true once it is over. Shared
// helpers serve the opening and closing steps, so a routine's step numbers must agree with theirs.
USING_NS_CC;
using namespace guide;

namespace {

// Guide ids of the routines.
enum : GuideId {
    // These values are compared with the manager's running guide id and must keep matching it; a
    // reordered name would answer to another guide.
    kSkill1 = 0,
    kForging1 = 1,
    kInstance1 = 2,
    kSkill2 = 3,
    kBagua1 = 4,
    kForging2 = 5,
    kInstance2 = 6,
    kMall = 7,
    kGangOpen = 8,
    kPetFight = 9,
    kPetWash = 10,
    kPetSkill1 = 11,
    kPetCompose = 12,
    kPetPossession = 13,
    kPetSkill2 = 14,
    kDailyActive = 15,
    kHandLevelUp = 16,
};

// Function-menu button kinds.
constexpr int kMenuSkills = 1;
constexpr int kMenuPets = 2;
constexpr int kMenuStove = 4;
constexpr int kMenuForging = 5;
constexpr int kMenuGang = 7;

// Entries of the main page's function list.
constexpr int kListActivities = 2;
constexpr int kListMall = 6;

// The equipment part forgingSteps looks up to learn whether its page change can be skipped.
constexpr int kWeaponPart = 5;
constexpr int kForgingStone = 11000100;
constexpr int kStoveStoneCount = 2;
// Looked for in the bag after the stove's output was taken, in step 9 of the compose guide.
constexpr int kComposedPetItem = 11007828;
// Used for the fighting pet's guide; the attached pet's guide takes the article from its trigger
// entry instead.
constexpr int kPetSkillBook = 11002120;
// The mall's shop paid in bound ingots, where the first goods are cheap enough to try.
constexpr int kGuideShopPayType = 20;
// The development page is the pet window's second tab.
constexpr int kPetDevelopTab = 1;
// Hand levelling ends the tutorial's levels: the hero goes from 50 to 51.
constexpr int kHandLevelUpTarget = 51;
constexpr float kEquipRectShift = 30;

NewGuideManager* getGuide() { return NewGuideManager::Instance(); }
GuideDataManager* getGuideDateMgr() { return GuideDataManager::Instance(); }
BagDataManager* getBagDataMgr() { return BagDataManager::Instance(); }
PetDataManager* getPetDataMgr() { return PetDataManager::Instance(); }

bool isRunning(GuideId id) { return getGuide()->getRunningGuideId() == id; }
int curStep() { return getGuide()->getCurStep(); }
// The switches read the step once per call, so the step reached here is handled when the routine
// is next called, not in the same pass.
void advance() { getGuide()->addStep(); }

// False while the window holding the control still pops in: a hole taken from its moving frame
// would miss the control once it stands.
bool settled(CCNode* target) {
    // Climbs from the control to the ancestor directly under a UIHandle. Running actions are
    // counted on that node alone, so an animation on a node further down does not hold the step.
    for (CCNode* n = target; n; n = n->getParent()) {
        CCNode* parent = n->getParent();
        if (parent && dynamic_cast<UIHandle*>(parent)) {
            return CCDirector::sharedDirector()->getActionManager()->numberOfRunningActionsInTarget(n) == 0;
        }
    }
    // Without a UIHandle above it the control has no window to wait for and counts as standing.
    return true;
}

// Points the current step at the control and advances; a control not there yet, or not yet in
// place, keeps the step waiting.
bool pointAt(CCNode* target, GuideArrowDir dir = 0) {
    // Null must be turned down first, because settled() reports null as standing. Callers can
    // therefore pass the result of a getter straight in.
    if (!target || !settled(target)) return false;
    // Shown before advancing, while the manager still holds the step this control belongs to.
    getGuide()->showStep(target, dir, CCPoint(0.5f, 0.5f));
    advance();
    return true;
}

// For a spot that is not a control's own frame. There is no node to test here, so the caller must
// ask settled() itself before working out the rectangle.
bool pointAt(const CCRect& rect, GuideArrowDir dir = 0) {
    getGuide()->showStep(rect, dir, CCPoint(0.5f, 0.5f));
    advance();
    return true;
}

// The trigger entry's key of the running guide (a quest or an article id), 0 without an entry.
int triggerKey() {
    // The entry is looked up by the running guide, so a routine may rely on the key only after its
    // own isRunning check.
    TriggerEventInfo* entry = getGuideDateMgr()->getTriggerEventInfoById(getGuide()->getRunningGuideId());
    return entry ? entry->getTriggerKey() : 0;
}

// The compose guide passes this to the stove as the count of its article; it is 0 without an
// entry.
int triggerValue() {
    TriggerEventInfo* entry = getGuideDateMgr()->getTriggerEventInfoById(getGuide()->getRunningGuideId());
    return entry ? entry->getTriggerValue() : 0;
}

// The last click posted to the tutorial, when it came from that kind of window.
template <class Window>
Window* clickedWindow() {
    // The cast gives null both when no click is stored and when another kind of window posted it,
    // so callers need a single test.
    return dynamic_cast<Window*>(getGuide()->getCurStepConditionData());
}

// Stricter than clickedWindow: the click must come from this very window, not just from one of its
// class. The cast brings the window to its CCObject part, so the two addresses can be compared
// whatever other bases the class has. Null on either side gives false.
template <class Window>
bool clickedBy(Window* window) {
    CCObject* clicked = getGuide()->getCurStepConditionData();
    return clicked && window && clicked == dynamic_cast<CCObject*>(window);
}

// A menu that is not open counts as hidden, which lets menuEnding finish when the whole menu page
// is gone.
bool menuItemsVisible() {
    MainMenuPage* menu = open<MainMenuPage>();
    return menu && menu->isMenuItemsVisible();
}

// The stove guides read their progress from the bag data: input filled once the article is in,
// output filled once compounding is done, output empty again once everything is taken.
bool stoveInputEmpty() { return !getBagDataMgr()->isHaveItemIncontainer(kContainerStoveInput); }
bool stoveOutputEmpty() { return !getBagDataMgr()->isHaveItemIncontainer(kContainerStoveOutput); }

// The tab bar a window lies in, or null.
UDTabBar* tabBarAround(CCNode* node) {
    // The search starts at the parent, so a node that is itself a tab bar is not its own answer; a
    // null node gives null.
    for (CCNode* n = node ? node->getParent() : nullptr; n; n = n->getParent()) {
        if (auto* bar = dynamic_cast<UDTabBar*>(n)) return bar;
    }
    return nullptr;
}

// Steps 1 and 2 of the guides that start from the function menu.
void menuOpening(int kind) {
    switch (curStep()) {
    case 1:
        // With the items already showing there is nothing to open, and pressing the menu button
        // could hide them again.
        if (menuItemsVisible()) {
            advance();
        } else if (MainUIPage* page = open<MainUIPage>()) {
            pointAt(page->getMenuBtn());
        }
        break;
    case 2:
        // Visibility is checked again because the menu may have been closed since step 1. The step
        // then waits for it to be reopened and does not go back.
        if (MainMenuPage* menu = open<MainMenuPage>(); menu && menu->isMenuItemsVisible()) {
            pointAt(menu->getItemByType(kind));
        }
        break;
    default:
        break;
    }
}

// Steps 1 and 2 of the guides that start from the main page's function list.
void listOpening(int entry) {
    // Both steps need the main page; without it the guide stays where it is.
    MainUIPage* page = open<MainUIPage>();
    if (!page) return;
    switch (curStep()) {
    case 1:
        if (page->getIsFuncListOpen()) {
            advance();
        } else {
            pointAt(page->getFuncListBtn(), 1);
        }
        break;
    case 2:
        if (page->getIsFuncListOpen()) pointAt(page->getHUDMenuItem(entry));
        break;
    default:
        break;
    }
}

// The two closing steps: once the guide's window is gone the function menu is closed, and the
// guide is complete when its items are hidden.
bool menuEnding(int firstStep, bool windowOpen) {
    // The caller gives the number of the first closing step. With 6, step 6 waits for the window
    // to go and closes the menu, and step 7 reports true once the items are hidden.
    if (curStep() == firstStep) {
        if (windowOpen) return false;
        if (menuItemsVisible()) {
            // The menu is closed here on the player's behalf. Without the main page the step still
            // advances, and the next one waits until the items are hidden some other way.
            if (MainUIPage* page = open<MainUIPage>()) page->button_menuItems();
        }
        advance();
        return false;
    }
    if (curStep() == firstStep + 1) return !menuItemsVisible();
    return false;
}

// Both skill guides share these seven steps and differ in the cell they point at: index 0 for the
// first, 1 for the second.
bool skillSteps(GuideId id, int cellIndex) {
    if (!isRunning(id)) return false;
    NewSkillView* skills = open<NewSkillView>();
    switch (curStep()) {
    case 1:
    case 2:
        menuOpening(kMenuSkills);
        return false;
    case 3:
        if (skills) pointAt(skills->getSkillCell(cellIndex));
        return false;
    case 4:
        // The tips window has to be open together with the skill window, which the next step needs
        // for its close button.
        if (NewSkillViewTips* tips = open<NewSkillViewTips>(); tips && skills) pointAt(tips->getLearnBtn());
        return false;
    case 5:
        // What counts is a click posted by the tips window; that window need not be open any
        // longer.
        if (skills && clickedWindow<NewSkillViewTips>()) pointAt(skills->getCloseBtn());
        return false;
    case 6:
    case 7:
        return menuEnding(6, skills != nullptr);
    default:
        return false;
    }
}

// Both forging guides run the same nine steps; the id merely tells which of them is meant.
bool forgingSteps(GuideId id) {
    if (!isRunning(id)) return false;
    ForgingView* forging = open<ForgingView>();
    switch (curStep()) {
    case 1:
    case 2:
        menuOpening(kMenuForging);
        return false;
    case 3: {
        if (!forging) return false;
        if (getBagDataMgr()->getEquippedItemOnPart(kWeaponPart)) {
            // A worn weapon is on the equipment page already: no page to switch to.
            advance();
            // Two advances lead from step 3 to step 5, past the wait for the page change.
            advance();
            return false;
        }
        Forging_equipList* list = forging->getEquipListCCB();
        CCNode* first = list ? list->getCellAtIdx(0) : nullptr;
        // Nothing worn at all: no entry to point beside, so the bag page's button itself.
        if (!first) {
            if (list) pointAt(list->getBagPageBtn());
            return false;
        }
        // The rectangle form of pointAt cannot see the node, so the moving window has to be ruled
        // out here.
        if (!settled(first)) return false;
        CCRect rect = GuideView::targetRectOf(first);
        // Moves the spot off the entry, past its width and the shift. An entry at x 100, y 200 and
        // 80 wide gives x 100 + 80 + 30 = 210 and y 200 - 30 = 170.
        rect.origin.x += rect.size.width + kEquipRectShift;
        rect.origin.y -= kEquipRectShift;
        pointAt(rect);
        return false;
    }
    case 4:
        // Waits for the page itself to change, whichever control the player used for it.
        if (forging && forging->getCurPageIndex() == 1) advance();
        return false;
    case 5: {
        if (!forging) return false;
        Forging_equipList* list = forging->getEquipListCCB();
        // The list is sorted before cell 0 is read, so the cell belongs to the new order. A failed
        // sort or an empty list gives null, and the guide then ends without its closing steps.
        CCNode* first = list && list->resortByWeapon() ? list->getCellAtIdx(0) : nullptr;
        if (!first) return true;
        pointAt(first);
        return false;
    }
    case 6:
        // An id above 0 tells that an equipment is chosen; until then the confirm button would
        // have nothing to work on.
        if (forging && forging->getSelectedEquipIid() > 0) pointAt(forging->getConfirmBtn());
        return false;
    case 7:
        if (forging && clickedBy(forging)) pointAt(forging->getCloseBtn());
        return false;
    case 8:
    case 9:
        return menuEnding(8, forging != nullptr);
    default:
        return false;
    }
}

// Steps 3 to 6 of the stove guides: empty the stove, put the article in, compound, take all.
// True when the guide ends for want of the article.
bool stoveSteps(int articleId, int minCount) {
    BaGuaStovePanel* stove = open<BaGuaStovePanel>();
    if (!stove) return false;
    switch (curStep()) {
    // The stove is emptied by the guide itself, without a click from the player.
    case 3:
        stove->getAllBaGuaStoveItems();
        advance();
        return false;
    case 4: {
        // The emptying must show in the bag data first. Articles left in the input would otherwise
        // make step 5 take them for the one the player is to put in.
        if (!stoveInputEmpty()) return false;
        CCNode* cell = stove->getCellAndShowInPage(articleId, minCount);
        if (!cell) return true;
        pointAt(cell);
        return false;
    }
    case 5:
        if (!stoveInputEmpty()) pointAt(stove->getOnceCompoundBtn());
        return false;
    case 6:
        if (!stoveOutputEmpty()) pointAt(stove->getGetAllBtn());
        return false;
    default:
        return false;
    }
}

// The hero's attribute panel on screen: the role window's first tab, or another window that takes
// its part in the tutorial.
struct AttributePanel {
    // Kept apart from the two controls, so the last step of hand levelling can ask for the panel
    // alone.
    bool open = false;
    CCNode* levelUp = nullptr;
    CCNode* close = nullptr;
};

AttributePanel attributePanel() {
    // Two classes bear this name, one in namespace guide and one global. With the using directive
    // above the bare name would be ambiguous, so both are qualified.
    if (guide::PropertyPanel* panel = open<guide::PropertyPanel>()) {
        return {true, panel->getUplevelSpr(), panel->getCloseBtn()};
    }
    ::PropertyPanel* tab = ::PropertyPanel::singleton;
    // The object may exist while it is off screen, hence the isRunning test besides the null test.
    if (tab && tab->isRunning()) return {true, tab->getUplevelSpr(), tab->getCloseBtn()};
    return {};
}

// True ends the guide because there is no tab to point at. A pet window that is not open, or a tab
// whose window still moves, only makes the step wait.
bool developTab(PetView* pets) {
    if (!pets) return false;
    UDTabBar* bar = tabBarAround(nodeOf(pets));
    UDButton* tab = bar ? bar->getTabAtIndex(kPetDevelopTab) : nullptr;
    if (!tab) return true;
    pointAt(tab);
    return false;
}

// The flag picks both the pet and the article: false stands for the fighting pet and the fixed
// article, true for the possession pet and the article named by the trigger entry.
bool petSkillSteps(GuideId id, bool attachedPet) {
    if (!isRunning(id)) return false;
    PetView* pets = open<PetView>();
    PetDevelopView* develop = open<PetDevelopView>();
    // Read anew on each call, so steps 4 and 5 compare the selection with the pet that holds the
    // role now.
    const int petId = attachedPet ? getPetDataMgr()->getPossessionPetID() : getPetDataMgr()->getWarPetID();
    switch (curStep()) {
    case 1:
    case 2:
        menuOpening(kMenuPets);
        return false;
    case 3:
        return developTab(pets);
    case 4:
        if (!develop) return false;
        // With the right pet selected already there is nothing to press; step 5 finds the same
        // selection and passes on the next call.
        if (develop->getSelectedPetId() == petId) {
            advance();
        } else {
            pointAt(develop->getCellByPetId(petId));
        }
        return false;
    case 5:
        if (develop && develop->getSelectedPetId() == petId) advance();
        return false;
    case 6:
        if (develop) pointAt(develop->getSkillPageControl(0));
        return false;
    case 7:
        if (develop) pointAt(develop->getSkillPageControl(1));
        return false;
    case 8:
        if (develop) pointAt(develop->getGoodsCellByArticleId(attachedPet ? triggerKey() : kPetSkillBook));
        return false;
    case 9:
        // Nothing is shown in this step; the click it leads to is awaited in step 10.
        if (develop) advance();
        return false;
    case 10:
        if (develop && clickedBy(develop)) pointAt(develop->getCloseBtn());
        return false;
    case 11:
    case 12:
        // The menu is closed only when neither the pet window nor the development page is open.
        return menuEnding(11, pets || develop);
    default:
        return false;
    }
}

}  // namespace

bool GuideStep::GuideId_skill_1_step() { return skillSteps(kSkill1, 0); }

bool GuideStep::GuideId_skill_2_step() { return skillSteps(kSkill2, 1); }

bool GuideStep::GuideId_forging_1_step() { return forgingSteps(kForging1); }

bool GuideStep::GuideId_forging_2_step() { return forgingSteps(kForging2); }

// Leads from the main page to the quest's row and its detail dialog. The function menu is not
// opened on the way, so there are no menuEnding steps.
bool GuideStep::GuideId_instance_1_step() {
    if (!isRunning(kInstance1)) return false;
    MainUIPage* page = open<MainUIPage>();
    switch (curStep()) {
    case 1:
        if (!page) return false;
        if (page->getIsTeamTaskOpen()) {
            advance();
        } else {
            pointAt(page->getTeamTaskBtn());
        }
        return false;
    case 2: {
        TeamTaskWindow* panel = open<TeamTaskWindow>();
        if (!page || !page->getIsTeamTaskOpen() || !panel) return false;
        if (panel->getCurWinIdx() == 1) {
            advance();
        } else {
            pointAt(panel->getPageSwitch());
        }
        return false;
    }
    case 3: {
        TeamTaskWindow* panel = open<TeamTaskWindow>();
        // Everything is tested again, since the panel may have been closed or switched after step
        // 2. The trigger's key serves as the quest id here.
        if (page && page->getIsTeamTaskOpen() && panel && panel->getCurWinIdx() == 1) {
            pointAt(panel->getCellByTaskId(triggerKey()));
        }
        return false;
    }
    case 4: {
        ActiveDetailDialog* detail = open<ActiveDetailDialog>();
        CCNode* button = detail ? detail->getActionBtn() : nullptr;
        // Visibility needs its own test, because settled() looks only at running actions.
        if (button && button->isVisible()) pointAt(button);
        return false;
    }
    case 5:
        return open<ActiveDetailDialog>() == nullptr;
    default:
        return false;
    }
}

bool GuideStep::GuideId_instance_2_step() {
    if (!isRunning(kInstance2)) return false;
    ActiveView* activities = open<ActiveView>();
    switch (curStep()) {
    case 1:
    case 2:
        listOpening(kListActivities);
        return false;
    case 3:
        if (activities) pointAt(activities->getPageSwitch());
        return false;
    case 4:
        if (activities && activities->getCurPageIndex() == 1) {
            // The quest of the trigger leads to its dungeon's entry.
            const std::string dungeon = taskInstanceId(triggerKey());
            // An empty id leaves the step waiting, and the quest is looked up again on the next
            // call.
            if (!dungeon.empty()) pointAt(activities->getCellByInstanceId(dungeon));
        }
        return false;
    case 5:
        if (ActiveDetailDialog* detail = open<ActiveDetailDialog>()) pointAt(detail->getActionBtn());
        return false;
    case 6:
        return open<ActiveDetailDialog>() == nullptr;
    default:
        return false;
    }
}

bool GuideStep::GuideId_bagua_1_step() {
    if (!isRunning(kBagua1)) return false;
    BaGuaStovePanel* stove = open<BaGuaStovePanel>();
    switch (curStep()) {
    case 1:
    case 2:
        menuOpening(kMenuStove);
        return false;
    case 3:
    case 4:
    case 5:
    case 6:
        // Steps 3 to 6 are the helper's; it is asked for article 11000100 with a count of 2.
        return stoveSteps(kForgingStone, kStoveStoneCount);
    case 7:
        if (stove && stoveOutputEmpty()) pointAt(stove->getRecipeBtn());
        return false;
    case 8:
        // The guide is over as soon as this window opens; the stove and the menu are left as they
        // are.
        return open<MeltingItemsView>() != nullptr;
    default:
        return false;
    }
}

bool GuideStep::GuideId_pet_compose_step() {
    // The composed pet item the bag window pointed at, followed until it leaves the bag.
    static long long s_composedItem = -1;
    if (!isRunning(kPetCompose)) return false;
    BaGuaStovePanel* stove = open<BaGuaStovePanel>();
    BagView* bag = BagView::openedView;
    switch (curStep()) {
    case 1:
    case 2:
        menuOpening(kMenuStove);
        return false;
    case 3:
    case 4:
    case 5:
    case 6:
        // Here the trigger entry names both the article and its count, unlike the fixed pair of
        // the bagua guide.
        return stoveSteps(triggerKey(), triggerValue());
    case 7:
        if (stove && stoveOutputEmpty()) pointAt(stove->getCloseBtn());
        return false;
    case 8:
        // The bag steps begin only after the stove window is gone.
        if (!stove) advance();
        return false;
    case 9: {
        if (!bag || !bag->getBagBox()) return false;
        auto* cell = dynamic_cast<BagItemCell*>(bag->getBagBox()->getCellAndShowInPage(kComposedPetItem, 1));
        // Null stands for a missing item as well as for a cell of another class; either way the
        // guide ends, as there is no item to follow.
        if (!cell) return true;
        // Stored before pointing, since step 10 depends on it. While the window still moves this
        // runs on each call and simply stores the id afresh.
        s_composedItem = cell->getIdentifier();
        pointAt(cell);
        return false;
    }
    case 10:
        // The test goes by the item's own identifier, so another item of the same article in the
        // bag does not hold the guide.
        if (bag && !getBagDataMgr()->isItemInBag(s_composedItem)) pointAt(bag->getCloseBtn());
        return false;
    case 11:
    case 12:
        return menuEnding(11, bag != nullptr);
    default:
        return false;
    }
}

bool GuideStep::GuideId_mall_step() {
    if (!isRunning(kMall)) return false;
    MallPage* mall = open<MallPage>();
    switch (curStep()) {
    case 1:
    case 2:
        listOpening(kListMall);
        return false;
    case 3: {
        if (!mall) return false;
        UDTabBar* bar = tabBarAround(nodeOf(mall));
        UDButton* tab = bar ? bar->getTabAtIndex(1) : nullptr;
        // Without a second tab the goods cannot be reached, so the guide ends instead of waiting.
        if (!tab) return true;
        pointAt(tab);
        return false;
    }
    case 4: {
        // The shop's goods come from the server after the tab is chosen.
        if (!mall || mall->getCurShopPayType() != kGuideShopPayType || !mall->hasFirstShopRow()) return false;
        CCNode* cell = mall->getShopCellByIdx(0, 0);
        if (!cell) return true;
        pointAt(cell);
        return false;
    }
    case 5: {
        GoodsBuyOptBox* box = GoodsBuyOptBox::singleton;
        if (box && box->isRunning()) pointAt(box->getOptButton());
        return false;
    }
    case 6: {
        // The purchase is done once its box is gone; the mall's close button follows.
        GoodsBuyOptBox* box = GoodsBuyOptBox::singleton;
        // Step 5 advances only with the box on screen, so its absence here means that it was
        // closed and not that it has yet to open.
        if (mall && !(box && box->isRunning())) pointAt(mall->getCloseBtn());
        return false;
    }
    case 7:
        return mall == nullptr;
    default:
        return false;
    }
}

bool GuideStep::GuideId_dailyActive_step() {
    if (!isRunning(kDailyActive)) return false;
    // Steps 1 and 2 belong to the helper, which ignores other numbers; step 3 ends the guide once
    // the activities window is open.
    if (curStep() <= 2) {
        listOpening(kListActivities);
        return false;
    }
    return curStep() == 3 && open<ActiveView>() != nullptr;
}

bool GuideStep::GuideId_gang_open_step() {
    if (!isRunning(kGangOpen)) return false;
    if (curStep() <= 2) {
        menuOpening(kMenuGang);
        return false;
    }
    if (curStep() != 3) return false;
    MyGang* gang = open<MyGang>();
    // Either window ends the guide: the first must also report its page open, while for the second
    // being open is enough.
    return (gang && gang->isPageOpen()) || open<MyGang_info>() != nullptr;
}

bool GuideStep::GuideId_pet_fight_step() {
    if (!isRunning(kPetFight)) return false;
    PetView* pets = open<PetView>();
    switch (curStep()) {
    case 1:
    case 2:
        menuOpening(kMenuPets);
        return false;
    case 3:
        if (pets) pointAt(pets->getPetListEntry());
        return false;
    case 4:
        // Shows nothing and passes once the pet window is there; step 5 then deals with the fight
        // button.
        if (pets) advance();
        return false;
    case 5:
        if (!pets) return false;
        // A pet already fighting has nothing left to show here; waiting would hold the guide for good.
        if (getPetDataMgr()->getWarPetID() >= 1) {
            advance();
        } else {
            pointAt(pets->getFightBtn());
        }
        return false;
    case 6:
    case 7:
        // The guide waits for the pet window to be closed before it puts the menu away.
        return menuEnding(6, pets != nullptr);
    default:
        return false;
    }
}

bool GuideStep::GuideId_pet_possession_step() {
    if (!isRunning(kPetPossession)) return false;
    PetView* pets = open<PetView>();
    switch (curStep()) {
    case 1:
    case 2:
        menuOpening(kMenuPets);
        return false;
    case 3: {
        if (!pets) return false;
        PetDataManager* data = getPetDataMgr();
        for (int petId : data->getPetIds()) {
            // The fighting pet is passed over. With pets 3 and 5 and pet 3 fighting, the guide
            // points at 5.
            if (petId == data->getWarPetID()) continue;
            pointAt(pets->getCellByPetId(petId));
            // One pet is enough, even if its cell is not ready: the step then stays and the search
            // runs again on the next call. When the fighting pet is the sole one, nothing is
            // pointed at.
            break;
        }
        return false;
    }
    case 4:
        if (pets) advance();
        return false;
    case 5:
        if (pets) pointAt(pets->getAttachBtn());
        return false;
    case 6:
        // An id above 0 tells that a pet is attached now, so the close button comes after the
        // result and not after the mere click.
        if (pets && getPetDataMgr()->getPossessionPetID() > 0) pointAt(pets->getCloseBtn());
        return false;
    case 7:
    case 8:
        return menuEnding(7, pets != nullptr);
    default:
        return false;
    }
}

bool GuideStep::GuideId_pet_wash_step() {
    if (!isRunning(kPetWash)) return false;
    PetView* pets = open<PetView>();
    PetDevelopView* develop = open<PetDevelopView>();
    switch (curStep()) {
    case 1:
    case 2:
        menuOpening(kMenuPets);
        return false;
    case 3:
        return developTab(pets);
    case 4:
        // Passes at once; the development page is waited for in step 5.
        advance();
        return false;
    case 5:
        if (develop) pointAt(develop->getWashBtn());
        return false;
    case 6:
        if (develop && clickedBy(develop)) pointAt(develop->getCloseBtn());
        return false;
    case 7:
    case 8:
        return menuEnding(7, pets || develop);
    default:
        return false;
    }
}

bool GuideStep::GuideId_pet_skill_1_step() { return petSkillSteps(kPetSkill1, false); }

bool GuideStep::GuideId_pet_skill_2_step() { return petSkillSteps(kPetSkill2, true); }

bool GuideStep::GuideId_hand_levelUp_step() {
    if (!isRunning(kHandLevelUp)) return false;
    const AttributePanel panel = attributePanel();
    switch (curStep()) {
    case 1:
        if (MainUIPage* page = open<MainUIPage>()) pointAt(page->getHeroInfo());
        return false;
    case 2:
        if (panel.open) pointAt(panel.levelUp);
        return false;
    case 3: {
        Hero* hero = Hero::Instance();
        // The hero's level decides, not the click: at 50 the step waits, at 51 it points at the
        // close button. The hero is tested for null before his data is read.
        if (panel.open && hero && hero->getInfo()->getLevel() == kHandLevelUpTarget) pointAt(panel.close);
        return false;
    }
    case 4:
        // Over once neither form of the attribute panel is on screen.
        return !panel.open;
    default:
        return false;
    }
}
