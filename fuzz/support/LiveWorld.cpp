#include "LiveWorld.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "GameServer.h"
#include "WireCodec.h"
#include "WorldData.h"
#include "app/DataCenter.h"
#include "app/Global.h"
#include "core/CCAutoreleasePool.h"
#include "core/CCDirector.h"
#include "core/CCEGLView.h"
#include "core/CCScene.h"
#include "ext/CCBReader.h"
#include "features/items/BagView.h"
#include "features/items/BagDataManager.h"
#include "features/quests/TaskManager.h"
#include "features/quests/ui/InstanceComplete.h"
#include "features/quests/ui/InstanceSchedule.h"
#include "features/social/ChatManager.h"
#include "gfx/CCFileUtils.h"
#include "gfx/CCFontMetrics.h"
#include "gfx/CCGLContext.h"
#include "gfx/CCGLRenderer.h"
#include "gfx/CCUserDefault.h"
#include "hud/MainMenuPage.h"
#include "hud/MainUIPage.h"
#include "net/DownlinkFrame.h"
#include "net/IncomingType.h"
#include "net/Message.h"
#include "net/MessageUpdate.h"
#include "net/NetSock.h"
#include "net/NetworkLogic.h"
#include "net/RecvQueue.h"
#include "net/records/PlayerBattleAgent.h"
#include "roles/Hero.h"
#include "roles/RoleManager.h"
#include "roles/Team.h"
#include "startup/AppDelegate.h"
#include "ui/AlertView.h"
#include "ui/TipsCenter.h"
#include "ui/UICenter.h"
#include "ui/WaitingLayer.h"
#include "world/GameScene.h"
#include "world/GMapLayer.h"
#include "world/MapTileThread.h"

using namespace cocos2d;
using namespace cocos2d::extension;
namespace fs = std::filesystem;

namespace liveworld {
namespace {

constexpr const char* kMap = "demo";
constexpr int32_t kHeroId = 7001;
constexpr int32_t kHeroX = 260;
constexpr int32_t kHeroY = 260;
// The shipped configuration package's "resVersionCode": the first start released that version.
constexpr int kResourceVersion = 1;
// Stores grow with what inputs add (chat lines, mails, roles); the world starts again this often.
constexpr int kInputsPerWorld = 500;

// Development checks only: hostile input may trip them, the sanitizers judge the rest.
void ignoreAssertion(const char*, const char*, const char*, int) {}

wire::Bytes frameOf(uint32_t type, const wire::Bytes& body) {
    static int32_t seq = 1;
    return wire::xorFrame(0x5A, wire::message(type, seq++, body));
}

void putString(wire::Bytes& b, const std::string& s) { wire::putString(b, s); }

wire::Bytes npcRecord(int32_t id, const std::string& name, int32_t x, int32_t y) {
    wire::Bytes b;
    wire::put32(b, static_cast<uint32_t>(id));
    wire::put32(b, 0);
    putString(b, name + ",gold");
    putString(b, "head");
    putString(b, name);
    putString(b, "");
    wire::put8(b, 0);
    wire::put8(b, 1);
    wire::put8(b, 0);
    wire::put32(b, static_cast<uint32_t>(x));
    wire::put32(b, static_cast<uint32_t>(y));
    wire::put8(b, 0);
    putString(b, "3,T,5");
    return b;
}

}  // namespace

void putPlayer(wire::Bytes& b, int32_t id, const std::string& name, int16_t level, int32_t x, int32_t y) {
    wire::put32(b, static_cast<uint32_t>(id));
    putString(b, name);
    for (int v : {1, 0, 0}) wire::put8(b, static_cast<uint8_t>(v));
    wire::put16(b, 0);
    wire::put32(b, 0);  // an empty block
    wire::put16(b, static_cast<uint16_t>(level));
    for (int i = 0; i < 9; ++i) wire::put8(b, 0);
    for (uint32_t v : {100u, 100u, 50u, 50u}) wire::put32(b, v);
    wire::put32(b, static_cast<uint32_t>(x));
    wire::put32(b, static_cast<uint32_t>(y));
    wire::put8(b, 1);
    wire::put8(b, 0);
    wire::put32(b, 0);
    putString(b, "");
    putString(b, "");
    wire::put8(b, 0);
    putString(b, "");
    wire::put16(b, 200);
    wire::put16(b, 0);
    for (int i = 0; i < 7; ++i) wire::put8(b, 0);
    wire::put32(b, 0);
    wire::put8(b, 0);
    wire::put8(b, 0);
    wire::put64(b, 0);
}

void putMonster(wire::Bytes& b, int32_t id, const std::string& name, int32_t x, int32_t y) {
    wire::put32(b, static_cast<uint32_t>(id));
    putString(b, name);
    for (int v : {1, 0, 3}) wire::put8(b, static_cast<uint8_t>(v));
    wire::put16(b, 12);
    wire::put8(b, 0);
    wire::put32(b, 0);
    wire::put8(b, 0x80);
    for (int i = 0; i < 4; ++i) wire::put8(b, 0);
    wire::put32(b, 500);
    wire::put32(b, 600);
    wire::put32(b, static_cast<uint32_t>(x));
    wire::put32(b, static_cast<uint32_t>(y));
    wire::put8(b, 1);
    for (int i = 0; i < 6; ++i) wire::put8(b, 0);
    wire::put32(b, 0);
    putString(b, "");
}

namespace {

// Three players and three monsters coming into view, one of each walking.
wire::Bytes aroundChange() {
    wire::Bytes b;
    wire::put32(b, 3);
    putPlayer(b, 501, "Rowan", 20, 300, 320);
    putPlayer(b, 502, "Mira", 35, 420, 300);
    putPlayer(b, 503, "Tarn", 8, 200, 380);
    wire::put32(b, 3);
    putMonster(b, 77, "Wolf", 600, 500);
    putMonster(b, 78, "Wolf", 650, 520);
    putMonster(b, 79, "Boar", 700, 420);
    for (int i = 0; i < 4; ++i) wire::put32(b, 0);
    wire::put32(b, 0);  // left players
    wire::put32(b, 0);  // left monsters
    wire::put32(b, 0);
    wire::put32(b, 2);  // traces
    const int64_t arrival = Global::Instance()->getServerTime() + 10000;
    for (auto [type, id] : {std::pair<int, int32_t>{1, 502}, {2, 79}}) {
        wire::put8(b, static_cast<uint8_t>(type));
        wire::put32(b, static_cast<uint32_t>(id));
        wire::put64(b, static_cast<uint64_t>(arrival));
        wire::put32(b, 1);
        wire::put16(b, 100);
        wire::put32(b, 2);
        wire::put16(b, 200);
        wire::put16(b, 300);
        wire::put32(b, 2);
        wire::put16(b, 400);
        wire::put16(b, 400);
    }
    return b;
}

wire::Bytes worldEntry() {
    wire::Bytes b;
    putString(b, kMap);
    wire::put32(b, kHeroX);
    wire::put32(b, kHeroY);
    return b;
}

wire::Bytes gameEntry() {
    wire::Bytes b;
    putString(b, "Demo Vale");
    wire::put32(b, 3);
    wire::putBytes(b, npcRecord(9001, "Elder", 340, 240));
    wire::putBytes(b, npcRecord(9002, "Smith", 480, 260));
    wire::putBytes(b, npcRecord(9003, "Guard", 220, 300));
    wire::put32(b, 3);
    for (int v : {1, 2, 0}) wire::put8(b, static_cast<uint8_t>(v));
    wire::put8(b, 0);
    return b;
}

wire::Bytes oneNpc() {
    wire::Bytes b = npcRecord(9004, "Ferryman", 380, 420);
    wire::put8(b, 2);
    return b;
}

// A dungeon clock with ten minutes to go.
wire::Bytes dungeonClock() {
    wire::Bytes b;
    wire::put8(b, 0);
    wire::put64(b, static_cast<uint64_t>(Global::Instance()->getServerTime() + 600'000));
    wire::put32(b, 2);
    putString(b, "Wolves %s");
    putString(b, "Boars %s");
    wire::put32(b, 2);
    putString(b, "3");
    putString(b, "1");
    return b;
}

wire::Bytes dungeonAward() {
    wire::Bytes b;
    for (uint32_t v : {3u, 1200u, 500u, 60u}) wire::put32(b, v);
    wire::put32(b, 2);
    for (uint32_t v : {8001u, 2u, 0u, 0u, 8002u, 1u, 0u, 0u}) wire::put32(b, v);
    putString(b, "well done");
    return b;
}

void dropPending() {
    if (RecvQueue* queue = NetworkLogic::recvQueue()) {
        while (Message* m = queue->pop()) delete m;
    }
}

void deliver(uint32_t type, const wire::Bytes& body) {
    const wire::Bytes frame = frameOf(type, body);
    feedFrames(frame.data(), frame.size(), false);
}

// The resource root as a device has it after its first start.
std::string prepareRoot() {
    const fs::path dir = fs::temp_directory_path() / ("live_world_" + std::to_string(::getpid()));
    const fs::path writable = dir / "writable";
    const fs::path root = writable / ".wendrel_vexa_res";
    fs::remove_all(dir);
    fs::create_directories(root);
    static const fs::path made = dir;
    std::atexit([] {
        std::error_code ignored;
        fs::remove_all(made, ignored);
    });
    fs::copy(fs::path(CLIENT_SOURCE_DIR) / "res", root, fs::copy_options::recursive);
    fs::remove_all(root / "packages");
    fs::copy(fs::path(CLIENT_BINARY_DIR) / "res", root, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    std::string error;
    if (!demo::writeDemoWorld(root.string(), (fs::path(CLIENT_SOURCE_DIR) / "tools/demoservices/demo_frames.txt").string(),
                              error)) {
        std::fprintf(stderr, "live world: %s\n", error.c_str());
        std::abort();
    }
    // No account centre: an HTTP ask fails at once instead of reaching a service of this machine.
    std::ofstream(root / "data/config/config.json", std::ios::trunc)
        << "{\"gameId\":\"1\",\"appId\":\"1\",\"need_2nd_res\":0,\"serverlistMinVer_a\":\"1\","
           "\"serverlistMaxVer_a\":\"999\",\"server\":\"https://127.0.0.1:1/\"}";
    CCFileUtils::sharedFileUtils()->setResourceRoot(root.string());
    CCFileUtils::sharedFileUtils()->setWritablePath(writable.string() + "/");
    Global::Instance()->saveResReleased(1);
    Global::Instance()->saveNewResVersionNum(kResourceVersion);
    CCUserDefault::sharedUserDefault()->flush();
    Global::DestoryInstance();
    DataCenter::DestoryInstance();
    CCUserDefault::purgeSharedUserDefault();
    return root.string();
}

void launch(float frameWidth, float frameHeight) {
    ccSetAssertHandler(&ignoreAssertion);
    prepareRoot();
    CCEGLView* view = CCEGLView::sharedOpenGLView();
    view->setFrameSize(frameWidth, frameHeight);
    CCDirector::sharedDirector()->setOpenGLView(view);
    CCGLRenderer::ensureInstalled();
    if (!CCGLContext::ensure()) std::abort();
    CCFontMetrics::useFixed();
    static AppDelegate* app = new AppDelegate();
    if (!app->applicationDidFinishLaunching()) std::abort();
    // The inflater is one per thread and lives as long as it; made here, the first compressed frame
    // of an input is not taken for a leak of that input.
    const wire::Bytes compressed = wire::zlibFrame(wire::message(IncomingType::TIME_SETTING_REQ, 1, wire::Bytes(8, 0)));
    downlink::decodeBody(compressed[0], reinterpret_cast<const char*>(compressed.data() + downlink::kHeadSize),
                         static_cast<uint32_t>(compressed.size() - downlink::kHeadSize), [](Message* m) { delete m; });
}

// The scripted game server on loopback: the pump runs only while the link is up, and the requests
// the reactions send go somewhere real.
GameServer& server() {
    static GameServer* s = new GameServer();
    return *s;
}

void ensureConnected() {
    if (!NetSock::is_connected.load()) {
        if (server().port() == 0 && server().start() == 0) std::abort();
        NetSock::setTarget("127.0.0.1", server().port());
        static int connects = 0;
        if (NetworkLogic::connect_server() != 1) std::abort();
        server().waitForClients(++connects);
    }
    if (MessageUpdate* pump = MessageUpdate::sharedInstance()) {
        if (!pump->isPumping()) pump->restart_update();
    }
    server().clearRequests();
}

bool worldIntact() {
    GameScene* scene = GameScene::openedView;
    return scene != nullptr && CCDirector::sharedDirector()->getRunningScene() == scene->getParent() &&
           Global::Instance()->getMap() != nullptr && Hero::Instance() != nullptr &&
           Hero::Instance()->getId() == kHeroId && MainUIPage::existing() != nullptr;
}

// Leaves the world as the program leaves it, then drops the session's stores (not the
// application's: the settings, the pump and the registrations stay).
void leaveWorld() {
    CCDirector::sharedDirector()->replaceScene(CCScene::create());
    step(2);
    dropPending();
    Team::setTeam(nullptr);
    Hero::clearInstance();
    ChatManager::DestoryInstance();
    TaskManager::DestoryInstance();
    BagDataManager::DestoryInstance();
    UICenter::DestoryInstance();
    AlertView::DestoryInstance();
    TipsCenter::DestoryInstance();
    WaitingLayer::purgeInstance();
    RoleManager::DestoryInstance();
    CCBReader::clearLog();
}

void stepUntilMapShows() {
    for (int i = 0; i < 300; ++i) {
        GameScene* scene = GameScene::openedView;
        if (scene && scene->getMap() && scene->getMap()->isVisible()) return;
        MapTileThread::shared()->waitUntilIdle(2000);
        step(1);
    }
}

void buildWorld() {
    auto record = std::make_unique<PlayerBattleAgent>();
    record->setId(kHeroId);
    record->setName("Wanderer");
    record->setLevel(30);
    record->setCareer(1);
    record->setSpeed(200);
    record->setHp(500);
    record->setTotalHP(500);
    Hero* hero = Hero::makeInstance(std::move(record));
    hero->setPosition(CCPoint(kHeroX, kHeroY));
    deliver(IncomingType::ENTER_WORLD_RES, worldEntry());
    step(1);
    stepUntilMapShows();
    deliver(IncomingType::ENTER_GAME_RES, gameEntry());
    step(2);
}

// What inputs may have taken away: the roles in view, the clock, the windows.
void populate() {
    bool changed = false;
    RoleManager* roles = RoleManager::Instance();
    if (!roles->getRole(501, kRoleTypePlayer) || !roles->getRole(77, kRoleTypeMonster) || !roles->getRole(9004, kRoleTypeNPC) ||
        !roles->getRole(9001, kRoleTypeNPC)) {
        deliver(IncomingType::AROUND_CHANGE_REQ, aroundChange());
        deliver(IncomingType::NPC_ENTER_GAME_REQ, oneNpc());
        changed = true;
    }
    if (!InstanceSchedule::singleton) {
        deliver(IncomingType::INIT_SCENE_PANEL_INFO_REQ, dungeonClock());
        changed = true;
    }
    // The bag first: a full window opening closes the others.
    if (!BagView::openedView) {
        if (MainMenuPage* menu = MainMenuPage::existing()) menu->openViewForType(kViewBag, 0);
        changed = true;
    }
    if (!InstanceComplete::openedView) {
        deliver(IncomingType::INSTANCE_AWARD_RES, dungeonAward());
        changed = true;
    }
    if (changed) step(1);
}

}  // namespace

void step(int frames) { CCDirector::sharedDirector()->stepFrames(frames); }

// The design size stays 960 x 640 (the launch scales to it); a quarter of its pixels per side
// keeps the software renderer's share of each input small.
void launchProgram() { launchProgram(240, 160); }

void launchProgram(float frameWidth, float frameHeight) {
    static const bool launched = [frameWidth, frameHeight] {
        launch(frameWidth, frameHeight);
        // The splash would go on to the version check; the targets say what runs instead.
        CCDirector::sharedDirector()->replaceScene(CCScene::create());
        step(1);
        return true;
    }();
    (void)launched;
}

void enterMap() {
    launchProgram();
    ensureConnected();
    if (Hero::Instance() || GameScene::openedView) leaveWorld();
    buildWorld();
}

void enter() {
    static int inputs = 0;
    launchProgram();
    ensureConnected();
    const bool intact = worldIntact();
    if (!intact || ++inputs > kInputsPerWorld) {
        if (Hero::Instance() || GameScene::openedView) leaveWorld();
        inputs = 0;
        buildWorld();
    }
    populate();
    static bool told = false;
    if (!told) {
        told = true;
        RoleManager* roles = RoleManager::Instance();
        std::fprintf(stderr,
                     "live world: hero %s on \"%s\", %zu players, %zu monsters, %zu NPCs in view; HUD %s; dungeon clock %s; "
                     "bag %s; award %s; link %s\n",
                     Hero::Instance() ? "in" : "missing", Global::Instance()->getMap() ? kMap : "(no map)",
                     roles->getPlayerList().size(), roles->getMonsterList().size(), roles->getNPCList().size(),
                     MainUIPage::existing() ? "up" : "missing",
                     InstanceSchedule::singleton && InstanceSchedule::singleton->getRemaining() > 0 ? "running" : "missing",
                     BagView::openedView ? "open" : "closed", InstanceComplete::openedView ? "open" : "closed",
                     NetSock::is_connected.load() ? "up" : "down");
    }
}

namespace {

// Decodes and queues the frames from off on: one, or all with none between them. False at the
// first frame the receive thread would drop the link on.
bool queueFrom(RecvQueue* queue, const uint8_t* data, size_t size, size_t& off, bool one) {
    std::vector<char> body;
    while (size - off >= downlink::kHeadSize) {
        const downlink::Head h = downlink::parseHead(data + off);
        if (h.bodyLength > downlink::kMaxBodyLength || h.bodyLength > size - off - downlink::kHeadSize) return false;
        off += downlink::kHeadSize;
        body.assign(data + off, data + off + h.bodyLength);
        off += h.bodyLength;
        const auto error =
            downlink::decodeBody(h.flag, body.data(), h.bodyLength, [queue](Message* m) { queue->processMessage(m); });
        if (error != downlink::FrameError::None) return false;
        if (one) return true;
    }
    return false;
}

}  // namespace

void queueFrames(const uint8_t* data, size_t size) {
    if (RecvQueue* queue = NetworkLogic::recvQueue()) {
        size_t off = 0;
        queueFrom(queue, data, size, off, false);
    }
}

void feedFrames(const uint8_t* data, size_t size, bool stepsBetween) {
    RecvQueue* queue = NetworkLogic::recvQueue();
    if (!queue) return;
    size_t off = 0;
    while (queueFrom(queue, data, size, off, stepsBetween)) {
        // One byte after each frame: how many of the clock's frames pass before the next one.
        if (off < size) step(data[off++] % 4);
    }
    // The pump takes at most 30 messages a frame; everything queued is handled before the next input,
    // unless an input took the link down (the rest is then dropped, as a new link drops it).
    for (size_t frames = queue->pendingCount() / NetworkLogic::kMaxMessagesPerFrame + 2;
         frames > 0 && queue->pendingCount() > 0; --frames) {
        step(1);
    }
}

void settle() {
    dropPending();
    CCBReader::clearLog();
    CCPoolManager::sharedPoolManager()->finalize();
}

}  // namespace liveworld
