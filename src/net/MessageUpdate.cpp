#include "net/MessageUpdate.h"

#include "net/NetSock.h"
#include "net/NetworkEvents.h"
#include "net/NetworkLogic.h"

USING_NS_CC;

namespace {
MessageUpdate* g_instance = nullptr;
// Thread creation failing this often means the process cannot run a connection at all.
constexpr int kStartAttempts = 100;
} // namespace

MessageUpdate* MessageUpdate::create()
{
    auto* node = new MessageUpdate();
    if (node->init()) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

MessageUpdate* MessageUpdate::sharedInstance()
{
    return g_instance;
}

void MessageUpdate::stopUpdateIfRunning()
{
    if (g_instance != nullptr) {
        g_instance->stopUpdate();
    }
}

MessageUpdate::~MessageUpdate()
{
    if (g_instance == this) {
        g_instance = nullptr;
    }
}

bool MessageUpdate::init()
{
    if (!CCNode::init()) {
        return false;
    }
    bool started = false;
    for (int i = 0; i < kStartAttempts && !started; ++i) {
        started = NetworkLogic::start();
    }
    if (!started) {
        return false;
    }
    // Not in any scene, so it enters by itself for its timers to run.
    onEnter();
    schedule(schedule_selector(MessageUpdate::update));
    g_instance = this;
    return true;
}

void MessageUpdate::update(float dt)
{
    NetworkEvents& events = NetworkEvents::current();
    if (NetSock::is_connected.load() && events.isNetworkOnline()) {
        if (NetworkLogic::handle_message()) {
            NetworkLogic::setNetworkTimeElapse(0.0f);
            return;
        }
        // Outside the game scene the entry screens watch the connection themselves.
        if (!events.hasMap()) {
            return;
        }
        NetworkLogic::addNetworkTimeElapse(dt);
        if (NetworkLogic::getNetworkTimeElapse() <= kOfflineSilenceSeconds) {
            return;
        }
        NetworkLogic::setNetworkTimeElapse(0.0f);
        NetworkLogic::disconnect_server();
    } else if (!events.hasMap()) {
        return;
    }
    goOffline();
}

void MessageUpdate::goOffline()
{
    // Unscheduled first, so the alert shows once; the next restart_update re-arms the pump.
    unschedule(schedule_selector(MessageUpdate::update));
    NetworkEvents::current().showOffline(this);
}

void MessageUpdate::restart_update()
{
    NetworkLogic::setNetworkTimeElapse(0.0f);
    unschedule(schedule_selector(MessageUpdate::update));
    schedule(schedule_selector(MessageUpdate::update));
}

void MessageUpdate::stopUpdate()
{
    unschedule(schedule_selector(MessageUpdate::update));
}

bool MessageUpdate::isPumping()
{
    return isScheduled(schedule_selector(MessageUpdate::update));
}

void MessageUpdate::alertViewCallback(int button)
{
    if (button == 0) {
        NetworkEvents::current().goBackLoginScene();
    }
}
