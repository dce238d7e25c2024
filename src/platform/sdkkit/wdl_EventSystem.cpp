/*
 * Queues events from any thread and delivers them in push order on the thread that calls
 * ProcessEvent. The PushEvent overloads turn their arguments into text and end in push, which
 * drops a channel outside the range. One mutex guards both the queue and the registrations, and it
 * is never held while a handler runs.
 */
#include "platform/sdkkit/wdl_EventSystem.h"

#include <memory>
#include <utility>

namespace http_net {

namespace {
std::mutex g_singletonMutex;
std::unique_ptr<wdl_EventSystem> g_singleton;
}  // namespace

wdl_EventSystem* wdl_EventSystem::getSingleton() {
    std::lock_guard<std::mutex> lock(g_singletonMutex);
    if (!g_singleton) g_singleton = std::make_unique<wdl_EventSystem>();
    return g_singleton.get();
}

void wdl_EventSystem::destroySingleton() {
    // Pointers handed out by getSingleton dangle after this; the next getSingleton builds an empty
    // system without the old registrations.
    std::lock_guard<std::mutex> lock(g_singletonMutex);
    g_singleton.reset();
}

void wdl_EventSystem::PushEvent(unsigned channel) { push(channel, {}); }

void wdl_EventSystem::PushEvent(unsigned channel, const std::string& text) { push(channel, {text}); }

void wdl_EventSystem::PushEvent(unsigned channel, const std::string& first, const std::string& second) {
    push(channel, {first, second});
}

// Numbers travel as decimal text: -5 arrives as args[0] == "-5".
void wdl_EventSystem::PushEvent(unsigned channel, int value) { push(channel, {std::to_string(value)}); }

void wdl_EventSystem::PushEvent(unsigned channel, int first, int second) {
    push(channel, {std::to_string(first), std::to_string(second)});
}

void wdl_EventSystem::RegisterEvent(unsigned channel, EventHandler handler, void* user) {
    if (!handler || channel >= kChannelCount) return;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_handlers[channel].push_back(EventHandlerEntry{handler, user});
}

void wdl_EventSystem::ProcessEvent() {
    std::vector<wdl_Event> events;
    std::array<std::vector<EventHandlerEntry>, kChannelCount> handlers;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_pending.empty()) return;
        // The swap empties the queue, so an event pushed by a handler waits for the next
        // ProcessEvent.
        events.swap(m_pending);
        // Handlers run from this copy without the lock, so they may push or register without
        // deadlock; a new registration first counts in the next round.
        handlers = m_handlers;
    }
    for (const wdl_Event& event : events) {
        // The index needs no check here because push has already refused channels of 2 and above.
        for (const EventHandlerEntry& entry : handlers[event.channel]) entry.handler(event, entry.user);
    }
}

size_t wdl_EventSystem::pendingEvents() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_pending.size();
}

void wdl_EventSystem::push(unsigned channel, std::vector<std::string> args) {
    if (channel >= kChannelCount) return;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pending.push_back(wdl_Event{channel, std::move(args)});
}

}  // namespace http_net
