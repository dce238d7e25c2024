/*
 * Tests the table view and the scroll view beneath it by driving touches, offsets and frames and
 * then checking which rows exist and where they sit. A recording data source, which is also the
 * delegate, counts the cells it builds and logs the touch callbacks. The default table shows 100
 * rows of 40 points in a view 200 points high, filled from the top. Its content is therefore 4000
 * points high, and the offset runs from -3800 at the first row to 0 at the last. A final test
 * renders a frame to check clipping.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ExtTestSupport.h"
#include "ext/CCTableView.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {

// A view 200 points high holds exactly five rows of 40, so a table resting on a row boundary shows
// five cells and one caught between rows shows six.
constexpr float kRowHeight = 40;
constexpr float kViewWidth = 320, kViewHeight = 200;

// Supplies the rows and records what the table does with them. Tests change count directly and
// must then tell the table, by a reload, an insert or a remove.
class Rows : public CCTableViewDataSource, public CCTableViewDelegate {
public:
    unsigned int count = 100;
    int built = 0;
    int recycled = 0;
    int didScroll = 0;
    std::vector<std::string> events;

    CCSize cellSizeForTable(CCTableView*) override { return CCSize(kViewWidth, kRowHeight); }
    unsigned int numberOfCellsInTableView(CCTableView*) override { return count; }
    // Asks the table for a used cell first and builds one only when there is none, so built counts
    // how often reuse was impossible. The index is not set here; the tests expect the table to
    // have numbered the cell.
    CCTableViewCell* tableCellAtIndex(CCTableView* table, unsigned int idx) override {
        CCTableViewCell* cell = table->dequeueCell();
        if (!cell) {
            cell = CCTableViewCell::create();
            cell->setContentSize(CCSize(kViewWidth, kRowHeight));
            ++built;
        }
        return cell;
    }
    void tableCellTouched(CCTableView*, CCTableViewCell* cell) override { log("touched", cell); }
    void tableCellHighlight(CCTableView*, CCTableViewCell* cell) override { log("highlight", cell); }
    void tableCellUnhighlight(CCTableView*, CCTableViewCell* cell) override { log("unhighlight", cell); }
    void tableCellWillRecycle(CCTableView*, CCTableViewCell*) override { ++recycled; }
    void scrollViewDidScroll(CCScrollView*) override { ++didScroll; }

private:
    void log(const char* what, CCTableViewCell* cell) { events.push_back(std::string(what) + " " + std::to_string(cell->getIdx())); }
};

// Both ends are included: range(0, 4) holds five indices.
std::vector<unsigned int> range(unsigned int first, unsigned int last) {
    std::vector<unsigned int> out;
    for (unsigned int i = first; i <= last; ++i) out.push_back(i);
    return out;
}

class ExtTableViewTest : public exttest::ExtTest {
protected:
    // The base class goes first, since scene() is used here. The fill order and the delegate are
    // in place before reloadData lays out the cells.
    void SetUp() override {
        ExtTest::SetUp();
        table = CCTableView::create(&rows, CCSize(kViewWidth, kViewHeight));
        table->setVerticalFillOrder(kCCTableViewFillTopDown);
        table->setDelegate(&rows);
        table->setPosition(CCPoint(0, 0));
        scene()->addChild(table);
        table->reloadData();
    }
    // The rows the view covers at its present offset, worked out independently.
    std::vector<unsigned int> expectedVisible() {
        // The offset is negative while content lies below the view, so its negation is the content
        // height at the view's bottom edge. At -3680, bottom is 3680 and fromTop is 4000 - 3880 =
        // 120, so the first row is 120 / 40 = 3 and the last is 320 / 40 - 1 = 7. The limits cover
        // content shorter than the view or pulled past an end; there must be at least one row.
        float contentHeight = rows.count * kRowHeight;
        float bottom = -table->getContentOffset().y;
        float fromTop = contentHeight - (bottom + kViewHeight);
        auto first = static_cast<unsigned int>(std::max(0.0f, std::floor(fromTop / kRowHeight)));
        auto last = static_cast<unsigned int>(std::ceil((contentHeight - bottom) / kRowHeight)) - 1;
        return range(first, std::min(last, rows.count - 1));
    }

    Rows rows;
    CCTableView* table = nullptr;
    CCTouchSimulator touches;
};

TEST_F(ExtTableViewTest, BuildsOnlyTheVisibleCellsAndReusesThemWhileScrolling) {
    EXPECT_EQ(table->visibleIndices(), range(0, 4));
    EXPECT_EQ(rows.built, 5);
    EXPECT_EQ(table->cellAtIndex(10), nullptr);
    ASSERT_NE(table->cellAtIndex(0), nullptr);
    // Top-down: the first row sits at the top of the view.
    EXPECT_FLOAT_EQ(table->cellAtIndex(0)->getPositionY(), rows.count * kRowHeight - kRowHeight);

    // The finger moves up by three rows: rows 3..7 show.
    touches.down(0, CCPoint(160, 50));
    // From 50 to 170 the finger travels 120 points, which is three rows of 40. The steps are
    // spread out as in a real drag.
    for (int y = 80; y <= 170; y += 30) touches.move(0, CCPoint(160, static_cast<float>(y)));
    EXPECT_TRUE(table->isTouchMoved());
    EXPECT_EQ(table->visibleIndices(), range(3, 7));
    touches.up(0, CCPoint(160, 170));

    // The glide after release settles; every cell on screen is one of the few ever built.
    director()->stepFrames(200);
    EXPECT_FALSE(table->isDragging());
    // Where the glide stops is not fixed in advance, so the rows are compared with those worked
    // out from the final offset.
    EXPECT_EQ(table->visibleIndices(), expectedVisible());
    EXPECT_GT(table->getContentOffset().y, table->minContainerOffset().y - 0.01f);
    EXPECT_LT(table->getContentOffset().y, 0.01f);
    // Five cells fill the view at rest, and a sixth is needed while a row is cut off at both the
    // top and the bottom.
    EXPECT_LE(rows.built, 6);
    EXPECT_GT(rows.recycled, 0);
    EXPECT_GT(rows.didScroll, 0);
    for (unsigned int i : table->visibleIndices()) {
        ASSERT_NE(table->cellAtIndex(i), nullptr) << i;
        EXPECT_EQ(table->cellAtIndex(i)->getIdx(), i);
    }
}

TEST_F(ExtTableViewTest, ATapHighlightsThenUnhighlightsBeforeTouched) {
    // The top row covers heights 160 to 200 in the view, as y grows upwards.
    touches.tap(CCPoint(160, 185));  // inside the top row
    std::vector<std::string> expected = {"highlight 0", "unhighlight 0", "touched 0"};
    EXPECT_EQ(rows.events, expected);

    // A drag that starts on a row only highlights and unhighlights it.
    rows.events.clear();
    // The touch starts 100 points below the top edge, and 100 / 40 falls in row 2. No touched
    // event may follow, since the finger moved too far for a tap.
    touches.drag(CCPoint(160, 100), CCPoint(160, 160), 3);
    expected = {"highlight 2", "unhighlight 2"};
    EXPECT_EQ(rows.events, expected);
}

TEST_F(ExtTableViewTest, TheSameEventDeliveredTwiceMovesTheViewOnce) {
    CCTouch* touch = touches.down(0, CCPoint(160, 50));
    EXPECT_TRUE(table->ccTouchBegan(touch, nullptr));  // the window root hands it over again
    touches.move(0, CCPoint(160, 90));
    float once = table->getContentOffset().y;
    // The touch has not moved since the first delivery, so handling it again must add nothing to
    // the offset.
    table->ccTouchMoved(touch, nullptr);
    EXPECT_FLOAT_EQ(table->getContentOffset().y, once);
    touches.up(0, CCPoint(160, 90));
    table->ccTouchEnded(touch, nullptr);
    // Height 50 is 150 points below the top, which is row 3, hence the event counted below.
    EXPECT_FALSE(table->isDragging());
    // Highlight came once, for the first delivery only.
    EXPECT_EQ(std::count(rows.events.begin(), rows.events.end(), "highlight 3"), 1);
}

TEST_F(ExtTableViewTest, ReloadAndUpdateRebuildFromTheDataSource) {
    // Three rows are only 120 points high, less than the view, so all of them are visible and row
    // 0 starts at 200 - 40 = 160.
    rows.count = 3;
    table->reloadData();
    EXPECT_EQ(table->visibleIndices(), range(0, 2));
    // Fewer rows than the view holds: they still hang from the top.
    EXPECT_FLOAT_EQ(table->cellAtIndex(0)->convertToWorldSpace(CCPoint(0, 0)).y, kViewHeight - kRowHeight);
    table->updateCellAtIndex(1);
    ASSERT_NE(table->cellAtIndex(1), nullptr);
    EXPECT_EQ(table->cellAtIndex(1)->getIdx(), 1u);
    EXPECT_EQ(rows.built, 5);  // every cell since came back through dequeueCell
    table->updateCellAtIndex(7);               // out of range: nothing
    rows.count = 0;
    table->reloadData();
    EXPECT_TRUE(table->visibleIndices().empty());
}

TEST_F(ExtTableViewTest, InsertedAndRemovedRowsRenumberTheCellsOnScreen) {
    CCTableViewCell* first = table->cellAtIndex(0);
    // The data source changes before the table is told, so any count the table asks for during the
    // insert is already the new one. The same order is kept for the removal below.
    rows.count = 101;
    table->insertCellAtIndex(0);
    // The offset is kept, so the rows on screen stay where they were: the new row is above them.
    EXPECT_EQ(table->visibleIndices(), range(1, 5));
    EXPECT_EQ(table->cellAtIndex(1), first);  // the old first row moved down one place
    for (unsigned int i = 1; i <= 5; ++i) {
        ASSERT_NE(table->cellAtIndex(i), nullptr) << i;
        EXPECT_EQ(table->cellAtIndex(i)->getIdx(), i);
        // Positions count up from the bottom of the content. With 101 rows, row 1 sits at 99 * 40
        // = 3960, exactly where row 0 was among 100 rows, so the cell keeps its place and only its
        // number changes.
        EXPECT_FLOAT_EQ(table->cellAtIndex(i)->getPositionY(), (rows.count - 1 - i) * kRowHeight) << i;
    }
    rows.count = 100;
    table->removeCellAtIndex(0);
    EXPECT_EQ(table->cellAtIndex(0), first);
    EXPECT_EQ(table->visibleIndices(), range(0, 4));
    EXPECT_FLOAT_EQ(table->getContainer()->getContentSize().height, rows.count * kRowHeight);
}

TEST_F(ExtTableViewTest, AnimatedOffsetArrivesAfterItsDurationWithADidScrollEachFrame) {
    CCPoint start = table->getContentOffset();
    // The move goes from -3800 to -3400, which is ten rows down the list.
    CCPoint target(0, start.y + 400);
    int scrollsBefore = rows.didScroll;
    table->setContentOffsetInDuration(target, 0.5f);
    // 0.5 s at 45 frames per second, the first frame starting the move: under way after 23
    // frames, there after 24.
    director()->stepFrames(23);
    EXPECT_LT(table->getContentOffset().y, target.y);
    EXPECT_GT(table->getContentOffset().y, start.y);
    director()->stepFrames(1);
    EXPECT_FLOAT_EQ(table->getContentOffset().y, target.y);
    // The bound is a little below the 24 frames stepped, because the first frame only starts the
    // move.
    EXPECT_GE(rows.didScroll - scrollsBefore, 22);
    EXPECT_EQ(table->visibleIndices(), expectedVisible());
}

TEST_F(ExtTableViewTest, BottomUpAndHorizontalTablesFillFromTheirOrigin) {
    // Filling from the bottom puts row 0 at height 0, so offset 0 now shows the start of the list
    // instead of its end.
    table->setVerticalFillOrder(kCCTableViewFillBottomUp);
    table->setContentOffset(CCPoint(0, 0));
    EXPECT_EQ(table->visibleIndices(), range(0, 4));
    EXPECT_FLOAT_EQ(table->cellAtIndex(0)->getPositionY(), 0);
    EXPECT_FLOAT_EQ(table->cellAtIndex(4)->getPositionY(), 4 * kRowHeight);

    // Changes only the cell size; the count of 100 and the recording come from Rows.
    struct Wide : Rows {
        CCSize cellSizeForTable(CCTableView*) override { return CCSize(60, kViewHeight); }
    } columns;
    CCTableView* strip = CCTableView::create(&columns, CCSize(kViewWidth, kViewHeight));
    strip->setDirection(kCCScrollViewDirectionHorizontal);
    strip->setDelegate(&columns);
    scene()->addChild(strip);
    strip->reloadData();
    // 320 / 60 is a little over 5, so five whole columns and part of a sixth are visible.
    EXPECT_EQ(strip->visibleIndices(), range(0, 5));  // 320 points of 60-point columns
    strip->setContentOffset(CCPoint(-130, 0));
    // The view now covers 130 to 450 along the content. Column 2 spans 120 to 180 and column 7
    // spans 420 to 480, so both are partly visible.
    EXPECT_EQ(strip->visibleIndices(), range(2, 7));
    EXPECT_FLOAT_EQ(strip->cellAtIndex(2)->getPositionX(), 120);
}

TEST_F(ExtTableViewTest, WithoutBounceTheOffsetIsClampedToTheContainer) {
    table->setBounceable(false);
    // Both values lie outside the allowed range of -3800 to 0, one on each side, so each must stop
    // at the nearer end.
    table->setContentOffset(CCPoint(0, 500));
    EXPECT_FLOAT_EQ(table->getContentOffset().y, 0);
    table->setContentOffset(CCPoint(0, -1e6f));
    EXPECT_FLOAT_EQ(table->getContentOffset().y, table->minContainerOffset().y);
    EXPECT_EQ(table->visibleIndices(), range(0, 4));
}

}  // namespace

#include "core/CCEGLView.h"
#include "gfx/CCGLContext.h"
#include "gfx/CCGLRenderer.h"

namespace {

TEST_F(ExtTableViewTest, ContentIsClippedToTheViewAndTheOuterScissorComesBack) {
    CCEGLView::sharedOpenGLView()->setFrameSize(960, 640);
    director()->setOpenGLView(CCEGLView::sharedOpenGLView());
    // The renderer and a GL context must be there before the frame is stepped, since the checks
    // read the draw records of that frame.
    CCGLRenderer::ensureInstalled();
    ASSERT_TRUE(CCGLContext::ensure()) << CCGLContext::lastError();

    CCScrollView* view = CCScrollView::create(CCSize(100, 80));
    view->setPosition(CCPoint(300, 200));
    CCLayerColor* content = CCLayerColor::create(ccc4(255, 0, 0, 255), 400, 400);
    view->addChild(content);
    // The content is larger than the view and is shifted so that it covers the view on all sides.
    // What remains visible must then be the view's own rectangle: origin (300, 200), size 100 by
    // 80.
    view->setContentOffset(CCPoint(-50, -60));
    scene()->addChild(view);
    // Added after the scroll view so that it is drawn after it. Its record shows whether the
    // clipping ended with the view's own content.
    CCLayerColor* after = CCLayerColor::create(ccc4(0, 255, 0, 255), 10, 10);
    scene()->addChild(after);
    director()->stepFrames(1);

    const CCDrawRecord* drawn = CCGLRenderer::sharedRenderer()->findInLastFrame(content);
    ASSERT_NE(drawn, nullptr);
    EXPECT_TRUE(drawn->clipped);
    CCRect visible = drawn->visibleRect();
    EXPECT_FLOAT_EQ(visible.origin.x, 300);
    EXPECT_FLOAT_EQ(visible.origin.y, 200);
    EXPECT_FLOAT_EQ(visible.size.width, 100);
    EXPECT_FLOAT_EQ(visible.size.height, 80);
    const CCDrawRecord* next = CCGLRenderer::sharedRenderer()->findInLastFrame(after);
    ASSERT_NE(next, nullptr);
    EXPECT_FALSE(next->clipped);
}

}  // namespace
