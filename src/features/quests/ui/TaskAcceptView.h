// The quest dialog: an NPC dialog frame showing one quest's text and awards with one button that
// accepts, confirms, hands an item in for, or delivers the quest; and the small bag panel from
// which the player picks the item to hand in.
#pragma once
#include <cstdint>
#include <string>

#include "app/Singleton.h"
#include "core/CCNode.h"
#include "features/items/BagBox.h"
#include "gfx/CCScale9Sprite.h"
#include "ui/UIHandle.h"
#include "ui/widgets/UDPageViewGrid.h"

namespace cocos2d {
class CCSprite;
}

struct Item;
class Task;
class UDButton;
class npcDialog;

class TaskAcceptView : public cocos2d::CCNode, public once_singleton<TaskAcceptView>, public UDPageViewGridDelegate {
public:
    // Window-root tag and kind every caller uses.
    static constexpr int kTag = 9;
    static constexpr int kKind = 6;
    // Mode 7 shows the quest in its own state.
    static constexpr int kOwnState = 7;
    static constexpr int kHandInKind = 4;
    static constexpr int kSlayerKind = 14;
    static constexpr int kButtonLabelTag = 1;
    static constexpr int kFontSize = 22;
    static constexpr float kButtonRightInset = 18;
    static constexpr float kButtonBottom = 10;
    static constexpr float kAwardScale = 0.8f;
    static constexpr const char* kButtonPicture = "panel_box_04_smallest.png";
    static constexpr const char* kButtonFont = "font/font_button.fnt";
    static constexpr const char* kSlotPicture = "bag_empty.png";
    static constexpr const char* kSlotMarker = "pet_yangcheng_cailiaobutton.png";

    // Null when the quest is not stored or its state has no button.
    static TaskAcceptView* create(const int& questId, const std::string& npcName, int mode);
    ~TaskAcceptView() override;
    bool init(int questId, const std::string& npcName, int mode);

    void onEnter() override;

    UDPageCell* gridCellAtIndex(UDPageViewGrid* grid, int index) override;
    int numberOfCellsInPageView(UDPageViewGrid* grid) override;
    UDPageCell* defaultCellInPageView(UDPageViewGrid* grid) override { return nullptr; }
    void pageCellTouchedForTimes(UDPageViewGrid* grid, UDPageCell* cell, int times) override;
    virtual bool getBeginTaskWhenClickSureBtn() const { return m_beginTaskWhenClickSureBtn; }
    virtual void setBeginTaskWhenClickSureBtn(bool on) { m_beginTaskWhenClickSureBtn = on; }

    void call_back_buttom(cocos2d::CCObject* sender);
    void openBagForTask(cocos2d::CCObject* sender);
    void addDeliverItem(Item* item);
    // Removes the dialog (and its embedded NPC dialog) from the screen.
    void closeView();

    npcDialog* getDialog() const { return m_dialog; }
    UDButton* getMainButton() const { return m_button; }
    UDButton* getItemSlot() const { return m_itemSlot; }
    cocos2d::CCSprite* getMarker() const { return m_marker; }
    UDPageViewGrid* getAwardGrid() const { return m_awards; }
    int getTaskId() const { return m_taskId; }
    int getArticleIndex() const { return m_articleIdx; }
    int getShownMode() const { return m_mode; }

private:
    void showTaskInfo(const Task& task);
    const Task* storedTask() const;

    bool m_beginTaskWhenClickSureBtn = false;
    npcDialog* m_dialog = nullptr;
    int32_t m_taskId = -1;
    int8_t m_taskState = 0;
    UDButton* m_itemSlot = nullptr;
    int32_t m_articleIdx = -1;
    UDButton* m_button = nullptr;
    cocos2d::CCSprite* m_marker = nullptr;
    int m_mode = kOwnState;
    UDPageViewGrid* m_awards = nullptr;
};

class TaskBag : public cocos2d::extension::CCScale9Sprite,
                public once_singleton<TaskBag>,
                public UIHandleTouchDelegate,
                public BagBoxDelegate {
public:
    static constexpr float kWidth = 400;
    static constexpr float kHeight = 360;
    static constexpr float kBoxBottom = 10;
    static constexpr const char* kPanelPicture = "tips_panel.png";
    static constexpr const char* kCellButtonFont = "font/font_label.fnt";

    static TaskBag* create();
    bool initPanel();

    bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    void ccTouchEnded(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    void bagCellTouchedForTimes(BagBox* box, UDPageCell* cell, const int& times) override;
    void closeMe();

    BagBox* getBox() const { return m_box; }

private:
    BagBox* m_box = nullptr;
    // The cell whose hand-in button shows.
    UDPageCell* m_armed = nullptr;
};
