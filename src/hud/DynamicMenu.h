// The main screen's notice-button row: one button per notice kind while that notice stands
// (bag full, mail, equipment repair, team and gang applications). The row is open from its
// entry to its exit; stores add and remove their buttons only while it is.
#pragma once
#include <algorithm>
#include <vector>

#include "core/CCNode.h"

enum kDynamicMenuType : int {
    kDynamicMenuBagFull = 0,
    kDynamicMenuMail = 1,
    kDynamicMenuRepair = 2,
    kDynamicMenuTeamApply = 3,
    kDynamicMenuTarget = 4,
    kDynamicMenuGangApply = 5,
    kDynamicMenuTransfer = 6,
};

class DynamicMenu : public cocos2d::CCNode {
public:
    static inline DynamicMenu* openedView = nullptr;

    CREATE_FUNC(DynamicMenu)
    ~DynamicMenu() override {
        if (openedView == this) openedView = nullptr;
    }
    void onEnter() override {
        cocos2d::CCNode::onEnter();
        openedView = this;
    }
    void onExit() override {
        if (openedView == this) openedView = nullptr;
        cocos2d::CCNode::onExit();
    }

    // A kind shows once however often it is added; kinds keep the order they came in.
    void addButton(int kind) {
        if (!hasButton(kind)) m_kinds.push_back(kind);
    }
    void removeButton(int kind) { m_kinds.erase(std::remove(m_kinds.begin(), m_kinds.end(), kind), m_kinds.end()); }
    bool hasButton(int kind) const { return std::find(m_kinds.begin(), m_kinds.end(), kind) != m_kinds.end(); }
    const std::vector<int>& getButtonKinds() const { return m_kinds; }

    // Short-guide marks by bit number (skills, pets, forging).
    void addShortGuideBit(int bit) {
        if (bit >= 0 && bit < 32) m_guideBits |= 1u << bit;
    }
    void removeShortGuideBit(int bit) {
        if (bit >= 0 && bit < 32) m_guideBits &= ~(1u << bit);
    }
    bool hasShortGuideBit(int bit) const { return bit >= 0 && bit < 32 && (m_guideBits & (1u << bit)) != 0; }

private:
    std::vector<int> m_kinds;
    unsigned m_guideBits = 0;
};
