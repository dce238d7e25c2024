// What the hero's head and the target's head share: head picture, level, health and mana bars,
// the VIP badge and a row of at most four buff icons (more wait their turn). A head shows one
// role, retained, and refreshes from its record every frame; it is hidden while it shows none.
#pragma once
#include <cstdint>
#include <map>

#include "core/CCTouchDelegateProtocol.h"
#include "ext/CCBSelectorResolver.h"
#include "gfx/CCSprite.h"

namespace cocos2d {
class CCLabelBMFont;
}  // namespace cocos2d
class BuffImg;
class RatioBar;
class RoleBase;
class VIPLabel;

class RoleInfoBase : public cocos2d::CCSprite,
                     public virtual cocos2d::extension::CCBMemberVariableAssigner,
                     public cocos2d::CCTargetedTouchDelegate {
public:
    static constexpr int kTouchPriority = 2;
    static constexpr unsigned kMaxBuffIcons = 4;
    static constexpr float kBuffScale = 0.4f;
    static constexpr float kBuffMoveSeconds = 0.12f;
    static constexpr const char* kMissingMember = "RoleInfoBase: layout member missing";

    ~RoleInfoBase() override;

    virtual cocos2d::CCSprite* getHeadProfile() { return m_headProfile; }
    virtual void setHeadProfile(cocos2d::CCSprite* sprite) { m_headProfile = sprite; }
    virtual RatioBar* getBloodBar() { return m_bloodBar; }
    virtual void setBloodBar(RatioBar* bar) { m_bloodBar = bar; }
    virtual RatioBar* getMageicBar() { return m_mageicBar; }
    virtual void setMageicBar(RatioBar* bar) { m_mageicBar = bar; }
    virtual cocos2d::CCLabelBMFont* getLevel() { return m_level; }
    virtual void setLevel(cocos2d::CCLabelBMFont* label) { m_level = label; }
    virtual VIPLabel* getvipLabel() { return m_vipLabel; }
    virtual void setvipLabel(VIPLabel* label) { m_vipLabel = label; }
    virtual cocos2d::CCRect getRect() { return m_rect; }
    virtual void setRect(cocos2d::CCRect rect) { m_rect = rect; }
    virtual void setTarget(RoleBase* role);
    virtual RoleBase* getTarget() { return m_target; }
    virtual void updataStatus(float dt);

    cocos2d::CCNode* getBuffArea() const { return m_buffArea; }
    void addBuff(int64_t buffId, int iconId);
    void removeBuff(int64_t buffId);
    void removeAllBuff();
    BuffImg* getShowingBuff(int64_t buffId);
    const std::map<int64_t, int>& getWaitingBuffs() const { return m_waitingBuffs; }

    // Whether the node's bounding box meets the part of the map on screen.
    static bool isNodeInVisibleMapRect(cocos2d::CCNode* node);

    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override;
    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;

protected:
    // The target head asks the server for the role's buffs; the hero's head does not.
    virtual bool queriesBuffs() const { return false; }
    // The hero's head takes touches up to the left edge of the screen as well.
    virtual bool reachesLeftEdge() const { return false; }
    // Asserts each member the layout did not bind.
    void checkMembers();
    bool touchInRect(cocos2d::CCTouch* touch);
    void addVipLabelIfMissing();
    // The role left the screen: the head lets it go and hides.
    void loseTarget();

private:
    void scheduleRefresh(bool on);
    void releaseTarget();

    cocos2d::CCSprite* m_headProfile = nullptr;
    RatioBar* m_bloodBar = nullptr;
    RatioBar* m_mageicBar = nullptr;
    cocos2d::CCLabelBMFont* m_level = nullptr;
    cocos2d::CCNode* m_buffArea = nullptr;
    VIPLabel* m_vipLabel = nullptr;  // a child
    cocos2d::CCRect m_rect;
    RoleBase* m_target = nullptr;  // retained
    std::map<int64_t, int> m_waitingBuffs;
};
