/*
 * Keeps a scroll bar in step with a scroll view by polling it: each draw() calls resetLocation(),
 * which derives the thumb's height and place from the view's size, content and offset. The view is
 * retained while it is the target, and draw() lets it go once it is hidden or off the stage. After
 * that the bar stays as it last was until setTarget() is called again.
 */
#include "ui/widgets/ScrollIndicator.h"

#include <algorithm>

USING_NS_CC;
USING_NS_CC_EXT;

ScrollIndicator* ScrollIndicator::create(CCScrollView* view) {
    ScrollIndicator* indicator = new ScrollIndicator();
    if (indicator->init(view)) {
        indicator->autorelease();
        return indicator;
    }
    delete indicator;
    return nullptr;
}

ScrollIndicator::~ScrollIndicator() {
    CC_SAFE_RELEASE(m_target);
}

bool ScrollIndicator::init(CCScrollView* view) {
    if (!initWithSpriteFrameName(kTrackFrame)) return false;
    m_thumb = CCScale9Sprite::createWithSpriteFrameName(kThumbFrame);
    if (!m_thumb) return false;
    setTarget(view);
    const float visible = view ? view->getViewSize().height : 0;
    setPreferredSize(CCSize(getContentSize().width, visible));
    // Read before resetLocation() first stretches the thumb, so the frame's natural height becomes
    // the lower limit.
    m_minThumbHeight = m_thumb->getContentSize().height;
    placeMargins();
    m_thumb->setPosition(CCPoint(getContentSize().width / 2, m_topMargin + m_travel));
    addChild(m_thumb);
    resetLocation();
    return true;
}

void ScrollIndicator::setTarget(CCScrollView* view) {
    // Retaining before releasing keeps the view alive when the same one is set again.
    CC_SAFE_RETAIN(view);
    CC_SAFE_RELEASE(m_target);
    m_target = view;
}

void ScrollIndicator::placeMargins() {
    // The thumb is placed by its centre, so the margin is half its height plus 3: a thumb of 100
    // on a track of 300 gives a margin of 53 and a travel of 194.
    m_topMargin = m_thumb->getContentSize().height / 2 + kMarginExtra;
    m_travel = getContentSize().height - 2 * m_topMargin;
}

void ScrollIndicator::resetLocation() {
    if (!m_target || !m_thumb) return;
    const float visible = m_target->getViewSize().height;
    CCNode* container = m_target->getContainer();
    const float content = container ? container->getContentSize().height * container->getScaleY() : 0;
    const float scrollable = content - visible;
    // No content (or less than a screenful) leaves nothing to show, and nothing to divide by.
    if (content <= 0 || scrollable <= 0) {
        // The bar is hidden by opacity, not by visibility, so that draw() still runs and can bring
        // it back when the content grows.
        setOpacity(0);
        m_thumb->setVisible(false);
        return;
    }
    const float trackHeight = getContentSize().height;
    const float thumbHeight = std::max(m_minThumbHeight, trackHeight * (visible / content));
    m_thumb->setPreferredSize(CCSize(m_thumb->getContentSize().width, thumbHeight));
    // The margins depend on the thumb's height, so they must be redone before the position is
    // computed.
    placeMargins();
    setOpacity(255);
    m_thumb->setVisible(true);
    // The offset runs from -scrollable at the top to 0 at the bottom. With 600 to scroll, a travel
    // of 194 and a margin of 53, an offset of -300 puts the thumb at 150, the middle.
    float y = -m_target->getContentOffset().y / scrollable * m_travel + m_topMargin;
    // Dragging past the ends would push the thumb off the track; the max keeps the upper bound
    // from falling below the lower one on a very short track.
    y = std::clamp(y, m_topMargin, m_topMargin + std::max(0.0f, m_travel));
    m_thumb->setPositionY(y);
}

void ScrollIndicator::draw() {
    if (m_target) {
        if (m_target->isVisible() && m_target->isRunning()) {
            resetLocation();
        } else {
            setTarget(nullptr);
        }
    }
    CCScale9Sprite::draw();
}
