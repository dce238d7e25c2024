#include "core/CCActionManager.h"

#include <algorithm>

#include "core/CCAction.h"
#include "core/CCNode.h"

NS_CC_BEGIN

CCActionManager::~CCActionManager() {
  removeAllActions();
  for (CCObject* o : m_pendingReleases) {
    o->release();
  }
}

std::shared_ptr<CCActionManager::Element> CCActionManager::elementFor(const CCObject* pTarget) const {
  auto it = m_byTarget.find(pTarget);
  return it == m_byTarget.end() ? nullptr : it->second;
}

void CCActionManager::removeActionAt(const std::shared_ptr<Element>& element, size_t index) {
  CCAction* action = element->actions[index];
  element->actions.erase(element->actions.begin() + static_cast<long>(index));
  if (m_updateDepth > 0) {
    m_pendingReleases.push_back(action);
  } else {
    action->release();
  }
}

void CCActionManager::dropElementIfEmpty(const std::shared_ptr<Element>& element) {
  if (element->removed || !element->actions.empty()) {
    return;
  }
  element->removed = true;
  m_byTarget.erase(element->target);
  if (++m_removedInList > 16 && m_removedInList * 2 > m_elements.size()) {
    // A pass works on its own copy of the list, so the list may shrink at any time.
    std::erase_if(m_elements, [](const std::shared_ptr<Element>& e) { return e->removed; });
    m_removedInList = 0;
  }
  // Deferred inside a pass: the target may be the node whose action is being stepped.
  if (m_updateDepth > 0) {
    m_pendingReleases.push_back(element->target);
  } else {
    element->target->release();
  }
}

void CCActionManager::addAction(CCAction* pAction, CCNode* pTarget, bool paused) {
  if (!pAction || !pTarget) {
    CCAssert(false, "Argument must be non-nil");
    return;
  }
  std::shared_ptr<Element> element = elementFor(pTarget);
  if (!element) {
    element = std::make_shared<Element>();
    element->target = pTarget;
    pTarget->retain();
    element->paused = paused;
    m_elements.push_back(element);
    m_byTarget.emplace(pTarget, element);
  }
  if (std::find(element->actions.begin(), element->actions.end(), pAction) != element->actions.end()) {
    CCAssert(false, "runAction: Action already running");
    return;
  }
  pAction->retain();
  element->actions.push_back(pAction);
  pAction->startWithTarget(pTarget);
}

void CCActionManager::removeAllActions() {
  std::vector<std::shared_ptr<Element>> elements = m_elements;
  for (auto& e : elements) {
    if (!e->removed) {
      removeAllActionsFromTarget(e->target);
    }
  }
}

void CCActionManager::removeAllActionsFromTarget(CCObject* pTarget) {
  std::shared_ptr<Element> element = elementFor(pTarget);
  if (!element) {
    return;
  }
  while (!element->actions.empty()) {
    removeActionAt(element, element->actions.size() - 1);
  }
  dropElementIfEmpty(element);
}

void CCActionManager::removeAction(CCAction* pAction) {
  if (!pAction) {
    return;
  }
  std::shared_ptr<Element> element = elementFor(pAction->getOriginalTarget());
  if (!element) {
    return;
  }
  auto it = std::find(element->actions.begin(), element->actions.end(), pAction);
  if (it != element->actions.end()) {
    removeActionAt(element, static_cast<size_t>(it - element->actions.begin()));
    dropElementIfEmpty(element);
  }
}

void CCActionManager::removeActionByTag(unsigned int tag, CCObject* pTarget) {
  std::shared_ptr<Element> element = elementFor(pTarget);
  if (!element) {
    return;
  }
  for (size_t i = 0; i < element->actions.size(); ++i) {
    if (element->actions[i]->getTag() == static_cast<int>(tag)) {
      removeActionAt(element, i);
      dropElementIfEmpty(element);
      return;
    }
  }
}

CCAction* CCActionManager::getActionByTag(unsigned int tag, CCObject* pTarget) {
  std::shared_ptr<Element> element = elementFor(pTarget);
  if (!element) {
    return nullptr;
  }
  for (CCAction* a : element->actions) {
    if (a->getTag() == static_cast<int>(tag)) {
      return a;
    }
  }
  return nullptr;
}

unsigned int CCActionManager::numberOfRunningActionsInTarget(CCObject* pTarget) {
  std::shared_ptr<Element> element = elementFor(pTarget);
  return element ? static_cast<unsigned int>(element->actions.size()) : 0;
}

void CCActionManager::pauseTarget(CCObject* pTarget) {
  if (std::shared_ptr<Element> element = elementFor(pTarget)) {
    element->paused = true;
  }
}

void CCActionManager::resumeTarget(CCObject* pTarget) {
  if (std::shared_ptr<Element> element = elementFor(pTarget)) {
    element->paused = false;
  }
}

bool CCActionManager::isTargetPaused(CCObject* pTarget) {
  std::shared_ptr<Element> element = elementFor(pTarget);
  return element && element->paused;
}

void CCActionManager::update(float dt) {
  ++m_updateDepth;
  std::vector<std::shared_ptr<Element>> elements = m_elements;
  for (auto& e : elements) {
    if (e->removed || e->paused) {
      continue;
    }
    std::vector<CCAction*> actions = e->actions;
    for (CCAction* a : actions) {
      a->retain();
    }
    for (CCAction* a : actions) {
      if (e->removed || std::find(e->actions.begin(), e->actions.end(), a) == e->actions.end()) {
        continue;
      }
      a->step(dt);
      auto it = std::find(e->actions.begin(), e->actions.end(), a);
      if (it != e->actions.end() && a->isDone()) {
        a->stop();
        it = std::find(e->actions.begin(), e->actions.end(), a);
        if (it != e->actions.end()) {
          removeActionAt(e, static_cast<size_t>(it - e->actions.begin()));
        }
      }
    }
    for (CCAction* a : actions) {
      a->release();
    }
    dropElementIfEmpty(e);
  }
  if (--m_updateDepth == 0) {
    while (!m_pendingReleases.empty()) {
      std::vector<CCObject*> pending;
      pending.swap(m_pendingReleases);
      for (CCObject* o : pending) {
        o->release();
      }
    }
  }
}

NS_CC_END
