/*
 * Runs the tour as a queue of timed actions fed by the frame loop. beforeFrame first gives the
 * frames to the road into the world, then takes actions from the front of m_actions, and the
 * number each one returns is how many frames pass before the next. Every window queues its own
 * run, from closing the last one's leftovers to reporting; server steps, sweeps and tab choices
 * edit the front of that queue. Faults and pictures gather in m_current until end() files it.
 * begin() records what was there before the window, so it has to come after close().
 */
#include "WindowTour.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "core/CCArray.h"
#include "core/CCLayer.h"
#include "core/CCDirector.h"
#include "core/CCRenderer.h"
#include "core/CCScene.h"
#include "gfx/CCLabelTTF.h"
#include "gfx/CCSprite.h"
#include "hud/MainUIPage.h"
#include "ui/AlertView.h"
#include "ui/UICenter.h"
#include "ui/UIHandle.h"
#include "ui/WaitingLayer.h"
#include "ui/widgets/UDButton.h"
#include "ui/widgets/UDStackSegment.h"
#include "ui/widgets/UDTabBar.h"
#include "world/GameScene.h"

USING_NS_CC;

namespace tour {

namespace {

constexpr int kFinger = 1;
// Frames after a step before the next one: a tap's window animates in, a server message crosses
// the loopback link and waits for the next frame's dispatch.
constexpr unsigned int kAfterTap = 30;
constexpr unsigned int kAfterServer = 30;
constexpr unsigned int kAfterClose = 30;
// A window's picture is taken once its opening animation is over.
constexpr unsigned int kSettle = 40;
constexpr unsigned int kAfterTab = 30;
// The world has drawn its map, its people and the HUD.
constexpr unsigned int kWorldSettle = 90;
// Counts taps on tabs and segments together, over all the controls of one window; startWindow sets
// the count back to zero.
constexpr int kMaxTabPictures = 40;
constexpr uint32_t kOpenTheWindowReq = 0x00001E35u;
// A server message has reached the client once the time sync sent after it is answered; on a
// loaded machine that takes more frames, up to this many.
constexpr unsigned int kReceiveDeadline = 5000;
constexpr unsigned int kSyncEvery = 450;

// A null array contains nothing, so with m_before unset every node would look new. close()
// therefore tests m_before first.
bool contains(CCArray* array, CCObject* object) { return array && array->containsObject(object); }

// Takes the direct children, not the whole subtree. A node that has had no child may have no array
// at all.
void childrenInto(CCNode* parent, CCArray* out) {
    if (!parent || !parent->getChildren()) return;
    CCArray* children = parent->getChildren();
    for (unsigned int i = 0; i < children->count(); ++i) out->addObject(children->objectAtIndex(i));
}

// The road from the login view into the world, as the demo plays it: the login, the one server,
// entering it, a random name, creating the role, then the world once nothing covers it.
std::vector<drive::RoadStep> roadIntoTheWorld() {
    std::vector<drive::RoadStep> steps;
    for (const char* text : {"tap enterButton", "tap ServerTag", "tap enter", "tap randomBtn", "tap createBtn",
                             "until world"}) {
        drive::RoadStep step;
        std::string error;
        if (drive::parseRoadStep(text, step, error)) steps.push_back(step);
    }
    return steps;
}

}  // namespace

// The road is given the member m_outDir, because the parameter has been moved from by then.
// Members are initialised in the order the class declares them, so m_outDir and m_finger must stay
// declared ahead of m_road.
WindowTour::WindowTour(std::vector<Window> windows, std::vector<std::string> only, std::string outDir,
                       std::string logPath, Server server, std::FILE* report)
    : m_windows(std::move(windows)),
      m_only(std::move(only)),
      m_outDir(std::move(outDir)),
      m_logPath(std::move(logPath)),
      m_server(std::move(server)),
      m_report(report),
      m_finger(kFinger),
      m_road(std::make_unique<drive::Road>("window tour", roadIntoTheWorld(), m_outDir, m_finger, report)) {}

WindowTour::~WindowTour() {
    CC_SAFE_RELEASE_NULL(m_before);
    CC_SAFE_RELEASE_NULL(m_retained);
}

void WindowTour::beforeFrame(unsigned int frames) {
    m_frames = frames;
    // Comes ahead of the early returns, so the finger gets its frame also on the road to the world
    // and while the queue waits for m_resumeAt.
    m_finger.beforeFrame();
    if (m_finished) return;
    if (!m_inWorld) {
        waitForWorld(frames);
        return;
    }
    // The world service syncs every ten seconds of the wall clock, and frames run faster than that:
    // the tour syncs every ten seconds of the game's clock too, or the client's silence watchdog
    // would end the link mid-tour.
    if (frames >= m_lastSync + kSyncEvery) {
        m_lastSync = frames;
        m_server.pushSync();
    }
    // Actions that return 0 run within one frame. With Close at frame 1000, Begin and a server
    // step run at 1030; if the answer is seen at 1031, the settling wait starts at 1061 and the
    // picture, the sweep and, without tabs, the end all run at 1101, followed at once by the next
    // window's Close.
    while (!m_finished && frames >= m_resumeAt) {
        if (m_actions.empty()) {
            if (m_next >= m_windows.size()) {
                finish();
                return;
            }
            startWindow(m_next++);
        }
        // Copied and popped before it runs: run() may push to the front of the queue or clear part
        // of it, which would pull a reference away or pop the wrong action.
        const Action action = m_actions.front();
        m_actions.pop_front();
        m_resumeAt = frames + run(action);
    }
}

void WindowTour::waitForWorld(unsigned int frames) {
    // Each step of the road waits for its node: the entry screens wait on the game server's
    // answers, which take their own time on a loaded machine.
    m_road->beforeFrame(frames);
    // A failed road ends the run with no outcome filed and reachedWorld() still false.
    if (m_road->failed()) {
        std::fprintf(m_report, "window tour: the world did not come up (%s)\n", m_road->failure().c_str());
        finish();
        return;
    }
    if (!m_road->done()) return;
    // Zero means the road was not done yet, so the frame is noted once and the settling time
    // counts from there.
    if (m_worldSince == 0) m_worldSince = frames;
    if (frames >= m_worldSince + kWorldSettle) {
        m_inWorld = true;
        std::fprintf(m_report, "window tour: in the world after %u frames\n", frames);
        addWindowsByType();
        // The world's own faults (the HUD's, the map's) are the "world" window's.
        m_current = Outcome{"world", {}, {}};
        picture("world");
        writeNodes();
        // m_logMark is still 0 here, so end() reads the client's log from its very start, entry
        // screens included.
        end();
        m_resumeAt = frames;
    }
}

void WindowTour::addWindowsByType() {
    // Known only now: the start-up registers them while it launches.
    for (int type : UICenter::windowTypes()) {
        // Type 12, for example, becomes "window-12" with one server step whose payload is the
        // number 12 as a 32-bit field.
        Window window;
        window.name = "window-" + std::to_string(type);
        Step step;
        step.kind = Step::Kind::Server;
        step.type = kOpenTheWindowReq;
        wire::put32(step.payload, static_cast<uint32_t>(type));
        step.text = "server OPEN_THEWINDOW_REQ " + std::to_string(type);
        window.steps.push_back(step);
        m_windows.push_back(window);
    }
    // Filtering comes after the generated windows are added, so m_only can name those too. The
    // chosen ones keep the plan's order, and a name that matches no window selects nothing.
    if (m_only.empty()) return;
    std::vector<Window> chosen;
    for (Window& window : m_windows) {
        if (std::find(m_only.begin(), m_only.end(), window.name) != m_only.end()) chosen.push_back(std::move(window));
    }
    m_windows = std::move(chosen);
}

// Queues the window's whole run; nothing happens to the client until run() takes the actions. The
// queue is empty when this is called, so End is the last action in it and marks where the window
// stops.
void WindowTour::startWindow(size_t index) {
    const Window& window = m_windows[index];
    m_current = Outcome{window.name, {}, {}};
    m_expected = false;
    m_tabPictures = 0;
    m_actions.push_back(actionOf(Action::Kind::Close));
    m_actions.push_back(actionOf(Action::Kind::Begin));
    for (const Step& step : window.steps) {
        Action action = actionOf(Action::Kind::Step);
        action.step = step;
        // One expect step anywhere in the window is enough, and it is known before the first step
        // runs. It replaces the checks for new nodes and visible content at the window's own
        // picture.
        m_expected = m_expected || step.kind == Step::Kind::Expect;
        m_actions.push_back(action);
    }
    Action settle = actionOf(Action::Kind::Step);
    settle.step.kind = Step::Kind::Wait;
    settle.step.frames = kSettle;
    m_actions.push_back(settle);
    Action shot = actionOf(Action::Kind::Picture);
    shot.picture = window.name;
    shot.index = -1;  // the window's own picture: it must have appeared
    m_actions.push_back(shot);
    m_actions.push_back(actionOf(Action::Kind::Sweep));
    m_actions.push_back(actionOf(Action::Kind::End));
}

// Returns the frames to wait before the next action; 0 lets the next one run in the same frame.
unsigned int WindowTour::run(const Action& action) {
    switch (action.kind) {
        case Action::Kind::Close:
            close();
            return kAfterClose;
        case Action::Kind::Begin:
            begin();
            return 0;
        case Action::Kind::Step:
            return runStep(action.step);
        case Action::Kind::Received:
            return received(action);
        case Action::Kind::Picture:
            // An index below 0 marks the window's own picture. Tab pictures carry the tab's index,
            // so these checks are made once per window and not again for each tab.
            if (action.index < 0 && !m_expected && newNodes().empty()) {
                problem("the window did not appear (the visible nodes: " + writeNodes() + ")");
            }
            if (action.index < 0 && !m_expected && !newNodes().empty() && !drawsSomething()) {
                problem("the window shows nothing (no picture, text or colour in it)");
            }
            if (action.index < 0 && waiting()) problem("the window waits on the server (\"please wait\" is up)");
            // Asks the control itself which tab is current, since a press may land without
            // changing it. The picture is taken either way.
            if (action.control) {
                auto* bar = dynamic_cast<UDTabBar*>(action.control);
                auto* segment = dynamic_cast<UDStackSegment*>(action.control);
                const int chosen = bar ? bar->getCurTabIndex() : segment ? segment->getSelectedIndex() : -1;
                if (chosen != action.index) {
                    problem(action.picture + ": the tap on tab " + std::to_string(action.index) +
                            " did not choose it");
                }
            }
            picture(action.picture);
            return 0;
        case Action::Kind::Sweep:
            sweep();
            return 0;
        case Action::Kind::Choose:
            return choose(action);
        case Action::Kind::End:
            end();
            return 0;
    }
    return 0;
}

unsigned int WindowTour::runStep(const Step& step) {
    switch (step.kind) {
        case Step::Kind::Tap:
            // A missing node is recorded as a problem and the remaining steps still run, after the
            // same wait.
            if (!m_finger.tap(step.path)) {
                problem(step.text + ": no visible node " + step.path + " (the visible nodes: " + writeNodes() + ")");
            }
            return kAfterTap;
        case Step::Kind::Touch:
            m_finger.press(CCPoint(step.x, step.y));
            return kAfterTap;
        case Step::Kind::Wait:
            return step.frames;
        case Step::Kind::Server: {
            // The sync goes out only after a successful send, so its answer can vouch for the
            // message. Zero stands for a failure of either call.
            const int32_t sync = m_server.send(step.type, step.payload) ? m_server.pushSync() : 0;
            if (sync == 0) {
                problem(step.text + ": the world service could not send it");
                return kAfterServer;
            }
            Action arrived = actionOf(Action::Kind::Received);
            arrived.index = sync;
            arrived.step = step;
            m_awaitSince = m_frames;
            // Goes to the front so the window's later steps wait behind it. Returning 0 makes the
            // first check happen in this same frame.
            m_actions.push_front(arrived);
            return 0;
        }
        case Step::Kind::Expect:
            // Looks once and does not wait. The time for the node to appear comes from the step
            // before: 30 frames after a tap, or whatever a wait step gives.
            if (!drive::findInScene(step.path)) {
                problem(step.text + ": the window did not appear (no visible node " + step.path + ")");
            }
            return 0;
    }
    return 0;
}

// The file is named after the window, so several problems in one window point to the same file.
std::string WindowTour::writeNodes() {
    const std::string file = m_current.window + ".nodes.txt";
    drive::writeSceneTree((std::filesystem::path(m_outDir) / file).string());
    return file;
}

unsigned int WindowTour::received(const Action& action) {
    // Compares with >= because the regular sync in beforeFrame also raises the number: waiting for
    // sync 7, an answer to 8 will do.
    if (m_server.answeredSync() >= action.index) return kAfterServer;
    if (m_frames >= m_awaitSince + kReceiveDeadline) {
        problem(action.step.text + ": the client did not receive it in " + std::to_string(kReceiveDeadline) + " frames");
        return 0;
    }
    // Puts itself back at the front and asks again on the next frame, until the answer or the
    // deadline comes.
    m_actions.push_front(action);
    return 1;
}

// Runs before begin(), while m_before still describes the world ahead of the previous window; that
// is how addedNodes() can tell what that window left behind.
void WindowTour::close() {
    UIHandle::Instance()->closeViews();
    // What the last window put on the scene itself, or kept open past closeViews (a resident
    // window, a "please wait"), goes too, so the next window starts from the same world.
    if (m_before) {
        // addedNodes() returns a finished list, so removing nodes here does not disturb the
        // children being walked.
        for (CCNode* node : addedNodes()) node->removeFromParentAndCleanup(true);
    }
    AlertView::Instance()->closeViewAndClearAllData();
    if (MainUIPage* hud = MainUIPage::existing(); hud && hud->isSlidAway()) hud->button_menuItems();
}

// Starts the window's bookkeeping after close() and its wait. What the client logs between the
// last window's end and this point is counted for neither window.
void WindowTour::begin() {
    CC_SAFE_RELEASE_NULL(m_before);
    CC_SAFE_RELEASE_NULL(m_retained);
    m_before = CCArray::create();
    // create() returns an autoreleased array, so it needs a retain to outlast this frame.
    m_before->retain();
    m_retained = CCArray::create();
    m_retained->retain();
    childrenInto(UIHandle::Instance(), m_before);
    childrenInto(CCDirector::sharedDirector()->getRunningScene(), m_before);
    // Buffered output must reach the file before its size is taken, or older lines would land
    // after the mark and be blamed on this window.
    std::fflush(stdout);
    std::fflush(stderr);
    std::error_code ec;
    const auto size = std::filesystem::file_size(m_logPath, ec);
    m_logMark = ec ? 0 : static_cast<long>(size);
}

void WindowTour::picture(const std::string& name) {
    const std::string file = name + ".png";
    const std::string path = (std::filesystem::path(m_outDir) / file).string();
    // No current renderer is reported just like a failed write.
    CCRenderer* renderer = CCRenderer::current();
    if (renderer && renderer->saveScreenshot(path)) {
        if (m_inWorld) m_current.pictures.push_back(file);
    } else {
        problem("could not write " + path);
    }
}

// Queues a tap, a picture and another sweep for each tab not yet shown. The later sweeps find
// controls that a chosen page brought in; m_retained keeps known ones from being queued again, so
// the sweeping comes to an end.
void WindowTour::sweep() {
    std::vector<CCNode*> roots = newNodes();
    // With an expect step the window may sit inside an older node, so the whole scene is searched.
    // A node reached through two roots is dropped by the m_retained check below.
    if (m_expected) roots.push_back(CCDirector::sharedDirector()->getRunningScene());
    std::vector<CCNode*> nodes;
    for (CCNode* root : roots) drive::visibleNodes(root, nodes);
    // Controls inside another one's page come first: choosing the outer one's tabs replaces them.
    std::deque<Action> chosen;
    for (CCNode* node : nodes) {
        auto* bar = dynamic_cast<UDTabBar*>(node);
        auto* segment = dynamic_cast<UDStackSegment*>(node);
        if ((!bar && !segment) || contains(m_retained, node)) continue;
        // Also keeps the control alive until the next begin(), since the queued actions hold it as
        // a bare pointer.
        m_retained->addObject(node);
        int bars = 0;
        int segments = 0;
        // Counts this control too, which gives it its number among its own kind in this window.
        for (unsigned int i = 0; i < m_retained->count(); ++i) {
            CCObject* seen = m_retained->objectAtIndex(i);
            if (dynamic_cast<UDTabBar*>(seen)) ++bars;
            if (dynamic_cast<UDStackSegment*>(seen)) ++segments;
        }
        const int count = bar ? static_cast<int>(bar->getTabs() ? bar->getTabs()->count() : 0) : segment->getSegmentCount();
        const int current = bar ? bar->getCurTabIndex() : segment->getSelectedIndex();
        // The number keeps file names apart. In window "bag", tab 2 of the first bar gives
        // "bag-tab2" and of the second "bag-bar2-tab2"; page 1 of the first segment control gives
        // "bag-seg1" and of the second "bag-seg2-1".
        const std::string stem = m_current.window + (bar ? (bars == 1 ? "-tab" : "-bar" + std::to_string(bars) + "-tab")
                                                         : (segments == 1 ? "-seg" : "-seg" + std::to_string(segments) + "-"));
        std::deque<Action> ofThis;
        for (int index = 0; index < count; ++index) {
            // The current tab is already on the picture taken before this sweep. A bar of three
            // tabs standing on 0 therefore queues tabs 1 and 2.
            if (index == current) continue;
            Action tapTab = actionOf(Action::Kind::Choose);
            tapTab.control = node;
            tapTab.index = index;
            tapTab.picture = stem + std::to_string(index);
            ofThis.push_back(tapTab);
            Action shot = actionOf(Action::Kind::Picture);
            shot.control = node;
            shot.index = index;
            shot.picture = tapTab.picture;
            ofThis.push_back(shot);
            ofThis.push_back(actionOf(Action::Kind::Sweep));
        }
        chosen.insert(chosen.begin(), ofThis.begin(), ofThis.end());
    }
    // Placed ahead of what is still queued, so tabs found on a page are finished before the outer
    // control moves on.
    m_actions.insert(m_actions.begin(), chosen.begin(), chosen.end());
}

unsigned int WindowTour::choose(const Action& action) {
    // The 41st tap is not made: it records the problem and empties the queue up to End, which then
    // runs in the same frame.
    if (++m_tabPictures > kMaxTabPictures) {
        if (m_tabPictures == kMaxTabPictures + 1) problem("more than " + std::to_string(kMaxTabPictures) + " tabs");
        // The picture and sweep that follow this tap go too.
        while (!m_actions.empty() && m_actions.front().kind != Action::Kind::End) m_actions.pop_front();
        return 0;
    }
    UDButton* tab = nullptr;
    if (auto* bar = dynamic_cast<UDTabBar*>(action.control)) tab = bar->getTabAtIndex(action.index);
    if (auto* segment = dynamic_cast<UDStackSegment*>(action.control)) tab = segment->segmentAt(action.index);
    // The control itself is still alive through m_retained, so a missing parent shows that it was
    // taken off the scene.
    if (!tab || !action.control->getParent()) {
        problem(action.picture + ": the tab is gone");
        return 0;
    }
    m_finger.press(drive::middleOf(tab));
    return kAfterTab;
}

void WindowTour::end() {
    // Log faults are added after those the tour noted itself. A window with no problems of either
    // sort is reported as "opens".
    for (std::string& line : problemsInLog(logSinceMark())) m_current.problems.push_back(std::move(line));
    std::fprintf(m_report, "window tour: %-28s %s (%zu picture%s)\n", m_current.window.c_str(),
                 m_current.problems.empty() ? "opens" : "FAULTS", m_current.pictures.size(),
                 m_current.pictures.size() == 1 ? "" : "s");
    for (const std::string& line : m_current.problems) std::fprintf(m_report, "    %s\n", line.c_str());
    std::fflush(m_report);
    m_outcomes.push_back(m_current);
}

// One visible node with a size above zero and something to draw is enough. Callers ask this only
// when newNodes() is not empty.
bool WindowTour::drawsSomething() {
    std::vector<CCNode*> nodes;
    for (CCNode* root : newNodes()) drive::visibleNodes(root, nodes);
    for (CCNode* node : nodes) {
        const CCSize& size = node->getContentSize();
        if (size.width <= 0 || size.height <= 0) continue;
        if (auto* label = dynamic_cast<CCLabelProtocol*>(node)) {
            if (label->getString() && *label->getString()) return true;
            // A label can be a sprite as well, so an empty one must not go on to the sprite test
            // and pass as a picture.
            continue;
        }
        if (auto* sprite = dynamic_cast<CCSprite*>(node); sprite && sprite->getTexture() && sprite->getOpacity() > 0) return true;
        if (auto* colour = dynamic_cast<CCLayerColor*>(node); colour && colour->getOpacity() > 0) return true;
    }
    return false;
}

bool WindowTour::waiting() {
    // Uses addedNodes() because newNodes() leaves the waiting layer out.
    for (CCNode* node : addedNodes()) {
        if (node->isVisible() && dynamic_cast<WaitingLayer*>(node)) return true;
    }
    return false;
}

std::vector<CCNode*> WindowTour::addedNodes() {
    std::vector<CCNode*> out;
    UIHandle* root = UIHandle::Instance();
    CCArray* now = CCArray::create();
    childrenInto(root, now);
    childrenInto(CCDirector::sharedDirector()->getRunningScene(), now);
    for (unsigned int i = 0; i < now->count(); ++i) {
        auto* node = dynamic_cast<CCNode*>(now->objectAtIndex(i));
        // close() removes whatever this returns, so the window root, which may itself hang on the
        // scene, and its shader layer must never be in the list.
        if (node && node != root && node != root->getShaderLayer() && !contains(m_before, node)) out.push_back(node);
    }
    return out;
}

std::vector<CCNode*> WindowTour::newNodes() {
    std::vector<CCNode*> out;
    for (CCNode* node : addedNodes()) {
        // The "please wait" layer stands for a window that waits on the server: it is none itself.
        if (node->isVisible() && !dynamic_cast<WaitingLayer*>(node)) out.push_back(node);
    }
    return out;
}

std::string WindowTour::logSinceMark() {
    std::fflush(stdout);
    std::fflush(stderr);
    // Binary mode keeps m_logMark, a size in bytes, valid as a position. A log that cannot be
    // opened reads as empty and adds no problems.
    std::ifstream in(m_logPath, std::ios::binary);
    in.seekg(m_logMark);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WindowTour::problem(const std::string& text) { m_current.problems.push_back(text); }

void WindowTour::finish() {
    // Set before the director is told to end, so any further beforeFrame call stops after the
    // finger's turn.
    m_finished = true;
    CCDirector::sharedDirector()->end();
}

}  // namespace tour
