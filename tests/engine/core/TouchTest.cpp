/*
 * Exercises how touches and the back key reach handlers and layers. CCTouchSimulator produces the
 * touches, the dispatcher offers them to its delegates by priority, and these log what they hear
 * through g_touchLog, which the fixture points at m_log. Comparing the whole log catches a call
 * too many as well as a missing one. Handler's fields arm it to change the dispatcher from inside
 * ccTouchBegan, which is how changes in the middle of a dispatch are tested.
 */
#include <string>
#include <vector>

#include "CoreTestSupport.h"

USING_NS_CC;
using coretest::CoreTest;

namespace {
std::vector<std::string>* g_touchLog = nullptr;

struct Handler : CCObject, CCTargetedTouchDelegate {
  Handler(std::string name, bool claims) : m_name(std::move(name)), m_claims(claims) {}
  bool ccTouchBegan(CCTouch* t, CCEvent*) override {
    // Logged before the handler changes anything, so the log shows that it was asked whatever the
    // steps below do.
    log("began", t);
    if (m_swallowAfterBegan >= 0) {
      // The cast relies on this object being registered as a targeted delegate, and the result is
      // used without a null check.
      auto* h = static_cast<CCTargetedTouchHandler*>(dispatcher()->findHandler(this));
      h->setSwallowsTouches(m_swallowAfterBegan == 1);
    }
    if (m_removeInBegan) {
      dispatcher()->removeDelegate(m_removeInBegan);
    }
    if (m_addInBegan) {
      // Priority -1000 with swallowing puts the newcomer ahead of the other handlers, so from the
      // next touch on it is asked first and can keep the touch for itself.
      dispatcher()->addTargetedDelegate(m_addInBegan, -1000, true);
    }
    // The answer decides whether this handler hears the rest of the touch.
    return m_claims;
  }
  void ccTouchMoved(CCTouch* t, CCEvent*) override { log("moved", t); }
  void ccTouchEnded(CCTouch* t, CCEvent*) override { log("ended", t); }
  void ccTouchCancelled(CCTouch* t, CCEvent*) override { log("cancelled", t); }
  void log(const char* phase, CCTouch* t) {
    g_touchLog->push_back(m_name + " " + phase);
    m_touches.push_back(t);
  }
  static CCTouchDispatcher* dispatcher() { return CCDirector::sharedDirector()->getTouchDispatcher(); }
  std::string m_name;
  bool m_claims;
  // Three states: -1 leaves the swallow flag alone, 0 turns it off and 1 turns it on.
  int m_swallowAfterBegan = -1;
  Handler* m_removeInBegan = nullptr;
  Handler* m_addInBegan = nullptr;
  // Bare pointers kept for comparing identity. They hold no reference, so they should not be
  // followed once a touch is over.
  std::vector<CCTouch*> m_touches;
};

struct TouchLayer : CCLayer {
  bool ccTouchBegan(CCTouch*, CCEvent*) override {
    g_touchLog->push_back("layer began");
    return true;
  }
};
}  // namespace

class TouchTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    g_touchLog = &m_log;
  }
  void TearDown() override {
    // Done while the director and the log are still in place, before the base class takes the
    // engine down.
    dispatcher()->removeAllDelegates();
    g_touchLog = nullptr;
    CoreTest::TearDown();
  }
  CCTouchDispatcher* dispatcher() { return director()->getTouchDispatcher(); }
  void add(Handler& h, int priority, bool swallows) { dispatcher()->addTargetedDelegate(&h, priority, swallows); }
  // Engine objects on the heap: the dispatcher holds a reference while they are registered.
  static Handler& make(const char* name, bool claims) {
    Handler* h = new Handler(name, claims);
    // From here the pool holds the only reference, so a handler that is not registered lasts only
    // until the next drain.
    h->autorelease();
    return *h;
  }
  std::vector<std::string> m_log;
  CCTouchSimulator sim;
};

TEST_F(TouchTest, MostNegativePriorityFirstAndTiesInRegistrationOrder) {
  Handler& late = make("late", false);
  Handler& early = make("early", false);
  Handler& modal = make("modal", false);
  Handler& scene = make("scene", false);
  add(scene, 7, false);
  add(early, -128, false);
  add(late, -128, false);
  add(modal, -150, false);
  sim.tap(ccp(1, 1));
  // The handler registered last has the lowest number, -150, and is asked first. The two at -128
  // follow in the order they were added. None claims the touch, so no ended lines appear.
  EXPECT_EQ(m_log, (std::vector<std::string>{"modal began", "early began", "late began", "scene began"}));
}

TEST_F(TouchTest, SwallowingClaimHidesTheTouchWhileNonSwallowingPassesIt) {
  struct Case {
    const char* name;
    bool upperSwallows;
    std::vector<std::string> expect;
  };
  // Both handlers claim. With swallowing, the one at 6 keeps the touch and the one at 7 hears
  // nothing at all. Without it, both hear each phase, and a phase goes to both before the next one
  // starts.
  for (const Case& c : {Case{"swallowing", true, {"joystick began", "joystick moved", "joystick ended"}},
                        Case{"not swallowing", false,
                             {"joystick began", "scene began", "joystick moved", "scene moved", "joystick ended",
                              "scene ended"}}}) {
    m_log.clear();
    Handler& joystick = make("joystick", true);
    Handler& scene = make("scene", true);
    add(joystick, 6, c.upperSwallows);
    add(scene, 7, true);
    sim.drag(ccp(10, 10), ccp(40, 10), 1);
    EXPECT_EQ(m_log, c.expect) << c.name;
    // Without this the handlers of the first case would also log during the second.
    dispatcher()->removeAllDelegates();
  }
}

TEST_F(TouchTest, SwallowTurnedOffDuringBeganLetsTheSameTouchReachTheNextHandler) {
  Handler& joystick = make("joystick", true);
  Handler& scene = make("scene", true);
  // The handler is registered as swallowing and drops the flag inside its own callback. The
  // dispatcher therefore has to read the flag after ccTouchBegan returns, not before.
  joystick.m_swallowAfterBegan = 0;
  add(joystick, 6, true);
  add(scene, 7, true);
  sim.down(0, ccp(5, 5));
  sim.up(0, ccp(5, 5));
  EXPECT_EQ(m_log, (std::vector<std::string>{"joystick began", "scene began", "joystick ended", "scene ended"}));
  ASSERT_EQ(joystick.m_touches.size(), 2u);
  EXPECT_EQ(joystick.m_touches[0], scene.m_touches[0]);  // one touch object for everyone
}

TEST_F(TouchTest, SwallowTurnedOnLaterHidesTheEndFromLowerClaimers) {
  Handler& joystick = make("joystick", true);
  Handler& scene = make("scene", true);
  add(joystick, 6, false);
  add(scene, 7, true);
  sim.down(0, ccp(5, 5));
  // The scene has already claimed this touch, yet once the handler above swallows, the end stops
  // there. A claimer can thus be left without an ended or cancelled call.
  static_cast<CCTargetedTouchHandler*>(dispatcher()->findHandler(&joystick))->setSwallowsTouches(true);
  sim.up(0, ccp(5, 5));
  EXPECT_EQ(m_log, (std::vector<std::string>{"joystick began", "scene began", "joystick ended"}));
}

TEST_F(TouchTest, OnlyClaimersHearMovesEndsAndCancels) {
  Handler& refuser = make("refuser", false);
  Handler& claimer = make("claimer", true);
  // Swallowing is on, but it applies only to touches a handler has claimed. This one refuses, so
  // the claimer below is still asked.
  add(refuser, 0, true);
  add(claimer, 1, true);
  sim.down(3, ccp(0, 0));
  sim.move(3, ccp(5, 0));
  sim.cancel(3);
  sim.move(3, ccp(6, 0));  // gone: nobody hears it
  EXPECT_EQ(m_log, (std::vector<std::string>{"refuser began", "claimer began", "claimer moved", "claimer cancelled"}));
}

TEST_F(TouchTest, RemovalDuringDispatchIsImmediateAndAdditionWaitsForTheNextTouch) {
  Handler& first = make("first", false);
  Handler& second = make("second", true);
  Handler& added = make("added", true);
  first.m_removeInBegan = &second;
  first.m_addInBegan = &added;
  add(first, 0, false);
  add(second, 1, true);
  sim.tap(ccp(0, 0));
  // The second handler is removed before its turn and is not called. The added one hears neither
  // the beginning nor the end of this touch, despite its lower number.
  EXPECT_EQ(m_log, (std::vector<std::string>{"first began"}));
  first.m_removeInBegan = nullptr;
  first.m_addInBegan = nullptr;
  m_log.clear();
  sim.tap(ccp(0, 0));
  // The newcomer claims and swallows, so the handler at priority 0 is no longer asked.
  EXPECT_EQ(m_log, (std::vector<std::string>{"added began", "added ended"}));
}

TEST_F(TouchTest, TouchLocationsAreGLPointsWithStartAndDelta) {
  Handler& h = make("h", true);
  add(h, 0, true);
  CCTouch* t = sim.down(1, ccp(100, 200));
  EXPECT_EQ(t->getLocation(), ccp(100, 200));
  // View coordinates count y from the top while GL counts it from the bottom, so y becomes the
  // window height minus 200.
  EXPECT_EQ(t->getLocationInView(), ccp(100, director()->getWinSize().height - 200));
  sim.move(1, ccp(103, 196));
  EXPECT_EQ(t->getStartLocation(), ccp(100, 200));
  // The delta is measured from the previous position: 103 - 100 = 3 and 196 - 200 = -4. The start
  // location does not follow the move.
  EXPECT_EQ(t->getDelta(), ccp(3, -4));
  sim.up(1);
}

TEST_F(TouchTest, TouchEnabledLayerRegistersOnEnterAndLeavesOnExit) {
  CCScene* scene = runScene();
  TouchLayer* layer = new TouchLayer();
  layer->init();
  layer->autorelease();
  layer->setTouchMode(kCCTouchesOneByOne);
  layer->setTouchPriority(-146);
  layer->setTouchEnabled(true);
  // Enabling touch on a layer outside a running scene only records the wish; the handler appears
  // when the layer enters.
  EXPECT_EQ(dispatcher()->findHandler(layer), nullptr);
  scene->addChild(layer);
  CCTouchHandler* handler = dispatcher()->findHandler(layer);
  ASSERT_NE(handler, nullptr);
  EXPECT_EQ(handler->getPriority(), -146);
  sim.tap(ccp(1, 1));
  // The layer claims the touch but logs only its beginning, so the end of the tap leaves no line.
  EXPECT_EQ(m_log, (std::vector<std::string>{"layer began"}));
  layer->removeFromParent();
  EXPECT_EQ(dispatcher()->findHandler(layer), nullptr);
}

namespace {
struct NamedLayer : CCLayer {
  static NamedLayer* create(const char* name, int priority) {
    NamedLayer* l = new NamedLayer();
    // Called by hand because the object comes from new and not from CCLayer's own create.
    l->init();
    l->autorelease();
    l->m_name = name;
    l->setTouchMode(kCCTouchesOneByOne);
    l->setTouchPriority(priority);
    l->setTouchEnabled(true);
    return l;
  }
  bool ccTouchBegan(CCTouch*, CCEvent*) override {
    g_touchLog->push_back(m_name + " began");
    // Refusing lets the touch pass on, so a log can show the order in which several layers were
    // asked.
    return false;
  }
  void keyBackClicked() override { g_touchLog->push_back(m_name + " back"); }
  std::string m_name;
};
}  // namespace

TEST_F(TouchTest, AtEqualPriorityAModalBoxsButtonsAreAskedBeforeTheBox) {
  CCScene* scene = runScene();
  NamedLayer* box = NamedLayer::create("box", -150);
  // Children enter before their parent finishes entering, so the button registers ahead of the
  // box. At equal priority the earlier registration is asked first, which lets a button work
  // inside a box that would take the touch.
  box->addChild(NamedLayer::create("button", -150));
  scene->addChild(box);
  sim.tap(ccp(1, 1));
  EXPECT_EQ(m_log, (std::vector<std::string>{"button began", "box began"}));
}

TEST_F(TouchTest, BackKeyReachesKeypadEnabledLayersWhileTheyRun) {
  CCScene* scene = runScene();
  NamedLayer* layer = NamedLayer::create("layer", 0);
  layer->setKeypadEnabled(true);
  CCKeypadDispatcher* keypad = director()->getKeypadDispatcher();
  // The layer wants the key but is not running yet, so nobody receives it and the dispatcher
  // reports false.
  EXPECT_FALSE(keypad->dispatchKeypadMSG(kTypeBackClicked));
  scene->addChild(layer);
  EXPECT_TRUE(keypad->dispatchKeypadMSG(kTypeBackClicked));
  layer->removeFromParent();
  keypad->dispatchKeypadMSG(kTypeBackClicked);
  // Three key presses leave one line: only the press made while the layer was in the scene reached
  // it.
  EXPECT_EQ(m_log, (std::vector<std::string>{"layer back"}));
}
