/*
 * Builds a cell from a finished line and a background picture stretched to fit it. The requested
 * style picks a row of one table, which gives the picture, the margins, the line's place and the
 * opacity. The line becomes a child of the cell, and a positive lifetime starts a timer that takes
 * the whole cell off its parent.
 */
#include "features/social/ChatBubble.h"

#include <algorithm>

#include "gfx/CCScale9Sprite.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
struct Style {
    const char* frame;
    CCSize grow;      // bubble size = node size + grow
    CCPoint offset;   // where the node stands
    unsigned char opacity;
};
// Indexed by m_style, so the rows must stay in the order of kBubbleStyle.
const Style kStyles[] = {
    {"bubble_right.png", CCSize(40, 20), CCPoint(15, 10), 150},
    {"bubble_left.png", CCSize(40, 20), CCPoint(25, 10), 150},
    {"bubble_up.png", CCSize(20, 30), CCPoint(10, 20), 255},
};
constexpr int kVoiceLineTag = 1;
}  // namespace

ChatBubble* ChatBubble::create(CCNode* node, int style, float seconds) {
    ChatBubble* bubble = new ChatBubble();
    if (bubble->initWithNode(node, style, seconds)) {
        bubble->autorelease();
        return bubble;
    }
    delete bubble;
    return nullptr;
}

bool ChatBubble::initWithNode(CCNode* node, int style, float seconds) {
    if (!node || !ListCell::init()) return false;
    // An unknown style becomes kBubbleUp, which also keeps the table index in range.
    m_style = style >= kBubbleRight && style <= kBubbleUp ? style : kBubbleUp;
    m_seconds = seconds > 0 ? seconds : 0;
    const Style& look = kStyles[m_style];

    const CCSize nodeSize = node->getContentSize();
    CCSize size(nodeSize.width + look.grow.width, nodeSize.height + look.grow.height);
    CCScale9Sprite* back = CCScale9Sprite::createWithSpriteFrameName(look.frame);
    if (back) {
        // Never smaller than the picture itself, or its corners would overlap.
        size.width = std::max(size.width, back->getOriginalSize().width);
        size.height = std::max(size.height, back->getOriginalSize().height);
        back->setPreferredSize(size);
        back->setAnchorPoint(CCPointZero);
        back->setOpacity(look.opacity);
        back->setPosition(m_style == kBubbleUp ? CCPoint(-10, 0) : CCPoint(0, 10));
        addChild(back);
    }
    // Side bubbles are 20 taller than their picture: a 100 x 30 line gives a 140 x 50 picture, if
    // that is not below its original size, and a 140 x 70 cell.
    setContentSize(m_style == kBubbleUp ? size : CCSize(size.width, size.height + 20));

    m_node = node;
    if (m_style == kBubbleUp) {
        node->setAnchorPoint(CCPointZero);
        node->setPosition(look.offset);
    } else {
        node->setAnchorPoint(CCPoint(0, node->getTag() == kVoiceLineTag ? 0.22f : 0.5f));
        node->setPosition(CCPoint(look.offset.x, size.height / 2));
    }
    addChild(node);
    if (m_seconds > 0) scheduleOnce(schedule_selector(ChatBubble::removeSelf), m_seconds);
    return true;
}

void ChatBubble::removeSelf(float dt) { removeFromParentAndCleanup(true); }
