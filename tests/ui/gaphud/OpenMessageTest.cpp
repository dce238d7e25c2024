/*
 * Opens private chat windows through UICenter::openMessage and checks that each partner has at
 * most one, that a minimised window is brought back and that a closed one is forgotten. Windows
 * are looked up in two places: windowOf() asks ChatManager's table by partner id, while
 * chatWindows() counts what is on the scene root. The tests compare both, since a window could
 * leave one and stay in the other.
 */
#include <gtest/gtest.h>

#include <string>

#include "ShippedWorld.h"
#include "app/Global.h"
#include "resources/ResManager.h"
#include "features/social/TalkingRecordeManager.h"
#include "app/player_setting_manager.h"
#include "app/Strings.h"
#include "app/DataCenter.h"
#include "features/social/ChatManager.h"
#include "features/social/ChatPrivate.h"
#include "gfx/CCLabelTTF.h"
#include "ui/UICenter.h"
#include "ui/widgets/StrokeLabel.h"
#include "ui/widgets/UDButton.h"

USING_NS_CC;

namespace {

class OpenMessageTest : public uitest::ShippedWorld {
protected:
    void TearDown() override {
        UICenter::DestoryInstance();
        // The windows leave the root while ChatManager, which lists them by partner, still exists.
        root()->removeAllChildrenWithCleanup(true);
        ChatManager::DestoryInstance();
        TalkingRecordeManager::DestoryInstance();
        DataCenter::DestoryInstance();  // first, so the settings leave nothing behind
        player_setting_manager::DestoryInstance();
        Global::DestoryInstance();
        ShippedWorld::TearDown();
    }
    ChatPrivate* windowOf(int id) {
        // The cast passes a null through, so a partner without a window gives nullptr.
        return dynamic_cast<ChatPrivate*>(ChatManager::shared()->getPrivates()->objectForKey(id));
    }
    unsigned chatWindows() {
        unsigned n = 0;
        // getChildren() is tested before use because a cocos2d node that never had a child has no
        // array.
        for (unsigned i = 0; root()->getChildren() && i < root()->getChildren()->count(); ++i) {
            if (dynamic_cast<ChatPrivate*>(root()->getChildren()->objectAtIndex(i))) ++n;
        }
        return n;
    }
};

TEST_F(OpenMessageTest, OpensMaximisedAndReshowsAMinimisedWindow) {
    UICenter::Instance()->openMessage(7, "Ann", 2);
    stepFrames(1);
    ChatPrivate* window = windowOf(7);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getParent(), root());
    EXPECT_EQ(window->getViewState(), kChatPrivMax);
    EXPECT_EQ(window->getPosition().x, 480);
    // The window sits above the middle by half of kRaise: 320 + kRaise / 2 in the 640 high view.
    EXPECT_EQ(window->getPosition().y, (640 + ChatPrivate::kRaise) / 2);
    EXPECT_STREQ(dynamic_cast<CCLabelTTF*>(window->getNameLabel())->getString(), "Ann");
    EXPECT_TRUE(window->getMaxView()->isVisible());
    EXPECT_FALSE(window->getMinView()->isVisible());
    EXPECT_EQ(ChatManager::shared()->getCurTargetId(), 7);
    EXPECT_EQ(ChatManager::shared()->getChatState(), kChatPrivate7);
    EXPECT_EQ(ChatPrivate::maximisedCount(), 1);

    window->minimizeWindow();
    EXPECT_EQ(ChatPrivate::maximisedCount(), 0);
    EXPECT_FALSE(window->getMaxView()->isVisible());
    EXPECT_TRUE(window->getMinView()->isVisible());

    struct Case {
        const char* name;
        bool minimiseFirst;
    };
    for (const Case& c : {Case{"a minimised window is maximised", true}, Case{"an open one stays open", false}}) {
        SCOPED_TRACE(c.name);
        // In the first pass the window is already minimised, so this is a repeated call. The count
        // of 1 checked below shows that it is not taken off twice.
        if (c.minimiseFirst) window->minimizeWindow();
        UICenter::Instance()->openMessage(7, "Ann", 2);
        EXPECT_EQ(windowOf(7), window);
        EXPECT_EQ(window->getViewState(), kChatPrivMax);
        EXPECT_EQ(chatWindows(), 1u);
        EXPECT_EQ(ChatPrivate::maximisedCount(), 1);
    }

    // A second partner gets a window of its own.
    UICenter::Instance()->openMessage(9, "Bo", 1);
    EXPECT_EQ(chatWindows(), 2u);
    EXPECT_EQ(ChatManager::shared()->getCurTargetId(), 9);
    stepFrames(1);
}

TEST_F(OpenMessageTest, AClosedWindowIsNotFoundAgain) {
    UICenter::Instance()->openMessage(7, "Ann", 2);
    ChatPrivate* first = windowOf(7);
    ASSERT_NE(first, nullptr);
    // The test holds no reference of its own, so first must not be used after this call.
    first->closeClicked();
    EXPECT_EQ(windowOf(7), nullptr);
    EXPECT_EQ(ChatPrivate::maximisedCount(), 0);
    EXPECT_EQ(chatWindows(), 0u);

    UICenter::Instance()->openMessage(7, "Ann", 2);
    ASSERT_NE(windowOf(7), nullptr);
    EXPECT_EQ(chatWindows(), 1u);
    stepFrames(1);
}

TEST_F(OpenMessageTest, TheLayoutButtonsMinimiseAndClose) {
    UICenter::Instance()->openMessage(7, "Ann", 2);
    ChatPrivate* window = windowOf(7);
    ASSERT_NE(window, nullptr);
    stepFrames(20);  // past the pop-in
    // Taken while maximised and used again for the close button, which relies on the reopened
    // window returning to the same place.
    const CCPoint at = window->getPosition();
    // The panel's lower left corner is 223 left of and 230 below the window's position, and the
    // button is at (40, 430) inside it, so the tap lands 183 to the left and 200 up.
    touch().tap(CCPoint(at.x - 223 + 40, at.y - 230 + 430));  // "minBtn" in the maximised panel
    stepFrames(1);
    EXPECT_EQ(window->getViewState(), kChatPrivMin);
    EXPECT_EQ(window->getNameLabel()->getPosition().y, -40);

    UICenter::Instance()->openMessage(7, "Ann", 2);
    stepFrames(20);
    // This offset is measured straight from the window's position, without the panel's corner.
    touch().tap(CCPoint(at.x + 211, at.y + 222));  // "close"
    stepFrames(1);
    EXPECT_EQ(windowOf(7), nullptr);
    EXPECT_EQ(chatWindows(), 0u);
}

}  // namespace
