// The picker over the chat input bar: one page of faces, or the bag's items page by page. A face
// goes into the bar on one touch; an item shows its tip first and goes in on the second touch.
#pragma once
#include <cstdint>
#include <vector>

#include "core/CCNode.h"
#include "ui/UIHandle.h"
#include "ui/widgets/UDPageViewGrid.h"

class ItemInfoView;

enum kChatItemType { kChatItemFace = 0, kChatItemBag = 1 };

class ChatItemLayer : public cocos2d::CCNode, public UIHandleTouchDelegate, public UDPageViewGridDelegate {
public:
    static constexpr int kRows = 3;
    static constexpr int kColumns = 9;
    static constexpr int kPageCells = kRows * kColumns;
    static constexpr float kMinHeight = 300;
    static constexpr float kSideMargin = 50;
    static constexpr float kTopMargin = 30;
    static constexpr float kGridRise = 12.5f;
    static constexpr const char* kBackground = "small_textbox.png";
    static constexpr const char* kInsertFont = "font/font_label.fnt";
    static constexpr int kInsertTag = 77;

    // Autoreleased; `height` is the room the bar leaves above it.
    static ChatItemLayer* create(float height, int kind);
    ~ChatItemLayer() override;

    int getItemsType() const { return m_kind; }
    void setItemsType(int kind) { m_kind = kind; }
    void reloadData(int kind);
    const std::vector<int64_t>& getItemIds() const { return m_itemIds; }
    UDPageViewGrid* getGrid() const { return m_grid; }
    ItemInfoView* getTip() const { return m_tip; }

    int numberOfCellsInPageView(UDPageViewGrid* grid) override;
    UDPageCell* gridCellAtIndex(UDPageViewGrid* grid, int index) override;
    void pageCellTouchedForTimes(UDPageViewGrid* grid, UDPageCell* cell, int times) override;

    bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    void onExit() override;

private:
    bool initWithHeight(float height, int kind);
    void closeTip();

    int m_kind = kChatItemFace;
    std::vector<int64_t> m_itemIds;
    UDPageViewGrid* m_grid = nullptr;  // a child
    ItemInfoView* m_tip = nullptr;     // retained while shown
    UDPageCell* m_armed = nullptr;     // the item cell whose tip is up
};
