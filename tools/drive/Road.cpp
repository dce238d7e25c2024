/*
 * Reads a script of steps and plays it against the running client, one call of beforeFrame() per
 * frame. readRoad() turns each line into a RoadStep through parseRoadStep(), and the Road then
 * works through them in order, polling the scene until a step's condition has held for kSettle
 * frames or the ceiling is reached. Taps and touches go through the Finger the caller passed in,
 * whose own beforeFrame() has to run ahead of the Road's in a frame, or it would lift a press
 * before that frame is drawn. A step that fails leaves its reason in m_failure and a dump of the
 * visible nodes in the output directory.
 */
#include "Road.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "core/CCArray.h"
#include "core/CCDirector.h"
#include "core/CCNode.h"
#include "core/CCRenderer.h"
#include "core/CCScene.h"
#include "desktop/CCDesktopMain.h"
#include "hud/MainUIPage.h"
#include "roles/Hero.h"
#include "world/CutScene.h"
#include "world/GameScene.h"
#include "world/LoadingLayer.h"
#include "world/MoveManager.h"

USING_NS_CC;

namespace drive {

namespace {

// Shown or not: a hidden loading screen still takes the touches while it is on the scene.
bool hasLoadingScreen(CCNode* node) {
    if (!node) return false;
    if (dynamic_cast<LoadingLayer*>(node)) return true;
    CCArray* children = node->getChildren();
    if (!children) return false;
    for (unsigned int i = 0; i < children->count(); ++i) {
        if (hasLoadingScreen(dynamic_cast<CCNode*>(children->objectAtIndex(i)))) return true;
    }
    return false;
}

// A new hero's first entry plays a cut-scene: it hides the HUD, shades the world and takes every
// touch until it ends.
bool worldIsUp() {
    MainUIPage* hud = MainUIPage::existing();
    CCNode* scene = CCDirector::sharedDirector()->getRunningScene();
    std::vector<CCNode*> shown;
    visibleNodes(scene, shown);
    // openedView and the HUD pointer alone are not enough: visibleNodes() does not go below a
    // hidden node, so finding the HUD in its list proves that the HUD and all its ancestors are
    // visible.
    return GameScene::openedView && hud && hud->isRunning() && !CutScene::isShowing &&
           std::find(shown.begin(), shown.end(), hud) != shown.end() && !hasLoadingScreen(scene);
}

MoveManager* heroMoves() {
    Hero* hero = Hero::Instance();
    return hero ? hero->getMoveManager() : nullptr;
}

bool parseCount(const std::string& text, unsigned int& out) {
    // Only digits pass, since strtoul would also take blanks and a sign and turn "-1" into a huge
    // count. Seven digits end at 9999999, which fits an unsigned int and which a float still holds
    // exactly, as parsePoint() needs.
    if (text.empty() || text.size() > 7 || text.find_first_not_of("0123456789") != std::string::npos) return false;
    out = static_cast<unsigned int>(std::strtoul(text.c_str(), nullptr, 10));
    return true;
}

bool parsePoint(const std::string& text, float& x, float& y) {
    const size_t comma = text.find(',');
    unsigned int px = 0;
    unsigned int py = 0;
    // "120,45" splits at index 3 into 120 and 45. In "1,2,3" the second part is "2,3", which
    // parseCount() refuses. x and y are written only when both parts are good.
    if (comma == std::string::npos || !parseCount(text.substr(0, comma), px) || !parseCount(text.substr(comma + 1), py)) {
        return false;
    }
    x = static_cast<float>(px);
    y = static_cast<float>(py);
    return true;
}

// The name becomes a file name in the output directory; without '/' and '.' it cannot lead out of
// it or bring its own extension.
bool validShotName(const std::string& name) {
    if (name.empty()) return false;
    for (char c : name) {
        const bool good = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
        if (!good) return false;
    }
    return true;
}

std::string trimmed(const std::string& text) {
    // '\r' counts as blank because readRoad() opens the file in binary, where a CRLF line keeps
    // it.
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    const size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

}  // namespace

// The names "until" accepts. A new state also needs a case in Road::holds(), which takes every
// name but "world" and "walking" as "still", and a place in the error text of parseRoadStep().
const std::vector<std::pair<std::string, std::string>>& roadStates() {
    static const std::vector<std::pair<std::string, std::string>> states = {
        {"world", "the world is up: the game scene and the HUD shown, no loading screen or cut-scene over them"},
        {"walking", "the hero walks"},
        {"still", "the hero stands in the world"},
    };
    return states;
}

bool parseRoadStep(const std::string& text, RoadStep& out, std::string& error) {
    const std::string step = trimmed(text);
    const size_t blank = step.find_first_of(" \t");
    const std::string verb = step.substr(0, blank);
    const std::string arg = blank == std::string::npos ? "" : trimmed(step.substr(blank));
    // Clears whatever the caller's step held, its line number too, so readRoad() sets the line
    // only after parsing. On failure out keeps the text and perhaps the kind, and is not to be
    // played.
    out = RoadStep{};
    out.text = step;
    // "wait" alone and "tap a b" both end here: a step is one verb and one argument, so a path
    // cannot contain a blank.
    if (arg.empty() || arg.find_first_of(" \t") != std::string::npos) {
        error = "\"" + step + "\" wants one word after the step";
        return false;
    }
    if (verb == "tap" || verb == "expect" || verb == "gone") {
        out.kind = verb == "tap" ? RoadStep::Kind::Tap : verb == "expect" ? RoadStep::Kind::Expect : RoadStep::Kind::Gone;
        out.path = arg;
        return true;
    }
    if (verb == "until") {
        out.kind = RoadStep::Kind::Until;
        out.path = arg;
        for (const auto& [name, meaning] : roadStates()) {
            if (name == arg) return true;
        }
        error = "no state \"" + arg + "\" to wait for (world, walking, still)";
        return false;
    }
    if (verb == "touch") {
        out.kind = RoadStep::Kind::Touch;
        if (parsePoint(arg, out.x, out.y)) return true;
        error = "touch wants X,Y in frame pixels, got \"" + arg + "\"";
        return false;
    }
    if (verb == "shot") {
        out.kind = RoadStep::Kind::Shot;
        out.path = arg;
        if (validShotName(arg)) return true;
        error = "shot wants a name of letters, digits, _ and -, got \"" + arg + "\"";
        return false;
    }
    if (verb == "wait") {
        out.kind = RoadStep::Kind::Wait;
        if (parseCount(arg, out.frames)) return true;
        error = "wait wants a count of frames, got \"" + arg + "\"";
        return false;
    }
    error = "unknown step \"" + verb + "\" (tap, expect, gone, until, touch, shot, wait)";
    return false;
}

bool readRoad(const std::string& path, std::vector<RoadStep>& out, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be read";
        return false;
    }
    out.clear();
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // '#' starts a comment anywhere in the line, so no argument can contain one. Blank and
        // comment lines are skipped but still counted, which keeps the reported numbers those of
        // the file.
        const size_t hash = line.find('#');
        const std::string text = trimmed(hash == std::string::npos ? line : line.substr(0, hash));
        if (text.empty()) continue;
        RoadStep step;
        std::string why;
        if (!parseRoadStep(text, step, why)) {
            error = path + ":" + std::to_string(number) + ": " + why;
            // out keeps the steps read before the bad line, so the caller has to go by the return
            // value.
            return false;
        }
        step.line = number;
        out.push_back(step);
    }
    if (out.empty()) {
        error = path + ": no steps";
        return false;
    }
    return true;
}

Road::Road(std::string name, std::vector<RoadStep> steps, std::string outDir, Finger& finger, std::FILE* report,
           unsigned int ceiling)
    : m_name(std::move(name)),
      m_steps(std::move(steps)),
      m_outDir(std::move(outDir)),
      m_finger(finger),
      m_report(report),
      m_ceiling(ceiling) {}

// Frames enough for a caller to plan on: a "wait 30" and one tap give 100 + 2 * (kCeiling +
// kSettle) + 30. It counts with kCeiling, not with the ceiling a Road was constructed with.
unsigned long Road::frameBound(const std::vector<RoadStep>& steps) {
    unsigned long bound = 100;
    for (const RoadStep& step : steps) bound += kCeiling + kSettle + step.frames;
    return bound;
}

bool Road::holds(const RoadStep& step) const {
    switch (step.kind) {
        case RoadStep::Kind::Tap:
        case RoadStep::Kind::Expect:
            return findInScene(step.path) != nullptr;
        case RoadStep::Kind::Gone:
            return findInScene(step.path) == nullptr;
        case RoadStep::Kind::Until:
            if (step.path == "world") return worldIsUp();
            // Without a hero, or before the world is up, neither "walking" nor "still" holds; a
            // missing hero does not count as standing.
            if (MoveManager* moves = heroMoves(); moves && worldIsUp()) return moves->isMoving() == (step.path == "walking");
            return false;
        default:
            return true;
    }
}

// Compares the node and its middle with those of the previous check and remembers the new ones, so
// a window still sliding in is not tapped on the move. The first check of a step finds m_heldNode
// null and returns false, so a node has to be seen twice in one place before settling starts.
bool Road::standsStill(const RoadStep& step) {
    if (step.kind != RoadStep::Kind::Tap && step.kind != RoadStep::Kind::Expect) return true;
    CCNode* node = findInScene(step.path);
    const CCPoint at = node ? middleOf(node) : CCPoint();
    const bool same = node == m_heldNode && at.equals(m_heldAt);
    m_heldNode = node;
    m_heldAt = at;
    return same;
}

void Road::fail(const RoadStep& step, const std::string& why) {
    // Steps that did not come from a file have no line number to report.
    const std::string where = step.line > 0 ? " (line " + std::to_string(step.line) + ")" : "";
    m_failure = "\"" + step.text + "\"" + where + ": " + why;
    std::string file = m_name + ".nodes.txt";
    for (char& c : file) {
        // A road named "window tour" writes "window-tour.nodes.txt".
        if (c == ' ') c = '-';
    }
    const std::string tree = (std::filesystem::path(m_outDir) / file).string();
    if (writeSceneTree(tree)) m_failure += " (the visible nodes: " + tree + ")";
    std::fprintf(m_report, "%s: FAILED %s\n", m_name.c_str(), m_failure.c_str());
    std::fflush(m_report);
}

void Road::beforeFrame(unsigned int frames) {
    // Steps that finish at once follow each other within one call. m_resumeAt holds the loop back
    // until the next frame after a press or an unfinished step.
    while (!done() && frames >= m_resumeAt) {
        const RoadStep& step = m_steps[m_next];
        if (m_stepSince == 0) {
            m_stepSince = frames + 1;  // kept one past, so 0 means "not begun"
            m_heldSince = 0;
            m_heldNode = nullptr;
        }
        // 0 on the frame the step begins: begun at frame 40, m_stepSince is 41, and frame 43 gives
        // 3. "wait 0" therefore finishes at once.
        const unsigned int waited = frames + 1 - m_stepSince;
        bool finished = true;
        switch (step.kind) {
            case RoadStep::Kind::Tap:
            case RoadStep::Kind::Expect:
            case RoadStep::Kind::Gone:
            case RoadStep::Kind::Until:
                // One frame on which the condition fails or the node moves starts the settling
                // over. holds() comes first, so standsStill() is asked only about a node that was
                // found.
                if (!holds(step) || !standsStill(step)) {
                    m_heldSince = 0;
                } else if (m_heldSince == 0) {
                    m_heldSince = frames + 1;
                }
                // If the condition first holds at frame 50, m_heldSince is 51 and the step
                // finishes at frame 50 + kSettle. The ceiling is looked at only when this is
                // false, so a step that settles on its last frame still passes.
                finished = m_heldSince != 0 && frames + 1 >= m_heldSince + kSettle;
                if (!finished && waited >= m_ceiling) {
                    const std::string what = step.kind == RoadStep::Kind::Until
                                                 ? "the state \"" + step.path + "\""
                                                 : step.kind == RoadStep::Kind::Gone ? "no visible " + step.path
                                                                                     : "a visible " + step.path;
                    fail(step, "waited " + std::to_string(waited) + " frames for " + what);
                    return;
                }
                if (finished && step.kind == RoadStep::Kind::Tap && !m_finger.tap(step.path)) finished = false;
                break;
            case RoadStep::Kind::Touch:
                m_finger.press(ccFramePointToView(step.x, step.y));
                break;
            case RoadStep::Kind::Shot: {
                const std::string path = (std::filesystem::path(m_outDir) / (step.path + ".png")).string();
                CCRenderer* renderer = CCRenderer::current();
                // Written at once and not tried again: a missing renderer or a failed write ends
                // the road.
                if (!renderer || !renderer->saveScreenshot(path)) {
                    fail(step, "could not write " + path);
                    return;
                }
                break;
            }
            case RoadStep::Kind::Wait:
                finished = waited >= step.frames;
                break;
        }
        if (!finished) {
            m_resumeAt = frames + 1;
            return;
        }
        std::fprintf(m_report, "%s: %s after %u frames (%u waited)\n", m_name.c_str(), step.text.c_str(), frames, waited);
        std::fflush(m_report);
        ++m_next;
        m_stepSince = 0;
        // A press is lifted before the next frame: the next step runs on the frame after it.
        m_resumeAt = step.kind == RoadStep::Kind::Tap || step.kind == RoadStep::Kind::Touch ? frames + 1 : frames;
    }
}

}  // namespace drive
