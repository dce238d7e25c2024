/*
 * Tests a touch in the panel's own coordinates: the result is true for a hit on the head child or
 * anywhere in the panel, while the flag is true for the head alone.
 */
#include "ui/widgets/PanelStyleOne.h"

USING_NS_CC;

bool PanelStyleOne::checkTouchInHeadOrClose(CCTouch* touch, CCNode* node) {
    m_inHeadOrClose = false;
    if (!touch || !node) return false;
    const CCPoint p = node->convertTouchToNodeSpace(touch);
    if (CCNode* head = node->getChildByTag(kHeadTag)) {
        if (head->boundingBox().containsPoint(p)) {
            m_inHeadOrClose = true;
            return true;
        }
    }
    const CCSize size = node->getContentSize();
    return CCRect(0, 0, size.width, size.height).containsPoint(p);
}
