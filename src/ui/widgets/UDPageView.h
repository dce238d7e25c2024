// A horizontal scroll view that snaps to whole pages, with an optional row of page dots.
#pragma once
#include "ext/CCScrollView.h"
#include "ui/widgets/UDPageIndicator.h"

class UDPageView;

class UDPageViewDelegate {
public:
    virtual ~UDPageViewDelegate() = default;
    virtual void pageChangeCallBack(UDPageView* view, int page) {}
};

class UDPageView : public cocos2d::extension::CCScrollView, public UDPageIndicatorDelegate {
public:
    // A swipe further than this turns the page.
    static constexpr float kTurnDistance = 50.0f;
    static constexpr float kIndicatorY = 32.0f;

    static UDPageView* create(cocos2d::CCSize viewSize, int pageCount, bool showIndicator);
    bool initWithPages(cocos2d::CCSize viewSize, int pageCount, bool showIndicator);

    bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    void ccTouchMoved(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    void ccTouchEnded(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    // A touch taken away snaps to a page as a release would, so no page is left half shown.
    void ccTouchCancelled(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;

    void pageIndicatorChoosedAtIdx(int index) override;
    virtual UDPageViewDelegate* getPageViewDelegate() const { return m_pageViewDelegate; }
    virtual void setPageViewDelegate(UDPageViewDelegate* delegate) { m_pageViewDelegate = delegate; }

    // Pages outside 0 .. count-1 are ignored; the delegate hears of every switch.
    void switchToPage(int page, bool animated);
    // The page a release now would settle on.
    int getPageNumber();
    int getPageCount() const { return m_pageCount; }
    UDPageIndicator* getIndicator() const { return m_indicator; }

protected:
    // The view size, page count, content size and indicator.
    void setupPages(cocos2d::CCSize viewSize, int pageCount, bool showIndicator);
    void settle();

    UDPageViewDelegate* m_pageViewDelegate = nullptr;
    cocos2d::CCSize m_pageSize;
    int m_pageCount = 0;
    float m_startOffsetX = 0;
    float m_lastMoveDeltaX = 0;
    UDPageIndicator* m_indicator = nullptr;
};
