// The update service as the demo plays it: a "getAppVersion" answer whose versions match the
// device, so the version check goes straight on to the start scene without a download.
#pragma once
#include <string>

#include "httpserver/HttpServer.h"

namespace demo {

struct DeviceVersions {
    // The installed program's version code; the service asks for no newer program or app package.
    int program = 5;
    // "resVersionCode" of the resource root's string table; the service asks for no newer resources.
    int resources = 1;
};

// The JSON answer; the download addresses point at `baseUrl` and are never fetched while the
// versions match.
std::string versionAnswer(const DeviceVersions& versions, const std::string& baseUrl);

// Routes "/getAppVersion" on `server`; every other path answers 404 and is logged (path only).
void serveUpdateService(testpeer::HttpServer& server, const DeviceVersions& versions);

}  // namespace demo
