/*
 * Keeps an ordered list of raw delegate pointers and walks a copy of it for each key, so handlers
 * may add or remove delegates during a delivery.
 */
#include "core/CCKeypadDispatcher.h"

#include <algorithm>

#include "core/CCLayer.h"

NS_CC_BEGIN

void CCKeypadDispatcher::addDelegate(CCKeypadDelegate* pDelegate) {
  // Null and repeated registrations are ignored; a repeated one keeps its first place. The pointer
  // is not retained, so a delegate must be removed before it dies.
  if (pDelegate && std::find(m_delegates.begin(), m_delegates.end(), pDelegate) == m_delegates.end()) {
    m_delegates.push_back(pDelegate);
  }
}

void CCKeypadDispatcher::removeDelegate(CCKeypadDelegate* pDelegate) {
  auto it = std::find(m_delegates.begin(), m_delegates.end(), pDelegate);
  if (it != m_delegates.end()) {
    m_delegates.erase(it);
  }
}

bool CCKeypadDispatcher::dispatchKeypadMSG(ccKeypadMSGType nMsgType) {
  std::vector<CCKeypadDelegate*> snapshot = m_delegates;
  for (CCKeypadDelegate* d : snapshot) {
    // A delegate removed by an earlier one in this delivery is not called.
    if (std::find(m_delegates.begin(), m_delegates.end(), d) == m_delegates.end()) {
      continue;
    }
    if (nMsgType == kTypeBackClicked) {
      d->keyBackClicked();
    } else if (nMsgType == kTypeMenuClicked) {
      d->keyMenuClicked();
    }
  }
  // Tells whether any delegate was registered when the key arrived, not whether one acted on it.
  return !snapshot.empty();
}

NS_CC_END
