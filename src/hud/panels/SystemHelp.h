// The shared help window of the features: opened with a help id, it shows that entry of the help
// file as rich text, scrolling when the text is taller than its area. Features that only need the
// text ask getHelpContent.
#pragma once
#include <string>

#include "app/Singleton.h"
#include "core/CCTouchDelegateProtocol.h"
#include "ext/CCStandardLoaders.h"
#include "gfx/CCSprite.h"
#include "ui/ccb/CcbObject.h"

class UDButton;

class SystemHelp : public ccbClass<SystemHelp, cocos2d::CCSprite>,
                   public once_singleton<SystemHelp>,
                   public cocos2d::CCTargetedTouchDelegate {
public:
    static constexpr const char* kClassName = "SystemHelp";
    static constexpr const char* kFolder = "ccb/ccb/";
    static constexpr int kHelpConfig = 7;
    static constexpr float kIndicatorGap = 8;

    void showHelpId(int id);
    static std::string getHelpContent(int id);
    void setHelpInfo(const std::string& title, const std::string& content);
    void menuCallBack();
    // The help file's lookup in its text: the first entry with that id, false when none.
    static bool findEntryIn(const std::string& helpText, int id, std::string& title, std::string& content);
    cocos2d::CCNode* getHelpContentNode() { return m_helpContent; }

    bool ccTouchBegan(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override { return true; }
    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;

private:
    // The first entry of the help file with that id: title and content, both empty when missing.
    static bool findEntry(int id, std::string& title, std::string& content);

    UDButton* m_close = nullptr;
    cocos2d::CCNode* m_helpContent = nullptr;
};

class SystemHelpLoader : public ccbClassLoader<SystemHelp, SystemHelpLoader, cocos2d::extension::CCSpriteLoader> {};
