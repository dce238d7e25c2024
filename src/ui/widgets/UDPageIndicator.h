// The row of page dots under a paged view, with a marker on the current page; tapping a dot asks
// the delegate for that page.
#pragma once
#include "core/CCNode.h"
#include "core/CCTouchDelegateProtocol.h"

namespace cocos2d {
class CCSprite;
}

class UDPageIndicatorDelegate {
public:
    virtual ~UDPageIndicatorDelegate() = default;
    virtual void pageIndicatorChoosedAtIdx(int index) {}
};

class UDPageIndicator : public cocos2d::CCNode, public cocos2d::CCTargetedTouchDelegate {
public:
    static constexpr float kDotPitch = 32.0f;
    static constexpr const char* kDotFrame = "bag_sheet.png";
    static constexpr const char* kMarkerFrame = "current_bag_sheet.png";

    static UDPageIndicator* create(int count);
    bool initWithCount(int count);

    void setPageNumber(int page);
    int getPageNumber() const { return m_currentPage; }
    int getPageCount() const { return m_pageCount; }
    cocos2d::CCSprite* getMarker() const { return m_marker; }

    bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    void ccTouchEnded(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    virtual UDPageIndicatorDelegate* getDelegate() const { return m_delegate; }
    virtual void setDelegate(UDPageIndicatorDelegate* delegate) { m_delegate = delegate; }

private:
    UDPageIndicatorDelegate* m_delegate = nullptr;
    cocos2d::CCSprite* m_marker = nullptr;
    int m_currentPage = 0;
    int m_pageCount = 0;
};
