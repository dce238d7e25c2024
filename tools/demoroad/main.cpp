// demo_road: the desktop program (client_demo's own run, desktop::runClient) played headless
// through a road of steps that each wait for the node or state they need (tools/drive/Road.h),
// so it plays the same on a fast idle machine and a loaded one. scripts/demo runs it with road.txt.
//
// Options: --road FILE, then client_demo's own (--res, --writable, --out, --user, --token-file...);
// --frames is the road's own bound. Ends once the road is played; exits 1 when a step's wait ran
// past its ceiling (the report line says what it waited for) or the run ended first.
#include <cstdio>
#include <string>
#include <vector>

#include "NodeDriver.h"
#include "Road.h"
#include "core/CCDirector.h"
#include "startup/main/DesktopClient.h"

int main(int argc, char** argv) {
    std::string roadFile;
    std::string out = ".";
    std::vector<std::string> args = {"demo_road"};
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i];
        if ((name == "--road" || name == "--frames") && i + 1 >= argc) {
            std::fprintf(stderr, "demo road: missing value after %s\n", name.c_str());
            return 2;
        }
        if (name == "--road") {
            roadFile = argv[++i];
        } else if (name == "--frames") {
            std::fprintf(stderr, "demo road: --frames is the road's own\n");
            return 2;
        } else {
            if (name == "--out" && i + 1 < argc) out = argv[i + 1];
            args.push_back(name);
        }
    }
    std::vector<drive::RoadStep> steps;
    std::string error;
    if (roadFile.empty() || !drive::readRoad(roadFile, steps, error)) {
        std::fprintf(stderr, "demo road: %s\n", roadFile.empty() ? "wants --road FILE" : error.c_str());
        return 2;
    }
    args.insert(args.begin() + 1, {"--frames", std::to_string(drive::Road::frameBound(steps))});
    std::vector<const char*> argv2;
    for (const std::string& arg : args) argv2.push_back(arg.c_str());

    drive::Finger finger(0);
    drive::Road road("demo road", steps, out, finger, stderr);
    const int status = desktop::runClient(static_cast<int>(argv2.size()), argv2.data(), [&](unsigned int frames) {
        finger.beforeFrame();
        road.beforeFrame(frames);
        if (road.done()) cocos2d::CCDirector::sharedDirector()->end();
    });
    if (road.failed()) return 1;
    if (!road.done()) {
        std::fprintf(stderr, "demo road: FAILED the run ended before the road did\n");
        return 1;
    }
    return status;
}
