/*
 * Builds a scale-nine panel around a vertical scroll area and lets the touch that lands on or off
 * it decide whether it stays. create and init make the frame and the scroll area first,
 * set_context then swaps in a markup node as the scrolled container, with an optional icon in its
 * corner. Touch registration follows the stage: onEnter adds the delegate and onExit takes it
 * away.
 */
#include "features/items/show_tips_view.h"

#include "core/CCDirector.h"
#include "core/CCTouch.h"
#include "core/CCTouchDispatcher.h"
#include "ext/CCScrollView.h"
#include "ui/UIHelper.h"
#include "ui/widgets/ArticleSprite.h"
#include "ui/widgets/TagNode.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
// Left, bottom, right, top.
const CCRect kPlacementMargins(5, 5, 5, 20);
}  // namespace

show_tips_view* show_tips_view::create(const char* frameName, const CCSize& size) {
    show_tips_view* view = new show_tips_view();
    if (view->init(frameName, size)) {
        view->autorelease();
        return view;
    }
    delete view;
    return nullptr;
}

bool show_tips_view::init(const char* frameName, const CCSize& size) {
    m_margin = kMargin;
    if (!initWithSpriteFrameName(frameName)) return false;
    setPreferredSize(size);
    setContentSize(size);
    // The margin comes off both sides, so with 15 a 300 by 200 panel gets a 270 by 170 view placed
    // at (15, 15).
    m_scrollView = CCScrollView::create(CCSize(size.width - 2 * m_margin, size.height - 2 * m_margin));
    m_scrollView->setDirection(kCCScrollViewDirectionVertical);
    m_scrollView->setTouchPriority(kScrollTouchPriority);
    m_scrollView->setPosition(ccp(m_margin, m_margin));
    addChild(m_scrollView, 1);
    return true;
}

void show_tips_view::set_context(const char* text, int itemIcon) {
    if (!m_scrollView) return;
    const CCSize size = getContentSize();
    TagNode* content = TagNode::create(static_cast<int>(size.width - 2 * m_margin), text ? text : "", false, 0, 3,
                                       "Arial", "ffffff");
    const float height = content->getContentSize().height;
    content->setAnchorPoint(ccp(0, 1));
    content->setPosition(ccp(0, height));
    m_scrollView->setContainer(content);
    m_scrollView->setContentSize(CCSize(m_scrollView->getViewSize().width, height));
    m_scrollView->setContentOffset(m_scrollView->minContainerOffset());  // the top shows
    if (itemIcon == kNoIcon) return;
    if (ArticleSprite* icon = ArticleSprite::create(itemIcon)) {
        icon->setAnchorPoint(ccp(1, 1));
        icon->setPosition(ccp(content->getContentSize().width, height));
        content->addChild(icon);
    }
}

void show_tips_view::autoAdjustPosition(CCNode* anchorNode) { ccnode_adjust_postion(this, anchorNode, kPlacementMargins); }

void show_tips_view::onEnter() {
    CCScale9Sprite::onEnter();
    // The last argument makes a claimed touch stop here; returning false from ccTouchBegan lets it
    // travel on.
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

void show_tips_view::onExit() {
    CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
    CCScale9Sprite::onExit();
}

bool show_tips_view::ccTouchBegan(CCTouch* touch, CCEvent* event) {
    bool shown = true;
    // isVisible reports a node's own flag, so the walk goes up to the root: one hidden ancestor
    // makes the panel count as not shown.
    for (CCNode* n = this; n; n = n->getParent()) shown = shown && n->isVisible();
    if (shown && touchInSelf(this, touch)) return true;
    if (m_autoClose) {
        // Leaving the parent may drop the last reference while this method still runs; the extra
        // one lasts until the pool drains.
        retain();
        autorelease();
        removeFromParentAndCleanup(true);
    }
    return false;
}
