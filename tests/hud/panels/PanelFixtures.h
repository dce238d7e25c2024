// What the character-panel tests share: the role window opened as the player opens it.
#pragma once

#include "core/CCTouchSimulator.h"
#include "gfx/CCGLRenderer.h"
#include "hud/MainUIPage.h"
#include "hud/panels/RoleInfo.h"
#include "ui/UIHandle.h"
#include "ui/widgets/UDButton.h"
#include "ui/widgets/UDTabBar.h"

namespace panelstest {

inline cocos2d::CCPoint centreOf(cocos2d::CCNode* node) {
    const cocos2d::CCSize size = node->getContentSize();
    return node->convertToWorldSpace(cocos2d::CCPoint(size.width / 2, size.height / 2));
}

// Drawn in the last frame (drawn: the world's draw log), itself or a part of it (a label's
// letters, a bar's pieces).
template <class Drawn>
bool shows(cocos2d::CCNode* node, const Drawn& drawn) {
    if (!node) return false;
    if (const cocos2d::CCDrawRecord* record = drawn(node); record && record->isVisible()) return true;
    cocos2d::CCArray* children = node->getChildren();
    for (unsigned i = 0; children && i < children->count(); ++i) {
        if (shows(static_cast<cocos2d::CCNode*>(children->objectAtIndex(i)), drawn)) return true;
    }
    return false;
}

// Where a tap on the shipped page's hero head opens the role window: its picture, beside the buff row.
inline cocos2d::CCPoint roleWindowTapOn(MainUIPage* page) {
    auto* head = dynamic_cast<RoleInfo*>(page ? page->getHeroInfo() : nullptr);
    return head && head->getHeadProfile() ? centreOf(head->getHeadProfile()) : cocos2d::CCPoint(-1, -1);
}

// The open role window (null when none is open).
inline UDTabBar* roleWindow() {
    return dynamic_cast<UDTabBar*>(UIHandle::Instance()->getChildByTag(RoleInfo::kRoleWindowTag));
}

// The role window's page at the tab, after a tap on that tab.
template <class Page>
Page* roleWindowPage(cocos2d::CCTouchSimulator& touch, int tab) {
    UDTabBar* bar = roleWindow();
    if (!bar || !bar->getTabAtIndex(tab)) return nullptr;
    touch.tap(centreOf(bar->getTabAtIndex(tab)));
    return dynamic_cast<Page*>(bar->getCurNode());
}

}  // namespace panelstest
