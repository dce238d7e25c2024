#include "features/social/SocialWindows.h"

#include "features/social/MailBox.h"
#include "features/social/MailWrite.h"
#include "hud/HudWindows.h"

void registerSocialWindows() {
    hud::registerWindow(MailBox::kClassName, []() -> cocos2d::CCNode* { return MailBox::createFromLayout(); });
    hud::registerWindow(MailWrite::kClassName, []() -> cocos2d::CCNode* { return MailWrite::createCCBNode(); });
}
