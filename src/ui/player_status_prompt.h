// A status notice (level up, quest accepted or finished): one run of its layout's timeline with
// the status image, then it removes itself.
#pragma once
#include <string>

#include "ext/CCBAnimationManager.h"
#include "ext/CCNodeLoader.h"
#include "ui/ccb/CcbObject.h"

namespace cocos2d {
class CCSprite;
}

class player_status_prompt : public ccbClass<player_status_prompt, cocos2d::CCNode>,
                             public cocos2d::extension::CCBAnimationManagerDelegate {
public:
    static constexpr const char* kClassName = "player_status_prompt";
    static constexpr const char* kFolder = "ccb/ccb/";
    static constexpr int kRootZOrder = -1;
    static constexpr int kRootKind = 2;
    static constexpr int kRootTag = 5;
    static constexpr const char* kLevelUp = "tips_levelup.png";
    static constexpr const char* kQuestAccepted = "tips_accept_task.png";
    static constexpr const char* kQuestFinished = "tips_finished_task.png";

    // Reads the layout and shows the frame; nothing is shown when the frame is missing.
    static void show(const char* frameName);
    void show_name(const char* frameName);

    bool init() override { return true; }
    void completedAnimationSequenceNamed(const char* name) override;
    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    cocos2d::CCSprite* getStatusSprite() { return m_status; }

private:
    cocos2d::CCSprite* m_status = nullptr;
};

class player_status_promptLoader
    : public ccbClassLoader<player_status_prompt, player_status_promptLoader, cocos2d::extension::CCNodeLoader> {};
