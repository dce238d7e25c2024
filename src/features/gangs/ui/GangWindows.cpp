#include "features/gangs/ui/GangWindows.h"

#include "features/gangs/ui/Competition.h"
#include "features/gangs/ui/GangList.h"
#include "features/gangs/ui/MyGang.h"
#include "features/gangs/ui/MyGangMember.h"
#include "hud/HudWindows.h"

void registerGangWindows() {
    hud::registerWindow(MyGang::kClassName, []() -> cocos2d::CCNode* { return MyGang::createFromLayout(); });
    hud::registerWindow(Competition::kClassName, []() -> cocos2d::CCNode* { return Competition::createFromLayout(); });
    hud::registerWindow(GangList::kClassName, []() -> cocos2d::CCNode* { return GangList::createFromLayout(); });
    // The join-request notice button's window; one at a time.
    hud::registerWindow(MyGang_applyList::kClassName, []() -> cocos2d::CCNode* {
        return MyGang_applyList::singleton ? nullptr : MyGang_applyList::createFromLayout();
    });
}
