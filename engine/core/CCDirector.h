// The frame loop over a virtual clock. step(dt): advance the clock, run the scheduler (actions
// first, then timers) unless paused, switch to the next scene if one was asked for, visit the
// running scene and then the notification node, drain the autorelease pool.
#pragma once

#include <cstdint>
#include <vector>

#include "core/CCGeometry.h"
#include "core/CCObject.h"

NS_CC_BEGIN

class CCScene;
class CCNode;
class CCEGLView;
class CCScheduler;
class CCActionManager;
class CCTouchDispatcher;
class CCKeypadDispatcher;
class CCArray;

class CCDirector : public CCObject {
 public:
  CCDirector();
  ~CCDirector() override;

  static CCDirector* sharedDirector();

  // View and sizes
  void setOpenGLView(CCEGLView* pobOpenGLView);
  CCEGLView* getOpenGLView() { return m_pobOpenGLView; }
  // The design resolution once one is set, otherwise the frame size.
  CCSize getWinSize();
  CCSize getWinSizeInPixels();
  CCSize getVisibleSize();
  CCPoint getVisibleOrigin();
  float getContentScaleFactor() const { return m_fContentScaleFactor; }
  void setContentScaleFactor(float scaleFactor);
  // View points (origin top-left) to GL points (origin bottom-left) and back.
  CCPoint convertToGL(const CCPoint& obPoint);
  CCPoint convertToUI(const CCPoint& obPoint);

  // Timing
  double getAnimationInterval() const { return m_dAnimationInterval; }
  void setAnimationInterval(double dValue);
  float getDeltaTime() const { return m_fDeltaTime; }
  unsigned int getTotalFrames() const { return m_uTotalFrames; }
  // Milliseconds of the virtual clock since the director started; every game clock reads this.
  int64_t getClockMillis() const;
  double getClockSeconds() const { return m_dClockSeconds; }
  void setDisplayStats(bool bDisplayStats) {}
  bool isDisplayStats() { return false; }
  void setProjection(int kProjection) {}
  void setDepthTest(bool bOn) {}

  // Scenes. Changes take effect in the next step, after the scheduler has run.
  CCScene* getRunningScene() { return m_pRunningScene; }
  void runWithScene(CCScene* pScene);
  void replaceScene(CCScene* pScene);
  void pushScene(CCScene* pScene);
  void popScene();
  void popToRootScene();
  bool isSendCleanupToScene() const { return m_bSendCleanupToScene; }
  // Drawn above every scene and running once set.
  CCNode* getNotificationNode() { return m_pNotificationNode; }
  void setNotificationNode(CCNode* node);

  // Loop control
  void pause();
  void resume();
  bool isPaused() const { return m_bPaused; }
  // Recorded; the program that drives the loop stops and calls purgeDirector.
  void end();
  bool isEndRequested() const { return m_bEndRequested; }
  void stopAnimation() { m_bInvalid = true; }
  void startAnimation() { m_bInvalid = false; }
  bool isAnimating() const { return !m_bInvalid; }

  void step(float dt);
  // One step at the animation interval.
  void mainLoop();
  void drawScene();
  // Frames at the animation interval.
  void stepFrames(unsigned int n);
  // As many frames at the animation interval as fit in the seconds (at least one when > 0).
  unsigned int advance(double seconds);

  // Releases the scenes, stops every timer, action and touch registration, drains the pool
  // and resets the clock. Tests call it between cases; the program at shutdown.
  void purgeDirector();
  void purgeCachedData() {}

  CCScheduler* getScheduler() { return m_pScheduler; }
  void setScheduler(CCScheduler* pScheduler);
  CCActionManager* getActionManager() { return m_pActionManager; }
  void setActionManager(CCActionManager* pActionManager);
  CCTouchDispatcher* getTouchDispatcher() { return m_pTouchDispatcher; }
  void setTouchDispatcher(CCTouchDispatcher* pTouchDispatcher);
  CCKeypadDispatcher* getKeypadDispatcher() { return m_pKeypadDispatcher; }

 protected:
  void setNextScene();

  CCEGLView* m_pobOpenGLView;
  CCScheduler* m_pScheduler;
  CCActionManager* m_pActionManager;
  CCTouchDispatcher* m_pTouchDispatcher;
  CCKeypadDispatcher* m_pKeypadDispatcher;
  double m_dAnimationInterval;
  float m_fDeltaTime;
  unsigned int m_uTotalFrames;
  double m_dClockSeconds;
  float m_fContentScaleFactor;
  bool m_bPaused;
  bool m_bEndRequested;
  bool m_bInvalid;
  bool m_bSendCleanupToScene;
  bool m_bPurgePending;
  CCScene* m_pRunningScene;
  CCScene* m_pNextScene;
  CCNode* m_pNotificationNode;
  CCArray* m_pobScenesStack;
};

NS_CC_END
