/*
 * Gives actions their common lifecycle and builds two on it: one that rescales time for an inner
 * action, and one that moves a layer so that a node stays centred. An action is bound to a node
 * with startWithTarget, receives step while it runs, reports through isDone, and drops its target
 * in stop. The speed action forwards these calls to the inner action it retains, while the follow
 * action computes a position afresh on each step from limits worked out at init. Copies fill in an
 * object passed through a CCZone, so that a subclass can allocate and its base can still set the
 * shared fields.
 */
#include "core/CCAction.h"

#include "core/CCActionInterval.h"
#include "core/CCDirector.h"
#include "core/CCNode.h"
#include "core/CCZone.h"

NS_CC_BEGIN

CCAction::CCAction() : m_pOriginalTarget(nullptr), m_pTarget(nullptr), m_nTag(kCCActionTagInvalid) {}

CCAction::~CCAction() = default;

CCAction* CCAction::create() {
  CCAction* pRet = new CCAction();
  pRet->autorelease();
  return pRet;
}

CCObject* CCAction::copyWithZone(CCZone* pZone) {
  // A subclass passes its own new object in the zone, so only the tag is written here; without
  // one, a plain action is allocated and the caller owns it.
  CCAction* pRet = (pZone && pZone->m_pCopyObject) ? static_cast<CCAction*>(pZone->m_pCopyObject) : new CCAction();
  pRet->m_nTag = m_nTag;
  return pRet;
}

bool CCAction::isDone() { return true; }

void CCAction::startWithTarget(CCNode* aTarget) { m_pOriginalTarget = m_pTarget = aTarget; }

// Only the current target is cleared; the original target stays readable after the stop.
void CCAction::stop() { m_pTarget = nullptr; }

void CCAction::step(float dt) { CCLog("[Action step]. override me"); }

void CCAction::update(float time) { CCLog("[Action update]. override me"); }

CCFiniteTimeAction* CCFiniteTimeAction::reverse() {
  CCLog("cocos2d: FiniteTimeAction#reverse: Implement me");
  return nullptr;
}

CCSpeed::~CCSpeed() { CC_SAFE_RELEASE(m_pInnerAction); }

CCSpeed* CCSpeed::create(CCActionInterval* pAction, float fSpeed) {
  CCSpeed* pRet = new CCSpeed();
  if (pRet->initWithAction(pAction, fSpeed)) {
    pRet->autorelease();
    return pRet;
  }
  delete pRet;
  return nullptr;
}

bool CCSpeed::initWithAction(CCActionInterval* pAction, float fSpeed) {
  if (!pAction) {
    return false;
  }
  pAction->retain();
  m_pInnerAction = pAction;
  m_fSpeed = fSpeed;
  return true;
}

CCObject* CCSpeed::copyWithZone(CCZone* pZone) {
  CCSpeed* pRet = new CCSpeed();
  CCZone zone(pRet);
  CCAction::copyWithZone(&zone);
  CCActionInterval* inner = static_cast<CCActionInterval*>(m_pInnerAction->copy());
  pRet->initWithAction(inner, m_fSpeed);
  // copy() handed over one reference and initWithAction took another; dropping the first leaves
  // the new speed action as sole owner.
  inner->release();
  return pRet;
}

void CCSpeed::startWithTarget(CCNode* pTarget) {
  CCAction::startWithTarget(pTarget);
  m_pInnerAction->startWithTarget(pTarget);
}

void CCSpeed::stop() {
  m_pInnerAction->stop();
  CCAction::stop();
}

// With speed 2, a frame of 0.02 s advances the inner action by 0.04 s; speed 0 holds it still.
void CCSpeed::step(float dt) { m_pInnerAction->step(dt * m_fSpeed); }

bool CCSpeed::isDone() { return m_pInnerAction->isDone(); }

CCFollow::CCFollow()
    : m_pobFollowedNode(nullptr),
      m_bBoundarySet(false),
      m_bBoundaryFullyCovered(false),
      m_fLeftBoundary(0),
      m_fRightBoundary(0),
      m_fTopBoundary(0),
      m_fBottomBoundary(0) {}

CCFollow::~CCFollow() { CC_SAFE_RELEASE(m_pobFollowedNode); }

CCFollow* CCFollow::create(CCNode* pFollowedNode, const CCRect& rect) {
  CCFollow* pRet = new CCFollow();
  if (pRet->initWithTarget(pFollowedNode, rect)) {
    pRet->autorelease();
    return pRet;
  }
  delete pRet;
  return nullptr;
}

bool CCFollow::initWithTarget(CCNode* pFollowedNode, const CCRect& rect) {
  if (!pFollowedNode || rect.size.width < 0 || rect.size.height < 0) {
    return false;
  }
  pFollowedNode->retain();
  // The new node is retained first, so passing the node already held cannot destroy it.
  CC_SAFE_RELEASE(m_pobFollowedNode);
  m_pobFollowedNode = pFollowedNode;
  m_bBoundarySet = !(rect == CCRectZero);
  m_bBoundaryFullyCovered = false;

  // The window size is read once here, so a later resize does not move the limits.
  CCSize winSize = CCDirector::sharedDirector()->getWinSize();
  m_obFullScreenSize = CCPoint(winSize.width, winSize.height);
  m_obHalfScreenSize = m_obFullScreenSize * 0.5f;

  if (m_bBoundarySet) {
    // The limits are layer positions, hence the negation: a 2000 wide rectangle at x 0 in a 960
    // wide window gives left -1040 and right 0.
    m_fLeftBoundary = -((rect.origin.x + rect.size.width) - m_obFullScreenSize.x);
    m_fRightBoundary = -rect.origin.x;
    m_fTopBoundary = -rect.origin.y;
    m_fBottomBoundary = -((rect.origin.y + rect.size.height) - m_obFullScreenSize.y);
    // A boundary smaller than the screen pins the layer at its middle.
    if (m_fRightBoundary < m_fLeftBoundary) {
      // A 500 wide rectangle at x 0 in a 960 window gives left 460 and right 0, so both become
      // 230.
      m_fRightBoundary = m_fLeftBoundary = (m_fLeftBoundary + m_fRightBoundary) / 2;
    }
    if (m_fTopBoundary < m_fBottomBoundary) {
      m_fTopBoundary = m_fBottomBoundary = (m_fTopBoundary + m_fBottomBoundary) / 2;
    }
    if (m_fTopBoundary == m_fBottomBoundary && m_fLeftBoundary == m_fRightBoundary) {
      // With both axes pinned, step returns early and leaves the target where it is.
      m_bBoundaryFullyCovered = true;
    }
  }
  return true;
}

CCObject* CCFollow::copyWithZone(CCZone* pZone) {
  CCFollow* pRet = (pZone && pZone->m_pCopyObject) ? static_cast<CCFollow*>(pZone->m_pCopyObject) : new CCFollow();
  CCZone zone(pRet);
  CCAction::copyWithZone(&zone);
  pRet->m_nTag = m_nTag;
  CC_SAFE_RETAIN(m_pobFollowedNode);
  CC_SAFE_RELEASE(pRet->m_pobFollowedNode);
  pRet->m_pobFollowedNode = m_pobFollowedNode;
  pRet->m_bBoundarySet = m_bBoundarySet;
  pRet->m_bBoundaryFullyCovered = m_bBoundaryFullyCovered;
  pRet->m_obHalfScreenSize = m_obHalfScreenSize;
  pRet->m_obFullScreenSize = m_obFullScreenSize;
  pRet->m_fLeftBoundary = m_fLeftBoundary;
  pRet->m_fRightBoundary = m_fRightBoundary;
  pRet->m_fTopBoundary = m_fTopBoundary;
  pRet->m_fBottomBoundary = m_fBottomBoundary;
  return pRet;
}

void CCFollow::step(float dt) {
  if (!m_pTarget || !m_pobFollowedNode) {
    return;
  }
  if (m_bBoundarySet) {
    if (m_bBoundaryFullyCovered) {
      return;
    }
    // With a half screen of 480 and the node at x 1800, this gives -1320, which a left limit of
    // -1040 stops at the edge.
    CCPoint tempPos = m_obHalfScreenSize - m_pobFollowedNode->getPosition();
    m_pTarget->setPosition(CCPoint(clampf(tempPos.x, m_fLeftBoundary, m_fRightBoundary),
                                   clampf(tempPos.y, m_fBottomBoundary, m_fTopBoundary)));
  } else {
    m_pTarget->setPosition(m_obHalfScreenSize - m_pobFollowedNode->getPosition());
  }
}

// Following ends by itself once the node is no longer running.
bool CCFollow::isDone() { return !m_pobFollowedNode || !m_pobFollowedNode->isRunning(); }

void CCFollow::stop() { CCAction::stop(); }

NS_CC_END
