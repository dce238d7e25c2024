#include "features/gangs/ui/GangWindows.h"

#include "features/gangs/ui/Competition.h"
#include "features/gangs/ui/GangList.h"
#include "features/gangs/ui/MyGang.h"
#include "features/gangs/ui/MyGangMember.h"
#include "hud/DynamicMenu.h"
#include "hud/HudWindows.h"
#include "hud/MainMenuPage.h"
#include "ui/UICenter.h"

namespace {
constexpr int kGangWindowType = 31;
constexpr int kDefaultGangPage = 4;

MyGang* openGangWindow() {
    MyGang* gang = MyGang::singleton;
    return gang && gang->isRunning() ? gang : nullptr;
}

// Window type 31: an open gang window switches to its default page in place; otherwise the main
// menu's gang view opens (the gang list when the hero has no gang) on the page asked for.
void openGang(int segment) {
    MainMenuPage* menu = MainMenuPage::openedView;
    if (ganglayout::heroGangName().empty()) {
        if (menu) menu->openViewForType(kViewGang, 0);
        return;
    }
    if (MyGang* gang = openGangWindow()) {
        gang->openSegByIndex(kDefaultGangPage);
        return;
    }
    if (!menu) return;
    menu->openViewForType(kViewGang, 0);
    if (MyGang* gang = openGangWindow()) gang->openSegByIndex(segment == -1 ? kDefaultGangPage : segment);
}

bool gangWindowOpen() { return openGangWindow() != nullptr; }
}  // namespace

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
    UICenter::registerWindow(kGangWindowType, &openGang, &gangWindowOpen);
}
