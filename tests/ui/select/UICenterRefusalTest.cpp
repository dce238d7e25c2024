#include <gtest/gtest.h>

#include <string>

#include "UiWorld.h"
#include "app/Global.h"
#include "app/Strings.h"
#include "ext/CCStandardLoaders.h"
#include "gfx/CCSprite.h"
#include "resources/ResManager.h"
#include "ui/AlertView.h"
#include "ui/UICenter.h"
#include "ui/ccb/CcbObject.h"

USING_NS_CC;

namespace {

// A window of a later subsystem as its layout loader would make it.
class FakeWindow : public ccbClass<FakeWindow, CCSprite> {};
class FakeWindowLoader : public ccbClassLoader<FakeWindow, FakeWindowLoader, cocos2d::extension::CCSpriteLoader> {};

// UICenter's refusal of a window whose class nobody registered cannot be seen over the shipped
// program, whose start-up registers every one (UICenterTest.cpp opens them all): this fixture has
// no start-up, layouts of its own and a stand-in class.
class UICenterRefusalTest : public uitest::UiWorld {
protected:
    void TearDown() override {
        UICenter::DestoryInstance();
        AlertView::DestoryInstance();
        Global::DestoryInstance();
        Strings::purgeShared();
        ResManager::purgeShared();
        UiWorld::TearDown();
    }
    UICenter* center() { return UICenter::Instance(); }
    // A closable window and a resident one under the window root.
    void openTwoWindows() {
        root()->addChild(CCNode::create(), 500, UIHandle::kChildNormal, 0);
        root()->addChild(CCNode::create(), 501, UIHandle::kChildResident, 0);
    }
};

TEST_F(UICenterRefusalTest, LayoutWindowsOpenOnlyOnceTheirClassIsRegistered) {
    struct Case {
        int type;
        const char* className;
        const char* path;
        int tag;  // -1: the window's own tag
    };
    const Case cases[] = {{18, "ActiveCode", "ccb/ccb/ActiveCode.ccbi", 18},
                          {20, "EquipOpenHole", "ccb/refinery/EquipOpenHole.ccbi", 32},
                          {27, "Worship", "ccb/ccb/Worship.ccbi", -1}};
    for (const Case& c : cases) {
        writeFile(c.path, std::string("{\"format\": \"layout/1\", \"root\": {\"class\": \"") + c.className +
                              "\", \"props\": {\"tag\": 77}}}");
        // No class: the type is refused ("not built yet") and the closable windows still close.
        openTwoWindows();
        center()->openWindows(c.type, -1);
        EXPECT_EQ(root()->getChildByTag(500), nullptr) << c.className;
        EXPECT_EQ(root()->getChildrenCount(), 1u) << c.className << ": nothing opened";
        root()->removeAllChildren();
        registerLayoutClass<FakeWindowLoader>(c.className);
        openTwoWindows();
        center()->openWindows(c.type, -1);
        CCNode* window = root()->getChildByTag(c.tag < 0 ? 77 : c.tag);
        ASSERT_NE(dynamic_cast<FakeWindow*>(window), nullptr) << c.className;
        EXPECT_EQ(window->getPosition().x, 480) << c.className;
        EXPECT_EQ(window->getPosition().y, 320) << c.className;
        EXPECT_EQ(root()->getChildByTag(500), nullptr) << c.className;
        root()->removeAllChildren();
    }
}

}  // namespace
