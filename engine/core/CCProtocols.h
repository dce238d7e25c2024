// Colour/opacity and blend-function capabilities, tested for with dynamic_cast.
#pragma once

#include "core/ccTypes.h"

NS_CC_BEGIN

class CCRGBAProtocol {
 public:
  virtual ~CCRGBAProtocol() = default;
  virtual void setColor(const ccColor3B& color) = 0;
  // Returned by reference, so an implementation must hand out a stored colour, not a temporary.
  virtual const ccColor3B& getColor() = 0;
  // Without an override, the displayed colour is the node's own, with nothing mixed in from a
  // parent.
  virtual const ccColor3B& getDisplayedColor() { return getColor(); }
  virtual unsigned char getOpacity() = 0;
  virtual unsigned char getDisplayedOpacity() { return getOpacity(); }
  virtual void setOpacity(unsigned char opacity) = 0;
  virtual void setOpacityModifyRGB(bool bValue) {}
  virtual bool isOpacityModifyRGB() { return false; }
  virtual bool isCascadeColorEnabled() { return false; }
  // The default drops the value, so a class that overrides neither cascade method keeps reporting
  // false.
  virtual void setCascadeColorEnabled(bool cascadeColorEnabled) {}
  virtual bool isCascadeOpacityEnabled() { return false; }
  virtual void setCascadeOpacityEnabled(bool cascadeOpacityEnabled) {}
};

class CCBlendProtocol {
 public:
  virtual ~CCBlendProtocol() = default;
  virtual void setBlendFunc(ccBlendFunc blendFunc) = 0;
  // Returned by value: changing the result has no effect until it is passed to setBlendFunc().
  virtual ccBlendFunc getBlendFunc() = 0;
};

NS_CC_END
