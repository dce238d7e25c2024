// A vertical list of rows of any height (chat logs, quest texts, member lists). New rows go at
// the bottom; the rows the player is looking at stay put, and a list showing its bottom follows.
#pragma once
#include "ext/CCScrollView.h"
#include "ui/widgets/ListCell.h"

class ListViewDelegate {
public:
    virtual ~ListViewDelegate() = default;
    virtual void listCellHighlight(ListCell* row) {}
    virtual void listCellTouched(ListCell* row) {}
};

class ListView : public cocos2d::extension::CCScrollView {
public:
    // Points per second of scrollToTop and scrollToBottom.
    static constexpr float kScrollSpeed = 1200.0f;

    static ListView* create(cocos2d::CCSize size, bool coloured);
    bool initWithSize(cocos2d::CCSize size, bool coloured);

    void appendRow(ListCell* row, bool leftAligned = true);
    void insertRow(ListCell* row, int index, bool leftAligned = true);
    void replaceRow(ListCell* row, int index);
    void removeRow(ListCell* row);
    void removeRowAtIndex(int index);
    void clean();
    void scrollToTop(bool animated);
    void scrollToBottom(bool animated);
    void setViewSize(cocos2d::CCSize size);
    cocos2d::CCArray* getRows();
    ListCell* getRowAtIndex(int index);
    ListCell* getRowByTag(int tag);
    // -1 for a row of another list.
    int getIndexOfRow(ListCell* row);
    int getRowCount();
    float getHeight() const { return m_totalHeight; }
    cocos2d::CCNode* getRowsNode() const { return m_rowsNode; }

    virtual bool getAutoScroll() const { return m_autoScroll; }
    virtual void setAutoScroll(bool on) { m_autoScroll = on; }
    virtual ListViewDelegate* getListDelegate() const { return m_listDelegate; }
    virtual void setListDelegate(ListViewDelegate* delegate) { m_listDelegate = delegate; }

    bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    void ccTouchEnded(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;

private:
    void place(ListCell* row, float y, bool leftAligned);
    // Content size and offset after the rows grew by one row of that height.
    void grown(float rowHeight);
    ListCell* rowAt(cocos2d::CCTouch* touch);

    cocos2d::CCNode* m_rowsNode = nullptr;
    float m_totalHeight = 0;
    bool m_autoScroll = true;
    ListViewDelegate* m_listDelegate = nullptr;
};
