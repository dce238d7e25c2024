// Team drop rolls: one roll tip per team-roll drop, at most two stacked at the bottom centre of
// the screen, the others waiting for a free place; rolls closed while the bag was full are set
// aside and offered again once the bag has room.
#pragma once
#include "app/Singleton.h"
#include "core/CCArray.h"

class RandomPickupTip;

class RandomPickupManager : public cocos2d::CCObject, public Utility::Singleton<RandomPickupManager> {
public:
    static constexpr int kMaxShown = 2;
    static constexpr float kFirstTipY = 105;
    static constexpr float kTipStep = 100;
    static constexpr float kMoveDownSeconds = 0.12f;
    static constexpr float kTimerInterval = 1;
    static constexpr int kRootKind = 1;

    RandomPickupManager();
    ~RandomPickupManager() override;

    // Sets a drop aside (retained) until the bag has room.
    void reserveDrop(cocos2d::CCObject* drop);
    // The bag has room again: reserved drops join the end of the waiting list and are offered.
    void checkResevrdItems();
    // A team-roll drop landed: a tip shows it when a place is free, else it waits (retained).
    void addRandomPickupTip(cocos2d::CCObject* drop);
    // Takes a shown tip off the screen; those above it move down and the next waiting drop comes in.
    void removeRandomPickupTip(RandomPickupTip* tip);
    // The drop left the map: it is forgotten wherever it waits, and its tip goes.
    void removeTipByDropItem(cocos2d::CCObject* drop);
    // Fills the free places from the waiting list.
    void moveDownEnd();
    // Every second: each shown tip counts down; a tip at 0 frees its drop for anyone.
    void updateTimers(float dt);
    // Leaving the map: every shown roll is given up, and all lists are emptied.
    void removeAllTip();
    // A tip left the scene some other way: it leaves the shown list.
    void forgetTip(RandomPickupTip* tip);

    cocos2d::CCArray* getShown() const { return m_shown; }
    cocos2d::CCArray* getWaiting() const { return m_waiting; }
    cocos2d::CCArray* getReserved() const { return m_reserved; }
    bool isTimerRunning() const { return m_timerRunning; }

private:
    RandomPickupTip* tipOf(cocos2d::CCObject* drop) const;
    void stopTimerIfIdle();

    cocos2d::CCArray* m_shown = nullptr;     // retained tips, from the bottom
    cocos2d::CCArray* m_waiting = nullptr;   // retained drops
    cocos2d::CCArray* m_reserved = nullptr;  // retained drops
    bool m_timerRunning = false;
};
