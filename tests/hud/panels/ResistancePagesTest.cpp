// The resistance pages: the segment shows one page at a time, and record changes rewrite their
// label on either page, shown or hidden.
#include <gtest/gtest.h>

#include "PanelFixtures.h"
#include "RolesWorld.h"
#include "core/CCNotificationCenter.h"
#include "core/CCNumbers.h"
#include "gfx/CCLabelBMFont.h"
#include "hud/panels/PropertyTips.h"
#include "hud/panels/ResistancePages.h"
#include "hud/panels/RoleInfo.h"
#include "net/records/AbstractPlayer.h"
#include "ui/widgets/UDButton.h"

// Opens the resistance page from the role window's fourth tab and checks its two parts, the
// element layer and the status page. The segment callback decides which of them is visible, while
// labels on both are found by name and rewritten from the hero's record when a "propertyChanged"
// notification names their member. The fixture puts one value for each part into the record before
// the page exists, so the first texts must come from the record.
USING_NS_CC;
using namespace rolestest;

namespace {

class ResistancePagesTest : public RolesWorldOn<uitest::ShippedWorld> {
protected:
    void SetUp() override {
        RolesWorldOn<uitest::ShippedWorld>::SetUp();
        if (HasFatalFailure()) return;
        // The hero must exist and carry its values before the HUD is rebuilt and the page opened.
        // The two numbers differ, so a label bound to the wrong one shows up.
        hero = heroAt(CCPoint(200, 200));
        hero->getInfo()->setIceAtk(11);
        hero->getInfo()->setSlowDef(4);
        rebuildHud();  // the page built once the hero is known shows the hero's head
    }
    void TearDown() override {
        UIHandle::Instance()->closeViews();
        root()->removeAllChildrenWithCleanup(true);
        RolesWorldOn<uitest::ShippedWorld>::TearDown();
    }
    // The role window's fourth tab: a tap on the hero's head, then on the tab.
    ResistanceElement* openPage() {
        touch().tap(panelstest::roleWindowTapOn(hud()));
        stepFrames(1);
        // Tabs count from zero, so 3 is the fourth.
        return panelstest::roleWindowPage<ResistanceElement>(touch(), 3);
    }
    // Sends only the member's number, so the new value has to be in the record before this is
    // called.
    void changed(int member) {
        CCNotificationCenter::sharedNotificationCenter()->postNotification("propertyChanged", CCInteger::create(member));
    }
    Hero* hero = nullptr;
};

}  // namespace

TEST_F(ResistancePagesTest, SegmentShowsOnePageAndChangesReachBothPages) {
    ResistanceElement* page = openPage();
    ASSERT_NE(page, nullptr);
    ResistancePanel* status = page->getStatusPage();
    ASSERT_NE(status, nullptr);
    ASSERT_NE(page->getSegment(), nullptr);
    EXPECT_STREQ(page->label("iceAtk")->getString(), "11");
    EXPECT_STREQ(status->label("slowDef")->getString(), "4");
    // The status page already has its text although it starts hidden.
    EXPECT_FALSE(status->isVisible());
    stepFrames(45);  // popped in
    // Wraps the drawing check; it captures the fixture because drawn() is a member of it.
    auto shows = [this](CCNode* node) { return panelstest::shows(node, [this](const CCNode* n) { return drawn(n); }); };
    // Four elements with three values each make 12 labels, matching the tip buttons tagged 0 to
    // 11.
    for (const char* name : {"iceAtk", "iceDef", "iceUnDef", "fireAtk", "fireDef", "fireUnDef", "windAtk", "windDef", "windUnDef",
                             "shockAtk", "shockDef", "shockUnDef"})
        EXPECT_TRUE(shows(page->label(name))) << name;
    for (int tag = 0; tag < 12; ++tag) EXPECT_TRUE(shows(page->getElementLayer()->getChildByTag(tag))) << "tip button " << tag;

    // The callback is called directly instead of tapping the segment. One frame then passes so
    // that the newly shown page is drawn before it is checked.
    page->segmentChoosedAtIndexCallback(page->getSegment(), 1);
    stepFrames(1);
    // Two critical values plus four conditions with four values each make 18 labels, matching tags
    // 0 to 17.
    for (const char* name : {"phyUnCrit", "magicUnCrit", "dizzAtk", "dizzUnAtk", "dizzDef", "dizzUnDef", "hordeAtk", "hordeUnAtk",
                             "hordeDef", "hordeUnDef", "silenceAtk", "silenceUnAtk", "silenceDef", "silenceUnDef", "slowAtk",
                             "slowUnAtk", "slowDef", "slowUnDef"})
        EXPECT_TRUE(shows(status->label(name))) << name;
    for (int tag = 0; tag < 18; ++tag) EXPECT_TRUE(shows(status->getChildByTag(tag))) << "status tip button " << tag;
    EXPECT_FALSE(page->getElementLayer()->isVisible());
    EXPECT_TRUE(status->isVisible());
    page->segmentChoosedAtIndexCallback(page->getSegment(), 0);
    EXPECT_TRUE(page->getElementLayer()->isVisible());
    EXPECT_FALSE(status->isVisible());
    // An index past the second page leaves the current choice alone, so the element layer stays
    // up.
    page->segmentChoosedAtIndexCallback(page->getSegment(), 2);  // no such page
    EXPECT_TRUE(page->getElementLayer()->isVisible());

    // The element page is showing now, so the first value belongs to the visible part and the
    // second to the hidden one. The negative number checks that the sign is kept.
    hero->getInfo()->setShockAtk(-5);
    hero->getInfo()->setDizzUnDef(8);
    changed(kPlayerMem_ShockAtk);
    changed(kPlayerMem_DizzUnDef);  // the hidden page follows too
    EXPECT_STREQ(page->label("shockAtk")->getString(), "-5");
    EXPECT_STREQ(status->label("dizzUnDef")->getString(), "8");

    // Pressing a tip button gives the page a tips node; for button 0 it stands at the fixed point
    // checked below.
    page->menuCallBack(page->getElementLayer()->getChildByTag(0));
    ASSERT_NE(page->getTips(), nullptr);
    EXPECT_TRUE(page->getTips()->getPosition().equals(CCPoint(650, 440)));
}
