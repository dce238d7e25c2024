/*
 * Builds one JSON version answer up front and has the HTTP server return that same text to each
 * "/getAppVersion" request, while a fallback handles unmatched paths.
 */
#include "VersionService.h"

#include <cstdio>

namespace demo {

std::string versionAnswer(const DeviceVersions& versions, const std::string& baseUrl) {
    const std::string program = std::to_string(versions.program);
    const std::string resources = std::to_string(versions.resources);
    // Wraps each value in quotes, so numbers travel as JSON strings too: field("code", "1") gives
    // "code":"1".
    auto field = [](const char* key, const std::string& value) {
        return std::string("\"") + key + "\":\"" + value + "\"";
    };
    // Minimum and maximum carry the same number, so program 5 gives the range 5 to 5, which only
    // that version meets.
    return "{" + field("code", "1") + "," + field("minMainNum", program) + "," + field("maxMainNum", program) + "," +
           field("minResNum", resources) + "," + field("maxResNum", resources) + "," +
           field("dlMainUrl", baseUrl + "/main/libgame.zip") + "," + field("dlResUrl", baseUrl + "/res/") + "," +
           field("noticeUrl", baseUrl + "/notice") + "," + field("updateApkMinVersionNumber", program) + "," +
           field("downloadApkUrl", baseUrl + "/apk/game.apk") + "}";
}

void serveUpdateService(testpeer::HttpServer& server, const DeviceVersions& versions) {
    // Built once and copied into the handler, so later changes to `versions` or the base address
    // don't reach the answer.
    const std::string answer = versionAnswer(versions, server.baseUrl());
    server.route("/getAppVersion", [answer](const testpeer::HttpRequest& request) {
        // The query is the client's business (it may carry tokens): only the path goes to the log.
        std::printf("demo services: %s %s\n", request.method.c_str(), request.path.c_str());
        // Stdout is usually block-buffered when piped or sent to a file; flushing makes the line
        // show at once.
        std::fflush(stdout);
        return testpeer::HttpResponse::text(200, answer, "application/json");
    });
    server.setFallback([](const testpeer::HttpRequest& request) {
        std::printf("demo services: %s %s (not served)\n", request.method.c_str(), request.path.c_str());
        std::fflush(stdout);
        return testpeer::HttpResponse::text(404, "not found");
    });
}

}  // namespace demo
