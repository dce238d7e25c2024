// Drives the running client, frame by frame, through the windows of the plan: each opened from
// the world with nothing else open, pictured, its tab bars' tabs and segments' pages chosen one
// by one and pictured, and the client's log of that window read for the faults a player would
// see (an unknown layout class, a "not built yet" answer, a resource not read, a tab bar or
// segment refused) and for a window that did not appear.
#pragma once
#include <cstdio>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "NodeDriver.h"
#include "Road.h"
#include "TourPlan.h"

namespace cocos2d {
class CCArray;
class CCNode;
}  // namespace cocos2d

namespace tour {

struct Outcome {
    std::string window;
    std::vector<std::string> problems;  // empty: it opened
    std::vector<std::string> pictures;  // file names under the output folder
};

// The world service as the tour asks it: send pushes a message; pushSync sends a time sync and
// gives its number, answeredSync the number of the last one the client answered.
struct Server {
    std::function<bool(uint32_t, const std::vector<uint8_t>&)> send;
    std::function<int32_t()> pushSync;
    std::function<int32_t()> answeredSync;
};

class WindowTour {
public:
    // The plan's windows are followed by one "window-N" for each type UICenter opens by number,
    // asked of the world service as the server asks (OPEN_THEWINDOW_REQ). logPath: where the
    // client's standard output and error go;
    // report: the tour's own lines. only: the names to open (all when empty).
    WindowTour(std::vector<Window> windows, std::vector<std::string> only, std::string outDir, std::string logPath,
               Server server, std::FILE* report);
    ~WindowTour();
    WindowTour(const WindowTour&) = delete;
    WindowTour& operator=(const WindowTour&) = delete;

    // The run's beforeFrame: frames run so far. Ends the run once the last window is done.
    void beforeFrame(unsigned int frames);

    bool reachedWorld() const { return m_inWorld; }
    bool finished() const { return m_finished; }
    const std::vector<Outcome>& outcomes() const { return m_outcomes; }
    // The plan's and the generated windows, known once the world is reached.
    const std::vector<Window>& windows() const { return m_windows; }

private:
    struct Action {
        enum class Kind { Close, Begin, Step, Received, Picture, Sweep, Choose, End };
        Kind kind = Kind::Step;
        Step step;
        std::string picture;             // Picture, Choose
        cocos2d::CCNode* control = nullptr;  // Choose (retained by m_retained)
        int index = 0;                   // Choose; Received: the time sync's number
    };
    static Action actionOf(Action::Kind kind) {
        Action action;
        action.kind = kind;
        return action;
    }

    void waitForWorld(unsigned int frames);
    void addWindowsByType();
    void startWindow(size_t index);
    unsigned int run(const Action& action);
    unsigned int runStep(const Step& step);
    unsigned int received(const Action& action);
    void close();
    // The visible node tree into OUT/WINDOW.nodes.txt; its file name.
    std::string writeNodes();
    void begin();
    void picture(const std::string& name);
    void sweep();
    unsigned int choose(const Action& action);
    void end();
    // The windows the current one added: new visible children of the window root and the scene.
    std::vector<cocos2d::CCNode*> newNodes();
    // Every node the current window added under the window root and the scene, shown or not.
    std::vector<cocos2d::CCNode*> addedNodes();
    // Some picture, text or colour of the new windows is shown.
    bool drawsSomething();
    // The "please wait" layer the window put up is still there.
    bool waiting();
    std::string logSinceMark();
    void problem(const std::string& text);
    void finish();

    std::vector<Window> m_windows;
    std::vector<std::string> m_only;
    std::string m_outDir;
    std::string m_logPath;
    Server m_server;
    std::FILE* m_report;
    drive::Finger m_finger;
    std::unique_ptr<drive::Road> m_road;  // the way into the world

    bool m_inWorld = false;
    bool m_finished = false;
    unsigned int m_worldSince = 0;
    unsigned int m_resumeAt = 0;
    unsigned int m_frames = 0;
    unsigned int m_lastSync = 0;
    unsigned int m_awaitSince = 0;  // the frame a Received action began waiting
    size_t m_next = 0;          // the next window to start
    std::deque<Action> m_actions;
    Outcome m_current;
    bool m_expected = false;    // the window has an expect step: it may open inside a node already there
    long m_logMark = 0;
    int m_tabPictures = 0;
    cocos2d::CCArray* m_before = nullptr;   // children before the window, kept so no address is reused
    cocos2d::CCArray* m_retained = nullptr; // controls already swept in this window
    std::vector<Outcome> m_outcomes;
};

}  // namespace tour
