/*
 * Shows a logo over a white layer and runs the whole splash from one repeating timer. Entering the
 * stage starts lifeCycleCheck(), which adds up the time, fades the logo and at last pushes the
 * scene made by the registered function. That function has to be set through setNextScene() before
 * the hand-over, or the splash stays and an error is logged.
 */
#include "entry/SdkLogo.h"

#include <algorithm>
#include <utility>

#include "core/CCDirector.h"
#include "core/CCScene.h"
#include "core/ccMacros.h"
#include "gfx/CCSprite.h"

USING_NS_CC;

namespace {
// A static inside a function is built on first use, so the maker can be set at any point of
// start-up. It starts out empty, which lifeCycleCheck() checks before calling it.
SdkLogo::NextScene& nextScene() {
    static SdkLogo::NextScene next;
    return next;
}
}  // namespace

void SdkLogo::setNextScene(NextScene next) { nextScene() = std::move(next); }

CCScene* SdkLogo::createWithSpriteFrameName(const char* fileName) {
    CCLog("SdkLogo::createWithSpriteFrameName fileName : %s", fileName ? fileName : "");
    CCScene* scene = CCScene::create();
    // fileName goes to CCSprite::create(), so it is an image file's path, not the name of a sprite
    // frame.
    if (SdkLogo* layer = create(fileName)) scene->addChild(layer);
    return scene;
}

SdkLogo* SdkLogo::create(const char* fileName) {
    SdkLogo* layer = new SdkLogo();
    if (layer->initWithFile(fileName)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool SdkLogo::initWithFile(const char* fileName) {
    if (!initWithColor(ccc4(255, 255, 255, 255))) return false;
    CCSprite* logo = fileName ? CCSprite::create(fileName) : nullptr;
    if (!logo) return true;  // a white splash still hands over
    CCSize win = CCDirector::sharedDirector()->getWinSize();
    CCSize image = logo->getContentSize();
    if (image.width > 0 && image.height > 0) {
        // The larger ratio makes the image cover the window, cropping what sticks out: a 480 x 480
        // image in a 960 x 640 window has ratios 2 and 1.33, so it is drawn at 960 x 960. The size
        // check above avoids dividing by zero.
        logo->setScale(std::max(win.width / image.width, win.height / image.height));
    }
    logo->setAnchorPoint(ccp(0.5f, 0.5f));
    logo->setPosition(ccp(getContentSize().width / 2, getContentSize().height / 2));
    logo->setOpacity(static_cast<unsigned char>(m_opacity));
    addChild(logo);
    m_logo = logo;
    return true;
}

void SdkLogo::onEnter() {
    CCLayerColor::onEnter();
    schedule(schedule_selector(SdkLogo::lifeCycleCheck), kCheckInterval);
}

void SdkLogo::lifeCycleCheck(float dt) {
    m_elapsed += dt;
    if (m_elapsed > kFadeStart && m_logo) {
        // Stops at 0 instead of going negative, which the cast to unsigned char would turn nearly
        // opaque: 3 goes to 1, then 1 goes to 0. Each check takes off 2 whatever dt is, so the
        // fade's speed follows the number of checks.
        m_opacity = m_opacity < kFadeStep + 1 ? 0 : m_opacity - kFadeStep;
        m_logo->setOpacity(static_cast<unsigned char>(m_opacity));
    }
    if (m_elapsed > kHandOver) {
        // Stopped before the push, so a later tick cannot push a second scene.
        unschedule(schedule_selector(SdkLogo::lifeCycleCheck));
        m_handedOver = true;
        CCScene* next = nextScene() ? nextScene()() : nullptr;
        if (next) CCDirector::sharedDirector()->pushScene(next);
        else CCLog("[ERROR] no version check scene to hand over to");
    }
}
