// The summary of the possession pet: its default possession effect and the effects of its
// attach skills, with a close button. The character's attribute panel opens it.
#pragma once
#include <string>

#include "ui/UIHandle.h"
#include "ui/ccb/CcbObject.h"

class UDButton;
class UDFormatText;

class AttachedInfoView : public ccbClass<AttachedInfoView, cocos2d::CCNode>, public UIHandleTouchDelegate {
public:
    static constexpr const char* kClassName = "AttachedInfoView";
    static constexpr const char* kFolder = "ccb/ccb";
    static constexpr int kTextSize = 18;

    // Registers the layout class and reads the layout; null when that fails.
    static AttachedInfoView* createFromLayout();
    // Nothing when no pet has that id.
    void initSkillInfo(int petId);
    // The markup for that pet; empty when there is none.
    static std::string createSkillInfoStr(int petId);
    void closeView();

    UDFormatText* getInfoArea() const { return m_infoArea; }
    UDButton* getCloseButton() const { return m_btnClose; }

    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;

private:
    UDFormatText* m_infoArea = nullptr;
    UDButton* m_btnClose = nullptr;
};

class AttachedInfoViewLoader
    : public ccbClassLoader<AttachedInfoView, AttachedInfoViewLoader, cocos2d::extension::CCNodeLoader> {};
