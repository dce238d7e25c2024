// A layer that shows a window onto a larger container: the finger drags the container, it keeps
// gliding after release and settles inside its bounds (or is clamped when bouncing is off), and
// what lies outside the view is clipped with the scissor.
#pragma once
#include "core/CCArray.h"
#include "core/CCLayer.h"

NS_CC_EXT_BEGIN

typedef enum {
    kCCScrollViewDirectionNone = -1,
    kCCScrollViewDirectionHorizontal = 0,
    kCCScrollViewDirectionVertical,
    kCCScrollViewDirectionBoth
} CCScrollViewDirection;

class CCScrollView;

class CCScrollViewDelegate {
public:
    virtual ~CCScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(CCScrollView* view) = 0;
    virtual void scrollViewDidZoom(CCScrollView* view) = 0;
};

class CCScrollView : public CCLayer {
public:
    CCScrollView();
    ~CCScrollView() override;

    bool init() override;
    // The container defaults to an empty layer at the origin.
    static CCScrollView* create(CCSize size, CCNode* container = nullptr);
    static CCScrollView* create();
    bool initWithViewSize(CCSize size, CCNode* container = nullptr);
    void registerWithTouchDispatcher() override;

    // Offset of the container from the view's origin; without bouncing it is kept in bounds.
    void setContentOffset(CCPoint offset, bool animated = false);
    CCPoint getContentOffset();
    // Moves there over dt seconds, telling the delegate of every frame's scroll.
    void setContentOffsetInDuration(CCPoint offset, float dt);
    void setZoomScale(float s);
    void setZoomScale(float s, bool animated);
    float getZoomScale();
    void setZoomScaleInDuration(float s, float dt);

    CCPoint minContainerOffset();
    CCPoint maxContainerOffset();
    bool isNodeVisible(CCNode* node);
    void pause(CCObject* sender);
    void resume(CCObject* sender);

    bool isDragging() { return m_bDragging; }
    bool isTouchMoved() { return m_bTouchMoved; }
    bool isBounceable() { return m_bBounceable; }
    void setBounceable(bool bBounceable) { m_bBounceable = bBounceable; }

    CCSize getViewSize() { return m_tViewSize; }
    void setViewSize(CCSize size);
    CCNode* getContainer();
    void setContainer(CCNode* pContainer);

    CCScrollViewDirection getDirection() { return m_eDirection; }
    virtual void setDirection(CCScrollViewDirection eDirection) { m_eDirection = eDirection; }
    CCScrollViewDelegate* getDelegate() { return m_pDelegate; }
    void setDelegate(CCScrollViewDelegate* pDelegate) { m_pDelegate = pDelegate; }

    bool isClippingToBounds() { return m_bClippingToBounds; }
    void setClippingToBounds(bool bClippingToBounds) { m_bClippingToBounds = bClippingToBounds; }

    bool ccTouchBegan(CCTouch* pTouch, CCEvent* pEvent) override;
    void ccTouchMoved(CCTouch* pTouch, CCEvent* pEvent) override;
    void ccTouchEnded(CCTouch* pTouch, CCEvent* pEvent) override;
    void ccTouchCancelled(CCTouch* pTouch, CCEvent* pEvent) override;

    // The content size is the container's.
    void setContentSize(const CCSize& size) override;
    const CCSize& getContentSize() const override;

    void visit() override;
    void addChild(CCNode* child, int zOrder, int tag) override;
    void addChild(CCNode* child, int zOrder) override;
    void addChild(CCNode* child) override;
    void setTouchEnabled(bool e) override;

    // Deceleration: the glide's speed shrinks by this factor each frame and stops below a point.
    static constexpr float kDeaccelerateRate = 0.95f;
    static constexpr float kDeaccelerateMinDistance = 1.0f;
    static constexpr float kBounceDuration = 0.15f;

protected:
    void relocateContainer(bool animated);
    void deaccelerateScrolling(float dt);
    void performedAnimatedScroll(float dt);
    void stoppedAnimatedScroll(CCNode* node);
    void beforeDraw();
    void afterDraw();
    CCRect getViewRect();
    void stopDeceleration();

    float m_fZoomScale;
    float m_fMinZoomScale;
    float m_fMaxZoomScale;
    CCScrollViewDelegate* m_pDelegate;
    CCScrollViewDirection m_eDirection;
    bool m_bDragging;
    CCNode* m_pContainer;
    bool m_bTouchMoved;
    CCPoint m_tScrollDistance;
    CCPoint m_tTouchPoint;
    float m_fTouchLength;
    CCArray* m_pTouches;
    CCSize m_tViewSize;
    bool m_bBounceable;
    bool m_bClippingToBounds;
    float m_fMinScale;
    float m_fMaxScale;
    CCRect m_tParentScissorRect;
    bool m_bScissorRestored;
    bool m_bParentScissorWasOn;
};

NS_CC_EXT_END
