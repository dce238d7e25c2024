/*
 * Hands the HUD a maker function for each social window, keyed by class name, plus the maker of
 * the player menu, the unread mail check and the team board. Nothing is built during registration;
 * each maker runs when its window is asked for. The mail entry has two outcomes, chosen by the
 * static MailWrite::toWrite and MailWrite::pendingReceiver, which have to be set before that
 * window is opened.
 */
#include "features/social/SocialWindows.h"

#include "features/social/ChatFloatBox.h"
#include "features/social/MailBox.h"
#include "features/social/MailWrite.h"
#include "features/social/PlayerLists.h"
#include "features/social/PlayerMenu.h"
#include "features/social/RankList.h"
#include "features/social/RoleTitle.h"
#include "features/social/TeamBoard.h"
#include "features/social/TeamView.h"
#include "features/social/MailData.h"
#include "hud/DynamicMenu.h"
#include "hud/HudWindows.h"

void registerSocialWindows() {
    // The main page's chat float box.
    hud::registerWindow("ChatFloatBox", []() -> cocos2d::CCNode* { return ChatFloatBox::create(); });
    // The notice row asks again on each entry whether unread mail waits.
    DynamicMenu::checks().newMail = [] {
        // Asks only a mail store that already exists, so the check does not create one.
        if (MailData* mails = MailData::existing()) mails->checkNewMail();
    };
    hud::registerWindow(MailBox::kClassName, []() -> cocos2d::CCNode* {
        if (!MailWrite::toWrite) return MailBox::createFromLayout();
        // The player menu's mail entry: the writing window for its player.
        MailWrite::toWrite = false;
        MailWrite* write = MailWrite::createCCBNode();
        if (write) write->setReceiver(MailWrite::pendingReceiver);
        // Emptied after use, so a later request cannot pick up this receiver's name.
        MailWrite::pendingReceiver.clear();
        return write;
    });
    hud::registerWindow(MailWrite::kClassName, []() -> cocos2d::CCNode* { return MailWrite::createCCBNode(); });
    hud::registerWindow(TeamView::kClassName, []() -> cocos2d::CCNode* {
        // The loader has to be known before the layout is read, since the reader makes the root
        // node through it. The same holds for AroundPlayer below.
        registerLayoutClass<TeamViewLoader>(TeamView::kClassName);
        return ccb::readLayout(TeamView::kClassName, TeamView::kFolder);
    });
    hud::registerWindow(AroundPlayer::kClassName, []() -> cocos2d::CCNode* {
        registerLayoutClass<AroundPlayerLoader>(AroundPlayer::kClassName);
        return ccb::readLayout(AroundPlayer::kClassName, AroundPlayer::kFolder);
    });
    hud::registerWindow("FriendView", []() -> cocos2d::CCNode* { return FriendView::create(); });
    hud::registerWindow("BlackListView", []() -> cocos2d::CCNode* { return BlackListView::create(); });
    hud::registerWindow("TeamApplyView", []() -> cocos2d::CCNode* { return TeamApplyView::create(); });
    hud::registerPlayerMenu([](int32_t id, const std::string& name, int career, int level) -> cocos2d::CCNode* {
        return PlayerMenu::createMenu(id, name, career, level);
    });
    // The rank button opens nothing until the catalogue has its first group.
    hud::registerWindow(RankList::kClassName, []() -> cocos2d::CCNode* { return RankList::createWindow(); });
    hud::registerWindow(RoleTitle::kClassName, []() -> cocos2d::CCNode* { return RoleTitle::createPage(); });
    registerTeamBoard();
}
