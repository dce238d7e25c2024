// The stove as the main menu opens it: moves between the bag and the stove as requests, the
// compound request and its answer through the real dispatch, and the melting recipes.
#include "net/handlers/HandlerWorld.h"

#include "ForgingTestSupport.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/CCArray.h"
#include "features/items/BagDataManager.h"
#include "features/items/BagItemCell.h"
#include "features/items/forging/BaGuaStovePanel.h"
#include "hud/MainMenuPage.h"
#include "roles/Hero.h"
#include "support/StringPack.h"
#include "ui/UIHandle.h"
#include "ui/widgets/UDButton.h"
#include "ui/widgets/UDTabBar.h"

USING_NS_CC;

namespace handlertest {
namespace {

using forgingtest::get32;
using forgingtest::get64;
using forgingtest::get16;
using forgingtest::ofType;

// The fusion answer does not follow the usual pairing of numbers: request 0x724 is answered by
// 0x80000723, one lower than the request even without its top bit.
constexpr uint32_t kExchangeReq = 0x35u;
constexpr uint32_t kFusionReq = 0x724u;
constexpr uint32_t kFusionRes = 0x80000723u;
constexpr uint32_t kCellNotify = 0x34u;
constexpr int kStoneArticle = 11000100;


// One request to move an item: the source container and cell, then the target container and cell.
// A target of -1 names no particular cell.
struct Move { int from; int index; int to; int target; };

std::vector<Move> movesIn(const std::vector<wire::Request>& all) {
    std::vector<Move> out;
    for (const wire::Request& r : all) {
        // The body takes 10 bytes: the source container at 0, its cell from 1 to 4, the target
        // container at 5 and its cell from 6 to 9. A shorter body is passed over, not read beyond
        // its end, and then shows up as a missing move in the test's count.
        if (r.type == kExchangeReq && r.body.size() >= 10) {
            out.push_back({static_cast<int8_t>(r.body[0]), get32(r.body, 1), static_cast<int8_t>(r.body[5]), get32(r.body, 6)});
        }
    }
    return out;
}

// Starts with two stones in the bag and an empty stove of ten input and ten output cells. Moves
// are only requests here: a container changes when the test delivers a cell notify, so each case
// plays the server's part with cell().
class StoveTest : public ShippedHandlerWorld {
protected:
    void SetUp() override {
        ShippedHandlerWorld::SetUp();
        if (HasFatalFailure()) return;
        Hero::makeInstance();
        Article stone;
        stone.setId(kStoneArticle);
        stone.setColorType(1);
        bag()->addNormalArticle(stone);
        // All three items are known to the manager, but only 5 and 6 lie in the bag. Item 7 is in
        // no container, ready to appear as a fusion result through a notify that carries just its
        // id.
        for (int64_t id : {5, 6, 7}) {
            auto* item = new Item();
            item->itemId = id;
            item->articleId = kStoneArticle;
            item->count = 2;
            bag()->addItem(item);
        }
        std::vector<long long> carried{5, 6, -1}, input(10, -1), output(10, -1);
        bag()->setItemIdsInContainer(kContainerBag, carried);
        bag()->setItemIdsInContainer(kContainerStoveInput, input);
        bag()->setItemIdsInContainer(kContainerStoveOutput, output);
    }
    void TearDown() override {
        // The views go first, while the hero and the bag they may still read exist, and the frame
        // lets the removal finish before the hero is cleared.
        UIHandle::Instance()->closeViews();
        root()->removeAllChildren();
        stepFrames(1);
        Hero::clearInstance();
        ShippedHandlerWorld::TearDown();
    }
    BagDataManager* bag() { return BagDataManager::Instance(); }
    // The stove's recipe list, opened from the stove the menu opened; null when any step fails.
    MeltingItemsView* openRecipes() {
        BaGuaStovePanel* stove = openFromMenu();
        if (!stove) return nullptr;
        press(stove->getRecipeBtn());
        stepFrames(3);
        MeltingItemsView* recipes = once_singleton<MeltingItemsView>::singleton;
        return recipes && recipes->getTableView() ? recipes : nullptr;
    }
    BaGuaStovePanel* openFromMenu() {
        hud()->getMainMenuPage()->openViewForType(kViewStove, 0);
        stepFrames(60);
        return BaGuaStovePanel::openedView;
    }
    // Plays the server's word on one cell: the id now lying there, or -1 when the cell became
    // empty.
    void cell(int container, int index, int64_t id) { deliver(kCellNotify, Wire().i8(container).i32(index).i64(id)); }
    void press(CCNode* button) {
        ASSERT_NE(button, nullptr);
        const CCSize size = button->getContentSize();
        touch().tap(button->convertToWorldSpace(CCPoint(size.width / 2, size.height / 2)));
        stepFrames(1);
    }
};

TEST_F(StoveTest, StonesGoInAreFusedOnceAndTheResultsComeOut) {
    BaGuaStovePanel* stove = openFromMenu();
    ASSERT_NE(stove, nullptr);
    auto* once = dynamic_cast<UDButton*>(stove->getOnceCompoundBtn());
    ASSERT_NE(once, nullptr);
    EXPECT_FALSE(once->isEnabled()) << "an empty stove fuses nothing";

    // The second tap of a bag cell puts it in; the server moves it.
    UDPageCell* first = stove->getBagBox()->getCellAtIndex(0);
    ASSERT_NE(first, nullptr);
    // The bag's touch callback is called directly with a count of 2, standing for the second tap
    // on the same cell.
    stove->bagCellTouchedForTimes(stove->getBagBox(), first, 2);
    std::vector<Move> moves = movesIn(sent());
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].from, kContainerBag);
    EXPECT_EQ(moves[0].index, 0);
    EXPECT_EQ(moves[0].to, kContainerStoveInput);
    EXPECT_EQ(moves[0].target, -1);
    // Until these two notifies the item is still in the bag as far as the client knows. They empty
    // the bag cell and fill input cell 0, and only then does the stove show the item and enable
    // its button.
    cell(kContainerBag, 0, -1);
    cell(kContainerStoveInput, 0, 5);
    EXPECT_NE(dynamic_cast<BagItemCell*>(stove->getChildByTag(BaGuaStovePanel::kCellTagBase)), nullptr);
    EXPECT_TRUE(once->isEnabled());

    press(once);
    press(once);
    std::vector<wire::Request> out = sent();
    ASSERT_EQ(typesOf(out), std::vector<uint32_t>{kFusionReq}) << "one request while waiting";
    EXPECT_EQ(out[0].body, (std::vector<uint8_t>{1}));
    EXPECT_TRUE(stove->isWaiting());
    EXPECT_FALSE(once->isEnabled());

    // The answer lights the result's input cell (not an empty one) and plays the effect.
    deliver(kFusionRes, Wire().block(std::string("\x00\x03", 2)).str("Fused"));
    EXPECT_FALSE(stove->isWaiting());
    EXPECT_NE(stove->getChildByTag(BaGuaStovePanel::kLightTagBase), nullptr);
    EXPECT_EQ(stove->getChildByTag(BaGuaStovePanel::kLightTagBase + 3), nullptr);
    EXPECT_NE(stove->getChildByTag(BaGuaStovePanel::kEffectTag), nullptr);

    cell(kContainerStoveInput, 0, -1);
    cell(kContainerStoveOutput, 2, 7);
    EXPECT_EQ(stove->getChildByTag(BaGuaStovePanel::kLightTagBase), nullptr) << "the emptied cell's light goes";
    EXPECT_FALSE(once->isEnabled());
    press(stove->getGetAllBtn());
    moves = movesIn(sent());
    // Only output cell 2 holds something, so taking everything sends a single move and none for
    // the nine empty cells.
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].from, kContainerStoveOutput);
    EXPECT_EQ(moves[0].index, 2);
    EXPECT_EQ(moves[0].to, kContainerBag);
}

TEST_F(StoveTest, AResultNamingNoInputCellLightsNothing) {
    // The input is filled before the stove opens, so the item in cell 0 is there from the start
    // and no move is needed.
    std::vector<long long> input{5, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    bag()->setItemIdsInContainer(kContainerStoveInput, input);
    BaGuaStovePanel* stove = openFromMenu();
    ASSERT_NE(stove, nullptr);
    // -100 and 100 would name the layout's places and the lights themselves.
    deliver(kFusionRes, Wire().block(std::string("\x00\x9c\x64", 3)).str(""));
    int cellTagged = 0;
    int stray = 0;
    CCArray* children = stove->getChildren();
    // The children are counted one by one because getChildByTag returns the first match only. A
    // light that took an input cell's tag would hide behind the item already there.
    for (unsigned i = 0; children && i < children->count(); ++i) {
        const int tag = static_cast<CCNode*>(children->objectAtIndex(i))->getTag();
        if (tag >= BaGuaStovePanel::kCellTagBase && tag < BaGuaStovePanel::kCellTagBase + BaGuaStovePanel::kInputCells) {
            ++cellTagged;
        }
        if (tag >= BaGuaStovePanel::kLightTagBase + BaGuaStovePanel::kInputCells && tag != BaGuaStovePanel::kEffectTag) {
            ++stray;
        }
    }
    EXPECT_EQ(cellTagged, 1) << "no light takes an input cell's tag";
    EXPECT_EQ(stray, 0);
    EXPECT_NE(stove->getChildByTag(BaGuaStovePanel::kLightTagBase), nullptr) << "cell 0 is lit";
}

TEST_F(StoveTest, CompoundAllAsksForEverythingAndAnyBagChangeEndsTheWait) {
    std::vector<long long> input{5, 6, -1, -1, -1, -1, -1, -1, -1, -1};
    bag()->setItemIdsInContainer(kContainerStoveInput, input);
    BaGuaStovePanel* stove = openFromMenu();
    ASSERT_NE(stove, nullptr);
    press(stove->getCompoundAllBtn());
    std::vector<wire::Request> out = sent();
    ASSERT_EQ(typesOf(out), std::vector<uint32_t>{kFusionReq});
    // The same request serves both buttons and differs in its one byte: 1 for a single fusion, 255
    // for all.
    EXPECT_EQ(out[0].body, (std::vector<uint8_t>{255}));
    // No fusion answer is delivered here. The change of a stove cell alone has to end the wait, or
    // the buttons would stay shut if that answer never came.
    cell(kContainerStoveInput, 1, -1);
    EXPECT_FALSE(stove->isWaiting());

    // The tutorial empties the stove.
    stove->getAllBaGuaStoveItems();
    std::vector<Move> moves = movesIn(sent());
    // Cell 1 was just emptied by the notify, so item 5 in cell 0 is the only one left to move.
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].from, kContainerStoveInput);
    EXPECT_EQ(moves[0].index, 0);
}

TEST_F(StoveTest, TheRecipesShowTheFilesListsPerTab) {
    MeltingItemsView* recipes = openRecipes();
    ASSERT_NE(recipes, nullptr);
    auto* bar = dynamic_cast<UDTabBar*>(recipes->getParent());
    ASSERT_NE(bar, nullptr) << "inside its tab bar";
    stepFrames(1);
    EXPECT_TRUE(windowsTabBarHolds(bar, recipes));
    EXPECT_NE(bar->getTabAtIndex(2), nullptr) << "a bookmark per title";
    // The shipped "meltingDesc.json": three lines for the equipment, two each for gems and materials.
    EXPECT_EQ(recipes->numberOfCellsInTableView(recipes->getTableView()), 3u) << "the first tab shows element 0";
    recipes->tabBarSelectAtIndex(nullptr, 1);
    EXPECT_EQ(recipes->numberOfCellsInTableView(recipes->getTableView()), 2u);
    // The list is put back on the first tab, with its three lines, before the missing tab is asked
    // for. The count must still be 3 after that, neither zero nor the 2 of the tab shown in
    // between.
    recipes->tabBarSelectAtIndex(nullptr, 0);
    recipes->tabBarSelectAtIndex(nullptr, 3);
    EXPECT_EQ(recipes->numberOfCellsInTableView(recipes->getTableView()), 3u) << "no such tab in the file";
}

// A malformed recipe file the shipped one cannot show: packed with the shipped texts in the case's
// own "data/config.cmd", which comes first on the search paths.
class StoveWithDeepRecipesTest : public StoveTest {
protected:
    // Builds the pack after the base SetUp, since that provides the resource root. The texts are
    // copied in because this pack is found before the shipped one.
    void SetUp() override {
        StoveTest::SetUp();
        if (HasFatalFailure()) return;
        const std::filesystem::path pack = std::filesystem::path(resourceRoot()) / "own-pack";
        std::filesystem::create_directories(pack);
        const std::string strings = shippedPath("packages/config/Strings.plist");
        ASSERT_FALSE(strings.empty());
        std::filesystem::copy_file(strings, pack / "Strings.plist");
        // Each bracket opens one more array and none is closed, so the reader has to go 1001
        // levels deep before it could notice the missing ends.
        std::ofstream(pack / "meltingDesc.json") << std::string(1001, '[');
        std::filesystem::create_directories(std::filesystem::path(resourceRoot()) / "data");
        ASSERT_TRUE(fixtures::packFolder(pack.string(), resourceRoot() + "data/config.cmd", 27, 0x1010));
        // Drops the texts already loaded, so the next use reads them through the new pack.
        Strings::purgeShared();
    }
};

TEST_F(StoveWithDeepRecipesTest, ARecipeFileNestedPastTheReadersLimitLeavesTheListEmpty) {
    // The window itself must still open: openRecipes gives null without a table, so the zero
    // counts below come from an existing list on both tabs.
    MeltingItemsView* recipes = openRecipes();
    ASSERT_NE(recipes, nullptr);
    EXPECT_EQ(recipes->numberOfCellsInTableView(recipes->getTableView()), 0u);
    recipes->tabBarSelectAtIndex(nullptr, 1);
    EXPECT_EQ(recipes->numberOfCellsInTableView(recipes->getTableView()), 0u);
}

}  // namespace
}  // namespace handlertest
