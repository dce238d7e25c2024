// The role window's second tab: eleven value rows (training, power, gang contribution and
// building, PK value, arena score, merit and the bag counts of four items), a tip per row and
// small buttons for skill learning, buying power, equipment holes, the merit shop and options.
#pragma once
#include <string>

#include "app/Singleton.h"
#include "core/CCTouchDelegateProtocol.h"
#include "ext/CCStandardLoaders.h"
#include "gfx/CCSprite.h"
#include "ui/ccb/CcbObject.h"

class PropertyTips;
class UDButton;

class PropertyPerson : public ccbClass<PropertyPerson, cocos2d::CCSprite>,
                       public cocos2d::CCTargetedTouchDelegate,
                       public once_singleton<PropertyPerson> {
public:
    static constexpr const char* kClassName = "PropertyPerson";
    static constexpr const char* kMissingMember = "PropertyPerson: layout member missing";
    static constexpr int kTouchPriority = -128;
    static constexpr int kLastRow = 10;
    static constexpr int kRoleWindowTag = 38;
    static constexpr int kEquipHoleTag = 32;
    // Items counted by rows 7 to 10.
    static constexpr int kCountedArticles[4] = {11000712, 11000707, 11000703, 11000701};

    // The option code the career button sends: careers 0 to 3 give 72, 71, 73, 70; -1 otherwise.
    static int careerOptionCode(int career);

    void initAllStatus();
    void propertyChanged(cocos2d::CCObject* member);
    void itemChange(cocos2d::CCObject* item);
    void tipsBtnCallBack(cocos2d::CCObject* sender);
    void smallBtnCallBack(cocos2d::CCObject* sender);
    void showTipsAction(const std::string& text, const cocos2d::CCPoint& point);
    void closeClicked();
    void clickNickname(cocos2d::CCObject* sender) {}
    void setValueById(int tag, const std::string& text);
    // The value label of a row, or null.
    cocos2d::CCNode* valueLabel(int tag);
    PropertyTips* getTips() { return m_tips; }

    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override;
    cocos2d::SEL_MenuHandler onResolveCCBCCMenuItemSelector(cocos2d::CCObject* pTarget, const char* pSelectorName) override;
    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;

private:
    void showRow(int tag);

    cocos2d::CCNode* m_leftNode = nullptr;
    cocos2d::CCNode* m_rightNode = nullptr;
    UDButton* m_close = nullptr;
    PropertyTips* m_tips = nullptr;  // a child while open
};

class PropertyPersonLoader : public ccbClassLoader<PropertyPerson, PropertyPersonLoader, cocos2d::extension::CCSpriteLoader> {};
