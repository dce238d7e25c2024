// What the character panels share for showing a player: name, career-and-level line and the
// player's figure on a background. The owning panel binds the three nodes from its layout.
#pragma once

namespace cocos2d {
class CCLabelTTF;
class CCSprite;
}  // namespace cocos2d
class PlayerBattleAgent;
class RoleBase;

class PersonShowPlus {
public:
    static constexpr int kFigureTag = 1000;

    virtual ~PersonShowPlus() = default;
    virtual void ShowPlayerPBA(PlayerBattleAgent* record);
    virtual void ShowPlayerRB(RoleBase* role);

    void setPlayerName(const char* text);
    void updateLevelLabel(const PlayerBattleAgent* record);

protected:
    cocos2d::CCLabelTTF* m_nameLabel = nullptr;
    cocos2d::CCLabelTTF* m_careerLevelLabel = nullptr;
    cocos2d::CCSprite* m_roleImageBg = nullptr;
};
