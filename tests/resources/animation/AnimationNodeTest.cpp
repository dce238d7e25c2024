// The animation nodes end to end over the real loader and the sample sheets: they wait for
// "aniLoaded", then play, and switch on the next drawn frame after a state change.
#include <gtest/gtest.h>

#include <functional>

#include "AnimFixture.h"
#include "core/CCInteger.h"
#include "gfx/CCSprite.h"
#include "resources/AnimationNode.h"
#include "resources/CBAnimation.h"

using namespace cocos2d;

class AnimationNodeTest : public AnimFixture {
protected:
    void SetUp() override {
        AnimFixture::SetUp();
        loadSampleData();
        CCDirector::sharedDirector()->stepFrames(1);  // the scene is running from here
    }
    void post(int key) {
        CCNotificationCenter::sharedNotificationCenter()->postNotification(AnimationNode::kAniLoaded, CCInteger::create(key));
    }
    static bool tagShown(CCNode* node, int tag) {
        for (unsigned i = 0; i < node->getChildrenCount(); ++i) {
            if (static_cast<CCNode*>(node->getChildren()->objectAtIndex(i))->getTag() == tag) return true;
        }
        return false;
    }
};

TEST_F(AnimationNodeTest, NormalNodeWaitsThenPlaysAndFollowsItsDirection) {
    NormalAniNode* node = NormalAniNode::create(0, 0, 0);
    scene->addChild(node);
    EXPECT_EQ(node->getCurrentAnimationId(), 0);
    EXPECT_EQ(node->getPendingKey(), 0);  // both sheets of animation 0 are loading
    EXPECT_EQ(node->getChildrenCount(), 0u);
    post(55);  // another animation's notice
    EXPECT_EQ(node->getPendingKey(), 0);

    ASSERT_TRUE(stepUntil([&] { return node->getPendingKey() == -1; }));
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    CCDirector::sharedDirector()->stepFrames(1);
    EXPECT_TRUE(tagShown(node, 1));

    node->setDirection(1);  // animation 1: a still picture from a sheet already in
    EXPECT_EQ(node->getCurrentAnimationId(), 0);
    CCDirector::sharedDirector()->stepFrames(1);
    EXPECT_EQ(node->getCurrentAnimationId(), 1);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    EXPECT_TRUE(tagShown(node, 2));

    node->setDirection(0);  // cached: replayed at once, no loading
    CCDirector::sharedDirector()->stepFrames(1);
    EXPECT_EQ(node->getCurrentAnimationId(), 0);
    EXPECT_EQ(node->getPendingKey(), -1);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    EXPECT_EQ(node->cachedAnimationCount(), 2u);
    node->removeFromParent();
}

TEST_F(AnimationNodeTest, AvatarNodeWaitsForItsKeyAndDropsTheCacheOnNewParts) {
    AvatarAniNode* node = AvatarAniNode::create(0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0});
    scene->addChild(node);
    EXPECT_EQ(node->getCurrentAnimationId(), 0);
    int key = node->getPendingKey();
    EXPECT_GE(key, 10000);
    post(0);  // a normal animation's notice is never an avatar's
    EXPECT_EQ(node->getPendingKey(), key);

    ASSERT_TRUE(stepUntil([&] { return node->getPendingKey() == -1; }));
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    CCDirector::sharedDirector()->stepFrames(1);
    EXPECT_TRUE(tagShown(node, 11));
    for (unsigned i = 0; i < node->getChildrenCount(); ++i) {
        auto* child = static_cast<CCNode*>(node->getChildren()->objectAtIndex(i));
        if (child->getTag() == 15) {
            EXPECT_FALSE(child->isVisible());  // the anchor image
        }
    }
    EXPECT_EQ(node->cachedAnimationCount(), 1u);

    node->setAvatar({1, 0, 0, 0, 0, 0, 0});  // its images live on another sheet
    EXPECT_EQ(node->cachedAnimationCount(), 0u);
    EXPECT_NE(node->getPendingKey(), -1);
    EXPECT_NE(node->getPendingKey(), key);
    ASSERT_TRUE(stepUntil([&] { return node->getPendingKey() == -1; }));
    CCDirector::sharedDirector()->stepFrames(1);
    EXPECT_TRUE(tagShown(node, 13));

    node->setDirection(1);
    CCDirector::sharedDirector()->stepFrames(2);
    EXPECT_EQ(node->getCurrentAnimationId(), 1);
    EXPECT_TRUE(tagShown(node, 14));
    node->removeFromParent();
}

TEST_F(AnimationNodeTest, NodeWithoutAnyAnimationStaysEmpty) {
    NormalAniNode* node = NormalAniNode::create(1, 0, 1);  // mapped to animation 0
    CBAnimationManager::purgeAnimationManager();           // no mappings at all now
    scene->addChild(node);
    EXPECT_EQ(node->getCurrentAnimationId(), -1);
    CCDirector::sharedDirector()->stepFrames(2);
    EXPECT_EQ(node->getChildrenCount(), 0u);
    node->removeFromParent();
}

// A node taken off the screen while its sheets load (a list row scrolled away, a tab switched)
// plays once it is shown again, whether the sheets came meanwhile or are still on their way.
TEST_F(AnimationNodeTest, NodeLeftWhileWaitingPlaysWhenShownAgain) {
    struct Case {
        const char* name;
        std::function<AnimationNode*()> make;
        int shownTag;
    };
    const Case cases[] = {
        {"normal", [] { return static_cast<AnimationNode*>(NormalAniNode::create(0, 0, 0)); }, 1},
        {"avatar", [] { return static_cast<AnimationNode*>(AvatarAniNode::create(0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0})); }, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AnimationNode* node = c.make();
        node->retain();
        scene->addChild(node);
        ASSERT_NE(node->getPendingKey(), -1) << "its sheets are loading";
        node->removeFromParent();
        ASSERT_TRUE(stepUntil([] { return ResTextureCache::shared()->imageCountToLoad() == 0; }));

        scene->addChild(node);
        ASSERT_TRUE(stepUntil([&] { return node->getPendingKey() == -1 && node->numberOfRunningActions() == 1; }, 20));
        CCDirector::sharedDirector()->stepFrames(1);
        EXPECT_TRUE(tagShown(node, c.shownTag));
        node->removeFromParent();
        node->release();
    }
}
