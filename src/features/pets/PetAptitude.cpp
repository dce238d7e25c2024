/*
 * Fills the aptitude page of one pet: a growth number on top and, for each of five attributes, a
 * text and a bar. The layout reader supplies the labels and bars, then initWithPet reads the pet
 * once and passes its numbers through the two petaptitude functions. The page keeps no pointer to
 * the pet, so later changes need another initWithPet call.
 */
#include "features/pets/PetAptitude.h"

#include <algorithm>
#include <cstdio>

#include "gfx/CCLabelBMFont.h"
#include "ui/widgets/RatioBar.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace petaptitude {

// With q = 120 and a = 100 the share is 20 / 120, giving "100+(16.7%)". When a is above q the
// share turns negative: q = 100 and a = 120 give "120+(-20.0%)".
std::string text(int32_t q, int32_t a) {
    // The server's values are not checked: an aptitude of 0 would divide by zero.
    const double share = q > 0 ? (static_cast<double>(q) - a) / q * 100.0 : 0.0;
    char out[64];
    std::snprintf(out, sizeof out, "%d+(%.1f%%)", a, share);
    return out;
}

float ratio(int32_t q, int32_t high, int32_t low) {
    // Also keeps the division below from meeting a zero or negative span. With high and low both
    // 50, a q of 50 fills the bar and 49 leaves it empty.
    if (high <= low) return q >= high ? 1.0f : 0.0f;
    // Each operand becomes a double before subtracting, so distant int32_t values cannot overflow.
    // For low 1000 and high 2000, a q of 1500 gives 0.5, and 2300 gives 1.3, which the clamp cuts
    // to 1.
    const double r = (static_cast<double>(q) - low) / (static_cast<double>(high) - low);
    return static_cast<float>(std::clamp(r, 0.0, 1.0));
}

}  // namespace petaptitude

PetAptitude* PetAptitude::createWithPet(Pet* pet) {
    registerLayoutClass<PetAptitudeLoader>(kClassName);
    PetAptitude* page = createFile(kClassName, kFolder);
    if (!page || !page->initWithPet(pet)) return nullptr;  // autoreleased: the pool lets it go
    return page;
}

bool PetAptitude::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    CCB_MEMBER_ASSIGN("perception", CCLabelBMFont, m_perception)
    CCB_MEMBER_ASSIGN("strengthText", CCLabelBMFont, m_strengthText)
    CCB_MEMBER_ASSIGN("intelligenceText", CCLabelBMFont, m_intelligenceText)
    CCB_MEMBER_ASSIGN("agilityText", CCLabelBMFont, m_agilityText)
    CCB_MEMBER_ASSIGN("enduranceText", CCLabelBMFont, m_enduranceText)
    CCB_MEMBER_ASSIGN("spiritText", CCLabelBMFont, m_spiritText)
    CCB_MEMBER_ASSIGN("strengthBar", RatioBar, m_strengthBar)
    CCB_MEMBER_ASSIGN("intelligenceBar", RatioBar, m_intelligenceBar)
    CCB_MEMBER_ASSIGN("agilityBar", RatioBar, m_agilityBar)
    CCB_MEMBER_ASSIGN("enduranceBar", RatioBar, m_enduranceBar)
    CCB_MEMBER_ASSIGN("spiritBar", RatioBar, m_spiritBar)
    return false;
}

void PetAptitude::onNodeLoaded(CCNode* pNode, CCNodeLoader* pNodeLoader) {
    for (CCNode* member : {static_cast<CCNode*>(m_perception), static_cast<CCNode*>(m_strengthText),
                           static_cast<CCNode*>(m_intelligenceText), static_cast<CCNode*>(m_agilityText),
                           static_cast<CCNode*>(m_enduranceText), static_cast<CCNode*>(m_spiritText),
                           static_cast<CCNode*>(m_strengthBar), static_cast<CCNode*>(m_intelligenceBar),
                           static_cast<CCNode*>(m_agilityBar), static_cast<CCNode*>(m_enduranceBar),
                           static_cast<CCNode*>(m_spiritBar)}) {
        // CCAssert does nothing in builds without COCOS2D_DEBUG, which is why initWithPet still
        // tests each pointer before using it.
        CCAssert(member, kMissingMember);
    }
}

bool PetAptitude::initWithPet(Pet* pet) {
    if (!pet) return false;
    char perception[32];
    // The label called perception shows the growth limit, stored in thousandths: 2500 becomes
    // "2.5".
    std::snprintf(perception, sizeof perception, "%.1f", pet->getGrowUpperLimit() / 1000.0);
    if (m_perception) m_perception->setString(perception);
    struct Row {
        CCLabelBMFont* text;
        RatioBar* bar;
        int32_t q, a, high, low;
    };
    // Each row gives q, a, high, low in that order. All four are int32_t, so a swapped pair
    // compiles and shows up only as wrong numbers.
    const Row rows[] = {
        {m_strengthText, m_strengthBar, pet->getStrengthQualification(), pet->getStrengthQualificationA(),
         pet->getStrengthQualificationHigh(), pet->getStrengthQualificationLow()},
        {m_intelligenceText, m_intelligenceBar, pet->getIntelligenceQualification(),
         pet->getIntelligenceQualificationA(), pet->getIntelligenceQualificationHigh(),
         pet->getIntelligenceQualificationLow()},
        {m_agilityText, m_agilityBar, pet->getAgilityQualification(), pet->getAgilityQualificationA(),
         pet->getAgilityQualificationHigh(), pet->getAgilityQualificationLow()},
        {m_enduranceText, m_enduranceBar, pet->getEnduranceQualification(), pet->getEnduranceQualificationA(),
         pet->getEnduranceQualificationHigh(), pet->getEnduranceQualificationLow()},
        {m_spiritText, m_spiritBar, pet->getSpiritQualification(), pet->getSpiritQualificationA(),
         pet->getSpiritQualificationHigh(), pet->getSpiritQualificationLow()},
    };
    for (const Row& row : rows) {
        if (row.text) row.text->setString(petaptitude::text(row.q, row.a).c_str());
        if (row.bar) row.bar->setRatio(petaptitude::ratio(row.q, row.high, row.low), false);
    }
    return true;
}
