/*
 * Shows one pet's skill list as two fixed grids that share a single vector. initSkill stores the
 * list and reloads the grids, which then ask back for their cell counts and cells. A touch takes
 * the reverse path, from cell index to record, and moves the glow before the delegate is told.
 */
#include "features/pets/PetSkill.h"

#include "features/pets/PetDataManager.h"
#include "features/pets/PetSkillCell.h"
#include "ui/widgets/OutsideLight.h"
#include "ui/widgets/UDPageCell.h"

USING_NS_CC;

namespace {
const CCPoint kFightGridAt(80, 140);
const CCPoint kAttachGridAt(80, -20);
}  // namespace

PetSkill::~PetSkill() {
    // The grids may outlive the page in an autorelease pool; they must not call back into it.
    if (m_fightGrid) m_fightGrid->setDelegate(nullptr);
    if (m_attachGrid) m_attachGrid->setDelegate(nullptr);
}

PetSkill* PetSkill::createWithPet(Pet* pet) {
    registerLayoutClass<PetSkillLoader>(kClassName);
    PetSkill* view = createFile(kClassName, kFolder);
    if (!view) return nullptr;
    if (!view->initWithPet(pet)) return nullptr;  // autoreleased: the pool lets it go
    return view;
}

bool PetSkill::initWithPet(Pet* pet) {
    if (!pet) return false;
    m_petId = pet->getId();
    // The address of the pet's own vector is passed on, so nothing is copied and the cells are
    // filled from the live records.
    initSkill(&pet->skills);
    return true;
}

UDPageViewGrid* PetSkill::makeGrid(const CCPoint& at) {
    UDPageViewGrid* grid = UDPageViewGrid::create(kRows, kColumns, nullptr, -1, kGapX, kGapY);
    if (!grid) return nullptr;
    grid->setDelegate(this);
    grid->setPosition(at);
    addChild(grid);
    return grid;
}

void PetSkill::initSkill(std::vector<PetSkillPojo>* list) {
    if (!list) return;
    m_skills = list;
    // Each grid is created once, and a later call only reloads it with the new list. The member
    // must be set before reloadData, because the callbacks recognise a grid by comparing pointers
    // and report 0 cells for an unknown one.
    if (!m_fightGrid) m_fightGrid = makeGrid(kFightGridAt);
    if (!m_attachGrid) m_attachGrid = makeGrid(kAttachGridAt);
    for (UDPageViewGrid* grid : {m_fightGrid, m_attachGrid}) {
        if (!grid) continue;
        grid->reloadData();
        // The two pages are fixed: a swipe must not scroll them.
        grid->setTouchEnabled(false);
    }
}

int PetSkill::numberOfCellsInPageView(UDPageViewGrid* grid) {
    if (grid == m_fightGrid) return kFightCells;
    if (grid == m_attachGrid) return kAttachCells;
    return 0;
}

UDPageCell* PetSkill::gridCellAtIndex(UDPageViewGrid* grid, int index) {
    // The attach grid counts from 0 as well, so its cell 2 is record kFirstAttachSkill + 2.
    const size_t record = static_cast<size_t>(index) + (grid == m_attachGrid ? PetDataManager::kFirstAttachSkill : 0);
    UDPageCell* cell = nullptr;
    // The index needs its own sign test: cast to size_t, -1 plus the attach offset would wrap
    // round to a small, valid-looking record number.
    if (index >= 0 && m_skills && record < m_skills->size()) cell = PetSkillCell::create(&(*m_skills)[record], true);
    // Slots beyond the end of the list get a plain cell, which the touch handler ignores because
    // it is no PetSkillCell.
    if (!cell) cell = UDPageCell::create();
    if (cell) cell->setIndex(index);
    return cell;
}

void PetSkill::pageCellTouchedForTimes(UDPageViewGrid* grid, UDPageCell* cell, int times) {
    auto* skillCell = dynamic_cast<PetSkillCell*>(cell);
    if (!skillCell || skillCell->getSkillId() <= 0) return;
    if (grid != m_fightGrid && grid != m_attachGrid) return;
    // The glow moves only when the selection changes, but the delegate below hears of repeated
    // touches too.
    if (skillCell->getSkillId() != m_selectSkillId) {
        m_selectSkillId = skillCell->getSkillId();
        if (!m_light) {
            m_light = OutsideLight::create(cell->getContentSize());
            if (m_light) addChild(m_light, 1);
        }
        if (m_light) {
            CCNode* holder = cell->getParent() ? cell->getParent() : grid;
            // The cell's position is relative to its parent while the glow is a child of this
            // page, so the point goes through world space.
            m_light->setPosition(convertToNodeSpace(holder->convertToWorldSpace(cell->getPosition())));
        }
    }
    if (!m_delegate || !m_skills) return;
    // The cell holds its index within the grid, so the offset used in gridCellAtIndex is added
    // again.
    const int index = cell->getIndex() + (grid == m_attachGrid ? static_cast<int>(PetDataManager::kFirstAttachSkill) : 0);
    if (index >= 0 && static_cast<size_t>(index) < m_skills->size()) m_delegate->PetSkillSelectCallBack(&(*m_skills)[index]);
}
