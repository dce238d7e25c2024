// The animated wing a player may wear, read from "ccb/ccb/wing<id>"; it plays the timeline of the
// direction the player faces. TaskFlag, the quest mark over an NPC's plate, is read the same way.
#pragma once
#include "ext/CCBAnimationManager.h"
#include "ext/CCNodeLoader.h"
#include "gfx/CCSprite.h"
#include "ui/ccb/CcbObject.h"

class Wing : public ccbClass<Wing, cocos2d::CCNode>, public CCBAnimationManagerAssigner {
public:
    static constexpr const char* kClassName = "Wing";
    static constexpr const char* kLayoutFolder = "ccb/ccb";
    static constexpr const char* kImageMember = "_imgNode";
    static constexpr int kNoDirection = 8;
    // Facing down the wing goes behind the figure.
    static constexpr int kBehindZ = -2;

    // Null for ids below 1 and for a missing or broken layout.
    static Wing* create(int id);
    static Wing* create() { return ccbClass<Wing, cocos2d::CCNode>::create(); }

    int getWingId() const { return m_wingId; }
    int getDirection() const { return m_direction; }
    // Directions 0 to 3 play "up", "down", "left" or "right"; others are logged and ignored.
    void setDirection(int direction);
    cocos2d::CCSprite* getImageNode() const { return m_imgNode; }

    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;

private:
    int m_wingId = 0;
    int m_direction = kNoDirection;
    cocos2d::CCSprite* m_imgNode = nullptr;
};

class WingLoader : public ccbClassLoader<Wing, WingLoader, cocos2d::extension::CCNodeLoader> {};

class TaskFlag : public ccbClass<TaskFlag, cocos2d::CCNode>, public CCBAnimationManagerAssigner {
public:
    static constexpr const char* kClassName = "TaskFlag";
    static constexpr const char* kLayoutFolder = "ccb/ccb";

    // Null for a missing or broken layout.
    static TaskFlag* createFlag();
    static TaskFlag* create() { return ccbClass<TaskFlag, cocos2d::CCNode>::create(); }
    // States 1 to 6 play their timeline; others change nothing.
    void setState(int state);
    int getState() const { return m_state; }
    static const char* sequenceFor(int state);

private:
    int m_state = 0;
};

class TaskFlagLoader : public ccbClassLoader<TaskFlag, TaskFlagLoader, cocos2d::extension::CCNodeLoader> {};

// The effect over the hero's plate while it walks a cross-map route.
class AutoFindWayEffect : public ccbClass<AutoFindWayEffect, cocos2d::CCNode>, public CCBAnimationManagerAssigner {
public:
    static constexpr const char* kClassName = "AutoFindWayEffect";
    static constexpr const char* kLayoutFolder = "ccb/ccb";
    // Null for a missing or broken layout.
    static AutoFindWayEffect* createEffect();
    static AutoFindWayEffect* create() { return ccbClass<AutoFindWayEffect, cocos2d::CCNode>::create(); }
};

class AutoFindWayEffectLoader
    : public ccbClassLoader<AutoFindWayEffect, AutoFindWayEffectLoader, cocos2d::extension::CCNodeLoader> {};
