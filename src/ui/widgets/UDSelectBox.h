// A check box made from a button: every release flips it (not after a drag when moves are not
// allowed), and a caption placed beside it as a child takes touches too.
#pragma once
#include "ui/ccb/CcbObject.h"
#include "ui/widgets/UDButton.h"

class UDSelectBox : public CcbObject<UDSelectBox, UDButton> {
public:
    static constexpr const char* kLoaderName = "UDSelectBox";
    static constexpr const char* kChosenFrame = "button_01_choosed.png";
    static constexpr const char* kUnchosenFrame = "button_01_unchoosed.png";

    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    virtual int getID() const { return m_id; }
    virtual void setID(int id) { m_id = id; }

    void onEnter() override;
    void ccTouchEnded(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    bool onAssignCCBCustomProperty(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::extension::CCBValue* pCCBValue) override;
    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override {
        return false;
    }

private:
    void showStateFrame();

    bool m_selected = true;
    int m_id = -1;
};

class UDSelectBoxLoader : public ccbClassLoader<UDSelectBox, UDSelectBoxLoader, UDButtonLoader> {};
