// Gang pages into the gang store, the hero's own gang standing, the arena's fight answers, and the
// skill panels (the hero's skills into the skill centre, the gang's into the gang store).
#include "net/handlers/MessageHandler.h"

#include "core/ccMacros.h"
#include "features/gangs/GangDataManager.h"
#include "features/gangs/ui/Competition.h"
#include "features/gangs/ui/GangList.h"
#include "features/gangs/ui/MyGang.h"
#include "features/gangs/ui/MyGangMember.h"
#include "hud/DynamicMenu.h"
#include "hud/MainMenuPage.h"
#include "hud/MainUIPage.h"
#include "roles/Hero.h"
#include "roles/SkillCenter.h"
#include "ui/AlertView.h"
#include "ui/UIHandle.h"

namespace {
// The panel number in the skill answer picks the owner of the skills; a number other than these
// two is ignored.
constexpr int16_t kHeroSkillPanel = 0;
constexpr int16_t kGangSkillPanel = 1;
constexpr int8_t kApplyAccepted = 1;
constexpr int8_t kApplyMembersChanged = 2;
constexpr int8_t kApplyListAskAgain = 1;
constexpr int8_t kApplyListData = 0;
constexpr int8_t kApplyListNotice = 2;
constexpr int kGangApplyButton = 5;
constexpr int8_t kMemberInfoSet = 0;
constexpr int8_t kMemberInfoChanged = 1;
constexpr int8_t kMemberInfoRemoved = 2;
constexpr int8_t kFightAccepted = 1;
constexpr int8_t kRecordFightEnded = 1;
} // namespace

void MessageHandler::handle_SEND_GANG_BATTLE_SIGNUP_LIST_REQ(std::vector<std::unique_ptr<GangBattlePassport>>&,
                                                             std::vector<int32_t>&, std::vector<std::string>&) {}

void MessageHandler::handle_SEND_GANG_BATTLE_SCORE_LIST_REQ(std::vector<std::unique_ptr<GangBattlePassport>>&,
                                                            std::vector<int32_t>&, std::vector<int32_t>&,
                                                            std::vector<std::string>&) {}

void MessageHandler::handle_GANG1_BUTTON_RES() {}

void MessageHandler::handle_GET_GANG1_LIST_RES(int32_t firstValue, int32_t secondValue,
                                               std::vector<std::unique_ptr<GangPojo>>& gangs, const std::string& flags)
{
    // The flags arrive as a string but are really one small number per character. Copying by
    // iterators keeps the full length, so characters 1, 0, 1 become three entries even though the
    // middle one would end a C string.
    GangDataManager::Instance()->addGangData(gangs, std::vector<int8_t>(flags.begin(), flags.end()), firstValue, secondValue);
}

void MessageHandler::handle_CREATE_GANG1_RES(int8_t result, const std::string& text)
{
    // Zero is the refusal here, unlike the enemy list answer where zero is success. The create
    // dialog is left open.
    if (result == 0) {
        return;
    }
    std::string name;
    // The name comes from the dialog the player typed it into, and it is read before closeView
    // because the dialog need not outlive that call. With no dialog open the name stays empty.
    if (GangCreate* dialog = GangCreate::singleton) {
        name = dialog->getGangName();
        dialog->closeView();
    }
    Hero* hero = Hero::Instance();
    if (hero == nullptr) {
        return;
    }
    // A gang name the hero already has wins over the typed one. If both are empty, the second
    // check stops here and no gang window is opened.
    if (hero->getInfo()->getGangName().empty()) {
        hero->getInfo()->setGangName(name);
    }
    if (hero->getInfo()->getGangName().empty()) {
        return;
    }
    // A gang window that is already open only turns to its first segment; the main menu page opens
    // one only when there is none. With neither open, just the hero's gang name has changed.
    if (MyGang* window = MyGang::singleton) {
        window->openSegByIndex(0);
    } else if (MainMenuPage* menu = MainMenuPage::openedView) {
        menu->openViewForType(kViewGang, 0);
    }
}

void MessageHandler::handle_GET_GANG1_MEMBER_LIST_RES(int32_t firstValue, int32_t secondValue,
                                                      std::vector<std::unique_ptr<GangMemberPojo>>& members)
{
    GangDataManager::Instance()->addMemberData(firstValue, secondValue, members);
}

void MessageHandler::handle_APPLY_JOIN_GANG1_RES(const std::string& gangName, int8_t state)
{
    // State 1 marks the named gang in the store as applied for. State 2 concerns the member list
    // and does not use gangName.
    if (state == kApplyAccepted) {
        GangDataManager::Instance()->applyStatuChange(gangName, kApplyAccepted);
    } else if (state == kApplyMembersChanged) {
        // The page number on show is asked for again, so the player stays on the same page. With
        // the member page closed nothing is sent.
        if (MyGang_member* page = MyGang_member::singleton) MyGang_member::requestMemberListByPage(page->getPage());
    }
}

void MessageHandler::handle_GET_GANG1_APPLY_LIST_RES(int8_t operation, int32_t firstValue, int32_t secondValue,
                                                     std::vector<std::unique_ptr<JoinRequest>>& requests)
{
    // One message serves three purposes: 0 carries the rows themselves, 1 only tells the client to
    // ask again, and 2 only raises a button. The two values and the requests are read for 0 alone.
    if (operation == kApplyListData) {
        GangDataManager::Instance()->addApplyData(firstValue, secondValue, requests);
    } else if (operation == kApplyListAskAgain) {
        if (MyGang_applyList* window = MyGang_applyList::singleton) MyGang_applyList::requestApplyListByPage(window->getPage());
    } else if (operation == kApplyListNotice) {
        // The notice is not stored: if the dynamic menu is closed when it arrives, no button is
        // added.
        if (DynamicMenu* menu = DynamicMenu::openedView) {
            menu->addButton(kGangApplyButton);
        }
    }
}

// The same message reports changes to the hero and to other gang members, and playerId decides
// which. The hero's figures are written directly, while another member's are fetched again with
// the page that shows them.
void MessageHandler::handle_GET_GANG1_MEMBER_INFO_RES(int8_t operation, int32_t playerId, int32_t build,
                                                      int32_t helpTribute, int32_t post)
{
    Hero* hero = Hero::Instance();
    if (hero == nullptr) {
        return;
    }
    if (hero->getId() != playerId) {
        // Another member changed: the member page shows its page again.
        MyGang_member* page = MyGang_member::singleton;
        // Operation 0 for another member asks for nothing; only a change or a removal makes the
        // page out of date.
        if (page && (operation == kMemberInfoChanged || operation == kMemberInfoRemoved)) {
            MyGang_member::requestMemberListByPage(page->getPage());
        }
        return;
    }
    // Both operations overwrite all three figures, so the message has to carry full values and not
    // differences.
    if (operation == kMemberInfoSet || operation == kMemberInfoChanged) {
        hero->setGangBuild(build);
        hero->setGangHelptribute(helpTribute);
        hero->setGangPost(post);
    } else if (operation == kMemberInfoRemoved && MyGang::singleton) {
        // The hero left the gang: the gang tab turns to the gang list.
        if (MainMenuPage* menu = MainMenuPage::openedView) menu->openViewForType(kViewGang, 1);
    }
}

void MessageHandler::handle_WANT_COMPETITION_FIGHT_RES(int8_t result, const std::string& text)
{
    if (result == kFightAccepted) {
        // The open views are closed before the main page is switched to its competition look. The
        // matching switch back, with false, is in handle_QUERY_COMPETITION_RECORD_RES.
        UIHandle::Instance()->closeViews();
        if (MainUIPage* page = MainUIPage::existing()) {
            page->handleNodesForCompetition(true);
        }
    } else if (!text.empty()) {
        // A refusal without text is silent.
        AlertView::Instance()->show(text.c_str());
    }
}

// Serves two uses of the same records: for kind 1 a fight has just ended and its result pops up,
// for other kinds the whole list goes to the report panel if that is open.
void MessageHandler::handle_QUERY_COMPETITION_RECORD_RES(int8_t kind, std::vector<std::unique_ptr<PlayerCompetitionRecordPojo>>& records)
{
    // This has to come first, because records.front() below needs at least one record.
    if (records.empty()) {
        return;
    }
    if (kind != kRecordFightEnded) {
        if (CompetitionReport* panel = CompetitionReport::singleton) panel->showReport(records);
        return;
    }
    if (MainUIPage* page = MainUIPage::existing()) {
        page->handleNodesForCompetition(false);
    }
    // The result of the fight before goes; this one's shows for a few seconds.
    UIHandle::Instance()->removeChildByTag(CompetitionResult::kRootTag, true);
    // The old result has been removed by now, so if the layout cannot be built no result is on
    // show.
    if (CompetitionResult* result = CompetitionResult::createFromLayout()) {
        // Only the first record is used for the result; further ones are ignored for this kind.
        result->setRecord(*records.front());
        UIHandle::Instance()->addChildAtCenter(result, CompetitionResult::kRootTag, UIHandle::kChildNormal, 0);
    }
}

void MessageHandler::handle_QUERY_SKILL_PANEL_INFO_RES(int16_t panel, std::vector<std::unique_ptr<SkillPanelInfoBean>>& beans)
{
    CCLOG("%s, %ld", "handle_QUERY_SKILL_PANEL_INFO_RES", static_cast<long>(beans.size()));
    if (panel == kHeroSkillPanel) {
        // Each bean is handed to the skill centre one at a time, and ownership goes with it. Null
        // entries are skipped because the log line reads through the pointer.
        for (std::unique_ptr<SkillPanelInfoBean>& bean : beans) {
            if (bean) {
                CCLOG("skillName = %s skillId = %d", bean->skillName.c_str(), bean->skillId);
                SkillCenter::Instance()->setSkillInfo(std::move(bean));
            }
        }
        // After the moves the list holds nothing but null pointers, so it is emptied before the
        // caller sees it again.
        beans.clear();
    } else if (panel == kGangSkillPanel) {
        // The gang's skills go over as a whole list in one call, unlike the hero's.
        GangDataManager::Instance()->setSkillData(beans);
    }
}
