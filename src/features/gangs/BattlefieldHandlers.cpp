// The team battlefield: its sign-up list and its standings report.
#include "net/handlers/MessageHandler.h"

#include "app/GlobalUI.h"
#include "features/gangs/LJ_ArenaJoin.h"
#include "features/gangs/Lj_ArenaBattleReport.h"
#include "ui/UIHandle.h"

void MessageHandler::handle_BATTLE_FILED_LIST_RES(std::vector<std::unique_ptr<BattleInfo>>& battles)
{
    // Entering comes first because it may bring up the window that m_instance points to. If there
    // is still no instance afterwards, the battles are left in the caller's list.
    LJ_ArenaJoin::EnterLJ_ArenaJoin();
    if (LJ_ArenaJoin* list = LJ_ArenaJoin::m_instance) list->initWithMsg(battles);
}

void MessageHandler::handle_BATTLE_FILED_QXLJ_RANK_LIST_RES(const std::string& text, int32_t value1, int8_t value2,
                                                            std::vector<std::unique_ptr<InstancePassportGroup>>& groups,
                                                            std::vector<std::unique_ptr<InstancePassport>>& passportsA,
                                                            std::vector<std::unique_ptr<InstancePassport>>& passportsB)
{
    // An open report is closed before the new one is built, so two reports never stack up. This
    // happens even if the layout then fails to load, in which case no report is left on screen.
    if (Lj_ArenaBattleReport::openedView) UIHandle::Instance()->closeViews();
    Lj_ArenaBattleReport* report = Lj_ArenaBattleReport::createFromLayout();
    if (!report) return;
    // The report is filled and placed before it joins the tree, so it is complete when first
    // drawn.
    report->updateByDate(groups, passportsA, passportsB, value2);
    report->setPosition(ScreenCenter());
    UIHandle::Instance()->addChildWithShader(report);
}
