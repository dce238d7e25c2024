// The rope a pulling skill stretches from the caster's point to its target: ten joint sprites laid
// end to end, turned toward and stretched to the target every frame.
#pragma once
#include "core/CCNode.h"

class RapeEffect : public cocos2d::CCNode {
public:
    static constexpr const char* kJointTexture = "png/rapeJoint.png";
    static constexpr int kJoints = 10;
    static constexpr float kOverlap = 10;

    RapeEffect() = default;
    ~RapeEffect() override;

    // Null without a target.
    static RapeEffect* create(const cocos2d::CCPoint& casterPoint, cocos2d::CCNode* target, float heightOffset);
    bool init(const cocos2d::CCPoint& casterPoint, cocos2d::CCNode* target, float heightOffset);

    void onEnter() override;
    void update(float dt) override;

    cocos2d::CCNode* getTarget() const { return m_target; }
    void setTarget(cocos2d::CCNode* target);
    cocos2d::CCNode* getCaster() const { return m_caster; }
    void setCaster(cocos2d::CCNode* caster);
    float getLength() const { return m_length; }

private:
    cocos2d::CCNode* m_target = nullptr;
    cocos2d::CCNode* m_caster = nullptr;
    float m_heightOffset = 0;
    float m_length = 0;
};
