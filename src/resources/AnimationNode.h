// A node that shows the animation fitting its current state and switches by itself when the
// state changes, loading the sheets it needs in the background first. NormalAniNode plays NPC,
// monster and object animations; AvatarAniNode composes a player's figure from parts.
#pragma once
#include <cstdint>
#include <vector>

#include "core/CCNode.h"
#include "resources/CBAnimationManager.h"

namespace cocos2d {
class CCDictionary;
}
class CBAnimation;

class AnimationNode : public cocos2d::CCNode, public CBMappingObject {
public:
    static constexpr const char* kAniLoaded = "aniLoaded";

    AnimationNode();
    ~AnimationNode() override;

    virtual int getAnimationId() = 0;
    virtual CBAnimation* createAnimation(int id) = 0;
    virtual void playAnimation(CBAnimation* animation);
    virtual void loadAnimation(int id) {}
    virtual void resourceLoaded(cocos2d::CCObject* object);

    void onEnter() override;
    void onExit() override;
    // The state check runs every frame the node is drawn.
    void draw() override;

    // Forgets the current id and every cached animation, then starts again.
    void changeAnimation();
    void doAnimation();

    int getCurrentAnimationId() const { return m_currentId; }
    int getPendingKey() const { return m_pendingKey; }
    CBAnimation* cachedAnimation(int id) const;
    unsigned cachedAnimationCount() const;

protected:
    void observeLoads();
    void stopObservingLoads();
    // Stops actions, removes children and runs the animation on this node.
    void runOnSelf(CBAnimation* animation);

    int m_pendingKey = -1;
    int m_currentId = -1;
    cocos2d::CCDictionary* m_cache;
};

class NormalAniNode : public AnimationNode {
public:
    static NormalAniNode* create(int8_t monsterType, int8_t state, int8_t direction);

    virtual int8_t getMonsterType() const { return m_monsterType; }
    virtual void setMonsterType(int8_t v) { m_monsterType = v; }
    virtual int8_t getState() const { return m_state; }
    virtual void setState(int8_t v) { m_state = v; }
    virtual int8_t getDirection() const { return m_direction; }
    virtual void setDirection(int8_t v) { m_direction = v; }

    int getAnimationId() override;
    CBAnimation* createAnimation(int id) override;
    void playAnimation(CBAnimation* animation) override;
    void resourceLoaded(cocos2d::CCObject* object) override;
    int getMappingFieldValue(int i) override;
    int getMappingID() override { return 1; }

private:
    int8_t m_monsterType = 0;
    int8_t m_state = 0;
    int8_t m_direction = 0;
};

class AvatarAniNode : public AnimationNode {
public:
    static AvatarAniNode* create(int8_t career, int8_t sex, int8_t horse, int8_t state, int8_t direction,
                                 const std::vector<uint8_t>& parts);

    virtual int8_t getCareer() const { return m_career; }
    virtual void setCareer(int8_t v) { m_career = v; }
    virtual int8_t getSex() const { return m_sex; }
    virtual void setSex(int8_t v) { m_sex = v; }
    virtual int8_t getHorse() const { return m_horse; }
    virtual void setHorse(int8_t v) { m_horse = v; }
    virtual int8_t getState() const { return m_state; }
    virtual void setState(int8_t v) { m_state = v; }
    virtual int8_t getDirection() const { return m_direction; }
    virtual void setDirection(int8_t v) { m_direction = v; }

    void setAvatar(const std::vector<uint8_t>& parts);
    const std::vector<uint8_t>& getParts() const { return m_parts; }

    int getAnimationId() override;
    CBAnimation* createAnimation(int id) override;
    void loadAnimation(int id) override;
    void playAnimation(CBAnimation* animation) override;
    void resourceLoaded(cocos2d::CCObject* object) override;
    int getMappingFieldValue(int i) override;
    int getMappingID() override { return 0; }

private:
    const int8_t* slotMap() const;

    int8_t m_career = 0;
    int8_t m_sex = 0;
    int8_t m_horse = 0;
    int8_t m_state = 0;
    int8_t m_direction = 0;
    std::vector<uint8_t> m_parts;
};
