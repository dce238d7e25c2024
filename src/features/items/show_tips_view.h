// A panel that shows a markup description in a scroll area. A touch inside it is kept; a touch
// anywhere else closes it (when auto-close is on) and goes on to whatever lies beneath.
#pragma once
#include "core/CCTouchDelegateProtocol.h"
#include "gfx/CCScale9Sprite.h"

namespace cocos2d {
namespace extension {
class CCScrollView;
}
}  // namespace cocos2d

class show_tips_view : public cocos2d::extension::CCScale9Sprite, public cocos2d::CCTargetedTouchDelegate {
public:
    // Asked before the window root and the buttons beneath, so an outside touch can close it and
    // still reach them; the scroll area, one step earlier, shares the touches inside.
    static constexpr int kTouchPriority = -150;
    static constexpr int kScrollTouchPriority = -151;
    static constexpr float kMargin = 15;
    static constexpr int kNoIcon = -1;

    static show_tips_view* create(const char* frameName, const cocos2d::CCSize& size);
    using cocos2d::extension::CCScale9Sprite::init;
    bool init(const char* frameName, const cocos2d::CCSize& size);
    void set_context(const char* text, int itemIcon);
    void autoAdjustPosition(cocos2d::CCNode* anchorNode);

    void setAutoClose(bool autoClose) { m_autoClose = autoClose; }
    bool getAutoClose() const { return m_autoClose; }
    cocos2d::extension::CCScrollView* getScrollView() { return m_scrollView; }

    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override;

private:
    float m_margin = kMargin;
    cocos2d::extension::CCScrollView* m_scrollView = nullptr;
    bool m_autoClose = true;
};
