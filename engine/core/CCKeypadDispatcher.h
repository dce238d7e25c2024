// Back and menu keys of the device, delivered to every registered delegate in registration
// order. Registration during a delivery takes effect with the next key.
#pragma once

#include <vector>

#include "core/CCObject.h"

NS_CC_BEGIN

class CCKeypadDelegate;

typedef enum { kTypeBackClicked = 1, kTypeMenuClicked } ccKeypadMSGType;

class CCKeypadDispatcher : public CCObject {
 public:
  CCKeypadDispatcher() = default;
  void addDelegate(CCKeypadDelegate* pDelegate);
  void removeDelegate(CCKeypadDelegate* pDelegate);
  bool dispatchKeypadMSG(ccKeypadMSGType nMsgType);
  unsigned int delegateCount() const { return static_cast<unsigned int>(m_delegates.size()); }

 private:
  std::vector<CCKeypadDelegate*> m_delegates;
};

NS_CC_END
