// The hole window as the window opener shows it (type 20), with the server's numbers through the
// real dispatch.
#include "net/handlers/HandlerWorld.h"

#include "ForgingTestSupport.h"

#include <string>
#include <vector>

#include "features/items/BagDataManager.h"
#include "features/items/forging/EquipOpenHole.h"
#include "gfx/CCLabelBMFont.h"
#include "roles/Hero.h"
#include "ui/AlertView.h"
#include "ui/UICenter.h"
#include "ui/UIHandle.h"
#include "ui/widgets/UDButton.h"
#include "ui/widgets/UDPageCell.h"

USING_NS_CC;

namespace handlertest {
namespace {

using forgingtest::get32;
using forgingtest::get64;
using forgingtest::get16;
using forgingtest::ofType;

constexpr uint32_t kViewReq = 0x261u;
constexpr uint32_t kOpenReq = 0x262u;
constexpr uint32_t kViewRes = 0x80000261u;


class EquipOpenHoleTest : public ShippedHandlerWorld {
protected:
    void SetUp() override {
        ShippedHandlerWorld::SetUp();
        // A failed ASSERT in the base SetUp only returns from that function, so the failure has to
        // be checked here before anything is built on a half-made world.
        if (HasFatalFailure()) return;
        Hero::makeInstance();
        for (int64_t id : {40, 41}) {
            EquipArticle a;
            // Each piece gets its own template, 940 for item 40 and 941 for item 41; both carry
            // the name that the price question quotes.
            a.setId(static_cast<int>(id) + 900);
            a.setType(kArticleEquipable);
            a.setColorType(1);
            a.setName("Helm");
            bag()->addEquipArticle(a);
            auto* e = new EquipItem();
            e->itemId = id;
            e->articleId = a.getId();
            // Item 41 is the bound piece and 40 the unbound one; the number of questions asked
            // before a hole is opened depends on this.
            e->binding = id == 41 ? 1 : 0;
            bag()->addItem(e);
        }
        // The order gives the rows of the equipment list: row 0 is item 40 and row 1 is item 41.
        std::vector<long long> worn{40, 41};
        bag()->setItemIdsInContainer(kContainerEquipment, worn);
    }
    void TearDown() override {
        // The windows are closed and removed, and a frame is run, while the hero and the world
        // beneath them still exist.
        UIHandle::Instance()->closeViews();
        root()->removeAllChildren();
        stepFrames(1);
        Hero::clearInstance();
        ShippedHandlerWorld::TearDown();
    }
    BagDataManager* bag() { return BagDataManager::Instance(); }
    // Plays the server's answer for one piece. The id decides whether the window accepts it, and
    // the smaller of next and most is the hole number shown as the destination.
    void answer(int64_t id, int score, int need, int now, int next, int most) {
        deliver(kViewRes, Wire().i64(id).i32(score).i32(need).i8(now).i8(next).i8(most));
    }
    // Gives null when the window was not created or is not running on the scene, so callers must
    // check it before use.
    EquipOpenHole* open() {
        UICenter::Instance()->openWindows(20, -1);
        stepFrames(60);
        EquipOpenHole* holes = EquipOpenHole::singleton;
        return holes && holes->isRunning() ? holes : nullptr;
    }
    // The ASSERT leaves only this helper; a test goes on after a missing row.
    void choose(EquipOpenHole* holes, int row) {
        Forging_equipItemCell* cell = holes->getEquipList()->getCellAtIdx(row);
        ASSERT_NE(cell, nullptr);
        holes->touchCellCallBack(cell);
    }
    // Confirms the question now showing. A follow-up question is raised by this, so a piece that
    // asks twice needs two calls.
    void sure() {
        AlertView::Instance()->alert_view_sprite_callback(kAlertBtnSure);
        stepFrames(1);
    }
};

TEST_F(EquipOpenHoleTest, AnUnboundPieceAsksTwiceAndTheAnswerShowsTheSmallerDestination) {
    EquipOpenHole* holes = open();
    ASSERT_NE(holes, nullptr);
    std::vector<wire::Request> out = sent();
    // Reading the sent requests also empties the record, so each later check sees only what went
    // out since this one.
    ASSERT_EQ(typesOf(out), std::vector<uint32_t>{kViewReq});
    EXPECT_EQ(get64(out[0].body, 0), -1) << "the general numbers first";
    answer(-1, 50, 0, 0, 0, 0);
    EXPECT_EQ(holes->getHoleInfo().curScores, 50);
    EXPECT_FALSE(holes->getOpenHoleBtn()->isEnabled()) << "nothing to pay for yet";

    choose(holes, 0);
    out = sent();
    ASSERT_EQ(typesOf(out), std::vector<uint32_t>{kViewReq});
    EXPECT_EQ(get64(out[0].body, 0), 40);
    EXPECT_TRUE(holes->isWaiting());
    // Item 40 is chosen and waited for, so an answer naming 41 must leave the numbers as they
    // were.
    answer(41, 50, 10, 1, 2, 4);
    EXPECT_EQ(holes->getHoleInfo().needScores, 0) << "another piece's answer is ignored";
    // The score 50 covers the price 30, which enables the button; of next 5 and most 3 the
    // smaller, 3, is shown.
    answer(40, 50, 30, 2, 5, 3);
    EXPECT_FALSE(holes->isWaiting());
    EXPECT_STREQ(holes->getDestHoleNumLab()->getString(), "3") << "the maximum is below the next hole";
    EXPECT_TRUE(holes->getOpenHoleBtn()->isEnabled());

    holes->openHoleForEquip(nullptr);
    ASSERT_EQ(AlertView::Instance()->queue().back().text, "打孔需要30积分，确定为Helm打孔吗？");
    sure();
    EXPECT_EQ(AlertView::Instance()->queue().back().text, "打孔会消耗材料，确定继续吗？");
    // The first confirmation only leads to the second question; a request here would spend the
    // materials without the warning.
    EXPECT_TRUE(typesOf(sent()).empty());
    sure();
    out = sent();
    ASSERT_EQ(typesOf(out), std::vector<uint32_t>{kOpenReq});
    EXPECT_EQ(get64(out[0].body, 0), 40);
    EXPECT_TRUE(holes->isWaiting());
}

TEST_F(EquipOpenHoleTest, ABoundPieceGoesFromThePriceStraightToTheRequestAndAShortScoreIsRed) {
    EquipOpenHole* holes = open();
    ASSERT_NE(holes, nullptr);
    choose(holes, 1);
    answer(41, 20, 30, 0, 1, 3);
    EXPECT_EQ(holes->getNeedScoresLab()->getColor().g, 0) << "red: 20 of 30";
    EXPECT_FALSE(holes->getOpenHoleBtn()->isEnabled());
    // The same piece is answered again with 40 points against a price of 30, so the button's
    // action can go ahead.
    answer(41, 40, 30, 0, 1, 3);
    // Drops the view requests made by opening and choosing, so that the last check sees the open
    // request alone.
    sent();
    holes->openHoleForEquip(nullptr);
    // One confirmation is enough here, because the warning that follows for an unbound piece is
    // left out for a bound one.
    sure();
    EXPECT_EQ(typesOf(sent()), std::vector<uint32_t>{kOpenReq});
}

}  // namespace
}  // namespace handlertest
