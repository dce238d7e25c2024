#include "net/NetworkEvents.h"

#include <atomic>
#include <chrono>

namespace {
NetworkEvents g_defaults;
std::atomic<int64_t> g_deltaTime{0};
std::atomic<NetworkEvents*> g_installed{nullptr};
}

int64_t NetworkEvents::systemTimeMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int64_t NetworkEvents::deltaTime()
{
    return g_deltaTime.load();
}

void NetworkEvents::setDeltaTime(int64_t delta)
{
    g_deltaTime.store(delta);
}

NetworkEvents& NetworkEvents::current()
{
    NetworkEvents* e = g_installed.load();
    return e != nullptr ? *e : g_defaults;
}

void NetworkEvents::install(NetworkEvents* events)
{
    g_installed.store(events);
}
