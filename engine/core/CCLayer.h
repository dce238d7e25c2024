// Layers: nodes that can take touches. A touch-enabled layer registers with the touch
// dispatcher when it enters the stage and unregisters when it leaves.
#pragma once

#include "core/CCNode.h"
#include "core/CCProtocols.h"
#include "core/CCTouchDelegateProtocol.h"

NS_CC_BEGIN

typedef enum { kCCTouchesAllAtOnce, kCCTouchesOneByOne } ccTouchesMode;

class CCKeypadDelegate {
 public:
  virtual ~CCKeypadDelegate() = default;
  virtual void keyBackClicked() {}
  virtual void keyMenuClicked() {}
};

class CCLayer : public CCNode, public CCTouchDelegate, public CCKeypadDelegate {
 public:
  CCLayer();
  ~CCLayer() override;
  bool init() override;
  static CCLayer* create();

  void onEnter() override;
  void onExit() override;
  void onEnterTransitionDidFinish() override;

  // By default: a standard delegate in all-at-once mode, a swallowing targeted delegate in
  // one-by-one mode, at the layer's priority. Called after the children have entered, so at
  // equal priority the children (the buttons of a modal box) are asked before the layer.
  virtual void registerWithTouchDispatcher();

  virtual bool isTouchEnabled() { return m_bTouchEnabled; }
  virtual void setTouchEnabled(bool value);
  virtual void setTouchMode(ccTouchesMode mode);
  virtual int getTouchMode() { return m_eTouchMode; }
  virtual void setTouchPriority(int priority);
  virtual int getTouchPriority() { return m_nTouchPriority; }
  virtual bool isKeypadEnabled() { return m_bKeypadEnabled; }
  // Registers with the keypad dispatcher while running.
  virtual void setKeypadEnabled(bool value);
  virtual bool isAccelerometerEnabled() { return false; }
  virtual void setAccelerometerEnabled(bool value) {}

 protected:
  bool m_bTouchEnabled;
  bool m_bKeypadEnabled;
  bool m_bRegistered;
  int m_nTouchPriority;
  ccTouchesMode m_eTouchMode;
};

// A layer filled with one colour; gfx draws it through the renderer.
class CCLayerColor : public CCLayer, public CCRGBAProtocol, public CCBlendProtocol {
 public:
  CCLayerColor();
  static CCLayerColor* create();
  static CCLayerColor* create(const ccColor4B& color);
  static CCLayerColor* create(const ccColor4B& color, float width, float height);
  bool init() override;
  virtual bool initWithColor(const ccColor4B& color);
  virtual bool initWithColor(const ccColor4B& color, float width, float height);

  void draw() override;
  void setContentSize(const CCSize& size) override;
  void changeWidth(float w);
  void changeHeight(float h);
  void changeWidthAndHeight(float w, float h);

  void setColor(const ccColor3B& color) override;
  const ccColor3B& getColor() override { return m_tColor; }
  unsigned char getOpacity() override { return m_cOpacity; }
  void setOpacity(unsigned char opacity) override;
  void setBlendFunc(ccBlendFunc blendFunc) override { m_tBlendFunc = blendFunc; }
  ccBlendFunc getBlendFunc() override { return m_tBlendFunc; }

 protected:
  ccColor3B m_tColor;
  unsigned char m_cOpacity;
  ccBlendFunc m_tBlendFunc;
};

NS_CC_END
