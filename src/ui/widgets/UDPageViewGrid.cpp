/*
 * Builds a paged grid from cells that a delegate supplies and passes their touches back to it.
 * Creation and reloadData() both end in layout(), which asks the delegate for the cell size and
 * count, sizes the pages through setupPages(), then hands each cell to placeCell(). The slot
 * number stored in a cell there is what getCellAtIndex() searches for and what indexFromPosition()
 * computes from a point. The row, column and delegate setters only store values, so a change shows
 * after reloadData().
 */
#include "ui/widgets/UDPageViewGrid.h"

#include <algorithm>
#include <cmath>

USING_NS_CC;

UDPageViewGrid* UDPageViewGrid::create(int rows, int columns, UDPageViewGridDelegate* delegate, int identification,
                                       int horizontalGap, int verticalGap) {
    UDPageViewGrid* grid = new UDPageViewGrid();
    if (grid->initWithGrid(rows, columns, delegate, identification, horizontalGap, verticalGap)) {
        grid->autorelease();
        return grid;
    }
    delete grid;
    return nullptr;
}

bool UDPageViewGrid::initWithGrid(int rows, int columns, UDPageViewGridDelegate* delegate, int identification,
                                  int horizontalGap, int verticalGap) {
    // Starts with an empty view because the real size depends on the cell size, which layout()
    // asks for. The fields must be set before layout(), which already calls the delegate while
    // create() is still running.
    if (!initWithViewSize(CCSize(0, 0))) return false;
    m_rows = rows;
    m_columns = columns;
    m_gridDelegate = delegate;
    m_identification = identification;
    m_horizontalGap = horizontalGap;
    m_verticalGap = verticalGap;
    layout();
    return true;
}

void UDPageViewGrid::layout() {
    // A grid of no rows or columns would divide by zero below; it is one slot.
    const int rows = std::max(1, m_rows);
    const int columns = std::max(1, m_columns);
    CCSize cell = m_gridDelegate ? m_gridDelegate->cellSizeInPageView(this)
                                 : CCSize(m_horizontalGap + kDefaultCellSide, m_verticalGap + kDefaultCellSide);
    m_pitch = CCSize(cell.width + m_horizontalGap, cell.height + m_verticalGap);
    const int perPage = rows * columns;
    const int count = m_gridDelegate ? std::max(0, m_gridDelegate->numberOfCellsInPageView(this)) : 0;
    // Rounds up to whole pages, at least one: 13 cells at 2 rows by 3 columns give (13 + 5) / 6 =
    // 3 pages.
    const int pages = std::max(1, (count + perPage - 1) / perPage);
    setupPages(CCSize(m_pitch.width * columns, m_pitch.height * rows + kIndicatorStrip), pages, true);

    for (int i = 0; i < count; ++i) {
        UDPageCell* c = m_gridDelegate->gridCellAtIndex(this, i);
        if (!c) c = m_gridDelegate->defaultCellInPageView(this);
        if (c) placeCell(c, i, pages > 1);
    }
    // Slots after the last cell take default cells: 13 cells on 3 pages of 6 leave slots 13 to 17.
    // The first null ends the filling.
    if (count < perPage * pages && m_gridDelegate) {
        for (int i = count; i < perPage * pages; ++i) {
            UDPageCell* c = m_gridDelegate->defaultCellInPageView(this);
            if (!c) break;
            placeCell(c, i, true);
        }
    }
}

void UDPageViewGrid::placeCell(UDPageCell* cell, int slot, bool refuseMoves) {
    const int columns = std::max(1, m_columns);
    const int perPage = std::max(1, m_rows) * columns;
    if (refuseMoves) cell->setAllowTouchMove(false);
    cell->setZoomWhenTouch(false);
    cell->setDelegate(this);
    cell->setIndex(slot);
    // Slots run left to right, then down, then on to the next page. With 2 rows and 3 columns,
    // slot 8 is column 2 of the top row on page 1. Rows are measured from the content's top, which
    // leaves the indicator strip free at the bottom.
    const float x = (slot % columns) * m_pitch.width + (slot / perPage) * m_pageSize.width;
    const float y = getContentSize().height - ((slot % perPage) / columns + 1) * m_pitch.height;
    m_pContainer->addChild(cell);
    cell->setAnchorPoint(CCPoint(0, 0));
    cell->setPosition(CCPoint(x, y));
}

void UDPageViewGrid::reloadData() {
    setTouchEnabled(false);
    m_pContainer->removeAllChildrenWithCleanup(true);
    layout();
    // Touches come back on, or a reloaded grid would stop swiping.
    setTouchEnabled(true);
}

UDPageCell* UDPageViewGrid::getCellAtIndex(int index) {
    CCArray* children = m_pContainer ? m_pContainer->getChildren() : nullptr;
    if (!children) return nullptr;
    CCObject* child = nullptr;
    CCARRAY_FOREACH(children, child) {
        auto* cell = dynamic_cast<UDPageCell*>(child);
        if (cell && cell->getIndex() == index) return cell;
    }
    return nullptr;
}

void UDPageViewGrid::cellTouchedForTimes(UDPageCell* cell, int times) {
    if (!cell) return;
    // A cell with no image and identifier -1 is only reported; it neither becomes the last touched
    // cell nor hides the button of the one before.
    if (!cell->getImage() && cell->getIdentifier() == -1) {
        if (m_gridDelegate) m_gridDelegate->pageCellTouchedForTimes(this, cell, times);
        return;
    }
    if (m_lastTouchedIndex != -1 && m_lastTouchedIndex != cell->getIndex()) {
        // The earlier cell is looked up by index, not kept as a pointer, so one removed by a
        // reload is never reached.
        if (UDPageCell* last = getCellAtIndex(m_lastTouchedIndex)) last->hideButton();
    }
    m_lastTouchedIndex = cell->getIndex();
    if (m_gridDelegate) m_gridDelegate->pageCellTouchedForTimes(this, cell, times);
}

int UDPageViewGrid::indexFromPosition(const CCPoint& point) {
    const int rows = std::max(1, m_rows);
    const int columns = std::max(1, m_columns);
    if (m_pitch.width <= 0 || m_pitch.height <= 0 || m_pageSize.width <= 0) return -1;
    const CCPoint offset = getContentOffset();
    // The point is taken on the page shown: container x less the pages scrolled past.
    const float x = point.x + offset.x;
    const float height = getContentSize().height;
    if (x < 0 || x > columns * m_pitch.width || point.y < height - rows * m_pitch.height || point.y > height) return -1;
    // The right and bottom edges count as inside, so a point exactly on them is held to the last
    // column or row.
    const int column = std::min(columns - 1, static_cast<int>(x / m_pitch.width));
    const int row = std::min(rows - 1, static_cast<int>((height - point.y) / m_pitch.height));
    // The offset is negative once scrolled. With 2 rows, 3 columns, a pitch of 100 and offset
    // -300, x 450 in the top row becomes 150: column 1 of page 1, slot 7.
    const int page = static_cast<int>(-offset.x / m_pageSize.width);
    return rows * columns * page + columns * row + column;
}
