/*
 * Ties a node's touch and keypad input to its time on stage, and adds a layer filled with one
 * colour. The enabled flags, priority and mode can be set at any time, but the dispatchers are
 * told only while the layer is running; onEnter applies the stored settings and onExit withdraws
 * them. The colour layer stores colour and opacity apart and joins them when it draws.
 */
#include "core/CCLayer.h"

#include "core/CCDirector.h"
#include "core/CCKeypadDispatcher.h"
#include "core/CCRenderer.h"
#include "core/CCTouchDispatcher.h"

NS_CC_BEGIN

CCLayer::CCLayer()
    : m_bTouchEnabled(false),
      m_bKeypadEnabled(false),
      m_bRegistered(false),
      m_nTouchPriority(0),
      m_eTouchMode(kCCTouchesAllAtOnce) {
  // Position then refers to the lower left corner, while scale and rotation still pivot on the
  // centre set by the anchor below.
  m_bIgnoreAnchorPointForPosition = true;
  setAnchorPoint(CCPoint(0.5f, 0.5f));
}

CCLayer::~CCLayer() = default;

bool CCLayer::init() {
  setContentSize(CCDirector::sharedDirector()->getWinSize());
  return true;
}

// A failed init deletes the object and returns null. On success the layer is autoreleased, so the
// caller must retain it or add it to a parent to keep it.
CCLayer* CCLayer::create() {
  CCLayer* pRet = new CCLayer();
  if (pRet->init()) {
    pRet->autorelease();
    return pRet;
  }
  delete pRet;
  return nullptr;
}

void CCLayer::registerWithTouchDispatcher() {
  CCTouchDispatcher* dispatcher = CCDirector::sharedDirector()->getTouchDispatcher();
  if (m_eTouchMode == kCCTouchesAllAtOnce) {
    dispatcher->addStandardDelegate(this, m_nTouchPriority);
  } else {
    dispatcher->addTargetedDelegate(this, m_nTouchPriority, true);
  }
}

// The early return prevents a second registration. When the layer is not running only the flag
// changes, and onEnter registers later.
void CCLayer::setTouchEnabled(bool enabled) {
  if (m_bTouchEnabled == enabled) {
    return;
  }
  m_bTouchEnabled = enabled;
  if (m_bRunning) {
    if (enabled) {
      registerWithTouchDispatcher();
    } else {
      CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
    }
  }
}

void CCLayer::setTouchMode(ccTouchesMode mode) {
  if (m_eTouchMode == mode) {
    return;
  }
  // Stored before the off and on below, because registerWithTouchDispatcher reads the mode to
  // choose the kind of delegate. Without that round trip a running layer would stay registered
  // under its old mode.
  m_eTouchMode = mode;
  if (m_bTouchEnabled) {
    setTouchEnabled(false);
    setTouchEnabled(true);
  }
}

void CCLayer::setTouchPriority(int priority) {
  if (m_nTouchPriority == priority) {
    return;
  }
  m_nTouchPriority = priority;
  // The priority is passed only at registration, so a running layer has to register again for the
  // new value to count.
  if (m_bTouchEnabled) {
    setTouchEnabled(false);
    setTouchEnabled(true);
  }
}

void CCLayer::setKeypadEnabled(bool value) {
  if (m_bKeypadEnabled == value) {
    return;
  }
  m_bKeypadEnabled = value;
  // Off stage the flag alone is kept; onEnter adds the delegate.
  if (m_bRunning) {
    CCKeypadDispatcher* keypad = CCDirector::sharedDirector()->getKeypadDispatcher();
    if (value) {
      keypad->addDelegate(this);
    } else {
      keypad->removeDelegate(this);
    }
  }
}

void CCLayer::onEnter() {
  CCNode::onEnter();
  // Children first: ties in touch priority go to the earliest registration.
  if (m_bTouchEnabled) {
    registerWithTouchDispatcher();
  }
  if (m_bKeypadEnabled) {
    CCDirector::sharedDirector()->getKeypadDispatcher()->addDelegate(this);
  }
}

// Mirrors onEnter in reverse: input is withdrawn first, so this layer is out of the dispatchers
// before its children run their exit callbacks.
void CCLayer::onExit() {
  if (m_bTouchEnabled) {
    CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
  }
  if (m_bKeypadEnabled) {
    CCDirector::sharedDirector()->getKeypadDispatcher()->removeDelegate(this);
  }
  CCNode::onExit();
}

void CCLayer::onEnterTransitionDidFinish() { CCNode::onEnterTransitionDidFinish(); }

// ---- CCLayerColor

CCLayerColor::CCLayerColor() : m_tColor(ccWHITE), m_cOpacity(0), m_tBlendFunc{CC_BLEND_SRC, CC_BLEND_DST} {}

CCLayerColor* CCLayerColor::create() {
  CCLayerColor* pRet = new CCLayerColor();
  if (pRet->init()) {
    pRet->autorelease();
    return pRet;
  }
  delete pRet;
  return nullptr;
}

CCLayerColor* CCLayerColor::create(const ccColor4B& color) {
  CCLayerColor* pRet = new CCLayerColor();
  if (pRet->initWithColor(color)) {
    pRet->autorelease();
    return pRet;
  }
  delete pRet;
  return nullptr;
}

CCLayerColor* CCLayerColor::create(const ccColor4B& color, float width, float height) {
  CCLayerColor* pRet = new CCLayerColor();
  if (pRet->initWithColor(color, width, height)) {
    pRet->autorelease();
    return pRet;
  }
  delete pRet;
  return nullptr;
}

// Gives a fully transparent black layer the size of the window, replacing the white of the
// constructor.
bool CCLayerColor::init() {
  CCSize s = CCDirector::sharedDirector()->getWinSize();
  return initWithColor(ccc4(0, 0, 0, 0), s.width, s.height);
}

bool CCLayerColor::initWithColor(const ccColor4B& color) {
  CCSize s = CCDirector::sharedDirector()->getWinSize();
  return initWithColor(color, s.width, s.height);
}

bool CCLayerColor::initWithColor(const ccColor4B& color, float width, float height) {
  // The qualified call matters: a virtual init() would reach CCLayerColor::init, which calls this
  // method again without end. It also sets the window size, which the size given here then
  // replaces.
  if (!CCLayer::init()) {
    return false;
  }
  m_tBlendFunc = ccBlendFunc{CC_BLEND_SRC, CC_BLEND_DST};
  m_tColor = ccc3(color.r, color.g, color.b);
  m_cOpacity = color.a;
  setContentSize(CCSize(width, height));
  return true;
}

void CCLayerColor::draw() {
  CCRenderer* renderer = CCRenderer::current();
  // With no current renderer, drawing is skipped.
  if (!renderer) {
    return;
  }
  ccColor4B c = ccc4(m_tColor.r, m_tColor.g, m_tColor.b, m_cOpacity);
  // One colour for all four corners gives an even fill; opacity travels as its alpha.
  ccColor4B colors[4] = {c, c, c, c};
  renderer->drawSolidQuad(this, m_obContentSize, colors, m_tBlendFunc);
}

void CCLayerColor::setContentSize(const CCSize& size) { CCLayer::setContentSize(size); }

// Goes through setContentSize so the anchor offset in points follows the new width.
void CCLayerColor::changeWidth(float w) { setContentSize(CCSize(w, m_obContentSize.height)); }

void CCLayerColor::changeHeight(float h) { setContentSize(CCSize(m_obContentSize.width, h)); }

void CCLayerColor::changeWidthAndHeight(float w, float h) { setContentSize(CCSize(w, h)); }

void CCLayerColor::setColor(const ccColor3B& color) { m_tColor = color; }

void CCLayerColor::setOpacity(unsigned char opacity) { m_cOpacity = opacity; }

NS_CC_END
