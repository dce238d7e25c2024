// Runs a step on the engine's scheduler through a small heap object of its own, so the owner
// may be a plain member of a layer: the scheduler retains the ticker, never the owner, and an
// owner destroyed while scheduled leaves nothing behind that still points at it.
#pragma once
#include <functional>

class MainThreadStep {
public:
    using Step = std::function<void(float dt)>;

    MainThreadStep() = default;
    ~MainThreadStep() { stop(); }
    MainThreadStep(const MainThreadStep&) = delete;
    MainThreadStep& operator=(const MainThreadStep&) = delete;

    // Every `interval` seconds of the engine's clock; replaces a step already running.
    void start(float interval, Step step);
    // Safe from inside the step itself.
    void stop();
    bool isRunning() const { return m_ticker != nullptr; }

private:
    class Ticker;
    Ticker* m_ticker = nullptr;
};
