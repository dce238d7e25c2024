#include "ui/widgets/UDPageIndicator.h"

#include "gfx/CCSprite.h"
#include "ui/UIHelper.h"

USING_NS_CC;

UDPageIndicator* UDPageIndicator::create(int count) {
    UDPageIndicator* indicator = new UDPageIndicator();
    if (indicator->initWithCount(count)) {
        indicator->autorelease();
        return indicator;
    }
    delete indicator;
    return nullptr;
}

bool UDPageIndicator::initWithCount(int count) {
    if (!CCNode::init()) return false;
    m_pageCount = count < 0 ? 0 : count;
    setContentSize(CCSize(kDotPitch * m_pageCount, kDotPitch));
    for (int i = 0; i < m_pageCount; ++i) {
        if (CCSprite* dot = CCSprite::createWithSpriteFrameName(kDotFrame)) {
            dot->setPosition(CCPoint(kDotPitch * i + kDotPitch / 2, kDotPitch / 2));
            addChild(dot, 0, i);
        }
    }
    m_marker = CCSprite::createWithSpriteFrameName(kMarkerFrame);
    if (m_marker) {
        m_marker->setPosition(CCPoint(kDotPitch / 2, kDotPitch / 2));
        addChild(m_marker, 1, -1);
    }
    return true;
}

void UDPageIndicator::setPageNumber(int page) {
    if (page == m_currentPage || page < 0) return;
    CCNode* dot = getChildByTag(page);
    if (!dot) return;
    if (m_marker) m_marker->setPosition(dot->getPosition());
    m_currentPage = page;
}

bool UDPageIndicator::ccTouchBegan(CCTouch* pTouch, CCEvent* pEvent) {
    if (!m_delegate) return false;
    return touchInSelf(this, pTouch);
}

void UDPageIndicator::ccTouchEnded(CCTouch* pTouch, CCEvent* pEvent) {
    const float x = convertToNodeSpace(pTouch->getLocation()).x;
    const int i = static_cast<int>(x / kDotPitch);
    if (x >= 0 && i < m_pageCount && i != m_currentPage && m_delegate) m_delegate->pageIndicatorChoosedAtIdx(i);
}
