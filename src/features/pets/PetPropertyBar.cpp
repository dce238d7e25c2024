/*
 * Writes four numbers into a layout row and sizes a bar to match, all in one call to initWithData.
 * The layout loader binds the labels and the bar first; a control that is missing is skipped and
 * the rest are still filled.
 */
#include "features/pets/PetPropertyBar.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "gfx/CCScale9Sprite.h"
#include "ui/widgets/StrokeLabel.h"

USING_NS_CC;
USING_NS_CC_EXT;

bool PetPropertyBar::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    CCB_MEMBER_ASSIGN("minValue", StrokeLabel, m_minValue)
    CCB_MEMBER_ASSIGN("maxValue", StrokeLabel, m_maxValue)
    CCB_MEMBER_ASSIGN("A_value", StrokeLabel, m_aValue)
    CCB_MEMBER_ASSIGN("B_value", StrokeLabel, m_bValue)
    CCB_MEMBER_ASSIGN("bar", CCScale9Sprite, m_bar)
    return false;
}

void PetPropertyBar::onNodeLoaded(CCNode* pNode, CCNodeLoader* pNodeLoader) {
    CCAssert(m_minValue, kMissingMember);
    CCAssert(m_maxValue, kMissingMember);
    CCAssert(m_aValue, kMissingMember);
    CCAssert(m_bValue, kMissingMember);
    CCAssert(m_bar, kMissingMember);
}

void PetPropertyBar::initWithData(int min, int max, int a, int b) {
    if (m_minValue) m_minValue->setString(std::to_string(min).c_str());
    if (m_maxValue) m_maxValue->setString(std::to_string(max).c_str());
    if (m_aValue) m_aValue->setString(std::to_string(a).c_str());
    char bonus[24];
    std::snprintf(bonus, sizeof bonus, "(+%d)", b);
    if (m_bValue) m_bValue->setString(bonus);

    const CCSize size = getContentSize();
    double width = 0;
    // With min and max not negative and a at least min, neither subtraction below can overflow an
    // int. Other input hides the bar but still shows the numbers.
    if (a >= min && max >= 0 && min >= 0) {
        if (max == min) {
            // Equal ends would divide by zero, so the bar is simply full.
            width = size.width;
        } else {
            // In doubles: (a - min) * W * 1000 overflows int for large values.
            width = static_cast<double>(a - min) * size.width * 1000.0 / static_cast<double>(max - min) / 1000.0;
            // max below min makes the span negative; nothing is shown then.
            width = std::min<double>(width, size.width);
            // In a row 200 wide from 100 to 200, a value of 150 gives 100, 300 is cut to 200, and
            // 101 gives 2, raised to 15. A value equal to min stays at 0 and hides the bar.
            if (width > 0) width = std::max<double>(width, kMinBarWidth);
        }
    }
    if (!m_bar) return;
    m_bar->setVisible(width > 0);
    if (width > 0) m_bar->setContentSize(CCSize(static_cast<float>(width), size.height));
}
