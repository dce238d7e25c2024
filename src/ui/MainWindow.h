// The frame that layouts put around window content: a title, a border line and a close button.
// Members: "_titleLabel", "_boundingLine" and "close" (whose click becomes closeClicked).
#pragma once
#include "ext/CCStandardLoaders.h"
#include "gfx/CCSprite.h"
#include "ui/ccb/CcbObject.h"

namespace cocos2d {
class CCLabelBMFont;
namespace extension {
class CCScale9Sprite;
}
}  // namespace cocos2d
class UDButton;

class MainWindow : public ccbClass<MainWindow, cocos2d::CCSprite> {
public:
    void setTitle(const char* title);
    void showBoundingLine(const bool& show);
    // Without a handler, closing closes every closable window.
    void setCloseCallfuncN(cocos2d::CCObject* target, cocos2d::SEL_CallFuncN selector);
    void closeClicked();

    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;

    cocos2d::CCLabelBMFont* getTitleLabel() { return m_titleLabel; }
    cocos2d::extension::CCScale9Sprite* getBoundingLine() { return m_boundingLine; }
    UDButton* getClose() { return m_close; }

private:
    cocos2d::CCLabelBMFont* m_titleLabel = nullptr;
    cocos2d::extension::CCScale9Sprite* m_boundingLine = nullptr;
    UDButton* m_close = nullptr;
    cocos2d::CCObject* m_closeTarget = nullptr;  // not retained: the window's owner
    cocos2d::SEL_CallFuncN m_closeSelector = nullptr;
};

class MainWindowLoader : public ccbClassLoader<MainWindow, MainWindowLoader, cocos2d::extension::CCSpriteLoader> {};
