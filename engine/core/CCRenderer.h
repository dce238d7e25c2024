// The seam between the scene graph and whatever draws it. The core visits the tree and keeps
// the world transform of the node being drawn; a renderer installed by the drawing layer turns
// draw calls into pixels, keeps the scissor state and saves screenshots. Without one, frames
// are still visited (game logic runs in visit and draw) and nothing is drawn.
#pragma once

#include <string>
#include <vector>

#include "core/CCAffineTransform.h"
#include "core/ccTypes.h"

NS_CC_BEGIN

class CCNode;

class CCRenderer {
 public:
  virtual ~CCRenderer() = default;

  // Around each frame's visit of the running scene and the notification node.
  virtual void beginFrame() {}
  virtual void endFrame() {}

  // A solid quad of the node's content size under the current world transform; colours in the
  // order bottom-left, bottom-right, top-left, top-right.
  virtual void drawSolidQuad(CCNode* node, const CCSize& size, const ccColor4B colors[4], ccBlendFunc blend) {}

  // Scissor in view pixels (origin bottom-left), as the GL view forwards it.
  virtual void setScissorEnabled(bool enabled) {}
  virtual bool isScissorEnabled() { return false; }
  virtual void setScissorInPixels(const CCRect& rect) {}
  virtual CCRect getScissorInPixels() { return CCRect(); }
  virtual void setViewportInPixels(const CCRect& rect) {}

  // Writes what the last frame showed; false when this renderer cannot.
  virtual bool saveScreenshot(const std::string& path) { return false; }

  // The installed renderer (not owned), or null.
  static CCRenderer* current();
  static void install(CCRenderer* renderer);

  // World transform (points) of the node being visited; identity outside a visit.
  static const CCAffineTransform& currentTransform();
  static void pushTransform(const CCAffineTransform& world);
  static void popTransform();
  static unsigned int transformDepth();
};

NS_CC_END
