/*
 * Runs the application's own launch inside a test and inspects what it leaves in the process-wide
 * singletons and link tables: resolution, resource root, splash scene, installed windows and
 * callbacks. It also sends the running application to the background and back to check what
 * pauses, what resumes and in which order. Because that state is global, the link tests clear
 * their tables before launching. Every launch test ends by purging the director while the delegate
 * still exists, so the scene is torn down before the application.
 */
#include <cmath>

#include "AppTestSupport.h"
#include "startup/AppDelegate.h"
#include "app/media_manager.h"
#include "app/player_setting_manager.h"
#include "ext/SimpleAudioEngine.h"
#include "core/CCEGLView.h"
#include "core/CCScene.h"
#include "entry/SdkLogo.h"
#include "ext/CCScriptSupport.h"
#include "hud/FeatureLinks.h"
#include "hud/HudWindows.h"
#include "net/MessageUpdate.h"
#include "platform/LocalNotifyManager.h"
#include "NpkWriter.h"
#include "roles/Hero.h"
#include "roles/HudLinks.h"
#include "roles/QuestLinks.h"
#include "roles/RoleLinks.h"

using apptest::AppTest;
USING_NS_CC;

// Notes whether the director was already paused when a reminder was handed to the shell.
class PauseWitnessShell : public shell::DesktopShell {
public:
    // Samples the pause state at the moment of the call, then forwards to the base class so that
    // the call is still recorded and callsOf can find it afterwards.
    bool addAlarmNotify(int8_t repeat, int8_t code, const std::string& message, int daysLater, int hour, int minute,
                        int8_t weekMask) override {
        pausedAtAlarm = CCDirector::sharedDirector()->isPaused();
        musicPausedAtAlarm = CocosDenshion::SimpleAudioEngine::sharedEngine()->isBackgroundMusicPaused();
        return DesktopShell::addAlarmNotify(repeat, code, message, daysLater, hour, minute, weekMask);
    }
    // Both flags start false and change only inside addAlarmNotify, so a reminder that never
    // arrives also fails the checks on them.
    bool pausedAtAlarm = false;
    bool musicPausedAtAlarm = false;
};

class AppLaunchTest : public AppTest {
protected:
    // Drops the singletons a launch or a test may have brought to life, so that the next test
    // starts without them. The settings manager can write unsaved changes as it goes, so it is
    // released before the base fixture is taken down.
    void TearDown() override {
        Hero::clearInstance();
        LocalNotifyManager::DestoryInstance();
        media_manager::DestoryInstance();
        player_setting_manager::DestoryInstance();
        CocosDenshion::SimpleAudioEngine::end();
        AppTest::TearDown();
        CCScriptEngineManager::purgeSharedManager();
    }
    // Returns the splash only if it is the first child of the running scene, otherwise null. The
    // director takes up a new scene when it runs a frame, so callers step at least one frame
    // before asking.
    SdkLogo* splash() {
        CCScene* scene = CCDirector::sharedDirector()->getRunningScene();
        if (!scene || !scene->getChildren() || scene->getChildrenCount() == 0) return nullptr;
        return dynamic_cast<SdkLogo*>(static_cast<CCNode*>(scene->getChildren()->objectAtIndex(0)));
    }
};

TEST_F(AppLaunchTest, LaunchForFrameSizes) {
    // The design size is the frame size times the scale: 1280 x 720 at 640/720 gives 1137.78 x
    // 640, and 800 x 480 at 4/3 gives 1066.67 x 640.
    struct Case {
        float w, h;
        float scale, designW, designH;
    };
    for (const Case& c : {Case{1280, 720, 640.0f / 720, 1137.78f, 640}, Case{800, 480, 4.0f / 3, 1066.67f, 640},
                          Case{960, 640, 1, 960, 640}}) {
        SCOPED_TRACE(std::to_string(int(c.w)) + "x" + std::to_string(int(c.h)));
        resetGameState();
        CCDirector::sharedDirector()->purgeDirector();
        // The frame size has to be set before the launch, because the launch derives the scale and
        // the design resolution from it.
        CCEGLView::sharedOpenGLView()->setFrameSize(c.w, c.h);
        {
            // The inner block ends the delegate's life before the check on the message pump below,
            // which is about its destruction.
            AppDelegate app;
            ASSERT_TRUE(app.applicationDidFinishLaunching());
            const CCSize& design = CCEGLView::sharedOpenGLView()->getDesignResolutionSize();
            EXPECT_NEAR(design.width, c.designW, 0.01);
            EXPECT_NEAR(design.height, c.designH, 0.01);
            EXPECT_EQ(CCEGLView::sharedOpenGLView()->getResolutionPolicy(), kResolutionNoBorder);
            EXPECT_NEAR(Global::Instance()->getDesignScale(), c.scale, 1e-5);
            EXPECT_DOUBLE_EQ(CCDirector::sharedDirector()->getAnimationInterval(), 1.0 / 45);
            std::string root = writable().string() + "/.wendrel_vexa_res/";
            EXPECT_EQ(CBFileUtils::sharedCBFileUtils()->getAppResourcePath(), root);
            // The list is compared as a whole: the writable resource root must be the one and only
            // search path.
            EXPECT_EQ(CCFileUtils::sharedFileUtils()->getSearchPaths(), std::vector<std::string>{root});
            EXPECT_NE(Global::Instance()->getNetworkMessageUpdate(), nullptr);
            EXPECT_NE(CCScriptEngineManager::sharedManager()->getScriptEngine(), nullptr);
            EXPECT_TRUE(MapResManager::Instance()->is2ndResInLocal()) << "no second package needed";

            CCDirector::sharedDirector()->stepFrames(10);
            SdkLogo* logo = splash();
            ASSERT_NE(logo, nullptr) << "the splash runs";
            EXPECT_TRUE(logo->isRunning());
            EXPECT_GT(logo->getElapsed(), 0.1f);
            CCDirector::sharedDirector()->purgeDirector();
        }
        EXPECT_EQ(Global::Instance()->getNetworkMessageUpdate(), nullptr) << "the pump goes with the application";
    }
}

// The HUD's tests register the features' windows themselves; the launch must too, or the main
// page would come up without its chat box and its bag, mall, recharge, shop and detail buttons
// would open nothing.
TEST_F(AppLaunchTest, LaunchInstallsTheWindowsAndCallsTheHudAsksOfTheFeatures) {
    // The table is global and may still be filled by an earlier test in the same process; without
    // clearing it the checks could pass even if the launch installed nothing.
    featureLinks = {};
    {
        AppDelegate app;
        ASSERT_TRUE(app.applicationDidFinishLaunching());
        // The booleans are taken while the array is built, so it must come after the launch. The
        // texts only name the missing entry in a failure.
        const std::pair<const char*, bool> installed[] = {
            {"the bag's article counts", featureLinks.bagCountOfArticle != nullptr},
            {"the article of an item", featureLinks.articleOfItem != nullptr},
            {"the possessed pet", featureLinks.possessionPetId != nullptr},
            {"the attached-skill view", featureLinks.makeAttachedInfo != nullptr},
            {"the new item's cell", featureLinks.makeItemCell != nullptr},
            {"the NPC shop's choice", featureLinks.chooseNpcShop != nullptr},
        };
        for (const auto& [what, there] : installed) EXPECT_TRUE(there) << what;
        for (const char* window : {"ChatFloatBox", "BagView", "player_look_detail", "MallView", "RechargeCenter",
                                   "npc_shop_buy_panel"}) {
            EXPECT_TRUE(hud::hasWindow(window)) << window;
        }
        CCDirector::sharedDirector()->purgeDirector();
    }
}

TEST_F(AppLaunchTest, SecondPackageFlagFollowsTheConfiguration) {
    writeRes(Global::kConfigFile, "{\"need_2nd_res\": 1}");
    // The configuration is read from the chosen root after start-up; give it one there too.
    apptest::writeText(writable() / ".wendrel_vexa_res" / Global::kConfigFile, "{\"need_2nd_res\": 1}");
    {
        AppDelegate app;
        ASSERT_TRUE(app.applicationDidFinishLaunching());
        // The flag alone makes the difference: LaunchForFrameSizes writes no such configuration
        // and finds the second package counted as local, while here it is needed and not there.
        EXPECT_TRUE(Global::Instance()->isNeed2ndRes());
        EXPECT_FALSE(MapResManager::Instance()->is2ndResInLocal());
        CCDirector::sharedDirector()->purgeDirector();
    }
}

TEST_F(AppLaunchTest, BackgroundAndForegroundOrder) {
    std::string root = writable().string() + "/.wendrel_vexa_res/";
    // This goes into a source folder outside the resource root and is packed into the root only
    // halfway through the test, so the first trip to the background runs without a reminder text.
    apptest::writeText(base() / "pack" / "Strings.plist",
                       "<plist><dict><key>pushLocalNotifyText</key><dict><key>tili_full</key><dict>"
                       "<key>notifyType</key><string>1</string><key>notifyCode</key><string>100</string>"
                       "<key>msg</key><string>full</string><key>day</key><string>0</string>"
                       "<key>hour</key><string>0</string><key>min</key><string>0</string>"
                       "<key>period</key><string>0</string></dict></dict></dict></plist>");
    AppDelegate app;
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    Hero* hero = Hero::makeInstance();
    // 95 of 100 leaves 5 points missing, which gives the second half something to remind of.
    hero->getInfo()->setMaxPower(100);
    hero->getInfo()->setCurPower(95);
    CCDirector* director = CCDirector::sharedDirector();
    director->stepFrames(1);
    SdkLogo* logo = splash();
    ASSERT_NE(logo, nullptr);

    CocosDenshion::SimpleAudioEngine* audio = CocosDenshion::SimpleAudioEngine::sharedEngine();
    // Music must be playing first, or the paused and resumed checks would say nothing about the
    // application's handling of it.
    audio->playBackgroundMusic("music/login.mp3", true);
    // Forgets the shell calls made during the launch, so that the check below covers only the move
    // to the background.
    shell::DesktopShell::shared().clearCalls();
    app.applicationDidEnterBackground();
    EXPECT_TRUE(director->isPaused());
    EXPECT_TRUE(audio->isBackgroundMusicPaused());
    // No string table in the root: nothing to remind of.
    EXPECT_TRUE(shell::DesktopShell::shared().callsOf("addAlarmNotify").empty());
    // Sampled after the pause, so the twenty frames that follow must leave it exactly the same.
    float elapsed = logo->getElapsed();
    director->stepFrames(20);
    EXPECT_FLOAT_EQ(logo->getElapsed(), elapsed) << "paused in the background";
    app.applicationWillEnterForeground();
    EXPECT_FALSE(director->isPaused());
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    // Resuming alone does not move the splash's clock; it takes a frame to show that time is
    // running again.
    director->stepFrames(1);
    EXPECT_GT(logo->getElapsed(), elapsed);

    // With the reminder configured: 5 missing points are 3 periods, 30 minutes from now.
    std::filesystem::create_directories(root + "data");
    ASSERT_TRUE(fixtures::packFolder((base() / "pack").string(), root + "data/config.cmd", 27, 0x1010));
    // Both shared objects may have been set up while the root held no string table. Dropping them
    // makes the next use start afresh and find the file just packed.
    Strings::purgeShared();
    ResManager::purgeShared();
    PauseWitnessShell witness;
    // The witness is a local object, so it is uninstalled right after the one call it is needed
    // for, and before the first assertion that could leave the test early; the bridge never keeps
    // a pointer to a dead object.
    shell::ShellBridge::install(&witness);
    app.applicationDidEnterBackground();
    shell::ShellBridge::install(nullptr);
    auto alarms = witness.callsOf("addAlarmNotify");
    ASSERT_EQ(alarms.size(), 1u);
    // The recorded arguments follow the parameter order of addAlarmNotify: index 0 is the repeat,
    // 1 the code and 2 the message, each matching the plist entry as text.
    EXPECT_EQ(alarms[0].args[1], "100");
    EXPECT_EQ(alarms[0].args[2], "full");
    // Once the handler has returned, everything is paused whatever the order was, so only the
    // state sampled inside the call can prove that pausing came first.
    EXPECT_TRUE(witness.pausedAtAlarm) << "the director pauses before the reminder is scheduled";
    EXPECT_TRUE(witness.musicPausedAtAlarm) << "and so does the music";
    app.applicationWillEnterForeground();
    EXPECT_FALSE(director->isPaused());
    director->purgeDirector();
}

// The fixtures of the scene and the stores install these themselves; the launch must too, or the
// game would enter the world without its main page, welcome, drops or pet rules.
TEST_F(AppLaunchTest, LaunchInstallsWhatTheSceneAndTheRolesAskOfTheUpperLayers) {
    hudLinks = {};
    roleLinks = {};
    // Only the three entries checked below are cleared here, unlike the two tables above, which
    // are reset whole; the rest of questLinks keeps what it held.
    questLinks.sceneLoaded = nullptr;
    questLinks.showWelcome = nullptr;
    questLinks.welcomeForgotten = nullptr;
    {
        AppDelegate app;
        ASSERT_TRUE(app.applicationDidFinishLaunching());
        const std::pair<const char*, bool> installed[] = {
            {"the scene's page", bool(hudLinks.scenePage)},
            {"its stick", bool(hudLinks.setPageStick)},
            {"its shortcut windows", bool(hudLinks.showShortcutWindows)},
            {"the page leaving", bool(hudLinks.pageLeaves)},
            {"the target head", bool(hudLinks.targetHead)},
            {"auto battle's drops", bool(roleLinks.dropToPick)},
            {"the pets' rules", bool(roleLinks.heroRecordCame)},
            {"the short guides", questLinks.sceneLoaded != nullptr},
            {"the welcome", questLinks.showWelcome != nullptr},
            {"the welcome forgotten", questLinks.welcomeForgotten != nullptr},
        };
        for (const auto& [what, there] : installed) EXPECT_TRUE(there) << what;
        CCDirector::sharedDirector()->purgeDirector();
    }
}

// Needs no fixture or launch, since designScaleFor is called without an object and its result
// depends on the two frame sides passed in.
TEST(AppDesignScale, Rule) {
    EXPECT_FLOAT_EQ(AppDelegate::designScaleFor(1280, 720), 640.0f / 720);
    EXPECT_FLOAT_EQ(AppDelegate::designScaleFor(800, 480), 4.0f / 3);
    EXPECT_FLOAT_EQ(AppDelegate::designScaleFor(960, 640), 1);
    // The expected values equal the larger of 960/width and 640/height. Here the width decides:
    // 960/2048 is 0.46875, against 640/1536, about 0.417; in the first two cases the height does.
    EXPECT_FLOAT_EQ(AppDelegate::designScaleFor(2048, 1536), 0.46875f);
}
