// A vertically scrolling grid of cell buttons in a fixed number of columns, top row first.
#pragma once
#include "ext/CCScrollView.h"
#include "ui/widgets/UDPageCell.h"

class VerticalGrid;

class VerticalGridDelegate {
public:
    virtual ~VerticalGridDelegate() = default;
    virtual int vGridNumberOfCellsIn(VerticalGrid* grid) = 0;
    virtual cocos2d::CCSize vGridCellSize(VerticalGrid* grid) = 0;
    // Called for indexes 0 to count - 1 during a layout. The grid adds the cell as a child, which
    // retains it, so an autoreleased cell without a parent fits; null leaves the slot empty.
    virtual UDPageCell* vGridCellAtIndex(VerticalGrid* grid, int index) = 0;
    // Has an empty body, so a grid that ignores clicks need not override it.
    virtual void vGridCellTouched(VerticalGrid* grid, UDPageCell* cell) {}
};

class VerticalGrid : public cocos2d::extension::CCScrollView, public cocos2d::extension::CCScrollViewDelegate {
public:
    static VerticalGrid* create(VerticalGridDelegate* delegate, int columns, cocos2d::CCSize viewSize);
    bool initWithGrid(VerticalGridDelegate* delegate, int columns, cocos2d::CCSize viewSize);

    void reloadData();
    // The container's cell with that index, or null.
    UDPageCell* getCellAtIdx(int index);

    virtual int getColum() const { return m_columns; }
    // Takes effect at the next reloadData; cells already placed do not move.
    virtual void setColum(int columns) { m_columns = columns; }
    void scrollViewDidScroll(cocos2d::extension::CCScrollView* view) override {}
    void scrollViewDidZoom(cocos2d::extension::CCScrollView* view) override {}

private:
    void layout();
    void cellClicked(cocos2d::CCObject* sender);

    int m_columns = 1;
    // Not owned: the delegate must outlive the grid's use of it.
    VerticalGridDelegate* m_gridDelegate = nullptr;
};
