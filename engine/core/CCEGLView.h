// The GL view: frame size in pixels, the design resolution and its policy, the visible part of
// the design area, and the scissor and viewport calls (forwarded to the installed renderer).
#pragma once

#include "core/CCGeometry.h"
#include "core/CCObject.h"

NS_CC_BEGIN

enum ResolutionPolicy {
  kResolutionExactFit,
  kResolutionNoBorder,
  kResolutionShowAll,
  kResolutionFixedHeight,
  kResolutionFixedWidth,
  kResolutionUnKnown,
};

class CCEGLView {
 public:
  CCEGLView();
  virtual ~CCEGLView() = default;

  static CCEGLView* sharedOpenGLView();

  virtual const CCSize& getFrameSize() const { return m_obScreenSize; }
  virtual void setFrameSize(float width, float height);
  virtual CCSize getVisibleSize() const;
  virtual CCPoint getVisibleOrigin() const;
  virtual void setDesignResolutionSize(float width, float height, ResolutionPolicy resolutionPolicy);
  virtual const CCSize& getDesignResolutionSize() const { return m_obDesignResolutionSize; }
  ResolutionPolicy getResolutionPolicy() const { return m_eResolutionPolicy; }
  float getScaleX() const { return m_fScaleX; }
  float getScaleY() const { return m_fScaleY; }
  const CCRect& getViewPortRect() const { return m_obViewPortRect; }

  virtual void setViewPortInPoints(float x, float y, float w, float h);
  virtual void setScissorInPoints(float x, float y, float w, float h);
  virtual bool isScissorEnabled();
  // The current scissor rectangle in points.
  virtual CCRect getScissorRect();

  virtual bool isOpenGLReady() { return true; }
  virtual void end() { m_bEnded = true; }
  bool isEnded() const { return m_bEnded; }
  virtual void swapBuffers() {}
  virtual void setIMEKeyboardState(bool bOpen) { m_bIMEOpen = bOpen; }
  bool isIMEKeyboardOpen() const { return m_bIMEOpen; }
  void setViewName(const char* pszViewName) {}

 protected:
  void updateDesignResolution();

  CCSize m_obScreenSize;
  CCSize m_obDesignResolutionSize;
  CCRect m_obViewPortRect;
  ResolutionPolicy m_eResolutionPolicy;
  float m_fScaleX;
  float m_fScaleY;
  bool m_bEnded;
  bool m_bIMEOpen;
  // Used when no renderer is installed, so the state still reads back.
  bool m_bScissorEnabled;
  CCRect m_obScissorPixels;
};

NS_CC_END
