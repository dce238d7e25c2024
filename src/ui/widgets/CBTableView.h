// The game's table view: a selected row drawn with its own background, repeated taps counted,
// rows separated by a line, and pulling beyond either end asking the delegate for fresher data.
#pragma once
#include <cstdint>

#include "ext/CCTableView.h"

// A row that holds references to its background and line and draws them itself, since a node can
// have just one parent and these are shared between rows.
class CBTableViewCell : public cocos2d::extension::CCTableViewCell {
public:
    CREATE_FUNC(CBTableViewCell)
    ~CBTableViewCell() override;

    // Shared nodes drawn by the cell itself (not children): the background, then the line.
    void setBackground(cocos2d::CCNode* node);
    cocos2d::CCNode* getBackground() const { return m_background; }
    void setLine(cocos2d::CCNode* node);
    cocos2d::CCNode* getLine() const { return m_line; }
    void draw() override;

private:
    cocos2d::CCNode* m_background = nullptr;
    cocos2d::CCNode* m_line = nullptr;
};

class CBTableView;

// Both hooks do nothing unless overridden. The table finds them by dynamic_cast, so a plain
// CCTableViewDelegate still gets its taps but no refresh requests.
class CBTableViewDelegate : public cocos2d::extension::CCTableViewDelegate {
public:
    virtual void updateFromTop(CBTableView* table) {}
    virtual void updateFromBottom(CBTableView* table) {}
};

class CBTableView : public cocos2d::extension::CCTableView {
public:
    // The values of the two ends double as indexes into the tip texts, so renumbering them changes
    // which text is shown.
    enum PullState { kPullNone = -1, kPullTop = 0, kPullBottom = 1 };
    static constexpr int kTipLabelTag = 101;
    static constexpr int kTipZOrder = 11;
    static constexpr float kTipGap = 20;
    // Share of the view height to pull beyond an end before it counts: 30 for a view of 300.
    static constexpr float kPullFraction = 0.1f;
    // Names an array read in this order: pull top, pull bottom, refreshing top, refreshing bottom.
    static constexpr const char* kTipsKey = "tab_refresh_tips";

    static CBTableView* create(cocos2d::extension::CCTableViewDataSource* dataSource, cocos2d::CCSize viewSize,
                               cocos2d::CCNode* container = nullptr);
    ~CBTableView() override;

    virtual bool get_can_touch_move() const { return m_canTouchMove; }
    // When off, moves are not passed on, so the list does not follow the finger, but taps still
    // select.
    virtual void set_can_touch_move(bool on) { m_canTouchMove = on; }
    virtual bool getSupportDropRefresh() const { return m_supportDropRefresh; }
    virtual void setSupportDropRefresh(bool on) { m_supportDropRefresh = on; }
    virtual bool getSupportDropRefreshBottom() const { return m_supportDropRefreshBottom; }
    // Has an effect only together with setSupportDropRefresh, which alone enables the top end.
    virtual void setSupportDropRefreshBottom(bool on) { m_supportDropRefreshBottom = on; }
    virtual int16_t get_select_cell_idx() const { return m_selectCellIdx; }
    // Stores the index without repainting; cells show it when they next go through auto_set_node.
    virtual void set_select_cell_idx(int16_t idx) { m_selectCellIdx = idx; }
    virtual int16_t get_touch_count() const { return m_touchCount; }
    virtual void set_touch_count(int16_t count) { m_touchCount = count; }

    bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    void ccTouchMoved(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    void ccTouchEnded(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    void scrollViewDidScroll(cocos2d::extension::CCScrollView* view) override;

    void setNormalNode(cocos2d::CCNode* node);
    void setSelectedNode(cocos2d::CCNode* node);
    void set_line_node(cocos2d::CCNode* node);
    void reload();
    void refreshOver();
    void auto_set_node(CBTableViewCell* cell, unsigned int index);

    int getPullState() const { return m_pullState; }
    cocos2d::CCNode* getRefreshLayer() const { return m_refreshLayer; }
    void showRefreshTips(bool show, bool refreshing);

private:
    unsigned int rowCount();

    bool m_canTouchMove = true;
    bool m_supportDropRefresh = false;
    bool m_supportDropRefreshBottom = false;
    // Row index, or -1 for none. Indexes must fit in 16 bits.
    int16_t m_selectCellIdx = 0;
    int16_t m_touchCount = 1;
    // Not retained here, so it must be set to null whenever the layer is removed.
    cocos2d::CCNode* m_refreshLayer = nullptr;  // a child of the table while shown
    int m_pullState = kPullNone;
    cocos2d::CCNode* m_normalNode = nullptr;
    cocos2d::CCNode* m_selectedNode = nullptr;
    cocos2d::CCNode* m_lineNode = nullptr;
    // Retained, as the table may drop the cell while it is still needed for restoring its normal
    // background.
    CBTableViewCell* m_selectedCell = nullptr;
};
