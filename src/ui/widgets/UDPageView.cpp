#include "ui/widgets/UDPageView.h"

USING_NS_CC;
USING_NS_CC_EXT;

UDPageView* UDPageView::create(CCSize viewSize, int pageCount, bool showIndicator) {
    UDPageView* view = new UDPageView();
    if (view->initWithPages(viewSize, pageCount, showIndicator)) {
        view->autorelease();
        return view;
    }
    delete view;
    return nullptr;
}

bool UDPageView::initWithPages(CCSize viewSize, int pageCount, bool showIndicator) {
    if (!initWithViewSize(viewSize)) return false;
    setupPages(viewSize, pageCount, showIndicator);
    return true;
}

void UDPageView::setupPages(CCSize viewSize, int pageCount, bool showIndicator) {
    setViewSize(viewSize);
    setDirection(kCCScrollViewDirectionHorizontal);
    setBounceable(false);
    m_pageSize = viewSize;
    m_pageCount = pageCount < 0 ? 0 : pageCount;
    setContentSize(CCSize(m_pageCount * m_pageSize.width, m_pageSize.height));
    if ((showIndicator && m_pageCount > 1) || m_pageCount == 1) {
        if (m_indicator) {
            m_indicator->removeFromParentAndCleanup(true);
            m_indicator = nullptr;
        }
    }
    if (showIndicator && m_pageCount > 1) {
        m_indicator = UDPageIndicator::create(m_pageCount);
        m_indicator->setAnchorPoint(CCPoint(0.5f, 1));
        m_indicator->setPosition(CCPoint(m_pageSize.width / 2, kIndicatorY));
        m_indicator->setDelegate(this);
        // On the view itself, so the dots do not scroll with the pages.
        CCLayer::addChild(m_indicator, 1, m_indicator->getTag());
    }
}

bool UDPageView::ccTouchBegan(CCTouch* pTouch, CCEvent* pEvent) {
    if (!CCScrollView::ccTouchBegan(pTouch, pEvent)) return false;
    m_startOffsetX = getContentOffset().x;
    m_lastMoveDeltaX = 0;
    return true;
}

void UDPageView::ccTouchMoved(CCTouch* pTouch, CCEvent* pEvent) {
    CCScrollView::ccTouchMoved(pTouch, pEvent);
    m_lastMoveDeltaX = pTouch->getDelta().x;
    if (m_indicator) m_indicator->setPageNumber(getPageNumber());
}

void UDPageView::settle() {
    // No glide after release: the view goes straight to a page.
    m_pTouches->removeAllObjects();
    m_bDragging = false;
    m_bTouchMoved = false;
    switchToPage(getPageNumber(), true);
}

void UDPageView::ccTouchEnded(CCTouch* pTouch, CCEvent* pEvent) {
    if (!m_pTouches->containsObject(pTouch)) return;
    settle();
}

void UDPageView::ccTouchCancelled(CCTouch* pTouch, CCEvent* pEvent) {
    if (!m_pTouches->containsObject(pTouch)) return;
    settle();
}

int UDPageView::getPageNumber() {
    if (m_pageSize.width <= 0) return 0;
    const int p = static_cast<int>(-m_startOffsetX / m_pageSize.width);
    const float d = getContentOffset().x - m_startOffsetX;
    if (d * m_lastMoveDeltaX < 0) return p;  // the finger turned back at the end
    if (d < -kTurnDistance && p < m_pageCount - 1) return p + 1;
    if (d > kTurnDistance && p > 0) return p - 1;
    return p;
}

void UDPageView::switchToPage(int page, bool animated) {
    if (page < 0 || page >= m_pageCount) return;
    float x = -m_pageSize.width * page;
    if (page * m_pageSize.width >= getContentSize().width) x = -m_pageSize.width * (m_pageCount - 1);
    setContentOffset(CCPoint(x, 0), animated);
    if (m_indicator) m_indicator->setPageNumber(page);
    if (m_pageViewDelegate) m_pageViewDelegate->pageChangeCallBack(this, page);
}

void UDPageView::pageIndicatorChoosedAtIdx(int index) {
    switchToPage(index, true);
}
