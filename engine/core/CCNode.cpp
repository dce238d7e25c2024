/*
 * Implements the scene tree: child lists ordered by z, enter and exit callbacks, drawing, and
 * conversion between coordinate spaces. A node joins the tree through addChild, receives its
 * callbacks while the parent runs, and is drawn by visit, which stacks transforms from parent to
 * child. Timers and actions live in the scheduler and action manager, keyed by the node, and are
 * paused or resumed as it leaves or enters. Local matrices are cached behind dirty flags, while
 * world matrices are multiplied anew up the parent chain.
 */
#include "core/CCNode.h"

#include <cmath>
#include <vector>

#include "core/CCActionManager.h"
#include "core/CCDirector.h"
#include "core/CCRenderer.h"
#include "core/CCScheduler.h"
#include "core/CCTouch.h"

NS_CC_BEGIN

namespace {
// Arrival numbers order siblings of equal z; global so a re-inserted child goes last.
unsigned int s_globalOrderOfArrival = 1;

// Retained copy of the children, so callbacks that change the tree do not disturb the walk.
std::vector<CCNode*> retainedChildren(CCArray* children) {
  std::vector<CCNode*> out;
  if (!children) {
    return out;
  }
  out.reserve(children->count());
  for (CCObject* o : children->data()) {
    CCNode* n = static_cast<CCNode*>(o);
    // Each retain here is paired with one release in releaseAll, so every caller must end with
    // that call.
    n->retain();
    out.push_back(n);
  }
  return out;
}

// A release may destroy a node that was removed during the walk, so this belongs after the last
// use of the list.
void releaseAll(std::vector<CCNode*>& nodes) {
  for (CCNode* n : nodes) {
    n->release();
  }
  nodes.clear();
}
}  // namespace

void ccArrayMakeNodesPerform(CCArray* children, void (CCNode::*fn)()) {
  // Works on a snapshot: children added by a callback are not called in this pass, and children
  // removed by one still are. The call through the member pointer is virtual, so overrides run.
  std::vector<CCNode*> nodes = retainedChildren(children);
  for (CCNode* n : nodes) {
    (n->*fn)();
  }
  releaseAll(nodes);
}

CCNode::CCNode()
    : m_fRotationX(0),
      m_fRotationY(0),
      m_fScaleX(1),
      m_fScaleY(1),
      m_fVertexZ(0),
      m_fSkewX(0),
      m_fSkewY(0),
      m_sTransform(CCAffineTransformIdentity),
      m_sInverse(CCAffineTransformIdentity),
      m_nZOrder(0),
      m_pChildren(new CCArray()),
      m_pParent(nullptr),
      m_nTag(kCCNodeTagInvalid),
      m_pUserData(nullptr),
      m_pUserObject(nullptr),
      m_pShaderProgram(nullptr),
      m_uOrderOfArrival(0),
      m_pScheduler(nullptr),
      m_pActionManager(nullptr),
      m_bRunning(false),
      m_bTransformDirty(true),
      m_bInverseDirty(true),
      m_bVisible(true),
      m_bIgnoreAnchorPointForPosition(false),
      m_bReorderChildDirty(false) {
  // Every node starts with the director's shared scheduler and action manager and retains both, so
  // the destructor can release them whatever setters ran in between.
  CCDirector* director = CCDirector::sharedDirector();
  m_pScheduler = director->getScheduler();
  CC_SAFE_RETAIN(m_pScheduler);
  m_pActionManager = director->getActionManager();
  CC_SAFE_RETAIN(m_pActionManager);
}

CCNode::~CCNode() {
  // Children may outlive this node (someone else holds them); they must not point back here.
  for (CCObject* o : m_pChildren->data()) {
    static_cast<CCNode*>(o)->m_pParent = nullptr;
  }
  m_pChildren->release();
  CC_SAFE_RELEASE(m_pUserObject);
  CC_SAFE_RELEASE(m_pShaderProgram);
  CC_SAFE_RELEASE(m_pActionManager);
  CC_SAFE_RELEASE(m_pScheduler);
}

bool CCNode::init() { return true; }

CCNode* CCNode::create() {
  CCNode* pRet = new CCNode();
  if (pRet->init()) {
    pRet->autorelease();
    return pRet;
  }
  delete pRet;
  return nullptr;
}

// Keeps the z order and tag that the child already carries.
void CCNode::addChild(CCNode* child) {
  if (child) {
    addChild(child, child->m_nZOrder, child->m_nTag);
  }
}

void CCNode::addChild(CCNode* child, int zOrder) {
  if (child) {
    addChild(child, zOrder, child->m_nTag);
  }
}

void CCNode::addChild(CCNode* child, int zOrder, int tag) {
  if (!child) {
    CCAssert(false, "Argument must be non-nil");
    return;
  }
  if (child->m_pParent) {
    CCAssert(false, "child already added. It can't be added again");
    return;
  }
  // A node under itself would make every walk of the tree endless.
  for (CCNode* n = this; n != nullptr; n = n->m_pParent) {
    if (n == child) {
      CCAssert(false, "a node cannot be added under itself");
      return;
    }
  }
  // The child is placed, tagged and given its parent before any callback, so its onEnter can
  // already rely on all three.
  insertChild(child, zOrder);
  child->m_nTag = tag;
  child->setParent(this);
  // The parent has already had its own enter callbacks, so a late child receives both at once.
  // Under a parent that is not running it waits until the parent enters.
  if (m_bRunning) {
    child->onEnter();
    child->onEnterTransitionDidFinish();
  }
}

// Walks back from the end past children with a greater z and stops at an equal one, so the list
// stays sorted and ties keep insertion order. Adding z 0 to -1, 0, 0, 5 steps over the 5 and
// inserts at index 3.
void CCNode::insertChild(CCNode* child, int z) {
  child->m_nZOrder = z;
  child->m_uOrderOfArrival = s_globalOrderOfArrival++;
  const std::vector<CCObject*>& data = m_pChildren->data();
  unsigned int index = static_cast<unsigned int>(data.size());
  while (index > 0 && static_cast<CCNode*>(data[index - 1])->m_nZOrder > z) {
    --index;
  }
  m_pChildren->insertObject(child, index);
}

// Searches direct children only and returns the first match in list order. The invalid tag is
// refused because it is the default of every untagged node.
CCNode* CCNode::getChildByTag(int tag) {
  if (tag == kCCNodeTagInvalid) {
    CCAssert(false, "Invalid tag");
    return nullptr;
  }
  for (CCObject* o : m_pChildren->data()) {
    CCNode* n = static_cast<CCNode*>(o);
    if (n->m_nTag == tag) {
      return n;
    }
  }
  return nullptr;
}

unsigned int CCNode::getChildrenCount() const { return m_pChildren->count(); }

void CCNode::removeFromParent() { removeFromParentAndCleanup(true); }

void CCNode::removeFromParentAndCleanup(bool cleanup) {
  if (m_pParent) {
    m_pParent->removeChild(this, cleanup);
  }
}

void CCNode::removeChild(CCNode* child) { removeChild(child, true); }

void CCNode::removeChild(CCNode* child, bool cleanup) {
  // Only a direct child can be removed; a null or foreign node is ignored.
  if (!child || !m_pChildren->containsObject(child)) {
    return;
  }
  detachChild(child, cleanup);
}

void CCNode::detachChild(CCNode* child, bool doCleanup) {
  // Held until the end so the exit callbacks run on a live node.
  child->retain();
  // Exit callbacks run while the parent link is still set, so they can use it. A child of a node
  // that is not running gets none.
  if (m_bRunning) {
    child->onExitTransitionDidStart();
    child->onExit();
  }
  // Without cleanup the child's actions and timers are kept, so they can resume when it is added
  // again.
  if (doCleanup) {
    child->cleanup();
  }
  child->setParent(nullptr);
  m_pChildren->removeObject(child);
  child->release();
}

void CCNode::removeChildByTag(int tag) { removeChildByTag(tag, true); }

void CCNode::removeChildByTag(int tag, bool cleanup) {
  CCNode* child = getChildByTag(tag);
  // A missing tag is logged and otherwise harmless to the tree.
  if (!child) {
    CCLog("cocos2d: removeChildByTag(tag = %d): child not found!", tag);
    return;
  }
  removeChild(child, cleanup);
}

void CCNode::removeAllChildren() { removeAllChildrenWithCleanup(true); }

void CCNode::removeAllChildrenWithCleanup(bool cleanup) {
  std::vector<CCNode*> nodes = retainedChildren(m_pChildren);
  for (CCNode* child : nodes) {
    // A callback of an earlier sibling may already have detached this child or moved it elsewhere;
    // it must not be taken out twice.
    if (child->m_pParent != this) {
      continue;
    }
    if (m_bRunning) {
      child->onExitTransitionDidStart();
      child->onExit();
    }
    if (cleanup) {
      child->cleanup();
    }
    child->setParent(nullptr);
    m_pChildren->removeObject(child);
  }
  releaseAll(nodes);
}

void CCNode::reorderChild(CCNode* child, int zOrder) {
  if (!child || !m_pChildren->containsObject(child)) {
    return;
  }
  // Keeps the child alive while it is in no list, since the removal may drop the last reference.
  child->retain();
  m_pChildren->removeObject(child);
  // Reinsertion gives a fresh arrival number, so even with an unchanged z the child moves behind
  // its equals. No enter or exit callbacks run.
  insertChild(child, zOrder);
  child->release();
}

// Goes through the parent so the sorted list stays correct. Without a parent the value is just
// stored, and addChild(child) uses it later.
void CCNode::setZOrder(int zOrder) {
  if (m_pParent) {
    m_pParent->reorderChild(this, zOrder);
  } else {
    m_nZOrder = zOrder;
  }
}

// Setters of geometry store the value and mark the transform; nodeToParentTransform reuses its
// cached matrix until it is flagged dirty, so a new setter must mark it too.
void CCNode::setScaleX(float fScaleX) {
  m_fScaleX = fScaleX;
  markTransformDirty();
}

void CCNode::setScaleY(float fScaleY) {
  m_fScaleY = fScaleY;
  markTransformDirty();
}

void CCNode::setScale(float scale) {
  m_fScaleX = m_fScaleY = scale;
  markTransformDirty();
}

void CCNode::setScale(float fScaleX, float fScaleY) {
  m_fScaleX = fScaleX;
  m_fScaleY = fScaleY;
  markTransformDirty();
}

// The other position setters end here, which leaves one place that stores the position.
void CCNode::setPosition(const CCPoint& position) {
  m_obPosition = position;
  markTransformDirty();
}

void CCNode::setPosition(float x, float y) { setPosition(CCPoint(x, y)); }

// Either pointer may be null when only one coordinate is wanted.
void CCNode::getPosition(float* x, float* y) {
  if (x) {
    *x = m_obPosition.x;
  }
  if (y) {
    *y = m_obPosition.y;
  }
}

void CCNode::setPositionX(float x) { setPosition(CCPoint(x, m_obPosition.y)); }

void CCNode::setPositionY(float y) { setPosition(CCPoint(m_obPosition.x, y)); }

void CCNode::setSkewX(float fSkewX) {
  m_fSkewX = fSkewX;
  markTransformDirty();
}

void CCNode::setSkewY(float fSkewY) {
  m_fSkewY = fSkewY;
  markTransformDirty();
}

// The anchor is a fraction of the content size, and its offset in points is cached: (0.5,0.5) on a
// 200 by 100 node gives (100,50).
void CCNode::setAnchorPoint(const CCPoint& point) {
  if (point == m_obAnchorPoint) {
    return;
  }
  m_obAnchorPoint = point;
  m_obAnchorPointInPoints = CCPoint(m_obContentSize.width * point.x, m_obContentSize.height * point.y);
  markTransformDirty();
}

void CCNode::setContentSize(const CCSize& size) {
  if (size == m_obContentSize) {
    return;
  }
  m_obContentSize = size;
  // The fraction stays and the offset is derived again; growing a centred node from 200 to 300
  // wide moves its offset from 100 to 150.
  m_obAnchorPointInPoints = CCPoint(size.width * m_obAnchorPoint.x, size.height * m_obAnchorPoint.y);
  markTransformDirty();
}

void CCNode::setRotation(float fRotation) {
  m_fRotationX = m_fRotationY = fRotation;
  markTransformDirty();
}

void CCNode::setRotationX(float fRotationX) {
  m_fRotationX = fRotationX;
  markTransformDirty();
}

void CCNode::setRotationY(float fRotationY) {
  m_fRotationY = fRotationY;
  markTransformDirty();
}

void CCNode::ignoreAnchorPointForPosition(bool ignore) {
  if (ignore != m_bIgnoreAnchorPointForPosition) {
    m_bIgnoreAnchorPointForPosition = ignore;
    markTransformDirty();
  }
}

void CCNode::setUserObject(CCObject* pUserObject) {
  // Retains the new object before releasing the old one, so passing the current object again
  // cannot destroy it.
  CC_SAFE_RETAIN(pUserObject);
  CC_SAFE_RELEASE(m_pUserObject);
  m_pUserObject = pUserObject;
}

void CCNode::setShaderProgramObject(CCObject* pShaderProgram) {
  CC_SAFE_RETAIN(pShaderProgram);
  CC_SAFE_RELEASE(m_pShaderProgram);
  m_pShaderProgram = pShaderProgram;
}

// Children enter first. While their callbacks run, this node is not yet marked as running and its
// timers are not yet resumed.
void CCNode::onEnter() {
  ccArrayMakeNodesPerform(m_pChildren, &CCNode::onEnter);
  resumeSchedulerAndActions();
  m_bRunning = true;
}

void CCNode::onEnterTransitionDidFinish() { ccArrayMakeNodesPerform(m_pChildren, &CCNode::onEnterTransitionDidFinish); }

void CCNode::onExitTransitionDidStart() { ccArrayMakeNodesPerform(m_pChildren, &CCNode::onExitTransitionDidStart); }

// The reverse of onEnter: this node pauses and stops counting as running before its children exit.
void CCNode::onExit() {
  pauseSchedulerAndActions();
  m_bRunning = false;
  ccArrayMakeNodesPerform(m_pChildren, &CCNode::onExit);
}

// Removes the actions and timers of the whole subtree for good, unlike onExit, which only pauses
// them.
void CCNode::cleanup() {
  stopAllActions();
  unscheduleAllSelectors();
  ccArrayMakeNodesPerform(m_pChildren, &CCNode::cleanup);
}

void CCNode::visit() {
  if (!m_bVisible) {
    return;
  }
  // The stack top now maps this node's space through all visited ancestors, and draw and the
  // children build on it. An invisible node returns before this push, so each push has its pop,
  // and its whole subtree is skipped.
  CCRenderer::pushTransform(CCAffineTransformConcat(nodeToParentTransform(), CCRenderer::currentTransform()));
  transform();
  std::vector<CCNode*> nodes = retainedChildren(m_pChildren);
  size_t i = 0;
  // The list is sorted by z, so one index serves both loops: children below zero are drawn behind
  // this node, the rest in front. With z -1, 0 and 3 the order is -1, this node, 0, 3.
  for (; i < nodes.size() && nodes[i]->m_nZOrder < 0; ++i) {
    // Skips a child that was detached after the snapshot was taken.
    if (nodes[i]->m_pParent == this) {
      nodes[i]->visit();
    }
  }
  draw();
  for (; i < nodes.size(); ++i) {
    if (nodes[i]->m_pParent == this) {
      nodes[i]->visit();
    }
  }
  releaseAll(nodes);
  CCRenderer::popTransform();
}

void CCNode::transform() {}

void CCNode::transformAncestors() {}

// The content rectangle in the parent's space. Children that reach beyond the content size do not
// widen it.
CCRect CCNode::boundingBox() {
  CCRect rect(0, 0, m_obContentSize.width, m_obContentSize.height);
  return CCRectApplyAffineTransform(rect, nodeToParentTransform());
}

void CCNode::setActionManager(CCActionManager* actionManager) {
  if (actionManager == m_pActionManager) {
    return;
  }
  // Running actions are held by the old manager, so they are stopped there before the switch; they
  // do not move to the new one.
  stopAllActions();
  CC_SAFE_RETAIN(actionManager);
  CC_SAFE_RELEASE(m_pActionManager);
  m_pActionManager = actionManager;
}

CCAction* CCNode::runAction(CCAction* action) {
  if (!action || !m_pActionManager) {
    CCAssert(action != nullptr, "Argument must be non-nil");
    return action;
  }
  // Added paused when the node is off stage; onEnter resumes it.
  m_pActionManager->addAction(action, this, !m_bRunning);
  return action;
}

void CCNode::stopAllActions() {
  if (m_pActionManager) {
    m_pActionManager->removeAllActionsFromTarget(this);
  }
}

void CCNode::stopAction(CCAction* action) {
  if (m_pActionManager) {
    m_pActionManager->removeAction(action);
  }
}

void CCNode::stopActionByTag(int tag) {
  if (m_pActionManager) {
    // The manager takes unsigned tags, so a negative tag wraps; getActionByTag converts in the
    // same way.
    m_pActionManager->removeActionByTag(static_cast<unsigned int>(tag), this);
  }
}

CCAction* CCNode::getActionByTag(int tag) {
  return m_pActionManager ? m_pActionManager->getActionByTag(static_cast<unsigned int>(tag), this) : nullptr;
}

unsigned int CCNode::numberOfRunningActions() {
  return m_pActionManager ? m_pActionManager->numberOfRunningActionsInTarget(this) : 0;
}

void CCNode::setScheduler(CCScheduler* scheduler) {
  if (scheduler == m_pScheduler) {
    return;
  }
  // Timers belong to the old scheduler and are dropped, so callers must schedule again after a
  // change.
  unscheduleAllSelectors();
  CC_SAFE_RETAIN(scheduler);
  CC_SAFE_RELEASE(m_pScheduler);
  m_pScheduler = scheduler;
}

bool CCNode::isScheduled(SEL_SCHEDULE selector) {
  return m_pScheduler && m_pScheduler->isScheduled(selector, this);
}

void CCNode::scheduleUpdate() { scheduleUpdateWithPriority(0); }

void CCNode::scheduleUpdateWithPriority(int priority) {
  if (m_pScheduler) {
    m_pScheduler->scheduleUpdateForTarget(this, priority, !m_bRunning);
  }
}

void CCNode::unscheduleUpdate() {
  if (m_pScheduler) {
    m_pScheduler->unscheduleUpdateForTarget(this);
  }
}

void CCNode::schedule(SEL_SCHEDULE selector) { schedule(selector, 0.0f, kCCRepeatForever, 0.0f); }

void CCNode::schedule(SEL_SCHEDULE selector, float interval) { schedule(selector, interval, kCCRepeatForever, 0.0f); }

void CCNode::schedule(SEL_SCHEDULE selector, float interval, unsigned int repeat, float delay) {
  // A null selector or a negative interval is refused with an assertion; a missing scheduler just
  // ends the call.
  if (!selector || interval < 0 || !m_pScheduler) {
    CCAssert(selector != nullptr && interval >= 0, "Argument must be non-nil and interval not negative");
    return;
  }
  m_pScheduler->scheduleSelector(selector, this, interval, repeat, delay, !m_bRunning);
}

// A repeat count of 0 means no runs after the first.
void CCNode::scheduleOnce(SEL_SCHEDULE selector, float delay) { schedule(selector, 0.0f, 0, delay); }

void CCNode::unschedule(SEL_SCHEDULE selector) {
  if (selector && m_pScheduler) {
    m_pScheduler->unscheduleSelector(selector, this);
  }
}

void CCNode::unscheduleAllSelectors() {
  if (m_pScheduler) {
    m_pScheduler->unscheduleAllForTarget(this);
  }
}

void CCNode::resumeSchedulerAndActions() {
  if (m_pScheduler) {
    m_pScheduler->resumeTarget(this);
  }
  if (m_pActionManager) {
    m_pActionManager->resumeTarget(this);
  }
}

void CCNode::pauseSchedulerAndActions() {
  if (m_pScheduler) {
    m_pScheduler->pauseTarget(this);
  }
  if (m_pActionManager) {
    m_pActionManager->pauseTarget(this);
  }
}

CCAffineTransform CCNode::nodeToParentTransform() {
  if (m_bTransformDirty) {
    float x = m_obPosition.x;
    float y = m_obPosition.y;
    // Adds the offset that is taken off again below, so position names the lower left corner while
    // the pivot stays at the anchor. With position 0, width 200, a centred anchor and scale 2, x
    // goes from 100 to -100: the node spans -100 to 300 around its fixed centre at 100.
    if (m_bIgnoreAnchorPointForPosition) {
      x += m_obAnchorPointInPoints.x;
      y += m_obAnchorPointInPoints.y;
    }
    // Cosine and sine of zero, so an unrotated node needs no trigonometry.
    float cx = 1, sx = 0, cy = 1, sy = 0;
    if (m_fRotationX != 0 || m_fRotationY != 0) {
      // Negated because positive rotation turns clockwise: 90 degrees sends (1,0) to (0,-1).
      float radiansX = -CC_DEGREES_TO_RADIANS(m_fRotationX);
      float radiansY = -CC_DEGREES_TO_RADIANS(m_fRotationY);
      cx = std::cos(radiansX);
      sx = std::sin(radiansX);
      cy = std::cos(radiansY);
      sy = std::sin(radiansY);
    }
    bool needsSkewMatrix = m_fSkewX != 0 || m_fSkewY != 0;
    const CCPoint& ap = m_obAnchorPointInPoints;
    // Without skew the anchor shift can be folded straight into the translation. With skew it must
    // pass through the skew as well, so it is applied after the matrices are joined.
    if (!needsSkewMatrix && !(ap == CCPointZero)) {
      x += cy * -ap.x * m_fScaleX + -sx * -ap.y * m_fScaleY;
      y += sy * -ap.x * m_fScaleX + cx * -ap.y * m_fScaleY;
    }
    // The first pair is where the x axis lands and uses the Y rotation; the second is the y axis
    // and uses the X rotation. Equal angles give a plain rotation, different ones shear the node.
    m_sTransform = CCAffineTransformMake(cy * m_fScaleX, sy * m_fScaleX, -sx * m_fScaleY, cx * m_fScaleY, x, y);
    if (needsSkewMatrix) {
      CCAffineTransform skew = CCAffineTransformMake(1.0f, std::tan(CC_DEGREES_TO_RADIANS(m_fSkewY)),
                                                     std::tan(CC_DEGREES_TO_RADIANS(m_fSkewX)), 1.0f, 0.0f, 0.0f);
      // The skew comes first, then scale and rotation. A skewX of 45 degrees moves (0,10) to
      // (10,10) before the rest applies.
      m_sTransform = CCAffineTransformConcat(skew, m_sTransform);
      if (!(ap == CCPointZero)) {
        m_sTransform = CCAffineTransformTranslate(m_sTransform, -ap.x, -ap.y);
      }
    }
    m_bTransformDirty = false;
  }
  return m_sTransform;
}

// The inverse has its own flag, so it is computed only for nodes that ask for it.
CCAffineTransform CCNode::parentToNodeTransform() {
  if (m_bInverseDirty) {
    m_sInverse = CCAffineTransformInvert(nodeToParentTransform());
    m_bInverseDirty = false;
  }
  return m_sInverse;
}

CCAffineTransform CCNode::nodeToWorldTransform() {
  CCAffineTransform t = nodeToParentTransform();
  for (CCNode* p = m_pParent; p != nullptr; p = p->getParent()) {
    // Concat applies its left matrix first, so the child's transform precedes the parent's. A
    // child at (10,0) in an unscaled, unrotated parent at (100,0) has its origin at (110,0). The
    // result is not cached; each call walks up to the root.
    t = CCAffineTransformConcat(t, p->nodeToParentTransform());
  }
  return t;
}

CCAffineTransform CCNode::worldToNodeTransform() { return CCAffineTransformInvert(nodeToWorldTransform()); }

CCPoint CCNode::convertToNodeSpace(const CCPoint& worldPoint) {
  return CCPointApplyAffineTransform(worldPoint, worldToNodeTransform());
}

CCPoint CCNode::convertToWorldSpace(const CCPoint& nodePoint) {
  return CCPointApplyAffineTransform(nodePoint, nodeToWorldTransform());
}

// Measures from the anchor and not from the lower left corner: the centre of a centred 200 by 100
// node is (0,0) here, but (100,50) in convertToNodeSpace.
CCPoint CCNode::convertToNodeSpaceAR(const CCPoint& worldPoint) {
  return convertToNodeSpace(worldPoint) - m_obAnchorPointInPoints;
}

// The offset is added before the transform because it is in the node's own units and has to be
// scaled and rotated along with the point.
CCPoint CCNode::convertToWorldSpaceAR(const CCPoint& nodePoint) {
  return convertToWorldSpace(nodePoint + m_obAnchorPointInPoints);
}

CCPoint CCNode::convertTouchToNodeSpace(CCTouch* touch) {
  // A null touch gives the zero point.
  return touch ? convertToNodeSpace(touch->getLocation()) : CCPointZero;
}

CCPoint CCNode::convertTouchToNodeSpaceAR(CCTouch* touch) {
  return touch ? convertToNodeSpaceAR(touch->getLocation()) : CCPointZero;
}

NS_CC_END
