// Role list and world-entry messages: from the role choice into the running game.
#include "net/handlers/MessageHandler.h"
#include "world/NpcRecordText.h"

#include <algorithm>
#include <cstdlib>

#include "app/Global.h"
#include "app/Strings.h"
#include "core/CCDirector.h"
#include "core/ccMacros.h"
#include "entry/login/LoginScene.h"
#include "entry/roles/GameChangeRole.h"
#include "entry/roles/GameCreateRole.h"
#include "features/gangs/LJ_ArenaJoin.h"
#include "features/pets/PetDataManager.h"
#include "hud/MainUIPage.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "roles/Hero.h"
#include "roles/NPC.h"
#include "net/records/PlayerBattleAgent.h"
#include "ui/AlertView.h"
#include "ui/WaitingLayer.h"
#include "ui/widgets/StrokeLabel.h"
#include "world/GMapLayer.h"
#include "world/GameScene.h"
#include "world/MoveManager.h"

USING_NS_CC;

namespace {
// The login scene's step that shows the role choice.
constexpr int kRoleChoiceStep = 4;
// Role creation opens up to the role choice's step, the role choice up to the step before it.
constexpr int kLastCreateStep = 4;
constexpr int kLastChoiceStep = 3;
constexpr const char* kEnterGameKey = "enterGame";
constexpr float kEnterWorldWaitSeconds = 30;
// The arena's map: entering it closes the arena's own windows.
constexpr const char* kArenaMapKey = "qunXianLunJian";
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
    if (WaitingLayer* waiting = WaitingLayer::existing()) {
        waiting->hide();
    }
}


// The title pair keeps its first part; the second names the head plate's title image.
void splitTitle(ClientNPC& record)
{
    std::vector<std::string> parts = npctext::splitAtCommas(record.titlePair);
    record.titlePair = parts[0];
    record.titleImageName = parts.size() > 1 ? parts[1] : "";
}


void replaceScene(CCScene* scene)
{
    if (scene != nullptr) {
        CCDirector::sharedDirector()->replaceScene(scene);
    }
}
} // namespace

void MessageHandler::handle_GET_PLAYERS_RES(std::vector<std::unique_ptr<PlayerBaseInfoPojo>>& roles)
{
    // The handler keeps the records; the global list is the view every screen reads.
    std::vector<PlayerBaseInfoPojo*>& list = Global::Instance()->getRoleList();
    list.clear();
    m_roleList = std::move(roles);
    roles.clear();
    for (const std::unique_ptr<PlayerBaseInfoPojo>& role : m_roleList) {
        list.push_back(role.get());
    }

    LoginScene* login = LoginScene::openedView;
    if (login == nullptr) {
        replaceScene(LoginScene::scene(kRoleChoiceStep));
        return;
    }
    const int step = Global::Instance()->getLoginSeq();
    if (list.empty()) {
        hideWaiting();
        if (step <= kLastCreateStep) {
            registerLayoutClass<GameCreateRoleLoader>(GameCreateRole::kClassName);
            if (GameCreateRole* create = GameCreateRole::createFile(GameCreateRole::kClassName, GameCreateRole::kFolder)) {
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
    if (m_firstSelect) {
        m_firstSelect = false;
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
    hideWaiting();
    if (!result.message.empty()) {
        AlertView::Instance()->show(result.message.c_str());
    }
    if (result.result == 0) {
        return;
    }
    std::vector<PlayerBaseInfoPojo*>& list = Global::Instance()->getRoleList();
    auto listed = std::find_if(list.begin(), list.end(),
                               [playerId](const PlayerBaseInfoPojo* r) { return r != nullptr && r->getPlayerId() == playerId; });
    if (listed == list.end()) {
        return;
    }
    const PlayerBaseInfoPojo* gone = *listed;
    list.erase(listed);
    m_roleList.erase(std::remove_if(m_roleList.begin(), m_roleList.end(),
                                    [gone](const std::unique_ptr<PlayerBaseInfoPojo>& r) { return r.get() == gone; }),
                     m_roleList.end());
    if (GameChangeRole* choice = GameChangeRole::openedView) {
        choice->loadAllRoles();
    }
}

void MessageHandler::handle_ENTER_WORLD_RES(Location& location)
{
    CCLOG("login --> create game scene, %s", "handle_ENTER_WORLD_RES");
    WaitingLayer::instance()->show(Strings::shared()->strForKey(kEnterGameKey), kEnterWorldWaitSeconds);
    if (Hero* hero = Hero::Instance()) {
        hero->setPosition(CCPoint(static_cast<float>(location.x), static_cast<float>(location.y)));
    }
    // The map layer refuses a map name that is not a plain file name.
    replaceScene(GameScene::scene(location.mapName));
    CCLOG("map name: %s, birthPos: %d, %d", location.mapName.c_str(), location.x, location.y);
}

void MessageHandler::handle_ENTER_GAME_RES(const std::string& showName, std::vector<std::unique_ptr<ClientNPC>>& npcs,
                                           const std::string& questStates, int8_t mapType)
{
    CCLOG("login --> add npcs, %s", "handle_ENTER_GAME_RES");
    GameScene* scene = GameScene::openedView;
    if (scene == nullptr) {
        return;
    }
    if (!showName.empty()) {
        CCLOG("set map show name: %s", showName.c_str());
        if (showName == std::string(Strings::shared()->strForKey(kArenaMapKey)) && LJ_ArenaJoin::m_instance != nullptr) {
            LJ_ArenaJoin::m_instance->removeFromParent();
        }
        if (GMapLayer* map = Global::Instance()->getMap()) {
            map->setMapType(mapType);
            map->setShowName(showName);
        }
        if (MainUIPage* page = MainUIPage::existing(); page != nullptr && page->getMapNameLabel() != nullptr) {
            page->getMapNameLabel()->setString(showName.c_str());
        }
    }
    CCLOG("NPC count: %ld, %ld", static_cast<long>(npcs.size()), static_cast<long>(questStates.size()));
    for (size_t i = 0; i < npcs.size(); ++i) {
        if (!npcs[i]) {
            continue;
        }
        // A state block shorter than the list leaves the rest without a quest mark.
        npcs[i]->questState = i < questStates.size() ? static_cast<int8_t>(questStates[i]) : 0;
        splitTitle(*npcs[i]);
        const std::string transports = npcs[i]->transportList;
        NPC* npc = NPC::create(std::move(npcs[i]));
        if (npc == nullptr) {
            continue;
        }
        npc->setIndex(static_cast<int>(i));
        npctext::readTransports(npc, transports);
        npc->addToCurrentMap();
    }
    npcs.clear();

    if (Hero* hero = Hero::Instance()) {
        const CCPoint birth = hero->getPosition();
        if (MoveManager::isPointInCollisionRegion(birth)) {
            CCLOG("hero birth position is in collision area: %g, %g", birth.x, birth.y);
            hero->setPosition(hero->getMoveManager()->macroAdjustPosition(birth));
            CCLOG("hero birth position after adjusted: %g, %g", hero->getPosition().x, hero->getPosition().y);
        }
    }
    scene->enterGame();
    if (Hero* hero = Hero::Instance()) {
        hero->getMoveManager()->movetoNextMap();
    }
}

void MessageHandler::handle_NOTIFY_BATTLE_AGENT_REQ(PlayerBattleAgent& agent)
{
    CCLOG("login --> recv hero data, %s", "handle_NOTIFY_BATTLE_AGENT_REQ");
    Global::Instance()->setCurRole(agent.getName());
    Hero* hero = Hero::makeInstance(std::make_unique<PlayerBattleAgent>(agent));
    CCLOG("hero skill curlevel : %ld", static_cast<long>(hero->getInfo()->getSkillCurLevels().size()));
    send(GameMessageFactory::construct_PET_QUERY_ALL_REQ());
    PetDataManager::Instance()->requestDevelopConditionList();
}

void MessageHandler::handle_QUERY_TOPOLOGICALDIAGRAM_RES(std::vector<std::string>& names,
                                                         std::vector<std::string>& secondNames,
                                                         const std::string& linkCounts, std::vector<int16_t>& links)
{
    for (const MapTopoUnit& unit : makeMapTopoUnits(names, secondNames, linkCounts, links)) {
        MoveManager::addMapUnit(unit);
    }
}
