/*
 * Sends texts through TipsCenter::addMessage by kind and checks what appears: stacked bubbles,
 * queued bars, a bubble on the scene, an alert box or a full-message dialog. The tests move time
 * with stepFrames at 45 frames per second, so most waits are frame counts placed just before or
 * just after a limit. Attribute tips go to TipRoleAttribute directly, which needs a stage node and
 * a position function before it can show them.
 */
#include <gtest/gtest.h>

#include "DialogWorld.h"
#include "core/CCArray.h"
#include "core/CCDirector.h"
#include "core/CCScene.h"
#include "gfx/CCSprite.h"
#include "gfx/CCSpriteFrameCache.h"
#include "ui/AlertView.h"
#include "ui/FullMsgDialog.h"
#include "ui/TipsCenter.h"
#include "ui/ccb/CcbObject.h"
#include "ui/widgets/UDButton.h"
#include "ui/widgets/UDFormatText.h"
#include "resources/ResManager.h"

USING_NS_CC;

namespace {


class TipsCenterTest : public dialogtest::DialogWorld {
protected:
    // The expressions tips::kClosingEnd and the like still reach the namespace of the same name,
    // because lookup before :: ignores functions.
    TipsCenter* tips() { return TipsCenter::Instance(); }
};

TEST_F(TipsCenterTest, FourInstantTipsStackThreeAndTheFourthFollowsTheFirst) {
    for (const char* text : {"one", "two", "three", "four"}) {
        tips()->addMessage(text, TipsCenter::kInstant);
        stepFrames(9);  // 0.2 s apart
    }
    TipInstance* instant = tips()->instant();
    EXPECT_EQ(instant->getParent(), director()->getRunningScene());
    ASSERT_EQ(instant->bubbles().size(), 3u);
    EXPECT_EQ(instant->queued(), 1u);
    // Newest at the bottom, each older one a bubble's height above the next.
    EXPECT_FLOAT_EQ(instant->bubbles()[2]->getPositionY(), 0);
    EXPECT_FLOAT_EQ(instant->bubbles()[1]->getPositionY(), TipInstance::kBubbleHeight);
    EXPECT_FLOAT_EQ(instant->bubbles()[0]->getPositionY(), 2 * TipInstance::kBubbleHeight);
    CCNode* first = instant->bubbles()[0];
    // Held so that its parent can still be read after the stack has let it go.
    first->retain();
    // 36 frames have passed since the first tip, so this stops at frame 88, two short of the 90
    // that make 2 s. The four frames stepped next reach 92.
    stepFrames(framesFor(2) - 36 - 2);
    EXPECT_EQ(instant->bubbles().size(), 3u);
    EXPECT_EQ(instant->queued(), 1u);
    stepFrames(4);
    EXPECT_EQ(first->getParent(), nullptr) << "the first has gone after 2 s";
    EXPECT_EQ(instant->queued(), 0u);
    EXPECT_EQ(instant->bubbles().size(), 3u) << "the fourth took its place";
    first->release();
    // The fourth bubble came in near frame 90 and lasts 2 s, so it ends near frame 180. These 113
    // frames run to 205.
    stepFrames(framesFor(2.5));
    EXPECT_TRUE(instant->bubbles().empty());
}

TEST_F(TipsCenterTest, BroadcastQueuesClosesAndReopensWhenATextArrivesWhileClosing) {
    TipBoardcast* bar = tips()->boardcast();
    tips()->addMessage("", TipsCenter::kBroadcast);
    EXPECT_EQ(bar->getText(), nullptr) << "empty texts are ignored";
    tips()->addMessage("first", TipsCenter::kBroadcast);
    tips()->addMessage("second", TipsCenter::kBroadcast);
    EXPECT_TRUE(bar->isVisible());
    CCNode* first = bar->getText();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(bar->queued(), 1u);
    // framesFor(2) is 90, and the extra frame puts the wait past the 2 s limit.
    stepFrames(framesFor(2) + 1);
    EXPECT_NE(bar->getText(), first) << "the queued text follows after 2 s";
    EXPECT_EQ(bar->queued(), 0u);
    stepFrames(framesFor(2) + 1);
    EXPECT_TRUE(bar->isClosing());
    stepFrames(3);
    EXPECT_GT(bar->getClosingProgress(), 0);
    // The bar is part way through closing here. A new text has to cancel that and reset the
    // progress, or the bar would vanish with the text still on it.
    tips()->addMessage("third", TipsCenter::kBroadcast);
    EXPECT_FALSE(bar->isClosing());
    EXPECT_EQ(bar->getClosingProgress(), 0);
    EXPECT_TRUE(bar->isVisible());
    ASSERT_NE(bar->getText(), nullptr);
    stepFrames(framesFor(2) + 1);
    EXPECT_TRUE(bar->isClosing());
    // Closing moves by kClosingStep a frame up to kClosingEnd, so the quotient is the number of
    // frames it takes, with one to spare.
    stepFrames(tips::kClosingEnd / tips::kClosingStep + 1);
    EXPECT_FALSE(bar->isClosing());
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(bar->getText(), nullptr);
}

TEST_F(TipsCenterTest, SystemBarStartsTheNextTextOnceThePreviousHasCleared290) {
    TipSystem* bar = tips()->system();
    tips()->addMessage("first scrolling text", TipsCenter::kSystem);
    tips()->addMessage("second", TipsCenter::kSystem);
    CCNode* first = bar->getText();
    ASSERT_NE(first, nullptr);
    first->retain();
    EXPECT_EQ(bar->queued(), 1u);
    const float width = first->getContentSize().width;
    // The next text starts when the first has travelled its own width plus the gap, so the wait
    // has to be worked out from the measured width.
    const double seconds = (TipSystem::kFollowGap + width) / TipSystem::kSpeed;
    // Stops three frames before the change. The next five end two frames after it, which leaves
    // room for the rounding in framesFor.
    stepFrames(framesFor(seconds) - 3);
    EXPECT_EQ(bar->getText(), first);
    stepFrames(5);
    EXPECT_NE(bar->getText(), first) << "the second starts while the first still scrolls out";
    // The first text stays a child of the bar although getText() already returns the second, so
    // two texts can be on the bar at once.
    EXPECT_EQ(first->getParent(), bar);
    first->release();
    // Nothing waits: the bar hides once the last text has scrolled out.
    stepFrames(framesFor((960 + 960 + 400) / TipSystem::kSpeed));
    EXPECT_FALSE(bar->isScrolling());
    EXPECT_FALSE(bar->isVisible());
}

TEST_F(TipsCenterTest, ASecondSceneBubbleShowsAfterTheFirstHasClosed) {
    tips()->addMessage("first", TipsCenter::kScene);
    tips()->addMessage("second", TipsCenter::kScene);
    TipScene* first = TipScene::current();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getParent(), director()->getRunningScene());
    EXPECT_EQ(TipScene::queued(), 1u);
    stepFrames(framesFor(2) + 1);
    EXPECT_TRUE(first->isClosing());
    // A closing bubble still counts as the current one, which keeps the second waiting until the
    // closing ends.
    EXPECT_EQ(TipScene::current(), first);
    stepFrames(tips::kClosingEnd / tips::kClosingStep + 1);
    ASSERT_NE(TipScene::current(), nullptr);
    EXPECT_NE(TipScene::current(), first);
    EXPECT_EQ(TipScene::queued(), 0u);
    stepFrames(framesFor(3));
    EXPECT_FALSE(TipScene::isShowing());
}

TEST_F(TipsCenterTest, ASceneBubbleGoneWithItsSceneDoesNotBlockTheNextScene) {
    tips()->addMessage("first", TipsCenter::kScene);
    tips()->addMessage("second", TipsCenter::kScene);
    // The scene goes while one bubble is up and another waits. TipScene is asked through static
    // calls, so its state can outlast a scene and must not go on reporting a bubble that left with
    // it.
    director()->replaceScene(CCScene::create());
    stepFrames(1);
    EXPECT_FALSE(TipScene::isShowing());
    tips()->addMessage("on the new scene", TipsCenter::kScene);
    ASSERT_NE(TipScene::current(), nullptr);
    EXPECT_EQ(TipScene::current()->getParent(), director()->getRunningScene());
    stepFrames(framesFor(3));
}

TEST_F(TipsCenterTest, BarsFollowThePlayerToAPushedScene) {
    tips()->addMessage("before", TipsCenter::kBroadcast);
    tips()->addMessage("before", TipsCenter::kInstant);
    CCScene* next = CCScene::create();
    director()->pushScene(next);
    stepFrames(1);
    tips()->addMessage("after", TipsCenter::kBroadcast);
    tips()->addMessage("after", TipsCenter::kInstant);
    EXPECT_EQ(tips()->boardcast()->getParent(), next);
    EXPECT_TRUE(tips()->boardcast()->isVisible());
    ASSERT_NE(tips()->boardcast()->getText(), nullptr);
    EXPECT_EQ(tips()->instant()->getParent(), next);
    EXPECT_EQ(tips()->instant()->bubbles().size(), 1u) << "the old scene's bubbles went with it";
}

TEST_F(TipsCenterTest, AlertKindShowsAOneButtonBoxAndUnknownKindsDoNothing) {
    tips()->addMessage("as a box", TipsCenter::kAlert);
    // Neither 9 nor -1 matches a kind, so both are dropped and the box above stays the only alert.
    tips()->addMessage("nowhere", 9);
    tips()->addMessage("nowhere", -1);
    ASSERT_EQ(AlertView::Instance()->queue().size(), 1u);
    EXPECT_EQ(AlertView::Instance()->queue().front().text, "as a box");
    EXPECT_FALSE(AlertView::Instance()->queue().front().hasCancel);
}

TEST_F(TipsCenterTest, FullMessageKindOpensOneDialogAtATime) {
    tips()->addMessage("a long text", TipsCenter::kFullMessage);
    // The cast gives null both when no child has the tag and when the child is of another type, so
    // one assertion covers both.
    auto* dialog = dynamic_cast<FullMsgDialog*>(root()->getChildByTag(tips::kFullMsgDialogTag));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getMsgContent()->getText(), "a long text");
    // The second text neither replaces the open dialog nor changes what it shows.
    tips()->addMessage("another", TipsCenter::kFullMessage);
    EXPECT_EQ(root()->getChildByTag(tips::kFullMsgDialogTag), dialog);
    EXPECT_EQ(dialog->getMsgContent()->getText(), "a long text");
    EXPECT_EQ(root()->getChildrenCount(), 1u);
}

// A layout that cannot be read (the shipped one always can): the case's own, first on the paths.
TEST_F(TipsCenterTest, FullMessageKindWithAnUnreadableLayoutShowsNothing) {
    expectLogLines();
    // The dialog is built inside addMessage, so the broken layout must be in place first.
    writeFile("ccb/ccb/FullMsgDialog.ccbi", "{ not a layout");
    tips()->addMessage("a long text", TipsCenter::kFullMessage);
    EXPECT_EQ(root()->getChildByTag(tips::kFullMsgDialogTag), nullptr);
    EXPECT_EQ(root()->getChildrenCount(), 0u);
}

TEST_F(TipsCenterTest, TipStringsComeFromTheShippedConfigurationPackage) {
    EXPECT_EQ(tips()->getTipString("stopFollow"), "已停止跟随队长");
    // An unknown key gives an empty string, not the key itself.
    EXPECT_EQ(tips()->getTipString("missing"), "");
}

// A package without the tip table (the shipped one holds it): the case's own, ahead of it.
TEST_F(TipsCenterTest, WithoutATipTableEveryKeyIsEmpty) {
    dialogtest::writeConfigPackage(resourceRoot(), {{"Strings.plist", dialogtest::plistOf({})}});
    EXPECT_EQ(tips()->getTipString("stopFollow"), "");
}

TEST_F(TipsCenterTest, AttributeTipsSpellTheSignedDeltaInTheirColourSet) {
    struct Case {
        const char* name;
        int attrId;
        int delta;
        std::vector<const char*> frames;  // left to right
    };
    // The first frame depends on the attribute id, then comes the sign, then one frame for each
    // decimal digit: 63 with 15 gives picture 11, a plus, 1 and 5. The minus has its own frame, so
    // -3 adds only the digit 3.
    const Case cases[] = {
        {"a gain uses the g set", 63, 15, {"zhandoutishi_g_11.png", "g_+.png", "g_1.png", "g_5.png"}},
        {"a loss uses the r set", 132, -3, {"zhandoutishi_r_15.png", "r_-.png", "r_3.png"}},
        {"zero counts as a gain", 72, 0, {"zhandoutishi_g_01.png", "g_+.png", "g_0.png"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CCNode* tip = TipRoleAttribute::buildTip(c.attrId, c.delta);
        ASSERT_NE(tip, nullptr);
        // Settled first, so that indexing the children by frame number stays in range below.
        ASSERT_EQ(tip->getChildrenCount(), c.frames.size());
        float x = 0;
        for (unsigned i = 0; i < c.frames.size(); ++i) {
            ASSERT_NE(CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(c.frames[i]), nullptr)
                << "the preloaded sheets hold " << c.frames[i];
            auto* sprite = static_cast<CCSprite*>(tip->getChildren()->objectAtIndex(i));
            EXPECT_TRUE(sprite->isFrameDisplayed(
                CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(c.frames[i])))
                << c.frames[i];
            // Sprites lie edge to edge from 0: each starts where the widths before it end, and the
            // whole tip is as wide as their sum.
            EXPECT_FLOAT_EQ(sprite->getPositionX(), x);
            EXPECT_GT(sprite->getContentSize().width, 0);
            x += sprite->getContentSize().width;
        }
        EXPECT_FLOAT_EQ(tip->getContentSize().width, x);
    }
    // 131 and 133 are the neighbours of 132, which has a tip, and 62 is just below 63, so a range
    // check alone would not be enough.
    for (int noTip : {62, 67, 71, 82, 131, 133}) EXPECT_EQ(TipRoleAttribute::buildTip(noTip, 1), nullptr) << noTip;
}

}  // namespace

namespace {

CCPoint heroTitleAt() { return ccp(300, 200); }

class AttributeTipsTest : public TipsCenterTest {
protected:
    void TearDown() override {
        // The stage is static state and its node belongs to the test's scene, so it is cleared
        // before that scene is torn down.
        TipRoleAttribute::setStage(nullptr, nullptr);
        TipsCenterTest::TearDown();
    }
};

TEST_F(AttributeTipsTest, TipsRiseOverTheHeroOneAfterAnother) {
    CCNode* floater = CCNode::create();
    director()->getRunningScene()->addChild(floater, 2);
    TipRoleAttribute::setStage(floater, &heroTitleAt);
    TipRoleAttribute* tips = TipsCenter::Instance()->roleAttribute();
    tips->addMessage(63, 15);
    tips->addMessage(64, -2);
    tips->addMessage(1, 5);  // no tip for this attribute
    EXPECT_EQ(tips->getParent(), floater);
    // This is 20 above the point heroTitleAt returns: 200 becomes 220.
    EXPECT_EQ(tips->getPosition(), ccp(300, 220));
    // Of the three messages, 63 shows at once, 64 waits and 1 is dropped, which leaves one child
    // and one queued.
    EXPECT_EQ(tips->getChildrenCount(), 1u);
    EXPECT_EQ(tips->queued(), 1u);
    CCNode* first = static_cast<CCNode*>(tips->getChildren()->objectAtIndex(0));
    stepFrames(framesFor(0.35) + 1);
    EXPECT_EQ(tips->getChildrenCount(), 2u) << "the next starts 0.35 s after the first";
    EXPECT_EQ(tips->queued(), 0u);
    EXPECT_GT(first->getPositionY(), 0);
    // These 54 frames make 71 in all, about 1.58 s. The first tip has ended by then, while the
    // second, started near frame 16, is still rising.
    stepFrames(framesFor(1.2));
    EXPECT_EQ(tips->getChildrenCount(), 1u) << "the first has risen 100 and gone";
    stepFrames(framesFor(1));
    EXPECT_EQ(tips->getChildrenCount(), 0u);
    EXPECT_FALSE(tips->isShowing());
}

TEST_F(AttributeTipsTest, WithoutAStageTipsWaitInABoundedQueue) {
    TipRoleAttribute* tips = TipsCenter::Instance()->roleAttribute();
    // With no stage nothing can leave the queue, so the 50 tips sent must end as exactly
    // kMaxWaiting entries.
    for (int i = 0; i < 50; ++i) tips->addMessage(72, i);
    EXPECT_EQ(tips->queued(), TipRoleAttribute::kMaxWaiting);
    EXPECT_EQ(tips->getParent(), nullptr);
}

}  // namespace
