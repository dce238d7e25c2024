// The two row widgets that show one player: the wide `PlayerCell` of the friend, black-list,
// join-request, nearby-player and dungeon-team lists, and the narrow `PlayerNarrowCell` of the
// team window. Each fills itself from whichever record its list holds.
#pragma once
#include <cstdint>
#include <string>

#include "core/CCNode.h"
#include "ext/CCStandardLoaders.h"
#include "ui/ccb/CcbObject.h"

namespace cocos2d {
class CCLabelTTF;
class CCSprite;
namespace extension {
class CCScale9Sprite;
}
}  // namespace cocos2d
class PlayerBaseInfoPojo;
class PlayerBattleAgent;
struct BlackPojo;
struct FriendPojo;
struct InstanceTeamInfo;
class UDButton;

namespace playercell {
constexpr const char* kFolder = "ccb/player/";
constexpr const char* kNormalFrame = "panel_box_02.png";
constexpr const char* kSelectedFrame = "panel_box_02_xuanzhong.png";
constexpr float kValueWidth = 45;
constexpr int kFullTeam = 5;
// The "floor" word beside a dungeon team's floor number.
constexpr int kFloorWordTag = 12306;
}  // namespace playercell

// What both cells share: the bound members, the selection look and the button's target.
template <class T>
class PlayerCellBase : public ccbClass<T, cocos2d::CCNode> {
public:
    using Callback = void (cocos2d::CCObject::*)(cocos2d::CCNode* cell);
    bool isSelected() const { return m_selected; }
    void setSelected(bool on);
    void setButtonCallFuncN(cocos2d::CCObject* target, Callback callback) {
        m_target = target;
        m_callback = callback;
    }
    void buttonClicked(cocos2d::CCObject* sender);
    UDButton* getButton() const { return m_btn; }
    cocos2d::CCLabelTTF* getNameLabel() const { return m_name; }
    cocos2d::CCLabelTTF* getLevelLabel() const { return m_level; }
    cocos2d::CCLabelTTF* getTrainValueLabel() const { return m_trainValueLab; }
    cocos2d::CCLabelTTF* getTrainValue() const { return m_trainValue; }
    cocos2d::CCSprite* getLinkSign() const { return m_linkSign; }

protected:
    bool assignCommon(const char* name, cocos2d::CCNode* node);
    void loadedCommon();
    // Head, name, level and train value, as every record shows them.
    void fillCommon(int career, const std::string& name, int level, int trainValue);
    void setTrainValue(const std::string& text);

    UDButton* m_container = nullptr;
    cocos2d::extension::CCScale9Sprite* m_background = nullptr;
    cocos2d::CCSprite* m_headIcon = nullptr;
    cocos2d::CCLabelTTF* m_name = nullptr;
    cocos2d::CCLabelTTF* m_level = nullptr;
    cocos2d::CCLabelTTF* m_trainValueLab = nullptr;
    cocos2d::CCLabelTTF* m_trainValue = nullptr;
    cocos2d::CCSprite* m_linkSign = nullptr;
    UDButton* m_btn = nullptr;
    bool m_selected = false;
    cocos2d::CCObject* m_target = nullptr;
    Callback m_callback = nullptr;
};

class PlayerCell : public PlayerCellBase<PlayerCell> {
public:
    static constexpr const char* kClassName = "PlayerCell";
    // The cell read from its layout, or null.
    static PlayerCell* createCell();

    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;

    void refresh(const PlayerBaseInfoPojo* player);
    void refresh(const FriendPojo* buddy);
    void refresh(const BlackPojo* blocked);
    void refresh(const PlayerBattleAgent* player);
    void refresh(const InstanceTeamInfo* team);
    // Removes the button for good.
    void hideButton();
    void setButtonTitle(const std::string& text);

    int getIndex() const { return m_index; }
    void setIndex(int index) { m_index = index; }
    cocos2d::CCLabelTTF* getCareerLabel() const { return m_career; }
    cocos2d::CCLabelTTF* getButtonLabel() const { return m_btnLab; }

private:
    cocos2d::CCLabelTTF* m_career = nullptr;
    cocos2d::CCLabelTTF* m_btnLab = nullptr;
    int m_index = -1;
};

class PlayerNarrowCell : public PlayerCellBase<PlayerNarrowCell> {
public:
    static constexpr const char* kClassName = "PlayerNarrowCell";
    static PlayerNarrowCell* createCell();

    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;

    void refresh(const PlayerBattleAgent* player);
    void refresh(const PlayerBaseInfoPojo* player);
    // Both empty removes the description; otherwise each non-empty text replaces its label's.
    void setDescription(const std::string& label, const std::string& value);
    void hideButton();
    void setButtonTitle(const std::string& text);

    int32_t getPlayerId() const { return m_playerId; }
    void setPlayerId(int32_t id) { m_playerId = id; }
    cocos2d::CCSprite* getCaptainSign() const { return m_captainSign; }

private:
    cocos2d::CCSprite* m_captainSign = nullptr;
    cocos2d::CCLabelTTF* m_btnTitle = nullptr;
    int32_t m_playerId = -1;
};

class PlayerCellLoader : public ccbClassLoader<PlayerCell, PlayerCellLoader, cocos2d::extension::CCNodeLoader> {};
class PlayerNarrowCellLoader
    : public ccbClassLoader<PlayerNarrowCell, PlayerNarrowCellLoader, cocos2d::extension::CCNodeLoader> {};
