// Opening locked bag cells: OpenBagGrid chooses how many cells to open at once and shows their
// price; OpenBagGridInfo is the popup on the cell the server is opening, with the time left.
#pragma once
#include <cstdint>
#include <string>

#include "ext/CCStandardLoaders.h"
#include "gfx/CCSprite.h"
#include "ui/UIHandle.h"
#include "ui/ccb/CcbObject.h"

namespace cocos2d {
class CCLabelBMFont;
class CCLabelTTF;
}  // namespace cocos2d

class BagItemCell;
class UDButton;
class UDSlider;
class UDTouchStyleButton;

class OpenBagGrid : public ccbClass<OpenBagGrid, cocos2d::CCSprite>, public UIHandleTouchDelegate {
public:
    static constexpr const char* kClassName = "OpenBagGrid";
    static constexpr const char* kFolder = "ccb/ccb/";
    static constexpr int kMaxCells = 160;

    // The open window, or null.
    static inline OpenBagGrid* openedView = nullptr;

    // The window for opening every locked cell up to that one; null for an index below 0 or
    // below the cell being opened, or when the layout cannot be read.
    static OpenBagGrid* createWithGridIdx(int index);
    ~OpenBagGrid() override;
    bool initWithGridIdx(int index);
    void initSlider(int index);
    void valueChanged(UDSlider* slider);
    void minus(cocos2d::CCObject* sender = nullptr);
    void plus(cocos2d::CCObject* sender = nullptr);
    void checkBtnTouchEnabled();
    void confirm();

    int getCount() const { return m_count; }
    UDSlider* getSlider() const { return m_slider; }
    cocos2d::CCLabelBMFont* getCountLabel() const { return m_gridNum; }
    cocos2d::CCLabelBMFont* getPriceLabel() const { return m_price; }
    UDTouchStyleButton* getMinusButton() const { return m_minus; }
    UDTouchStyleButton* getPlusButton() const { return m_plus; }
    UDButton* getConfirmButton() const { return m_confirm; }

    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;
    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    void ccTouchEnded(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;

private:
    void showCount();
    int maxCount() const;

    int m_count = 0;
    bool m_touchInside = false;
    UDSlider* m_slider = nullptr;
    cocos2d::CCLabelBMFont* m_gridNum = nullptr;
    cocos2d::CCLabelBMFont* m_price = nullptr;
    UDTouchStyleButton* m_minus = nullptr;
    UDTouchStyleButton* m_plus = nullptr;
    UDButton* m_confirm = nullptr;
};

class OpenBagGridLoader
    : public ccbClassLoader<OpenBagGrid, OpenBagGridLoader, cocos2d::extension::CCSpriteLoader> {};

class OpenBagGridInfo : public cocos2d::CCNode, public UIHandleTouchDelegate {
public:
    static constexpr float kWidth = 220;
    static constexpr float kHeight = 150;
    static constexpr const char* kPanelFrame = "tips_panel.png";
    static constexpr const char* kButtonFrame = "common_button_second_button_red.png";
    static constexpr const char* kButtonFont = "font/font_button.fnt";
    static constexpr int64_t kHourMs = 3600000;
    static constexpr int64_t kMinuteMs = 60000;

    static inline OpenBagGridInfo* openedView = nullptr;

    static OpenBagGridInfo* create();
    // Null when the cell is not being opened any more.
    static OpenBagGridInfo* createWithCell(BagItemCell* cell);
    ~OpenBagGridInfo() override;
    bool init() override;
    // False when the opening has already ended.
    bool initWithCell(BagItemCell* cell);
    void confrim();

    // The time-left text for R milliseconds left.
    static std::string timeLeftText(int64_t remainingMs);
    cocos2d::CCLabelTTF* getTextLabel() const { return m_text; }
    UDButton* getButton() const { return m_button; }

    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;

private:
    cocos2d::CCLabelTTF* m_text = nullptr;
    UDButton* m_button = nullptr;
};
