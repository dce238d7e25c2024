// Small nodes the window-root tests put into windows.
#pragma once
#include <string>

#include "core/CCNode.h"
#include "core/CCTouch.h"
#include "ui/UIHandle.h"

namespace uitest {

// A button as the widgets are: claims touches inside its box, clicks when released inside.
class TestButton : public cocos2d::CCNode, public UIHandleTouchDelegate {
public:
    static TestButton* create(float w, float h) {
        TestButton* b = new TestButton();
        b->setContentSize(cocos2d::CCSize(w, h));
        b->autorelease();
        return b;
    }
    bool inside(cocos2d::CCTouch* touch) {
        cocos2d::CCPoint p = convertToNodeSpace(touch->getLocation());
        return p.x >= 0 && p.y >= 0 && p.x <= getContentSize().width && p.y <= getContentSize().height;
    }
    bool ccTouchBegan(cocos2d::CCTouch* touch, cocos2d::CCEvent*) override {
        ++began;
        return inside(touch);
    }
    void ccTouchMoved(cocos2d::CCTouch*, cocos2d::CCEvent*) override { ++moved; }
    void ccTouchEnded(cocos2d::CCTouch* touch, cocos2d::CCEvent*) override {
        ++ended;
        if (inside(touch)) ++clicks;
    }
    void ccTouchCancelled(cocos2d::CCTouch*, cocos2d::CCEvent*) override { ++cancelled; }
    // Whether a touch this button took ends the search (and, for moves, reaches no later target).
    bool willSwallowTouchForTarget(cocos2d::CCNode* node) override {
        return node == this ? swallows : UIHandleDelegate::willSwallowTouchForTarget(node);
    }

    int began = 0, moved = 0, ended = 0, cancelled = 0, clicks = 0;
    bool swallows = true;
};

// A window that answers the root's swallow question with the default rule.
class TestWindow : public cocos2d::CCNode, public UIHandleDelegate {
public:
    static TestWindow* create(float x, float y, float w, float h) {
        TestWindow* window = new TestWindow();
        window->setContentSize(cocos2d::CCSize(w, h));
        window->setPosition(cocos2d::CCPoint(x, y));
        window->autorelease();
        return window;
    }
};

// A plain window of a size, placed by its lower-left corner.
inline cocos2d::CCNode* makeWindow(float x, float y, float w, float h) {
    cocos2d::CCNode* window = cocos2d::CCNode::create();
    window->setContentSize(cocos2d::CCSize(w, h));
    window->setPosition(cocos2d::CCPoint(x, y));
    return window;
}

}  // namespace uitest
