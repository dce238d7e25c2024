#include "features/gangs/ui/GangWindows.h"

#include "features/gangs/ui/Competition.h"
#include "features/gangs/ui/GangList.h"
#include "features/gangs/ui/MyGang.h"
#include "features/gangs/ui/MyGangMember.h"
#include "hud/DynamicMenu.h"
#include "hud/HudWindows.h"

void registerGangWindows() {
    // The gang application button: the member page, then its join requests.
    DynamicMenu::checks().gangApplyOpened = [] {
        MyGang* gang = MyGang::singleton;
        if (!gang) return;
        gang->openSegByIndex(1);  // the member page
        if (MyGang_member* members = MyGang_member::singleton) members->openApplyView();
    };
    hud::registerWindow(MyGang::kClassName, []() -> cocos2d::CCNode* { return MyGang::createFromLayout(); });
    hud::registerWindow(Competition::kClassName, []() -> cocos2d::CCNode* { return Competition::createFromLayout(); });
    hud::registerWindow(GangList::kClassName, []() -> cocos2d::CCNode* { return GangList::createFromLayout(); });
}
