/*
 * Sends real requests to a local test server and checks how the answers come back: on the main
 * thread, within a director frame, and not at all once the client is destroyed. A test calls send,
 * which queues a request with the recorder as its target, then deliver, which waits for the worker
 * and steps frames until enough answers are in. Assertions run afterwards on the recorder's
 * copies. The client and the director are shared instances, so TearDown takes both down.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <thread>

#include "core/CCDirector.h"
#include "ext/CCHttpClient.h"
#include "httpserver/HttpServer.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {

// Holds copies, so the checks do not depend on the response object after its callback has
// returned.
struct Answer {
    std::string tag;
    bool succeed = false;
    int code = 0;
    std::string body;
    std::string error;
    std::thread::id thread;
};

class Recorder : public CCObject {
public:
    std::vector<Answer> answers;
    void onResponse(CCHttpClient*, CCHttpResponse* response) {
        Answer a;
        a.tag = response->getHttpRequest()->getTag();
        a.succeed = response->isSucceed();
        a.code = response->getResponseCode();
        a.body.assign(response->getResponseData()->begin(), response->getResponseData()->end());
        a.error = response->getErrorBuffer();
        // Noted inside the callback, since that is the thread in question; the test compares it
        // with its own.
        a.thread = std::this_thread::get_id();
        answers.push_back(a);
    }
};

// A port nobody listens on: bound, then closed.
int closedPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // Zeroed, so the port is 0 and bind picks a free one; getsockname then reads back which one it
    // was. After the close, a connection to that port should be refused.
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);
    // The port in the address is in network byte order and has to be turned round before it can go
    // into a URL.
    return ntohs(addr.sin_port);
}

class ExtHttpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        recorder = new Recorder();
        client = CCHttpClient::getInstance();
    }
    void TearDown() override {
        // The client goes first: while it lives it could still call the recorder, which is
        // released next.
        CCHttpClient::destroyInstance();
        recorder->release();
        CCDirector::sharedDirector()->purgeDirector();
    }

    void send(const std::string& tag, CCHttpRequest::HttpRequestType type, const std::string& url,
              const std::string& body = "", std::vector<std::string> headers = {}) {
        auto* request = new CCHttpRequest();
        request->setTag(tag.c_str());
        request->setRequestType(type);
        request->setUrl(url.c_str());
        if (!body.empty()) request->setRequestData(body.data(), static_cast<unsigned>(body.size()));
        request->setHeaders(std::move(headers));
        request->setResponseCallback(recorder, httpresponse_selector(Recorder::onResponse));
        client->send(request);
        // The client keeps what it needs after send, so the creator's reference ends here.
        request->release();
    }

    // Waits (bounded) for the worker, checks nothing was delivered outside a frame, then steps.
    void deliver(size_t expected) {
        for (int i = 0; i < 50 && recorder->answers.size() < expected; ++i) {
            size_t before = recorder->answers.size();
            // The wait alone must not run a callback, which the unchanged count proves; the step
            // after it is what hands the answers over. The loop ends after 50 turns at the latest,
            // so a lost answer fails the test instead of hanging it.
            client->waitForResponse(60000);
            EXPECT_EQ(recorder->answers.size(), before) << "an answer arrived outside the frame loop";
            CCDirector::sharedDirector()->stepFrames(1);
        }
        ASSERT_EQ(recorder->answers.size(), expected);
    }

    Recorder* recorder = nullptr;
    CCHttpClient* client = nullptr;
};

TEST_F(ExtHttpClientTest, GetAndPostAreAnsweredOnTheMainThreadDuringAFrame) {
    testpeer::HttpServer server;
    server.route("/hello", [](const testpeer::HttpRequest& r) {
        return testpeer::HttpResponse::text(200, "hello " + r.header("X-Token"));
    });
    server.route("/echo", [](const testpeer::HttpRequest& r) {
        return testpeer::HttpResponse::text(200, r.method + " " + r.header("Content-Type") + " " + r.body);
    });
    send("get", CCHttpRequest::kHttpGet, server.url("/hello"), "", {"X-Token: abc"});
    send("post", CCHttpRequest::kHttpPost, server.url("/echo"), "a=1&b=2",
         {"Content-Type: application/x-www-form-urlencoded"});
    // Still 2 however quick the server is, because a request counts as pending until a frame has
    // delivered its answer.
    EXPECT_EQ(client->pendingCount(), 2u);
    deliver(2);
    EXPECT_EQ(client->pendingCount(), 0u);
    // Answers are told apart by tag, so the test does not depend on the order in which they
    // arrive.
    for (const Answer& a : recorder->answers) {
        EXPECT_TRUE(a.succeed) << a.tag << ": " << a.error;
        EXPECT_EQ(a.code, 200) << a.tag;
        EXPECT_EQ(a.thread, std::this_thread::get_id()) << a.tag;
        const char* expected = a.tag == "get" ? "hello abc" : "POST application/x-www-form-urlencoded a=1&b=2";
        EXPECT_EQ(a.body, expected) << a.tag;
    }
}

TEST_F(ExtHttpClientTest, FailuresComeBackAsFailedAnswersWithAnErrorText) {
    testpeer::HttpServer server;
    server.route("/big", [](const testpeer::HttpRequest&) { return testpeer::HttpResponse::text(200, std::string(4096, 'x')); });
    client->setMaxResponseSize(1024);
    // A code of 0 means that no HTTP status was received. The 404 and the oversized answer keep
    // their real status and still count as failed: 4096 bytes exceed the limit of 1024, so status
    // 200 comes with an empty body.
    struct Case { const char* tag; std::string url; int code; const char* inError; };
    const Case cases[] = {
        {"refused", "http://127.0.0.1:" + std::to_string(closedPort()) + "/x", 0, ""},
        {"not found", server.url("/missing"), 404, "404"},
        {"too large", server.url("/big"), 200, "larger"},
        {"not http", "file:///etc/passwd", 0, ""},
    };
    for (const Case& c : cases) send(c.tag, CCHttpRequest::kHttpGet, c.url);
    deliver(std::size(cases));
    for (const Case& c : cases) {
        auto it = std::find_if(recorder->answers.begin(), recorder->answers.end(),
                               [&](const Answer& a) { return a.tag == c.tag; });
        // Stops the test before the iterator is read, since a missing answer would leave it at the
        // end.
        ASSERT_NE(it, recorder->answers.end()) << c.tag;
        EXPECT_FALSE(it->succeed) << c.tag;
        EXPECT_EQ(it->code, c.code) << c.tag;
        EXPECT_FALSE(it->error.empty()) << c.tag;
        EXPECT_NE(it->error.find(c.inError), std::string::npos) << c.tag << ": " << it->error;
        if (std::string(c.tag) == "too large") {
            EXPECT_TRUE(it->body.empty());
        }
    }
}

TEST_F(ExtHttpClientTest, DestroyingTheClientStopsATransferInProgressWithoutACallback) {
    testpeer::HttpServer server;
    server.route("/silent", [](const testpeer::HttpRequest&) {
        testpeer::HttpResponse r;
        r.silent = true;
        return r;
    });
    send("silent", CCHttpRequest::kHttpGet, server.url("/silent"));
    // Stepping does not wait for an answer, so the request is still open when the client is
    // destroyed.
    CCDirector::sharedDirector()->stepFrames(2);
    CCHttpClient::destroyInstance();
    // Gives a late callback the chance to show up; without these frames the empty list would prove
    // little.
    CCDirector::sharedDirector()->stepFrames(2);
    EXPECT_TRUE(recorder->answers.empty());
    server.stop();
}

}  // namespace
