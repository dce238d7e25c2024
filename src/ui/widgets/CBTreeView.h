// A two-level tree (roots with sub-rows that expand and collapse) over a table view. It reports the
// root and sub index of the row the player touches; rows above a toggled root stay still.
#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/CCLayer.h"
#include "ext/CCTableView.h"

// The tree keeps its receiver as a plain pointer and setDelegate only stores it, so the receiver
// must outlive the tree or be replaced with null before it goes.
class CBTreeViewDelegate {
public:
    virtual ~CBTreeViewDelegate() = default;
    virtual void touchedNode(int rootIndex, int subIndex) = 0;
};

// The tree is both data source and delegate of its own table, so the table asks it for cells and
// reports touches back to it. Texts are kept per root in m_roots and m_subs, apart from m_rows,
// the flat list addressed by the table's cell index. Keep root, sub and row indexes apart when
// changing anything here.
class CBTreeView : public cocos2d::CCLayerColor,
                   public cocos2d::extension::CCTableViewDataSource,
                   public cocos2d::extension::CCTableViewDelegate {
public:
    enum RowKind { kRowRoot = 0, kRowSub = 1 };
    // The defaults describe a collapsed root row. A sub row has to set kind and subIndex as well
    // as its text.
    struct Row {
        std::string text;
        int kind = kRowRoot;
        int rootIndex = 0;
        // Stays -1 on a root row, since 0 is already a usable sub index.
        int subIndex = -1;
        bool expanded = false;
    };
    // The two tags must differ, because getChildByTag returns the first child that matches.
    static constexpr int kBackgroundTag = 1000;
    static constexpr int kTitleTag = 1001;

    static CBTreeView* create(const cocos2d::ccColor4B& colour, float width, float height, bool subIndexFromZero);

    // The setters of the selected pair only store the index; no row is repainted and the delegate
    // is not told.
    virtual int getRootIdxOfSelectedSubCell() const { return m_selectedRoot; }
    virtual void setRootIdxOfSelectedSubCell(int idx) { m_selectedRoot = idx; }
    virtual int getSubIdxOfSelectedSubCell() const { return m_selectedSub; }
    virtual void setSubIdxOfSelectedSubCell(int idx) { m_selectedSub = idx; }

    // CCTableViewDelegate inherits the scroll view's callbacks, which are pure virtual, so both
    // need a body even though the tree ignores them.
    void scrollViewDidScroll(cocos2d::extension::CCScrollView* view) override {}
    void scrollViewDidZoom(cocos2d::extension::CCScrollView* view) override {}
    void tableCellTouched(cocos2d::extension::CCTableView* table, cocos2d::extension::CCTableViewCell* cell) override;
    void tableCellHighlight(cocos2d::extension::CCTableView* table, cocos2d::extension::CCTableViewCell* cell) override {}
    void tableCellUnhighlight(cocos2d::extension::CCTableView* table,
                              cocos2d::extension::CCTableViewCell* cell) override {}
    void tableCellWillRecycle(cocos2d::extension::CCTableView* table,
                              cocos2d::extension::CCTableViewCell* cell) override {}
    cocos2d::CCSize tableCellSizeForIndex(cocos2d::extension::CCTableView* table, unsigned int idx) override;
    cocos2d::extension::CCTableViewCell* tableCellAtIndex(cocos2d::extension::CCTableView* table,
                                                          unsigned int idx) override;
    unsigned int numberOfCellsInTableView(cocos2d::extension::CCTableView* table) override;

    // Only stores the size; the table is not laid out again by this call.
    void setCellSize(const cocos2d::CCSize& size) { m_cellSize = size; }
    void setRootBackground(const char* frame);
    void setSubBackground(const char* frame);
    void setSubFocusedBackground(const char* frame);
    void setExpandButtonImage(const char* collapsed, const char* expanded);
    void setRootFont(const char* fontFile, const cocos2d::ccColor3B& colour);
    void setSubFont(const char* fontFile, const cocos2d::ccColor3B& colour);
    void addRootData(const char* text);
    void addSubData(int rootIndex, const char* text);
    void setDefExpanedRoot(int root);
    void clear();
    void reloadData();
    void expandBtnClicked(int row);

    void setDelegate(CBTreeViewDelegate* delegate) { m_delegate = delegate; }
    CBTreeViewDelegate* getDelegate() const { return m_delegate; }
    // Several roots may be open at once; off after creation.
    void setMultiExpand(bool on) { m_multiExpand = on; }
    bool getMultiExpand() const { return m_multiExpand; }
    // A single index can name only one root, so with multi-expand on it cannot describe the whole
    // set of open roots.
    int getExpandedRoot() const { return m_expandedRoot; }
    const std::vector<Row>& getRows() const { return m_rows; }
    cocos2d::extension::CCTableView* getTableView() const { return m_table; }
    // Borrowed from the table, which reuses its cells for other rows. Do not keep the pointer
    // across a reload or a scroll.
    cocos2d::extension::CCTableViewCell* getFocusedCell() const { return m_focusedCell; }

private:
    bool isExpanded(int root) const;
    bool hasSubs(int root) const;
    void buildRootCell(cocos2d::extension::CCTableViewCell* cell, const Row& row, unsigned int idx);
    void buildSubCell(cocos2d::extension::CCTableViewCell* cell, const Row& row, unsigned int idx);
    bool isFocusedRow(unsigned int idx) const;
    // Replaces the background of a sub cell with a frame, keeping its size and the title on top.
    void paintSub(cocos2d::extension::CCTableViewCell* cell, const std::string& frame);

    std::vector<std::string> m_roots;
    // Keyed by root index, so a root without subs needs no entry. Const methods have to use find,
    // as operator[] would insert an empty list.
    std::map<int, std::vector<std::string>> m_subs;
    // Once a root is open, row and root indexes part: with roots A and B and two subs shown under
    // A, B is root 1 but row 3.
    std::vector<Row> m_rows;
    int m_selectedRoot = 0;
    // Starts at -1, which is no valid sub index, while the selected root starts at 0.
    int m_selectedSub = -1;
    int m_initialSub = -1;
    int m_expandedRoot = -1;
    // A set, so opening the same root twice leaves one entry.
    std::set<int> m_expandedRoots;
    bool m_multiExpand = false;
    cocos2d::CCSize m_cellSize;
    cocos2d::extension::CCTableView* m_table = nullptr;
    CBTreeViewDelegate* m_delegate = nullptr;
    cocos2d::extension::CCTableViewCell* m_focusedCell = nullptr;  // one of the table's cells
    std::string m_rootFont, m_subFont;
    cocos2d::ccColor3B m_rootColour = {255, 255, 255};
    cocos2d::ccColor3B m_subColour = {255, 255, 255};
    std::string m_rootBg, m_subBg, m_subFocusedBg, m_expandCollapsed, m_expandExpanded;
};
