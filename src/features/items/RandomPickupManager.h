// Team drop rolls: the drops waiting for a roll tip, and those set aside while the bag was full,
// offered again once the bag has room. The roll tips themselves come with the roll window.
#pragma once
#include "app/Singleton.h"
#include "core/CCArray.h"

class RandomPickupManager : public Utility::Singleton<RandomPickupManager> {
public:
    RandomPickupManager();
    ~RandomPickupManager() override;

    // Sets a drop aside (retained) until the bag has room.
    void reserveDrop(cocos2d::CCObject* drop);
    // The bag has room again: reserved drops join the end of the waiting list.
    void checkResevrdItems();

    cocos2d::CCArray* getWaiting() const { return m_waiting; }
    cocos2d::CCArray* getReserved() const { return m_reserved; }

private:
    cocos2d::CCArray* m_waiting = nullptr;   // retained
    cocos2d::CCArray* m_reserved = nullptr;  // retained
};
