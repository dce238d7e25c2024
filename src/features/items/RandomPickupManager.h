// Team drop rolls: the drops waiting for a roll tip, and those set aside while the bag was full,
// offered again once the bag has room. The roll tips themselves come with the roll window, so a
// drop offered for a roll only waits here until then.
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
    // A team-roll drop landed: it waits (retained) for its roll tip.
    void addRandomPickupTip(cocos2d::CCObject* drop);
    // The drop left the map: it is forgotten wherever it waits.
    void removeTipByDropItem(cocos2d::CCObject* drop);

    cocos2d::CCArray* getWaiting() const { return m_waiting; }
    cocos2d::CCArray* getReserved() const { return m_reserved; }

private:
    cocos2d::CCArray* m_waiting = nullptr;   // retained
    cocos2d::CCArray* m_reserved = nullptr;  // retained
};
