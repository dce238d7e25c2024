// A speech bubble around a laid-out line: in private windows (right for the hero, left for the
// partner) and over a role's head (up). It can remove itself after a while.
#pragma once
#include "ui/widgets/ListCell.h"

enum kBubbleStyle { kBubbleRight = 0, kBubbleLeft = 1, kBubbleUp = 2 };

class ChatBubble : public ListCell {
public:
    // Autoreleased; null without a node. `seconds` 0 keeps the bubble until its owner removes it.
    static ChatBubble* create(cocos2d::CCNode* node, int style, float seconds);

    int getStyle() const { return m_style; }
    cocos2d::CCNode* getContentNode() const { return m_node; }
    float getLifeTime() const { return m_seconds; }

private:
    bool initWithNode(cocos2d::CCNode* node, int style, float seconds);
    void removeSelf(float dt);

    cocos2d::CCNode* m_node = nullptr;  // a child
    int m_style = kBubbleUp;
    float m_seconds = 0;
};
