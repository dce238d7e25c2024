// Any bytes as the account centre's "getServerList" answer: filtered into Global's server list,
// then read by the server-list screen (zones, the servers of each zone, the featured ones) and
// every zone shown in turn. Entering a server (its "host:port") is left out: it would connect.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzWorld.h"
#include "app/Global.h"
#include "core/CCAutoreleasePool.h"
#include "core/CCDirector.h"
#include "core/CCLayer.h"
#include "core/CCScheduler.h"
#include "entry/login/ServerList.h"
#include "entry/login/ServerTag.h"
#include "platform/account/HttpUCRequests.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    cocos2d::CCLayer* game = fuzzworld::start();
    if (size > (1u << 20)) return 0;
    HttpGetServerListRes answer;
    answer.filterResData(std::string(reinterpret_cast<const char*>(data), size));
    if (ServerList* list = ServerList::createCCBNode()) {
        game->addChild(list);
        // Scheduled work runs without drawing: the screen's reading is what is fuzzed, not the renderer.
        cocos2d::CCDirector::sharedDirector()->getScheduler()->update(1.0f / 45);
        for (size_t zone = 0; zone < list->getZones().size(); ++zone) list->deployServers(int(zone));
        for (ZoneTag* zone : list->getZones()) {
            for (ServerTag* server : zone->getServList()) list->getZoneNameById(server->getId());
        }
        list->removeFromParentAndCleanup(true);
    }
    cocos2d::CCPoolManager::sharedPoolManager()->finalize();
    return 0;
}
