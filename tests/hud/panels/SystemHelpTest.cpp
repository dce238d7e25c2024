// The help window over a real configuration package: lookup by id, a short text at the top of its
// area, a long one in a scroll view starting at its first line, and a missing id showing nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "HudFrames.h"
#include "LayoutBuilder.h"
#include "NpkWriter.h"
#include "UiWorld.h"
#include "ext/CCScrollView.h"
#include "hud/panels/SystemHelp.h"
#include "resources/ResManager.h"
#include "ui/widgets/UDButton.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {

// A help file of the test's own: a repeated id, an id that is not a number and an entry that is no
// record, which the shipped help file does not hold.
class SystemHelpTest : public uitest::UiWorld {
protected:
    void SetUp() override {
        UiWorld::SetUp();
        hudtest::addFrame("button.png", 30, 30);
        ResManager::registerCCBClass();  // the start-up's table of layout classes
        registerLayoutClass<SystemHelpLoader>(SystemHelp::kClassName);
        LayoutNode root(SystemHelp::kClassName);
        root.contentSize(600, 400)
            .child(LayoutNode("UDButton").member("close").prop("frame", "button.png"))
            .child(LayoutNode("CCNode").member("_helpContent").position(20, 20).contentSize(500, 200));
        writeFile("ccb/ccb/SystemHelp.ccbi", LayoutBuilder(root).text());
        std::string lines;
        for (int i = 0; i < 60; ++i) lines += "line " + std::to_string(i) + "<|c>";
        const std::filesystem::path pack = std::filesystem::path(resourceRoot()) / "pack";
        std::filesystem::create_directories(pack);
        std::ofstream(pack / ResManager::configEntryName(SystemHelp::kHelpConfig))
            << "[{\"id\": 12, \"title\": \"Arena\", \"content\": \"Fight well\"}, {\"id\": 12, \"content\": \"second\"},"
               " {\"id\": 1, \"title\": \"Holes\", \"content\": \"" << lines << "\"}, {\"id\": \"9\"}, 5]";
        std::filesystem::create_directories(std::filesystem::path(resourceRoot()) / "data");
        ASSERT_TRUE(fixtures::packFolder(pack.string(), resourceRoot() + "data/config.cmd", 27, 0x1010));
    }
    void TearDown() override {
        root()->removeAllChildrenWithCleanup(true);
        ResManager::purgeShared();
        UiWorld::TearDown();
    }
    SystemHelp* open(int id) {
        SystemHelp* help = SystemHelp::createFile(SystemHelp::kClassName, SystemHelp::kFolder);
        if (!help) return nullptr;
        root()->addChild(help, 3);
        help->showHelpId(id);
        return help;
    }
};

}  // namespace

TEST_F(SystemHelpTest, FirstEntryOfTheIdWinsAndAMissingIdShowsNothing) {
    EXPECT_EQ(SystemHelp::getHelpContent(12), "Fight well");
    EXPECT_EQ(SystemHelp::getHelpContent(9), "");  // an id that is not a number matches nothing
    SystemHelp* help = open(77);
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->getHelpContentNode()->getChildrenCount(), 0u);
}

TEST_F(SystemHelpTest, ShortTextIsTopAlignedAndLongTextScrollsFromItsFirstLine) {
    SystemHelp* help = open(12);
    ASSERT_NE(help, nullptr);
    CCNode* area = help->getHelpContentNode();
    ASSERT_EQ(area->getChildrenCount(), 1u);
    auto* text = static_cast<CCNode*>(area->getChildren()->objectAtIndex(0));
    EXPECT_EQ(dynamic_cast<CCScrollView*>(text), nullptr);
    EXPECT_FLOAT_EQ(text->getPositionY() + text->getContentSize().height / 2, 200);

    help->removeFromParentAndCleanup(true);
    help = open(1);
    ASSERT_NE(help, nullptr);
    CCScrollView* view = nullptr;
    CCArray* children = help->getHelpContentNode()->getChildren();
    for (unsigned i = 0; children && i < children->count(); ++i) {
        if (auto* v = dynamic_cast<CCScrollView*>(children->objectAtIndex(i))) view = v;
    }
    ASSERT_NE(view, nullptr);
    EXPECT_GT(view->getContentSize().height, 200);
    EXPECT_FLOAT_EQ(view->getContentOffset().y, view->minContainerOffset().y);
}
