#include "features/social/SocialWindows.h"

#include "features/social/MailBox.h"
#include "features/social/MailWrite.h"
#include "hud/HudWindows.h"

void registerSocialWindows() {
    hud::registerWindow(MailBox::kClassName, []() -> cocos2d::CCNode* {
        if (!MailWrite::toWrite) return MailBox::createFromLayout();
        // The player menu's mail entry: the writing window for its player.
        MailWrite* write = MailWrite::createCCBNode();
        if (write) write->setReceiver(MailWrite::pendingReceiver);
        return write;
    });
    hud::registerWindow(MailWrite::kClassName, []() -> cocos2d::CCNode* { return MailWrite::createCCBNode(); });
}
