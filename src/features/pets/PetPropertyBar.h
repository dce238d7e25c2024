// A value row for layout files: the lowest and highest value, the current value with its bonus, and
// a bar proportional to where the value sits between the two ends.
#pragma once
#include "ext/CCStandardLoaders.h"
#include "gfx/CCSprite.h"
#include "ui/ccb/CcbObject.h"

namespace cocos2d::extension {
class CCScale9Sprite;
}  // namespace cocos2d::extension

class StrokeLabel;

class PetPropertyBar : public ccbClass<PetPropertyBar, cocos2d::CCSprite> {
public:
    static constexpr const char* kClassName = "PetPropertyBar";
    static constexpr const char* kMissingMember = "jni/../../Classes_build/PetPropertyBar";
    // A bar that shows anything is never thinner than this, so a small value stays visible.
    static constexpr float kMinBarWidth = 15.0f;

    void initWithData(int min, int max, int a, int b);

    StrokeLabel* getMinValue() const { return m_minValue; }
    StrokeLabel* getMaxValue() const { return m_maxValue; }
    StrokeLabel* getAValue() const { return m_aValue; }
    StrokeLabel* getBValue() const { return m_bValue; }
    cocos2d::extension::CCScale9Sprite* getBar() const { return m_bar; }

    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;

private:
    StrokeLabel* m_minValue = nullptr;
    StrokeLabel* m_maxValue = nullptr;
    StrokeLabel* m_aValue = nullptr;
    StrokeLabel* m_bValue = nullptr;
    cocos2d::extension::CCScale9Sprite* m_bar = nullptr;
};

class PetPropertyBarLoader
    : public ccbClassLoader<PetPropertyBar, PetPropertyBarLoader, cocos2d::extension::CCSpriteLoader> {};
