// One queued alert message and the interface its sender is called back through. Header only, so
// the message pump and the entry screens can answer alerts without linking the window code.
#pragma once
#include <string>

#include "app/Lifeline.h"
#include "core/CCObject.h"

enum kAlertBtnType {
    kAlertBtnSure = 0,
    kAlertBtnCancel = 1,
};

class AlertViewDelegate;

struct AlertMsg {
    enum CallbackKind : signed char {
        kCallbackNone = 0,
        kCallbackDelegate = 1,
        kCallbackNotification = 2,
        kCallbackTarget = 3,
    };

    std::string text;  // rich-text markup
    bool hasCancel = true;
    AlertViewDelegate* delegate = nullptr;
    std::string notification;
    cocos2d::CCObject* target = nullptr;
    cocos2d::SEL_CallFunc selector = nullptr;
    int msgTag = -1;
    int msgType = -1;
    signed char callbackKind = kCallbackNone;
    int userData = 0;
    // Who answers (the delegate or the target), held by a reference that can tell: an answer
    // reaches it only while it lives and, for a window, while it is on the screen. Set by the queue.
    CallerRef<void> caller;
};

class AlertViewDelegate : public virtual Lifeline {
public:
    // Set by the alert queue: a delegate that goes away takes its queued messages with it, so no
    // answer ever reaches a freed object even when its owner forgot to withdraw them.
    static inline void (*s_delegateGone)(AlertViewDelegate*) = nullptr;

    virtual ~AlertViewDelegate() {
        if (s_delegateGone) s_delegateGone(this);
    }
    virtual void alertViewCallback(AlertMsg& msg, kAlertBtnType button) {}
};
