// Speed-based moves that can be retargeted while running (the hero walking a path, the map
// camera), and a follow with an offset inside a boundary (the map following the hero).
#pragma once
#include "core/CCAction.h"
#include "core/CCActionInterval.h"

class UDMoveToDelegate {
public:
    virtual ~UDMoveToDelegate() = default;
    // Once per arrival, from the action manager's isDone poll.
    virtual void endOfMoveToCallback(cocos2d::CCNode* node) {}
};

class UDMoveTo : public cocos2d::CCMoveTo {
public:
    static UDMoveTo* create(float duration, const cocos2d::CCPoint& position);

    void setDelegate(UDMoveToDelegate* delegate) { m_delegate = delegate; }
    UDMoveToDelegate* getDelegate() const { return m_delegate; }
    float getSpeed() const { return m_speed; }
    const cocos2d::CCPoint& getEndPosition() const { return m_endPosition; }

    // A new end point; duration 0 keeps the speed. Runs the action again when it had finished.
    void reset(const cocos2d::CCPoint& position, float duration);
    void resetSpeed(float speed);
    // Lands on the end point at the next step.
    void stopMove();

    cocos2d::CCObject* copyWithZone(cocos2d::CCZone* pZone) override;
    void step(float dt) override;
    void stop() override;
    bool isDone() override;
    void startWithTarget(cocos2d::CCNode* pTarget) override;

private:
    UDMoveToDelegate* m_delegate = nullptr;
    bool m_done = false;
    float m_speed = 0;
};

class UDFollow : public cocos2d::CCFollow {
public:
    // Null when the engine refuses the boundary.
    static UDFollow* create(cocos2d::CCNode* followedNode, const cocos2d::CCRect& boundary,
                            const cocos2d::CCPoint& offset);
    void setOffset(const cocos2d::CCPoint& offset) { m_offset = offset; }
    const cocos2d::CCPoint& getOffset() const { return m_offset; }
    void step(float dt) override;

private:
    cocos2d::CCPoint m_offset;
};
