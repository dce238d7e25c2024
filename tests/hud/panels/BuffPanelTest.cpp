// The hero's buff panel, opened by a tap on the hero head's buffs and read from the shipped
// layouts: one row per shown buff, counting down, blinking in its last seconds and leaving when
// its time is over.
#include <gtest/gtest.h>


#include "RolesWorld.h"
#include "app/Strings.h"
#include "gfx/CCLabelTTF.h"
#include "hud/panels/RoleInfo.h"
#include "roles/BuffPanel.h"
#include "roles/RoleWindows.h"
#include "roles/SkillCenter.h"
#include "ui/UIHandle.h"
#include "resources/ResManager.h"
#include "ui/widgets/ListView.h"
#include "ui/widgets/StrokeLabel.h"

// Fills the SkillCenter with buffs of chosen lengths, opens the buff panel by a tap on the hero
// head and moves the clock to watch rows blink and leave. Each row depends on a description, a
// buff record and an entry in the hero's list, which showBuff() stores in that order. The end
// times are taken from the server time at the moment of the call, so the steps of the clock in the
// case are measured against them.
USING_NS_CC;
using namespace rolestest;

namespace {

class BuffPanelTest : public RolesWorldOn<uitest::ShippedWorld> {
protected:
    void SetUp() override {
        RolesWorldOn<uitest::ShippedWorld>::SetUp();
        if (HasFatalFailure()) return;
        heroAt(CCPoint(300, 300));
        // The page built once the hero is known shows the hero's head.
        heroHead = dynamic_cast<RoleInfo*>(rebuildHud()->getHeroInfo());
        ASSERT_NE(heroHead, nullptr);
    }
    void TearDown() override {
        root()->removeAllChildrenWithCleanup(true);
        SkillCenter::DestoryInstance();
        RolesWorldOn<uitest::ShippedWorld>::TearDown();
    }
    // A shown buff whose end is the given seconds from now (-1: without end).
    void showBuff(int64_t iid, int16_t type, int64_t seconds, bool harmful = false) {
        // The type serves both as description id and as icon number. A buff names its description
        // by that id, so the description is stored first. setBuff() stores the record and
        // addBuff() then lists it by its instance id.
        SkillCenter* skills = SkillCenter::Instance();
        BuffDescription description;
        description.name = "buff" + std::to_string(type);
        description.icon = type;
        description.byte1 = harmful ? 1 : 0;
        skills->setBuffDes(description, type);
        Buff buff;
        buff.setIid(iid);
        buff.setDescriptionId(type);
        buff.setByte(3);
        buff.setText("what it does");
        // End times are in milliseconds of server time: 65 * 60 seconds become now + 3900000.
        buff.setTime(seconds < 0 ? -1 : Global::Instance()->getServerTime() + seconds * 1000);
        skills->setBuff(buff);
        skills->addBuff(iid);
    }
    BuffPanel* openFromTheHead() {
        // The point (50, 10) is relative to the buff area and is converted, as taps are given in
        // world coordinates.
        touch().tap(heroHead->getBuffArea()->convertToWorldSpace(CCPoint(50, 10)));
        stepFrames(1);
        return dynamic_cast<BuffPanel*>(root()->getChildByTag(RoleInfo::kBuffPanelTag));
    }
    BuffPanelCell* row(BuffPanel* panel, int index) {
        return dynamic_cast<BuffPanelCell*>(panel->getList()->getRowAtIndex(index));
    }

    RoleInfo* heroHead = nullptr;
};

TEST_F(BuffPanelTest, RowsCountDownBlinkAtTheEndAndLeaveWhenOver) {
    // This id does not fit in 32 bits: its low half is 1, which gives the row's tag and is the
    // number that removes the row at the end of the case.
    showBuff(0x500000001LL, 1, -1);
    showBuff(2, 2, 65 * 60);
    showBuff(3, 3, 9, true);
    showBuff(4, 4, 0);
    // Changes a copy and stores it back under the same id, so the buff is still listed for the
    // hero and only its end time keeps it out of the panel.
    Buff over = *SkillCenter::Instance()->getBuff(4);
    over.setTime(1);  // ended long ago: no row
    SkillCenter::Instance()->setBuff(over);
    BuffPanel* panel = openFromTheHead();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->getList()->getRowCount(), 3);
    EXPECT_STREQ(row(panel, 0)->getIcon()->getTimeLabel()->getString(), "永久");
    EXPECT_EQ(row(panel, 0)->getTag(), 1) << "tagged with the low half of the instance id";
    EXPECT_STREQ(row(panel, 1)->getIcon()->getTimeLabel()->getString(), "01:05:00");
    EXPECT_STREQ(row(panel, 0)->getLevel()->getString(), "(3级)");
    EXPECT_EQ(row(panel, 0)->getName()->getColor().b, 0) << "a good buff's name is yellow";
    EXPECT_EQ(row(panel, 2)->getName()->getColor().g, 0) << "a harmful one's red";
    EXPECT_GE(row(panel, 0)->getContentSize().height, BuffPanelCell::kMinHeight);

    BuffIcon* ending = row(panel, 2)->getIcon();
    // The 9 second buff has about 8 seconds left after this step. The next step, 0.6 seconds on,
    // finds the blink back at full opacity, and the last one brings the total to 10.6 seconds,
    // past its end.
    director()->advance(1.0);
    EXPECT_EQ(ending->getOpacity(), BuffIcon::kBlinkOpacity) << "the last seconds blink";
    EXPECT_EQ(ending->getTimeLabel()->getColor().g, 0);
    director()->advance(0.6);
    EXPECT_EQ(ending->getOpacity(), 255);
    director()->advance(9.0);
    EXPECT_EQ(panel->getList()->getRowCount(), 2) << "the buff whose time is over leaves";

    // No row carries this id, so the list stays as it is.
    panel->removeBuffWithIid(77);
    EXPECT_EQ(panel->getList()->getRowCount(), 2);
    panel->removeBuffWithIid(1);
    EXPECT_EQ(panel->getList()->getRowCount(), 1);
    EXPECT_EQ(openFromTheHead(), panel) << "a second tap keeps the one panel";
}

}  // namespace
