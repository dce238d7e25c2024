// The small panel the target head shows for a touched monster: its life, its attack kind and its
// properties two to a line, for five seconds.
#pragma once
#include <string>

#include "app/Singleton.h"
#include "core/CCNode.h"

class MonsterInfoTip : public cocos2d::CCNode, public once_singleton<MonsterInfoTip> {
public:
    static constexpr float kWidth = 192;
    static constexpr float kHeight = 100;
    static constexpr float kLifeMaxWidth = 165;
    static constexpr float kLifeSeconds = 5;
    static constexpr int kPropertyCount = 7;
    static constexpr const char* kLineBreak = "<|c>";

    static MonsterInfoTip* create(int life, int maxLife, unsigned char propMask);
    bool init(int life, int maxLife, unsigned char propMask);
    void initPropMark(unsigned char propMask);
    // The markup the property lines are laid out from.
    static std::string propMarkup(unsigned char propMask);

    void onEnter() override;
    void onExit() override;

    cocos2d::CCNode* getLifeLabel() { return m_lifeLabel; }
    cocos2d::CCNode* getPropNode() { return m_propNode; }

private:
    cocos2d::CCNode* m_lifeLabel = nullptr;
    cocos2d::CCNode* m_propNode = nullptr;
};
