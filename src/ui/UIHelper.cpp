/*
 * Hit-tests touches, looks up sprite frames and places popup panels beside the node they describe.
 * Both placement functions take the anchor node's centre in world space, choose a side from the
 * half of the screen it lies in, limit the result, and set the anchor point together with the
 * position. They share no state and read the panel's current size, scale and parent, so those must
 * be final before the call.
 */
#include "ui/UIHelper.h"

#include <algorithm>
#include <cmath>

#include "core/CCDirector.h"
#include "core/CCNode.h"
#include "core/CCTouch.h"
#include "gfx/CCSpriteFrameCache.h"

USING_NS_CC;

// The bounding box is measured in the parent's space, hence the conversion; a node without a
// parent is tested against the touch location as it is.
bool touchInSelf(CCNode* node, CCTouch* touch) {
    if (!node || !touch) return false;
    CCPoint p = touch->getLocation();
    if (CCNode* parent = node->getParent()) p = parent->convertToNodeSpace(p);
    return node->boundingBox().containsPoint(p);
}

CCPoint sizeToCenter(const CCSize& size) { return CCPoint(size.width / 2, size.height / 2); }

CCSpriteFrame* getSpriteFrame(const char* name) {
    if (!name) return nullptr;
    return CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name);
}

std::string constNameInt(int value) { return std::to_string(value); }

namespace {
// A mirrored node has a negative scale, so the absolute value keeps its size positive.
CCSize scaledSize(CCNode* node) {
    const CCSize& size = node->getContentSize();
    return CCSize(size.width * std::fabs(node->getScaleX()), size.height * std::fabs(node->getScaleY()));
}

// Uses the unscaled size because convertToWorldSpace applies the node's scale itself.
CCPoint worldCentre(CCNode* node) {
    const CCSize& size = node->getContentSize();
    return node->convertToWorldSpace(CCPoint(size.width / 2, size.height / 2));
}

constexpr float kCentreMargin = 15;
}  // namespace

void ccnode_adjust_postion(CCNode* node, CCNode* anchorNode, const CCRect& margins) {
    if (!node || !anchorNode) return;
    CCSize win = CCDirector::sharedDirector()->getWinSize();
    CCSize size = scaledSize(node);
    CCSize anchorSize = scaledSize(anchorNode);
    CCPoint centre = worldCentre(anchorNode);
    bool right = centre.x > win.width / 2;
    bool top = centre.y > win.height / 2;

    // The panel's near edge lies a third of the anchor's size from its centre, so it overlaps the
    // anchor a little. With the centre at x 700 in a 960-wide window and an anchor 90 wide, the
    // panel's right edge goes to 670.
    float x = right ? centre.x - anchorSize.width / 3 : centre.x + anchorSize.width / 3;
    float y = top ? centre.y - anchorSize.height / 3 : centre.y + anchorSize.height / 3;
    // Only the side the panel grows towards is limited: a panel hung by its right edge needs its
    // width plus the left margin to the left of x.
    x = right ? std::max(x, size.width + margins.origin.x) : std::min(x, win.width - size.width - margins.size.width);
    y = top ? std::max(y, size.height + margins.origin.y) : std::min(y, win.height - size.height - margins.size.height);

    node->setAnchorPoint(CCPoint(right ? 1 : 0, top ? 1 : 0));
    CCPoint target(x, y);
    if (CCNode* parent = node->getParent()) target = parent->convertToNodeSpace(target);
    node->setPosition(target);
}

void ccnode_adjust_postion_center(CCNode* node, CCNode* anchorNode, const CCRect& rect) {
    if (!node || !anchorNode) return;
    CCNode* parent = node->getParent();
    CCSize win = CCDirector::sharedDirector()->getWinSize();
    CCPoint world = worldCentre(anchorNode);
    bool rightOfAnchor = world.x <= win.width / 2;
    CCPoint centre = parent ? parent->convertToNodeSpace(world) : world;
    CCSize size = scaledSize(node);
    CCSize anchorSize = scaledSize(anchorNode);
    CCSize room = parent ? parent->getContentSize() : win;

    float x = rightOfAnchor ? centre.x + anchorSize.width / 2 : centre.x - anchorSize.width / 2;
    if (rightOfAnchor) {
        // The later limit wins, so a panel too wide for the parent keeps the edge nearest the
        // anchor's side inside. With room 400 and width 380, the first line gives at most 5 and
        // the second raises it to 15.
        x = std::min(x, room.width - kCentreMargin - size.width);
        x = std::max(x, kCentreMargin);
    } else {
        x = std::max(x, kCentreMargin + size.width);
        x = std::min(x, room.width - kCentreMargin);
    }
    // Level with the anchor, pushed down or up to stay inside the parent; centred when too tall.
    float low = kCentreMargin + size.height / 2;
    float high = room.height - kCentreMargin - size.height / 2;
    // std::clamp requires low <= high, so the too-tall case is split off first: room 600 and
    // height 580 give 305 and 295, and the panel is centred at 300.
    float y = low > high ? room.height / 2 : std::clamp(centre.y, low, high);

    // The position must refer to the anchor point set next, not to the lower left corner.
    node->ignoreAnchorPointForPosition(false);
    node->setAnchorPoint(CCPoint(rightOfAnchor ? 0 : 1, 0.5f));
    node->setPosition(CCPoint(x, y));
}
