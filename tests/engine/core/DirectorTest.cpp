/*
 * Records what the director does in a step and compares the log with the expected order, then
 * checks its clock, pausing, scene stack and view sizes. The scenes, nodes, actions and renderer
 * defined here write to one log through a global pointer, which the fixture points at its own
 * vector for the length of a test. Tests clear the log after the setup frame so that it holds just
 * the steps under test.
 */
#include <string>
#include <vector>

#include "CoreTestSupport.h"

USING_NS_CC;
using coretest::CoreTest;

namespace {
std::vector<std::string>* g_log = nullptr;

struct LoggingScene : CCScene {
  explicit LoggingScene(std::string name) : m_name(std::move(name)) {
    // The constructor initialises and autoreleases, so the caller of new owns no reference and
    // must hand the scene to the director before the pool is next emptied.
    init();
    autorelease();
  }
  void onEnter() override {
    CCScene::onEnter();
    g_log->push_back("enter " + m_name);
  }
  void onExit() override {
    // Logged ahead of the base call, while onEnter logs after it, so both entries are written with
    // the scene still fully entered.
    g_log->push_back("exit " + m_name);
    CCScene::onExit();
  }
  void visit() override {
    g_log->push_back("visit " + m_name);
    CCScene::visit();
  }
  void tick(float) { g_log->push_back("timer " + m_name); }
  std::string m_name;
};

struct LoggingNode : CCNode {
  explicit LoggingNode(std::string name) : m_name(std::move(name)) { autorelease(); }
  void visit() override { g_log->push_back("visit " + m_name); }
  std::string m_name;
};

struct LoggingAction : CCActionInterval {
  static LoggingAction* create() {
    LoggingAction* a = new LoggingAction();
    // Ten seconds is far longer than the test steps, so the action cannot finish and drop out of
    // the log.
    a->initWithDuration(10);
    a->autorelease();
    return a;
  }
  void update(float) override { g_log->push_back("action"); }
};

struct Recorder : CCRenderer {
  void beginFrame() override { g_log->push_back("begin frame"); }
  void endFrame() override { g_log->push_back("end frame"); }
};
}  // namespace

class DirectorTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    g_log = &m_log;
  }
  void TearDown() override {
    CCRenderer::install(nullptr);
    // The purge can make a running scene exit, which writes to the log, so the pointer is cleared
    // after it and not before.
    CoreTest::TearDown();
    g_log = nullptr;
  }
  std::vector<std::string> m_log;
};

TEST_F(DirectorTest, SceneChangesTakeEffectInTheNextStep) {
  LoggingScene* first = new LoggingScene("first");
  director()->runWithScene(first);
  EXPECT_EQ(director()->getRunningScene(), nullptr);
  director()->stepFrames(1);
  EXPECT_EQ(director()->getRunningScene(), first);

  LoggingScene* second = new LoggingScene("second");
  director()->replaceScene(second);
  EXPECT_EQ(director()->getRunningScene(), first);
  m_log.clear();
  director()->stepFrames(1);
  // The switch comes before drawing within the step, so the old scene is not visited again.
  EXPECT_EQ(m_log, (std::vector<std::string>{"exit first", "enter second", "visit second"}));
  EXPECT_EQ(director()->getRunningScene(), second);
}

TEST_F(DirectorTest, StepRunsActionsThenTimersThenSwitchesThenVisitsAboveTheScene) {
  CCRenderer::install(new Recorder());
  LoggingScene* scene = new LoggingScene("scene");
  director()->runWithScene(scene);
  director()->stepFrames(1);
  scene->runAction(LoggingAction::create());
  scene->schedule(schedule_selector(LoggingScene::tick));
  director()->setNotificationNode(new LoggingNode("notification"));
  // The replacement is asked for before the step, yet the old scene still gets its action and
  // timer in that step, since the switch comes after both.
  director()->replaceScene(new LoggingScene("next"));
  m_log.clear();
  director()->stepFrames(1);
  EXPECT_EQ(m_log, (std::vector<std::string>{"action", "timer scene", "exit scene", "enter next", "begin frame",
                                             "visit next", "visit notification", "end frame"}));
  delete CCRenderer::current();
}

TEST_F(DirectorTest, VirtualClockCountsMillisecondsOfSteppedFrames) {
  EXPECT_EQ(director()->getClockMillis(), 0);
  director()->stepFrames(45);
  // Milliseconds come from the total and not from a rounded frame: adding 22 ms 45 times would
  // give 990.
  EXPECT_EQ(director()->getClockMillis(), 1000);
  EXPECT_EQ(director()->advance(0.5), 23u);  // 22.5 frames round up
  // 45 + 23 frames are 68, and 68 * 1000 / 45 is 1511.1, cut to 1511.
  EXPECT_EQ(director()->getClockMillis(), 1511);
  director()->step(0.25f);
  EXPECT_EQ(director()->getClockMillis(), 1761);
  // A direct step counts as one frame, whatever time it is given.
  EXPECT_EQ(director()->getTotalFrames(), 45u + 23u + 1u);
}

TEST_F(DirectorTest, WallClockMovesOnlyWithTheVirtualClock) {
  CCTime::setWallClockBase(1700000000000);
  cc_timeval start{};
  ASSERT_EQ(CCTime::gettimeofdayCocos2d(&start, nullptr), 0);
  EXPECT_EQ(start.tv_sec, 1700000000);
  EXPECT_EQ(start.tv_usec, 0);
  director()->stepFrames(90);
  cc_timeval end{};
  CCTime::gettimeofdayCocos2d(&end, nullptr);
  // The earlier time goes first and the result is in milliseconds: 90 frames at 45 per second are
  // 2 s.
  EXPECT_DOUBLE_EQ(CCTime::timersubCocos2d(&start, &end), 2000.0);
  EXPECT_EQ(CCTime::currentMillis(), 1700000002000);
  EXPECT_EQ(CCTime::gettimeofdayCocos2d(nullptr, nullptr), -1);
}

TEST_F(DirectorTest, PauseStopsTimersButNotTheClockOrTheVisit) {
  LoggingScene* scene = new LoggingScene("scene");
  director()->runWithScene(scene);
  director()->stepFrames(1);
  scene->schedule(schedule_selector(LoggingScene::tick));
  director()->pause();
  m_log.clear();
  director()->stepFrames(2);
  EXPECT_EQ(m_log, (std::vector<std::string>{"visit scene", "visit scene"}));
  // One frame before the pause and two during it: 3000 / 45 in whole numbers is 66, so paused
  // frames do move the clock.
  EXPECT_EQ(director()->getClockMillis(), 1000 * 3 / 45);
  director()->resume();
  m_log.clear();
  director()->stepFrames(1);
  EXPECT_EQ(m_log, (std::vector<std::string>{"timer scene", "visit scene"}));
}

TEST_F(DirectorTest, PushAndPopKeepTheSceneBelowAlive) {
  LoggingScene* base = new LoggingScene("base");
  director()->runWithScene(base);
  director()->stepFrames(1);
  director()->pushScene(new LoggingScene("top"));
  director()->stepFrames(1);
  EXPECT_FALSE(base->isRunning());
  director()->popScene();
  director()->stepFrames(1);
  EXPECT_EQ(director()->getRunningScene(), base);
  EXPECT_TRUE(base->isRunning());
  // With base the last scene on the stack, popping it asks for the end at once, without waiting
  // for a step.
  director()->popScene();
  EXPECT_TRUE(director()->isEndRequested());
}

TEST_F(DirectorTest, NoBorderDesignResolutionFillsTheFrameAndCropsTheRest) {
  CCEGLView view;
  view.setFrameSize(1280, 720);
  director()->setOpenGLView(&view);
  EXPECT_EQ(director()->getWinSize(), CCSize(1280, 720));
  view.setDesignResolutionSize(960, 640, kResolutionNoBorder);
  EXPECT_EQ(director()->getWinSize(), CCSize(960, 640));
  // No-border takes the larger of 1280/960 = 1.333 and 720/640 = 1.125. At that scale the frame
  // shows 720 / 1.333 = 540 of the 640 units in height, and the 100 cropped are split evenly,
  // hence the origin at y 50.
  EXPECT_FLOAT_EQ(view.getScaleX(), 4.0f / 3.0f);
  EXPECT_FLOAT_EQ(view.getScaleY(), 4.0f / 3.0f);
  CCSize visible = director()->getVisibleSize();
  EXPECT_FLOAT_EQ(visible.width, 960);
  EXPECT_FLOAT_EQ(visible.height, 540);
  CCPoint origin = director()->getVisibleOrigin();
  EXPECT_FLOAT_EQ(origin.x, 0);
  EXPECT_FLOAT_EQ(origin.y, 50);
  view.setFrameSize(0, 720);  // refused: would make every scale infinite
  view.setDesignResolutionSize(0, 0, kResolutionNoBorder);
  EXPECT_EQ(view.getFrameSize(), CCSize(1280, 720));
  EXPECT_EQ(director()->getWinSize(), CCSize(960, 640));
  // The rectangle is set in design points and read back in them, so scale and crop offset must
  // cancel out; the tolerance covers the rounding.
  view.setScissorInPoints(10, 20, 30, 40);
  CCRect back = view.getScissorRect();
  EXPECT_NEAR(back.origin.x, 10, 1e-3);
  EXPECT_NEAR(back.size.height, 40, 1e-3);
  // The view is a local variable, so the director must let go of it before the test returns and
  // the fixture purges.
  director()->setOpenGLView(nullptr);
}

TEST_F(DirectorTest, NotificationNodeRunsAboveEveryScene) {
  CCNode* overlay = CCNode::create();
  director()->setNotificationNode(overlay);
  // It runs as soon as it is set, with no scene and no frame needed, so a child added later can
  // schedule timers straight away.
  EXPECT_TRUE(overlay->isRunning());
  int fired = 0;
  struct Counter : CCNode {
    int* fired = nullptr;
    void tick(float) { ++*fired; }
  };
  Counter* c = new Counter();
  c->fired = &fired;
  c->autorelease();
  overlay->addChild(c);
  c->schedule(schedule_selector(Counter::tick));
  director()->stepFrames(3);
  EXPECT_EQ(fired, 3);
}
