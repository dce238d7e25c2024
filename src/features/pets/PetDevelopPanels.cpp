/*
 * Drives three pet views built from CCB layouts: one shows the star rating and aptitudes, one
 * selects and locks skills, and one levels skills up. In all three, createWithPet loads the
 * layout, which fills the member pointers, and then hands the pet to initWithPet. After that the
 * views keep the pet's id and look the pet up again in PetDataManager. Lock and level-up actions
 * go out as PET_SKILL_NURTURE_REQ messages and change no record here; the display follows
 * notifications observed from onEnter until onExit.
 */
#include "features/pets/PetDevelopPanels.h"

#include <cstdio>

#include "app/Strings.h"
#include "core/CCInteger.h"
#include "core/CCNotificationCenter.h"
#include "features/items/BagDataManager.h"
#include "features/items/ItemIcon.h"
#include "features/pets/PetDataManager.h"
#include "features/pets/PetSkillCell.h"
#include "features/pets/PetSkillInfoView.h"
#include "features/pets/PetStarAction.h"
#include "features/pets/PetText.h"
#include "gfx/CCLabelBMFont.h"
#include "gfx/CCLabelTTF.h"
#include "gfx/CCSpriteFrameCache.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "roles/Hero.h"
#include "ui/AlertView.h"
#include "ui/TagParser.h"
#include "ui/widgets/TagNode.h"
#include "ui/widgets/OutsideLight.h"
#include "ui/widgets/RatioBar.h"
#include "ui/widgets/UDButton.h"
#include "ui/widgets/UDFormatText.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
constexpr const char* kPetText = "petText";
constexpr const char* kSkillInfo = "skillInfo";
constexpr const char* kFullStar = "common_flag_star_full.png";
constexpr const char* kHalfStar = "common_flag_star_half_grey.png";
constexpr const char* kGreyStar = "common_flag_star_grey.png";
constexpr const char* kChosenFrame = "button_2chose_yes.png";
constexpr const char* kOtherFrame = "button_2chose_no.png";
constexpr const char* kLabelFont = "font/font_label.fnt";
constexpr int kStarsPerFull = 10;
constexpr int kStarCount = 5;
// The flag held in a skill record and the operation sent to the server are separate codes. Both
// use 1, for "is locked" and for "lock it", but unlocking is sent as 2, since 0 means level-up in
// the same message.
constexpr int8_t kLocked = 1;
constexpr int8_t kLockOperation = 1;
constexpr int8_t kUnlockOperation = 2;
constexpr int8_t kLevelUpOperation = 0;
const ccColor3B kWhite = {255, 255, 255};
const ccColor3B kYellow = {252, 255, 119};
const ccColor3B kGreen = {113, 250, 115};
const ccColor3B kCyan = {116, 252, 255};
constexpr int kLabelSize = 24;
constexpr int kValueSize = 20;
constexpr int kTextSize = 18;

const char* str(const char* key) { return Strings::shared()->strForKey(key); }
const char* str(const char* key, const std::string& sub) { return Strings::shared()->strForKey(key, sub); }

// Leaves the node as it was when it is null, is not a sprite, or when the frame is not in the
// cache, so callers can pass the result of getChildByTag unchecked.
void replaceFrame(CCNode* node, const char* frameName) {
    auto* sprite = dynamic_cast<CCSprite*>(node);
    CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frameName);
    if (sprite && frame) sprite->setDisplayFrame(frame);
}

// The cell's position in another node's space.
CCPoint placeIn(CCNode* target, CCNode* cell, const CCPoint& offset = CCPoint(0, 0)) {
    // A node's position is given in its parent's coordinates, so the parent does the conversion to
    // world space; a cell without a parent stands in for it. The offset is added before the
    // conversion and is therefore in the parent's units too.
    CCNode* holder = cell->getParent() ? cell->getParent() : cell;
    return target->convertToNodeSpace(holder->convertToWorldSpace(cell->getPosition() + offset));
}

// One "label value" line of the skill texts.
void addLine(std::string& text, const std::string& label, const std::string& value, const ccColor3B& colour) {
    TagParser::addBMFontText(text, kWhite, kLabelSize, label, 0);
    TagParser::addText(text, colour, kValueSize, value);
    TagParser::addChangeLine(text);
}
}  // namespace

namespace petaptitude {
// The server's values are whole int32s: their differences are taken in double, where they fit.
std::string text(const Aptitude& a) {
    // A zero aptitude shows no share instead of dividing by zero.
    const double q = a.qualification;
    // The share is a percentage of the qualification, not of the base: qualification 120 with base
    // 100 gives (120 - 100) / 120 * 100, shown as "100+(16.7%)". A base above the qualification
    // gives a negative share: 80 with base 100 reads "100+(-25.0%)".
    const double share = a.qualification != 0 ? (q - a.base) / q * 100 : 0;
    char buffer[64];
    // Two int32 values yield at most 30 characters in this format, so the buffer holds the whole
    // text; a longer format needs its size checked again.
    std::snprintf(buffer, sizeof buffer, "%d+(%.1f%%)", a.base, static_cast<double>(static_cast<float>(share)));
    return buffer;
}

// Places the qualification between low and high: 100 in a range of 50 to 150 gives (100 - 50) /
// (150 - 50) = 0.5. The result is not clamped here, so a qualification outside the range gives a
// value below 0 or above 1.
float ratio(const Aptitude& a) {
    // A range of zero width would divide by zero; it counts as full once the qualification reaches
    // the bound and as empty below it.
    if (a.high == a.low) return a.qualification >= a.high ? 1.0f : 0.0f;
    return static_cast<float>((static_cast<double>(a.qualification) - a.low) / (static_cast<double>(a.high) - a.low));
}
}  // namespace petaptitude

// --- reset panel

PetDevelop_reset::~PetDevelop_reset() {
    // onExit nulls m_stars after releasing it, so this drops only a reference that onExit has not
    // dropped already.
    if (m_stars) m_stars->release();
}

// Returns null when the layout does not load or the pet is null. The loader is registered before
// createFile asks for the layout under the same class name; the other two views are created in the
// same way.
PetDevelop_reset* PetDevelop_reset::createWithPet(Pet* pet) {
    registerLayoutClass<PetDevelop_resetLoader>(kClassName);
    PetDevelop_reset* panel = createFile(kClassName, kFolder);
    if (!panel || !panel->initWithPet(pet)) return nullptr;
    return panel;
}

bool PetDevelop_reset::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    // The index order strength, intelligence, agility, endurance, spirit is shared by m_texts,
    // m_bars and the array in setAttribute. Changing it in one place alone would put a value
    // beside the wrong attribute.
    CCB_MEMBER_ASSIGN("petIconLayer", CCNode, m_petIconLayer)
    CCB_MEMBER_ASSIGN("petNameLab", CCLabelTTF, m_petNameLab)
    CCB_MEMBER_ASSIGN("starLayer", CCNode, m_starLayer)
    CCB_MEMBER_ASSIGN("strengthText", CCLabelBMFont, m_texts[0])
    CCB_MEMBER_ASSIGN("intelligenceText", CCLabelBMFont, m_texts[1])
    CCB_MEMBER_ASSIGN("agilityText", CCLabelBMFont, m_texts[2])
    CCB_MEMBER_ASSIGN("enduranceText", CCLabelBMFont, m_texts[3])
    CCB_MEMBER_ASSIGN("spiritText", CCLabelBMFont, m_texts[4])
    CCB_MEMBER_ASSIGN("strengthBar", RatioBar, m_bars[0])
    CCB_MEMBER_ASSIGN("intelligenceBar", RatioBar, m_bars[1])
    CCB_MEMBER_ASSIGN("agilityBar", RatioBar, m_bars[2])
    CCB_MEMBER_ASSIGN("enduranceBar", RatioBar, m_bars[3])
    CCB_MEMBER_ASSIGN("spiritBar", RatioBar, m_bars[4])
    return false;
}

// Serves both the first fill and the refresh from petInfoChanged, so it has to work with an icon
// and stars that already exist.
bool PetDevelop_reset::initWithPet(Pet* pet) {
    if (!pet) return false;
    // Must be worked out before m_petId is overwritten on the next line. Only a refresh of the pet
    // already on show animates; switching to another pet draws its values directly.
    const bool animate = m_petId > 0 && m_petId == pet->getId();
    m_petId = pet->getId();
    // The icon is created once and then refilled, so repeated refreshes do not stack icons in the
    // layer.
    if (m_icon) {
        m_icon->initPetIcon(pet, true);
    } else if (m_petIconLayer && (m_icon = ItemIcon::createPetIcon(pet, true))) {
        const CCSize size = m_petIconLayer->getContentSize();
        m_icon->setAnchorPoint(CCPoint(0.5f, 0.5f));
        m_icon->setPosition(CCPoint(size.width / 2, size.height / 2));
        m_petIconLayer->addChild(m_icon);
    }
    if (m_petNameLab) m_petNameLab->setString(pet->getName().c_str());
    // The star byte is unsigned (tenths of a star).
    initStar(static_cast<uint8_t>(pet->getQualificationStar()), animate);
    setAttribute(pet, animate);
    return true;
}

void PetDevelop_reset::initStar(int stars, bool animate) {
    // m_stars exists only between onEnter and onExit. A refresh outside that time falls through to
    // the plain drawing below, even when animation was asked for.
    if (animate && m_stars) {
        if (m_stars->reset(stars)) m_stars->playStarAction();
        return;
    }
    if (!m_starLayer) return;
    // Stars still lighting for the pet shown before would draw over these.
    if (m_stars) m_stars->stop();
    // With 35, full is 3: the children tagged 0 to 2 become full, tag 3 becomes half because 35 %
    // 10 is 5, and tag 4 is grey. With 30 there is no remainder, so tag 3 is grey as well. A
    // remainder of 1 gives the same half star as 9. The layout has to tag its star sprites 0 to 4.
    const int full = stars / kStarsPerFull;
    for (int i = 0; i < kStarCount; ++i) {
        const char* frame = i < full ? kFullStar : (i == full && stars % kStarsPerFull != 0 ? kHalfStar : kGreyStar);
        replaceFrame(m_starLayer->getChildByTag(i), frame);
    }
}

void PetDevelop_reset::setAttribute(Pet* pet, bool animate) {
    using petaptitude::Aptitude;
    // The braces fill Aptitude by position, so the order of the four getters in a row depends on
    // how that type declares its fields, and the order of the rows on the indexes given in
    // onAssignCCBMemberVariable.
    const Aptitude aptitudes[kAttributes] = {
        {pet->getStrengthQualification(), pet->getStrengthQualificationHigh(), pet->getStrengthQualificationLow(),
         pet->getStrengthQualificationA()},
        {pet->getIntelligenceQualification(), pet->getIntelligenceQualificationHigh(),
         pet->getIntelligenceQualificationLow(), pet->getIntelligenceQualificationA()},
        {pet->getAgilityQualification(), pet->getAgilityQualificationHigh(), pet->getAgilityQualificationLow(),
         pet->getAgilityQualificationA()},
        {pet->getEnduranceQualification(), pet->getEnduranceQualificationHigh(), pet->getEnduranceQualificationLow(),
         pet->getEnduranceQualificationA()},
        {pet->getSpiritQualification(), pet->getSpiritQualificationHigh(), pet->getSpiritQualificationLow(),
         pet->getSpiritQualificationA()},
    };
    for (int i = 0; i < kAttributes; ++i) {
        if (m_texts[i]) m_texts[i]->setString(petaptitude::text(aptitudes[i]).c_str());
        if (m_bars[i]) m_bars[i]->setRatio(petaptitude::ratio(aptitudes[i]), animate);
    }
}

void PetDevelop_reset::petInfoChanged(CCObject* payload) {
    // The payload carries the id of the pet that changed. A null payload, another type or another
    // pet's id is ignored, and so is a pet the manager no longer has.
    auto* id = dynamic_cast<CCInteger*>(payload);
    if (!id || id->getValue() != m_petId) return;
    if (Pet* pet = PetDataManager::shared()->getPet(m_petId)) initWithPet(pet);
}

void PetDevelop_reset::onEnter() {
    ccbClass<PetDevelop_reset, petDevelopSegmentView>::onEnter();
    // Created here and not in initWithPet because onExit gives it up: a panel that is put back on
    // stage gets a new one. The panel owns the reference that comes from new.
    if (!m_stars && m_starLayer) m_stars = new PetStarAction(m_starLayer);
    CCNotificationCenter::sharedNotificationCenter()->addObserver(
        this, callfuncO_selector(PetDevelop_reset::petInfoChanged), PetDataManager::kPetInfoChange, nullptr);
}

void PetDevelop_reset::onExit() {
    CCNotificationCenter::sharedNotificationCenter()->removeAllObservers(this);
    if (m_stars) {
        m_stars->stop();  // its running star holds it: stopped, the release deletes it
        m_stars->release();
        m_stars = nullptr;
    }
    ccbClass<PetDevelop_reset, petDevelopSegmentView>::onExit();
}

// --- skill panel

namespace {
const CCPoint kLargeCellAt(267, 270);
const CCPoint kFightGridAt(43, 100);
const CCPoint kAttachGridAt(43, -10);
const CCPoint kGlowOffset(33, 32.5f);
const CCSize kTipSize(350, 410);
constexpr float kTipDx = 85;
constexpr float kTipY = 30;
}  // namespace

PetDevelop_skill::~PetDevelop_skill() {
    if (m_touched) m_touched->release();
    // The grids are children, and the base class lets go of children only after this destructor
    // has run. Without clearing the delegate, a late call from a grid would reach a panel that is
    // already destroyed.
    for (UDPageViewGrid* grid : {m_fightGrid, m_attachGrid}) {
        if (grid) grid->setDelegate(nullptr);
    }
}

PetDevelop_skill* PetDevelop_skill::createWithPet(Pet* pet) {
    registerLayoutClass<PetDevelop_skillLoader>(kClassName);
    PetDevelop_skill* panel = createFile(kClassName, kFolder);
    if (!panel || !panel->initWithPet(pet)) return nullptr;
    return panel;
}

void PetDevelop_skill::onNodeLoaded(CCNode* pNode, CCNodeLoader* pNodeLoader) {
    // Runs while the layout loads, before initWithPet, so the first rebuild already finds the
    // large cell.
    if ((m_largeCell = PetSkillCell::create())) {
        m_largeCell->setDelegate(this);
        m_largeCell->setPosition(kLargeCellAt);
        addChild(m_largeCell);
    }
}

bool PetDevelop_skill::initWithPet(Pet* pet) {
    if (!pet) return false;
    m_petId = pet->getId();
    rebuild();
    return true;
}

// Fetches both lists again, redraws the large cell and the grids, and drops the selection. When
// the pet is gone it returns early and leaves the lists and cells as they are.
void PetDevelop_skill::rebuild() {
    PetDataManager* pets = PetDataManager::shared();
    if (!pets->getPet(m_petId)) return;
    m_fightList = pets->getFightSkillList(m_petId);
    m_attachList = pets->getAttachSkillList(m_petId);
    if (m_largeCell) {
        // The first fight skill belongs to the large cell; the fight grid starts with the second
        // one, as gridCellAtIndex shows.
        if (m_fightList.empty()) m_largeCell->cleanCell();
        else m_largeCell->initWithSkillInfo(m_fightList.front(), true);
    }
    // Each pair holds the address of the member, so a grid created in the loop is stored in the
    // panel and only reloaded on later runs. The delegate is set before the reload because the
    // cells come from this panel's gridCellAtIndex.
    for (auto [grid, at] : {std::pair{&m_fightGrid, kFightGridAt}, std::pair{&m_attachGrid, kAttachGridAt}}) {
        if (!*grid) {
            *grid = UDPageViewGrid::create(1, kGridCells, nullptr, -1, 6, 10);
            if (!*grid) continue;
            (*grid)->setDelegate(this);
            (*grid)->setPosition(at);
            addChild(*grid);
        }
        (*grid)->reloadData();
    }
    clearSelection();
}

void PetDevelop_skill::clearSelection() {
    m_selectSkillId = -1;
    // The panel retains the touched cell, since a reload can take it out of its grid while this
    // pointer remains. The button is hidden while the reference is still held, and the pointer is
    // nulled so that the destructor does not release it a second time.
    if (m_touched) {
        m_touched->hideButton();
        m_touched->release();
        m_touched = nullptr;
    }
    // Only the child list holds the glow, so removing it can destroy it; the pointer has to be
    // cleared along with it, and moveGlow then creates a new one.
    if (m_glow) {
        m_glow->removeFromParentAndCleanup(true);
        m_glow = nullptr;
    }
}

UDPageCell* PetDevelop_skill::gridCellAtIndex(UDPageViewGrid* grid, int index) {
    PetSkillPojo* record = nullptr;
    // Index i of the fight grid shows record i + 1. With three fight skills, index 0 shows record
    // 1, index 1 shows record 2, and index 2 gets an empty cell. Adding 1 on the left, rather than
    // subtracting it from size(), keeps an empty list from wrapping around.
    if (grid == m_fightGrid && index >= 0 && static_cast<size_t>(index) + 1 < m_fightList.size()) {
        record = m_fightList[static_cast<size_t>(index) + 1];
    } else if (grid == m_attachGrid && index >= 0 && static_cast<size_t>(index) < m_attachList.size()) {
        record = m_attachList[static_cast<size_t>(index)];
    }
    UDPageCell* cell = record ? PetSkillCell::create(record, true) : nullptr;
    if (!cell) cell = PetSkillCell::create();
    // The index is what pageCellTouchedForTimes later uses to get from the touched cell back to
    // its record.
    if (cell) cell->setIndex(index);
    return cell;
}

PetSkillPojo* PetDevelop_skill::getSkillById(int id) {
    // An id of zero or less stands for no skill; clearSelection stores -1. The result points into
    // pet->skills, so the callers keep the id and look the record up again when they need it.
    if (id <= 0) return nullptr;
    Pet* pet = PetDataManager::shared()->getPet(m_petId);
    if (!pet) return nullptr;
    for (PetSkillPojo& skill : pet->skills) {
        if (skill.skillId == id) return &skill;
    }
    return nullptr;
}

int PetDevelop_skill::getLockSkillCountByType(int type) {
    Pet* pet = PetDataManager::shared()->getPet(m_petId);
    if (!pet) return 0;
    int count = 0;
    for (const PetSkillPojo& skill : pet->skills) {
        // Records without a positive id are not counted. The type is compared as an unsigned byte,
        // and askLock passes it the same way, so a byte stored as -56 is 200 on both sides.
        if (skill.skillId > 0 && static_cast<uint8_t>(skill.skillType) == type && skill.lockFlag == kLocked) ++count;
    }
    return count;
}

// Names what the button will do, not the present state: a locked skill gets the word for
// unlocking.
std::string PetDevelop_skill::lockWord(const PetSkillPojo& skill) const {
    return skill.lockFlag == kLocked ? str("unLock") : str("buttonLock");
}

void PetDevelop_skill::moveGlow(CCNode* cell, const CCPoint& at) {
    if (!m_glow) {
        m_glow = OutsideLight::create(cell->getContentSize());
        if (!m_glow) return;
        // Order 1 draws the glow above the grids and the large cell, which are added at the
        // default order 0.
        addChild(m_glow, 1);
    }
    m_glow->setPosition(at);
}

void PetDevelop_skill::cellTouchedForTimes(UDPageCell* cell, int times) {
    // The large cell: fight slot 0, with no lock button.
    if (cell != m_largeCell || m_fightList.empty() || m_fightList.front()->skillId <= 0) return;
    // When the large cell was already the touched one, it survives this release because the
    // panel's child list still holds it; the retain below then takes the reference again.
    if (m_touched) {
        m_touched->hideButton();
        m_touched->release();
    }
    m_touched = m_largeCell;
    m_touched->retain();
    m_selectSkillId = m_fightList.front()->skillId;
    // The large cell is a direct child of this panel, so its position needs no conversion: (267,
    // 270) less the offset puts the glow at (234, 237.5).
    moveGlow(cell, cell->getPosition() - kGlowOffset);
    showTip(m_fightList.front(), cell);
}

void PetDevelop_skill::pageCellTouchedForTimes(UDPageViewGrid* grid, UDPageCell* cell, int times) {
    auto* skillCell = dynamic_cast<PetSkillCell*>(cell);
    if (!skillCell || (grid != m_fightGrid && grid != m_attachGrid)) return;
    // A count of 2 goes straight to the lock question for the selected skill; which record the
    // cell shows plays no part here.
    if (times == 2) {
        askLock();
        return;
    }
    const std::vector<PetSkillPojo*>& list = grid == m_fightGrid ? m_fightList : m_attachList;
    // Undoes the shift made in gridCellAtIndex: index 0 of the fight grid is record 1 of the list.
    // A negative index would wrap to a huge value, but the next line tests the sign first and
    // returns before the list is read.
    const size_t record = static_cast<size_t>(cell->getIndex()) + (grid == m_fightGrid ? 1 : 0);
    if (cell->getIndex() < 0 || record >= list.size()) return;
    // Touching the selected skill again keeps the selection and the glow where they are; only the
    // button and the tip are refreshed.
    if (skillCell->getSkillId() > 0 && skillCell->getSkillId() != m_selectSkillId) {
        if (m_touched) {
            m_touched->hideButton();
            m_touched->release();
        }
        m_touched = skillCell;
        m_touched->retain();
        m_selectSkillId = skillCell->getSkillId();
        moveGlow(cell, placeIn(this, cell));
    }
    if (PetSkillPojo* chosen = getSkillById(m_selectSkillId)) skillCell->showButton(lockWord(*chosen), kLabelFont);
    showTip(list[record], cell);
}

void PetDevelop_skill::askLock() {
    PetSkillPojo* skill = getSkillById(m_selectSkillId);
    if (!skill) return;
    // The limit applies to locking only. If skill A is locked and B has the same type, asking for
    // B finds a count of 1 and shows the notice, while asking for A goes on to the unlock
    // question.
    if (skill->lockFlag != kLocked && getLockSkillCountByType(static_cast<uint8_t>(skill->skillType)) != 0) {
        // One locked skill per skill type.
        AlertView::shared()->show(str(kPetText, "lockView"));
        return;
    }
    const std::string word = lockWord(*skill);
    // Kept apart from m_selectSkillId because the selection can move, or be cleared by rebuild,
    // before the question is answered.
    m_lockSkillId = skill->skillId;
    const std::string text = pettext::fill(str(kPetText, "skillLockShow"), {word, word, skill->name});
    AlertView::shared()->show(text.c_str(), this, callfunc_selector(PetDevelop_skill::sendLock), true);
}

void PetDevelop_skill::sendLock() {
    // The skill may have gone while the question was open.
    PetSkillPojo* skill = getSkillById(m_lockSkillId);
    if (!skill || m_petId <= 0) return;
    // Sends 2 when the record is locked now and 1 when it is not. The record itself is left alone;
    // the grids are redrawn when kSkillLock arrives.
    NetworkLogic::send_message(GameMessageFactory::construct_PET_SKILL_NURTURE_REQ(
        m_petId, skill->skillId, skill->lockFlag == kLocked ? kUnlockOperation : kLockOperation));
}

void PetDevelop_skill::showTip(PetSkillPojo* skill, CCNode* cell) {
    // The tip is a child of the PetDevelopView window, not of this panel, so its position is
    // worked out in the window's space. A tip that is still attached is refilled, so moving from
    // skill to skill does not pile up tips.
    CCNode* window = once_singleton<PetDevelopView>::singleton;
    if (!skill || !window || !cell->getParent()) return;
    PetSkillInfoView* tip = once_singleton<PetSkillInfoView>::singleton;
    if (tip && tip->getParent()) {
        tip->initWithPetSkill(skill, kTipSize);
    } else if ((tip = PetSkillInfoView::createWithPetSkill(skill, kTipSize))) {
        window->addChild(tip, 1);
    }
    if (!tip) return;
    // Only the horizontal place follows the cell: one at x 100 in its parent puts the tip at the
    // window position matching x 185. The height is fixed, so the y of the converted point is not
    // used.
    const CCPoint at = window->convertToNodeSpace(cell->getParent()->convertToWorldSpace(CCPoint(cell->getPositionX() + kTipDx, 0)));
    tip->setPosition(CCPoint(at.x, kTipY));
}

// The payload is not read: a change to another pet's skills also rebuilds this panel and clears
// its selection.
void PetDevelop_skill::skillChanged(CCObject* payload) { rebuild(); }

void PetDevelop_skill::lockChanged(CCObject* payload) {
    auto* change = dynamic_cast<Pet_Skill_Change*>(payload);
    if (!change || change->petId != m_petId) return;
    // The cells are built again from the lists already held. Unlike skillChanged, this leaves the
    // selected id and the glow in place.
    for (UDPageViewGrid* grid : {m_fightGrid, m_attachGrid}) {
        if (grid) grid->reloadData();
    }
}

void PetDevelop_skill::onEnter() {
    ccbClass<PetDevelop_skill, petDevelopSegmentView>::onEnter();
    CCNotificationCenter* centre = CCNotificationCenter::sharedNotificationCenter();
    centre->addObserver(this, callfuncO_selector(PetDevelop_skill::lockChanged), PetDataManager::kSkillLock, nullptr);
    centre->addObserver(this, callfuncO_selector(PetDevelop_skill::skillChanged), PetDataManager::kSkillChange, nullptr);
}

void PetDevelop_skill::onExit() {
    CCNotificationCenter::sharedNotificationCenter()->removeAllObservers(this);
    // A question left open after the tab is gone sends nothing.
    if (AlertView* alerts = AlertView::existing()) alerts->removeMsgsForDelegateOrTarget(this);
    ccbClass<PetDevelop_skill, petDevelopSegmentView>::onExit();
}

// --- level-up window

namespace {
const CCPoint kPetRowAt(25, 431);
const CCPoint kLevelGridAt(80, 72);
constexpr int kFightCells = 7;
constexpr int kAttachCells = 6;
}  // namespace

PetDevelop_skillLevelUp::~PetDevelop_skillLevelUp() {
    if (m_grid) m_grid->setDelegate(nullptr);
}

PetDevelop_skillLevelUp* PetDevelop_skillLevelUp::createWithPet(Pet* pet) {
    registerLayoutClass<PetDevelop_skillLevelUpLoader>(kClassName);
    PetDevelop_skillLevelUp* window = createFile(kClassName, kFolder);
    if (!window || !window->initWithPet(pet)) return nullptr;
    return window;
}

bool PetDevelop_skillLevelUp::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                        CCNode* pNode) {
    CCB_MEMBER_ASSIGN("titleLayer", CCNode, m_titleLayer)
    CCB_MEMBER_ASSIGN("skillInfoLayer", CCNode, m_skillInfoLayer)
    CCB_MEMBER_ASSIGN("conditionLayer", CCNode, m_conditionLayer)
    CCB_MEMBER_ASSIGN("skillInfoLab", UDFormatText, m_skillInfoLab)
    CCB_MEMBER_ASSIGN("conditionLab", UDFormatText, m_conditionLab)
    CCB_MEMBER_ASSIGN("maxLevelLab", CCLabelBMFont, m_maxLevelLab)
    CCB_MEMBER_ASSIGN("battleBtn", UDButton, m_battleBtn)
    CCB_MEMBER_ASSIGN("possessionBtn", UDButton, m_possessionBtn)
    CCB_MEMBER_ASSIGN("updataSkillBtn", UDButton, m_updataSkillBtn)
    if (std::string(pMemberVariableName) == "close") {
        // The close button is not stored in a member, so its handler is attached as soon as the
        // layout names it; the other buttons wait for onNodeLoaded.
        if (auto* close = dynamic_cast<UDButton*>(pNode)) {
            close->registerMenuHandler(this, menu_selector(PetDevelop_skillLevelUp::menuCallBack));
        }
        return true;
    }
    return false;
}

void PetDevelop_skillLevelUp::onNodeLoaded(CCNode* pNode, CCNodeLoader* pNodeLoader) {
    for (UDButton* button : {m_battleBtn, m_possessionBtn, m_updataSkillBtn}) {
        if (button) button->registerMenuHandler(this, menu_selector(PetDevelop_skillLevelUp::menuCallBack));
    }
    if (m_battleBtn) m_battleBtn->setZoomWhenTouch(false);
    if (m_possessionBtn) m_possessionBtn->setZoomWhenTouch(false);
    // The level-up conditions live in the manager, so they are requested only while it has none.
    if (!PetDataManager::shared()->getSkillLevelUpConditionList()) {
        NetworkLogic::send_message(GameMessageFactory::construct_PET_SKILL_LEVELUP_DATA_REQ());
    }
    // No pet has been set yet and m_skills is empty, so the button starts disabled; redraw enables
    // it once a skill that can rise is selected.
    if (m_updataSkillBtn) m_updataSkillBtn->setEnabled(isSkillCanLevelUp(), true, true);
}

bool PetDevelop_skillLevelUp::initWithPet(Pet* pet) {
    if (!pet) return false;
    m_petId = pet->getId();
    if (m_petRow) {
        m_petRow->initWithPet(pet);
    } else if ((m_petRow = PetDevelop_petItem::createWithPet(pet))) {
        m_petRow->setPosition(kPetRowAt);
        addChild(m_petRow);
    }
    // The tab chosen earlier survives a call for another pet; any stored value other than
    // kAttachList opens the fight list.
    selectList(m_listKind == kAttachList ? kAttachList : kFightList);
    return true;
}

// Searches only the list on show, so an id from the other tab is not found here.
PetSkillPojo* PetDevelop_skillLevelUp::getSkillById(int id) {
    if (id <= 0) return nullptr;
    for (PetSkillPojo* skill : m_skills) {
        if (skill && skill->skillId == id) return skill;
    }
    return nullptr;
}

PetSkillPojo* PetDevelop_skillLevelUp::selected() { return getSkillById(m_selectSkillId); }

bool PetDevelop_skillLevelUp::isSkillCanLevelUp() {
    PetSkillPojo* skill = selected();
    // Both levels are compared as unsigned bytes, so one stored as -56 counts as 200 and not as
    // less than zero. A skill at its maximum fails the test, which disables the button and blocks
    // the request.
    return skill && m_petId > 0 && static_cast<uint8_t>(skill->skillLevel) < static_cast<uint8_t>(skill->maxLevel);
}

void PetDevelop_skillLevelUp::selectList(int kind) {
    if (kind < kFightList || kind > kAttachList) return;
    m_listKind = kind;
    CCSpriteFrameCache* frames = CCSpriteFrameCache::sharedSpriteFrameCache();
    CCSpriteFrame* chosen = frames->spriteFrameByName(kChosenFrame);
    CCSpriteFrame* other = frames->spriteFrameByName(kOtherFrame);
    if (m_battleBtn && chosen && other) m_battleBtn->setNormalImage(kind == kFightList ? chosen : other);
    if (m_possessionBtn && chosen && other) m_possessionBtn->setNormalImage(kind == kAttachList ? chosen : other);
    if (m_glow) {
        m_glow->removeFromParentAndCleanup(true);
        m_glow = nullptr;
    }
    // The selection belongs to the list being left. It has to be cleared before rebuildList, whose
    // redraw then blanks the texts and disables the level-up button.
    m_selectSkillId = -1;
    rebuildList();
}

void PetDevelop_skillLevelUp::rebuildList() {
    PetDataManager* pets = PetDataManager::shared();
    if (!pets->getPet(m_petId)) return;
    m_skills = m_listKind == kAttachList ? pets->getAttachSkillList(m_petId) : pets->getFightSkillList(m_petId);
    if (!m_grid) {
        m_grid = UDPageViewGrid::create(4, 2, nullptr, -1, 30, 8);
        if (m_grid) {
            m_grid->setDelegate(this);
            m_grid->setPosition(kLevelGridAt);
            addChild(m_grid);
        }
    }
    // m_skills has to be replaced before this reload, because both the number of cells and their
    // contents are taken from it.
    if (m_grid) m_grid->reloadData();
    redraw();
}

int PetDevelop_skillLevelUp::numberOfCellsInPageView(UDPageViewGrid* grid) {
    const int cells = m_listKind == kAttachList ? kAttachCells : kFightCells;
    // The list length limits the grid as well as the fixed maximum: nine fight skills show seven
    // cells, three show three, and an empty list shows none.
    return std::min(cells, static_cast<int>(m_skills.size()));
}

UDPageCell* PetDevelop_skillLevelUp::gridCellAtIndex(UDPageViewGrid* grid, int index) {
    // Here the index is the record number without a shift, since this window has no large cell and
    // the first fight skill sits in the grid with the others.
    if (index < 0 || static_cast<size_t>(index) >= m_skills.size()) return nullptr;
    UDPageCell* cell = PetSkillCell::create(m_skills[static_cast<size_t>(index)], true);
    if (!cell) cell = PetSkillCell::create();
    if (cell) cell->setIndex(index);
    return cell;
}

void PetDevelop_skillLevelUp::pageCellTouchedForTimes(UDPageViewGrid* grid, UDPageCell* cell, int times) {
    auto* skillCell = dynamic_cast<PetSkillCell*>(cell);
    // Cells without a skill and the skill already selected are ignored, so the texts are redrawn
    // only when the selection changes.
    if (!skillCell || skillCell->getSkillId() < 1 || skillCell->getSkillId() == m_selectSkillId) return;
    if (cell->getIndex() < 0 || static_cast<size_t>(cell->getIndex()) >= m_skills.size()) return;
    m_selectSkillId = skillCell->getSkillId();
    if (!m_glow && (m_glow = OutsideLight::create(cell->getContentSize()))) addChild(m_glow, 1);
    if (m_glow) m_glow->setPosition(placeIn(this, cell));
    redraw();
}

// Brings whatever depends on the selection up to date. Without a selected skill the texts are
// emptied, the two layers hidden and the button disabled.
void PetDevelop_skillLevelUp::redraw() {
    PetSkillPojo* skill = selected();
    drawTitle(skill);
    if (m_skillInfoLab) {
        std::string text;
        if (skill) {
            const size_t level = static_cast<uint8_t>(skill->skillLevel);
            // The level indexes ids directly: with five entries, level 4 reads the last one, and
            // level 5 is past the end and shows 0.
            const int coolDown = level < skill->ids.size() ? skill->ids[level] : 0;
            addLine(text, str(kPetText, "needLevel"), std::to_string(skill->requiredLevel) + str("level"), kGreen);
            addLine(text, str(kSkillInfo, "attackType"),
                    str(kPetText, "skillType_" + std::to_string(static_cast<uint8_t>(skill->skillType))), kCyan);
            addLine(text, str(kSkillInfo, "magicCost"), "0", kCyan);
            addLine(text, str(kSkillInfo, "coldTime"), std::to_string(coolDown) + str("second"), kWhite);
            addLine(text, str(kSkillInfo, "skillDes"), skill->description, kWhite);
        }
        m_skillInfoLab->setText(text, false, kTextSize);
    }
    drawConditions(skill);
    if (m_skillInfoLayer) m_skillInfoLayer->setVisible(skill != nullptr);
    if (m_conditionLayer) m_conditionLayer->setVisible(skill != nullptr);
    if (m_maxLevelLab) m_maxLevelLab->setVisible(skill && skill->skillLevel == skill->maxLevel);
    if (m_updataSkillBtn) m_updataSkillBtn->setEnabled(isSkillCanLevelUp(), true, true);
}

void PetDevelop_skillLevelUp::drawTitle(PetSkillPojo* skill) {
    if (!m_titleLayer) return;
    // The old title has to go first, or each selection would draw its name on top of the one
    // before. With no skill the layer is left empty.
    m_titleLayer->removeAllChildrenWithCleanup(true);
    if (!skill) return;
    std::string line;
    TagParser::addText(line, kYellow, kLabelSize, skill->name + str("chinese_mid_dot"));
    TagParser::addText(line, kGreen, kLabelSize, std::to_string(static_cast<uint8_t>(skill->skillLevel)) + str("level"));
    TagParser parser;
    const CCSize size = m_titleLayer->getContentSize();
    if (CCNode* title = parser.makeTag(static_cast<int>(size.width), line, true, 0, 3, "Arial", "ffffff")) {
        title->setAnchorPoint(CCPoint(0.5f, 0.5f));
        title->setPosition(CCPoint(size.width / 2, size.height / 2));
        m_titleLayer->addChild(title);
    }
}

void PetDevelop_skillLevelUp::drawConditions(PetSkillPojo* skill) {
    if (!m_conditionLab) return;
    std::string text;
    // Stays null without a selection, at the maximum level, or when the manager has no entry for
    // this type and level. The text is then empty, and setting it below clears what the label
    // showed before.
    SkillLevelUpData* condition =
        skill && static_cast<uint8_t>(skill->skillLevel) < static_cast<uint8_t>(skill->maxLevel)
            ? PetDataManager::shared()->getSkillLevelUpCondition(skill->skillType, skill->skillLevel)
            : nullptr;
    if (condition) {
        Hero* hero = Hero::Instance();
        const int32_t coins = hero && hero->getInfo() ? hero->getInfo()->getGoldcoin() : 0;
        addLine(text, str(kPetText, "needLevel"), std::to_string(skill->nextRequiredLevel) + str("level"), kGreen);
        // Of the condition's values, value4 is the price in coins, value2 the id of the article
        // needed and value3 how many of it, written as "*3" for three. The player's coins count as
        // 0 while there is no hero or hero info.
        addLine(text, str(kSkillInfo, "needMoney"), std::to_string(condition->value4), kYellow);
        addLine(text, str(kPetText, "curMoney"), std::to_string(coins), kCyan);
        TagParser::addBMFontText(text, kWhite, kLabelSize, str(kSkillInfo, "goodsCost"), 0);
        // An article that cannot be found gives the "noPreSkill" line instead; articleArrived
        // redraws the text once kNewArticle announces that id.
        if (Article* article = BagDataManager::Instance()->getArticleById(condition->value2, true)) {
            TagParser::addText(text, kYellow, kValueSize, article->getName());
            TagParser::addText(text, kGreen, kValueSize, "*" + std::to_string(condition->value3));
        } else {
            TagParser::addText(text, kGreen, kValueSize, str(kSkillInfo, "noPreSkill"));
        }
        TagParser::addChangeLine(text);
    }
    m_conditionLab->setText(text, false, kTextSize);
}

void PetDevelop_skillLevelUp::menuCallBack(CCObject* sender) {
    auto* button = dynamic_cast<CCNode*>(sender);
    if (!button) return;
    switch (button->getTag()) {
        case kTagClose: {
            CCNode* centre = once_singleton<PetDevelopView>::singleton;
            // Removing the window from its parent may drop the last reference while this method is
            // still running. The extra retain keeps the object alive until the final release,
            // after which no member may be touched.
            retain();
            removeFromParentAndCleanup(true);
            if (centre && centre->getParent()) centre->getParent()->setVisible(true);
            release();
            break;
        }
        case kTagLevelUp:
            if (isSkillCanLevelUp()) {
                // The level is not raised here: the texts and the button change when a
                // kSkillChange notification runs skillChanged.
                NetworkLogic::send_message(
                    GameMessageFactory::construct_PET_SKILL_NURTURE_REQ(m_petId, m_selectSkillId, kLevelUpOperation));
            }
            break;
        case kTagFight:
            selectList(kFightList);
            break;
        case kTagAttach:
            selectList(kAttachList);
            break;
        default:
            break;
    }
}

void PetDevelop_skillLevelUp::skillChanged(CCObject* payload) {
    // The selection is kept so the texts follow the new level.
    PetDataManager* pets = PetDataManager::shared();
    if (!pets->getPet(m_petId)) return;
    const int32_t keep = m_selectSkillId;
    // The new records have to be in place before the grid reloads and before redraw looks up the
    // selected id among them. If that skill is no longer in the list, the lookup gives null and
    // the texts are blanked.
    m_skills = m_listKind == kAttachList ? pets->getAttachSkillList(m_petId) : pets->getFightSkillList(m_petId);
    if (m_grid) m_grid->reloadData();
    m_selectSkillId = keep;
    redraw();
}

void PetDevelop_skillLevelUp::articleArrived(CCObject* payload) {
    auto* id = dynamic_cast<CCInteger*>(payload);
    PetSkillPojo* skill = selected();
    if (!id || !skill) return;
    SkillLevelUpData* condition = PetDataManager::shared()->getSkillLevelUpCondition(skill->skillType, skill->skillLevel);
    // Redraws only when the article that arrived is the one the selected skill needs.
    // drawConditions tests the maximum level itself, so this call still shows no conditions for a
    // skill that has reached it.
    if (condition && condition->value2 == id->getValue()) drawConditions(skill);
}

void PetDevelop_skillLevelUp::onEnter() {
    ccbClass<PetDevelop_skillLevelUp, CCSprite>::onEnter();
    CCNotificationCenter* centre = CCNotificationCenter::sharedNotificationCenter();
    centre->addObserver(this, callfuncO_selector(PetDevelop_skillLevelUp::skillChanged), PetDataManager::kSkillChange,
                        nullptr);
    centre->addObserver(this, callfuncO_selector(PetDevelop_skillLevelUp::articleArrived), BagDataManager::kNewArticle,
                        nullptr);
}

void PetDevelop_skillLevelUp::onExit() {
    CCNotificationCenter::sharedNotificationCenter()->removeAllObservers(this);
    ccbClass<PetDevelop_skillLevelUp, CCSprite>::onExit();
}
