// Waiting in a test for what another thread does: until the condition holds, looking every
// millisecond, up to a ceiling far above any normal wait, so a loaded machine makes a test
// slower, never red. The ceiling only keeps a broken build from hanging.
#pragma once

#include <chrono>
#include <thread>

namespace testwait {

constexpr std::chrono::seconds kCeiling{60};

template <class Condition>
bool eventually(Condition condition, std::chrono::milliseconds ceiling = kCeiling) {
    const auto deadline = std::chrono::steady_clock::now() + ceiling;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline) return condition();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace testwait
