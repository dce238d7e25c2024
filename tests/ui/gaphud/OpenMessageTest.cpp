#include <gtest/gtest.h>

#include <string>

#include "UiWorld.h"
#include "app/Global.h"
#include "features/social/ChatManager.h"
#include "features/social/ChatPrivate.h"
#include "gfx/CCLabelTTF.h"
#include "ui/UICenter.h"

USING_NS_CC;

namespace {

const char* kLayout = R"({"format": "layout/1", "root": {"class": "ChatPrivate", "children": [
  {"class": "CCLabelTTF", "member": {"name": "_name", "target": "root"},
   "props": {"string": "", "fontName": "Arial", "fontSize": 20}},
  {"class": "CCNode", "member": {"name": "_maxView", "target": "root"}},
  {"class": "CCNode", "member": {"name": "_minView", "target": "root"}}]}})";

class OpenMessageTest : public uitest::UiWorld {
protected:
    void SetUp() override {
        UiWorld::SetUp();
        writeFile("ccb/ccb/ChatPrivate.ccbi", kLayout);
    }
    void TearDown() override {
        UICenter::DestoryInstance();
        root()->removeAllChildrenWithCleanup(true);
        ChatManager::DestoryInstance();
        Global::DestoryInstance();
        UiWorld::TearDown();
    }
    ChatPrivate* windowOf(int id) {
        return dynamic_cast<ChatPrivate*>(ChatManager::shared()->getPrivates()->objectForKey(id));
    }
    unsigned chatWindows() {
        unsigned n = 0;
        for (unsigned i = 0; root()->getChildren() && i < root()->getChildren()->count(); ++i) {
            if (dynamic_cast<ChatPrivate*>(root()->getChildren()->objectAtIndex(i))) ++n;
        }
        return n;
    }
    CCNode* member(ChatPrivate* window, unsigned index) {
        return dynamic_cast<CCNode*>(window->getChildren()->objectAtIndex(index));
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
    EXPECT_EQ(window->getPosition().y, (640 + ChatPrivate::kRaise) / 2);
    EXPECT_STREQ(dynamic_cast<CCLabelTTF*>(member(window, 0))->getString(), "Ann");
    EXPECT_TRUE(member(window, 1)->isVisible());
    EXPECT_FALSE(member(window, 2)->isVisible());
    EXPECT_EQ(ChatManager::shared()->getCurTargetId(), 7);
    EXPECT_EQ(ChatManager::shared()->getChatState(), kChatPrivate7);
    EXPECT_EQ(ChatPrivate::maximisedCount(), 1);

    window->minimizeWindow();
    EXPECT_EQ(ChatPrivate::maximisedCount(), 0);
    EXPECT_FALSE(member(window, 1)->isVisible());
    EXPECT_TRUE(member(window, 2)->isVisible());

    struct Case {
        const char* name;
        bool minimiseFirst;
    };
    for (const Case& c : {Case{"a minimised window is maximised", true}, Case{"an open one stays open", false}}) {
        SCOPED_TRACE(c.name);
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
    first->closeClicked();
    EXPECT_EQ(windowOf(7), nullptr);
    EXPECT_EQ(ChatPrivate::maximisedCount(), 0);
    EXPECT_EQ(chatWindows(), 0u);

    UICenter::Instance()->openMessage(7, "Ann", 2);
    ASSERT_NE(windowOf(7), nullptr);
    EXPECT_EQ(chatWindows(), 1u);
    stepFrames(1);
}

}  // namespace
