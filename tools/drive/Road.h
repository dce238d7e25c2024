// A road through the running client: steps that each wait for the node or state they need, up to
// a ceiling of frames, so the road plays the same on a fast idle machine and a loaded one. The
// demo (tools/demoroad/road.txt) and the window tour's way into the world play one.
#pragma once
#include <cstdio>
#include <string>
#include <vector>

#include "NodeDriver.h"

namespace drive {

struct RoadStep {
    enum class Kind {
        Tap,     // PATH is visible and has stood still for kSettle frames: press and lift its middle
        Expect,  // PATH is visible and has stood still for kSettle frames
        Gone,    // no visible PATH
        Until,   // the state `path` names has held for kSettle frames (roadStates())
        Touch,   // press and lift the frame pixel x,y (origin at the top left) now
        Shot,    // write OUT/`path`.png now
        Wait,    // `frames` frames
    };
    Kind kind = Kind::Wait;
    std::string path;
    float x = 0;
    float y = 0;
    unsigned int frames = 0;
    int line = 0;      // in the road's file; 0 for one built in code
    std::string text;  // as written, for messages
};

// The states `until` names, with what each means, for messages and the docs.
const std::vector<std::pair<std::string, std::string>>& roadStates();

// One step as written: "tap PATH", "expect PATH", "gone PATH", "until STATE", "touch X,Y",
// "shot NAME", "wait N". False with why.
bool parseRoadStep(const std::string& text, RoadStep& out, std::string& error);
// A road's file: a step a line, '#' starts a comment. False with "FILE:LINE: why".
bool readRoad(const std::string& path, std::vector<RoadStep>& out, std::string& error);

class Road {
public:
    // A waiting step fails when what it waits for has not come in this many frames.
    static constexpr unsigned int kCeiling = 6000;
    // Frames a node or state must hold before the step goes on: a window still sliding in or a
    // state that flickers is not there yet.
    static constexpr unsigned int kSettle = 20;

    // name: the road's name in its report lines; outDir: where shots and a failure's node tree go.
    Road(std::string name, std::vector<RoadStep> steps, std::string outDir, Finger& finger, std::FILE* report,
         unsigned int ceiling = kCeiling);

    // Frames the road can take at most: every step waits at most the ceiling.
    static unsigned long frameBound(const std::vector<RoadStep>& steps);

    // Call before each frame with the frames run so far.
    void beforeFrame(unsigned int frames);

    bool done() const { return m_next >= m_steps.size() || failed(); }
    bool failed() const { return !m_failure.empty(); }
    // What it waited for and did not get, or the shot it could not write.
    const std::string& failure() const { return m_failure; }

private:
    bool holds(const RoadStep& step) const;
    // A tap's or expect's node is the one of the frame before, in the same place: not sliding in.
    bool standsStill(const RoadStep& step);
    void fail(const RoadStep& step, const std::string& why);

    std::string m_name;
    std::vector<RoadStep> m_steps;
    std::string m_outDir;
    Finger& m_finger;
    std::FILE* m_report;
    unsigned int m_ceiling;
    size_t m_next = 0;
    unsigned int m_stepSince = 0;  // the frame the current step began, 0 before it did
    unsigned int m_heldSince = 0;  // the frame its node or state came, 0 while it is not there
    cocos2d::CCNode* m_heldNode = nullptr;  // compared only, never touched
    cocos2d::CCPoint m_heldAt;
    unsigned int m_resumeAt = 0;
    std::string m_failure;
};

}  // namespace drive
