#include "WindowTour.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <typeinfo>

#include "core/CCArray.h"
#include "core/CCLayer.h"
#include "core/CCDirector.h"
#include "core/CCRenderer.h"
#include "core/CCScene.h"
#include "core/CCTouchSimulator.h"
#include "desktop/CCDesktopMain.h"
#include "gfx/CCLabelTTF.h"
#include "gfx/CCSprite.h"
#include "ext/CCBMemberNames.h"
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

// The tour's finger; the road's taps before it use finger 0.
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
constexpr unsigned int kWorldDeadline = 4000;
constexpr int kMaxTabPictures = 40;
constexpr uint32_t kOpenTheWindowReq = 0x00001E35u;
// The game server syncs its clock every ten seconds of the game; so does the tour, for a world
// service that stays silent, or the client's silence watchdog would end the link mid-tour.
constexpr uint32_t kTimeSyncReq = 0x00000000u;
constexpr unsigned int kSyncEvery = 450;
constexpr int64_t kServerEpochMs = 1767225600000;

struct Pattern {
    const char* text;
    const char* what;
};

// Client log lines and what each means for the player.
const Pattern kProblems[] = {
    {"no loader registered", "unknown layout class"},
    {"not built yet", "not built yet"},
    {"can't realize", "window type not known"},
    {"UDTabBar: refused", "tab bar refused"},
    {"UDStackSegment: refused", "segment refused"},
    {"no tab titles", "tab bar refused"},
    {"layout file not found", "layout not read"},
    {"layout file is empty or unreadable", "layout not read"},
    {"malformed layout", "layout not read"},
    {"a plain node stands in", "layout not read"},
    {"made no node", "layout not read"},
    {"missing frame", "resource not read"},
    {"' not found", "resource not read"},
    {"can't read", "resource not read"},
    {"cannot read", "resource not read"},
    {"can't load", "resource not read"},
    {"ouldn't load texture", "resource not read"},
    {"Couldn't add image", "resource not read"},
    {"Get data from file(", "resource not read"},
    {"file too large to read", "resource not read"},
    {"not found bmfont", "resource not read"},
    {"particle file", "resource not read"},
};

bool contains(CCArray* array, CCObject* object) { return array && array->containsObject(object); }

void childrenInto(CCNode* parent, CCArray* out) {
    if (!parent || !parent->getChildren()) return;
    CCArray* children = parent->getChildren();
    for (unsigned int i = 0; i < children->count(); ++i) out->addObject(children->objectAtIndex(i));
}

// Depth first over visible nodes.
void visibleNodes(CCNode* node, std::vector<CCNode*>& out) {
    if (!node || !node->isVisible()) return;
    out.push_back(node);
    CCArray* children = node->getChildren();
    if (!children) return;
    for (unsigned int i = 0; i < children->count(); ++i) {
        visibleNodes(dynamic_cast<CCNode*>(children->objectAtIndex(i)), out);
    }
}

CCNode* findTagged(CCNode* parent, int tag) {
    std::vector<CCNode*> nodes;
    visibleNodes(parent, nodes);
    for (CCNode* node : nodes) {
        if (node != parent && node->getTag() == tag) return node;
    }
    return nullptr;
}

// ccFindNodeByPath's paths, with @TAG segments for a visible node of that tag.
CCNode* findByPath(CCNode* root, const std::string& path) {
    CCNode* node = root;
    size_t start = 0;
    while (node) {
        const size_t slash = path.find('/', start);
        const std::string segment = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (!segment.empty() && segment[0] == '@') {
            char* end = nullptr;
            const long tag = std::strtol(segment.c_str() + 1, &end, 10);
            node = end && *end == '\0' && segment.size() > 1 ? findTagged(node, static_cast<int>(tag)) : nullptr;
        } else {
            node = ccFindNodeByPath(node, segment);
        }
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return node;
}

std::string classOf(CCNode* node) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(typeid(*node).name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : typeid(*node).name();
    std::free(demangled);
    const size_t scope = name.rfind("::");
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

// The visible tree, one node a line: class, member name, tag; for whoever writes a tap's path.
void writeTree(CCNode* node, int depth, std::ostream& out) {
    if (!node || !node->isVisible()) return;
    out << std::string(static_cast<size_t>(depth) * 2, ' ') << classOf(node);
    const std::string member = extension::ccbMemberNameOf(node);
    if (!member.empty()) out << " " << member;
    if (node->getTag() != -1) out << " @" << node->getTag();
    out << "\n";
    CCArray* children = node->getChildren();
    if (!children) return;
    for (unsigned int i = 0; i < children->count(); ++i) {
        writeTree(dynamic_cast<CCNode*>(children->objectAtIndex(i)), depth + 1, out);
    }
}

CCPoint middleOf(CCNode* node) {
    const CCSize& size = node->getContentSize();
    return node->convertToWorldSpace(CCPoint(size.width / 2, size.height / 2));
}

}  // namespace

std::vector<std::string> problemsInLog(const std::string& log) {
    std::vector<std::string> out;
    std::vector<int> times;
    size_t start = 0;
    while (start < log.size()) {
        size_t end = log.find('\n', start);
        if (end == std::string::npos) end = log.size();
        const std::string line = log.substr(start, end - start);
        for (const Pattern& pattern : kProblems) {
            if (line.find(pattern.text) != std::string::npos) {
                const std::string said = std::string(pattern.what) + ": " + line;
                const auto found = std::find(out.begin(), out.end(), said);
                if (found == out.end()) {
                    out.push_back(said);
                    times.push_back(1);
                } else {
                    ++times[static_cast<size_t>(found - out.begin())];
                }
                break;
            }
        }
        start = end + 1;
    }
    for (size_t i = 0; i < out.size(); ++i) {
        if (times[i] > 1) out[i] += " (" + std::to_string(times[i]) + " times)";
    }
    return out;
}

WindowTour::WindowTour(std::vector<Window> windows, std::vector<std::string> only, std::string outDir,
                       std::string logPath, std::function<bool(uint32_t, const std::vector<uint8_t>&)> send,
                       std::FILE* report)
    : m_windows(std::move(windows)),
      m_only(std::move(only)),
      m_outDir(std::move(outDir)),
      m_logPath(std::move(logPath)),
      m_send(std::move(send)),
      m_report(report),
      m_touches(std::make_unique<CCTouchSimulator>()) {}

WindowTour::~WindowTour() {
    CC_SAFE_RELEASE_NULL(m_before);
    CC_SAFE_RELEASE_NULL(m_retained);
}

void WindowTour::beforeFrame(unsigned int frames) {
    m_frames = frames;
    if (m_liftPending) {
        m_touches->up(kFinger);
        m_liftPending = false;
    }
    if (m_finished) return;
    if (!m_inWorld) {
        waitForWorld(frames);
        return;
    }
    if (frames >= m_lastSync + kSyncEvery) {
        m_lastSync = frames;
        wire::Bytes now;
        wire::put64(now, static_cast<uint64_t>(kServerEpochMs + int64_t{frames} * 1000 / 45));
        m_send(kTimeSyncReq, now);
    }
    while (!m_finished && frames >= m_resumeAt) {
        if (m_actions.empty()) {
            if (m_next >= m_windows.size()) {
                finish();
                return;
            }
            startWindow(m_next++);
        }
        const Action action = m_actions.front();
        m_actions.pop_front();
        m_resumeAt = frames + run(action);
    }
}

void WindowTour::waitForWorld(unsigned int frames) {
    MainUIPage* hud = MainUIPage::existing();
    const bool there = GameScene::openedView && hud && hud->isRunning();
    if (there && m_worldSince == 0) m_worldSince = frames;
    if (m_worldSince != 0 && frames >= m_worldSince + kWorldSettle) {
        m_inWorld = true;
        std::fprintf(m_report, "window tour: in the world after %u frames\n", frames);
        addWindowsByType();
        // The world's own faults (the HUD's, the map's) are the "world" window's.
        m_current = Outcome{"world", {}, {}};
        picture("world");
        writeNodes();
        end();
        m_resumeAt = frames;
        return;
    }
    if (frames >= kWorldDeadline) {
        std::fprintf(m_report, "window tour: the world did not come up in %u frames\n", frames);
        finish();
    }
}

void WindowTour::addWindowsByType() {
    // Known only now: the start-up registers them while it launches.
    for (int type : UICenter::windowTypes()) {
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
    if (m_only.empty()) return;
    std::vector<Window> chosen;
    for (Window& window : m_windows) {
        if (std::find(m_only.begin(), m_only.end(), window.name) != m_only.end()) chosen.push_back(std::move(window));
    }
    m_windows = std::move(chosen);
}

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
        case Action::Kind::Picture:
            if (action.index < 0 && !m_expected && newNodes().empty()) {
                problem("the window did not appear (the visible nodes: " + writeNodes() + ")");
            }
            if (action.index < 0 && !m_expected && !newNodes().empty() && !drawsSomething()) {
                problem("the window shows nothing (no picture, text or colour in it)");
            }
            if (action.index < 0 && waiting()) problem("the window waits on the server (\"please wait\" is up)");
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
            if (!tap(step.path)) {
                problem(step.text + ": no visible node " + step.path + " (the visible nodes: " + writeNodes() + ")");
            }
            return kAfterTap;
        case Step::Kind::Wait:
            return step.frames;
        case Step::Kind::Server:
            if (!m_send(step.type, step.payload)) problem(step.text + ": the world service could not send it");
            return kAfterServer;
        case Step::Kind::Expect:
            if (!findByPath(CCDirector::sharedDirector()->getRunningScene(), step.path)) {
                problem(step.text + ": the window did not appear (no visible node " + step.path + ")");
            }
            return 0;
    }
    return 0;
}

std::string WindowTour::writeNodes() {
    const std::string file = m_current.window + ".nodes.txt";
    std::ofstream out(std::filesystem::path(m_outDir) / file);
    writeTree(CCDirector::sharedDirector()->getRunningScene(), 0, out);
    return file;
}

void WindowTour::close() {
    UIHandle::Instance()->closeViews();
    // What the last window put on the scene itself, or kept open past closeViews (a resident
    // window, a "please wait"), goes too, so the next window starts from the same world.
    if (m_before) {
        for (CCNode* node : addedNodes()) node->removeFromParentAndCleanup(true);
    }
    AlertView::Instance()->closeViewAndClearAllData();
    if (MainUIPage* hud = MainUIPage::existing(); hud && hud->isSlidAway()) hud->button_menuItems();
}

void WindowTour::begin() {
    CC_SAFE_RELEASE_NULL(m_before);
    CC_SAFE_RELEASE_NULL(m_retained);
    m_before = CCArray::create();
    m_before->retain();
    m_retained = CCArray::create();
    m_retained->retain();
    childrenInto(UIHandle::Instance(), m_before);
    childrenInto(CCDirector::sharedDirector()->getRunningScene(), m_before);
    std::fflush(stdout);
    std::fflush(stderr);
    std::error_code ec;
    const auto size = std::filesystem::file_size(m_logPath, ec);
    m_logMark = ec ? 0 : static_cast<long>(size);
}

void WindowTour::picture(const std::string& name) {
    const std::string file = name + ".png";
    const std::string path = (std::filesystem::path(m_outDir) / file).string();
    CCRenderer* renderer = CCRenderer::current();
    if (renderer && renderer->saveScreenshot(path)) {
        if (m_inWorld) m_current.pictures.push_back(file);
    } else {
        problem("could not write " + path);
    }
}

void WindowTour::sweep() {
    std::vector<CCNode*> roots = newNodes();
    if (m_expected) roots.push_back(CCDirector::sharedDirector()->getRunningScene());
    std::vector<CCNode*> nodes;
    for (CCNode* root : roots) visibleNodes(root, nodes);
    // Controls inside another one's page come first: choosing the outer one's tabs replaces them.
    std::deque<Action> chosen;
    for (CCNode* node : nodes) {
        auto* bar = dynamic_cast<UDTabBar*>(node);
        auto* segment = dynamic_cast<UDStackSegment*>(node);
        if ((!bar && !segment) || contains(m_retained, node)) continue;
        m_retained->addObject(node);
        int bars = 0;
        int segments = 0;
        for (unsigned int i = 0; i < m_retained->count(); ++i) {
            CCObject* seen = m_retained->objectAtIndex(i);
            if (dynamic_cast<UDTabBar*>(seen)) ++bars;
            if (dynamic_cast<UDStackSegment*>(seen)) ++segments;
        }
        const int count = bar ? static_cast<int>(bar->getTabs() ? bar->getTabs()->count() : 0) : segment->getSegmentCount();
        const int current = bar ? bar->getCurTabIndex() : segment->getSelectedIndex();
        const std::string stem = m_current.window + (bar ? (bars == 1 ? "-tab" : "-bar" + std::to_string(bars) + "-tab")
                                                         : (segments == 1 ? "-seg" : "-seg" + std::to_string(segments) + "-"));
        std::deque<Action> ofThis;
        for (int index = 0; index < count; ++index) {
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
    m_actions.insert(m_actions.begin(), chosen.begin(), chosen.end());
}

unsigned int WindowTour::choose(const Action& action) {
    if (++m_tabPictures > kMaxTabPictures) {
        if (m_tabPictures == kMaxTabPictures + 1) problem("more than " + std::to_string(kMaxTabPictures) + " tabs");
        // The picture and sweep that follow this tap go too.
        while (!m_actions.empty() && m_actions.front().kind != Action::Kind::End) m_actions.pop_front();
        return 0;
    }
    UDButton* tab = nullptr;
    if (auto* bar = dynamic_cast<UDTabBar*>(action.control)) tab = bar->getTabAtIndex(action.index);
    if (auto* segment = dynamic_cast<UDStackSegment*>(action.control)) tab = segment->segmentAt(action.index);
    if (!tab || !action.control->getParent()) {
        problem(action.picture + ": the tab is gone");
        return 0;
    }
    if (m_touches->touch(kFinger)) m_touches->up(kFinger);
    m_touches->down(kFinger, middleOf(tab));
    m_liftPending = true;
    return kAfterTab;
}

void WindowTour::end() {
    for (std::string& line : problemsInLog(logSinceMark())) m_current.problems.push_back(std::move(line));
    std::fprintf(m_report, "window tour: %-28s %s (%zu picture%s)\n", m_current.window.c_str(),
                 m_current.problems.empty() ? "opens" : "FAULTS", m_current.pictures.size(),
                 m_current.pictures.size() == 1 ? "" : "s");
    for (const std::string& line : m_current.problems) std::fprintf(m_report, "    %s\n", line.c_str());
    std::fflush(m_report);
    m_outcomes.push_back(m_current);
}

bool WindowTour::tap(const std::string& path) {
    CCNode* node = findByPath(CCDirector::sharedDirector()->getRunningScene(), path);
    if (!node) return false;
    if (m_touches->touch(kFinger)) m_touches->up(kFinger);
    m_touches->down(kFinger, middleOf(node));
    m_liftPending = true;
    return true;
}

bool WindowTour::drawsSomething() {
    std::vector<CCNode*> nodes;
    for (CCNode* root : newNodes()) visibleNodes(root, nodes);
    for (CCNode* node : nodes) {
        const CCSize& size = node->getContentSize();
        if (size.width <= 0 || size.height <= 0) continue;
        if (auto* label = dynamic_cast<CCLabelProtocol*>(node)) {
            if (label->getString() && *label->getString()) return true;
            continue;
        }
        if (auto* sprite = dynamic_cast<CCSprite*>(node); sprite && sprite->getTexture() && sprite->getOpacity() > 0) return true;
        if (auto* colour = dynamic_cast<CCLayerColor*>(node); colour && colour->getOpacity() > 0) return true;
    }
    return false;
}

bool WindowTour::waiting() {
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
    std::ifstream in(m_logPath, std::ios::binary);
    in.seekg(m_logMark);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WindowTour::problem(const std::string& text) { m_current.problems.push_back(text); }

void WindowTour::finish() {
    m_finished = true;
    CCDirector::sharedDirector()->end();
}

}  // namespace tour
