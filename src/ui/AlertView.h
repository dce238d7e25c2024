// The modal message box shown over whatever scene runs. Messages queue and show one at a time;
// each answer calls its sender back (a delegate, a notification or a target's member function).
#pragma once
#include <string>
#include <type_traits>
#include <vector>

#include "app/Singleton.h"
#include "core/CCTouchDelegateProtocol.h"
#include "gfx/CCSprite.h"
#include "app/AlertMsg.h"

namespace cocos2d {
class CCLabelTTF;
class CCNode;
}  // namespace cocos2d
class UDButton;

// The box on screen: the "dialog.png" frame with its text, one or two buttons and an optional
// countdown. It takes every touch while it is up.
class AlertViewSprite : public cocos2d::CCSprite, public cocos2d::CCTargetedTouchDelegate {
public:
    static constexpr int kTouchPriority = -150;
    static constexpr int kTextTag = 100;
    static constexpr int kSureTag = 111;
    static constexpr int kSureTitleTag = 112;
    static constexpr int kCancelTag = 113;
    static constexpr int kCountdownTag = 114;

    static AlertViewSprite* create(const AlertMsg& msg);
    ~AlertViewSprite() override;

    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override { return true; }

    void addCountdown(int seconds);
    void setSureTitle(const char* title);
    // Leaves the scene without answering anybody (the queue was cleared).
    void removeSilently();

    UDButton* getSureButton() { return m_sure; }
    UDButton* getCancelButton() { return m_cancel; }
    cocos2d::CCLabelTTF* getCountdownLabel() { return m_countdown; }
    int getCountdownValue() const { return m_countdownValue; }
    bool isLeaving() const { return m_leaving; }

private:
    AlertViewSprite() = default;
    bool initWithMsg(const AlertMsg& msg);
    UDButton* makeButton(const char* frame, const char* titleKey, int tag, int titleTag);
    void lazyInitButtons(bool hasCancel);
    void buttonPressed(cocos2d::CCObject* sender);
    void countdownTick(float dt);

    UDButton* m_sure = nullptr;
    UDButton* m_cancel = nullptr;
    cocos2d::CCLabelTTF* m_countdown = nullptr;
    int m_countdownValue = 0;
    bool m_pressed = false;
    bool m_silent = false;
    bool m_leaving = false;
};

// How the windows above the toolkit follow the alerts; each installs its call when it comes up.
// An unset call does nothing.
struct AlertViewCompanions {
    void (*timedQuestionShown)() = nullptr;  // the battlefield sign-up list makes room for it
    void (*openStore)() = nullptr;           // the main page's store, from the shopping guide
};

class AlertView : public cocos2d::CCObject, public Utility::Singleton<AlertView> {
    friend class Utility::Singleton<AlertView>;

public:
    static inline AlertViewCompanions companions;

    ~AlertView() override;

    void show(AlertMsg& msg);
    void show(AlertMsg& msg, int seconds);
    void show(const char* text, AlertViewDelegate* delegate, bool hasCancel);
    void show(const char* text, const char* notification, bool hasCancel);
    template <class T>
    void show(const char* text, T* target, cocos2d::SEL_CallFunc selector, bool hasCancel) {
        showForTarget(text, target, CallerRef<void>(target), selector, hasCancel);
    }
    void show(const char* text);

    bool isRunning() const { return !m_queue.empty(); }
    void setSureBtnTitle(const char* title);
    void closeViewAndClearAllData();
    // The box's answer: 0 confirm, anything else cancel.
    void alert_view_sprite_callback(int button);

    // Withdraws every message that would call the object back (as a delegate or as a target).
    template <class T>
    void removeMsgsForDelegateOrTarget(T* object) {
        AlertViewDelegate* delegate = nullptr;
        cocos2d::CCObject* target = nullptr;
        if constexpr (std::is_base_of_v<AlertViewDelegate, T>) delegate = object;
        if constexpr (std::is_base_of_v<cocos2d::CCObject, T>) target = object;
        removeMsgsFor(delegate, target);
    }
    void removeMsgsFor(AlertViewDelegate* delegate, cocos2d::CCObject* target);

    // Read-back for callers and tests.
    const std::vector<AlertMsg>& queue() const { return m_queue; }
    AlertViewSprite* getBox() { return m_box; }

    // Called by the box itself.
    void boxDestroyed(AlertViewSprite* box);

private:
    AlertView();
    // Puts the front message on the running scene when no box is up; a scene that is being torn
    // down (not running) gets none: the next running scene shows it, with its countdown.
    void showFront(int seconds);
    void retryShow(float dt);
    void dispatch(AlertMsg& msg, int button);
    void showForTarget(const char* text, cocos2d::CCObject* target, CallerRef<void> caller,
                       cocos2d::SEL_CallFunc selector, bool hasCancel);

    std::vector<AlertMsg> m_queue;
    std::vector<unsigned> m_ids;  // parallel to m_queue, to find the answered entry again
    unsigned m_nextId = 1;
    AlertViewSprite* m_box = nullptr;  // not retained: the scene holds it, its destructor clears this
    bool m_retryArmed = false;
    unsigned m_heldId = 0;  // the front message kept back with a countdown (0: none)
    int m_heldSeconds = 0;
};

// Asks whether to open the store when the server says an item must be bought first; the confirm
// opens it through the main page's store button.
class GameAlert : public cocos2d::CCObject, public Utility::Singleton<GameAlert> {
    friend class Utility::Singleton<GameAlert>;

public:
    static constexpr const char* kShoppingNotification = "game_alert_shopping";

    ~GameAlert() override;
    void shoppingGuide(std::string text);

private:
    GameAlert();
    void openStore(cocos2d::CCObject* object);
};
