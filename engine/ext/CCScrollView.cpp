/*
 * Shows a container node through a clipped window and scrolls it by changing the container's
 * position. A drag applies finger deltas, a release after movement starts a timed glide, and
 * relocateContainer brings the container back inside its limits, if asked with a tagged move
 * action. minContainerOffset and maxContainerOffset derive those limits from the view size and the
 * container's scaled size. m_bDragging ties the parts together, since both timers give up on their
 * next call once a finger has taken hold. Drawing goes through visit, which narrows the scissor
 * rectangle before the children are drawn and undoes that afterwards.
 */
#include "ext/CCScrollView.h"

#include <algorithm>
#include <cmath>

#include "core/CCActionInterval.h"
#include "core/CCDirector.h"
#include "core/CCEGLView.h"
#include "core/CCRenderer.h"
#include "core/CCScheduler.h"
#include "core/CCTouchDispatcher.h"

NS_CC_EXT_BEGIN
namespace {

// Marks the scroll action so it can be found or stopped without touching other actions on the
// container.
constexpr int kAnimatedScrollTag = 0x5c011;

void setScissorTest(bool on) {
    if (CCRenderer* renderer = CCRenderer::current()) renderer->setScissorEnabled(on);
}

CCRect intersect(const CCRect& a, const CCRect& b) {
    float x0 = std::max(a.getMinX(), b.getMinX()), y0 = std::max(a.getMinY(), b.getMinY());
    float x1 = std::min(a.getMaxX(), b.getMaxX()), y1 = std::min(a.getMaxY(), b.getMaxY());
    // Rectangles that merely touch or lie apart give a zero size, never a negative one. For spans
    // of 0 to 100 and 60 to 160 the overlap starts at 60 and is 40 long.
    if (x1 <= x0 || y1 <= y0) return CCRect(x0, y0, 0, 0);
    return CCRect(x0, y0, x1 - x0, y1 - y0);
}

}  // namespace

CCScrollView::CCScrollView()
    : m_fZoomScale(1.0f),
      m_fMinZoomScale(1.0f),
      m_fMaxZoomScale(1.0f),
      m_pDelegate(nullptr),
      m_eDirection(kCCScrollViewDirectionBoth),
      m_bDragging(false),
      m_pContainer(nullptr),
      m_bTouchMoved(false),
      m_fTouchLength(0),
      m_pTouches(nullptr),
      m_bBounceable(true),
      m_bClippingToBounds(true),
      m_fMinScale(1.0f),
      m_fMaxScale(1.0f),
      m_bScissorRestored(false),
      m_bParentScissorWasOn(false) {}

// The container is not released here: it is held as a child of the view, and m_pContainer is only
// a plain pointer to it.
CCScrollView::~CCScrollView() { CC_SAFE_RELEASE(m_pTouches); }

CCScrollView* CCScrollView::create(CCSize size, CCNode* container) {
    auto* view = new CCScrollView();
    if (view->initWithViewSize(size, container)) {
        view->autorelease();
        return view;
    }
    delete view;
    return nullptr;
}

CCScrollView* CCScrollView::create() {
    auto* view = new CCScrollView();
    if (view->init()) {
        view->autorelease();
        return view;
    }
    delete view;
    return nullptr;
}

bool CCScrollView::init() { return initWithViewSize(CCSize(200, 200), nullptr); }

bool CCScrollView::initWithViewSize(CCSize size, CCNode* container) {
    if (!CCLayer::init()) return false;
    if (!m_pTouches) m_pTouches = new CCArray();
    m_pContainer = container;
    if (!m_pContainer) {
        m_pContainer = CCLayer::create();
        m_pContainer->ignoreAnchorPointForPosition(false);
        m_pContainer->setAnchorPoint(CCPoint(0, 0));
    }
    setViewSize(size);
    setTouchEnabled(true);
    m_pDelegate = nullptr;
    m_bBounceable = true;
    m_bClippingToBounds = true;
    m_eDirection = kCCScrollViewDirectionBoth;
    m_pContainer->setPosition(CCPoint(0, 0));
    m_fTouchLength = 0;
    // m_pContainer is set before this call so that, should the base pass the child on to the
    // virtual three-argument addChild, the test there attaches it to the view and not to itself.
    CCLayer::addChild(m_pContainer);
    m_fMinScale = m_fMaxScale = 1.0f;
    return true;
}

void CCScrollView::registerWithTouchDispatcher() {
    // Not swallowing: a scroll view inside a window shares its touches with the window's handler.
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, getTouchPriority(), false);
}

void CCScrollView::setTouchEnabled(bool e) {
    CCLayer::setTouchEnabled(e);
    if (!e) {
        m_bDragging = false;
        m_bTouchMoved = false;
        if (m_pTouches) m_pTouches->removeAllObjects();
    }
}

bool CCScrollView::isNodeVisible(CCNode* node) {
    CCPoint offset = getContentOffset();
    CCSize size = getViewSize();
    float scale = getZoomScale();
    // Converts the window into the container's coordinates. An offset of -100, a scale of 2 and a
    // width of 200 give a span from 50 to 150. The node must be a direct child of the container,
    // because boundingBox is in its parent's space.
    CCRect viewRect(-offset.x / scale, -offset.y / scale, size.width / scale, size.height / scale);
    return viewRect.intersectsRect(node->boundingBox());
}

void CCScrollView::pause(CCObject*) {
    m_pContainer->pauseSchedulerAndActions();
    CCObject* child;
    CCARRAY_FOREACH(m_pContainer->getChildren(), child) { static_cast<CCNode*>(child)->pauseSchedulerAndActions(); }
}

void CCScrollView::resume(CCObject*) {
    CCObject* child;
    CCARRAY_FOREACH(m_pContainer->getChildren(), child) { static_cast<CCNode*>(child)->resumeSchedulerAndActions(); }
    m_pContainer->resumeSchedulerAndActions();
}

void CCScrollView::setContentOffset(CCPoint offset, bool animated) {
    if (animated) {
        setContentOffsetInDuration(offset, kBounceDuration);
        return;
    }
    // A view that does not bounce is clamped on this direct path. Applying the minimum last makes
    // it win when the container is smaller than the view: for heights of 200 and 120 the minimum
    // is 80, the maximum 0, and the result 80.
    if (!m_bBounceable) {
        CCPoint minOffset = minContainerOffset();
        CCPoint maxOffset = maxContainerOffset();
        offset.x = std::max(minOffset.x, std::min(maxOffset.x, offset.x));
        offset.y = std::max(minOffset.y, std::min(maxOffset.y, offset.y));
    }
    m_pContainer->setPosition(offset);
    if (m_pDelegate) m_pDelegate->scrollViewDidScroll(this);
}

void CCScrollView::setContentOffsetInDuration(CCPoint offset, float dt) {
    // An earlier scroll still running would go on setting the position as well, so it is removed
    // first.
    m_pContainer->stopActionByTag(kAnimatedScrollTag);
    CCAction* scroll = CCMoveTo::create(dt, offset);
    scroll->setTag(kAnimatedScrollTag);
    m_pContainer->runAction(scroll);
    // Timers run after actions in a frame, so each call sees that frame's position.
    schedule(schedule_selector(CCScrollView::performedAnimatedScroll));
}

CCPoint CCScrollView::getContentOffset() { return m_pContainer->getPosition(); }

void CCScrollView::setZoomScale(float s) {
    if (m_pContainer->getScale() == s) return;
    m_pContainer->setScale(std::max(m_fMinScale, std::min(m_fMaxScale, s)));
    if (m_pDelegate) m_pDelegate->scrollViewDidZoom(this);
    // The limits depend on the scale, so the position is applied again after scaling; this clamps
    // a view that does not bounce and tells the delegate.
    setContentOffset(m_pContainer->getPosition());
}

void CCScrollView::setZoomScale(float s, bool animated) { setZoomScale(s); }

float CCScrollView::getZoomScale() { return m_pContainer->getScale(); }

void CCScrollView::setZoomScaleInDuration(float s, float dt) { setZoomScale(s); }

void CCScrollView::setViewSize(CCSize size) {
    m_tViewSize = size;
    // The base version is called because setContentSize in this class resizes the container
    // instead.
    CCLayer::setContentSize(size);
}

CCNode* CCScrollView::getContainer() { return m_pContainer; }

void CCScrollView::setContainer(CCNode* pContainer) {
    if (!pContainer || pContainer == m_pContainer) return;
    // The extra reference keeps the new container alive if only the old one held it, since
    // removing the old one could then destroy it. It is given up once the view holds the node as a
    // child.
    pContainer->retain();
    if (m_pContainer) removeChild(m_pContainer, true);
    m_pContainer = pContainer;
    m_pContainer->ignoreAnchorPointForPosition(false);
    m_pContainer->setAnchorPoint(CCPoint(0, 0));
    CCLayer::addChild(m_pContainer);
    pContainer->release();
    setViewSize(m_tViewSize);
}

void CCScrollView::relocateContainer(bool animated) {
    CCPoint oldPoint = m_pContainer->getPosition();
    CCPoint minOffset = minContainerOffset();
    CCPoint maxOffset = maxContainerOffset();
    float newX = oldPoint.x, newY = oldPoint.y;
    if (m_eDirection == kCCScrollViewDirectionBoth || m_eDirection == kCCScrollViewDirectionHorizontal)
        newX = std::max(minOffset.x, std::min(maxOffset.x, newX));
    if (m_eDirection == kCCScrollViewDirectionBoth || m_eDirection == kCCScrollViewDirectionVertical)
        newY = std::max(minOffset.y, std::min(maxOffset.y, newY));
    // Nothing is set when the position is already within limits, which spares the delegate an
    // empty notification. An axis outside m_eDirection keeps its value even if it is out of range.
    if (newX != oldPoint.x || newY != oldPoint.y) setContentOffset(CCPoint(newX, newY), animated);
}

// The upper limit puts the container's origin on the view's own. With a view 200 wide and an
// unscaled container 500 wide, x runs from -300 to 0.
CCPoint CCScrollView::maxContainerOffset() { return CCPoint(0, 0); }

CCPoint CCScrollView::minContainerOffset() {
    // Positive when the container is smaller than the view: it then rests against the top.
    return CCPoint(m_tViewSize.width - m_pContainer->getContentSize().width * m_pContainer->getScaleX(),
                   m_tViewSize.height - m_pContainer->getContentSize().height * m_pContainer->getScaleY());
}

void CCScrollView::stopDeceleration() { unschedule(schedule_selector(CCScrollView::deaccelerateScrolling)); }

// Each call is one step, whatever dt is: it moves by the distance left over from the drag and then
// shrinks that distance, so braking shows from the next call on.
void CCScrollView::deaccelerateScrolling(float dt) {
    if (m_bDragging) {
        stopDeceleration();
        return;
    }
    CCPoint pos = m_pContainer->getPosition();
    pos.x += m_tScrollDistance.x;
    pos.y += m_tScrollDistance.y;
    CCPoint minOffset = minContainerOffset();
    CCPoint maxOffset = maxContainerOffset();
    bool outside = pos.x < minOffset.x || pos.x > maxOffset.x || pos.y < minOffset.y || pos.y > maxOffset.y;
    if (m_bBounceable && outside) {
        // Past the edge the glide is braked harder, then the container springs back.
        m_tScrollDistance.x *= 0.5f;
        m_tScrollDistance.y *= 0.5f;
    }
    m_tScrollDistance.x *= kDeaccelerateRate;
    m_tScrollDistance.y *= kDeaccelerateRate;
    setContentOffset(pos);
    if ((std::fabs(m_tScrollDistance.x) <= kDeaccelerateMinDistance &&
         std::fabs(m_tScrollDistance.y) <= kDeaccelerateMinDistance) ||
        (!m_bBounceable && outside)) {
        // The glide ends when both components are small, or at once when a view that does not
        // bounce passes an edge. It must be unscheduled before relocateContainer animates, as its
        // steps would overwrite that movement.
        stopDeceleration();
        relocateContainer(true);
    }
}

void CCScrollView::stoppedAnimatedScroll(CCNode*) {
    unschedule(schedule_selector(CCScrollView::performedAnimatedScroll));
    if (m_pDelegate) m_pDelegate->scrollViewDidScroll(this);
}

void CCScrollView::performedAnimatedScroll(float) {
    // A finger takes over from a running animation; without this both would set the position.
    if (m_bDragging) {
        m_pContainer->stopActionByTag(kAnimatedScrollTag);
        unschedule(schedule_selector(CCScrollView::performedAnimatedScroll));
        return;
    }
    // The action is gone once the move is complete, so its absence is the signal to stop the timer
    // and send one last notification with the final position.
    if (!m_pContainer->getActionByTag(kAnimatedScrollTag)) {
        stoppedAnimatedScroll(m_pContainer);
        return;
    }
    if (m_pDelegate) m_pDelegate->scrollViewDidScroll(this);
}

const CCSize& CCScrollView::getContentSize() const { return m_pContainer->getContentSize(); }

void CCScrollView::setContentSize(const CCSize& size) {
    // Base initialisation runs before m_pContainer is assigned and may call this virtual setter.
    if (!m_pContainer) return;
    m_pContainer->setContentSize(size);
}

void CCScrollView::addChild(CCNode* child, int zOrder, int tag) {
    child->ignoreAnchorPointForPosition(false);
    child->setAnchorPoint(CCPoint(0, 0));
    if (m_pContainer != child)
        m_pContainer->addChild(child, zOrder, tag);
    else
        CCLayer::addChild(child, zOrder, tag);
}

void CCScrollView::addChild(CCNode* child, int zOrder) { addChild(child, zOrder, child->getTag()); }

void CCScrollView::addChild(CCNode* child) { addChild(child, child->getZOrder(), child->getTag()); }

CCRect CCScrollView::getViewRect() {
    CCPoint origin = convertToWorldSpace(CCPoint(0, 0));
    float scaleX = getScaleX(), scaleY = getScaleY();
    for (CCNode* p = getParent(); p; p = p->getParent()) {
        scaleX *= p->getScaleX();
        scaleY *= p->getScaleY();
    }
    // A negative scale flips the rectangle; keep it well formed.
    float w = m_tViewSize.width * scaleX, h = m_tViewSize.height * scaleY;
    // With a world scale of -1 and a width of 200, an origin at 300 becomes 100 and the width is
    // positive again.
    if (w < 0) {
        origin.x += w;
        w = -w;
    }
    if (h < 0) {
        origin.y += h;
        h = -h;
    }
    return CCRect(origin.x, origin.y, w, h);
}

void CCScrollView::beforeDraw() {
    if (!m_bClippingToBounds) return;
    m_bScissorRestored = false;
    CCEGLView* view = CCEGLView::sharedOpenGLView();
    CCRect frame = getViewRect();
    m_bParentScissorWasOn = view->isScissorEnabled();
    if (m_bParentScissorWasOn) {
        // Tells afterDraw that an outer clip was active, so it puts that rectangle back instead of
        // switching the scissor off. Drawing is limited to the overlap of both, which keeps a
        // nested view from showing outside its parent's clip.
        m_bScissorRestored = true;
        m_tParentScissorRect = view->getScissorRect();
        frame = intersect(frame, m_tParentScissorRect);
    } else {
        setScissorTest(true);
    }
    view->setScissorInPoints(frame.origin.x, frame.origin.y, frame.size.width, frame.size.height);
}

void CCScrollView::afterDraw() {
    if (!m_bClippingToBounds) return;
    if (m_bScissorRestored) {
        CCRect r = m_tParentScissorRect;
        CCEGLView::sharedOpenGLView()->setScissorInPoints(r.origin.x, r.origin.y, r.size.width, r.size.height);
    } else {
        setScissorTest(false);
    }
}

void CCScrollView::visit() {
    if (!isVisible()) return;
    beforeDraw();
    CCLayer::visit();
    afterDraw();
}

bool CCScrollView::ccTouchBegan(CCTouch* touch, CCEvent*) {
    if (!isVisible()) return false;
    // The same touch may come from the dispatcher and from a window's own routing: once is enough.
    if (m_pTouches->containsObject(touch)) return true;
    CCRect frame = getViewRect();
    if (m_pTouches->count() >= 2 || !frame.containsPoint(touch->getLocation())) return false;
    m_pTouches->addObject(touch);
    if (m_pTouches->count() == 1) {
        // Measured in the view's space, not the container's, which moves during the drag and would
        // distort the deltas.
        m_tTouchPoint = convertTouchToNodeSpace(touch);
        m_bTouchMoved = false;
        m_bDragging = true;
        m_tScrollDistance = CCPoint(0, 0);
        m_fTouchLength = 0;
        stopDeceleration();
    } else {
        // A second finger ends the drag (zooming is not used).
        m_bDragging = false;
    }
    return true;
}

void CCScrollView::ccTouchMoved(CCTouch* touch, CCEvent*) {
    if (!isVisible() || !m_pTouches->containsObject(touch)) return;
    // Once a second finger has ended the drag, lifting it does not resume scrolling, because
    // m_bDragging is set only when a touch begins with no other tracked.
    if (m_pTouches->count() != 1 || !m_bDragging) return;
    CCPoint newPoint = convertTouchToNodeSpace(touch);
    // Deltas against the last point seen, so a repeated event moves nothing.
    CCPoint moveDistance(newPoint.x - m_tTouchPoint.x, newPoint.y - m_tTouchPoint.y);
    m_tTouchPoint = newPoint;
    // Dropping the locked axis here also keeps it out of the glide, which reuses
    // m_tScrollDistance.
    switch (m_eDirection) {
    case kCCScrollViewDirectionVertical: moveDistance.x = 0; break;
    case kCCScrollViewDirectionHorizontal: moveDistance.y = 0; break;
    case kCCScrollViewDirectionNone: moveDistance = CCPoint(0, 0); break;
    default: break;
    }
    if (moveDistance.x == 0 && moveDistance.y == 0) return;
    m_bTouchMoved = true;
    m_tScrollDistance = moveDistance;
    CCPoint pos = m_pContainer->getPosition();
    setContentOffset(CCPoint(pos.x + moveDistance.x, pos.y + moveDistance.y));
}

void CCScrollView::ccTouchEnded(CCTouch* touch, CCEvent*) {
    if (!isVisible() || !m_pTouches->containsObject(touch)) return;
    if (m_pTouches->count() == 1 && m_bDragging) {
        // After movement the last delta carries on as the glide; a still finger only needs the
        // container settled inside its limits, for instance when it caught a bounce. m_bDragging
        // is cleared below, before the timer's first call, which would otherwise end the glide at
        // once.
        if (m_bTouchMoved)
            schedule(schedule_selector(CCScrollView::deaccelerateScrolling));
        else
            relocateContainer(true);
    }
    m_pTouches->removeObject(touch);
    // The moved flag stays up until the next touch begins, so subclasses can still tell a tap
    // from a drag after this returns.
    if (m_pTouches->count() == 0) m_bDragging = false;
}

void CCScrollView::ccTouchCancelled(CCTouch* touch, CCEvent*) {
    if (!isVisible() || !m_pTouches->containsObject(touch)) return;
    m_pTouches->removeObject(touch);
    if (m_pTouches->count() == 0) {
        m_bDragging = false;
        m_bTouchMoved = false;
        // A cancelled touch gets no glide; the container is only settled inside its limits.
        relocateContainer(true);
    }
}

NS_CC_EXT_END
