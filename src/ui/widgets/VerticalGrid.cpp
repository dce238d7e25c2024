/*
 * Fills a scroll view with cells taken from a delegate, row by row from the top. layout() asks for
 * the cell size and count, then for the cells in order, and gives each its index and a click
 * handler. A click comes back through cellClicked to the delegate. reloadData empties the
 * container and runs the same layout again.
 */
#include "ui/widgets/VerticalGrid.h"

#include <algorithm>

USING_NS_CC;
USING_NS_CC_EXT;

VerticalGrid* VerticalGrid::create(VerticalGridDelegate* delegate, int columns, CCSize viewSize) {
    VerticalGrid* grid = new VerticalGrid();
    if (grid->initWithGrid(delegate, columns, viewSize)) {
        grid->autorelease();
        return grid;
    }
    delete grid;
    return nullptr;
}

bool VerticalGrid::initWithGrid(VerticalGridDelegate* delegate, int columns, CCSize viewSize) {
    if (!initWithViewSize(viewSize)) return false;
    setDirection(kCCScrollViewDirectionVertical);
    setDelegate(this);
    // Must be set before layout(), which does nothing without a delegate.
    m_gridDelegate = delegate;
    m_columns = columns;
    layout();
    return true;
}

void VerticalGrid::layout() {
    if (!m_gridDelegate) return;
    // No columns would divide by zero; the grid is then one column wide.
    const int columns = std::max(1, m_columns);
    const CCSize cell = m_gridDelegate->vGridCellSize(this);
    const int count = std::max(0, m_gridDelegate->vGridNumberOfCellsIn(this));
    // Rounds up so a part-filled last row counts: 7 cells in 3 columns give (7 + 2) / 3 = 3 rows.
    const int rows = (count + columns - 1) / columns;
    setContentSize(CCSize(columns * cell.width, rows * cell.height));
    const float height = getContentSize().height;
    for (int i = 0; i < count; ++i) {
        UDPageCell* c = m_gridDelegate->vGridCellAtIndex(this, i);
        if (!c) continue;
        m_pContainer->addChild(c);
        c->setAnchorPoint(CCPoint(0.5f, 0.5f));
        // Cell 4 of 7 in 3 columns of 100 by 80 is in column 1, row 1: x = 1.5 * 100 = 150, y =
        // 240 - 1.5 * 80 = 120.
        c->setPosition(CCPoint((i % columns + 0.5f) * cell.width, height - (i / columns + 0.5f) * cell.height));
        c->setIndex(i);
        c->registerMenuHandler(this, menu_selector(VerticalGrid::cellClicked));
        c->setAllowTouchMove(false);
        // The whole slot takes the touch, not just the cell's picture.
        const CCSize& own = c->getContentSize();
        // Half the spare room: a picture 80 wide in a slot of 100 gives 10 on either side.
        const float dx = (cell.width - own.width) / 2;
        const float dy = (cell.height - own.height) / 2;
        c->extendTouchRect(-dx, -dy, dx, dy);
    }
    const CCSize content = getContentSize();
    // Starts at the top row: content 240 high in a view of 200 needs y = -40. Narrower content is
    // centred.
    setContentOffset(CCPoint((m_tViewSize.width - content.width) / 2, m_tViewSize.height - content.height));
}

void VerticalGrid::reloadData() {
    // The old cells are detached and cleaned up, so pointers from getCellAtIdx must not be kept
    // across a reload.
    m_pContainer->removeAllChildrenWithCleanup(true);
    layout();
}

UDPageCell* VerticalGrid::getCellAtIdx(int index) {
    CCArray* children = m_pContainer ? m_pContainer->getChildren() : nullptr;
    if (!children) return nullptr;
    CCObject* child = nullptr;
    CCARRAY_FOREACH(children, child) {
        auto* cell = dynamic_cast<UDPageCell*>(child);
        if (cell && cell->getIndex() == index) return cell;
    }
    return nullptr;
}

void VerticalGrid::cellClicked(CCObject* sender) {
    if (auto* cell = dynamic_cast<UDPageCell*>(sender)) {
        if (m_gridDelegate) m_gridDelegate->vGridCellTouched(this, cell);
    }
}
