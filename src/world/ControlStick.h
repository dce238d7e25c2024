// The virtual joystick the player walks the hero with. Invisible until a finger that went down on
// free ground has moved 30 points; then it shows where the finger went down, its knob follows the
// finger within 60 points, and every 0.2 s it hands the knob's direction to the hero's movement
// manager when that direction turned by more than 10 degrees.
#pragma once
#include "core/CCTouchDelegateProtocol.h"
#include "gfx/CCSprite.h"

class Hero;
class MoveManager;

class ControlStick : public cocos2d::CCSprite, public cocos2d::CCTargetedTouchDelegate {
public:
    static constexpr const char* kBaseFrame = "stick_bg.png";
    static constexpr const char* kKnobFrame = "stick_btn.png";
    // After every window and button, just before the scene's own handler (7).
    static constexpr int kTouchPriority = 6;
    static constexpr float kStartDistance = 30;
    static constexpr float kKnobRadius = 60;
    static constexpr float kCheckInterval = 0.2f;
    static constexpr float kTurnThreshold = 10;
    static constexpr float kNoAngle = 10000;
    static constexpr float kDegreesPerRadian = 57.29578f;

    enum State : signed char { kMoving = 0, kIdle = 1, kPaused = 2 };

    static ControlStick* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;

    virtual signed char getState() const { return m_state; }
    virtual void setState(const signed char& state) { m_state = state; }
    bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    void ccTouchMoved(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    void ccTouchEnded(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    void ccTouchCancelled(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;

    void setTarget(Hero* hero);
    void show(bool visible);
    bool isShown() { return getOpacity() != 0; }
    void setSwallow(const bool& swallow);
    void showAndStart(float unused);
    void stopScheduleStart();
    void start();
    void stop();
    void pause();
    void resume();
    void setDelta(const cocos2d::CCPoint& delta) { m_delta = delta; }
    void checkLocation(float dt);

    cocos2d::CCSprite* getKnob() const { return m_knob; }
    const cocos2d::CCPoint& getDelta() const { return m_delta; }
    const cocos2d::CCPoint& getCentre() const { return m_centre; }
    float getLastAngle() const { return m_lastAngle; }
    bool isPending() const { return m_pending; }
    bool isScheduled() const { return m_scheduled; }

private:
    cocos2d::CCPoint touchInParent(cocos2d::CCTouch* touch);

    cocos2d::CCSprite* m_knob = nullptr;
    Hero* m_hero = nullptr;
    MoveManager* m_moveManager = nullptr;
    cocos2d::CCPoint m_centre;
    cocos2d::CCPoint m_delta;
    float m_lastAngle = kNoAngle;
    signed char m_state = kIdle;
    bool m_pending = false;
    bool m_scheduled = false;
};
