// Role list messages: the role choice's list, the selected role's first requests, a deleted role.
#include "net/handlers/MessageHandler.h"

#include <algorithm>

#include "app/Global.h"
#include "core/CCDirector.h"
#include "core/ccMacros.h"
#include "entry/login/LoginScene.h"
#include "entry/roles/GameChangeRole.h"
#include "entry/roles/GameCreateRole.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "ui/AlertView.h"
#include "ui/WaitingLayer.h"

USING_NS_CC;

namespace {
// The login scene's step that shows the role choice.
constexpr int kRoleChoiceStep = 4;
// Role creation opens up to the role choice's step, the role choice up to the step before it.
constexpr int kLastCreateStep = 4;
constexpr int kLastChoiceStep = 3;
// The mentor button queries the selection asks for: the mentor list and the student list.
constexpr int8_t kMentorButtonMentors = 3;
constexpr int8_t kMentorButtonStudents = 4;
constexpr int16_t kSkillPanel = 0;
const std::vector<int32_t> kSkillPanelPages = {0, 1, 2, 3, 4, 5};

void send(Message* message)
{
    NetworkLogic::send_message(message);
}

void hideWaiting()
{
    // Asks for the layer that already exists, so hiding does not create one.
    if (WaitingLayer* waiting = WaitingLayer::existing()) {
        waiting->hide();
    }
}
} // namespace

void MessageHandler::handle_GET_PLAYERS_RES(std::vector<std::unique_ptr<PlayerBaseInfoPojo>>& roles)
{
    // The handler keeps the records; the global list is the view every screen reads.
    std::vector<PlayerBaseInfoPojo*>& list = Global::Instance()->getRoleList();
    // These raw pointers refer to records owned by m_roleList, so the view is emptied before the
    // assignment below destroys the old records.
    list.clear();
    m_roleList = std::move(roles);
    // A moved-from vector is only promised to be valid, so this makes sure that the caller's is
    // empty.
    roles.clear();
    for (const std::unique_ptr<PlayerBaseInfoPojo>& role : m_roleList) {
        list.push_back(role.get());
    }

    LoginScene* login = LoginScene::openedView;
    if (login == nullptr) {
        // Without an open login scene a whole scene is made at the role choice step. The global
        // list is filled by now, so the new scene can read it.
        if (CCScene* scene = LoginScene::scene(kRoleChoiceStep)) {
            CCDirector::sharedDirector()->replaceScene(scene);
        }
        return;
    }
    // The step tells which screen is up. At 5, role creation, neither branch opens anything; at 4,
    // the role choice, an empty list moves on to creation while a filled list opens no second
    // choice screen.
    const int step = Global::Instance()->getLoginSeq();
    if (list.empty()) {
        hideWaiting();
        if (step <= kLastCreateStep) {
            if (GameCreateRole* create = GameCreateRole::createCCBNode()) {
                login->toLeft(create);
            } else {
                CCLOG("[ERROR] %s: the role creation layout cannot be read", "handle_GET_PLAYERS_RES");
            }
        }
    } else if (step <= kLastChoiceStep) {
        GameChangeRole::showViewAfterLoaded(GameChangeRole::kMoveTypeLeft, -1);
    }
}

void MessageHandler::handle_SELECT_PLAYER_RES(int32_t value)
{
    CCLOG("login --> begin request datas, %s", "handle_SELECT_PLAYER_RES");
    Global* global = Global::Instance();
    send(GameMessageFactory::construct_ENTER_WORLD_REQ());
    // These requests go out for the first selection only; while the flag is false, later
    // selections skip the block.
    if (m_firstSelect) {
        m_firstSelect = false;
        // Each received flag is cleared ahead of its request, so the reset cannot wipe out what
        // the answer sets.
        global->setRecvdMapTopo(false);
        send(GameMessageFactory::construct_QUERY_TOPOLOGICALDIAGRAM_REQ());
        global->setRecvdSkillData(false);
        send(GameMessageFactory::construct_QUERY_ACTIVE_SKILL_REQ());
        send(GameMessageFactory::construct_RANK_STRUCT_REQ());
        global->setRecvdRoleTitle(false);
        send(GameMessageFactory::construct_GET_BASIC_TITLES_DATA_REQ());
        send(GameMessageFactory::construct_QUERY_ENHANCE_DATA_REQ());
    }
    send(GameMessageFactory::construct_QUERY_SKILL_PANEL_INFO_REQ(kSkillPanel, kSkillPanelPages));
    // Task state is reset outside the block above, so every selection starts its task data afresh.
    global->setTaskLeftCount(0);
    global->setRecvdTaskData(false);
    send(GameMessageFactory::construct_GET_ACCEPTABLE_QUEST_LIST_REQ());
    send(GameMessageFactory::construct_GET_ACCEPTED_QUEST_LIST_REQ());
    send(GameMessageFactory::construct_GET_WELFARE_LIST_REQ());
    send(GameMessageFactory::construct_GET_VIP_INFO_REQ());
    send(GameMessageFactory::construct_MENTOR_BUTTON_REQ(kMentorButtonMentors, -1));
    send(GameMessageFactory::construct_MENTOR_BUTTON_REQ(kMentorButtonStudents, -1));
}

void MessageHandler::handle_DELETE_PLAYER_RES(int32_t playerId, OpRes& result)
{
    // Comes first so that the waiting layer goes away whether the deletion succeeded or not.
    hideWaiting();
    // The server's message is shown for success and refusal alike.
    if (!result.message.empty()) {
        AlertView::Instance()->show(result.message.c_str());
    }
    // Zero means the role was not deleted, so both lists stay as they are.
    if (result.result == 0) {
        return;
    }
    std::vector<PlayerBaseInfoPojo*>& list = Global::Instance()->getRoleList();
    auto listed = std::find_if(list.begin(), list.end(),
                               [playerId](const PlayerBaseInfoPojo* r) { return r != nullptr && r->getPlayerId() == playerId; });
    // An id that is not listed, such as one from a repeated answer, changes nothing.
    if (listed == list.end()) {
        return;
    }
    // The pointer is copied out first because erasing invalidates the iterator. The view drops the
    // role before m_roleList destroys the record, so the global list does not keep a dangling
    // pointer.
    const PlayerBaseInfoPojo* gone = *listed;
    list.erase(listed);
    m_roleList.erase(std::remove_if(m_roleList.begin(), m_roleList.end(),
                                    [gone](const std::unique_ptr<PlayerBaseInfoPojo>& r) { return r.get() == gone; }),
                     m_roleList.end());
    if (GameChangeRole* choice = GameChangeRole::openedView) {
        // Runs last: the cards are rebuilt from the global list, which by now lacks the role.
        choice->loadAllRoles();
    }
}
