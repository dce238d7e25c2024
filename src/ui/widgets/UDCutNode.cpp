/*
 * Sets a clip rectangle around the normal visit of the children and lifts it afterwards.
 */
#include "ui/widgets/UDCutNode.h"

#include "app/GlobalUI.h"

USING_NS_CC;

CCRect UDCutNode::getVisibleRect() { return m_useCustomCut ? m_customCutRect : boundingBox(); }

void UDCutNode::visit() {
    if (!m_useCut || !isVisible()) {
        CCNode::visit();
        return;
    }
    CCRect clip = getVisibleRect();
    // The rectangle's origin is in the parent's space.
    CCNode* space = getParent() ? getParent() : this;
    clip.origin = space->convertToWorldSpace(clip.origin);
    beforeDraw(clip);
    CCNode::visit();
    afterDraw();
}
