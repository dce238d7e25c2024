// The help window over the shipped help file, opened as a player opens it: lookup by id, a short
// text at the top of its area, a long one in a scroll view starting at its first line, and a
// missing id showing nothing.
#include <gtest/gtest.h>

#include <string>

#include "PanelFixtures.h"
#include "RolesWorld.h"
#include "ext/CCScrollView.h"
#include "features/items/forging/EquipOpenHole.h"
#include "hud/panels/PropertyPerson.h"
#include "hud/panels/SystemHelp.h"
#include "ui/widgets/UDButton.h"

USING_NS_CC;
USING_NS_CC_EXT;
using namespace rolestest;

namespace {

class SystemHelpTest : public RolesWorldOn<uitest::ShippedWorld> {
protected:
    void SetUp() override {
        RolesWorldOn<uitest::ShippedWorld>::SetUp();
        if (HasFatalFailure()) return;
        heroAt(CCPoint(200, 200));
        rebuildHud();  // the page built once the hero is known shows the hero's head
    }
    void TearDown() override {
        UIHandle::Instance()->closeViews();
        root()->removeAllChildrenWithCleanup(true);
        RolesWorldOn<uitest::ShippedWorld>::TearDown();
    }
    // The hole-punching window's help: the hero's head, the role window's person tab, its holes
    // button, then the window's help button.
    SystemHelp* openHolesHelp() {
        touch().tap(panelstest::roleWindowTapOn(hud()));
        stepFrames(1);
        auto* person = panelstest::roleWindowPage<PropertyPerson>(touch(), 1);
        if (!person || !person->getChildByTag(105)) return nullptr;
        touch().tap(panelstest::centreOf(person->getChildByTag(105)));
        stepFrames(1);
        EquipOpenHole* holes = EquipOpenHole::singleton;
        if (!holes) return nullptr;
        holes->openHoleGuide(nullptr);  // its help button's handler
        return dynamic_cast<SystemHelp*>(holes->getChildByTag(EquipOpenHole::kHelpTag));
    }
};

}  // namespace

TEST_F(SystemHelpTest, TheHolesHelpShowsItsShippedEntryAtTheTopOfItsArea) {
    ASSERT_NE(SystemHelp::getHelpContent(EquipOpenHole::kHelpEntry), "") << "the shipped help file holds the entry";
    SystemHelp* help = openHolesHelp();
    ASSERT_NE(help, nullptr);
    CCNode* area = help->getHelpContentNode();
    ASSERT_EQ(area->getChildrenCount(), 1u);
    auto* text = static_cast<CCNode*>(area->getChildren()->objectAtIndex(0));
    EXPECT_EQ(dynamic_cast<CCScrollView*>(text), nullptr);
    EXPECT_FLOAT_EQ(text->getPositionY() + text->getContentSize().height / 2, area->getContentSize().height);

    EXPECT_EQ(SystemHelp::getHelpContent(77), "");
    SystemHelp* missing = SystemHelp::createFile(SystemHelp::kClassName, SystemHelp::kFolder);
    ASSERT_NE(missing, nullptr);
    root()->addChild(missing, 3);
    missing->showHelpId(77);
    EXPECT_EQ(missing->getHelpContentNode()->getChildrenCount(), 0u);
}

// No shipped entry is taller than the area, so the long text is the case's own.
TEST_F(SystemHelpTest, LongTextScrollsFromItsFirstLine) {
    SystemHelp* help = openHolesHelp();
    ASSERT_NE(help, nullptr);
    help->getHelpContentNode()->removeAllChildrenWithCleanup(true);
    std::string lines;
    for (int i = 0; i < 60; ++i) lines += "line " + std::to_string(i) + "<|c>";
    help->setHelpInfo("Holes", lines);
    CCScrollView* view = nullptr;
    CCArray* children = help->getHelpContentNode()->getChildren();
    for (unsigned i = 0; children && i < children->count(); ++i) {
        if (auto* v = dynamic_cast<CCScrollView*>(children->objectAtIndex(i))) view = v;
    }
    ASSERT_NE(view, nullptr);
    EXPECT_GT(view->getContentSize().height, help->getHelpContentNode()->getContentSize().height);
    EXPECT_FLOAT_EQ(view->getContentOffset().y, view->minContainerOffset().y);
}

// The lookup over help texts the shipped file does not hold: a repeated id, an id that is not a
// number, an entry that is no record, and files that are no list.
TEST(SystemHelpLookupTest, FirstEntryOfTheIdWinsAndWhatIsNoRecordMatchesNothing) {
    const std::string text =
        "[{\"id\": 12, \"title\": \"Arena\", \"content\": \"Fight well\"}, {\"id\": 12, \"content\": \"second\"},"
        " {\"id\": \"9\", \"content\": \"text id\"}, 5, {\"id\": 3}]";
    struct Case {
        std::string text;
        int id;
        bool found;
        const char* title;
        const char* content;
    } cases[] = {
        {text, 12, true, "Arena", "Fight well"},
        {text, 9, false, "", ""},
        {text, 3, true, "", ""},
        {text, 5, false, "", ""},
        {"{\"id\": 12}", 12, false, "", ""},
        {"[{\"id\": 12,", 12, false, "", ""},
    };
    for (const Case& c : cases) {
        std::string title, content;
        EXPECT_EQ(SystemHelp::findEntryIn(c.text, c.id, title, content), c.found) << c.text << " id " << c.id;
        EXPECT_EQ(title, c.title) << c.text << " id " << c.id;
        EXPECT_EQ(content, c.content) << c.text << " id " << c.id;
    }
}
