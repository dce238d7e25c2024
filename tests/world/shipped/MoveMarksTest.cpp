// The marks a walk puts on the shipped program's screen over the demo map: the auto-walk mark on
// the hero's plate, the gate mark of the minimap, and the auto-walk notice a route to another map
// puts on the HUD's notice menu, each from its shipped layout or picture.
#include <gtest/gtest.h>

#include "ShippedMapWorld.h"
#include "hud/DynamicMenu.h"
#include "hud/MainUIPage.h"
#include "roles/HeadTitle.h"
#include "ui/widgets/UDButton.h"
#include "world/MiniTransferEffect.h"

USING_NS_CC;
using shippedmap::ShippedMapWorld;

namespace {

class MoveMarksTest : public ShippedMapWorld {};

// Counts the break-off callbacks, so the test can tell exactly one notification from none or from
// a repeated one.
class StoppedRequester : public AutoFindingProtocol {
public:
    void autoFindingWayBreakoff() override { ++brokenOff; }
    int brokenOff = 0;
};

}  // namespace

TEST_F(MoveMarksTest, AStopBeforeAnyWalkHidesTheAutoWalkMark) {
    HeadTitle* plate = hero->getTitleLabel();
    ASSERT_NE(plate->getParent(), nullptr);
    plate->setAutoFindingWay(true);
    CCNode* mark = plate->getChildByTag(HeadTitle::kTagAutoFind);
    ASSERT_NE(mark, nullptr) << "the shipped auto-walk mark";
    // No route was begun here: the mark was switched on directly on the plate, so stopMove has to
    // clear it even when there is no walk to end.
    hero->getMoveManager()->stopMove();
    EXPECT_EQ(plate->getChildByTag(HeadTitle::kTagAutoFind), nullptr);
}

TEST_F(MoveMarksTest, MinimapGateMarkScalesItselfButNotItsName) {
    struct Case {
        float scale, markScale;
    };
    // A positive scale is taken as it is, while -1 leaves the mark at scale 1.
    for (const Case& c : {Case{0.5f, 0.5f}, Case{-1, 1}, Case{2, 2}}) {
        MiniTransferEffect* mark = MiniTransferEffect::createWithName("To B", c.scale);
        ASSERT_NE(mark, nullptr) << "the shipped gate mark";
        EXPECT_FLOAT_EQ(mark->getScale(), c.markScale) << c.scale;
        ASSERT_NE(mark->getNameLabel(), nullptr);
        // A child is drawn at its parent's scale times its own, so the label has to carry the
        // inverse for its text to keep its size: 2 on a mark at 0.5, and 0.5 on a mark at 2.
        EXPECT_FLOAT_EQ(mark->getNameLabel()->getScale() * mark->getScale(), 1) << c.scale;
        EXPECT_EQ(mark->getNameLabel()->getZOrder(), MiniTransferEffect::kNameZOrder);
        EXPECT_FLOAT_EQ(mark->getNameLabel()->getPositionY(), mark->getContentSize().height / 2 + 20)
            << "20 above the centre";
    }
}

TEST_F(MoveMarksTest, ARouteToAnotherMapShowsItsNoticeOnTheHudsMenuUntilItStops) {
    // The two maps list each other's id as neighbours, which gives the route its one step from
    // demo to mapB. The topology is static, so the fixture's TearDown clears it for the next test.
    MoveManager::addMapUnit({0, "demo", "", 1, {1}});
    MoveManager::addMapUnit({1, "mapB", "", 1, {0}});
    DynamicMenu* menu = hud()->getDynamicMenu();
    ASSERT_NE(menu, nullptr);
    StoppedRequester requester;
    MoveManager* move = hero->getMoveManager();
    move->moveToMap("mapB", &requester, true, CCPoint(300, 200));
    ASSERT_TRUE(move->getFindingWay());
    UDButton* notice = menu->getButton(MoveManager::kAutoWalkButton);
    ASSERT_NE(notice, nullptr);
    EXPECT_GT(notice->getContentSize().width, 0) << "the notice's shipped picture "
                                                 << DynamicMenu::pictureOf(kDynamicMenuTransfer);
    stepFrames(1);
    EXPECT_NE(drawn(notice), nullptr);
    move->autoFindingWayBreakoff();
    EXPECT_EQ(requester.brokenOff, 1);
    // Looked up by its key again, since the notice pointer may no longer be valid once the button
    // is off the menu.
    EXPECT_FALSE(menu->hasButton(MoveManager::kAutoWalkButton));
}
