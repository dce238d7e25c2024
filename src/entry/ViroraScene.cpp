/*
 * Bridges start-up and login: building the layer does the first share of loading, and finishing
 * its entrance does the rest and swaps in the login scene. The work runs in direct calls, so the
 * dark layer is what the player sees while it lasts. Depth testing is switched off for this flat
 * layer and on again once the login scene has been handed over.
 */
#include "entry/ViroraScene.h"

#include <utility>

#include "core/CCDirector.h"
#include "core/CCScene.h"
#include "core/ccMacros.h"
#include "entry/login/LoginScene.h"
#include "platform/LoginSeq.h"
#include "resources/CBAnimationManager.h"
#include "resources/ResManager.h"

USING_NS_CC;

namespace {
// The director's 2D projection.
constexpr int kProjection2D = 0;

ViroraScene::LoginScene& loginScene() {
    // The default maker sits in a static initialised on first use, so setLoginScene() can replace
    // it before or after the start scene is built. The leading :: picks the LoginScene class over
    // the alias of the same name in ViroraScene.
    static ViroraScene::LoginScene next = [] { return ::LoginScene::scene(kLoginSeqFresh); };
    return next;
}
}  // namespace

void ViroraScene::setLoginScene(LoginScene next) { loginScene() = std::move(next); }

CCScene* ViroraScene::scene() {
    CCScene* scene = CCScene::create();
    // When the layer cannot be made the scene comes back empty, and nothing then moves on to
    // login, since the hand-over hangs on the layer's own callback.
    if (ViroraScene* layer = create()) scene->addChild(layer);
    return scene;
}

ViroraScene* ViroraScene::create() {
    ViroraScene* layer = new ViroraScene();
    if (layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

ViroraScene::~ViroraScene() { CCLog("~ViroraScene"); }

bool ViroraScene::init() {
    ResManager* resources = ResManager::shared();
    // These preloads run before the layer gets its colour, so they are complete by the time
    // create() returns.
    resources->preloadPlistFile();
    resources->preloadFontFile();
    resources->initAnimationImageConfigs();
    resources->initMapConfigs();
    CCDirector* director = CCDirector::sharedDirector();
    director->setDepthTest(false);
    CCSize win = director->getWinSize();
    if (!initWithColor(ccc4(17, 17, 17, 255), win.width, win.height)) return false;
    if (CCLayerColor* inner = CCLayerColor::create()) addChild(inner);
    return true;
}

void ViroraScene::onEnterTransitionDidFinish() {
    CCLayerColor::onEnterTransitionDidFinish();
    // Waits for the entrance to finish, so the scene is not replaced in the middle of its own
    // transition.
    replaceScene();
}

void ViroraScene::load() {
    CBAnimationManager* animations = CBAnimationManager::sharedCBAnimationMgr();
    for (const char* file : kAnimationFiles) animations->loadAnimationResource(file);
    ResManager::shared()->loadBuildingConfigs();
}

void ViroraScene::replaceScene() {
    // Loading comes before the login scene's maker is called, so the new scene can rely on the
    // animation and building data from its first moment.
    load();
    CCDirector* director = CCDirector::sharedDirector();
    // An empty maker and a maker that returns null end alike: the error is logged and the current
    // scene stays. The depth test and projection are set in either case.
    if (CCScene* next = loginScene() ? loginScene()() : nullptr) director->replaceScene(next);
    else CCLog("[ERROR] no login scene to go to");
    director->setDepthTest(true);
    director->setProjection(kProjection2D);
}
