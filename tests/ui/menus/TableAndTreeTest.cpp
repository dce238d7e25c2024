/*
 * Drives CBTableView and CBTreeView with simulated touches and stepped frames in a running scene,
 * then checks the rows, backgrounds, focus and delegate calls that result. Each fixture places a
 * 200 x 200 widget at (100, 100), so rows of 40 have known screen centres and a tap can be aimed
 * by row index. The table takes its rows from a data source whose count a test changes before a
 * reload, while the tree builds its rows from root and sub data added in order. Recording
 * delegates owned by the fixtures collect what the widgets report.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "MenusSupport.h"
#include "NpkWriter.h"
#include "UiWorld.h"
#include "app/Strings.h"
#include "core/CCDirector.h"
#include "core/CCScene.h"
#include "gfx/CCLabelTTF.h"
#include "gfx/CCScale9Sprite.h"
#include "resources/ResManager.h"
#include "ui/widgets/CBTableView.h"
#include "ui/widgets/CBTreeView.h"
#include "ui/widgets/UDButton.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {

// Data source of equal rows. A new count reaches the table through reload, so a test sets count
// first and reloads after.
struct Rows : CCTableViewDataSource {
    unsigned int count = 5;
    CCSize cellSizeForTable(CCTableView*) override { return CCSize(200, 40); }
    unsigned int numberOfCellsInTableView(CCTableView*) override { return count; }
    CCTableViewCell* tableCellAtIndex(CCTableView* table, unsigned int idx) override {
        // dequeueCell gives null when no cell is free for reuse, so a new one is made then. Either
        // way auto_set_node sets the cell up for idx, since a reused cell still carries the
        // background and line of the row it served before.
        auto* cell = static_cast<CBTableViewCell*>(table->dequeueCell());
        if (!cell) cell = CBTableViewCell::create();
        // The downcast holds because the fixture gives this source to a CBTableView and to no
        // other kind of table.
        static_cast<CBTableView*>(table)->auto_set_node(cell, idx);
        return cell;
    }
};

// Records what the table reports: the row indices in the order of the touches, and how often a
// refresh was asked for at either end.
struct Listener : CBTableViewDelegate {
    std::vector<unsigned int> touched;
    int fromTop = 0, fromBottom = 0;
    void tableCellTouched(CCTableView*, CCTableViewCell* cell) override { touched.push_back(cell->getIdx()); }
    void updateFromTop(CBTableView*) override { ++fromTop; }
    void updateFromBottom(CBTableView*) override { ++fromBottom; }
};

// Tables sit in the running scene at (100, 100), 200 x 200, rows of 40 filled from the top: widget
// tests on UiWorld, where those exact sizes pin every row.
class TableTest : public uitest::UiWorld {
protected:
    void SetUp() override {
        UiWorld::SetUp();
        // Bare nodes with nothing to draw. The tests compare pointers to learn which of the three
        // a cell was given.
        normal = CCNode::create();
        selected = CCNode::create();
        line = CCNode::create();
    }
    void TearDown() override {
        // Both singletons would outlive the test, and with them the strings that writeTips packed,
        // so they are dropped before the next test starts.
        Strings::purgeShared();
        ResManager::purgeShared();
        UiWorld::TearDown();
    }
    // Builds a table with the given number of rows and puts it on the scene. The fill order, the
    // delegate and the three nodes are set before reload, which creates the visible cells through
    // source. One frame is stepped at the end so that taps meet a table already laid out.
    CBTableView* table(unsigned int rows) {
        source.count = rows;
        CBTableView* view = CBTableView::create(&source, CCSize(200, 200));
        view->setVerticalFillOrder(kCCTableViewFillTopDown);
        view->setDelegate(&listener);
        view->setNormalNode(normal);
        view->setSelectedNode(selected);
        view->set_line_node(line);
        view->setPosition(CCPoint(100, 100));
        CCDirector::sharedDirector()->getRunningScene()->addChild(view, 5);
        view->reload();
        stepFrames(1);
        return view;
    }
    // Screen centre of row i while the table is scrolled to its top. The top edge is at 100 + 200
    // = 300, so row 0 is at 280 and row 2 at 300 - 20 - 80 = 200. Once the table is scrolled, the
    // same point lies on another row.
    static CCPoint rowAt(int i) { return CCPoint(200, 300 - 20 - 40.0f * static_cast<float>(i)); }
    // Packs a strings file with the four refresh tips into the resource folder. Their order
    // counts: pull at the top, pull at the bottom, then the texts shown while the top and the
    // bottom refresh run. The tests call it before they build the table. A failed ASSERT in here
    // leaves only this helper, not the calling test.
    void writeTips() {
        const std::filesystem::path pack = std::filesystem::path(resourceRoot()) / "pack";
        std::filesystem::create_directories(pack);
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete on disk before packFolder reads it.
        std::ofstream(pack / "Strings.plist")
            << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
               "<key>tab_refresh_tips</key><array><string>Pull to refresh</string><string>Push for more</string>"
               "<string>Refreshing</string><string>Loading more</string></array></dict></plist>\n";
        std::filesystem::create_directories(std::filesystem::path(resourceRoot()) / "data");
        ASSERT_TRUE(fixtures::packFolder(pack.string(), resourceRoot() + "data/config.cmd", 27, 0x1010));
    }
    // Text of the tip on the refresh layer. It is empty while there is no layer, or no label under
    // the tip tag, so a missing tip shows up as a failed comparison.
    std::string tipText(CBTableView* view) {
        if (!view->getRefreshLayer()) return "";
        auto* label = dynamic_cast<CCLabelTTF*>(view->getRefreshLayer()->getChildByTag(CBTableView::kTipLabelTag));
        return label ? label->getString() : "";
    }
    // Null for a row without a cell. Cells exist for the rows in view, so callers ask for rows 0
    // to 4 of an unscrolled table.
    CBTableViewCell* cell(CBTableView* view, unsigned int i) {
        return dynamic_cast<CBTableViewCell*>(view->cellAtIndex(i));
    }

    // The table is given the addresses of source and listener, so they are fixture members and
    // last through the whole test.
    Rows source;
    Listener listener;
    CCNode* normal = nullptr;
    CCNode* selected = nullptr;
    CCNode* line = nullptr;
};

TEST_F(TableTest, RepeatedTapsOnTheSelectedRowAreCounted) {
    CBTableView* view = table(5);
    // Row 0 is selected right after the first reload, before any tap.
    EXPECT_EQ(cell(view, 0)->getBackground(), selected);
    std::vector<int> counts;
    for (int i = 0; i < 4; ++i) {
        touch().tap(rowAt(2));
        // Read after each tap, because the count climbs while taps land on the selected row and
        // starts again at 1 on another row.
        counts.push_back(view->get_touch_count());
    }
    EXPECT_EQ(counts, std::vector<int>({1, 2, 3, 4}));
    EXPECT_EQ(view->get_select_cell_idx(), 2);
    EXPECT_EQ(cell(view, 2)->getBackground(), selected);
    EXPECT_EQ(cell(view, 0)->getBackground(), normal);
    touch().tap(rowAt(1));
    EXPECT_EQ(view->get_touch_count(), 1);
    EXPECT_EQ(cell(view, 1)->getBackground(), selected);
    EXPECT_EQ(cell(view, 2)->getBackground(), normal);
    // Each of the five taps reaches the delegate, also those on the row that is already selected.
    EXPECT_EQ(listener.touched, std::vector<unsigned int>({2, 2, 2, 2, 1}));
}

TEST_F(TableTest, EveryRowButTheLastHasTheLine) {
    CBTableView* view = table(5);
    // Five rows of 40 fill the 200 of the view exactly, so the last row has a cell without
    // scrolling.
    for (unsigned int i = 0; i < 4; ++i) EXPECT_EQ(cell(view, i)->getLine(), line) << i;
    EXPECT_EQ(cell(view, 4)->getLine(), nullptr);
}

TEST_F(TableTest, ReloadKeepsTheTopAndTheSelection) {
    CBTableView* view = table(20);
    // The container's top edge in view coordinates. Twenty rows are 800 high, so the container
    // stands at 200 - 800 = -600 and its top at 200. With 30 rows it has to move to 200 - 1200 =
    // -1000 to keep that top.
    const float top = view->getContainer()->getPositionY() + view->getContainer()->getContentSize().height;
    EXPECT_FLOAT_EQ(top, 200);
    view->set_select_cell_idx(12);
    source.count = 30;
    view->reload();
    EXPECT_FLOAT_EQ(view->getContainer()->getPositionY() + view->getContainer()->getContentSize().height, top);
    EXPECT_EQ(view->get_select_cell_idx(), 12);
    // Row 12 no longer exists among ten rows, so the selection falls back to row 0. With no rows
    // at all it becomes -1.
    source.count = 10;
    view->reload();
    EXPECT_EQ(view->get_select_cell_idx(), 0);
    source.count = 0;
    view->reload();
    EXPECT_EQ(view->get_select_cell_idx(), -1);
    touch().tap(rowAt(0));  // nothing to touch
    EXPECT_TRUE(listener.touched.empty());
}

TEST_F(TableTest, PullingPastTheTopAsksForFresherRows) {
    writeTips();
    CBTableView* view = table(20);
    view->setSupportDropRefresh(true);
    // y grows upwards, so going from 250 to 160 drags the rows down by 90, well past the 20 (a
    // tenth of the view) that makes a pull. The finger stays down so that the pull state and the
    // first tip can be read before the release.
    touch().down(0, CCPoint(200, 250));
    for (float y = 240; y >= 160; y -= 10) touch().move(0, CCPoint(200, y));
    EXPECT_EQ(view->getPullState(), CBTableView::kPullTop);
    ASSERT_NE(view->getRefreshLayer(), nullptr);
    EXPECT_EQ(tipText(view), "Pull to refresh");
    // The view's top edge is at 200 in its own coordinates, so the layer stands 20 above it.
    EXPECT_FLOAT_EQ(view->getRefreshLayer()->getPositionY(), 220);
    // The release is what asks for rows: the delegate is called once, the tip changes to its
    // running text, and the drag does not count as a touch on a row.
    touch().up(0);
    EXPECT_EQ(listener.fromTop, 1);
    EXPECT_EQ(listener.fromBottom, 0);
    EXPECT_TRUE(listener.touched.empty());
    EXPECT_EQ(tipText(view), "Refreshing");
    EXPECT_FALSE(view->isDragging());
    // The refresh does not end within these 30 frames. It lasts until refreshOver is called, which
    // also removes the layer.
    stepFrames(30);
    EXPECT_EQ(tipText(view), "Refreshing");
    view->refreshOver();
    EXPECT_EQ(view->getRefreshLayer(), nullptr);
}

TEST_F(TableTest, SmallPullsAndBottomPullsFollowTheirSwitches) {
    writeTips();
    CBTableView* view = table(20);
    view->setSupportDropRefresh(true);
    // A pull of less than a tenth of the view is not a pull.
    touch().down(0, CCPoint(200, 250));
    // The last move is at 236, only 14 below the start and short of the 20 that a pull needs.
    for (float y = 245; y >= 236; y -= 3) touch().move(0, CCPoint(200, y));
    EXPECT_EQ(view->getPullState(), CBTableView::kPullNone);
    touch().up(0);
    EXPECT_EQ(listener.fromTop, 0);
    // Gives the rows time to settle before the next drag begins.
    stepFrames(60);

    // Past the bottom end only with bottom refresh on.
    view->setContentOffset(CCPoint(0, 0));
    // At offset 0 the last row rests on the bottom edge, so dragging up by 90 goes past the bottom
    // end. The switch for the top alone does not turn that into a pull.
    touch().down(0, CCPoint(200, 150));
    for (float y = 160; y <= 240; y += 10) touch().move(0, CCPoint(200, y));
    EXPECT_EQ(view->getPullState(), CBTableView::kPullNone);
    touch().up(0);
    stepFrames(60);
    view->setSupportDropRefreshBottom(true);
    // The drag is repeated from the same offset, which leaves the bottom switch as the only
    // difference from the attempt above.
    view->setContentOffset(CCPoint(0, 0));
    touch().down(0, CCPoint(200, 150));
    for (float y = 160; y <= 240; y += 10) touch().move(0, CCPoint(200, y));
    EXPECT_EQ(view->getPullState(), CBTableView::kPullBottom);
    EXPECT_EQ(tipText(view), "Push for more");
    // The mirror image of the 220 at the top: 20 below the view's bottom edge at 0.
    EXPECT_FLOAT_EQ(view->getRefreshLayer()->getPositionY(), -20);
    touch().up(0);
    EXPECT_EQ(listener.fromBottom, 1);
    EXPECT_EQ(tipText(view), "Loading more");
    view->refreshOver();
}

// Records (root, sub) pairs in the order of the touches. A sub of -1 means that the root row
// itself was touched.
struct TreeListener : CBTreeViewDelegate {
    std::vector<std::pair<int, int>> touched;
    void touchedNode(int root, int sub) override { touched.emplace_back(root, sub); }
};

// A 200 x 200 tree at (100, 100) with rows of 40: roots A (2 subs), B (3 subs), C (none). A widget
// test on UiWorld, its frames told apart by their sizes.
class TreeTest : public uitest::UiWorld {
protected:
    void SetUp() override {
        UiWorld::SetUp();
        menustest::addFrame("sub.png", 40, 40);
        menustest::addFrame("focus.png", 40, 38);  // told apart from "sub.png" by its height
        menustest::addFrame("open.png", 20, 20);
        menustest::addFrame("closed.png", 20, 20);
        // The tree is given its frames by name, so they are registered first.
        placeTree(false);
        ASSERT_NE(tree, nullptr);
    }
    // Puts a tree with the rows above on the running scene in place of the one there.
    void placeTree(bool subIndexFromZero) {
        // The old tree has to leave the scene, or two trees would lie under the same taps.
        if (tree) tree->removeFromParentAndCleanup(true);
        tree = CBTreeView::create(ccc4(0, 0, 0, 0), 200, 200, subIndexFromZero);
        // tree is null at this point, which the ASSERT_NE after each call of placeTree turns into
        // a failure.
        if (!tree) return;
        tree->setCellSize(CCSize(200, 40));
        tree->setSubBackground("sub.png");
        tree->setSubFocusedBackground("focus.png");
        tree->setExpandButtonImage("closed.png", "open.png");
        tree->setDelegate(&listener);
        for (const char* root : {"A", "B", "C"}) tree->addRootData(root);
        // The first argument is a root's position among the roots added so far, so the roots must
        // be in place before their subs.
        tree->addSubData(0, "a0");
        tree->addSubData(0, "a1");
        for (const char* sub : {"b0", "b1", "b2"}) tree->addSubData(1, sub);
        tree->setPosition(CCPoint(100, 100));
        CCDirector::sharedDirector()->getRunningScene()->addChild(tree, 5);
    }
    // Where row i sits on screen now.
    float rowY(unsigned int i) {
        // World y of the row's lower edge, or -1 when the row has no cell, which cannot be
        // mistaken for a row inside the view from 100 to 300.
        CCTableViewCell* cell = tree->getTableView()->cellAtIndex(i);
        return cell ? cell->convertToWorldSpace(CCPointZero).y : -1;
    }
    // Screen centre of row i while the first row is at the top edge. i counts root rows and open
    // sub rows alike, so the same i can mean another row after a root opens or closes.
    CCPoint rowAt(int i) const { return CCPoint(200, 300 - 20 - 40.0f * static_cast<float>(i)); }
    // The texts of the tree's whole row list, including rows scrolled out of view, for which
    // cellAtIndex has nothing to give.
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const CBTreeView::Row& row : tree->getRows()) out.push_back(row.text);
        return out;
    }

    CBTreeView* tree = nullptr;
    TreeListener listener;
};

TEST_F(TreeTest, ExpandingASecondRootCollapsesTheFirstAndKeepsTheTop) {
    tree->setDefExpanedRoot(0);
    tree->reloadData();
    stepFrames(1);
    EXPECT_EQ(texts(), std::vector<std::string>({"A", "a0", "a1", "B", "C"}));
    // The list goes from 5 rows to 6 and later to 3. A's row has to be at this height after each
    // change.
    const float aY = rowY(0);
    touch().tap(rowAt(3));  // B
    stepFrames(1);
    EXPECT_EQ(texts(), std::vector<std::string>({"A", "B", "b0", "b1", "b2", "C"}));
    EXPECT_EQ(tree->getExpandedRoot(), 1);
    EXPECT_FLOAT_EQ(rowY(0), aY);
    ASSERT_EQ(listener.touched.size(), 1u);
    EXPECT_EQ(listener.touched[0], std::make_pair(1, -1));

    // A sub row reports the open root and its index, and takes the focus.
    touch().tap(rowAt(3));  // b1
    stepFrames(1);
    ASSERT_EQ(listener.touched.size(), 2u);
    // Row 3 is b1: B is row 1 and its subs start at row 2, so the sub index is 3 - 2 = 1.
    EXPECT_EQ(listener.touched[1], std::make_pair(1, 1));
    EXPECT_EQ(tree->getFocusedCell(), tree->getTableView()->cellAtIndex(3));

    // Tapping the open root closes it.
    touch().tap(rowAt(1));
    stepFrames(1);
    EXPECT_EQ(texts(), std::vector<std::string>({"A", "B", "C"}));
    EXPECT_EQ(tree->getExpandedRoot(), -1);
    EXPECT_FLOAT_EQ(rowY(0), aY);
}

TEST_F(TreeTest, TouchingAnotherSubRowMovesTheFocus) {
    // The frame a sub row's background was cut from, told apart by its original height.
    auto frameOf = [&](unsigned int i) -> std::string {
        CCTableViewCell* cell = tree->getTableView()->cellAtIndex(i);
        // The holder under the background tag has the sprite as its own child under the same tag,
        // hence the two lookups. A missing link at any step ends in "none".
        CCNode* holder = cell ? cell->getChildByTag(CBTreeView::kBackgroundTag) : nullptr;
        auto* bg = holder ? dynamic_cast<CCScale9Sprite*>(holder->getChildByTag(CBTreeView::kBackgroundTag)) : nullptr;
        if (!bg) return "none";
        return bg->getOriginalSize().height == 38 ? "focus" : "sub";
    };
    // The flag also decides whether the first sub row has the focus as soon as its root is open,
    // which is why the two cases expect different frames before any tap.
    struct Case {
        bool subIndexFromZero;
        std::vector<std::string> before;  // b0, b1, b2 after opening B
    };
    for (const Case& c : {Case{false, {"sub", "sub", "sub"}}, Case{true, {"focus", "sub", "sub"}}}) {
        SCOPED_TRACE(c.subIndexFromZero);
        // The first case runs on the tree from SetUp, which was made with false.
        if (c.subIndexFromZero) {
            placeTree(true);
            ASSERT_NE(tree, nullptr);
        }
        tree->setDefExpanedRoot(1);
        tree->reloadData();
        stepFrames(1);
        ASSERT_EQ(texts(), std::vector<std::string>({"A", "B", "b0", "b1", "b2", "C"}));
        EXPECT_EQ(std::vector<std::string>({frameOf(2), frameOf(3), frameOf(4)}), c.before);

        touch().tap(rowAt(3));  // b1
        stepFrames(1);
        EXPECT_EQ(std::vector<std::string>({frameOf(2), frameOf(3), frameOf(4)}),
                  std::vector<std::string>({"sub", "focus", "sub"}));
        touch().tap(rowAt(4));  // b2: b1 goes back to the plain frame, its title still on top
        stepFrames(1);
        EXPECT_EQ(std::vector<std::string>({frameOf(2), frameOf(3), frameOf(4)}),
                  std::vector<std::string>({"sub", "sub", "focus"}));
        EXPECT_NE(tree->getTableView()->cellAtIndex(3)->getChildByTag(CBTreeView::kTitleTag), nullptr);
        // The selection is kept as a root and a sub index: row 4 is b2, which is sub 2 of root 1.
        EXPECT_EQ(tree->getSubIdxOfSelectedSubCell(), 2);
        EXPECT_EQ(tree->getRootIdxOfSelectedSubCell(), 1);
        // Reopening the rows keeps the focus on the chosen one.
        tree->reloadData();
        stepFrames(1);
        EXPECT_EQ(frameOf(4), "focus");
        EXPECT_EQ(tree->getFocusedCell(), tree->getTableView()->cellAtIndex(4));
    }
}

TEST_F(TreeTest, RootWithoutSubsHasNoButtonAndStaysClosed) {
    tree->reloadData();
    stepFrames(1);
    // Looks for a button among the direct children of the row's cell. CCARRAY_FOREACH passes over
    // a null array, so a cell without children counts as having no button.
    auto hasButton = [&](unsigned int i) {
        CCArray* children = tree->getTableView()->cellAtIndex(i)->getChildren();
        CCObject* child = nullptr;
        CCARRAY_FOREACH(children, child) {
            if (dynamic_cast<UDButton*>(child)) return true;
        }
        return false;
    };
    EXPECT_TRUE(hasButton(0));
    EXPECT_FALSE(hasButton(2));
    touch().tap(rowAt(2));  // C
    stepFrames(1);
    EXPECT_EQ(texts(), std::vector<std::string>({"A", "B", "C"}));
    EXPECT_EQ(tree->getExpandedRoot(), -1);
    // The touch is reported although nothing opens, with root 2 for C and -1 for no sub.
    ASSERT_EQ(listener.touched.size(), 1u);
    EXPECT_EQ(listener.touched[0], std::make_pair(2, -1));
    tree->expandBtnClicked(7);  // no such row: logged only
}

TEST_F(TreeTest, SubDataNeedsAnExistingRoot) {
    // On an empty tree index 0 names no root, so the first sub is dropped and not saved for the
    // root added next. A null root text and the indices 3 and -1 add nothing either, which leaves
    // R as the only row.
    tree->clear();
    tree->addSubData(0, "orphan");
    tree->addRootData("R");
    tree->addRootData(nullptr);
    tree->addSubData(3, "far");
    tree->addSubData(-1, "negative");
    tree->setDefExpanedRoot(0);
    tree->reloadData();
    EXPECT_EQ(texts(), std::vector<std::string>({"R"}));
    EXPECT_EQ(tree->getSubIdxOfSelectedSubCell(), -1);
}

TEST_F(TreeTest, MultiExpandKeepsSeveralRootsOpen) {
    tree->setMultiExpand(true);
    tree->reloadData();
    stepFrames(1);
    touch().tap(rowAt(0));  // A opens
    touch().tap(rowAt(3));  // B opens too
    stepFrames(1);
    EXPECT_EQ(texts(), std::vector<std::string>({"A", "a0", "a1", "B", "b0", "b1", "b2", "C"}));
    EXPECT_TRUE(listener.touched.empty()) << "root rows only toggle";
    // Eight rows are 320 high and the view shows five of them, so row 4 is the lowest one a tap
    // reaches without scrolling.
    touch().tap(rowAt(4));  // b0, the last row on screen
    stepFrames(1);
    ASSERT_EQ(listener.touched.size(), 1u);
    EXPECT_EQ(listener.touched[0], std::make_pair(1, 0));
    EXPECT_EQ(tree->getFocusedCell(), tree->getTableView()->cellAtIndex(4));
    touch().tap(rowAt(0));  // A closes, B stays open
    stepFrames(1);
    EXPECT_EQ(texts(), std::vector<std::string>({"A", "B", "b0", "b1", "b2", "C"}));
}

}  // namespace
