#include "startup/AppDelegate.h"

#include <curl/curl.h>

#include <string>
#include <vector>

#include "app/DataCenter.h"
#include "startup/GameNetworkEvents.h"
#include "startup/StartUpInstallers.h"
#include "app/Global.h"
#include "app/media_manager.h"
#include "app/player_setting_manager.h"
#include "core/CCDirector.h"
#include "core/CCEGLView.h"
#include "core/CCScene.h"
#include "core/ccMacros.h"
#include "entry/SdkLogo.h"
#include "ext/CCLuaBindings.h"
#include "ext/CCLuaEngine.h"
#include "features/activities/RechargeCenter.h"
#include "features/activities/recharge_data_manager.h"
#include "features/quests/MovieHouse.h"
#include "gfx/CCFileUtils.h"
#include "net/MessageUpdate.h"
#include "net/NetworkLogic.h"
#include "net/handlers/MessageHandler.h"
#include "platform/LocalNotifyManager.h"
#include "platform/WdlPrint.h"
#include "platform/WendrelSdkInterface.h"
#include "resources/CBFileUtils.h"
#include "entry/CheckVersionLayer.h"
#include "resources/DownloadStorage.h"
#include "resources/MapResManager.h"
#include "resources/ResManager.h"

USING_NS_CC;

AppDelegate::AppDelegate() = default;

AppDelegate::~AppDelegate() {
    if (m_curlReady) curl_global_cleanup();
    if (Global* global = Global::existing()) {
        if (global->getNetworkMessageUpdate()) global->setNetworkMessageUpdate(nullptr);
    }
    NetworkEvents::install(nullptr);
    DownloadStorage::resetProviders();
}

float AppDelegate::designScaleFor(float width, float height) {
    if (width <= 0 || height <= 0) return 1.0f;
    float sx = kDesignWidth / width;
    float sy = kDesignHeight / height;
    return sx < sy ? sy : sx;
}

bool AppDelegate::applicationDidFinishLaunching() {
    CCDirector* director = CCDirector::sharedDirector();
    CCEGLView* view = CCEGLView::sharedOpenGLView();
    director->setOpenGLView(view);

    CCLuaEngine* lua = CCLuaEngine::defaultEngine();
    CCScriptEngineManager::sharedManager()->setScriptEngine(lua);
    tolua_MyLuaClass_open(lua->getLuaStack()->getLuaState());
    tolua_extensions_ccb_open(lua->getLuaStack()->getLuaState());

    // The frame size: what the director reports as its window size before a design size is set.
    CCSize win = view->getFrameSize();
    float scale = designScaleFor(win.width, win.height);
    CCLog("win size: %g, %g, scale: %g", win.width, win.height, scale);
    view->setDesignResolutionSize(scale * win.width, scale * win.height, kResolutionNoBorder);
    director->setAnimationInterval(kFrameInterval);

    m_curlReady = curl_global_init(0) == CURLE_OK;
    if (!m_curlReady) CCLog("[ERROR] HTTP library did not start");

    // The connection and the downloads reach the device and the global state through these.
    NetworkEvents::install(&GameNetworkEvents::shared());
    DownloadStorage::setRootProvider([] { return CBFileUtils::sharedCBFileUtils()->getAppResourcePath(); });
    DownloadStorage::setFreeSpaceProvider([](const std::string&) { return WendrelSdkInterface::getFreeStorage(); });

    // The settings store first: singletons go in the reverse order of their making, and the
    // per-player settings save themselves on the way out.
    DataCenter::Instance();
    player_setting_manager::Instance()->init_settings();
    media_manager::Instance()->installButtonSounds();

    installStartUpTables();

    NetworkLogic::setHandler(MessageHandler::shared());
    MessageUpdate* pump = MessageUpdate::create();
    if (pump) pump->retain();

    // Found through the default search path (the app's own assets): the root is not set yet.
    ResManager::shared()->preloadPlistFile(kFastLoadSheet);
    ResManager::shared()->preloadPlistFile(kWaitingSheet);

    setResourceSearchPath();

    Global* global = Global::Instance();
    global->setNetworkMessageUpdate(pump);
    if (pump) pump->release();

    SdkLogo::setNextScene(&CheckVersionLayer::scene);
    director->runWithScene(SdkLogo::createWithSpriteFrameName(kSplashImage));

    if (!global->isNeed2ndRes()) MapResManager::Instance()->set2ndResInLocal();
    global->setDesignScale(scale);
    return true;
}

void AppDelegate::setResourceSearchPath() {
    CBFileUtils* files = CBFileUtils::sharedCBFileUtils();
    files->checkAppResourcePath();
    std::string root = files->getAppResourcePath();
    CCLog("VORP resource root path : %s", root.c_str());
    if (!root.empty()) CCFileUtils::sharedFileUtils()->setSearchPaths(std::vector<std::string>{root});
}

void AppDelegate::applicationDidEnterBackground() {
    CCDirector::sharedDirector()->pause();
    media_manager::Instance()->pauseAllMusic();
    WDL_Print("---------- applicationDidEnterBackground ----------");
    // A background app may be ended without exit handlers: keep the player's switches now.
    player_setting_manager::shared()->save_settings();
    // An open recharge centre still shows its cards; otherwise the next opening asks again.
    if (!RechargeCenter::openedView) recharge_data_manager::Instance()->clearAllOldData();
    LocalNotifyManager::Instance()->addDynamicDefaultLocalNotification();
}

void AppDelegate::applicationWillEnterForeground() {
    CCDirector::sharedDirector()->resume();
    media_manager::Instance()->resumeAllMusic();
    WDL_Print("---------- applicationWillEnterForeground ----------");
}
