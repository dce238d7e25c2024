// The loopback server other tests build on: routes with queries and bodies, ranges, HEAD.
#include "httpserver/HttpServer.h"

#include <curl/curl.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using testpeer::HttpRequest;
using testpeer::HttpResponse;
using testpeer::HttpServer;

// Status stays 0 when the transfer itself fails, so a dead server can't pass for an HTTP answer.
struct Answer {
    long status = 0;
    std::string body;
    std::string headers;
};

// libcurl hands over size * count bytes without a closing zero, and a return value other than that
// count makes it end the transfer with an error.
size_t append(char* data, size_t size, size_t count, void* out) {
    static_cast<std::string*>(out)->append(data, size * count);
    return size * count;
}

// Blocks until the answer is in. libcurl doesn't copy the post text, so it must stay valid for the
// whole call.
Answer fetch(const std::string& url, const char* range = nullptr, const char* post = nullptr, bool head = false) {
    Answer a;
    CURL* curl = curl_easy_init();
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &append);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &a.body);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &append);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &a.headers);
    if (range) curl_easy_setopt(curl, CURLOPT_RANGE, range);
    if (post) curl_easy_setopt(curl, CURLOPT_POSTFIELDS, post);
    if (head) curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    // A 404 still counts as CURLE_OK, because nothing here asks libcurl to fail on HTTP errors.
    if (curl_easy_perform(curl) == CURLE_OK) curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &a.status);
    curl_easy_cleanup(curl);
    return a;
}

TEST(HttpServerPeer, RoutesSeeQueryAndBody) {
    HttpServer server;
    server.route("/api", [](const HttpRequest& r) {
        // A missing parameter shows up as empty text: the second request has no appId, so its
        // answer holds id= with nothing behind it.
        return HttpResponse::text(200, r.method + " act=" + r.param("act") + " id=" + r.param("appId") + " body=" + r.body);
    });
    EXPECT_EQ(fetch(server.url("/api?act=getAppVersion&appId=7")).body, "GET act=getAppVersion id=7 body=");
    EXPECT_EQ(fetch(server.url("/api?act=x"), nullptr, "a=1&b=2").body, "POST act=x id= body=a=1&b=2");
    EXPECT_EQ(fetch(server.url("/nothing")).status, 404);
    EXPECT_EQ(server.requestCount("GET", "/api"), 1u);
    EXPECT_EQ(server.requestCount("POST", "/api"), 1u);
}

TEST(HttpServerPeer, FilesAnswerRangesAndHead) {
    HttpServer server;
    server.serveFile("/f", "0123456789", 0);
    struct Case { const char* range; long status; const char* body; const char* contentRange; };
    // A range is cut to the ten bytes there are: 8-20 gives bytes 8-9. One that starts at 10, just
    // past the last byte, gets 416.
    for (const Case& c : {Case{nullptr, 200, "0123456789", nullptr}, Case{"2-4", 206, "234", "bytes 2-4/10"},
                          Case{"7-", 206, "789", "bytes 7-9/10"}, Case{"8-20", 206, "89", "bytes 8-9/10"},
                          Case{"10-12", 416, "", "bytes */10"}}) {
        SCOPED_TRACE(c.range ? c.range : "whole");
        Answer a = fetch(server.url("/f"), c.range);
        EXPECT_EQ(a.status, c.status);
        EXPECT_EQ(a.body, c.body);
        if (c.contentRange) {
            EXPECT_NE(a.headers.find(std::string("Content-Range: ") + c.contentRange), std::string::npos);
        }
    }
    Answer head = fetch(server.url("/f"), nullptr, nullptr, true);
    EXPECT_EQ(head.status, 200);
    EXPECT_TRUE(head.body.empty());
    EXPECT_NE(head.headers.find("Content-Length: 10"), std::string::npos);
    // The 0 given to serveFile comes back as the Unix epoch.
    EXPECT_NE(head.headers.find("Last-Modified: Thu, 01 Jan 1970 00:00:00 GMT"), std::string::npos);
}

}  // namespace
