// A table filled top-down that keeps one selected cell and tells its delegate when cells become
// selected or deselected; the first cell is selected by default.
#pragma once
#include "ext/CCTableView.h"

class MyTableDelegate {
public:
    virtual ~MyTableDelegate() = default;
    virtual void myTableCellSelected(cocos2d::extension::CCTableViewCell* cell, bool selected) = 0;
};

class MyTable : public cocos2d::extension::CCTableView {
public:
    static MyTable* create(cocos2d::extension::CCTableViewDataSource* dataSource, cocos2d::CCSize size);

    void selectCell(cocos2d::extension::CCTableViewCell* cell, bool selected, int index);
    // The selection is reported deselected and cleared, then the table reloads.
    void reloadData();

    virtual MyTableDelegate* getMyTableDelegate() const { return m_myTableDelegate; }
    virtual void setMyTableDelegate(MyTableDelegate* delegate) { m_myTableDelegate = delegate; }
    virtual int getSelectedIdx() const { return m_selectedIdx; }
    cocos2d::extension::CCTableViewCell* getSelectedCell() const { return m_selectedCell; }

    void ccTouchEnded(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    void scrollViewDidScroll(cocos2d::extension::CCScrollView* view) override;

private:
    void selectCellIfNeed(cocos2d::extension::CCTableViewCell* cell);

    MyTableDelegate* m_myTableDelegate = nullptr;
    int m_selectedIdx = -1;
    cocos2d::extension::CCTableViewCell* m_selectedCell = nullptr;  // one of the table's own cells
};
