#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "ButtonsTestSupport.h"
#include "UiWorld.h"
#include "ui/widgets/ListView.h"
#include "ui/widgets/MyTable.h"
#include "ui/widgets/VerticalGrid.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {

ListCell* row(float height) {
    ListCell* cell = ListCell::create();
    cell->setContentSize(CCSize(200, height));
    return cell;
}

// The top of a row on screen.
float topOf(ListCell* cell) {
    return cell->convertToWorldSpace(CCPoint(0, cell->getContentSize().height)).y;
}

// Widget tests on UiWorld: lists and rows of exact sizes pin every row's place.
class ListsTest : public uitest::UiWorld {
protected:
    void SetUp() override {
        uitest::UiWorld::SetUp();
        m_window = buttonstest::makeWindow();
        root()->addChild(m_window, 1);
    }

    // A list of 200 x 100 at (100, 100): the view's top edge is at y = 200.
    ListView* list(int rows, float rowHeight = 40) {
        ListView* view = ListView::create(CCSize(200, 100), false);
        view->setPosition(CCPoint(100, 100));
        m_window->addChild(view);
        for (int i = 0; i < rows; ++i) view->appendRow(row(rowHeight));
        return view;
    }

    CCNode* m_window = nullptr;
};

TEST_F(ListsTest, AppendingFollowsTheBottomOrKeepsWhatThePlayerLooksAt) {
    // Shows its bottom: the newest row ends at the bottom edge.
    ListView* following = list(4);
    EXPECT_FLOAT_EQ(following->getContentSize().height, 160);
    EXPECT_TRUE(following->getContentOffset().equals(CCPoint(0, 0)));
    ListCell* newest = row(40);
    following->appendRow(newest);
    EXPECT_FLOAT_EQ(newest->convertToWorldSpace(CCPoint(0, 0)).y, 100);
    EXPECT_EQ(newest->getIndex(), 4);

    // Scrolled up to the top: the rows on screen do not move.
    ListView* reading = list(4);
    reading->scrollToTop(false);
    ListCell* first = reading->getRowAtIndex(0);
    EXPECT_FLOAT_EQ(topOf(first), 200);
    reading->appendRow(row(40));
    EXPECT_FLOAT_EQ(topOf(first), 200);
    reading->appendRow(row(25));
    EXPECT_FLOAT_EQ(topOf(first), 200);

    // Auto-scroll off and shorter than its view: the offset is left alone.
    ListView* still = list(1);
    still->setAutoScroll(false);
    still->appendRow(row(40));
    EXPECT_TRUE(still->getContentOffset().equals(CCPoint(0, 0)));
    EXPECT_FLOAT_EQ(topOf(still->getRowAtIndex(0)), 200);
    EXPECT_FLOAT_EQ(still->getHeight(), 80);
}

TEST_F(ListsTest, InsertingPushesLaterRowsDownAndRenumbersThem) {
    ListView* view = list(3);
    std::vector<ListCell*> before = {view->getRowAtIndex(0), view->getRowAtIndex(1), view->getRowAtIndex(2)};
    std::vector<float> ys;
    for (ListCell* r : before) ys.push_back(r->getPositionY());
    ListCell* added = row(30);
    view->insertRow(added, 0);
    EXPECT_EQ(view->getIndexOfRow(added), 0);
    EXPECT_FLOAT_EQ(added->getPositionY(), 0);
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(before[i]->getIndex(), static_cast<int>(i) + 1);
        EXPECT_FLOAT_EQ(before[i]->getPositionY(), ys[i] - 30);
    }
    EXPECT_FLOAT_EQ(view->getHeight(), 150);
    EXPECT_EQ(view->getIndexOfRow(row(10)), -1);

    // Past the end appends; replacing swaps one row for another at its place.
    ListCell* last = row(20);
    view->insertRow(last, 99);
    EXPECT_EQ(last->getIndex(), 4);
    ListCell* swapped = row(40);
    view->replaceRow(swapped, 1);
    EXPECT_EQ(view->getRowAtIndex(1), swapped);
    EXPECT_EQ(view->getRowCount(), 5);
    EXPECT_EQ(before[0]->getParent(), nullptr);
}

TEST_F(ListsTest, RemovingKeepsTheTopInViewAndClosesTheGap) {
    ListView* view = list(6);
    view->scrollToTop(false);
    ListCell* second = view->getRowAtIndex(1);
    view->removeRow(view->getRowAtIndex(0));
    EXPECT_EQ(second->getIndex(), 0);
    EXPECT_FLOAT_EQ(topOf(second), 200) << "the new first row is at the top edge";
    EXPECT_FLOAT_EQ(view->getHeight(), 200);

    // A later row: the rows below it move up and the offset follows within bounds.
    ListCell* third = view->getRowAtIndex(2);
    view->removeRowAtIndex(1);
    EXPECT_EQ(third->getIndex(), 1);
    EXPECT_LE(view->getContentOffset().y, 0);
    EXPECT_FLOAT_EQ(view->getContentSize().height, 160);

    view->clean();
    EXPECT_EQ(view->getRowCount(), 0);
    EXPECT_FLOAT_EQ(view->getHeight(), 0);
    EXPECT_TRUE(view->getContentOffset().equals(CCPoint(0, 0)));
}

TEST_F(ListsTest, ScrollToTopBringsTheFirstRowToTheTopEdge) {
    ListView* view = list(10);
    view->setContentOffset(CCPoint(0, -150));  // the middle
    view->scrollToTop(true);
    stepFrames(1);
    EXPECT_GT(topOf(view->getRowAtIndex(0)), 200.5f) << "on its way at 1200 points a second";
    stepFrames(10);  // 150 points take 0.125 s
    EXPECT_FLOAT_EQ(topOf(view->getRowAtIndex(0)), 200);
    view->scrollToBottom(false);
    EXPECT_TRUE(view->getContentOffset().equals(CCPoint(0, 0)));
}

class RowRecorder : public ListViewDelegate {
public:
    void listCellHighlight(ListCell* row) override { lit.push_back(row->getIndex()); }
    void listCellTouched(ListCell* row) override { touched.push_back(row->getIndex()); }
    std::vector<int> lit, touched;
};

TEST_F(ListsTest, ATapReachesTheRowUnderItAndADragDoesNot) {
    RowRecorder recorder;
    ListView* view = list(2);  // row 0 spans y 160..200 on screen, row 1 120..160
    view->setListDelegate(&recorder);
    touch().tap(CCPoint(150, 140));
    EXPECT_EQ(recorder.lit, std::vector<int>{1});
    EXPECT_EQ(recorder.touched, std::vector<int>{1});
    touch().drag(CCPoint(150, 190), CCPoint(150, 170));
    EXPECT_EQ(recorder.lit, (std::vector<int>{1, 0}));
    EXPECT_EQ(recorder.touched, std::vector<int>{1}) << "a drag scrolls, it does not touch a row";
}

class TenCells : public CCTableViewDataSource, public MyTableDelegate {
public:
    CCSize cellSizeForTable(CCTableView*) override { return CCSize(200, 40); }
    CCTableViewCell* tableCellAtIndex(CCTableView* table, unsigned int idx) override {
        CCTableViewCell* cell = table->dequeueCell();
        if (!cell) cell = CCTableViewCell::create();
        cell->setContentSize(CCSize(200, 40));
        return cell;
    }
    unsigned int numberOfCellsInTableView(CCTableView*) override { return 10; }
    void myTableCellSelected(CCTableViewCell* cell, bool selected) override {
        events.emplace_back(static_cast<int>(cell->getIdx()), selected);
    }
    std::vector<std::pair<int, bool>> events;
};

TEST_F(ListsTest, MyTableSelectsItsFirstCellAndReloadStartsTheSelectionAgain) {
    TenCells source;
    MyTable* table = MyTable::create(&source, CCSize(200, 100));
    table->setMyTableDelegate(&source);
    table->setPosition(CCPoint(100, 100));
    m_window->addChild(table);
    table->reloadData();
    using Events = std::vector<std::pair<int, bool>>;
    EXPECT_EQ(source.events, (Events{{0, true}}));
    EXPECT_EQ(table->getSelectedIdx(), 0);

    // Cell 1 lies 40 to 80 points below the top edge (y = 200).
    source.events.clear();
    touch().tap(CCPoint(150, 140));
    EXPECT_EQ(source.events, (Events{{0, false}, {1, true}}));
    EXPECT_EQ(table->getSelectedIdx(), 1);

    source.events.clear();
    table->reloadData();
    EXPECT_EQ(source.events.front(), (std::pair<int, bool>{1, false}));
    EXPECT_EQ(table->getSelectedIdx(), 0) << "cleared, then the first cell again";
    table->selectCell(nullptr, true, 3);
    EXPECT_EQ(table->getSelectedIdx(), 0);
}

class SevenCells : public VerticalGridDelegate {
public:
    int vGridNumberOfCellsIn(VerticalGrid*) override { return 7; }
    CCSize vGridCellSize(VerticalGrid*) override { return CCSize(80, 80); }
    UDPageCell* vGridCellAtIndex(VerticalGrid*, int index) override { return UDPageCell::create(); }
    void vGridCellTouched(VerticalGrid*, UDPageCell* cell) override { touched.push_back(cell->getIndex()); }
    std::vector<int> touched;
};

TEST_F(ListsTest, VerticalGridLaysSevenCellsInThreeRowsTopRowFirst) {
    buttonstest::addFrame("bag_empty.png", 70, 70);
    SevenCells source;
    VerticalGrid* grid = VerticalGrid::create(&source, 3, CCSize(300, 200));
    grid->setPosition(CCPoint(100, 100));
    m_window->addChild(grid);
    EXPECT_FLOAT_EQ(grid->getContentSize().width, 240);
    EXPECT_FLOAT_EQ(grid->getContentSize().height, 240);
    UDPageCell* seventh = grid->getCellAtIdx(6);
    ASSERT_NE(seventh, nullptr);
    EXPECT_TRUE(seventh->getPosition().equals(CCPoint(40, 40)));
    EXPECT_TRUE(grid->getCellAtIdx(2)->getPosition().equals(CCPoint(200, 200)));
    EXPECT_TRUE(seventh->getTouchRect().equals(CCRect(-5, -5, 80, 80))) << "the slot takes the touch";
    EXPECT_FALSE(seventh->getAllowTouchMove());
    EXPECT_TRUE(grid->getContentOffset().equals(CCPoint(30, -40)));

    // The first cell: slot 0..80 across, its top row's top at the view's top edge (y = 300).
    touch().tap(CCPoint(130 + 40, 300 - 78));
    EXPECT_EQ(source.touched, std::vector<int>{0});

    grid->reloadData();
    EXPECT_EQ(grid->getContainer()->getChildrenCount(), 7u);
    EXPECT_EQ(grid->getCellAtIdx(7), nullptr);
}
}  // namespace
