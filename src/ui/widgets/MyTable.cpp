/*
 * Keeps a selection going over table cells that are recycled while scrolling. The selected index
 * is the lasting record; the selected cell is just the object showing it now. Scrolling matches
 * cells coming into view against the index, a touch moves the selection, and a reload clears it.
 * The delegate is told the cell and its new state.
 */
#include "ui/widgets/MyTable.h"

#include <vector>

USING_NS_CC;
USING_NS_CC_EXT;

MyTable* MyTable::create(CCTableViewDataSource* dataSource, CCSize size) {
    MyTable* table = new MyTable();
    if (!table->initWithViewSize(size)) {
        delete table;
        return nullptr;
    }
    table->autorelease();
    table->setDataSource(dataSource);
    table->setVerticalFillOrder(kCCTableViewFillTopDown);
    table->_updateCellPositions();
    table->_updateContentSize();
    return table;
}

void MyTable::selectCell(CCTableViewCell* cell, bool selected, int index) {
    if (!cell) return;
    // Stored even when the cell is already the selected one, since a recycled cell can stand for a
    // new index. Selecting B while A is selected reports A false, then B true. Deselecting leaves
    // the index alone, so the row is selected again when it scrolls back.
    if (selected) m_selectedIdx = index;
    if ((selected && cell == m_selectedCell) || (!selected && cell != m_selectedCell)) return;
    if (selected) {
        if (m_selectedCell && m_myTableDelegate) {
            m_myTableDelegate->myTableCellSelected(m_selectedCell, false);
            m_selectedCell = nullptr;
        }
    } else {
        m_selectedCell = nullptr;
    }
    if (m_myTableDelegate) m_myTableDelegate->myTableCellSelected(cell, selected);
    if (selected) m_selectedCell = cell;
}

void MyTable::selectCellIfNeed(CCTableViewCell* cell) {
    if (!cell) return;
    cell->setScale(1.0f);
    if (!m_myTableDelegate || !m_pDataSource) return;
    const int count = static_cast<int>(m_pDataSource->numberOfCellsInTableView(this));
    // With nothing selected yet, or an index of 7 when the data has shrunk to 5 rows, row 0 takes
    // over.
    if (m_selectedIdx == -1 || m_selectedIdx >= count) m_selectedIdx = 0;
    const int index = static_cast<int>(cell->getIdx());
    selectCell(cell, index == m_selectedIdx, index);
}

void MyTable::scrollViewDidScroll(CCScrollView* view) {
    if (!m_pDataSource) return;
    if (m_pTableViewDelegate) m_pTableViewDelegate->scrollViewDidScroll(this);
    if (m_vCellsPositions.size() < 2) return;
    unsigned int startIdx = 0, endIdx = 0;
    const bool any = _visibleRange(startIdx, endIdx);
    // Collected first, because moving a cell out of sight takes it out of m_pCellsUsed, the array
    // being walked. It also comes before new cells are made, so the data source can reuse these.
    std::vector<CCTableViewCell*> outOfSight;
    CCObject* obj = nullptr;
    CCARRAY_FOREACH(m_pCellsUsed, obj) {
        auto* cell = static_cast<CCTableViewCell*>(obj);
        if (!any || cell->getIdx() < startIdx || cell->getIdx() > endIdx) outOfSight.push_back(cell);
    }
    for (CCTableViewCell* cell : outOfSight) _moveCellOutOfSight(cell);
    if (!any) return;
    for (unsigned int i = startIdx; i <= endIdx; ++i) {
        if (m_pIndices->count(i)) continue;
        updateCellAtIndex(i);
        selectCellIfNeed(cellAtIndex(i));
    }
}

void MyTable::ccTouchEnded(CCTouch* pTouch, CCEvent* pEvent) {
    if (!isVisible()) return;
    if (CCTableViewCell* cell = m_pTouchedCell) {
        m_pTouchedCell = nullptr;
        if (getViewRect().containsPoint(pTouch->getLocation())) {
            if (m_pTableViewDelegate) m_pTableViewDelegate->tableCellUnhighlight(this, cell);
            // The selection changes between the two delegate calls, so tableCellTouched already
            // sees the new one.
            selectCell(cell, true, static_cast<int>(cell->getIdx()));
            if (m_pTableViewDelegate) m_pTableViewDelegate->tableCellTouched(this, cell);
        }
    }
    CCScrollView::ccTouchEnded(pTouch, pEvent);
}

void MyTable::reloadData() {
    if (m_selectedCell && m_myTableDelegate) m_myTableDelegate->myTableCellSelected(m_selectedCell, false);
    m_selectedCell = nullptr;
    m_selectedIdx = -1;
    CCTableView::reloadData();
}
