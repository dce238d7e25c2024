/*
 * Exercises the CCNode tree: child ordering, enter and exit calls, ownership, visiting and
 * coordinate conversion. Named nodes write their lifecycle and draw calls as strings into the
 * vector behind g_events, which the fixture points at its own m_events for the length of one test.
 * A test changes the tree and then compares the whole vector, so the order of calls counts as much
 * as their content. Named uses g_events without a null check, so it may only enter, exit or draw
 * between SetUp and TearDown.
 */
#include <string>
#include <vector>

#include "CoreTestSupport.h"

USING_NS_CC;
using coretest::CoreTest;

namespace {
std::vector<std::string>* g_events = nullptr;

struct Named : CCNode {
  // Autoreleases itself, so a new Named can go straight into addChild without a matching release.
  // It must therefore be created on the heap.
  explicit Named(std::string name) : m_name(std::move(name)) { autorelease(); }
  void onEnter() override {
    CCNode::onEnter();
    // Logged after the base call, which enters the children, so a child's line precedes its
    // parent's. The suffix captures whether the parent already counts as running at this very
    // moment.
    g_events->push_back("enter " + m_name + (m_pParent && m_pParent->isRunning() ? " (parent running)" : ""));
  }
  void onExit() override {
    // Logged before the base call, which passes the exit on to the children, so the parent's line
    // comes first here.
    g_events->push_back("exit " + m_name);
    CCNode::onExit();
  }
  void draw() override { g_events->push_back("draw " + m_name); }
  std::string m_name;
};

// A parent that, like the window root, intercepts removals of its children.
struct Interceptor : CCNode {
  void removeChild(CCNode* child, bool cleanup) override {
    ++m_removals;
    // Forwards after counting, otherwise the child would stay attached.
    CCNode::removeChild(child, cleanup);
  }
  int m_removals = 0;
};

std::vector<int> tagsOf(CCNode* parent) {
  std::vector<int> tags;
  CCObject* o = nullptr;
  CCARRAY_FOREACH(parent->getChildren(), o) { tags.push_back(static_cast<CCNode*>(o)->getTag()); }
  return tags;
}
}  // namespace

class NodeTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    g_events = &m_events;
  }
  void TearDown() override {
    // Runs while g_events is still set, so a Named node that exits during the base teardown still
    // has a vector to write to.
    CoreTest::TearDown();
    g_events = nullptr;
  }
  std::vector<std::string> m_events;
};

TEST_F(NodeTest, ChildrenSortByZThenArrivalAndReorderBringsToFront) {
  CCNode* parent = CCNode::create();
  parent->addChild(CCNode::create(), 1, 10);
  parent->addChild(CCNode::create(), 0, 20);
  parent->addChild(CCNode::create(), 1, 30);
  parent->addChild(CCNode::create(), -1, 40);
  // Tag 40 has z -1 and tag 20 has z 0; tags 10 and 30 share z 1 and keep the order in which they
  // were added.
  EXPECT_EQ(tagsOf(parent), (std::vector<int>{40, 20, 10, 30}));
  // The z value stays 1, yet the call counts as a new arrival and moves 10 behind its equal, 30.
  parent->reorderChild(parent->getChildByTag(10), 1);
  EXPECT_EQ(tagsOf(parent), (std::vector<int>{40, 20, 30, 10}));
  // Going from z -1 to 5 takes tag 40 from the first place to the last.
  parent->getChildByTag(40)->setZOrder(5);
  EXPECT_EQ(tagsOf(parent), (std::vector<int>{20, 30, 10, 40}));
  EXPECT_EQ(parent->getChildByTag(99), nullptr);
}

TEST_F(NodeTest, ChildrenEnterBeforeTheirParentCountsAsRunning) {
  CCScene* scene = runScene();
  Named* parent = new Named("parent");
  parent->addChild(new Named("child"));
  scene->addChild(parent);
  // The scene already runs when the subtree is added, hence the suffix on the parent's line. The
  // child enters while its own parent is not yet running, so it gets none.
  EXPECT_EQ(m_events, (std::vector<std::string>{"enter child", "enter parent (parent running)"}));
  EXPECT_TRUE(parent->isRunning());
  m_events.clear();
  parent->removeFromParent();
  EXPECT_EQ(m_events, (std::vector<std::string>{"exit parent", "exit child"}));
}

TEST_F(NodeTest, RemoveFromParentGoesThroughTheParentsRemoveChild) {
  Interceptor* root = new Interceptor();
  root->autorelease();
  CCNode* child = CCNode::create();
  root->addChild(child);
  child->removeFromParent();
  EXPECT_EQ(root->m_removals, 1);
  EXPECT_EQ(child->getParent(), nullptr);
  EXPECT_EQ(root->getChildrenCount(), 0u);
}

TEST_F(NodeTest, AddingANodeUnderItselfOrTwiceIsRefused) {
  CCNode* top = CCNode::create();
  CCNode* middle = CCNode::create();
  CCNode* other = CCNode::create();
  top->addChild(middle);
  middle->addChild(top);   // would be a cycle
  middle->addChild(middle);
  other->addChild(middle);  // already has a parent
  EXPECT_EQ(top->getParent(), nullptr);
  EXPECT_EQ(middle->getParent(), top);
  EXPECT_EQ(middle->getChildrenCount(), 0u);
  EXPECT_EQ(other->getChildrenCount(), 0u);
  // Would recurse without end if one of the refused links had closed a loop.
  top->visit();
}

TEST_F(NodeTest, DestroyedParentLeavesSurvivingChildWithoutParent) {
  CCNode* child = CCNode::create();
  child->retain();
  {
    CCNode* parent = new CCNode();
    parent->addChild(child);
    // The parent was never autoreleased, so this drops its only reference and destroys it at once.
    // The child lives on through the retain above, and its parent pointer must be cleared or it
    // would dangle.
    parent->release();
  }
  EXPECT_EQ(child->getParent(), nullptr);
  child->release();
}

TEST_F(NodeTest, VisitDrawsNegativeZChildrenFirstAndSkipsInvisibleBranches) {
  Named* root = new Named("root");
  root->addChild(new Named("front"), 1);
  root->addChild(new Named("back"), -1);
  Named* hidden = new Named("hidden");
  hidden->addChild(new Named("under hidden"));
  hidden->setVisible(false);
  root->addChild(hidden, 0);
  root->visit();
  // Negative z draws before the node itself, the rest after it. The hidden node at z 0 takes its
  // visible child out of the drawing too.
  EXPECT_EQ(m_events, (std::vector<std::string>{"draw back", "draw root", "draw front"}));
  // Balanced transform stack after the visit.
  EXPECT_EQ(CCRenderer::transformDepth(), 0u);
}

TEST_F(NodeTest, SpaceConversionsFollowAnchorScaleAndRotation) {
  CCNode* parent = CCNode::create();
  parent->setPosition(100, 50);
  CCNode* node = CCNode::create();
  node->setContentSize(CCSize(40, 20));
  node->setAnchorPoint(CCPoint(0.5f, 0.5f));
  node->setPosition(10, 10);
  node->setScale(2);
  parent->addChild(node);

  // Scale 2 makes the 40x20 node 80x40. The anchor sits at its centre, so the lower left corner is
  // (10 - 40, 10 - 20) = (-30, -10) in the parent's space.
  EXPECT_EQ(node->boundingBox(), CCRect(-30, -10, 80, 40));
  // The node's own origin is that corner, moved by the parent's position: (-30 + 100, -10 + 50) =
  // (70, 40).
  CCPoint world = node->convertToWorldSpace(CCPointZero);
  EXPECT_FLOAT_EQ(world.x, 70);
  EXPECT_FLOAT_EQ(world.y, 40);
  // The way back divides by the scale: (110 - 70) / 2 = 20 and (60 - 40) / 2 = 10, which is the
  // node's centre. The AR variant measures from the anchor, so the same point gives zero.
  CCPoint local = node->convertToNodeSpace(CCPoint(110, 60));
  EXPECT_FLOAT_EQ(local.x, 20);
  EXPECT_FLOAT_EQ(local.y, 10);
  CCPoint ar = node->convertToNodeSpaceAR(CCPoint(110, 60));
  EXPECT_FLOAT_EQ(ar.x, 0);
  EXPECT_FLOAT_EQ(ar.y, 0);

  node->setScale(1);
  node->ignoreAnchorPointForPosition(true);
  // With the anchor ignored, the position is the lower left corner itself.
  EXPECT_EQ(node->boundingBox(), CCRect(10, 10, 40, 20));

  node->ignoreAnchorPointForPosition(false);
  node->setRotation(90);  // clockwise in GL space
  // The anchor lies at (110, 60) in the world. A clockwise quarter turn takes the offset (10, 0)
  // to (0, -10), giving (110, 50).
  CCPoint turned = node->convertToWorldSpaceAR(CCPoint(10, 0));
  EXPECT_NEAR(turned.x, 110, 1e-4);
  EXPECT_NEAR(turned.y, 50, 1e-4);
}

TEST_F(NodeTest, LayersAndScenesIgnoreTheirAnchorAndFillTheWindow) {
  CCLayer* layer = CCLayer::create();
  EXPECT_TRUE(layer->isIgnoreAnchorPointForPosition());
  EXPECT_EQ(layer->getContentSize(), director()->getWinSize());
  EXPECT_EQ(layer->boundingBox().origin, CCPointZero);
  EXPECT_FALSE(CCNode::create()->isIgnoreAnchorPointForPosition());
  CCLayerColor* shade = CCLayerColor::create(ccc4(0, 0, 0, 150));
  EXPECT_EQ(shade->getOpacity(), 150);
  // A cross-cast from a plain CCNode pointer: code that knows only the node can still find the
  // colour interface.
  EXPECT_NE(dynamic_cast<CCRGBAProtocol*>(static_cast<CCNode*>(shade)), nullptr);
}

TEST_F(NodeTest, UserObjectIsRetainedAndRemoveAllChildrenExitsThem) {
  CCScene* scene = runScene();
  CCNode* node = CCNode::create();
  CCString* payload = CCString::create("manager");
  node->setUserObject(payload);
  // One reference is the pending autorelease from create, the other is the node's.
  EXPECT_EQ(payload->retainCount(), 2u);
  scene->addChild(node);
  node->addChild(new Named("a"));
  node->addChild(new Named("b"));
  // Drops the enter lines logged because the scene is already running.
  m_events.clear();
  node->removeAllChildren();
  EXPECT_EQ(m_events, (std::vector<std::string>{"exit a", "exit b"}));
  EXPECT_EQ(node->getChildrenCount(), 0u);
}
