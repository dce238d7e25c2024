// A modal box that shows one long markup text, read from the layout "ccb/ccb/FullMsgDialog".
// Members: "close" (its button, calls closeMe) and "_msgContent" (the text box).
#pragma once
#include <string>

#include "app/Singleton.h"
#include "core/CCTouchDelegateProtocol.h"
#include "gfx/CCSprite.h"
#include "ext/CCStandardLoaders.h"
#include "ui/ccb/CcbObject.h"

class UDButton;
class UDFormatText;

// Sprite, touch delegate and singleton in one object. It takes part in touch handling between
// onEnter and onExit.
class FullMsgDialog : public ccbClass<FullMsgDialog, cocos2d::CCSprite>,
                      public cocos2d::CCTargetedTouchDelegate,
                      public once_singleton<FullMsgDialog> {
public:
    // Lower numbers are asked first, so -150 comes before an ordinary CCMenu at -128. onNodeLoaded
    // gives the close button this same value.
    static constexpr int kTouchPriority = -150;
    static constexpr int kTextSize = 18;

    void setMsgInfo(const std::string& text);
    void closeMe();

    void onEnter() override;
    void onExit() override;
    // Claims a touch wherever it lands, inside the box or not; with the swallow flag set in
    // onEnter this is what makes the box modal.
    bool ccTouchBegan(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override { return true; }

    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;

    UDButton* getClose() { return m_close; }
    UDFormatText* getMsgContent() { return m_msgContent; }

private:
    // Both pointers are set while the layout loads and stay null if a node is absent or has the
    // wrong type.
    UDButton* m_close = nullptr;
    UDFormatText* m_msgContent = nullptr;
};

class FullMsgDialogLoader
    : public ccbClassLoader<FullMsgDialog, FullMsgDialogLoader, cocos2d::extension::CCSpriteLoader> {};
