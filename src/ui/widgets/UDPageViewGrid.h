// A paged view that asks a delegate for its cells and lays them out in rows and columns, page
// after page; empty slots can take a default cell.
#pragma once
#include "ui/widgets/UDPageCell.h"
#include "ui/widgets/UDPageView.h"

class UDPageViewGrid;

class UDPageViewGridDelegate {
public:
    virtual ~UDPageViewGridDelegate() = default;
    virtual UDPageCell* gridCellAtIndex(UDPageViewGrid* grid, int index) { return nullptr; }
    virtual int numberOfCellsInPageView(UDPageViewGrid* grid) { return 0; }
    virtual cocos2d::CCSize cellSizeInPageView(UDPageViewGrid* grid) { return cocos2d::CCSize(70, 70); }
    virtual UDPageCell* defaultCellInPageView(UDPageViewGrid* grid) { return nullptr; }
    virtual void pageCellTouchedForTimes(UDPageViewGrid* grid, UDPageCell* cell, int times) {}
};

class UDPageViewGrid : public UDPageView, public UDPageCellDelegate {
public:
    static constexpr float kDefaultCellSide = 70.0f;
    // The strip under the rows that holds the page dots.
    static constexpr float kIndicatorStrip = 30.0f;

    static UDPageViewGrid* create(int rows, int columns, UDPageViewGridDelegate* delegate, int identification,
                                  int horizontalGap, int verticalGap);
    bool initWithGrid(int rows, int columns, UDPageViewGridDelegate* delegate, int identification, int horizontalGap,
                      int verticalGap);

    virtual void reloadData();
    void cellTouchedForTimes(UDPageCell* cell, int times) override;
    virtual UDPageViewGridDelegate* getDelegate() const { return m_gridDelegate; }
    virtual void setDelegate(UDPageViewGridDelegate* delegate) { m_gridDelegate = delegate; }
    virtual int getIdentification() const { return m_identification; }
    virtual void setIdentification(int id) { m_identification = id; }
    virtual int getTouchEventTimes() const { return m_touchEventTimes; }
    virtual void setTouchEventTimes(int times) { m_touchEventTimes = times; }
    virtual int getRowCount() const { return m_rows; }
    virtual void setRowCount(int rows) { m_rows = rows; }
    virtual int getColumnCount() const { return m_columns; }
    virtual void setColumnCount(int columns) { m_columns = columns; }
    // For grids that light the cells outside the view.
    virtual void showOutsideLight() {}

    // The container's cell with that index, or null.
    UDPageCell* getCellAtIndex(int index);
    // The slot under a point of the container on the page shown, or -1 outside the rows.
    int indexFromPosition(const cocos2d::CCPoint& point);
    void extendPages(int page) {}
    const cocos2d::CCSize& getCellPitch() const { return m_pitch; }

private:
    void layout();
    void placeCell(UDPageCell* cell, int slot, bool refuseMoves);

    UDPageViewGridDelegate* m_gridDelegate = nullptr;
    int m_identification = 0;
    int m_touchEventTimes = 1;
    int m_rows = 1;
    int m_columns = 1;
    cocos2d::CCSize m_pitch;
    int m_horizontalGap = 0;
    int m_verticalGap = 0;
    int m_lastTouchedIndex = -1;
};
