// World-entry messages: from the selected role into the running game.
#include "net/handlers/MessageHandler.h"
#include "world/NpcRecordText.h"

#include <algorithm>
#include <cstdlib>

#include "app/Global.h"
#include "app/Strings.h"
#include "core/CCDirector.h"
#include "core/ccMacros.h"
#include "roles/RoleLinks.h"
#include "roles/HudLinks.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "roles/Hero.h"
#include "roles/NPC.h"
#include "net/records/PlayerBattleAgent.h"
#include "ui/WaitingLayer.h"
#include "world/GMapLayer.h"
#include "world/GameScene.h"
#include "world/HeroArrival.h"
#include "world/MoveManager.h"

USING_NS_CC;

namespace {
constexpr const char* kEnterGameKey = "enterGame";
constexpr float kEnterWorldWaitSeconds = 30;

void send(Message* message)
{
    NetworkLogic::send_message(message);
}

// The title pair keeps its first part; the second names the head plate's title image.
void splitTitle(ClientNPC& record)
{
    // "a,b" leaves "a" in titlePair and "b" as the image name, and further parts are dropped.
    // Without a comma the image name becomes empty. splitAtCommas() returns at least one part even
    // for an empty text, so parts[0] exists.
    std::vector<std::string> parts = npctext::splitAtCommas(record.titlePair);
    record.titlePair = parts[0];
    record.titleImageName = parts.size() > 1 ? parts[1] : "";
}

void replaceScene(CCScene* scene)
{
    // A scene that could not be created leaves the running one in place.
    if (scene != nullptr) {
        CCDirector::sharedDirector()->replaceScene(scene);
    }
}
} // namespace

void MessageHandler::handle_ENTER_WORLD_RES(Location& location)
{
    CCLOG("login --> create game scene, %s", "handle_ENTER_WORLD_RES");
    WaitingLayer::instance()->show(Strings::shared()->strForKey(kEnterGameKey), kEnterWorldWaitSeconds);
    if (Hero* hero = Hero::Instance()) {
        // handle_ENTER_GAME_RES later reads this position back as the birth point and corrects it
        // if it lies in a collision area.
        hero->setPosition(CCPoint(static_cast<float>(location.x), static_cast<float>(location.y)));
    }
    // The map layer refuses a map name that is not a plain file name.
    replaceScene(GameScene::scene(location.mapName));
    CCLOG("map name: %s, birthPos: %d, %d", location.mapName.c_str(), location.x, location.y);
}

// Needs the game scene to be open already, otherwise the message is dropped. The map's name and
// type are set first, then the NPCs are added and the hero's position is corrected, and only then
// does the scene enter the game.
void MessageHandler::handle_ENTER_GAME_RES(const std::string& showName, std::vector<std::unique_ptr<ClientNPC>>& npcs,
                                           const std::string& questStates, int8_t mapType)
{
    CCLOG("login --> add npcs, %s", "handle_ENTER_GAME_RES");
    GameScene* scene = GameScene::openedView;
    if (scene == nullptr) {
        return;
    }
    // An empty name leaves the map type unchanged too, since both are set in this block.
    if (!showName.empty()) {
        CCLOG("set map show name: %s", showName.c_str());
        role_links::call(roleLinks.mapShowNameCame, showName);
        if (GMapLayer* map = Global::Instance()->getMap()) {
            map->setMapType(mapType);
            map->setShowName(showName);
        }
        hud_links::call(hudLinks.mapShowName, showName);
    }
    CCLOG("NPC count: %ld, %ld", static_cast<long>(npcs.size()), static_cast<long>(questStates.size()));
    for (size_t i = 0; i < npcs.size(); ++i) {
        if (!npcs[i]) {
            continue;
        }
        // A state block shorter than the list leaves the rest without a quest mark.
        npcs[i]->questState = i < questStates.size() ? static_cast<int8_t>(questStates[i]) : 0;
        splitTitle(*npcs[i]);
        // Copied because the record is moved into create() on the next line, while the transports
        // can be read only once the NPC exists.
        const std::string transports = npcs[i]->transportList;
        NPC* npc = NPC::create(std::move(npcs[i]));
        if (npc == nullptr) {
            continue;
        }
        // The index is the slot in the message, so skipped records leave gaps: if slot 1 is null,
        // the NPCs get 0 and 2.
        npc->setIndex(static_cast<int>(i));
        npctext::readTransports(npc, transports);
        npc->addToCurrentMap();
    }
    npcs.clear();

    if (Hero* hero = Hero::Instance()) {
        const CCPoint birth = hero->getPosition();
        // Done before enterGame(), so the hero does not start play inside a collision area.
        if (MoveManager::isPointInCollisionRegion(birth)) {
            CCLOG("hero birth position is in collision area: %g, %g", birth.x, birth.y);
            hero->setPosition(hero->getMoveManager()->macroAdjustPosition(birth));
            CCLOG("hero birth position after adjusted: %g, %g", hero->getPosition().x, hero->getPosition().y);
        }
    }
    scene->enterGame();
    if (Hero* hero = Hero::Instance()) {
        // Continues a route across maps, which has to wait until the NPCs are placed and the scene
        // has entered the game.
        hero->getMoveManager()->movetoNextMap();
    }
}

void MessageHandler::handle_NOTIFY_BATTLE_AGENT_REQ(PlayerBattleAgent& agent)
{
    CCLOG("login --> recv hero data, %s", "handle_NOTIFY_BATTLE_AGENT_REQ");
    Global::Instance()->setCurRole(agent.getName());
    // The hero is built from a copy of the agent and must exist before the hooks below, which
    // announce it to the head display and to the role code.
    Hero* hero = Hero::makeInstance(std::make_unique<PlayerBattleAgent>(agent));
    CCLOG("hero skill curlevel : %ld", static_cast<long>(hero->getInfo()->getSkillCurLevels().size()));
    // A page built before the hero's data shows the hero now; a later one binds it when built.
    hud_links::call(hudLinks.heroOnHead);
    send(GameMessageFactory::construct_PET_QUERY_ALL_REQ());
    role_links::call(roleLinks.heroRecordCame);
    // The arrival hook is optional and is called last, after the hero has been announced.
    if (world::heroArrivalHook) world::heroArrivalHook();
}

void MessageHandler::handle_QUERY_TOPOLOGICALDIAGRAM_RES(std::vector<std::string>& names,
                                                         std::vector<std::string>& secondNames,
                                                         const std::string& linkCounts, std::vector<int16_t>& links)
{
    for (const MapTopoUnit& unit : makeMapTopoUnits(names, secondNames, linkCounts, links)) {
        MoveManager::addMapUnit(unit);
    }
}
