/*
 * Drives the game frame by frame and holds the scene stack together with the scheduler, action
 * manager and input dispatchers. Scene calls edit the stack at once and park the target in
 * m_pNextScene with a reference of its own; drawScene then passes control to setNextScene, which
 * runs the exit and enter callbacks. mainLoop, stepFrames and advance all reach step, so time
 * moves by the dt passed in and not by measured time. Ending the loop takes two parts: end raises
 * a flag, and purgeDirector tears the scenes down and resets the state for another run.
 */
#include "core/CCDirector.h"

#include <cmath>

#include "core/CCActionManager.h"
#include "core/CCArray.h"
#include "core/CCAutoreleasePool.h"
#include "core/CCEGLView.h"
#include "core/CCKeypadDispatcher.h"
#include "core/CCRenderer.h"
#include "core/CCScene.h"
#include "core/CCScheduler.h"
#include "core/CCTouchDispatcher.h"

NS_CC_BEGIN

namespace {
constexpr double kDefaultInterval = 1.0 / 60;
}  // namespace

CCDirector* CCDirector::sharedDirector() {
  // Made once even when a worker's first node asks for it; lives for the whole process.
  static CCDirector* s_sharedDirector = new CCDirector();
  return s_sharedDirector;
}

CCDirector::CCDirector()
    : m_pobOpenGLView(nullptr),
      m_pScheduler(new CCScheduler()),
      m_pActionManager(new CCActionManager()),
      m_pTouchDispatcher(new CCTouchDispatcher()),
      m_pKeypadDispatcher(new CCKeypadDispatcher()),
      m_dAnimationInterval(kDefaultInterval),
      m_fDeltaTime(0),
      m_uTotalFrames(0),
      m_dClockSeconds(0),
      m_fContentScaleFactor(1),
      m_bPaused(false),
      m_bEndRequested(false),
      m_bInvalid(false),
      m_bSendCleanupToScene(false),
      m_bPurgePending(false),
      m_pRunningScene(nullptr),
      m_pNextScene(nullptr),
      m_pNotificationNode(nullptr),
      m_pobScenesStack(new CCArray()) {
  // Registered at the system priority, which purgeDirector leaves out of its unschedule call, so
  // actions are still driven after a purge.
  m_pScheduler->scheduleUpdateForTarget(m_pActionManager, kCCPrioritySystem, false);
}

CCDirector::~CCDirector() {
  CC_SAFE_RELEASE(m_pRunningScene);
  CC_SAFE_RELEASE(m_pNextScene);
  CC_SAFE_RELEASE(m_pNotificationNode);
  CC_SAFE_RELEASE(m_pobScenesStack);
  CC_SAFE_RELEASE(m_pTouchDispatcher);
  CC_SAFE_RELEASE(m_pKeypadDispatcher);
  CC_SAFE_RELEASE(m_pActionManager);
  CC_SAFE_RELEASE(m_pScheduler);
}

// The view is not reference counted and the destructor does not release it, so the caller must
// keep it alive while it is set. With null, the size queries fall back to the shared view.
void CCDirector::setOpenGLView(CCEGLView* pobOpenGLView) { m_pobOpenGLView = pobOpenGLView; }

CCSize CCDirector::getWinSize() {
  CCEGLView* view = m_pobOpenGLView ? m_pobOpenGLView : CCEGLView::sharedOpenGLView();
  if (view->getResolutionPolicy() != kResolutionUnKnown) {
    return view->getDesignResolutionSize();
  }
  return view->getFrameSize();
}

CCSize CCDirector::getWinSizeInPixels() { return getWinSize() * m_fContentScaleFactor; }

CCSize CCDirector::getVisibleSize() {
  CCEGLView* view = m_pobOpenGLView ? m_pobOpenGLView : CCEGLView::sharedOpenGLView();
  return view->getVisibleSize();
}

CCPoint CCDirector::getVisibleOrigin() {
  CCEGLView* view = m_pobOpenGLView ? m_pobOpenGLView : CCEGLView::sharedOpenGLView();
  return view->getVisibleOrigin();
}

void CCDirector::setContentScaleFactor(float scaleFactor) {
  if (scaleFactor > 0) {
    m_fContentScaleFactor = scaleFactor;
  }
}

// Flips y within the window height, so the same formula serves both directions: at height 640, y
// 100 becomes 540 and 540 becomes 100.
CCPoint CCDirector::convertToGL(const CCPoint& uiPoint) { return CCPoint(uiPoint.x, getWinSize().height - uiPoint.y); }

CCPoint CCDirector::convertToUI(const CCPoint& glPoint) { return CCPoint(glPoint.x, getWinSize().height - glPoint.y); }

void CCDirector::setAnimationInterval(double dValue) {
  if (dValue > 0) {
    m_dAnimationInterval = dValue;
  }
}

int64_t CCDirector::getClockMillis() const {
  // The small bias keeps 45 frames of 1/45 s at exactly 1000 ms despite rounding.
  return static_cast<int64_t>(std::floor(m_dClockSeconds * 1000.0 + 1e-6));
}

void CCDirector::runWithScene(CCScene* pScene) {
  if (!pScene || m_pRunningScene) {
    CCAssert(pScene != nullptr, "This command can only be used to start the CCDirector. There is already a scene present.");
    // With a scene already on stage this turns into a replacement of the top entry, so the stack
    // does not grow.
    if (pScene && m_pRunningScene) {
      replaceScene(pScene);
    }
    return;
  }
  pushScene(pScene);
}

void CCDirector::replaceScene(CCScene* pScene) {
  if (!pScene) {
    CCAssert(false, "the scene should not be null");
    return;
  }
  unsigned int index = m_pobScenesStack->count();
  // The replaced scene leaves the stack for good, so setNextScene has to clean it up after its
  // exit.
  m_bSendCleanupToScene = true;
  if (index == 0) {
    m_pobScenesStack->addObject(pScene);
  } else {
    m_pobScenesStack->replaceObjectAtIndex(index - 1, pScene);
  }
  // The pending slot holds a reference beside the stack's, so the scene survives even if it is
  // popped before the next step. A scene that was already pending is dropped below without having
  // been entered.
  pScene->retain();
  CC_SAFE_RELEASE(m_pNextScene);
  m_pNextScene = pScene;
}

void CCDirector::pushScene(CCScene* pScene) {
  if (!pScene) {
    CCAssert(false, "the scene should not be null");
    return;
  }
  // The covered scene stays in the stack and comes back later, so it exits without cleanup, which
  // would strip its actions and timers.
  m_bSendCleanupToScene = false;
  m_pobScenesStack->addObject(pScene);
  pScene->retain();
  CC_SAFE_RELEASE(m_pNextScene);
  m_pNextScene = pScene;
}

void CCDirector::popScene() {
  if (m_pobScenesStack->count() == 0) {
    return;
  }
  m_pobScenesStack->removeLastObject();
  unsigned int c = m_pobScenesStack->count();
  // Popping the last scene only asks for the end. The running scene keeps its own reference and is
  // still drawn until the driving program purges the director.
  if (c == 0) {
    end();
    return;
  }
  m_bSendCleanupToScene = true;
  CCScene* next = static_cast<CCScene*>(m_pobScenesStack->objectAtIndex(c - 1));
  next->retain();
  CC_SAFE_RELEASE(m_pNextScene);
  m_pNextScene = next;
}

// Removes every scene above the root, from the top down: with A, B and C stacked, C goes first,
// then B, and A becomes the next scene. When the root is alone, it is popped as well, which
// requests the end.
void CCDirector::popToRootScene() {
  unsigned int c = m_pobScenesStack->count();
  if (c <= 1) {
    if (c == 1) {
      popScene();
    }
    return;
  }
  // The scenes above the root leave the stage; the root comes back at the next step.
  while (m_pobScenesStack->count() > 1) {
    CCScene* top = static_cast<CCScene*>(m_pobScenesStack->lastObject());
    if (top->isRunning()) {
      top->onExitTransitionDidStart();
      top->onExit();
    }
    top->cleanup();
    // Gives up the stage's reference while the stack still holds one, so top remains valid until
    // removeLastObject. With m_pRunningScene null, setNextScene has nothing left to exit.
    if (top == m_pRunningScene) {
      CC_SAFE_RELEASE_NULL(m_pRunningScene);
    }
    m_pobScenesStack->removeLastObject();
  }
  CCScene* root = static_cast<CCScene*>(m_pobScenesStack->lastObject());
  root->retain();
  CC_SAFE_RELEASE(m_pNextScene);
  m_pNextScene = root;
  m_bSendCleanupToScene = false;
}

// Unlike a scene change, this takes effect at once: the old node exits and the new one enters
// inside the call. Setting the same node again returns early, so it does not see a needless exit
// and enter.
void CCDirector::setNotificationNode(CCNode* node) {
  if (node == m_pNotificationNode) {
    return;
  }
  if (m_pNotificationNode && m_pNotificationNode->isRunning()) {
    m_pNotificationNode->onExitTransitionDidStart();
    m_pNotificationNode->onExit();
  }
  CC_SAFE_RETAIN(node);
  CC_SAFE_RELEASE(m_pNotificationNode);
  m_pNotificationNode = node;
  if (m_pNotificationNode) {
    m_pNotificationNode->onEnter();
    m_pNotificationNode->onEnterTransitionDidFinish();
  }
}

void CCDirector::pause() { m_bPaused = true; }

void CCDirector::resume() { m_bPaused = false; }

void CCDirector::end() { m_bEndRequested = true; }

void CCDirector::setNextScene() {
  CCScene* next = m_pNextScene;
  m_pNextScene = nullptr;
  // When the pending scene is the one already on stage, both the exit and the enter below are
  // skipped and it simply keeps running.
  if (m_pRunningScene && m_pRunningScene != next) {
    m_pRunningScene->onExitTransitionDidStart();
    m_pRunningScene->onExit();
    if (m_bSendCleanupToScene) {
      m_pRunningScene->cleanup();
    }
  }
  // Even if next is the same scene, its pending reference keeps it alive across this release.
  CC_SAFE_RELEASE(m_pRunningScene);
  m_pRunningScene = next;  // takes the reference held for the next scene
  if (m_pRunningScene && !m_pRunningScene->isRunning()) {
    m_pRunningScene->onEnter();
    m_pRunningScene->onEnterTransitionDidFinish();
  }
}

void CCDirector::drawScene() {
  // The switch comes before the renderer's frame begins, so a new scene is entered and visited in
  // the same step. Without a renderer the nodes are still visited, but no frame is opened or
  // closed.
  if (m_pNextScene) {
    setNextScene();
  }
  CCRenderer* renderer = CCRenderer::current();
  if (renderer) {
    renderer->beginFrame();
  }
  if (m_pRunningScene) {
    m_pRunningScene->visit();
  }
  if (m_pNotificationNode) {
    m_pNotificationNode->visit();
  }
  if (renderer) {
    renderer->endFrame();
  }
}

void CCDirector::step(float dt) {
  // A negative dt counts as zero, so the clock cannot run backwards.
  m_fDeltaTime = dt < 0 ? 0 : dt;
  m_dClockSeconds += m_fDeltaTime;
  ++m_uTotalFrames;
  // Pausing stops timers and actions only; the clock, the frame count, scene switches and drawing
  // carry on.
  if (!m_bPaused) {
    m_pScheduler->update(m_fDeltaTime);
  }
  drawScene();
  // Drained last, so objects autoreleased by timers or during the visit live until the frame is
  // complete.
  CCPoolManager::sharedPoolManager()->finalize();
}

void CCDirector::mainLoop() { step(static_cast<float>(m_dAnimationInterval)); }

void CCDirector::stepFrames(unsigned int n) {
  for (unsigned int i = 0; i < n; ++i) {
    mainLoop();
  }
}

unsigned int CCDirector::advance(double seconds) {
  if (seconds <= 0) {
    return 0;
  }
  // Rounds up, so a partial interval costs a full frame: at 1/60 s, 0.5 s gives 30 frames and 0.51
  // s (30.6 intervals) gives 31. The small subtraction stops a quotient just above 30 through
  // rounding from adding a frame; it can also bring a tiny positive time down to 0, which is
  // raised to 1 below.
  unsigned int frames = static_cast<unsigned int>(std::ceil(seconds / m_dAnimationInterval - 1e-6));
  if (frames == 0) {
    frames = 1;
  }
  stepFrames(frames);
  return frames;
}

void CCDirector::purgeDirector() {
  // A scene still waiting for its turn is dropped first, without being entered.
  CC_SAFE_RELEASE_NULL(m_pNextScene);
  if (m_pRunningScene) {
    if (m_pRunningScene->isRunning()) {
      m_pRunningScene->onExitTransitionDidStart();
      m_pRunningScene->onExit();
    }
    m_pRunningScene->cleanup();
    CC_SAFE_RELEASE_NULL(m_pRunningScene);
  }
  // Walks a copy of the list, so a cleanup that changes the stack does not invalidate the loop.
  // The running scene is usually in the stack too, so its cleanup can run a second time here.
  for (CCObject* o : std::vector<CCObject*>(m_pobScenesStack->data())) {
    static_cast<CCScene*>(o)->cleanup();
  }
  m_pobScenesStack->removeAllObjects();
  if (m_pNotificationNode) {
    if (m_pNotificationNode->isRunning()) {
      m_pNotificationNode->onExit();
    }
    m_pNotificationNode->cleanup();
    CC_SAFE_RELEASE_NULL(m_pNotificationNode);
  }
  // Starting one above the system priority spares the action manager's update, which is registered
  // only in the constructor.
  m_pScheduler->unscheduleAllWithMinPriority(kCCPrioritySystem + 1);
  m_pActionManager->removeAllActions();
  m_pTouchDispatcher->removeAllDelegates();
  // Comes after the scenes and registrations are gone, so whatever their teardown autoreleased is
  // freed as well.
  CCPoolManager::sharedPoolManager()->finalize();
  m_bPaused = false;
  m_bEndRequested = false;
  m_bInvalid = false;
  m_fContentScaleFactor = 1;
  m_uTotalFrames = 0;
  m_dClockSeconds = 0;
  m_fDeltaTime = 0;
}

// Null is ignored, which keeps the pointer usable for step without a check. The new object is
// retained before the old one is released; the two setters below follow the same pattern.
void CCDirector::setScheduler(CCScheduler* pScheduler) {
  if (pScheduler && pScheduler != m_pScheduler) {
    pScheduler->retain();
    m_pScheduler->release();
    m_pScheduler = pScheduler;
  }
}

void CCDirector::setActionManager(CCActionManager* pActionManager) {
  if (pActionManager && pActionManager != m_pActionManager) {
    pActionManager->retain();
    m_pActionManager->release();
    m_pActionManager = pActionManager;
  }
}

void CCDirector::setTouchDispatcher(CCTouchDispatcher* pTouchDispatcher) {
  if (pTouchDispatcher && pTouchDispatcher != m_pTouchDispatcher) {
    pTouchDispatcher->retain();
    m_pTouchDispatcher->release();
    m_pTouchDispatcher = pTouchDispatcher;
  }
}

NS_CC_END
