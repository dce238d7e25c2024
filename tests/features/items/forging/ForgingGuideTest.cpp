// The tutorial's forging and stove guides over the real windows: the player does what each step
// points at, the requests reach the scripted server and its answers come back through the dispatch,
// until the guides are finished.
#include "net/handlers/HandlerWorld.h"

#include "ForgingTestSupport.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/Global.h"
#include "features/items/BagDataManager.h"
#include "features/items/forging/BaGuaStovePanel.h"
#include "features/items/forging/ForgingDataManager.h"
#include "features/items/forging/ForgingView.h"
#include "features/quests/GuideDataManager.h"
#include "features/quests/GuideStep.h"
#include "features/quests/NewGuideManager.h"
#include "features/quests/guide/GuideView.h"
#include "features/quests/guide/GuideWindows.h"
#include "hud/HudWindows.h"
#include "hud/MainMenuPage.h"
#include "hud/MainUIPage.h"
#include "roles/Hero.h"
#include "ui/UICenter.h"
#include "ui/UIHandle.h"
#include "ui/widgets/UDButton.h"

USING_NS_CC;

namespace handlertest {
namespace {

using forgingtest::get32;
using forgingtest::get64;
using forgingtest::get16;
using forgingtest::ofType;

constexpr uint32_t kUpdateReq = 0x218u;
constexpr uint32_t kExchangeReq = 0x35u;
constexpr uint32_t kFusionReq = 0x724u;
constexpr uint32_t kUpdateRes = 0x80000218u;
constexpr uint32_t kFusionRes = 0x80000723u;
constexpr uint32_t kCellNotify = 0x34u;
constexpr uint32_t kEnhanceDataRes = 0x80000210u;
constexpr int kForgingStone = 11000100;
constexpr GuideId kForgingGuide = 1;
constexpr GuideId kStoveGuide = 4;
constexpr int kMenuStove = 4;  // the function menu's items
constexpr int kMenuForging = 5;

class ForgingGuideTest : public ShippedHandlerWorld {
protected:
    void SetUp() override {
        ShippedHandlerWorld::SetUp();
        if (HasFatalFailure()) return;
        GuideStep::restoreRoutines();
        Hero::makeInstance();
        // The hero has the stove and forging functions; the page is built after his data, as a
        // map scene builds it, so their menu items show.
        Hero::Instance()->getInfo()->setFunction(1 << kMenuStove | 1 << kMenuForging);
        rebuildHud();
        Article stone;
        stone.setId(kForgingStone);
        stone.setColorType(1);
        bag()->addNormalArticle(stone);
    }
    void TearDown() override {
        // A test may end early with a guide still running. It is stopped before the windows it
        // points at are closed, and existing() is checked for null because there may be no
        // manager.
        if (NewGuideManager* guides = NewGuideManager::existing()) guides->stopGuide();
        UIHandle::Instance()->closeViews();
        root()->removeAllChildren();
        stepFrames(1);
        // The guide and forging data are singletons, so they are dropped here to keep one test's
        // trigger events and tables out of the next.
        GuideDataManager::DestoryInstance();
        ForgingDataManager::DestoryInstance();
        Hero::clearInstance();
        ShippedHandlerWorld::TearDown();
    }
    BagDataManager* bag() { return BagDataManager::Instance(); }
    NewGuideManager* guides() { return NewGuideManager::Instance(); }

    // Sets a trigger list holding just this guide and starts it. The talk text covers step 1 only,
    // and the frames afterwards let the guide take up its first step.
    void start(GuideId id) {
        std::vector<std::unique_ptr<TriggerEventInfo>> list;
        auto entry = std::make_unique<TriggerEventInfo>();
        entry->setId(static_cast<int8_t>(id));
        entry->setTriggerTalk(R"({"1": ["Here"]})");
        list.push_back(std::move(entry));
        GuideDataManager::Instance()->setTriggerEvents(list);
        guides()->startGuide(id);
        stepFrames(3);
    }
    void tapOn(CCNode* node) {
        // This returns from the helper only, so a missing node marks the test as failed but its
        // later lines still run.
        ASSERT_NE(node, nullptr);
        stepFrames(30);  // the finger reaches the control
        const CCSize size = node->getContentSize();
        // The position is worked out after the frames above, since a node that was still sliding
        // would have moved away from a point taken earlier.
        touch().tap(node->convertToWorldSpace(CCPoint(size.width / 2, size.height / 2)));
        stepFrames(2);
    }
    // Steps 1 and 2 of both guides: the main page's menu button raises the function menu's items,
    // then the function's item is tapped.
    void openByTheMenu(int item) {
        // The menu button has to come first: the item tapped below can only be hit once the menu
        // has slid up.
        tapOn(hud()->getMenuBtn());
        stepFrames(30);  // the items slide up
        EXPECT_TRUE(hud()->getMainMenuPage()->isMenuItemsVisible());
        tapOn(hud()->getMainMenuPage()->getItemByType(item));
        stepFrames(60);  // past the window's opening
    }
    // How many requests of that type went out since the last look (the guide reports its steps too).
    long sentOf(uint32_t type) {
        // Reading the requests empties the record, including those of other types. Two checks on
        // the same stretch of play must therefore share one reading, and the second of two calls
        // would count 0.
        const std::vector<uint32_t> types = typesOf(sent());
        return std::count(types.begin(), types.end(), type);
    }
    // Plays the server's word on one cell, where -1 means empty. Moving an item takes two calls,
    // one to clear the old cell and one to fill the new.
    void cell(int container, int index, int64_t id) { deliver(kCellNotify, Wire().i8(container).i32(index).i64(id)); }
    // Makes the item known without placing it; it lies in a cell only once its id is in a
    // container's list or arrives through cell().
    void stone(int64_t id, int count) {
        auto* item = new Item();
        item->itemId = id;
        item->articleId = kForgingStone;
        item->count = static_cast<int16_t>(count);
        bag()->addItem(item);
    }
};

TEST_F(ForgingGuideTest, TheForgingGuideEnhancesTheWornWeaponAndEnds) {
    EquipArticle weapon;
    weapon.setId(22000500);
    weapon.setType(kArticleEquipable);
    weapon.setPart(5);
    weapon.setColorType(1);
    bag()->addEquipArticle(weapon);
    auto* item = new EquipItem();
    item->itemId = 77;
    item->articleId = 22000500;
    bag()->addItem(item);
    stone(20, 3);
    // The weapon is worn at index 0, which becomes row 0 of the forging list, and the three stones
    // it needs are carried in the bag.
    std::vector<long long> worn{77}, carried{20};
    bag()->setItemIdsInContainer(kContainerEquipment, worn);
    bag()->setItemIdsInContainer(kContainerBag, carried);
    // One enhance step, level 1 paid with the forging stone. The two zero counts are the empty
    // rebuild and refining tables, which the message must still contain.
    deliver(kEnhanceDataRes, Wire().count(1).i8(1).i16(0).i16(0).i32(kForgingStone).count(0).count(0));

    start(kForgingGuide);
    openByTheMenu(kMenuForging);
    ForgingView* forging = ForgingView::openedView;
    ASSERT_NE(forging, nullptr);
    stepFrames(3);
    EXPECT_EQ(guides()->getCurStep(), 6) << "the worn weapon is pointed at";
    tapOn(forging->getEquipListCCB()->getCellAtIdx(0));
    // An ASSERT, because the confirm step that follows makes sense only with the weapon selected.
    ASSERT_EQ(forging->getSelectedEquipIid(), 77);
    stepFrames(2);
    EXPECT_EQ(guides()->getCurStep(), 7) << "the confirm button is pointed at";
    // Clears what opening and selecting sent, so the single update request counted below comes
    // from the confirm button.
    sent();
    tapOn(forging->getConfirmBtn());
    const std::vector<uint32_t> types = typesOf(sent());
    ASSERT_EQ(std::count(types.begin(), types.end(), kUpdateReq), 1);
    // The guide's next step is reached through the server's answer, so the test delivers it for
    // the same item id, 77, before looking at the step.
    deliver(kUpdateRes, Wire().i8(2).i64(77).str("+1").i8(1));
    stepFrames(2);
    EXPECT_EQ(guides()->getCurStep(), 8) << "the close button is pointed at";
    // Closing the window is the guide's last action; the frames after it let the guide notice and
    // record itself as finished.
    tapOn(forging->getCloseBtn());
    EXPECT_EQ(ForgingView::openedView, nullptr);
    stepFrames(4);
    EXPECT_FALSE(guides()->isGuideing());
    EXPECT_TRUE(guides()->isGuideFinish(kForgingGuide));
}

TEST_F(ForgingGuideTest, TheStoveGuideFusesTwoStonesAndEndsAtTheRecipes) {
    stone(5, 1);
    stone(6, 2);
    // The bag has stone 6 and one free cell at index 1, which leaves room for the stone that the
    // guide takes out of the stove.
    std::vector<long long> carried{6, -1}, input(10, -1), output(10, -1);
    input[0] = 5;
    bag()->setItemIdsInContainer(kContainerBag, carried);
    bag()->setItemIdsInContainer(kContainerStoveInput, input);
    bag()->setItemIdsInContainer(kContainerStoveOutput, output);

    start(kStoveGuide);
    openByTheMenu(kMenuStove);
    BaGuaStovePanel* stove = BaGuaStovePanel::openedView;
    ASSERT_NE(stove, nullptr);
    // The guide takes back what lay in the stove; the server moves it.
    ASSERT_EQ(sentOf(kExchangeReq), 1);
    // The exchange request is only a question to the server. These two notices are its reply:
    // stone 5 leaves input cell 0 and appears in bag cell 1.
    cell(kContainerStoveInput, 0, -1);
    cell(kContainerBag, 1, 5);
    stepFrames(2);
    EXPECT_EQ(guides()->getCurStep(), 5) << "the stones' bag cell is pointed at";

    // Hands the panel a double touch on bag cell 0 directly, without going through the touch
    // system. It asks for stone 6 to be put in the stove.
    stove->bagCellTouchedForTimes(stove->getBagBox(), stove->getBagBox()->getCellAtIndex(0), 2);
    ASSERT_EQ(sentOf(kExchangeReq), 1);
    cell(kContainerBag, 0, -1);
    cell(kContainerStoveInput, 0, 6);
    stepFrames(2);
    EXPECT_EQ(guides()->getCurStep(), 6) << "the compound button is pointed at";

    tapOn(stove->getOnceCompoundBtn());
    ASSERT_EQ(sentOf(kFusionReq), 1);
    // The outcome of the fusion is told in two parts: the cell notices show the input used up and
    // a stone in the output, and the fusion answer follows.
    cell(kContainerStoveInput, 0, -1);
    cell(kContainerStoveOutput, 0, 5);
    // The length is given because a plain literal would end at its zero byte and make an empty
    // block; the answer needs a block of one byte with the value 0.
    deliver(kFusionRes, Wire().block(std::string("\x00", 1)).str(""));
    stepFrames(2);
    EXPECT_EQ(guides()->getCurStep(), 7) << "the take-all button is pointed at";

    tapOn(stove->getGetAllBtn());
    // One output cell is filled, so taking everything sends exactly one exchange.
    ASSERT_EQ(sentOf(kExchangeReq), 1);
    cell(kContainerStoveOutput, 0, -1);
    cell(kContainerBag, 0, 5);
    stepFrames(2);
    EXPECT_EQ(guides()->getCurStep(), 8) << "the recipe button is pointed at";

    // Opening the recipes is the last step, and unlike the forging guide this one ends with the
    // window still open.
    tapOn(stove->getRecipeBtn());
    stepFrames(4);
    EXPECT_FALSE(guides()->isGuideing());
    EXPECT_TRUE(guides()->isGuideFinish(kStoveGuide));
}

}  // namespace
}  // namespace handlertest
