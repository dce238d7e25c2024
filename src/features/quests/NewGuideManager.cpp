/*
 * Picks the tutorial guide a game event calls for, runs it frame by frame and reports it as done.
 * setDefaultState has to come first, since it registers for guide checks. A check then passes
 * conditionTrigger, checkGuide, matchCheck and canStartGuide before startGuide schedules
 * guideingLoop, which calls the guide's step routine. showStep puts the current step on screen,
 * and m_stepCondition holds the last click until the next pass of the loop ends. Completion or the
 * hero's death leads to finishGuide, which sets the guide's bit in m_finished, sends the set and
 * calls stopGuide to undo what startGuide registered.
 */
#include "features/quests/NewGuideManager.h"

#include "net/DataCollectManager.h"
#include "app/Global.h"
#include "core/CCArray.h"
#include "core/CCDirector.h"
#include "core/CCNode.h"
#include "core/CCNotificationCenter.h"
#include "core/CCNumbers.h"
#include "core/CCScheduler.h"
#include "core/ccMacros.h"
#include "features/activities/FirstPayGuideView.h"
#include "features/items/BagDataManager.h"
#include "features/items/NewGoodThingPrompt.h"
#include "features/pets/PetDataManager.h"
#include "features/quests/GuideDataManager.h"
#include "features/quests/guide/GuideView.h"
#include "hud/FeatureLinks.h"
#include "hud/MainMenuPage.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "resources/ResManager.h"
#include "roles/Hero.h"
#include "roles/SkillCenter.h"
#include "ui/UIHandle.h"

USING_NS_CC;

namespace {

// Articles the start conditions ask the bag for.
constexpr int kForgingStone = 11000100;
constexpr int kForgingStoneNext = 11000101;
constexpr int kPetWashItem = 11001700;
constexpr int kPetSkillBook = 11002120;
constexpr int kWeaponPart = 5;

// The function-button tags of a type-2 check and the guide each one opens.
struct ButtonGuide {
    int tag;
    GuideId guide;
};
constexpr ButtonGuide kButtonGuides[] = {{1, 0}, {2, 9}, {4, 4}, {5, 1}, {7, 8}};

// The hero's current level of the skill at that panel index, 0 when not learned: the record keeps
// one byte per index, and an index past them is a skill not learned yet.
int currentSkillLevel(size_t index) {
    Hero* hero = Hero::Instance();
    if (!hero) return 0;
    const std::string& levels = hero->getInfo()->getSkillCurLevels();
    // The cast keeps a byte above 127 positive: 0xC8 reads as 200, where a signed char would give
    // -56.
    return index < levels.size() ? static_cast<unsigned char>(levels[index]) : 0;
}

bool heroIsDead() {
    Hero* hero = Hero::Instance();
    return hero && hero->getInfo()->getState() == NewGuideManager::kDeadState;
}

// A missing element, or one that is not a boxed integer, counts as -1.
int checkParam(CCArray* check, unsigned index) {
    if (index >= check->count()) return -1;
    CCInteger* value = dynamic_cast<CCInteger*>(check->objectAtIndex(index));
    return value ? value->getValue() : -1;
}

int bagCount(int articleId) { return BagDataManager::Instance()->getItemCountByArticleId(articleId); }

bool isGameSceneOpen() {
    Global* global = Global::existing();
    return global && global->getScene();
}

}  // namespace

NewGuideManager::NewGuideManager() {
    // A running guide keeps the main page's windows after entering the game shut.
    featureLinks.guiding = [] {
        NewGuideManager* guides = existing();
        return guides && guides->isGuideing();
    };
}

NewGuideManager::~NewGuideManager() {
    CCNotificationCenter* centre = CCNotificationCenter::sharedNotificationCenter();
    centre->removeObserver(this, kTargetClickNotification);
    centre->removeObserver(this, kGuideCheckNotification);
    if (ResManager* res = ResManager::existing()) res->unCacheFileForName(kGuideSheet);
    setStepCondition(nullptr);
}

bool NewGuideManager::isGuideFinish(GuideId id) const {
    if (id < 0 || id >= kGuideCount) return false;
    // Bit number id stands for the guide: a set of 5, binary 101, has guides 0 and 2 finished. A
    // set of -1 has every bit on, so it reads as all finished.
    return (m_finished >> id) & 1;
}

bool NewGuideManager::isAllGuideFinish() const {
    for (int id = 0; id < kGuideCount; ++id) {
        if (!isGuideFinish(id)) return false;
    }
    return true;
}

bool NewGuideManager::isGuideing() const { return static_cast<unsigned>(m_runningGuide) < kGuideCount; }

void NewGuideManager::setDefaultState(int64_t finished) {
    m_finished = finished;
    CCNotificationCenter* centre = CCNotificationCenter::sharedNotificationCenter();
    // Removed before it is added again, so a second call with a new set does not leave two
    // registrations.
    centre->removeObserver(this, kGuideCheckNotification);
    if (isAllGuideFinish()) {
        ResManager::Instance()->unCacheFileForName(kGuideSheet);
        return;
    }
    ResManager::Instance()->loadIfNotExist(kGuideSheet);
    centre->addObserver(this, callfuncO_selector(NewGuideManager::conditionTrigger), kGuideCheckNotification, nullptr);
}

void NewGuideManager::conditionTrigger(CCObject* object) {
    if (!isGameSceneOpen() || isGuideing()) return;
    Hero* hero = Hero::Instance();
    if (hero && hero->getInfo()->getLevel() > kLastGuideLevel) {
        // Past the tutorial's levels: everything counts as taught, on the server too.
        m_finished = -1;
        NetworkLogic::send_message(GameMessageFactory::construct_TRIGGER_EVENT_OK_REQ(m_finished));
        CCNotificationCenter* centre = CCNotificationCenter::sharedNotificationCenter();
        centre->removeObserver(this, kTargetClickNotification);
        centre->removeObserver(this, kGuideCheckNotification);
        return;
    }
    CCArray* check = dynamic_cast<CCArray*>(object);
    if (check && check->count() > 0) checkGuide(check);
}

void NewGuideManager::checkGuide(CCArray* check) {
    // A dead hero is turned away here because guideingLoop ends a guide on death by finishing it,
    // so one started now would be marked as taught without showing a step.
    if (isGuideing() || !check || check->count() == 0 || heroIsDead()) return;
    int triggerType = checkParam(check, 0);
    int firstParam = checkParam(check, 1);
    int secondParam = checkParam(check, 2);
    CCLog("triggerType:%d", triggerType);
    CCLog("param_1:%d", firstParam);
    CCLog("param_2:%d", secondParam);

    GuideId id = matchCheck(triggerType, firstParam, secondParam);
    if (id == kNoGuide || !canStartGuide(id, secondParam)) return;
    // Starting a guide nobody can drive would hold back quest walking and NPC windows for good.
    if (!GuideStep::hasRoutine(id)) {
        CCLog("guide %d has no step routine, not started", id);
        return;
    }
    startGuide(id);
}

// For the known types, returns at the first entry that has the check's trigger type and, except
// for button checks, its key. Entries with another key are skipped; once the key fits, a finished
// guide or an unmet value ends the search with kNoGuide.
GuideId NewGuideManager::matchCheck(int triggerType, int firstParam, int secondParam) const {
    // The first entry that matches decides the whole check.
    for (const auto& entry : GuideDataManager::Instance()->getTriggerEvents()) {
        if (!entry || entry->getTriggerType() != triggerType) continue;
        GuideId id = entry->getId();
        switch (triggerType) {
        case kTriggerQuestState:
            if (entry->getTriggerKey() != firstParam) continue;
            if (isGuideFinish(id) || entry->getTriggerValue() != secondParam) return kNoGuide;
            return id;
        case kTriggerItemObtained:
            if (entry->getTriggerKey() != firstParam) continue;
            // The value is a minimum: with a value of 3, holding 2 is refused and 3 or more
            // passes. The check's second parameter plays no part in this.
            if (isGuideFinish(id) || bagCount(firstParam) < entry->getTriggerValue()) return kNoGuide;
            return id;
        case kTriggerHeroLevel:
            if (entry->getTriggerKey() != firstParam) continue;
            return isGuideFinish(id) ? kNoGuide : id;
        case kTriggerButtonShown:
            return matchButtonTag(firstParam, secondParam);
        default:
            return kNoGuide;
        }
    }
    // Reached when no entry of the type settled the check. Button guides come from kButtonGuides,
    // so they are matched even when the table has no type-2 entry.
    return triggerType == kTriggerButtonShown ? matchButtonTag(firstParam, secondParam) : kNoGuide;
}

// Needs a first parameter of 0 and an opened main menu view. Tag 2 then gives guide 9, or kNoGuide
// if guide 9 is finished.
GuideId NewGuideManager::matchButtonTag(int firstParam, int buttonTag) const {
    if (firstParam != 0 || !MainMenuPage::openedView) return kNoGuide;
    for (const ButtonGuide& button : kButtonGuides) {
        if (button.tag == buttonTag) return isGuideFinish(button.guide) ? kNoGuide : button.guide;
    }
    return kNoGuide;
}

bool NewGuideManager::canStartGuide(GuideId id, int secondParam) const {
    PetDataManager* pets = PetDataManager::Instance();
    size_t petCount = pets->getPetIds().size();
    switch (id) {
    case 0:
        return currentSkillLevel(1) == 0;
    case 3:
        return currentSkillLevel(2) == 0;
    case 1: {
        BagDataManager* bag = BagDataManager::Instance();
        bool weapon = bag->getEquippedItemOnPart(kWeaponPart) ||
                      !bag->getEquipItemsCountInContainerByPart(kContainerBag, kWeaponPart).empty();
        return weapon && bagCount(kForgingStone) >= 1;
    }
    case 4:
        return bagCount(kForgingStone) >= 2;
    case 5:
        return bagCount(kForgingStoneNext) >= 1;
    case 9:
    case 14:
        return petCount >= 1;
    case 10:
        return petCount >= 1 && bagCount(kPetWashItem) >= 1;
    case 11:
        return petCount >= 1 && bagCount(kPetSkillBook) >= 1;
    case 13:
        // Allows two or more pets, or a single one while no pet is set for war, and in both cases
        // none may be in possession. With one pet that is also the war pet the answer is false.
        return pets->getPossessionPetID() <= 0 && (petCount >= 2 || (petCount == 1 && pets->getWarPetID() <= 0));
    case 16:
        return secondParam != 0;
    default:
        // Guides 2, 6, 7, 8, 12 and 15 land here and start with no further condition.
        CCLog("the triggerGuideId: %d case undefine!", id);
        return true;
    }
}

void NewGuideManager::guideReady() {
    SkillCenter::Instance()->stopAutoAttack();
    if (Hero* hero = Hero::Instance()) {
        MoveManager* walk = hero->getMoveManager();
        if (walk->isMoving()) walk->stopMove();
    }
    if (UIHandle* root = UIHandle::existing()) root->closeViews();
    if (NewGoodThingPrompt* prompt = NewGoodThingPrompt::singleton) prompt->onExitView();
    if (FirstPayGuideView* firstPay = FirstPayGuideView::singleton) firstPay->onExitView();
}

// Makes no test of the finished set or of canStartGuide, so a direct caller can replay a finished
// guide; finishGuide then sends nothing.
void NewGuideManager::startGuide(GuideId id) {
    if (isGuideing()) return;
    // Done before m_runningGuide is set, so whatever reacts to the closing windows still sees no
    // guide running.
    guideReady();
    m_runningGuide = id;
    m_curStep = 1;
    // An id beyond the seventeen never runs: nothing to observe or drive for it.
    if (!isGuideing()) return;
    CCNotificationCenter::sharedNotificationCenter()->addObserver(
        this, callfuncO_selector(NewGuideManager::stepCondition), kTargetClickNotification, nullptr);
    CCDirector::sharedDirector()->getScheduler()->scheduleSelector(schedule_selector(NewGuideManager::guideingLoop),
                                                                   this, 0, false);
    CCLog("start guide: %d", id);
}

void NewGuideManager::guideingLoop(float seconds) {
    if (!isGuideing()) return;
    // Death counts as finishing, so the guide's bit is set even with steps left and checks do not
    // offer it again.
    if (heroIsDead()) {
        finishGuide();
        return;
    }
    GuideId id = m_runningGuide;
    bool complete = GuideStep::runStep(id);
    // The routine may have ended the guide itself; then there is no step left to report.
    if (isGuideing() && (m_reportedStep == kNoReportedStep || m_curStep > m_reportedStep)) {
        m_reportedStep = m_curStep;
        DataCollectManager::Instance()->sendDataCollect(DataCollectManager::kOperationGuide,
                                                         DataCollectManager::kDataTypeGuide, m_curStep, id);
    }
    // Each posted click is seen by exactly one pass of the routine.
    setStepCondition(nullptr);
    // If the routine has already stopped the guide, finishGuide finds none running and does
    // nothing.
    if (complete) finishGuide();
}

void NewGuideManager::finishGuide() {
    if (isGuideing() && !isGuideFinish(m_runningGuide)) {
        // The bit has to be set before stopGuide clears the id. Finishing guide 4 on a set of 5
        // gives 5 | 16 = 21, and that whole set is what gets sent.
        m_finished |= int64_t{1} << m_runningGuide;
        NetworkLogic::send_message(GameMessageFactory::construct_TRIGGER_EVENT_OK_REQ(m_finished));
    }
    stopGuide();
}

// Ends the guide without marking it, so called on its own it leaves the guide open to a later
// check.
void NewGuideManager::stopGuide() {
    if (!isGuideing()) return;
    // Cleared first, so code called by closeView or by the finish notification already sees no
    // guide, and a nested stopGuide returns at once.
    m_runningGuide = kNoGuide;
    CCNotificationCenter::sharedNotificationCenter()->removeObserver(this, kTargetClickNotification);
    CCDirector::sharedDirector()->getScheduler()->unscheduleSelector(schedule_selector(NewGuideManager::guideingLoop),
                                                                     this);
    if (GuideView* view = GuideView::existing()) view->closeView();
    CCNotificationCenter::sharedNotificationCenter()->postNotification(kGuideFinishNotification, this);
    // Left at an old step such as 6, this would keep steps 1 to 6 of the next guide from being
    // reported.
    m_reportedStep = kNoReportedStep;
}

std::optional<GuideStepShow> NewGuideManager::prepareStep(GuideStepShow show) const {
    if (!isGuideing()) return std::nullopt;
    TriggerEventInfo* entry = GuideDataManager::Instance()->getTriggerEventInfoById(m_runningGuide);
    if (!entry) return std::nullopt;
    GuideTalkMap talk = parseGuideTalk(entry->getTriggerTalk());
    auto lines = talk.find(m_curStep);
    // A step with no talk of its own is still shown, with the lines left empty.
    if (lines != talk.end()) show.lines = lines->second;
    switch (entry->getGuideType()) {
    case 1:
        show.viewType = kGuideTypeUndimmed;
        break;
    case 2:
        // Dimmed until the entry's step count, then open.
        show.viewType = m_curStep >= entry->getStepCount() ? kGuideTypeUndimmed : kGuideTypeDimmed;
        break;
    default:
        show.viewType = kGuideTypeDimmed;
        break;
    }
    return show;
}

std::optional<GuideStepShow> NewGuideManager::prepareStep(CCNode* node, GuideArrowDir dir,
                                                          const CCPoint& anchor) const {
    if (!node) return std::nullopt;
    GuideStepShow show;
    show.node = node;
    show.dir = dir;
    show.anchor = anchor;
    return prepareStep(show);
}

std::optional<GuideStepShow> NewGuideManager::prepareStep(const CCRect& rect, GuideArrowDir dir,
                                                          const CCPoint& anchor) const {
    GuideStepShow show;
    show.rect = rect;
    show.dir = dir;
    show.anchor = anchor;
    return prepareStep(show);
}

// Reuses the open guide view by feeding it the new step and creates one only when there is none.
// False also covers a view that could not be set up.
bool NewGuideManager::showStep(CCNode* node, GuideArrowDir dir, const CCPoint& anchor) {
    std::optional<GuideStepShow> show = prepareStep(node, dir, anchor);
    if (!show) return false;
    if (GuideView* view = GuideView::existing()) {
        return view->initWithData(show->lines, node, show->viewType, dir, anchor);
    }
    return GuideView::createWithData(show->lines, node, show->viewType, dir, anchor) != nullptr;
}

bool NewGuideManager::showStep(const CCRect& rect, GuideArrowDir dir, const CCPoint& anchor) {
    std::optional<GuideStepShow> show = prepareStep(rect, dir, anchor);
    if (!show) return false;
    if (GuideView* view = GuideView::existing()) {
        return view->initWithData(show->lines, rect, show->viewType, dir, anchor);
    }
    return GuideView::createWithData(show->lines, rect, show->viewType, dir, anchor) != nullptr;
}

void NewGuideManager::stepCondition(CCObject* object) { setStepCondition(object); }

void NewGuideManager::setStepCondition(CCObject* object) {
    // Retained before the old one is released: if the same object comes in again with this as its
    // only reference, the count goes 1, 2, 1 instead of reaching 0.
    if (object) object->retain();
    if (m_stepCondition) m_stepCondition->release();
    m_stepCondition = object;
}
