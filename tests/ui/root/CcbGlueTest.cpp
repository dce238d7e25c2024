/*
 * Exercises the glue between ccbi layouts and window classes. Tests write a small layout with
 * LayoutBuilder, read it back through a class's createFile, then look at the bound member, the
 * animation manager, the logs or the null result. The fixture registers a loader for both window
 * classes before each test, because the reader finds a class only by the name stored in the
 * layout. The last test turns to the start-up registry: the order of its names, and a layout that
 * uses one of its classes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "LayoutBuilder.h"
#include "UiWorld.h"
#include "ext/CCBReader.h"
#include "ext/CCNodeLoaderLibrary.h"
#include "ext/CCStandardLoaders.h"
#include "gfx/CCSprite.h"
#include "resources/ResManager.h"
#include "startup/CcbClassRegistry.h"
#include "ui/ccb/CcbObject.h"
#include "ui/widgets/UDCutNode.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {

// A window as the game writes one, binding one member by name.
class GlueWindow : public ccbClass<GlueWindow, CCLayer> {
public:
    CCSprite* icon = nullptr;
    // Called while a layout is read, with the name given to a node. Returning false says that no
    // member of this class took it.
    bool onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) override {
        CCB_MEMBER_ASSIGN("icon", CCSprite, icon)
        return false;
    }
};
class GlueWindowLoader : public ccbClassLoader<GlueWindow, GlueWindowLoader, CCLayerLoader> {};

// The same with the layout's timelines handed to it.
class AnimatedWindow : public ccbClass<AnimatedWindow, CCNode>,
                       public CCBAnimationManagerAssigner,
                       public CCBAnimationManagerDelegate {
public:
    // Keeps only the last finished timeline's name, so a test must read it before another one
    // ends.
    void completedAnimationSequenceNamed(const char* name) override { completed = name; }
    std::string completed;
};
class AnimatedWindowLoader : public ccbClassLoader<AnimatedWindow, AnimatedWindowLoader, CCNodeLoader> {};

// The reader's glue on UiWorld, over window classes of its own: paths, wrong members and timelines
// no shipped layout holds.
class CcbGlueTest : public uitest::UiWorld {
protected:
    void SetUp() override {
        UiWorld::SetUp();
        registerLayoutClass<GlueWindowLoader>("GlueWindow");
        registerLayoutClass<AnimatedWindowLoader>("AnimatedWindow");
    }
    void writeLayout(const std::string& path, const LayoutBuilder& layout) { writeFile(path, layout.text()); }
    // The member's class can be changed while its name stays "icon"; that is how a test builds a
    // layout whose node cannot be bound to the CCSprite member.
    LayoutBuilder glueLayout(const char* memberClass = "CCSprite") {
        LayoutNode root("GlueWindow");
        root.contentSize(200, 100).child(LayoutNode(memberClass).member("icon"));
        return LayoutBuilder(root);
    }
};

TEST_F(CcbGlueTest, LayoutPathRules) {
    struct Case {
        const char* name;
        const char* folder;
        const char* path;
    };
    // A missing slash is added and an existing one is not doubled. A folder ending in .ccbi is
    // taken as the whole path and the name is dropped, so "Win" with "ccb/Arena/Other.ccbi" gives
    // the latter. An empty or null folder leaves the bare name, with no leading slash.
    for (const Case& c : {Case{"Win", "ccb/ccb", "ccb/ccb/Win"}, Case{"Win", "ccb/ccb/", "ccb/ccb/Win"},
                          Case{"Win", "ccb/Arena/Other.ccbi", "ccb/Arena/Other.ccbi"}, Case{"Win", "", "Win"},
                          Case{"Win", nullptr, "Win"}}) {
        EXPECT_EQ(ccb::layoutPath(c.name, c.folder), c.path) << c.name << " in " << (c.folder ? c.folder : "null");
    }
}

TEST_F(CcbGlueTest, FolderWithOrWithoutSlashAndWholePathReadTheSameFile) {
    writeLayout("ccb/ccb/GlueWindow.ccbi", glueLayout());
    for (const char* folder : {"ccb/ccb", "ccb/ccb/"}) {
        GlueWindow* window = GlueWindow::createFile("GlueWindow", folder);
        ASSERT_NE(window, nullptr) << folder;
        EXPECT_NE(window->icon, nullptr) << folder;
        EXPECT_FLOAT_EQ(window->getContentSize().width, 200);
    }
    // The name matches no file on purpose: the read can succeed only if the .ccbi path replaces
    // it.
    GlueWindow* whole = GlueWindow::createFile("SomethingElse", "ccb/ccb/GlueWindow.ccbi");
    ASSERT_NE(whole, nullptr);
    EXPECT_NE(whole->icon, nullptr);
}

TEST_F(CcbGlueTest, MissingFileGivesNull) {
    expectLogLines();
    EXPECT_EQ(GlueWindow::createFile("GlueWindow", "ccb/nowhere"), nullptr);
    EXPECT_EQ(GlueWindow::create()->icon, nullptr) << "create() alone builds an empty window";
}

TEST_F(CcbGlueTest, AssignerRootKeepsTheTimelinesAndIsTheirDelegate) {
    LayoutBuilder animated(LayoutNode("AnimatedWindow").contentSize(10, 10));
    // At 45 frames a second, 0.2 s is 9 frames; the 12 stepped below leave room for the starting
    // frame.
    animated.sequence("shine", 0.2f);
    writeLayout("ccb/ccb/AnimatedWindow.ccbi", animated);
    writeLayout("ccb/ccb/GlueWindow.ccbi", glueLayout());

    AnimatedWindow* window = AnimatedWindow::createFile("AnimatedWindow", "ccb/ccb");
    ASSERT_NE(window, nullptr);
    CCBAnimationManager* manager = window->getAnimationManager();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager, window->getUserObject());
    EXPECT_EQ(manager->retainCount(), 2u) << "the root's user object and the assigner";
    EXPECT_EQ(manager->getDelegate(), window);
    // cocos2d-x keeps the actions of a node outside the running scene paused, so without this the
    // timeline would never finish.
    root()->addChild(window, 1);
    manager->runAnimationsForSequenceNamed("shine");
    stepFrames(12);
    EXPECT_EQ(window->completed, "shine");

    GlueWindow* plain = GlueWindow::createFile("GlueWindow", "ccb/ccb");
    ASSERT_NE(plain, nullptr);
    // GlueWindow is no CCBAnimationManagerAssigner, so its manager can be reached only through the
    // root's user object.
    auto* plainManager = dynamic_cast<CCBAnimationManager*>(plain->getUserObject());
    ASSERT_NE(plainManager, nullptr);
    EXPECT_EQ(plainManager->retainCount(), 1u) << "only the root's user object holds it";
    EXPECT_EQ(plainManager->getDelegate(), nullptr);
}

TEST_F(CcbGlueTest, MemberOfTheWrongClassIsLoggedAndLeftUnbound) {
    expectLogLines();
    writeLayout("ccb/ccb/GlueWindow.ccbi", glueLayout("CCNode"));
    GlueWindow* window = GlueWindow::createFile("GlueWindow", "ccb/ccb");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->icon, nullptr);
    // The mismatch is reported in two places, one line each: by the member macro and by the
    // reader. The window itself is still returned.
    ASSERT_EQ(assertionLog().size(), 1u);
    EXPECT_NE(assertionLog()[0].find("\"icon\" is not a CCSprite"), std::string::npos) << assertionLog()[0];
    ASSERT_EQ(readerLog().size(), 1u);
    EXPECT_NE(readerLog()[0].find("icon"), std::string::npos) << readerLog()[0];
}

TEST_F(CcbGlueTest, RootOfAnotherClassGivesNull) {
    expectLogLines();
    writeLayout("ccb/ccb/GlueWindow.ccbi", glueLayout());
    // The file reads well, but its root is a GlueWindow, which cannot be handed out as an
    // AnimatedWindow.
    EXPECT_EQ(AnimatedWindow::createFile("GlueWindow", "ccb/ccb"), nullptr);
}

TEST_F(CcbGlueTest, StartUpRegistryRegistersItsClassesInOrder) {
    ResManager::registerCCBClass();
    CCNodeLoaderLibrary* library = CCNodeLoaderLibrary::sharedCCNodeLoaderLibrary();
    std::vector<std::string> names = ccbStartUpClassNames();
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) EXPECT_NE(library->getCCNodeLoader(name.c_str()), nullptr) << name;
    // Whatever classes exist so far, they come in the start-up table's order.
    const std::vector<std::string> order = {
        "RoleInfo", "TargetInfo", "StrokeLabel", "SkillIcon", "BuffIcon", "StrokeShaowLabel", "CellNodeIter",
        "SliderBar", "SystemMenuChildern", "Effect", "WelfareScroll", "PrintShowLabel", "UDButton", "GraySprite",
        "SensitiveLabel", "UDMenuItemImage", "UDSelectBox", "UDRadioBox", "LJ_ArenaFact", "BagItemCell",
        "ChatInputBox", "keyboard_number", "switch_menu", "UDSlider", "UDTouchStyleButton", "UDButtonClose",
        "WorldMapItem", "VIPDetailNode", "UDEditBox", "UDFormatText", "RatioBar", "ScrewRatioBar", "PetBar",
        "PetPropertyBar", "UDTextView", "Forging_equipList", "UDCutNode", "NewSkillViewCell", "Wing",
        "CompetitionCell", "MovieFragmentLayer", "MainWindow"};
    // Index just past the last match, from which the next search starts. Names may skip table
    // entries but cannot go back or repeat: "Effect" is at index 9, so after it the search starts
    // at 10 and a later "SliderBar", at 7, is not found.
    size_t at = 0;
    for (const std::string& name : names) {
        auto it = std::find(order.begin() + static_cast<long>(at), order.end(), name);
        // Has to stop the test: going on with end() would put the next search's start beyond the
        // end of the table.
        ASSERT_NE(it, order.end()) << name << " is out of the table's order or not in the table";
        at = static_cast<size_t>(it - order.begin()) + 1;
    }
    // The order check alone would pass with most classes absent, so these names are required one
    // by one.
    for (const char* built : {"ChatInputBox", "UDCutNode", "Effect", "VIPDetailNode", "Wing", "CompetitionCell", "MainWindow"}) {
        EXPECT_NE(std::find(names.begin(), names.end(), built), names.end()) << built;
    }

    // Shows that a registered name leads to a real object: the cast below fails if the child is
    // made as a plain node.
    LayoutNode layout("GlueWindow");
    layout.child(LayoutNode("UDCutNode").tag(3).contentSize(50, 40));
    writeLayout("ccb/ccb/GlueWindow.ccbi", LayoutBuilder(layout));
    GlueWindow* window = GlueWindow::createFile("GlueWindow", "ccb/ccb");
    ASSERT_NE(window, nullptr);
    auto* cut = dynamic_cast<UDCutNode*>(window->getChildByTag(3));
    ASSERT_NE(cut, nullptr);
    EXPECT_FLOAT_EQ(cut->getContentSize().height, 40);
}

}  // namespace
