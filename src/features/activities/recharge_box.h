// The paged grid of recharge cards (2 x 4 in the recharge centre). A single tap selects and
// highlights a card and tells the delegate; double taps are ignored.
#pragma once
#include "features/activities/recharge_item_cell.h"
#include "ui/widgets/UDPageViewGrid.h"

class recharge_box;
class OutsideLightBig;

class RechargeBoxDelegate {
public:
    virtual ~RechargeBoxDelegate() = default;
    // The box passes 1 for times, since it drops second touches before reporting. The empty body
    // makes overriding optional.
    virtual void shopCellTouchedForTimes(recharge_box* box, recharge_item_cell* cell, const int& times) {}
};

// The grid is its own delegate: it passes itself to initWithGrid and takes the cards from
// recharge_data_manager.
class recharge_box : public UDPageViewGrid, public UDPageViewGridDelegate {
public:
    static recharge_box* create(char rows, char columns, bool showDefaultCell);
    bool init(char rows, char columns, bool showDefaultCell);

    bool getShowDefaultCell() const { return m_showDefaultCell; }
    void setShowDefaultCell(bool show) { m_showDefaultCell = show; }
    // Not owned; it must outlive the box or be reset to null first.
    void setDelegate(RechargeBoxDelegate* delegate) { m_boxDelegate = delegate; }
    int getSelectedIndex() const { return m_selectedIndex; }

    int numberOfCellsInPageView(UDPageViewGrid* grid) override;
    UDPageCell* gridCellAtIndex(UDPageViewGrid* grid, int index) override;
    cocos2d::CCSize cellSizeInPageView(UDPageViewGrid* grid) override { return cocos2d::CCSize(190, 178); }
    UDPageCell* defaultCellInPageView(UDPageViewGrid* grid) override { return nullptr; }
    void pageCellTouchedForTimes(UDPageViewGrid* grid, UDPageCell* cell, int times) override;

    void showOutsideLight(UDPageCell* cell);
    OutsideLightBig* getHighlight() const { return m_highlight; }
    void reloadData() override;

private:
    RechargeBoxDelegate* m_boxDelegate = nullptr;
    // Made at the first selection and owned by its parent node; null again after a reload.
    OutsideLightBig* m_highlight = nullptr;
    // Starts at 0 before anything is tapped, and a reload leaves it unchanged.
    int m_selectedIndex = 0;
    bool m_showDefaultCell = false;
};
