// One team roll: the drop's name (touch for its item tip), the seconds left, the dice that rolls
// for the drop and the button that gives it up. The manager places, counts down and removes it.
#pragma once
#include <cstdint>

#include "ext/CCNodeLoader.h"
#include "ext/CCStandardLoaders.h"
#include "gfx/CCSprite.h"
#include "ui/UIHandle.h"
#include "ui/ccb/CcbObject.h"
#include "ui/widgets/DiceAnimation.h"

namespace cocos2d {
class CCAnimation;
class CCLabelTTF;
}  // namespace cocos2d

class DropItemNode;
class SpriteBatchNumber;
class UDButton;

class RandomPickupTip : public ccbClass<RandomPickupTip, cocos2d::CCSprite>, public UIHandleTouchDelegate {
public:
    static constexpr const char* kClassName = "RandomPickupTip";
    static constexpr const char* kFolder = "ccb/team/";
    static constexpr float kNumberX = 280;
    static constexpr float kNumberY = 25;
    static constexpr float kScreenMargin = 10;
    // The choice byte of the pick-up request.
    static constexpr int8_t kRoll = 0;
    static constexpr int8_t kGiveUp = 1;
    // Ahead of the tip itself, which swallows every touch on it.
    static constexpr int kButtonPriority = -150;

    // Registers the loader and reads the layout; null when the file cannot be read.
    static RandomPickupTip* createFromLayout();
    ~RandomPickupTip() override;

    void setItem(DropItemNode* drop);
    DropItemNode* getItem() const { return m_item; }
    void setTimer(int seconds);
    int getTimer() const { return m_seconds; }

    void titleClicked();
    void diceClicked();
    void diceAnimationEnd();
    void giveUp();
    // Closing goes through the manager, which moves the others down.
    void removeFromParent() override;

    bool isRolling() const { return m_rolling; }
    bool hasDiceAnimation() const { return m_dice != nullptr; }
    cocos2d::CCLabelTTF* getTitleLabel() const { return m_title; }
    SpriteBatchNumber* getNumber() const { return m_number; }
    UDButton* getTitleButton() const { return m_titleBtn; }
    UDButton* getCloseButton() const { return m_close; }
    UDButton* getDiceButton() const { return m_random; }

    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;
    void onExit() override;
    bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;

private:
    void buildDice();
    void send(int8_t choice);
    void close();

    DropItemNode* m_item = nullptr;         // retained
    cocos2d::CCAnimation* m_dice = nullptr;  // retained
    SpriteBatchNumber* m_number = nullptr;
    int m_seconds = 0;
    bool m_rolling = false;
    cocos2d::CCLabelTTF* m_title = nullptr;
    UDButton* m_titleBtn = nullptr;
    UDButton* m_close = nullptr;
    UDButton* m_random = nullptr;
};

class RandomPickupTipLoader
    : public ccbClassLoader<RandomPickupTip, RandomPickupTipLoader, cocos2d::extension::CCSpriteLoader> {};
