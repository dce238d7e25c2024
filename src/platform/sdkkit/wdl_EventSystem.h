// The kit's small event queue: two channels of (handler, user value) registrations, events with
// text arguments, delivered on the main thread. Nothing in the game registers or pushes yet.
#pragma once
#include <array>
#include <mutex>
#include <string>
#include <vector>

namespace http_net {

// Declares the event record, the handler signature and the queue, with an abstract interface in
// front of the one implementation. An event carries its channel number and its arguments as text,
// and a handler receives it by reference together with the user pointer given at registration.
// That reference lasts only for the call, so a handler copies what it wants to keep.
struct wdl_Event;
using EventHandler = void (*)(const wdl_Event& event, void* user);
struct EventHandlerEntry {
    // RegisterEvent refuses a null handler, so stored entries can be called without a test.
    EventHandler handler = nullptr;
    // Passed back untouched; the queue does not own it, and it has to outlive the registration,
    // which has no call to undo it.
    void* user = nullptr;
};

struct wdl_Event {
    unsigned channel = 0;
    std::vector<std::string> args;
};

class wdl_IEventSystem {
public:
    virtual ~wdl_IEventSystem() = default;
    virtual void PushEvent(unsigned channel) = 0;
    virtual void PushEvent(unsigned channel, const std::string& text) = 0;
    virtual void PushEvent(unsigned channel, const std::string& first, const std::string& second) = 0;
    virtual void PushEvent(unsigned channel, int value) = 0;
    virtual void PushEvent(unsigned channel, int first, int second) = 0;
    virtual void RegisterEvent(unsigned channel, EventHandler handler, void* user) = 0;
    virtual void ProcessEvent() = 0;
};

class wdl_EventSystem : public wdl_IEventSystem {
public:
    // Valid channels are 0 and 1; it also sizes m_handlers.
    static constexpr unsigned kChannelCount = 2;

    static wdl_EventSystem* getSingleton();
    static void destroySingleton();

    void PushEvent(unsigned channel) override;
    void PushEvent(unsigned channel, const std::string& text) override;
    void PushEvent(unsigned channel, const std::string& first, const std::string& second) override;
    void PushEvent(unsigned channel, int value) override;
    void PushEvent(unsigned channel, int first, int second) override;
    void RegisterEvent(unsigned channel, EventHandler handler, void* user) override;
    void ProcessEvent() override;

    size_t pendingEvents() const;

private:
    void push(unsigned channel, std::vector<std::string> args);

    // Mutable so that the const pendingEvents can lock it.
    mutable std::mutex m_mutex;
    std::array<std::vector<EventHandlerEntry>, kChannelCount> m_handlers;
    std::vector<wdl_Event> m_pending;
};

}  // namespace http_net
