/*
 * Maps between design points and frame pixels. The frame size, design size and policy feed
 * updateDesignResolution, which derives the two scales and the viewport rectangle; the visible
 * area and the viewport and scissor conversions are then computed from those. Until a design size
 * is set, the scales stay at 1 and points equal pixels.
 */
#include "core/CCEGLView.h"

#include <algorithm>
#include <cmath>

#include "core/CCRenderer.h"

NS_CC_BEGIN

CCEGLView::CCEGLView()
    : m_obScreenSize(960, 640),
      m_eResolutionPolicy(kResolutionUnKnown),
      m_fScaleX(1),
      m_fScaleY(1),
      m_bEnded(false),
      m_bIMEOpen(false),
      m_bScissorEnabled(false) {
  m_obViewPortRect = CCRect(0, 0, m_obScreenSize.width, m_obScreenSize.height);
}

CCEGLView* CCEGLView::sharedOpenGLView() {
  static CCEGLView* s_view = new CCEGLView();
  return s_view;
}

void CCEGLView::setFrameSize(float width, float height) {
  // Written as a negated test so that NaN is refused along with sizes below 1.
  if (!(width >= 1 && height >= 1)) {
    CCAssert(false, "invalid frame size");
    return;
  }
  m_obScreenSize = CCSize(width, height);
  // Without a policy there is no design size to divide by, so the viewport simply covers the
  // frame.
  if (m_eResolutionPolicy == kResolutionUnKnown) {
    m_obViewPortRect = CCRect(0, 0, width, height);
  } else {
    updateDesignResolution();
  }
}

void CCEGLView::setDesignResolutionSize(float width, float height, ResolutionPolicy resolutionPolicy) {
  if (!(width >= 1 && height >= 1) || resolutionPolicy == kResolutionUnKnown) {
    CCAssert(false, "invalid design resolution");
    return;
  }
  m_obDesignResolutionSize = CCSize(width, height);
  m_eResolutionPolicy = resolutionPolicy;
  updateDesignResolution();
}

// For a 960x480 frame and a 480x320 design the raw scales are 2 and 1.5. No-border takes 2 and
// fills the frame, show-all takes 1.5 and leaves bars, and exact-fit keeps both and stretches.
void CCEGLView::updateDesignResolution() {
  m_fScaleX = m_obScreenSize.width / m_obDesignResolutionSize.width;
  m_fScaleY = m_obScreenSize.height / m_obDesignResolutionSize.height;
  switch (m_eResolutionPolicy) {
    case kResolutionNoBorder:
      m_fScaleX = m_fScaleY = std::max(m_fScaleX, m_fScaleY);
      break;
    case kResolutionShowAll:
      m_fScaleX = m_fScaleY = std::min(m_fScaleX, m_fScaleY);
      break;
    // Keeps the design height and recomputes the width: 960 / 1.5 gives 640 in the example. The
    // scale comes from the untouched side, so a later frame resize can safely run this again.
    case kResolutionFixedHeight:
      m_fScaleX = m_fScaleY;
      m_obDesignResolutionSize.width = std::ceil(m_obScreenSize.width / m_fScaleX);
      break;
    case kResolutionFixedWidth:
      m_fScaleY = m_fScaleX;
      m_obDesignResolutionSize.height = std::ceil(m_obScreenSize.height / m_fScaleY);
      break;
    default:
      break;
  }
  float viewPortW = m_obDesignResolutionSize.width * m_fScaleX;
  float viewPortH = m_obDesignResolutionSize.height * m_fScaleY;
  // Centres the viewport. The origin is (120, 0) for show-all in the example, and (0, -80) for
  // no-border, where the overflow is cropped.
  m_obViewPortRect = CCRect((m_obScreenSize.width - viewPortW) / 2, (m_obScreenSize.height - viewPortH) / 2,
                            viewPortW, viewPortH);
}

CCSize CCEGLView::getVisibleSize() const {
  // Only no-border hides part of the design area: in the example 480x240 of 480x320 is visible,
  // starting at y 40.
  if (m_eResolutionPolicy == kResolutionNoBorder) {
    return CCSize(m_obScreenSize.width / m_fScaleX, m_obScreenSize.height / m_fScaleY);
  }
  if (m_eResolutionPolicy == kResolutionUnKnown) {
    return m_obScreenSize;
  }
  return m_obDesignResolutionSize;
}

CCPoint CCEGLView::getVisibleOrigin() const {
  if (m_eResolutionPolicy == kResolutionNoBorder) {
    return CCPoint((m_obDesignResolutionSize.width - m_obScreenSize.width / m_fScaleX) / 2,
                   (m_obDesignResolutionSize.height - m_obScreenSize.height / m_fScaleY) / 2);
  }
  return CCPointZero;
}

void CCEGLView::setViewPortInPoints(float x, float y, float w, float h) {
  if (CCRenderer* r = CCRenderer::current()) {
    r->setViewportInPixels(CCRect(x * m_fScaleX + m_obViewPortRect.origin.x, y * m_fScaleY + m_obViewPortRect.origin.y,
                                  w * m_fScaleX, h * m_fScaleY));
  }
}

// Scales, then shifts by the viewport origin: x 10 under show-all becomes 10 * 1.5 + 120 = 135
// pixels. The result is also stored, so getScissorRect can answer without a renderer.
void CCEGLView::setScissorInPoints(float x, float y, float w, float h) {
  CCRect pixels(x * m_fScaleX + m_obViewPortRect.origin.x, y * m_fScaleY + m_obViewPortRect.origin.y, w * m_fScaleX,
                h * m_fScaleY);
  m_obScissorPixels = pixels;
  if (CCRenderer* r = CCRenderer::current()) {
    r->setScissorInPixels(pixels);
  }
}

bool CCEGLView::isScissorEnabled() {
  if (CCRenderer* r = CCRenderer::current()) {
    return r->isScissorEnabled();
  }
  return m_bScissorEnabled;
}

CCRect CCEGLView::getScissorRect() {
  CCRect pixels = m_obScissorPixels;
  if (CCRenderer* r = CCRenderer::current()) {
    pixels = r->getScissorInPixels();
  }
  // Exact inverse of the conversion in setScissorInPoints.
  return CCRect((pixels.origin.x - m_obViewPortRect.origin.x) / m_fScaleX,
                (pixels.origin.y - m_obViewPortRect.origin.y) / m_fScaleY, pixels.size.width / m_fScaleX,
                pixels.size.height / m_fScaleY);
}

NS_CC_END
