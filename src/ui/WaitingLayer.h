// The full-screen waiting indicator shown while a request is on its way: a panel with a text and
// six dots that fill in turn. It takes every touch while up; an optional time limit ends in the
// server-busy alert, and answering that alert during login goes back to the login view.
#pragma once
#include <string>

#include "core/CCLayer.h"
#include "app/AlertMsg.h"

namespace cocos2d {
class CCLabelTTF;
}

class WaitingLayer : public cocos2d::CCLayer, public AlertViewDelegate {
public:
    static constexpr int kTouchPriority = -150;
    static constexpr int kDotCount = 6;
    static constexpr float kDotInterval = 0.3f;

    // The one layer, made on first use and kept for the program's life.
    static WaitingLayer* instance();
    // The layer when it has been made; never makes it.
    static WaitingLayer* existing();
    // Drops the layer (program end, tests).
    static void purgeInstance();

    // An empty text shows the "wait" string; a negative time-out means no time limit.
    void show(const char* text, float timeout);
    void hide();
    void alertViewCallback(AlertMsg& msg, kAlertBtnType button) override;
    // Who answers the busy question: the layer hides as it asks, and a window off the screen
    // hears no answer, so a program-long object takes it and hands it to the layer.
    static AlertViewDelegate* busyAnswerer();

    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override { return true; }

    cocos2d::CCLabelTTF* getLabel() { return m_label; }
    cocos2d::CCNode* getDots() { return m_dots; }
    static int dotCounter();

    // What the time-out's answer does during login: the entry screens plug in the way back to
    // the login view; tests plug in their own. Without one the answer only logs.
    static void setLoginRoute(void (*backToLogin)());

private:
    WaitingLayer() = default;
    ~WaitingLayer() override;
    void updateDots(float dt);
    void timedOut(float dt);
    void stopTimers();

    cocos2d::CCLabelTTF* m_label = nullptr;
    cocos2d::CCNode* m_dots = nullptr;
};
