// The first-recharge gift window behind the HUD's first-recharge button: the rewards of activity
// type 20009 and one button that leads to the recharge centre until something is recharged, and
// then claims the reward.
#pragma once
#include <cstdint>
#include <string>

#include "ext/CCStandardLoaders.h"
#include "features/activities/ActiveMgr.h"
#include "gfx/CCSprite.h"
#include "ui/ccb/CcbObject.h"
#include "ui/widgets/VerticalGrid.h"

class UDButton;

class FirstRecharge : public ccbClass<FirstRecharge, cocos2d::CCSprite>, public VerticalGridDelegate {
public:
    // Names both the layout to read and the class its loader is registered under.
    static constexpr const char* kClassName = "FirstRecharge";
    static constexpr const char* kFolder = "ccb/ccb";
    static constexpr int32_t kType = 20009;
    // Both titles are sprite frame names, looked up in the frame cache, not texts to display.
    static constexpr const char* kClaimTitle = "button_mashangchongzhi_text02.png";
    static constexpr const char* kClaimedTitle = "button_mashangchongzhi_text03.png";

    // Set on entering and cleared on leaving, so it is null while no such window is on stage.
    static inline FirstRecharge* openedView = nullptr;

    static FirstRecharge* createCCBNode();

    void setDescription(const std::string& description, int amount);
    void changeFuncBtnState(int8_t state);
    void checkFuncBtnState();
    // Null or empty until ActiveMgr holds records of this type.
    const ActiveMgr::Records* getResDatas() const;
    void functionBtnClicked();

    bool isGoToRecharge() const { return m_goToRecharge; }
    // The last state taken from the record, which can be newer than what the button shows while
    // isGoToRecharge is true.
    int8_t getShownState() const { return m_state; }
    UDButton* getFunctionBtn() const { return _functionBtn; }
    cocos2d::CCSprite* getBtnTitle() const { return _btnTitle; }
    cocos2d::CCNode* getEndTime() const { return _endTime; }
    VerticalGrid* getGrid() const { return m_grid; }

    int vGridNumberOfCellsIn(VerticalGrid* grid) override;
    // Five cells of 87 take 435 of the 460 width the grid is created with.
    cocos2d::CCSize vGridCellSize(VerticalGrid* grid) override { return cocos2d::CCSize(87, 75); }
    UDPageCell* vGridCellAtIndex(VerticalGrid* grid, int index) override;
    void vGridCellTouched(VerticalGrid* grid, UDPageCell* cell) override;

    void onEnter() override;
    void onExit() override;
    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;

private:
    // The pointer belongs to ActiveMgr's record list; use it at once and do not store it.
    const ActiveResData* first() const;
    void updateAfterStateChg();
    void updateByResData(cocos2d::CCObject* object);
    void updateByAwardData(cocos2d::CCObject* object);
    void onStateChanged(cocos2d::CCObject* object);
    void closeClicked();

    int8_t m_state = 0;
    // Starts true and drops to false at the first state other than not-earned.
    bool m_goToRecharge = true;
    // Null until the first award notice for the record; tapping and counting go through the
    // delegate methods above.
    VerticalGrid* m_grid = nullptr;
    // This pointer and the three below are filled while the layout is read, and stay null if it
    // lacks the node.
    UDButton* _functionBtn = nullptr;
    UDButton* _close = nullptr;
    cocos2d::CCNode* _endTime = nullptr;
    cocos2d::CCSprite* _btnTitle = nullptr;
};

class FirstRechargeLoader : public ccbClassLoader<FirstRecharge, FirstRechargeLoader, cocos2d::extension::CCSpriteLoader> {};
