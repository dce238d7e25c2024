// The scene-graph node: children ordered by z then arrival, transforms, enter/exit, and the
// shortcuts into the scheduler and the action manager.
#pragma once

#include "core/CCAffineTransform.h"
#include "core/CCArray.h"
#include "core/CCObject.h"
#include "core/ccTypes.h"

NS_CC_BEGIN

class CCScheduler;
class CCActionManager;
class CCAction;
class CCTouch;
class CCGLProgram;

enum { kCCNodeTagInvalid = -1 };

class CCNode : public CCObject {
 public:
  CCNode();
  ~CCNode() override;

  virtual bool init();
  static CCNode* create();

  // Tree
  virtual void addChild(CCNode* child);
  virtual void addChild(CCNode* child, int zOrder);
  virtual void addChild(CCNode* child, int zOrder, int tag);
  virtual CCNode* getChildByTag(int tag);
  // Children in drawing order: z ascending, then order of arrival.
  virtual CCArray* getChildren() { return m_pChildren; }
  virtual unsigned int getChildrenCount() const;
  virtual void setParent(CCNode* parent) { m_pParent = parent; }
  virtual CCNode* getParent() { return m_pParent; }
  // Both go through the parent's virtual removeChild, so a parent that overrides it sees the removal.
  virtual void removeFromParent();
  virtual void removeFromParentAndCleanup(bool cleanup);
  virtual void removeChild(CCNode* child);
  virtual void removeChild(CCNode* child, bool cleanup);
  virtual void removeChildByTag(int tag);
  virtual void removeChildByTag(int tag, bool cleanup);
  virtual void removeAllChildren();
  virtual void removeAllChildrenWithCleanup(bool cleanup);
  // Moves the child behind every sibling of the same z (brings it to the front among them).
  virtual void reorderChild(CCNode* child, int zOrder);
  virtual void sortAllChildren() {}

  // Properties
  virtual void setZOrder(int zOrder);
  virtual int getZOrder() const { return m_nZOrder; }
  virtual void setVertexZ(float vertexZ) { m_fVertexZ = vertexZ; }
  virtual float getVertexZ() { return m_fVertexZ; }
  virtual void setScaleX(float fScaleX);
  virtual float getScaleX() { return m_fScaleX; }
  virtual void setScaleY(float fScaleY);
  virtual float getScaleY() { return m_fScaleY; }
  virtual void setScale(float scale);
  virtual void setScale(float fScaleX, float fScaleY);
  // The X scale; meaningful when both are equal.
  virtual float getScale() { return m_fScaleX; }
  virtual void setPosition(const CCPoint& position);
  virtual const CCPoint& getPosition() { return m_obPosition; }
  virtual void setPosition(float x, float y);
  virtual void getPosition(float* x, float* y);
  virtual void setPositionX(float x);
  virtual float getPositionX() { return m_obPosition.x; }
  virtual void setPositionY(float y);
  virtual float getPositionY() { return m_obPosition.y; }
  virtual void setSkewX(float fSkewX);
  virtual float getSkewX() { return m_fSkewX; }
  virtual void setSkewY(float fSkewY);
  virtual float getSkewY() { return m_fSkewY; }
  virtual void setAnchorPoint(const CCPoint& anchorPoint);
  virtual const CCPoint& getAnchorPoint() { return m_obAnchorPoint; }
  virtual const CCPoint& getAnchorPointInPoints() { return m_obAnchorPointInPoints; }
  virtual void setContentSize(const CCSize& contentSize);
  virtual const CCSize& getContentSize() const { return m_obContentSize; }
  virtual void setVisible(bool visible) { m_bVisible = visible; }
  virtual bool isVisible() { return m_bVisible; }
  virtual void setRotation(float fRotation);
  virtual float getRotation() { return m_fRotationX; }
  virtual void setRotationX(float fRotaionX);
  virtual float getRotationX() { return m_fRotationX; }
  virtual void setRotationY(float fRotationY);
  virtual float getRotationY() { return m_fRotationY; }
  virtual void setOrderOfArrival(unsigned int uOrderOfArrival) { m_uOrderOfArrival = uOrderOfArrival; }
  virtual unsigned int getOrderOfArrival() { return m_uOrderOfArrival; }
  // When true the node's origin, not its anchor point, sits at its position.
  virtual void ignoreAnchorPointForPosition(bool ignore);
  virtual bool isIgnoreAnchorPointForPosition() { return m_bIgnoreAnchorPointForPosition; }
  virtual void setTag(int nTag) { m_nTag = nTag; }
  virtual int getTag() const { return m_nTag; }
  virtual void* getUserData() { return m_pUserData; }
  virtual void setUserData(void* pUserData) { m_pUserData = pUserData; }
  virtual CCObject* getUserObject() { return m_pUserObject; }
  // Retained.
  virtual void setUserObject(CCObject* pUserObject);

  // The node's program (gfx's CCGLProgram), retained. Templates so this area needs no GL types.
  template <class P = CCGLProgram>
  P* getShaderProgram() {
    return static_cast<P*>(m_pShaderProgram);
  }
  template <class P>
  void setShaderProgram(P* pShaderProgram) {
    setShaderProgramObject(pShaderProgram);
  }
  void setShaderProgramObject(CCObject* pShaderProgram);
  CCObject* getShaderProgramObject() { return m_pShaderProgram; }

  // Life cycle. A node counts as running only once its children have entered.
  virtual bool isRunning() { return m_bRunning; }
  virtual void onEnter();
  virtual void onEnterTransitionDidFinish();
  virtual void onExit();
  virtual void onExitTransitionDidStart();
  // Stops actions and timers, recursively.
  virtual void cleanup();

  // Drawing: visit applies the transform, visits children below z 0, draws, then the rest.
  virtual void draw() {}
  virtual void visit();
  virtual void transform();
  virtual void transformAncestors();
  // The node's rectangle in its parent's space.
  CCRect boundingBox();

  // Actions
  virtual void setActionManager(CCActionManager* actionManager);
  virtual CCActionManager* getActionManager() { return m_pActionManager; }
  CCAction* runAction(CCAction* action);
  void stopAllActions();
  void stopAction(CCAction* action);
  void stopActionByTag(int tag);
  CCAction* getActionByTag(int tag);
  unsigned int numberOfRunningActions();

  // Scheduler; timers and actions are paused while the node is not running.
  virtual void setScheduler(CCScheduler* scheduler);
  virtual CCScheduler* getScheduler() { return m_pScheduler; }
  bool isScheduled(SEL_SCHEDULE selector);
  void scheduleUpdate();
  void scheduleUpdateWithPriority(int priority);
  void unscheduleUpdate();
  void schedule(SEL_SCHEDULE selector);
  void schedule(SEL_SCHEDULE selector, float interval);
  void schedule(SEL_SCHEDULE selector, float interval, unsigned int repeat, float delay);
  void scheduleOnce(SEL_SCHEDULE selector, float delay);
  void unschedule(SEL_SCHEDULE selector);
  void unscheduleAllSelectors();
  void resumeSchedulerAndActions();
  void pauseSchedulerAndActions();

  // Transforms
  virtual CCAffineTransform nodeToParentTransform();
  virtual CCAffineTransform parentToNodeTransform();
  virtual CCAffineTransform nodeToWorldTransform();
  virtual CCAffineTransform worldToNodeTransform();
  CCPoint convertToNodeSpace(const CCPoint& worldPoint);
  CCPoint convertToWorldSpace(const CCPoint& nodePoint);
  CCPoint convertToNodeSpaceAR(const CCPoint& worldPoint);
  CCPoint convertToWorldSpaceAR(const CCPoint& nodePoint);
  CCPoint convertTouchToNodeSpace(CCTouch* touch);
  CCPoint convertTouchToNodeSpaceAR(CCTouch* touch);

 protected:
  void insertChild(CCNode* child, int z);
  void detachChild(CCNode* child, bool doCleanup);
  void childrenAlloc();
  void markTransformDirty() { m_bTransformDirty = m_bInverseDirty = true; }

  float m_fRotationX;
  float m_fRotationY;
  float m_fScaleX;
  float m_fScaleY;
  float m_fVertexZ;
  CCPoint m_obPosition;
  float m_fSkewX;
  float m_fSkewY;
  CCPoint m_obAnchorPointInPoints;
  CCPoint m_obAnchorPoint;
  CCSize m_obContentSize;
  CCAffineTransform m_sTransform;
  CCAffineTransform m_sInverse;
  int m_nZOrder;
  CCArray* m_pChildren;
  CCNode* m_pParent;
  int m_nTag;
  void* m_pUserData;
  CCObject* m_pUserObject;
  CCObject* m_pShaderProgram;
  unsigned int m_uOrderOfArrival;
  CCScheduler* m_pScheduler;
  CCActionManager* m_pActionManager;
  bool m_bRunning;
  bool m_bTransformDirty;
  bool m_bInverseDirty;
  bool m_bVisible;
  bool m_bIgnoreAnchorPointForPosition;
  bool m_bReorderChildDirty;
};

// Walks children in drawing order, calling the member function on each (over a snapshot).
void ccArrayMakeNodesPerform(CCArray* children, void (CCNode::*fn)());

NS_CC_END
