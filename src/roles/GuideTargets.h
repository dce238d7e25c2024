// What the tutorial's step routines read of the skill-learning panel and its tips (the other
// windows' parts are in the quests' guide windows). Each interface is its own single-instance
// slot: the routines find the open panel by it.
#pragma once
#include "app/Singleton.h"
#include "core/CCNode.h"

namespace guide {

class NewSkillView : public once_singleton<NewSkillView> {
public:
    virtual ~NewSkillView() = default;
    // The cell at that index of its cell list.
    virtual cocos2d::CCNode* getSkillCell(int index) = 0;
    virtual cocos2d::CCNode* getCloseBtn() = 0;
};

// The skill tips; posted as the target click once its learn button sent its request.
class NewSkillViewTips : public once_singleton<NewSkillViewTips> {
public:
    virtual ~NewSkillViewTips() = default;
    virtual cocos2d::CCNode* getLearnBtn() = 0;
};

}  // namespace guide
