// The user-centre popup on the window root: its centre button opens the SDK's user centre and
// closes it, any other button only closes, the hidden buttons stay hidden, one popup at a time.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ShippedWorld.h"
#include "platform/AccessPlatform.h"
#include "platform/PlatformUserCenter.h"
#include "platform/sdkkit/IWendrelPlatform.h"
#include "platform/sdkkit/WendrelNotify.h"
#include "platform/sdkkit/wdl_EventSystem.h"
#include "platform/sdkkit/wdl_NetSystem.h"
#include "platform/sdkkit/wdl_PlatformControl.h"
#include "platform/sdkkit/wdl_UserInfo.h"
#include "resources/ResManager.h"
#include "ui/widgets/UDButton.h"

using namespace sp_platform;
USING_NS_CC;

namespace {

class PlatformUserCenterTest : public uitest::ShippedWorld {
protected:
    void SetUp() override {
        ShippedWorld::SetUp();
        // A failed ASSERT in the base SetUp only leaves that function, so without this check the
        // setup would go on over a half-built world.
        if (HasFatalFailure()) return;
        setJavaCallBack(&PlatformUserCenterTest::onJava, this);
    }
    // The callback holds a pointer to this fixture, so it must be gone before the fixture is. It
    // is removed after the kit's singletons, so a notification sent while they close still lands
    // in the java list.
    void TearDown() override {
        AccessPlatform::purge();
        wdl_PlatformControl::destroySingleton();
        http_net::wdl_NetSystem::destroySingleton();
        http_net::wdl_EventSystem::destroySingleton();
        Platform_Android::destroySingleton();
        wdl_UserInfo::DestroySingleton();
        setJavaCallBack(nullptr, nullptr);
        ShippedWorld::TearDown();
    }
    static void onJava(const std::string& text, void* user) {
        static_cast<PlatformUserCenterTest*>(user)->java.push_back(text);
    }
    // Opens the popup the way the game does and runs one frame before looking it up. The result is
    // null when no popup is there, so callers check it first.
    PlatformUserCenter* open() {
        PlatformUserCenter::EnterPlatformUserCenter();
        stepFrames(1);
        return PlatformUserCenter::existing();
    }
    // Takes the middle of the node in its own coordinates and converts it to world space, where
    // touches are given, so the tap hits wherever the node is placed.
    static CCPoint centre(CCNode* node) {
        CCSize size = node->getContentSize();
        return node->convertToWorldSpace(ccp(size.width / 2, size.height / 2));
    }
    std::vector<std::string> java;
};

TEST_F(PlatformUserCenterTest, CentreButtonOpensTheUserCentreAndCloses) {
    PlatformUserCenter* popup = open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getParent(), root());
    EXPECT_FALSE(popup->getProposal()->isVisible());
    EXPECT_FALSE(popup->getBBS()->isVisible());
    PlatformUserCenter::EnterPlatformUserCenter();
    EXPECT_EQ(root()->getChildrenCount(), 1u) << "one popup at a time";

    // A real tap is sent, so the button's position and touch handling are tested too. The popup
    // pointer must not be used after this, since the popup closes in the frames that follow.
    touch().tap(centre(popup->getCenter()));
    stepFrames(20);
    EXPECT_EQ(PlatformUserCenter::existing(), nullptr);
    EXPECT_FALSE(java.empty()) << "the SDK's user centre was asked for";
}

TEST_F(PlatformUserCenterTest, CloseOnlyCloses) {
    PlatformUserCenter* popup = open();
    ASSERT_NE(popup, nullptr);
    CCNode* close = nullptr;
    CCObject* child = nullptr;
    CCARRAY_FOREACH(popup->getChildren(), child) {
        // The close button is found by its tag, 4, among the popup's direct children.
        if (static_cast<CCNode*>(child)->getTag() == 4) close = static_cast<CCNode*>(child);
    }
    ASSERT_NE(close, nullptr);
    touch().tap(centre(close));
    stepFrames(20);
    EXPECT_EQ(PlatformUserCenter::existing(), nullptr);
    // Both buttons close the popup; the empty list is what tells this one from the centre button.
    EXPECT_TRUE(java.empty());
}

TEST_F(PlatformUserCenterTest, TouchesOnThePopupStayOnIt) {
    PlatformUserCenter* popup = open();
    ASSERT_NE(popup, nullptr);
    // Only the change in the count matters, so touches the scene saw earlier do no harm. The tap
    // inside the popup must leave it as it is, and the later one outside must raise it by one.
    const int before = sceneHandler()->began;
    touch().tap(popup->convertToWorldSpace(ccp(10, 10)));
    EXPECT_EQ(sceneHandler()->began, before);
    hud()->removeFromParentAndCleanup(true);  // a touch off the popup reaches the map when no HUD button is there
    touch().tap(ccp(5, 5));
    EXPECT_EQ(sceneHandler()->began, before + 1);
}

}  // namespace
