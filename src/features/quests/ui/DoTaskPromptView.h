// The prompt that names the next quest to a new player idling on a normal map; touching it runs
// the quest, and any touch closes it and restarts the quest manager's prompt clock.
#pragma once
#include <cstdint>

#include "app/Singleton.h"
#include "ext/CCNodeLoader.h"
#include "ui/UIHandle.h"
#include "ui/ccb/CcbObject.h"

class Task;
class UDFormatText;

class DoTaskPromptView : public ccbClass<DoTaskPromptView, cocos2d::CCNode>,
                         public once_singleton<DoTaskPromptView>,
                         public UIHandleTouchDelegate {
public:
    static constexpr const char* kClassName = "DoTaskPromptView";
    static constexpr const char* kFolder = "ccb/ccb";
    static constexpr int kFontSize = 25;

    // Null without a quest or when the layout cannot be read.
    static DoTaskPromptView* createWithTask(Task* task);
    void initWithTask(Task* task);

    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;
    bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;

    int32_t getTaskId() const { return m_taskId; }
    UDFormatText* getInfoView() const { return m_infoView; }

private:
    UDFormatText* m_infoView = nullptr;
    int32_t m_taskId = -1;
};

class DoTaskPromptViewLoader
    : public ccbClassLoader<DoTaskPromptView, DoTaskPromptViewLoader, cocos2d::extension::CCNodeLoader> {};
