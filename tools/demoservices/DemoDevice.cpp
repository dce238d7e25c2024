// demo_device --res DIR --writable DIR --resources N: leaves in DIR's settings what a device's first start
// leaves there once it has released the packed resources of version N (the "released" flag and
// the current resource version), written through the game's own settings store. scripts/demo runs
// it before the client, so the client's run is a second start.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/DataCenter.h"
#include "app/Global.h"
#include "gfx/CCFileUtils.h"
#include "gfx/CCUserDefault.h"

int main(int argc, char** argv) {
    std::string writable;
    std::string res;
    long resources = -1;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const std::string value = argv[i + 1];
        if (name == "--writable") {
            writable = value;
        } else if (name == "--res") {
            res = value;
        } else if (name == "--resources" && !value.empty() && value.size() <= 7 &&
                   value.find_first_not_of("0123456789") == std::string::npos) {
            resources = std::strtol(value.c_str(), nullptr, 10);
        } else {
            std::fprintf(stderr, "demo_device: bad option %s %s\n", name.c_str(), value.c_str());
            return 2;
        }
    }
    if (argc % 2 == 0 || writable.empty() || res.empty() || resources < 0) {
        std::fprintf(stderr, "usage: demo_device --res DIR --writable DIR --resources N\n");
        return 2;
    }
    if (writable.back() != '/') writable += '/';
    // The game's settings read its configuration from the resource root when they start.
    cocos2d::CCFileUtils::sharedFileUtils()->setResourceRoot(res);
    cocos2d::CCFileUtils::sharedFileUtils()->setWritablePath(writable);
    Global* global = Global::Instance();
    global->saveResReleased(1);
    global->saveNewResVersionNum(static_cast<int>(resources));
    bool written = cocos2d::CCUserDefault::sharedUserDefault()->flush();
    Global::DestoryInstance();
    DataCenter::DestoryInstance();
    cocos2d::CCUserDefault::purgeSharedUserDefault();
    if (!written) {
        std::fprintf(stderr, "demo_device: cannot write the settings in %s\n", writable.c_str());
        return 1;
    }
    return 0;
}
