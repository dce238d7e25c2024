/*
 * Builds the attribute page from its layout and writes one pet's values into it as text. Reading
 * the layout binds the labels by name and then checks them, both driven by the PET_BASE_LABELS
 * list; initWithPet runs after that and fills them. The page keeps no link to the pet, so later
 * changes show only after another initWithPet call.
 */
#include "features/pets/PetBase.h"

#include <cstdio>
#include <string>

#include "gfx/CCLabelBMFont.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
// A label the layout did not supply is skipped, so the remaining values still appear.
void show(CCLabelBMFont* label, const std::string& text) {
    if (label) label->setString(text.c_str());
}

// Low 12 and high 18 read "12-18".
std::string range(int32_t low, int32_t high) { return std::to_string(low) + "-" + std::to_string(high); }
}  // namespace

PetBase* PetBase::createWithPet(Pet* pet) {
    // Must come before createFile, since the reader can build a PetBase node only once its class
    // is registered.
    registerLayoutClass<PetBaseLoader>(kClassName);
    PetBase* page = createFile(kClassName, kFolder);
    if (!page || !page->initWithPet(pet)) return nullptr;  // autoreleased: the pool lets it go
    return page;
}

bool PetBase::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
#define PET_BASE_ASSIGN(NAME, MEMBER) CCB_MEMBER_ASSIGN(NAME, CCLabelBMFont, m_##MEMBER)
    PET_BASE_LABELS(PET_BASE_ASSIGN)
#undef PET_BASE_ASSIGN
    return false;
}

void PetBase::onNodeLoaded(CCNode* pNode, CCNodeLoader* pNodeLoader) {
#define PET_BASE_CHECK(NAME, MEMBER) CCAssert(m_##MEMBER, kMissingMember);
    PET_BASE_LABELS(PET_BASE_CHECK)
#undef PET_BASE_CHECK
}

bool PetBase::initWithPet(Pet* pet) {
    // Leaves before any label is touched; createWithPet then returns null as well.
    if (!pet) return false;
    show(m_Strength, std::to_string(pet->getStrength()));
    show(m_Agility, std::to_string(pet->getAgility()));
    show(m_Spirit, std::to_string(pet->getSpirit()));
    show(m_Intelligence, std::to_string(pet->getIntelligence()));
    show(m_Endurance, std::to_string(pet->getEndurance()));
    char grow[32];
    // Growth is held in thousandths and shown with one decimal: 1460 becomes 1.46 and reads "1.5".
    // Dividing by 1000.0 and not 1000 keeps the fraction.
    std::snprintf(grow, sizeof grow, "%.1f", pet->getGrow() / 1000.0);
    show(m_Grow, grow);
    show(m_PhyAtk, range(pet->getPhyAtkLow(), pet->getPhyAtkHigh()));
    show(m_PhyDef, std::to_string(pet->getPhyDef()));
    show(m_PhyCrit, std::to_string(pet->getPhyCrit()));
    show(m_PhyHit, std::to_string(pet->getPhyHit()));
    show(m_PhyDodge, std::to_string(pet->getPhyDodge()));
    show(m_MagicAtk, range(pet->getMagicAtkLow(), pet->getMagicAtkHigh()));
    show(m_MagicDef, std::to_string(pet->getMagicDef()));
    show(m_MagicCrit, std::to_string(pet->getMagicCrit()));
    show(m_MagicHit, std::to_string(pet->getMagicHit()));
    show(m_MagicDodge, std::to_string(pet->getMagicDodge()));
    return true;
}
