// The root of a tree the director runs.
#pragma once

#include "core/CCNode.h"

NS_CC_BEGIN

class CCScene : public CCNode {
 public:
  CCScene();
  bool init() override;
  static CCScene* create();
};

NS_CC_END
