// A modal box that shows one long markup text, read from the layout "ccb/ccb/FullMsgDialog".
// Members: "close" (its button, calls closeMe) and "_msgContent" (the text box).
#pragma once
#include <string>

#include "app/Singleton.h"
#include "core/CCTouchDelegateProtocol.h"
#include "gfx/CCSprite.h"
#include "ext/CCStandardLoaders.h"
#include "ui/ccb/CcbObject.h"

namespace cocos2d {
class CCMenuItem;
}
class UDFormatText;

class FullMsgDialog : public ccbClass<FullMsgDialog, cocos2d::CCSprite>,
                      public cocos2d::CCTargetedTouchDelegate,
                      public once_singleton<FullMsgDialog> {
public:
    static constexpr int kTouchPriority = -150;
    static constexpr int kTextSize = 18;

    void setMsgInfo(const std::string& text);
    void closeMe();

    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override { return true; }

    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    cocos2d::SEL_MenuHandler onResolveCCBCCMenuItemSelector(cocos2d::CCObject* pTarget,
                                                            const char* pSelectorName) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;

    cocos2d::CCMenuItem* getClose() { return m_close; }
    UDFormatText* getMsgContent() { return m_msgContent; }

private:
    void closeClicked(cocos2d::CCObject* sender) { closeMe(); }

    cocos2d::CCMenuItem* m_close = nullptr;
    UDFormatText* m_msgContent = nullptr;
};

class FullMsgDialogLoader
    : public ccbClassLoader<FullMsgDialog, FullMsgDialogLoader, cocos2d::extension::CCSpriteLoader> {};
