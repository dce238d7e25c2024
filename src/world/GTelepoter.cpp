/*
 * Draws a map gate and, after each drawing, checks whether it should send the server its transport
 * request. The drawing pass is the gate's only trigger: visit calls fire, which sends once and
 * disarms the gate, and a Scheduler timer calls reCheck to arm it again. Because that timer holds
 * the gate as its target, both onExit and the destructor remove it.
 */
#include "world/GTelepoter.h"

#include "app/GlobalUI.h"
#include "app/Scheduler.h"
#include "ext/CCNodeLoaderLibrary.h"
#include "ext/CCBReader.h"
#include "gfx/CCFileUtils.h"
#include "gfx/CCLabelTTF.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "roles/HangSettingManager.h"
#include "roles/Hero.h"
#include "ui/WaitingLayer.h"
#include "ui/ccb/CcbObject.h"

USING_NS_CC;
using namespace cocos2d::extension;

GTelepoter* GTelepoter::create() {
    auto* gate = new GTelepoter();
    if (!gate->init()) {
        delete gate;
        return nullptr;
    }
    gate->autorelease();
    return gate;
}

GTelepoter* GTelepoter::createFromLayout() {
    if (!CCNodeLoaderLibrary::sharedCCNodeLoaderLibrary()->getCCNodeLoader(kClassName)) {
        registerLayoutClass<GTelepoterLoader>(kClassName);
    }
    CCFileUtils* files = CCFileUtils::sharedFileUtils();
    const std::string path = ccb::layoutPath(kLayout, kLayoutFolder) + CCBReader::kFileSuffix;
    if (files->isFileExist(files->fullPathForFilename(path.c_str()))) {
        if (auto* gate = dynamic_cast<GTelepoter*>(ccb::readLayout(kLayout, kLayoutFolder))) return gate;
    }
    CCLog("telepoter layout missing: %s", path.c_str());
    return create();
}

GTelepoter::~GTelepoter() {
    if (Scheduler* timers = Scheduler::existing()) timers->removeSelectorFor(this);
}

// The limit itself is outside: a hero 30 across and 40 up from the gate is exactly 50 away and
// does not count, one 29 across and 40 up does.
bool GTelepoter::isInRegion() const {
    Hero* hero = Hero::Instance();
    return hero && hero->getPosition().getDistance(const_cast<GTelepoter*>(this)->getPosition()) < kRadius;
}

void GTelepoter::onEnter() {
    Effect::onEnter();
    // The label is made once, on the first entry, so the show name must be set before the gate
    // joins a running map.
    if (m_nameLabel) return;
    m_nameLabel = CCLabelTTF::create(m_showName.c_str(), "Arial", kNameFontSize);
    AddStroke(m_nameLabel);
    m_nameLabel->setPosition(CCPoint(getContentSize().width / 2, kNameY));
    addChild(m_nameLabel);
}

void GTelepoter::onExit() {
    // A gate taken off the map with its map never fires again, so nothing waits to re-arm it.
    if (Scheduler* timers = Scheduler::existing()) timers->removeSelectorFor(this);
    Effect::onExit();
}

void GTelepoter::visit() {
    retain();  // the effect's drawing may take us off the map
    Effect::visit();
    // Drawing may have taken the gate off the stage, so isRunning is asked again before firing.
    if (isRunning() && m_armed) fire();
    release();
}

void GTelepoter::fire() {
    Hero* hero = Hero::Instance();
    if (!hero || hero->getMoveManager()->getIsMoving() || !isInRegion()) return;
    // Disarmed before the request goes out, or every following frame would send another while the
    // hero stands here.
    m_armed = false;
    CCLog("touch telepoter");
    HangSettingManager* hang = HangSettingManager::existing();
    if (hang && hang->isHanging()) {
        m_armed = true;
        return;
    }
    WaitingLayer::instance()->show(kTransferringText, kTransferWait);
    Scheduler::Instance()->performOnceFor(this, callfunc_selector(GTelepoter::reCheck), kRearmDelay);
    NetworkLogic::send_message(GameMessageFactory::construct_TOUCH_TRANSPORT_REQ(m_id));
}
