// The board over a stalling player: a picture with the stall's name, in place of the player's
// name plate. Touching another player's board asks for that stall; the hero's opens the own stall.
#pragma once
#include <cstdint>

#include "core/CCTouchDelegateProtocol.h"
#include "ext/CCStandardLoaders.h"
#include "gfx/CCSprite.h"
#include "roles/PlayerBase.h"
#include "ui/ccb/CcbObject.h"

namespace cocos2d {
class CCLabelTTF;
}  // namespace cocos2d

class Stall_title : public ccbClass<Stall_title, cocos2d::CCSprite>,
                    public PlayerStallBoard,
                    public cocos2d::CCTargetedTouchDelegate {
public:
    static constexpr const char* kClassName = "Stall_title";
    static constexpr const char* kFolder = "ccb/stall";
    static constexpr const char* kFrameFormat = "baitan_biaoti_%d.png";
    static constexpr int kTouchPriority = 0;
    static constexpr uint8_t kLastBoardType = 2;
    static constexpr float kHeights[4] = {100, 100, 100, 100};

    static void registerLoader();
    // The board of a role, added to it and hidden; null for a null role.
    static Stall_title* createWithPlayer(PlayerBase* role);
    // The maker the roles call (installed at start-up).
    static PlayerStallBoard* makeBoard(PlayerBase* role);

    PlayerBase* getTarget() const { return m_target; }
    uint8_t getStallBoardType() const { return m_boardType; }
    void setStallBoardType(uint8_t type) { m_boardType = type; }
    cocos2d::CCLabelTTF* getTitleLab() const { return m_titleLab; }

    cocos2d::CCNode* boardNode() override { return this; }
    void update() override;

    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;

private:
    bool initWithPlayer(PlayerBase* role);
    // The picture of a board type, when the frame cache holds it.
    void showBoardType(uint8_t type);

    PlayerBase* m_target = nullptr;  // the parent role, not owned
    uint8_t m_boardType = 0;
    bool m_touchRegistered = false;
    cocos2d::CCLabelTTF* m_titleLab = nullptr;
};

class Stall_titleLoader : public ccbClassLoader<Stall_title, Stall_titleLoader, cocos2d::extension::CCSpriteLoader> {};
