// The paged item grid over one container of the bag store: the bag window, the depot, the stove,
// the sell panel and the shops show the hero's items through it. It builds the cells, follows
// "bagChange", and turns touches into tips, cell buttons and item requests unless a delegate
// takes the touches itself.
#pragma once
#include <cstdint>

#include "features/items/BagDataManager.h"
#include "features/items/ItemInfoView.h"
#include "app/AlertMsg.h"
#include "ui/widgets/UDPageViewGrid.h"

class BagBox;
class BagItemCell;
class ItemInfoView;
class OutsideLight;
class SliptItemDialog;

class BagBoxDelegate {
public:
    virtual ~BagBoxDelegate() = default;
    virtual void bagCellTouchedForTimes(BagBox* box, UDPageCell* cell, const int& times) {}
};

class BagBox : public UDPageViewGrid,
               public UDPageViewGridDelegate,
               public ItemInfoViewDelegate,
               public AlertViewDelegate {
public:
    static constexpr int kColumns = 5;
    static constexpr int kHorizontalGap = 6;
    static constexpr int kVerticalGap = 10;
    static constexpr int kBagCapacity = 160;
    static constexpr int kUnlockSound = 14;
    // The tip's top edge sits this far above the grid's, and this far inside the screen.
    static constexpr float kTipRise = 60;
    static constexpr float kTipMargin = 10;
    static constexpr float kMarkSlide = 0.15f;
    static constexpr const char* kButtonFont = "font/font_label.fnt";

    // A grid of `rows` by 5 cells over the container; null when it cannot be built.
    static BagBox* create(int rows, int capacity, kItemsContainerType container, bool ignoreGray);
    ~BagBox() override;

    void setDelegate(BagBoxDelegate* delegate) { m_boxDelegate = delegate; }
    BagBoxDelegate* getBoxDelegate() const { return m_boxDelegate; }
    kItemsContainerType getContainer() const { return m_container; }
    int getCapacity() const { return m_capacity; }

    // Asks the server to sort the container.
    void arrange();
    void useItem(int index);
    void splitItem(int index);
    void throwItem(int index);
    void resolveItem(int index);

    // Opens the item tip for a cell and returns it; null for an empty cell.
    ItemInfoView* showItemInfoView(UDPageCell* cell, bool compare);
    ItemInfoView* getItemInfoView() const { return m_tip; }

    void unlockBagCell(int first, int count);
    void unlockBagCellAtIndex(int index);
    void openingBagCellAtIndex(int index, int64_t endTime, int totalSeconds);
    void removeOpeningCellState(int index);
    int getShownOpeningIndex() const { return m_shownOpeningIndex; }
    // The page on screen now (not the one a release would settle on).
    int getCurrentPage();

    // The first cell (lowest index) with that article and at least minCount pieces, its page
    // turned to; null when there is none.
    UDPageCell* getCellAndShowInPage(int articleId, int minCount);

    // Drops the selection, its light and the tip.
    void unchoosCell();
    void hideButtonOfLastTouchedCell();
    int getLastTouchedIndex() const { return m_lastTouchedIndex; }
    int getPendingDiscardIndex() const { return m_pendingDiscard; }
    OutsideLight* getHighlight() const { return m_highlight; }

    // An optional node under the grid that slides into view and back.
    void setIconTextMark(cocos2d::CCNode* mark);
    void showIconTextMark();
    void hideIconTextMark();

    // Slots in this order after those of the grid and page view.
    virtual void showOutsideLight(UDPageCell* cell);
    UDPageCell* gridCellAtIndex(UDPageViewGrid* grid, int index) override;
    int numberOfCellsInPageView(UDPageViewGrid* grid) override;
    void pageCellTouchedForTimes(UDPageViewGrid* grid, UDPageCell* cell, int times) override;
    void doThingWithItem(const int& index, const int& action) override;
    void alertViewCallback(AlertMsg& msg, kAlertBtnType button) override;
    virtual int getSelectedIndex() const { return m_selectedIndex; }
    virtual void setSelectedIndex(const int& index) { m_selectedIndex = index; }
    virtual bool getIgnoreGrayState() const { return m_ignoreGrayState; }
    void reloadData() override;

    void containerChanged(cocos2d::CCObject* object);
    void openGridIdxChange(cocos2d::CCObject* object);
    void splitChosen(SliptItemDialog* dialog, int amount);

    void onEnter() override;
    void onExit() override;

private:
    bool initBox(int rows, int capacity, kItemsContainerType container, bool ignoreGray);
    BagItemCell* itemCellAt(int index);
    void lockedCellTouched(BagItemCell* cell);
    void dropTip();
    void send(class Message* message);

    int m_capacity = 0;
    kItemsContainerType m_container = kContainerBag;
    bool m_ignoreGrayState = false;
    int m_selectedIndex = -1;
    int m_lastTouchedIndex = -1;
    int m_pendingDiscard = -1;
    // The item the discard question is about: the bag may change while it is up.
    long long m_pendingDiscardItem = -1;
    int m_shownOpeningIndex = -1;
    BagBoxDelegate* m_boxDelegate = nullptr;
    ItemInfoView* m_tip = nullptr;        // retained
    OutsideLight* m_highlight = nullptr;  // a child of the container, which owns it
    cocos2d::CCNode* m_mark = nullptr;    // retained
    bool m_observing = false;
};
