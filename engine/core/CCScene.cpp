/*
 * Creates autoreleased scenes with a centred anchor point and the director's window size, read
 * once in init().
 */
#include "core/CCScene.h"

#include "core/CCDirector.h"

NS_CC_BEGIN

CCScene::CCScene() {
  m_bIgnoreAnchorPointForPosition = true;
  setAnchorPoint(CCPoint(0.5f, 0.5f));
}

bool CCScene::init() {
  setContentSize(CCDirector::sharedDirector()->getWinSize());
  return true;
}

CCScene* CCScene::create() {
  CCScene* pRet = new CCScene();
  if (pRet->init()) {
    pRet->autorelease();
    return pRet;
  }
  delete pRet;
  return nullptr;
}

NS_CC_END
