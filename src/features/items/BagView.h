// The bag window: the hero's money and equipment score, his figure with the 11 worn-equipment
// cells, the bag grid, and the arrange, repair and stall buttons.
#pragma once
#include <cstdint>

#include "ext/CCStandardLoaders.h"
#include "features/items/ItemInfoView.h"
#include "gfx/CCSprite.h"
#include "ui/UIHandle.h"
#include "ui/ccb/CcbObject.h"
#include "ui/widgets/UDPageCell.h"

namespace cocos2d {
// These are forward declarations: this header holds such types by pointer only, so it needs none
// of their headers. Code that calls into one of them through a getter must include that type's own
// header.
class CCLabelTTF;
}

class AvatarAniNode;
class BagBox;
class BagItemCell;
class OutsideLight;
class SensitiveLabel;
class UDButton;

// One object serves as sprite, touch handler and delegate for both the item tip and the page
// cells, so calls from these sources land on the same state. The widget pointers start null and
// are offered to onAssignCCBMemberVariable by name while the layout is read.
class BagView : public ccbClass<BagView, cocos2d::CCSprite>,
                public UIHandleTouchDelegate,
                public ItemInfoViewDelegate,
                public UDPageCellDelegate {
public:
    static constexpr const char* kClassName = "BagView";
    static constexpr const char* kFolder = "ccb/person/";
    static constexpr int kWornCells = 11;
    static constexpr int kPlaceholderTagBase = 20;
    static constexpr int kRepairSound = 13;
    // In seconds, like the dt that arrangeAgain receives.
    static constexpr float kArrangeDelay = 5.0f;
    static constexpr int kGridRows = 4;

    // The open bag window, or null.
    static inline BagView* openedView = nullptr;

    // Registers the loader and reads the layout; null when the file cannot be read.
    static BagView* createFromLayout();
    // Virtual through the bases, so deleting the window through a CCNode or delegate-side base
    // pointer that has a virtual destructor still runs this one.
    ~BagView() override;

    void repairEquip();
    void placeStall();
    void enableRepair(bool flag);
    void setArrangeEnable(bool flag);
    void arrange();
    void addArrangeDelay();
    void throwItem(int index);
    void splitItem(int index);
    void resolveItem(int index);
    // The index and action come by const reference because the override has to match the
    // delegate's signature exactly.
    void doThingWithItem(const int& index, const int& action) override;
    void cellTouchedForTimes(UDPageCell* cell, int times) override;
    void containerChanged(cocos2d::CCObject* object);
    void avatarChanged(cocos2d::CCObject* object);
    UDButton* getCloseBtn() const { return m_close; }

    // Once, on the second frame drawn after it starts running.
    void viewDidOpened();

    // The getters below hand out borrowed pointers without retaining them. A caller that keeps one
    // beyond the window's life has to retain it, and has to allow for null where the layout did
    // not supply the widget.
    BagBox* getBagBox() const { return m_bagBox; }
    BagItemCell* getWornCell(int index) const;
    cocos2d::CCNode* getPlaceholder(int index) const;
    UDButton* getArrangeButton() const { return m_arrange; }
    UDButton* getRepairButton() const { return m_repair; }
    UDButton* getStallButton() const { return m_stall; }
    AvatarAniNode* getAvatar() const { return m_avatar; }
    OutsideLight* getHighlight() const { return m_highlight; }
    cocos2d::CCLabelTTF* getNameLabel() const { return m_name; }
    SensitiveLabel* getCoinLabel() const { return m_coin; }

    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;
    void onEnter() override;
    void onExit() override;
    void visit() override;
    bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;

private:
    void showWornCell(int index);
    void moveLight(UDPageCell* cell);
    void bindMoney(bool on);
    void arrangeAgain(float dt);
    void closeClicked();

    BagBox* m_bagBox = nullptr;
    AvatarAniNode* m_avatar = nullptr;
    OutsideLight* m_highlight = nullptr;
    // Starts at -1 because 0 is already a valid worn cell index.
    int m_lastWornTouched = -1;
    // Starts at zero, and together with m_opened it is the state behind the rule that
    // viewDidOpened runs once, on the second drawn frame.
    int m_framesDrawn = 0;
    bool m_opened = false;
    bool m_observing = false;
    SensitiveLabel* m_goldIngot = nullptr;
    SensitiveLabel* m_goldIngotBind = nullptr;
    SensitiveLabel* m_coin = nullptr;
    SensitiveLabel* m_bill = nullptr;
    SensitiveLabel* m_equipScore = nullptr;
    UDButton* m_arrange = nullptr;
    UDButton* m_close = nullptr;
    UDButton* m_repair = nullptr;
    UDButton* m_stall = nullptr;
    cocos2d::CCLabelTTF* m_name = nullptr;
};

// The loader's base has to fit the node's: BagView is a CCSprite, so CCSpriteLoader handles the
// sprite properties found in the layout.
class BagViewLoader : public ccbClassLoader<BagView, BagViewLoader, cocos2d::extension::CCSpriteLoader> {};
