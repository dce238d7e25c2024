// Arbitrary bytes as the server's side of the stream, dispatched into the game's MessageHandler in
// a running world: the reactions, the windows they open, the map topology and the role lists.
// Between inputs the game's managers are dropped so one input's state cannot hide another's fault.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/DataCenter.h"
#include "app/Global.h"
#include "app/Strings.h"
#include "app/media_manager.h"
#include "app/player_setting_manager.h"
#include "core/CCAutoreleasePool.h"
#include "core/CCDirector.h"
#include "core/CCEGLView.h"
#include "core/CCNotificationCenter.h"
#include "core/CCScene.h"
#include "ext/CCBReader.h"
#include "features/gangs/OrganizationManager.h"
#include "features/items/BagDataManager.h"
#include "features/items/DroppingManager.h"
#include "features/quests/NewGuideManager.h"
#include "features/quests/TaskManager.h"
#include "features/social/ChatManager.h"
#include "features/social/Team.h"
#include "gfx/CCFileUtils.h"
#include "gfx/CCFontMetrics.h"
#include "gfx/CCGLContext.h"
#include "gfx/CCGLRenderer.h"
#include "FuzzWorld.h"
#include "net/DownlinkFrame.h"
#include "net/GameMessageFactory.h"
#include "net/Message.h"
#include "net/NetworkLogic.h"
#include "net/handlers/MessageHandler.h"
#include "resources/ResManager.h"
#include "roles/Hero.h"
#include "roles/RoleManager.h"
#include "ui/AlertView.h"
#include "ui/TipsCenter.h"
#include "ui/UICenter.h"
#include "ui/UIHandle.h"
#include "ui/WaitingLayer.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {

void dropGameState()
{
    Team::setTeam(nullptr);
    Hero::clearInstance();
    ChatManager::DestoryInstance();
    OrganizationManager::DestoryInstance();
    TaskManager::DestoryInstance();
    BagDataManager::DestoryInstance();
    if (DroppingManager* drops = DroppingManager::existing()) drops->removeAllFromScene();
    DroppingManager::DestoryInstance();
    UICenter::DestoryInstance();
    AlertView::DestoryInstance();
    TipsCenter::DestoryInstance();
    WaitingLayer::purgeInstance();
    RoleManager::DestoryInstance();
    player_setting_manager::DestoryInstance();
    Global::DestoryInstance();
    NewGuideManager::DestoryInstance();
    DataCenter::DestoryInstance();
    media_manager::DestoryInstance();
    CCBReader::clearLog();
    CCPoolManager::sharedPoolManager()->finalize();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzworld::start();
    static std::unique_ptr<char[]> inflate(new char[downlink::kMaxRawLength]);
    static MessageHandler* handler = new MessageHandler();
    std::vector<char> body;
    size_t off = 0;
    while (size - off >= downlink::kHeadSize) {
        downlink::Head h = downlink::parseHead(data + off);
        off += downlink::kHeadSize;
        if (h.bodyLength > downlink::kMaxBodyLength || h.bodyLength > size - off) break;
        body.assign(data + off, data + off + h.bodyLength);
        off += h.bodyLength;
        auto error = downlink::decodeBody(h.flag, body.data(), h.bodyLength, inflate.get(), [](Message* raw) {
            std::unique_ptr<Message> m(raw);
            if (!NetworkLogic::needProcessIntime(m.get())) GameMessageFactory::handleMessage(m.get(), handler);
        });
        if (error != downlink::FrameError::None) break;
    }
    // The frames after the stream: scheduled reactions, windows opening, scene changes.
    CCDirector::sharedDirector()->stepFrames(2);
    dropGameState();
    return 0;
}
