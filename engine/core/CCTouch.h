// One finger on the screen. The location is kept in view points (origin top-left), as the
// platform reports it; getLocation gives GL points (origin bottom-left).
#pragma once

#include "core/CCGeometry.h"
#include "core/CCObject.h"

NS_CC_BEGIN

class CCTouch : public CCObject {
 public:
  CCTouch() = default;

  CCPoint getLocation() const;
  CCPoint getPreviousLocation() const;
  CCPoint getStartLocation() const;
  CCPoint getDelta() const;
  CCPoint getLocationInView() const { return m_point; }
  CCPoint getPreviousLocationInView() const { return m_prevPoint; }
  CCPoint getStartLocationInView() const { return m_startPoint; }
  // The first call for an id also sets the start location.
  void setTouchInfo(int id, float x, float y);
  int getID() const { return m_nId; }

 private:
  int m_nId = 0;
  bool m_startPointCaptured = false;
  CCPoint m_startPoint;
  CCPoint m_point;
  CCPoint m_prevPoint;
};

NS_CC_END
