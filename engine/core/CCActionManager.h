// Runs the actions of every node once per frame. Targets are retained while they have actions.
// isDone is polled after each step; a finished action is stopped and dropped. Actions stopped or
// added from inside a step are handled safely.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "core/CCObject.h"

NS_CC_BEGIN

class CCAction;
class CCNode;

class CCActionManager : public CCObject {
 public:
  CCActionManager() = default;
  ~CCActionManager() override;

  void addAction(CCAction* pAction, CCNode* pTarget, bool paused);
  void removeAllActions();
  void removeAllActionsFromTarget(CCObject* pTarget);
  void removeAction(CCAction* pAction);
  void removeActionByTag(unsigned int tag, CCObject* pTarget);
  CCAction* getActionByTag(unsigned int tag, CCObject* pTarget);
  unsigned int numberOfRunningActionsInTarget(CCObject* pTarget);
  void pauseTarget(CCObject* pTarget);
  void resumeTarget(CCObject* pTarget);
  bool isTargetPaused(CCObject* pTarget);
  void update(float dt) override;

 private:
  struct Element {
    CCObject* target = nullptr;  // retained
    std::vector<CCAction*> actions;  // retained
    bool paused = false;
    bool removed = false;
  };
  std::shared_ptr<Element> elementFor(const CCObject* pTarget) const;
  void removeActionAt(const std::shared_ptr<Element>& element, size_t index);
  void dropElementIfEmpty(const std::shared_ptr<Element>& element);

  // Targets in the order they got their first action (the order of a pass), and the same
  // elements by target. An emptied element leaves the map at once and the list in batches.
  std::vector<std::shared_ptr<Element>> m_elements;
  std::unordered_map<const CCObject*, std::shared_ptr<Element>> m_byTarget;
  size_t m_removedInList = 0;
  int m_updateDepth = 0;
  std::vector<CCObject*> m_pendingReleases;
};

NS_CC_END
