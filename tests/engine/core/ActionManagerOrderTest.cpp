// The action manager against a plain model of its rules over thousands of random runs, stops
// and pauses on many targets: a pass steps targets in the order they got their first action
// (a target emptied and refilled goes to the end) and each target's actions in the order run.
#include <algorithm>
#include <random>
#include <vector>

#include "CoreTestSupport.h"
#include "core/CCActionManager.h"

USING_NS_CC;
using coretest::CoreTest;

namespace {

// Logs its id when stepped and never reports itself done, so a pass never shortens a list and the
// model needs no rule for finished actions.
struct Stepper : CCAction {
  static Stepper* create(int id, std::vector<int>* log) {
    auto* s = new Stepper();
    s->m_id = id;
    s->m_log = log;
    // Five tags spread over many ids make duplicates on one target common, which puts the
    // first-match rule of the tag calls to the test.
    s->setTag(id % 5);
    s->autorelease();
    return s;
  }
  void step(float) override { m_log->push_back(m_id); }
  bool isDone() override { return false; }
  int m_id = 0;
  std::vector<int>* m_log = nullptr;
};

struct ModelTarget {
  int node;
  std::vector<int> actions;
};

}  // namespace

class ActionManagerOrderTest : public CoreTest {};

TEST_F(ActionManagerOrderTest, RandomRunsStopsAndPausesStepInTheModelsOrder) {
  constexpr int kNodes = 40;
  std::vector<CCNode*> nodes;
  for (int i = 0; i < kNodes; ++i) {
    nodes.push_back(new CCNode());
  }
  std::vector<Stepper*> actions;  // by id; retained here so that ids stay valid
  std::vector<int> log;
  std::vector<ModelTarget> model;
  std::vector<bool> paused(kNodes, false);
  auto entry = [&](int node) { return std::find_if(model.begin(), model.end(), [&](auto& t) { return t.node == node; }); };
  auto dropIfEmpty = [&](std::vector<ModelTarget>::iterator it) {
    // Emptied entries are erased at once, so a listed target has at least one action; the random
    // pick by modulo in case 3 divides by that size.
    if (it->actions.empty()) {
      model.erase(it);
    }
  };
  {
    // The manager is destroyed at the end of this block, before the node reference counts are
    // checked, so it must have given back what it held by then.
    CCActionManager manager;
    // The fixed seed repeats the same run, so the op number in a failure message leads to the same
    // step again.
    std::mt19937 random(3);
    for (int op = 0; op < 6000; ++op) {
      const int node = int(random() % kNodes);
      auto it = entry(node);
      switch (random() % 8) {
        case 0:
        case 1:
        case 2: {
          Stepper* s = Stepper::create(int(actions.size()), &log);
          s->retain();
          actions.push_back(s);
          if (it == model.end()) {
            // Pausing belongs to the manager's entry for a target and is lost when that entry
            // empties, so a refilled target starts unpaused. Adding to a target that is present
            // and paused leaves it paused, despite the false passed to addAction.
            paused[size_t(node)] = false;
            model.push_back({node, {}});
            // push_back may move the entries in memory, so the iterator is taken anew.
            it = model.end() - 1;
          }
          it->actions.push_back(s->m_id);
          manager.addAction(s, nodes[size_t(node)], false);
          break;
        }
        case 3:
          if (it != model.end()) {
            const int id = it->actions[random() % it->actions.size()];
            manager.removeAction(actions[size_t(id)]);
            it->actions.erase(std::find(it->actions.begin(), it->actions.end(), id));
            dropIfEmpty(it);
          }
          break;
        case 4:
          manager.removeAllActionsFromTarget(nodes[size_t(node)]);
          if (it != model.end()) {
            model.erase(it);
          }
          break;
        case 5: {
          const int tag = int(random() % 5);
          manager.removeActionByTag(unsigned(tag), nodes[size_t(node)]);
          if (it != model.end()) {
            // The first match in run order goes and later ones stay: with actions 2, 6, 7 and tag
            // 2, action 2 is removed and 7 remains.
            auto a = std::find_if(it->actions.begin(), it->actions.end(), [&](int id) { return id % 5 == tag; });
            if (a != it->actions.end()) {
              it->actions.erase(a);
              dropIfEmpty(it);
            }
          }
          break;
        }
        case 6: {
          const bool pause = random() % 2 == 0;
          if (pause) {
            manager.pauseTarget(nodes[size_t(node)]);
          } else {
            manager.resumeTarget(nodes[size_t(node)]);
          }
          if (it != model.end()) {
            paused[size_t(node)] = pause;
          }
          // A pause on a target without actions is not remembered, so such a target must report
          // false.
          ASSERT_EQ(manager.isTargetPaused(nodes[size_t(node)]), it != model.end() && pause) << "op " << op;
          break;
        }
        default: {
          log.clear();
          manager.update(0.016f);
          std::vector<int> want;
          for (const ModelTarget& t : model) {
            if (!paused[size_t(t.node)]) {
              want.insert(want.end(), t.actions.begin(), t.actions.end());
            }
          }
          ASSERT_EQ(log, want) << "pass after op " << op;
          break;
        }
      }
      // The operation may have erased or added an entry, which invalidates the old iterator.
      it = entry(node);
      ASSERT_EQ(manager.numberOfRunningActionsInTarget(nodes[size_t(node)]),
                it == model.end() ? 0u : unsigned(it->actions.size()))
          << "op " << op;
      const int tag = int(random() % 5);
      CCAction* found = manager.getActionByTag(unsigned(tag), nodes[size_t(node)]);
      int want = -1;
      if (it != model.end()) {
        auto a = std::find_if(it->actions.begin(), it->actions.end(), [&](int id) { return id % 5 == tag; });
        if (a != it->actions.end()) {
          want = *a;
        }
      }
      ASSERT_EQ(found ? static_cast<Stepper*>(found)->m_id : -1, want) << "op " << op;
    }
  }
  for (Stepper* s : actions) {
    s->release();
  }
  for (CCNode* n : nodes) {
    // One reference left is the test's own; more would mean the manager kept a target it should
    // have let go.
    EXPECT_EQ(n->retainCount(), 1u);
    n->release();
  }
}
