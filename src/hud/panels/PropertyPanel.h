// The role window's first tab: the hero's name, career, gang, level, half-body picture, health,
// mana and experience rows, base and fighting attributes, the level-up button, the attached pet's
// information and eighteen buttons that explain one value each in a tip bubble.
#pragma once
#include <cstdint>
#include <string>

#include "app/Singleton.h"
#include "core/CCTouchDelegateProtocol.h"
#include "ext/CCStandardLoaders.h"
#include "gfx/CCSprite.h"
#include "hud/panels/PersonShowPlus.h"
#include "app/AlertMsg.h"
#include "ui/ccb/CcbObject.h"

namespace cocos2d {
class CCLabelBMFont;
class CCLabelTTF;
}  // namespace cocos2d
class PlayerBattleAgent;
class PropertyTips;
class RatioBar;
class UDButton;

// A sprite read from a layout that also takes on three roles: PersonShowPlus supplies the shared
// player display and its nodes, the touch delegate decides which touches belong to the panel, and
// AlertViewDelegate receives the answer to the level-up question.
class PropertyPanel : public ccbClass<PropertyPanel, cocos2d::CCSprite>,
                      public once_singleton<PropertyPanel>,
                      public PersonShowPlus,
                      public cocos2d::CCTargetedTouchDelegate,
                      public AlertViewDelegate {
public:
    static constexpr const char* kClassName = "PropertyPanel";
    static constexpr const char* kFolder = "ccb/person/";
    static constexpr const char* kMissingMember = "PropertyPanel: layout member missing";
    static constexpr const char* kTipFrame = "tips_panel.png";
    // Marks the open pet view among the children, so that it can be found again without a member
    // pointing to it.
    static constexpr int kAttachedViewTag = 19;
    // Sizes the button array and the name table, and is also the highest tag accepted for a tip
    // button. A new button needs a name, a tag and a text in "role_property_tips".
    static constexpr int kTipButtonCount = 18;

    // Registers the loader and reads the panel; null when the layout cannot be read.
    static PropertyPanel* createCCBNode();

    void initAllStatus();
    // Expects a CCInteger holding one of the kPlayerMem_ numbers.
    void propertyChanged(cocos2d::CCObject* member);
    void menuCallBack(cocos2d::CCObject* sender);
    void uplevelCallback();
    void alertViewCallback(AlertMsg& msg, kAlertBtnType button) override;
    void showAttachedInfo();
    // The point is in the panel's own coordinates, since the bubble becomes its child.
    void showTipsAction(const std::string& text, const cocos2d::CCPoint& point);
    void tipsActionCallBack(float dt);
    // Either target may be null; a maximum of 0 fills the bar.
    void ScaleSetShow(RatioBar* bar, cocos2d::CCLabelBMFont* label, int64_t current, int64_t maximum);
    void closePanel();

    UDButton* getUplevelSpr() { return m_uplevelSpr; }
    UDButton* getCloseBtn() { return m_close; }
    UDButton* getAttachedBtn() { return m_btnShowAttached; }
    PropertyTips* getTips() { return m_tips; }
    // A bound label by its layout name, for the window's readers; null for another name.
    cocos2d::CCNode* labelNamed(const std::string& name);

    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override;
    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;

private:
    PlayerBattleAgent* heroRecord();
    // These five take a record that must not be null. Both initAllStatus and propertyChanged use
    // them, so a first paint and a later change look alike.
    void showHealth(PlayerBattleAgent* r);
    void showMana(PlayerBattleAgent* r);
    void showExp(PlayerBattleAgent* r);
    void showPhyAtk(PlayerBattleAgent* r);
    void showMagicAtk(PlayerBattleAgent* r);

    cocos2d::CCLabelTTF* m_roleName = nullptr;
    cocos2d::CCLabelTTF* m_gangName = nullptr;
    // Holds the career title, picked from the "careerMgr" texts by the career number.
    cocos2d::CCLabelBMFont* m_master = nullptr;
    cocos2d::CCLabelBMFont* m_level = nullptr;
    // Health as text, with its bar in m_qixueSpr.
    cocos2d::CCLabelBMFont* m_qixue = nullptr;
    RatioBar* m_qixueSpr = nullptr;
    // Mana as text, with its bar in m_faliSpr.
    cocos2d::CCLabelBMFont* m_fali = nullptr;
    RatioBar* m_faliSpr = nullptr;
    // Experience towards the next level, with its bar in m_jinlianSpr.
    cocos2d::CCLabelBMFont* m_jinlian = nullptr;
    RatioBar* m_jinlianSpr = nullptr;
    cocos2d::CCLabelTTF* m_endurance = nullptr;
    cocos2d::CCLabelTTF* m_strength = nullptr;
    cocos2d::CCLabelTTF* m_spellpower = nullptr;
    cocos2d::CCLabelTTF* m_dexterity = nullptr;
    cocos2d::CCLabelTTF* m_spirit = nullptr;
    cocos2d::CCLabelTTF* m_luckValue = nullptr;
    // The two attack labels show a low-high range, unlike the single numbers around them.
    cocos2d::CCLabelTTF* m_phyAtk = nullptr;
    cocos2d::CCLabelTTF* m_magicAtk = nullptr;
    cocos2d::CCLabelTTF* m_phyDef = nullptr;
    cocos2d::CCLabelTTF* m_magicDef = nullptr;
    cocos2d::CCLabelTTF* m_phyDodge = nullptr;
    cocos2d::CCLabelTTF* m_magicDodge = nullptr;
    cocos2d::CCLabelTTF* m_phyHit = nullptr;
    cocos2d::CCLabelTTF* m_magicHit = nullptr;
    cocos2d::CCLabelTTF* m_phyCri = nullptr;
    cocos2d::CCLabelTTF* m_magicCri = nullptr;
    // Holder of the half-body picture; its width decides where the picture is centred.
    cocos2d::CCNode* m_halfHeroNode = nullptr;
    UDButton* m_close = nullptr;
    UDButton* m_uplevelSpr = nullptr;
    UDButton* m_btnShowAttached = nullptr;
    // Indexed from 0 in the order of the name table, whereas the click handler works with tags
    // from 1.
    UDButton* m_tipButtons[kTipButtonCount] = {};
    PropertyTips* m_tips = nullptr;  // a child while open
};

// createCCBNode registers this loader under kClassName, the name by which the layout refers to the
// panel.
class PropertyPanelLoader : public ccbClassLoader<PropertyPanel, PropertyPanelLoader, cocos2d::extension::CCSpriteLoader> {};
