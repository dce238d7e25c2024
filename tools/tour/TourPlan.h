// The window tour's plan (tools/tour/windows.txt) and its list of known gaps
// (tools/tour/known-gaps.txt), read strictly: a line the tour cannot follow is an error, never
// skipped; and what a window's stretch of the client's log says is wrong with it.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "WireCodec.h"

namespace tour {

struct Step {
    enum class Kind {
        Tap,     // press and lift the node `path` names
        Wait,    // `frames` frames
        Server,  // the world service sends `type` with `payload`
        Expect,  // the node `path` names is visible: the window is in place
        Touch,   // press and lift at the screen point (x, y), origin at the bottom left
    };
    Kind kind = Kind::Wait;
    std::string path;
    unsigned int frames = 0;
    float x = 0;
    float y = 0;
    uint32_t type = 0;
    wire::Bytes payload;
    std::string text;  // as written, for messages
};

struct Window {
    std::string name;  // also its picture's name
    std::vector<Step> steps;
    int line = 0;      // in the plan; 0 for the generated ones
};

// Names are lower-case letters, digits and '-', so they are file names as they stand.
bool validName(const std::string& name);

// One plan line "NAME STEP ; STEP ...". Steps:
//   tap PATH        segments split by '/': a member or class name, NAME[N] for the N-th, @TAG or
//                   NAME@TAG for one with that tag
//   touch X Y       a screen point (the ground, say), origin at the bottom left
//   wait N
//   server TYPE FIELD...   TYPE in hex (0x...) or decimal; FIELD i8:V i16:V i32:V i64:V str:TEXT
//                   str:"TEXT WITH BLANKS" block:TEXT (a 32-bit length and the bytes)
//   expect PATH
bool parseWindow(const std::string& line, Window& out, std::string& error);

// The plan's windows in order; false with "FILE:LINE: why" on the first bad line or a name used twice.
bool readPlan(const std::string& path, std::vector<Window>& out, std::string& error);

// "NAME REASON" lines: window name to reason. Every line needs a reason; a name listed twice is an error.
bool readGaps(const std::string& path, std::map<std::string, std::string>& out, std::string& error);

// What the client's log of one window says a player would miss: one line each ("KIND: LINE"),
// a line said again counted once with "(N times)".
std::vector<std::string> problemsInLog(const std::string& log);

}  // namespace tour
