// A scroll view of cells: the data source gives the cell size, count and cells; only the cells on
// screen exist, and cells scrolled out of sight are kept for reuse (dequeueCell).
#pragma once
#include <set>
#include <vector>

#include "core/CCNode.h"
#include "ext/CCScrollView.h"

NS_CC_EXT_BEGIN

class CCTableView;

class CCTableViewCell : public CCNode {
public:
    CCTableViewCell() = default;
    CREATE_FUNC(CCTableViewCell)
    unsigned int getIdx() const { return m_uIdx; }
    void setIdx(unsigned int uIdx) { m_uIdx = uIdx; }
    // Called when the cell leaves the table; it then has no index.
    virtual void reset() { m_uIdx = kInvalidIndex; }
    unsigned int getObjectID() const { return m_uIdx; }
    void setObjectID(unsigned int id) { m_uIdx = id; }

    static constexpr unsigned int kInvalidIndex = 0xffffffffu;

private:
    unsigned int m_uIdx = kInvalidIndex;
};

class CCTableViewDelegate : public CCScrollViewDelegate {
public:
    virtual void tableCellTouched(CCTableView* table, CCTableViewCell* cell) = 0;
    virtual void tableCellHighlight(CCTableView* table, CCTableViewCell* cell) {}
    virtual void tableCellUnhighlight(CCTableView* table, CCTableViewCell* cell) {}
    virtual void tableCellWillRecycle(CCTableView* table, CCTableViewCell* cell) {}
    void scrollViewDidScroll(CCScrollView* view) override {}
    void scrollViewDidZoom(CCScrollView* view) override {}
};

class CCTableViewDataSource {
public:
    virtual ~CCTableViewDataSource() = default;
    virtual CCSize tableCellSizeForIndex(CCTableView* table, unsigned int idx) { return cellSizeForTable(table); }
    virtual CCSize cellSizeForTable(CCTableView* table) { return CCSize(0, 0); }
    // An autoreleased cell, usually one taken back with dequeueCell.
    virtual CCTableViewCell* tableCellAtIndex(CCTableView* table, unsigned int idx) = 0;
    virtual unsigned int numberOfCellsInTableView(CCTableView* table) = 0;
};

typedef enum {
    kCCTableViewFillTopDown,
    kCCTableViewFillBottomUp
} CCTableViewVerticalFillOrder;

class CCTableView : public CCScrollView, public CCScrollViewDelegate {
public:
    CCTableView();
    ~CCTableView() override;

    // Cell positions and content size are worked out at once; call reloadData to show cells.
    static CCTableView* create(CCTableViewDataSource* dataSource, CCSize size);
    static CCTableView* create(CCTableViewDataSource* dataSource, CCSize size, CCNode* container);
    bool initWithViewSize(CCSize size, CCNode* container = nullptr);

    CCTableViewDataSource* getDataSource() { return m_pDataSource; }
    void setDataSource(CCTableViewDataSource* source) { m_pDataSource = source; }
    CCTableViewDelegate* getDelegate() { return m_pTableViewDelegate; }
    void setDelegate(CCTableViewDelegate* delegate) { m_pTableViewDelegate = delegate; }
    void setVerticalFillOrder(CCTableViewVerticalFillOrder order);
    CCTableViewVerticalFillOrder getVerticalFillOrder() { return m_eVordering; }

    void updateCellAtIndex(unsigned int idx);
    void insertCellAtIndex(unsigned int idx);
    void removeCellAtIndex(unsigned int idx);
    // Every shown cell is recycled and the cells on screen are asked for again.
    void reloadData();
    // A recycled cell, or null when none is free.
    CCTableViewCell* dequeueCell();
    // The shown cell with that index, null when it is not on screen.
    CCTableViewCell* cellAtIndex(unsigned int idx);

    // Indices of the cells on screen now, ascending.
    std::vector<unsigned int> visibleIndices() const { return {m_pIndices->begin(), m_pIndices->end()}; }

    void scrollViewDidScroll(CCScrollView* view) override;
    void scrollViewDidZoom(CCScrollView* view) override {}

    bool ccTouchBegan(CCTouch* pTouch, CCEvent* pEvent) override;
    void ccTouchMoved(CCTouch* pTouch, CCEvent* pEvent) override;
    void ccTouchEnded(CCTouch* pTouch, CCEvent* pEvent) override;
    void ccTouchCancelled(CCTouch* pTouch, CCEvent* pEvent) override;

protected:
    // Index of the cell at an offset in the container (-1 outside) and the offset of a cell.
    long __indexFromOffset(CCPoint offset);
    unsigned int _indexFromOffset(CCPoint offset);
    CCPoint __offsetFromIndex(unsigned int index);
    CCPoint _offsetFromIndex(unsigned int index);
    void _moveCellOutOfSight(CCTableViewCell* cell);
    void _setIndexForCell(unsigned int index, CCTableViewCell* cell);
    void _addCellIfNecessary(CCTableViewCell* cell);
    void _updateCellPositions();
    void _updateContentSize();
    // The visible range for the present offset, clamped to the cells; false when there are none.
    bool _visibleRange(unsigned int& startIdx, unsigned int& endIdx);

    CCTableViewCell* m_pTouchedCell;
    CCTableViewVerticalFillOrder m_eVordering;
    std::set<unsigned int>* m_pIndices;
    std::vector<float> m_vCellsPositions;
    CCArray* m_pCellsUsed;   // sorted by index
    CCArray* m_pCellsFreed;
    CCTableViewDataSource* m_pDataSource;
    CCTableViewDelegate* m_pTableViewDelegate;
    CCScrollViewDirection m_eOldDirection;
};

NS_CC_EXT_END
