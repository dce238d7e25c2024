/*
 * Shows a long row or column of cells while holding only those that meet the view.
 * _updateCellPositions turns the data source's cell sizes into running start positions, and
 * _updateContentSize makes the container as long as their total, so the two run in that order.
 * Each scroll reaches scrollViewDidScroll, which finds the visible range, moves cells outside it
 * to the free list and asks the data source for the missing ones; the data source can take old
 * cells back through dequeueCell. m_pCellsUsed and m_pIndices describe the same cells and must
 * change together. Touches highlight the cell under a single finger until it drags, lifts or is
 * cancelled.
 */
#include "ext/CCTableView.h"

#include <algorithm>

NS_CC_EXT_BEGIN

CCTableView::CCTableView()
    : m_pTouchedCell(nullptr),
      m_eVordering(kCCTableViewFillBottomUp),
      m_pIndices(nullptr),
      m_pCellsUsed(nullptr),
      m_pCellsFreed(nullptr),
      m_pDataSource(nullptr),
      m_pTableViewDelegate(nullptr),
      m_eOldDirection(kCCScrollViewDirectionNone) {}

CCTableView::~CCTableView() {
    // All three are null until initWithViewSize has run, which delete and CC_SAFE_RELEASE both
    // allow. The data source and the delegate are not released here.
    delete m_pIndices;
    CC_SAFE_RELEASE(m_pCellsUsed);
    CC_SAFE_RELEASE(m_pCellsFreed);
}

CCTableView* CCTableView::create(CCTableViewDataSource* dataSource, CCSize size) {
    return create(dataSource, size, nullptr);
}

CCTableView* CCTableView::create(CCTableViewDataSource* dataSource, CCSize size, CCNode* container) {
    auto* table = new CCTableView();
    if (!table->initWithViewSize(size, container)) {
        delete table;
        return nullptr;
    }
    table->autorelease();
    table->setDataSource(dataSource);
    // Needs the data source set above; without one there are no cells and the total length is 0.
    table->_updateCellPositions();
    table->_updateContentSize();
    return table;
}

bool CCTableView::initWithViewSize(CCSize size, CCNode* container) {
    if (!CCScrollView::initWithViewSize(size, container)) return false;
    // The null checks keep the existing collections if the table is initialised again.
    if (!m_pIndices) m_pIndices = new std::set<unsigned int>();
    if (!m_pCellsUsed) m_pCellsUsed = new CCArray();
    if (!m_pCellsFreed) m_pCellsFreed = new CCArray();
    // Cleared on each initialisation, so a delegate has to be set after create() or init.
    m_pTableViewDelegate = nullptr;
    m_eVordering = kCCTableViewFillBottomUp;
    setDirection(kCCScrollViewDirectionVertical);
    // The table makes itself the scroll view's delegate so that scrolling drives the cell layout;
    // the user's delegate is kept apart in m_pTableViewDelegate and is called from
    // scrollViewDidScroll.
    CCScrollView::setDelegate(this);
    return true;
}

void CCTableView::setVerticalFillOrder(CCTableViewVerticalFillOrder order) {
    if (m_eVordering == order) return;
    m_eVordering = order;
    // With no cell in use there is nothing to move: the stored positions do not depend on the fill
    // order, which is applied only when they are converted.
    if (m_pCellsUsed && m_pCellsUsed->count() > 0) reloadData();
}

void CCTableView::reloadData() {
    // The next layout starts from the first cell again.
    m_eOldDirection = kCCScrollViewDirectionNone;
    if (m_pTouchedCell) {
        if (m_pTableViewDelegate) m_pTableViewDelegate->tableCellUnhighlight(this, m_pTouchedCell);
        m_pTouchedCell = nullptr;
    }
    CCObject* obj;
    CCARRAY_FOREACH(m_pCellsUsed, obj) {
        auto* cell = static_cast<CCTableViewCell*>(obj);
        if (m_pTableViewDelegate) m_pTableViewDelegate->tableCellWillRecycle(this, cell);
        // Added to the free list before the used list is emptied, so the cell stays retained
        // throughout. The used list and the index set are cleared after the loop, as removing
        // entries here would disturb the iteration.
        m_pCellsFreed->addObject(cell);
        cell->reset();
        if (cell->getParent() == getContainer()) getContainer()->removeChild(cell, true);
    }
    m_pIndices->clear();
    m_pCellsUsed->removeAllObjects();
    _updateCellPositions();
    _updateContentSize();
    if (m_pDataSource && m_pDataSource->numberOfCellsInTableView(this) > 0) scrollViewDidScroll(this);
}

CCTableViewCell* CCTableView::cellAtIndex(unsigned int idx) {
    // The set answers quickly for cells that are not loaded; only a hit costs the linear search.
    if (!m_pIndices->count(idx)) return nullptr;
    CCObject* obj;
    CCARRAY_FOREACH(m_pCellsUsed, obj) {
        auto* cell = static_cast<CCTableViewCell*>(obj);
        if (cell->getIdx() == idx) return cell;
    }
    return nullptr;
}

void CCTableView::updateCellAtIndex(unsigned int idx) {
    if (!m_pDataSource || idx == CCTableViewCell::kInvalidIndex) return;
    unsigned int count = m_pDataSource->numberOfCellsInTableView(this);
    if (count == 0 || idx >= count) return;
    // The old cell is freed before the data source is asked, so dequeueCell can hand that very
    // cell back for the same index.
    if (CCTableViewCell* old = cellAtIndex(idx)) _moveCellOutOfSight(old);
    CCTableViewCell* cell = m_pDataSource->tableCellAtIndex(this, idx);
    // If the data source gives no cell, the index stays out of m_pIndices and the next scroll asks
    // for it again.
    if (!cell) return;
    _setIndexForCell(idx, cell);
    _addCellIfNecessary(cell);
}

void CCTableView::insertCellAtIndex(unsigned int idx) {
    if (!m_pDataSource || idx == CCTableViewCell::kInvalidIndex) return;
    unsigned int count = m_pDataSource->numberOfCellsInTableView(this);
    // The data source must already count the new cell: appending to a table of 3 means idx 3 and a
    // count of 4.
    if (count == 0 || idx >= count) return;
    // Recomputed before the cells are renumbered, because _setIndexForCell places them from this
    // table.
    _updateCellPositions();
    _updateContentSize();
    // Cells at or after the new one move one place on; a snapshot, since the list is re-sorted.
    std::vector<CCTableViewCell*> cells;
    CCObject* obj;
    CCARRAY_FOREACH(m_pCellsUsed, obj) { cells.push_back(static_cast<CCTableViewCell*>(obj)); }
    m_pIndices->clear();
    for (CCTableViewCell* cell : cells) {
        unsigned int i = cell->getIdx();
        // With cells 0, 1, 2 in use and an insert at 1, they become 0, 2, 3. Index 1 is then free,
        // and updateCellAtIndex fetches the new cell for it.
        _setIndexForCell(i >= idx ? i + 1 : i, cell);
        m_pIndices->insert(cell->getIdx());
    }
    updateCellAtIndex(idx);
    // Cells pushed out of the view by the shift are recycled here.
    scrollViewDidScroll(this);
}

void CCTableView::removeCellAtIndex(unsigned int idx) {
    if (!m_pDataSource || idx == CCTableViewCell::kInvalidIndex) return;
    // Done first, while the cell still carries its old number; after the shift its neighbour has
    // that index.
    if (CCTableViewCell* cell = cellAtIndex(idx)) _moveCellOutOfSight(cell);
    // The data source must already have dropped the item, since its count and sizes are read again
    // here.
    _updateCellPositions();
    _updateContentSize();
    std::vector<CCTableViewCell*> cells;
    CCObject* obj;
    CCARRAY_FOREACH(m_pCellsUsed, obj) { cells.push_back(static_cast<CCTableViewCell*>(obj)); }
    m_pIndices->clear();
    for (CCTableViewCell* cell : cells) {
        unsigned int i = cell->getIdx();
        // With 0, 2, 3 left after removing 1, they become 0, 1, 2; the scroll below then fills any
        // gap at the end of the view.
        _setIndexForCell(i > idx ? i - 1 : i, cell);
        m_pIndices->insert(cell->getIdx());
    }
    scrollViewDidScroll(this);
}

CCTableViewCell* CCTableView::dequeueCell() {
    if (m_pCellsFreed->count() == 0) return nullptr;
    auto* cell = static_cast<CCTableViewCell*>(m_pCellsFreed->objectAtIndex(0));
    // Removing the cell drops the list's reference, so it is retained across the removal. The
    // autorelease balances that, and a caller that wants to keep the cell must add or retain it.
    cell->retain();
    m_pCellsFreed->removeObjectAtIndex(0);
    cell->autorelease();
    return cell;
}

void CCTableView::_updateCellPositions() {
    unsigned int count = m_pDataSource ? m_pDataSource->numberOfCellsInTableView(this) : 0;
    // One entry more than there are cells: entry i is where cell i starts, and the last is the
    // total length. Sizes 50 and 30 give {0, 50, 80}; no cells give {0}.
    m_vCellsPositions.assign(count + 1, 0.0f);
    float current = 0;
    for (unsigned int i = 0; i < count; ++i) {
        m_vCellsPositions[i] = current;
        CCSize size = m_pDataSource->tableCellSizeForIndex(this, i);
        current += getDirection() == kCCScrollViewDirectionHorizontal ? size.width : size.height;
    }
    m_vCellsPositions[count] = current;
}

void CCTableView::_updateContentSize() {
    float total = m_vCellsPositions.empty() ? 0.0f : m_vCellsPositions.back();
    CCSize size = getDirection() == kCCScrollViewDirectionHorizontal ? CCSize(total, m_tViewSize.height)
                                                                       : CCSize(m_tViewSize.width, total);
    setContentSize(size);
    // The offset is reset only when the direction differs from the last layout. reloadData forces
    // this by clearing m_eOldDirection, while inserting or removing a cell leaves the scroll
    // position alone.
    if (m_eOldDirection != m_eDirection) {
        if (m_eDirection == kCCScrollViewDirectionHorizontal)
            setContentOffset(CCPoint(0, 0));
        else
            setContentOffset(CCPoint(0, minContainerOffset().y));
        m_eOldDirection = m_eDirection;
    }
}

CCPoint CCTableView::__offsetFromIndex(unsigned int index) {
    if (index >= m_vCellsPositions.size()) return CCPoint(0, 0);
    float pos = m_vCellsPositions[index];
    return getDirection() == kCCScrollViewDirectionHorizontal ? CCPoint(pos, 0) : CCPoint(0, pos);
}

CCPoint CCTableView::_offsetFromIndex(unsigned int index) {
    CCPoint offset = __offsetFromIndex(index);
    // Positions count from the first cell, but y grows upwards, so top-down order mirrors them. In
    // a container 150 high, cell 0 of height 50 sits at 150 - 0 - 50 = 100. The cell's own height
    // is taken off because its anchor is the bottom left corner.
    if (m_eVordering == kCCTableViewFillTopDown && getDirection() != kCCScrollViewDirectionHorizontal) {
        CCSize cellSize = m_pDataSource->tableCellSizeForIndex(this, index);
        offset.y = getContainer()->getContentSize().height - offset.y - cellSize.height;
    }
    return offset;
}

long CCTableView::__indexFromOffset(CCPoint offset) {
    float value = getDirection() == kCCScrollViewDirectionHorizontal ? offset.x : offset.y;
    // Fewer than two entries means no cells. The end is exclusive: with {0, 50, 100}, 100 gives
    // -1.
    if (m_vCellsPositions.size() < 2 || value < 0 || value >= m_vCellsPositions.back()) return -1;
    // upper_bound finds the first start beyond the value, and the cell before it holds the value:
    // with {0, 50, 100}, 49 gives 0 and 50 gives 1. A cell of zero length is never found.
    auto it = std::upper_bound(m_vCellsPositions.begin(), m_vCellsPositions.end(), value);
    return static_cast<long>(it - m_vCellsPositions.begin()) - 1;
}

unsigned int CCTableView::_indexFromOffset(CCPoint offset) {
    // Mirrors y for top-down order, so that it is measured from the first cell: in a container 150
    // high, y = 120 becomes 30.
    if (m_eVordering == kCCTableViewFillTopDown && getDirection() != kCCScrollViewDirectionHorizontal)
        offset.y = getContainer()->getContentSize().height - offset.y;
    long index = __indexFromOffset(offset);
    return index < 0 ? CCTableViewCell::kInvalidIndex : static_cast<unsigned int>(index);
}

bool CCTableView::_visibleRange(unsigned int& startIdx, unsigned int& endIdx) {
    unsigned int count = m_vCellsPositions.empty() ? 0 : static_cast<unsigned int>(m_vCellsPositions.size() - 1);
    if (count == 0) return false;
    float total = m_vCellsPositions.back();
    // The offset is in the view's scale and the positions are in the container's, hence the
    // division: at scale 2 an offset of -100 means the view starts at 50.
    float scale = getZoomScale() > 0 ? getZoomScale() : 1.0f;
    CCPoint offset = getContentOffset();
    // The view's span in the container's space, measured along the cells from the first one.
    float low, high;
    if (getDirection() == kCCScrollViewDirectionHorizontal) {
        low = -offset.x / scale;
        high = low + m_tViewSize.width / scale;
    } else {
        float bottom = -offset.y / scale;
        float top = bottom + m_tViewSize.height / scale;
        if (m_eVordering == kCCTableViewFillTopDown) {
            float height = getContainer()->getContentSize().height;
            // Top-down order measures from the top edge, so the ends swap: with height 150 and a
            // view from 50 to 150, the span along the cells is 0 to 100.
            low = height - top;
            high = height - bottom;
        } else {
            low = bottom;
            high = top;
        }
    }
    // While the container is pulled past its bounds the span can reach beyond the cells; it is cut
    // to them, and an empty remainder means nothing is visible.
    low = std::max(0.0f, low);
    high = std::min(total, high);
    if (high <= low) return false;
    // The start uses upper_bound and the end lower_bound, so a cell that merely touches an edge is
    // left out. With {0, 50, 100, 150} and a span of 50 to 150, the first search gives 2 - 1 = 1
    // and the second 3 - 1 = 2: cells 1 and 2.
    auto first = std::upper_bound(m_vCellsPositions.begin(), m_vCellsPositions.end(), low);
    auto last = std::lower_bound(m_vCellsPositions.begin(), m_vCellsPositions.end(), high);
    long s = static_cast<long>(first - m_vCellsPositions.begin()) - 1;
    long e = static_cast<long>(last - m_vCellsPositions.begin()) - 1;
    s = std::clamp(s, 0L, static_cast<long>(count) - 1);
    e = std::clamp(e, s, static_cast<long>(count) - 1);
    startIdx = static_cast<unsigned int>(s);
    endIdx = static_cast<unsigned int>(e);
    return true;
}

void CCTableView::scrollViewDidScroll(CCScrollView*) {
    if (!m_pDataSource) return;
    if (m_pTableViewDelegate) m_pTableViewDelegate->scrollViewDidScroll(this);
    if (m_vCellsPositions.size() < 2) return;
    unsigned int startIdx = 0, endIdx = 0;
    bool any = _visibleRange(startIdx, endIdx);
    // Collected first and moved afterwards, because _moveCellOutOfSight takes cells out of the
    // list being walked.
    std::vector<CCTableViewCell*> outOfSight;
    CCObject* obj;
    CCARRAY_FOREACH(m_pCellsUsed, obj) {
        auto* cell = static_cast<CCTableViewCell*>(obj);
        if (!any || cell->getIdx() < startIdx || cell->getIdx() > endIdx) outOfSight.push_back(cell);
    }
    for (CCTableViewCell* cell : outOfSight) _moveCellOutOfSight(cell);
    if (!any) return;
    // endIdx is included. Indices already loaded are skipped, so a small scroll asks the data
    // source only for newly exposed cells.
    for (unsigned int i = startIdx; i <= endIdx; ++i)
        if (!m_pIndices->count(i)) updateCellAtIndex(i);
}

void CCTableView::_moveCellOutOfSight(CCTableViewCell* cell) {
    // A recycled cell must not stay highlighted, nor may m_pTouchedCell point to a cell that will
    // soon show another item.
    if (cell == m_pTouchedCell) {
        if (m_pTableViewDelegate) m_pTableViewDelegate->tableCellUnhighlight(this, cell);
        m_pTouchedCell = nullptr;
    }
    if (m_pTableViewDelegate) m_pTableViewDelegate->tableCellWillRecycle(this, cell);
    // Joins the free list before it leaves the used one, so that a reference is held all the time.
    // Its index is read for the set before reset() is called.
    m_pCellsFreed->addObject(cell);
    m_pCellsUsed->removeObject(cell);
    m_pIndices->erase(cell->getIdx());
    cell->reset();
    if (cell->getParent() == getContainer()) getContainer()->removeChild(cell, true);
}

void CCTableView::_setIndexForCell(unsigned int index, CCTableViewCell* cell) {
    // The offsets mark a cell's lower left corner, so the anchor has to be there too.
    cell->setAnchorPoint(CCPoint(0, 0));
    cell->setPosition(_offsetFromIndex(index));
    cell->setIdx(index);
}

void CCTableView::_addCellIfNecessary(CCTableViewCell* cell) {
    if (cell->getParent() != getContainer()) getContainer()->addChild(cell);
    // The cell may come back from the free list; it is in use now.
    if (m_pCellsFreed->containsObject(cell)) m_pCellsFreed->removeObject(cell);
    if (!m_pCellsUsed->containsObject(cell)) {
        unsigned int at = 0;
        // Keeps m_pCellsUsed in ascending index order: with 2, 3, 5 in use, cell 4 goes in at
        // place 2. The cell's index must therefore be set before this method is called.
        while (at < m_pCellsUsed->count() &&
               static_cast<CCTableViewCell*>(m_pCellsUsed->objectAtIndex(at))->getIdx() < cell->getIdx())
            ++at;
        m_pCellsUsed->insertObject(cell, at);
    }
    m_pIndices->insert(cell->getIdx());
}

bool CCTableView::ccTouchBegan(CCTouch* pTouch, CCEvent* pEvent) {
    if (!isVisible()) return false;
    // Asked before the base class sees the touch, since afterwards a new touch could not be told
    // from one already tracked.
    bool alreadyTracked = m_pTouches->containsObject(pTouch);
    bool touchResult = CCScrollView::ccTouchBegan(pTouch, pEvent);
    if (alreadyTracked || !touchResult) return touchResult;
    if (m_pTouches->count() == 1) {
        // Converted into the container's space, where the cell positions are measured, so
        // scrolling and zoom are accounted for.
        CCPoint point = getContainer()->convertTouchToNodeSpace(pTouch);
        unsigned int index = _indexFromOffset(point);
        CCTableViewCell* cell = index == CCTableViewCell::kInvalidIndex ? nullptr : cellAtIndex(index);
        if (cell) {
            m_pTouchedCell = cell;
            if (m_pTableViewDelegate) m_pTableViewDelegate->tableCellHighlight(this, cell);
        }
    } else if (m_pTouchedCell) {
        // A second finger means the gesture is no longer a tap on one cell.
        if (m_pTableViewDelegate) m_pTableViewDelegate->tableCellUnhighlight(this, m_pTouchedCell);
        m_pTouchedCell = nullptr;
    }
    return touchResult;
}

void CCTableView::ccTouchMoved(CCTouch* pTouch, CCEvent* pEvent) {
    // Runs first so that isTouchMoved() below already reflects this move; once it is a drag,
    // lifting the finger no longer counts as a tap.
    CCScrollView::ccTouchMoved(pTouch, pEvent);
    if (m_pTouchedCell && isTouchMoved()) {
        if (m_pTableViewDelegate) m_pTableViewDelegate->tableCellUnhighlight(this, m_pTouchedCell);
        m_pTouchedCell = nullptr;
    }
}

void CCTableView::ccTouchEnded(CCTouch* pTouch, CCEvent* pEvent) {
    if (!isVisible()) return;
    if (m_pTouchedCell) {
        CCTableViewCell* cell = m_pTouchedCell;
        // Cleared before the callbacks, so a delegate that reloads the table from tableCellTouched
        // does not have the same cell unhighlighted a second time.
        m_pTouchedCell = nullptr;
        if (m_pTableViewDelegate && getViewRect().containsPoint(pTouch->getLocation())) {
            m_pTableViewDelegate->tableCellUnhighlight(this, cell);
            m_pTableViewDelegate->tableCellTouched(this, cell);
        }
    }
    CCScrollView::ccTouchEnded(pTouch, pEvent);
}

void CCTableView::ccTouchCancelled(CCTouch* pTouch, CCEvent* pEvent) {
    CCScrollView::ccTouchCancelled(pTouch, pEvent);
    // A cancelled touch withdraws the highlight without reporting tableCellTouched.
    if (m_pTouchedCell) {
        if (m_pTableViewDelegate) m_pTableViewDelegate->tableCellUnhighlight(this, m_pTouchedCell);
        m_pTouchedCell = nullptr;
    }
}

NS_CC_EXT_END
