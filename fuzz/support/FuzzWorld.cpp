/*
 * Builds the world on the first request and hands the same layer back afterwards, so whatever one
 * input leaves in the scene is still there for the next. Setup runs in one pass: paths, then view
 * and GL context, then the scene tree, then a single frame.
 */
#include "FuzzWorld.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "core/CCDirector.h"
#include "core/CCEGLView.h"
#include "core/CCLayer.h"
#include "core/CCNotificationCenter.h"
#include "core/CCScene.h"
#include "gfx/CCFileUtils.h"
#include "gfx/CCFontMetrics.h"
#include "gfx/CCGLContext.h"
#include "gfx/CCGLRenderer.h"
#include "hud/MainUIPage.h"
#include "ui/UIHandle.h"

using namespace cocos2d;

namespace fuzzworld {

namespace {

// Development checks only: hostile input may trip them, the sanitizers judge the rest.
void ignoreAssertion(const char*, const char*, const char*, int) {}

CCLayer* makeWorld() {
    CCDirector* director = CCDirector::sharedDirector();
    director->setAnimationInterval(1.0 / 45);
    CCNotificationCenter::sharedNotificationCenter();
    ccSetAssertHandler(&ignoreAssertion);
    // The process id in the name keeps fuzzers running side by side out of each other's files.
    std::filesystem::path writable =
        std::filesystem::temp_directory_path() / ("fuzz_world_" + std::to_string(::getpid()));
    std::filesystem::create_directories(writable);
    CCFileUtils::sharedFileUtils()->setResourceRoot(CLIENT_SOURCE_DIR "/res/");
    CCFileUtils::sharedFileUtils()->setWritablePath(writable.string() + "/");
    CCEGLView* view = CCEGLView::sharedOpenGLView();
    // Frame and design size match, so both axes scale by 1.
    view->setFrameSize(960, 640);
    view->setDesignResolutionSize(960, 640, kResolutionExactFit);
    director->setOpenGLView(view);
    CCGLRenderer::ensureInstalled();
    if (!CCGLContext::ensure()) std::abort();
    CCFontMetrics::useFixed();
    CCScene* scene = CCScene::create();
    CCLayer* game = CCLayer::create();
    scene->addChild(game);
    game->addChild(MainUIPage::create(), 0);
    game->addChild(UIHandle::Instance(), 0);
    director->runWithScene(scene);
    // The director swaps in a pending scene when it draws a frame, so one must pass before the
    // first input.
    director->stepFrames(1);
    return game;
}

}  // namespace

CCLayer* start() {
    // The pointer holds no reference of its own: the layer lives only as long as its scene does.
    static CCLayer* game = makeWorld();
    return game;
}

}  // namespace fuzzworld
