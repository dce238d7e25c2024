/*
 * Turns key presses into a number and reports it to the target after each one. In auto mode digits
 * build up in m_value; otherwise the pressed key's tag becomes the value as it is, without the
 * upper limit.
 */
#include "ui/widgets/keyboard_number.h"

#include <limits>
#include <string>

#include "ui/widgets/UDButton.h"

USING_NS_CC;

bool keyboard_number::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    if (std::string(pMemberVariableName) != kKeyMember) return false;
    UDButton* key = dynamic_cast<UDButton*>(pNode);
    if (!key) {
        ccb::logWrongMember(kKeyMember, "UDButton", pNode, __FUNCTION__, __LINE__);
        return false;
    }
    key->registerMenuHandler(this, menu_selector(keyboard_number::touch_UDButton_call_back));
    return true;
}

void keyboard_number::touch_UDButton_call_back(CCObject* sender) {
    CCNode* key = dynamic_cast<CCNode*>(sender);
    if (!key) return;
    const int tag = key->getTag();
    int64_t value;
    if (!m_auto) {
        value = tag;
    } else if (tag >= 0) {
        // Saturate rather than overflow; the upper bound cuts it down next.
        constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
        // The test comes before the multiplication, as signed overflow is undefined. With 12 held,
        // key 3 gives 123.
        value = m_value > (kMax - tag) / 10 ? kMax : m_value * 10 + tag;
    } else {
        // Integer division drops the last digit: 123, 12, 1, 0.
        value = m_value > 0 ? m_value / 10 : 0;
    }
    // At the default limit, 999999 followed by 9 is cut to 1000000.
    if (m_auto && value > m_limitMax) value = m_limitMax;
    m_value = value;
    if (CCObject* target = m_target.get(); target && m_callback) (target->*m_callback)(this, m_value);
}
