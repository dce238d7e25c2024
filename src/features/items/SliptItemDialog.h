// The stack-split dialog: two cells of the item with the two amounts under them and a wheel that
// scrolls between them; its button hands the amount split off to its target.
#pragma once
#include <cstdint>

#include "app/Lifeline.h"
#include "core/CCNode.h"
#include "ui/DialogButtonPlus.h"
#include "ui/UIHandle.h"

namespace cocos2d {
class CCLabelBMFont;
namespace extension {
class CCScrollView;
}
}  // namespace cocos2d

class SliptItemDialog;
typedef void (cocos2d::CCObject::*SEL_SliptItemHandler)(SliptItemDialog*, int);
#define sliptitem_selector(_SELECTOR) static_cast<SEL_SliptItemHandler>(&_SELECTOR)

// The strip of wheel teeth inside the dialog's scroll view.
class SliptBatchLun : public cocos2d::CCNode {
public:
    static SliptBatchLun* create();
    // Copies of the frame side by side from index -1 to n / 32 + 1, over a strip `size` wide.
    void initSelf(const cocos2d::CCSize& size, int n, const char* frameName);
};

class SliptItemDialog : public DialogButtonPlus, public UIHandleTouchDelegate {
public:
    static constexpr const char* kFrame = "dialog.png";
    static constexpr const char* kBoxFrame = "money_box_small.png";
    static constexpr const char* kWheelBottom = "hori_wheel_bottom.png";
    static constexpr const char* kWheelUpper = "hori_wheel_upper.png";
    static constexpr const char* kTooth = "splite_lun.png";
    static constexpr const char* kNumberFont = "font/font_number.fnt";
    static constexpr float kWheelWidth = 256;
    static constexpr float kWheelX = 7;
    static constexpr float kPointsPerPiece = 8;
    static constexpr float kCellY = 160;
    static constexpr float kCellInset = 60;

    static SliptItemDialog* create();
    ~SliptItemDialog() override;
    // False when the store does not hold the item.
    bool initWithItemId(long long itemId);
    // The caller is held by a reference that can tell: once it has closed, the split reaches nobody.
    template <class T>
    void set_target(T* target, SEL_SliptItemHandler callback) {
        m_target = CallerRef<cocos2d::CCObject>(target);
        m_callback = callback;
    }
    void set_use_data(int index) { m_index = index; }
    int get_use_data() const { return m_index; }
    void button_call_back(int8_t second) override;
    void update(float dt) override;

    int getStackSize() const { return m_count; }
    // The amount on the left; the button splits off the right one.
    int getChosen() const { return m_chosen; }
    cocos2d::CCLabelBMFont* getLeftNumber() const { return m_left; }
    cocos2d::CCLabelBMFont* getRightNumber() const { return m_right; }
    cocos2d::extension::CCScrollView* getWheel() const { return m_wheel; }

    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override { return true; }

private:
    void showNumbers();

    int m_count = 0;
    int m_chosen = 1;
    int m_index = -1;
    CallerRef<cocos2d::CCObject> m_target;
    SEL_SliptItemHandler m_callback = nullptr;
    cocos2d::CCLabelBMFont* m_left = nullptr;
    cocos2d::CCLabelBMFont* m_right = nullptr;
    cocos2d::extension::CCScrollView* m_wheel = nullptr;
};
