/*
 * Calls a std::function from the engine scheduler: start drops the current ticker and schedules a
 * fresh one, and each tick runs a copy of the step until stop.
 */
#include "resources/MainThreadStep.h"

#include "core/CCDirector.h"
#include "core/CCScheduler.h"

class MainThreadStep::Ticker : public cocos2d::CCObject {
public:
    explicit Ticker(Step step) : m_step(std::move(step)) {}
    void tick(float dt) {
        // A copy: the step may stop its own ticker while it runs.
        Step step = m_step;
        if (step) step(dt);
    }
    void clear() { m_step = nullptr; }

private:
    Step m_step;
};

void MainThreadStep::start(float interval, Step step) {
    stop();
    m_ticker = new Ticker(std::move(step));
    cocos2d::CCDirector::sharedDirector()->getScheduler()->scheduleSelector(
        schedule_selector(MainThreadStep::Ticker::tick), m_ticker, interval, false);
}

void MainThreadStep::stop() {
    if (!m_ticker) return;
    Ticker* ticker = m_ticker;
    // Forgotten before clear, whose destruction of the step's captures could re-enter stop; that
    // call then returns at once.
    m_ticker = nullptr;
    // A tick that still arrives finds no step to call.
    ticker->clear();
    cocos2d::CCDirector::sharedDirector()->getScheduler()->unscheduleSelector(
        schedule_selector(MainThreadStep::Ticker::tick), ticker);
    ticker->release();
}
