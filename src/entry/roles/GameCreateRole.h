// The role creation screen inside the login scene: four portraits choose career and sex, a
// preview of the career stands on a cloud, the dice draws a name from "randRoleName.plist", and
// the create button checks the name and sends CREATE_PLAYER_REQ. The server's answer is handled
// by the message handlers.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "core/CCLayer.h"
#include "ext/CCIMEDispatcher.h"
#include "ext/CCStandardLoaders.h"
#include "ui/ccb/CcbObject.h"
#include "ui/widgets/DiceAnimation.h"

namespace cocos2d {
class CCAnimation;
class CCDictionary;
class CCSprite;
namespace extension {
class CCScale9Sprite;
}
}  // namespace cocos2d
class GEditBox;
class UDButton;

class GameCreateRole : public ccbClass<GameCreateRole, cocos2d::CCLayer>, public cocos2d::CCIMEDelegate {
public:
    static constexpr const char* kClassName = "GameCreateRole";
    static constexpr const char* kFolder = "ccb/ccb";
    static constexpr const char* kMenuBack = "system_menuback";
    static constexpr const char* kProfileLayout = "landingrole/landingRole_%d.ccbi";
    static constexpr const char* kCareerTipFrame = "role_career_%d_tip.png";
    static constexpr const char* kDiceFrame = DiceAnimation::kFrame;
    static constexpr int kDiceFrames = DiceAnimation::kFrames;
    static constexpr float kDiceFrameTime = DiceAnimation::kFrameTime;
    static constexpr int kLoginSeq = 5;
    static constexpr int kProfileTag = 10;
    // The screen made from its layout (null when the layout cannot be read).
    static GameCreateRole* createCCBNode();
    static constexpr float kProfileLift = 13;
    static constexpr float kMarkMove = 0.2f;
    static constexpr float kFieldInsetWidth = 30;
    static constexpr float kFieldInsetHeight = 15;
    static constexpr int kFieldBorder = 5;
    static constexpr int kFieldFontSize = 12;
    static constexpr float kWaitSeconds = 30;
    // Display width: a wide (CJK) character counts 2, so 6 wide or 12 narrow ones.
    static constexpr int kNameWideLimit = 6;
    static constexpr int kNameMinCharacters = 2;

    GameCreateRole();
    ~GameCreateRole() override;

    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;
    void onEnter() override;

    void chooseCareer(cocos2d::CCObject* sender);
    void addProfile(int career, int sex);
    void randomName();
    // "" when the name holds none of < > |, else the first of them in double quotes.
    static std::string isRoleNameValid(const std::string& name);
    void newRole();
    void goBack();

    void keyboardWillShow(cocos2d::CCIMEKeyboardNotificationInfo& info) override;
    void keyboardWillHide(cocos2d::CCIMEKeyboardNotificationInfo& info) override;

    // Where the 32-bit random values come from (a uniform generator by default); tests pin it.
    static void setRandomSource(std::function<uint32_t()> source);

    GEditBox* getNameField() const { return m_nameField; }
    UDButton* getChosenButton() const { return m_chosen; }
    UDButton* getRoleButton(int index) const { return index >= 0 && index < 4 ? m_roles[index] : nullptr; }
    UDButton* getCreateBtn() const { return createBtn; }
    UDButton* getGoBackBtn() const { return goBackBtn; }
    UDButton* getRandomBtn() const { return randomBtn; }
    cocos2d::CCSprite* getCloud() const { return cloud; }
    cocos2d::CCSprite* getCareerTips() const { return careerTips; }
    cocos2d::CCSprite* getSelectedMark() const { return _selectedMark; }
    cocos2d::extension::CCScale9Sprite* getRoleNameBg() const { return roleNameBg; }
    int8_t getCareer() const { return m_cCareer; }
    int8_t getSex() const { return m_cMale; }
    int getNameBgWorldY() const { return m_nameBgWorldY; }

private:
    static uint32_t nextRandom();
    void menuBack(cocos2d::CCObject* object);
    void stopMenuBack();
    bool buildDice();
    std::string drawName();

    cocos2d::extension::CCScale9Sprite* roleNameBg = nullptr;
    cocos2d::CCSprite* cloud = nullptr;
    UDButton* createBtn = nullptr;
    UDButton* goBackBtn = nullptr;
    UDButton* randomBtn = nullptr;
    cocos2d::CCSprite* careerTips = nullptr;
    cocos2d::CCSprite* _selectedMark = nullptr;
    UDButton* m_roles[4] = {nullptr, nullptr, nullptr, nullptr};
    GEditBox* m_nameField = nullptr;
    UDButton* m_chosen = nullptr;
    int8_t m_cCareer = 0;
    int8_t m_cMale = 0;
    int m_nameBgWorldY = 0;
    cocos2d::CCDictionary* m_names = nullptr;  // retained
    cocos2d::CCAnimation* m_dice = nullptr;    // retained
    bool m_observingBack = false;
    bool m_entered = false;
    bool m_backPending = false;
};

class GameCreateRoleLoader
    : public ccbClassLoader<GameCreateRole, GameCreateRoleLoader, cocos2d::extension::CCLayerLoader> {};
