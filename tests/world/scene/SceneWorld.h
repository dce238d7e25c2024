// The game scene on the UI fixture: a real map file and tiles in the case's resource root, the
// loading screen's layout, picture and bar frame, a hero, and the scripted game server connected,
// so the requests the scene sends are read off the wire.
#pragma once
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "hud/HudLinks.h"
#include "hud/MainUIPage.h"
#include "LayoutBuilder.h"
#include "MapFileWriter.h"
#include "UiFrames.h"
#include "ui/buttons/ButtonsTestSupport.h"
#include "UiWorld.h"
#include "app/DataCenter.h"
#include "app/Global.h"
#include "app/Scheduler.h"
#include "app/Strings.h"
#include "app/media_manager.h"
#include "app/player_setting_manager.h"
#include "core/CCScene.h"
#include "features/quests/NewGuideManager.h"
#include "features/quests/ui/QuestWindows.h"
#include "features/social/TalkingRecordeManager.h"
#include "ext/SimpleAudioEngine.h"
#include "net/NetworkEvents.h"
#include "resources/ResManager.h"
#include "roles/Hero.h"
#include "support/ConnectedServer.h"
#include "ui/AlertView.h"
#include "startup/SceneCleaners.h"
#include "world/ControlStick.h"
#include "world/GameScene.h"
#include "world/LoadingLayer.h"
#include "world/MapTileThread.h"

namespace scenetest {

// Request type ids as the wire carries them.
constexpr uint32_t kEnterGameReq = 0x23;
constexpr uint32_t kOffLineReq = 0x09;
constexpr uint32_t kBuffQueryReq = 0x53;
constexpr uint32_t kMailListReq = 0x251;

class RecordingEvents : public NetworkEvents {
public:
    void goBackLoginScene() override { ++backToLogin; }
    int backToLogin = 0;
};

// The loading screen's layout: bands 0 and 1, a centred title 2, the picture marks 3 and 4, the
// bar holder 5 and the percentage label.
inline std::string loadingLayout(float topMarkY, float bottomMarkY) {
    
    LayoutNode root("LoadingLayer");
    root.contentSize(960, 640)
        .child(LayoutNode("CCLayerColor").tag(0).position(0, 600).contentSize(960, 40))
        .child(LayoutNode("CCLayerColor").tag(1).position(0, 0).contentSize(960, 40))
        .child(LayoutNode("CCNode").tag(2).position(480, 580))
        .child(LayoutNode("CCNode").tag(3).position(480, topMarkY))
        .child(LayoutNode("CCNode").tag(4).position(480, bottomMarkY))
        .child(LayoutNode("CCNode").tag(5).position(480, 60).contentSize(600, 20))
        .child(LayoutNode("CCLabelTTF").member("loadValue").position(480, 30).prop("string", "0").prop("fontSize", 12));
    return LayoutBuilder(root).text();
}

class SceneWorld : public uitest::UiWorld {
protected:
    static constexpr const char* kMapName = "xinshoucun";
    static constexpr int kBarWidth = 400;

    explicit SceneWorld(float width = 960, float height = 640) : UiWorld(width, height) {}

    void SetUp() override {
        UiWorld::SetUp();
        if (HasFatalFailure()) return;
        NetworkEvents::install(&events);
        installSceneCleaners();
        hud::installHudLinks();
        quests::installSceneLinks();
        writeMap(kMapName);
        writeFile("ccb/ccb/LoadingLayer.ccbi", loadingLayout(560, 100));
        writeBinary("loading/loading_0.jpg", mapdata::tileJpeg(120, 64));
        uitest::addFrame(LoadingLayer::kBarFrame, kBarWidth, 10);
        uitest::addFrame(ControlStick::kBaseFrame, 120, 120);
        uitest::addFrame(ControlStick::kKnobFrame, 50, 50);
        // The world builds the real HUD from its shipped layouts when the game scene comes: until
        // then the game holds no page (the fixture's stand-in stays on its own scene).
        MainUIPage::purgeInstance();
        ResManager::registerCCBClass();
        for (const char* layout : {"ccb/ccb/MainUIPage.ccbi", "ccb/ccb/MainMenuPage.ccbi", "ccb/ccb/RoleInfo.ccbi",
                                   "ccb/ccb/TargetInfo.ccbi", "ccb/ccb/PetBar.ccbi"}) {
            std::ifstream in(std::string(CLIENT_SOURCE_DIR) + "/res/" + layout, std::ios::binary);
            const std::string text(std::istreambuf_iterator<char>(in), {});
            writeFile(layout, text);
            uitest::addFramesNamedBy(text);
        }
        // Their labels' font.
        ASSERT_TRUE(buttonstest::writeFont(resourceRoot(), "font/font_label.fnt"));
        ASSERT_TRUE(link.start());
    }

    void TearDown() override {
        // Leaving the world runs the scene's clean-up while the pieces it clears still exist.
        director()->replaceScene(cocos2d::CCScene::create());
        stepFrames(2);
        link.stop();
        NetworkEvents::install(nullptr);
        MapTileThread::purgeInstance();
        Hero::clearInstance();
        MainUIPage::purgeInstance();
        NewGuideManager::DestoryInstance();
        AlertView::DestoryInstance();
        Scheduler::DestoryInstance();
        media_manager::DestoryInstance();
        DataCenter::DestoryInstance();  // before the settings, so they leave nothing behind
        player_setting_manager::DestoryInstance();
        TalkingRecordeManager::DestoryInstance();
        Global::DestoryInstance();
        Strings::purgeShared();
        ResManager::purgeShared();
        CocosDenshion::SimpleAudioEngine::end();
        UiWorld::TearDown();
    }

    void writeBinary(const std::string& path, const mapdata::Bytes& bytes) {
        ASSERT_TRUE(mapdata::writeFile(resourceRoot() + "/" + path, bytes));
    }
    // A 1024 x 768 map (4 x 3 tiles) with every tile written.
    void writeMap(const std::string& name, bool allowFly = false) {
        mapdata::MapPlan plan = mapdata::sampleMap();
        plan.allowFly = allowFly;
        writeBinary("full/map/" + name + ".dat", mapdata::mapFile(plan));
        const mapdata::Bytes jpeg = mapdata::tileJpeg(90);
        for (int id = 0; id < 12; ++id) writeBinary("map/" + name + "/" + std::to_string(id) + ".jpg", jpeg);
    }

    // The hero at a map point (y down), as the world entry leaves it.
    Hero* makeHero(int level = 10, float x = 300, float mapY = 400) {
        auto record = std::make_unique<PlayerBattleAgent>();
        record->setId(7001);
        record->setLevel(static_cast<int16_t>(level));
        record->setCareer(1);
        record->setSpeed(200);
        Hero* hero = Hero::makeInstance(std::move(record));
        hero->setPosition(cocos2d::CCPoint(x, mapY));
        return hero;
    }

    // Replaces the running scene with a game scene for the map and lets the switch happen.
    GameScene* enterWorld(const std::string& map = kMapName) {
        director()->replaceScene(GameScene::scene(map));
        stepFrames(1);
        return GameScene::existing();
    }

    // Long waits in quarter-second frames: the limits are timers, and a drawn frame costs.
    void advanceCoarsely(double seconds) {
        const double interval = director()->getAnimationInterval();
        director()->setAnimationInterval(0.25);
        director()->advance(seconds);
        director()->setAnimationInterval(interval);
    }

    // Steps frames, letting the tile worker finish between them, until the condition holds.
    template <class Condition>
    bool stepUntil(Condition done, int maxFrames = 300) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            MapTileThread::shared()->waitUntilIdle(2000);
            stepFrames(1);
        }
        return done();
    }

    // Request types the server received, in order.
    std::vector<uint32_t> requestTypes() {
        std::vector<uint32_t> types;
        for (const wire::Request& r : link.server.requests()) types.push_back(r.type);
        return types;
    }
    bool waitForRequest(uint32_t type) {
        for (int i = 0; i < 200; ++i) {
            std::vector<uint32_t> types = requestTypes();
            if (std::count(types.begin(), types.end(), type) > 0) return true;
            link.server.waitForRequests(types.size() + 1, std::chrono::milliseconds(20));
        }
        return false;
    }
    int countRequests(uint32_t type) {
        std::vector<uint32_t> types = requestTypes();
        return static_cast<int>(std::count(types.begin(), types.end(), type));
    }

    LoadingLayer* loadingOf(GameScene* scene) {
        return dynamic_cast<LoadingLayer*>(scene->getChildByTag(GameScene::kLoadingTag));
    }

    RecordingEvents events;
    ConnectedServer link;
};

}  // namespace scenetest
