// The kit's HTTP worker against a loopback centre: what it posts, how answers come back one per
// frame, what it drops, and how it stops.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <string>
#include <vector>

#include "KitFixture.h"
#include "app/Global.h"
#include "httpserver/HttpServer.h"
#include "platform/sdkkit/wdl_EventSystem.h"
#include "platform/sdkkit/wdl_NetSystem.h"
#include "platform/sdkkit/wdl_UserInfo.h"

using namespace sp_platform;
using namespace http_net;
using testpeer::HttpRequest;
using testpeer::HttpResponse;

namespace {

// Runs the kit's network worker against an HTTP server inside the test process. A test routes a
// canned answer, hands a pack to SendPacket, waits for the worker, then calls Tick, which passes a
// queued answer to the registered handlers. The handler here copies what it gets into the
// fixture's delivered list, while the route handler keeps the posted bodies. Waiting has to come
// before Tick, since a tick that finds no queued answer delivers nothing. The waits are bounded by
// kWait, so a stuck worker fails a test instead of hanging it.
constexpr std::chrono::seconds kWait{20};

// Reads a form field only when it is the first in the body; with any other start the result is
// empty. That is enough here because the kit posts a single field.
std::string formValue(const std::string& body, const std::string& name) {
    std::string prefix = name + "=";
    if (body.compare(0, prefix.size(), prefix) != 0) return "";
    std::string out;
    for (size_t i = prefix.size(); i < body.size(); ++i) {
        char c = body[i];
        if (c == '&') break;
        if (c == '+') {
            out += ' ';
        } else if (c == '%' && i + 2 < body.size()) {
            // Two hex digits become one byte, so "%7B" gives '{', and the index then skips them. A
            // '%' with fewer than two characters after it is kept as it stands.
            out += static_cast<char>(std::stoi(body.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

struct Delivered {
    unsigned packetId;
    std::string bean;
    int tag;
};

// Handlers are plain functions whose user pointer already carries a tag, so they reach the running
// fixture's list through this global.
std::vector<Delivered>* g_delivered = nullptr;

// Copies the pack's content at once and keeps no pointer to it. The user pointer is turned back
// into the small integer given at registration, which tells apart two registrations of the same
// function.
void record(DATA_PACK* pack, void* user) {
    if (!g_delivered) return;
    g_delivered->push_back(Delivered{pack->packetId, pack->bean ? pack->bean->toJsonString() : "",
                                     static_cast<int>(reinterpret_cast<intptr_t>(user))});
}

class NetSystemTest : public kittest::KitTest {
protected:
    // The base set-up goes first so the recorder is listening before the net system is created.
    // The two addresses carry different path prefixes, /acc and /bill, so a route also proves
    // which centre a command went to.
    void SetUp() override {
        KitTest::SetUp();
        g_delivered = &delivered;
        net = wdl_NetSystem::getSingleton();
        net->Initial();
        net->setServiceAddresses({server.baseUrl() + "/acc", server.baseUrl() + "/bill"});
        for (unsigned id : {1u, 3u, 9u, 11u}) net->RegisterDataPack(id, record, reinterpret_cast<void*>(intptr_t{1}));
    }
    // The net system goes first, while the server, the list and the recorder it works with still
    // exist. The base TearDown calls destroySingleton again, so that call has to work with the
    // instance already gone.
    void TearDown() override {
        wdl_NetSystem::destroySingleton();
        g_delivered = nullptr;
        KitTest::TearDown();
    }

    // Every request gets `answer`; the posted JSON texts are kept in order.
    void answerWith(const std::string& path, std::string answer) {
        // Runs off the test's thread, which may be blocked in a wait meanwhile, hence the mutex.
        // The answer is captured by value because the handler outlives this call.
        server.route(path, [this, answer](const HttpRequest& request) {
            std::lock_guard<std::mutex> lock(postedMutex);
            posted.push_back(formValue(request.body, "key"));
            rawBodies.push_back(request.body);
            return HttpResponse::text(200, answer, "application/json");
        });
    }
    // ASSERT_TRUE leaves only this helper: a refused pack marks the test as failed, but the caller
    // carries on.
    void sendQuery(const std::string& orderId) {
        ASSERT_TRUE(net->SendPacket(wdl_UserInfo::GetSingleton()->CreateQueryResultOrderPack(orderId), false));
    }

    testpeer::HttpServer server;
    wdl_NetSystem* net = nullptr;
    std::vector<Delivered> delivered;
    std::mutex postedMutex;
    std::vector<std::string> posted;
    std::vector<std::string> rawBodies;
};

}  // namespace

TEST_F(NetSystemTest, ThreeCommandsGoToTheirCentresAndComeBackAsBeans) {
    // An answer's command id is the request's plus 2147483648: request 4097 is answered by
    // 2147487745, 4101 by 2147487749 and 4102 by 2147487750.
    answerWith("/acc/user", "{\"commandId\":2147487745,\"errorCode\":0,\"userid\":\"42\",\"token\":\"tk\"}");
    answerWith("/bill/order", "{\"commandId\":2147487749,\"errorCode\":0,\"orderNo\":\"o-9\",\"money\":0.5}");
    answerWith("/bill/inquire/rechargeDetailList",
               "{\"commandId\":2147487750,\"errorCode\":0,\"orderId\":\"o-9\",\"money\":5}");
    wdl_UserInfo* record = wdl_UserInfo::GetSingleton();
    ASSERT_TRUE(net->SendPacket(record->CreateLoginCheckPack(), false));
    ASSERT_TRUE(net->SendPacket(record->CreateCreateBuyPack(), false));
    sendQuery("o-9");
    // All three answers must be queued before the first Tick; otherwise a frame could find nothing
    // and the four frames below might not be enough.
    ASSERT_TRUE(net->waitForAnswers(3, kWait));

    // Strictly one answer per frame, in the order asked.
    for (int frame = 0; frame < 4; ++frame) {
        // Three answers need three frames. The fourth shows that an empty queue delivers nothing
        // more, as the total must still be 3.
        size_t before = delivered.size();
        net->Tick();
        EXPECT_LE(delivered.size(), before + 1);
    }
    ASSERT_EQ(delivered.size(), 3u);
    EXPECT_EQ(delivered[0].packetId, 1u);
    EXPECT_NE(delivered[0].bean.find("\"userid\":\"42\""), std::string::npos);
    EXPECT_EQ(delivered[1].packetId, 9u);
    EXPECT_NE(delivered[1].bean.find("\"orderNo\":\"o-9\",") , std::string::npos);
    EXPECT_EQ(delivered[2].packetId, 11u);
    EXPECT_NE(delivered[2].bean.find("\"money\":5"), std::string::npos);

    ASSERT_EQ(posted.size(), 3u);
    // rfind with start position 0 can match only at the very beginning, so a result of 0 means
    // "starts with".
    EXPECT_EQ(posted[0].rfind("{\"commandId\":4097,\"act\":\"LOGIN\"", 0), 0u);
    EXPECT_EQ(posted[1].rfind("{\"commandId\":4101,\"act\":\"CREATE\"", 0), 0u);
    EXPECT_EQ(posted[2], "{\"commandId\":4102,\"act\":\"Query\",\"orderId\":\"o-9\"}");
    // The game heard of every connection before it was made.
    int creates = 0;
    // Each comparison adds 0 or 1. All three parts of the note must match, and three requests must
    // give exactly three such notes.
    for (const kittest::GameNote& note : recorder.game()) creates += note.type == 513 && note.code == 3 && note.message == "create Connection !";
    EXPECT_EQ(creates, 3);
}

TEST_F(NetSystemTest, WithoutGivenAddressesTheCentresAreTheGamesConfiguredOnes) {
    struct Case { std::string config; const char* loginPath; const char* orderPath; };
    const std::string base = server.baseUrl();
    // With only "server" configured, logins and orders share that base, and its trailing slash
    // must not double the one before "user". With "billing" as well, orders move to /bill/order
    // while logins stay under /acc.
    for (const Case& c : {Case{"{\"server\": \"" + base + "/\"}", "/user", "/order"},
                          Case{"{\"server\": \"" + base + "/acc/\", \"billing\": \"" + base + "/bill\"}",
                               "/acc/user", "/bill/order"}}) {
        SCOPED_TRACE(c.config);
        // SetUp gave the current instance explicit addresses. Only a new instance, never given
        // any, falls back to the configuration applied on the next line.
        wdl_NetSystem::destroySingleton();
        ASSERT_TRUE(Global::Instance()->applyConfig(c.config.data(), c.config.size()));
        net = wdl_NetSystem::getSingleton();
        net->Initial();
        posted.clear();
        answerWith(c.loginPath, "{\"commandId\":2147487745,\"errorCode\":0}");
        answerWith(c.orderPath, "{\"commandId\":2147487749,\"errorCode\":0,\"money\":1}");
        ASSERT_TRUE(net->SendPacket(wdl_UserInfo::GetSingleton()->CreateLoginCheckPack(), false));
        ASSERT_TRUE(net->SendPacket(wdl_UserInfo::GetSingleton()->CreateCreateBuyPack(), false));
        ASSERT_TRUE(net->waitIdle(kWait));
        // The route handlers fill this list under the same mutex; the lock ends with the loop
        // body, before the next case routes its own answers.
        std::lock_guard<std::mutex> lock(postedMutex);
        ASSERT_EQ(posted.size(), 2u) << "both reached their centres";
        EXPECT_EQ(posted[0].rfind("{\"commandId\":4097", 0), 0u);
        EXPECT_EQ(posted[1].rfind("{\"commandId\":4101", 0), 0u);
    }
    // Drops the instance that took the test's configuration, so later tests do not start with
    // these addresses.
    Global::DestoryInstance();
}

TEST_F(NetSystemTest, TheBodyIsOneEncodedFieldWhateverTheTextHolds) {
    answerWith("/bill/inquire/rechargeDetailList", "{\"commandId\":2147487750,\"errorCode\":0}");
    // Holds the characters with a meaning in form encoding (&, =, +, % and space), plus quotes
    // that JSON must escape and a multi-byte UTF-8 character.
    std::string nasty = "a&key=evil+1%20=\"x\" \xe4\xbd\xa0";
    sendQuery(nasty);
    ASSERT_TRUE(net->waitIdle(kWait));
    ASSERT_EQ(rawBodies.size(), 1u);
    // A raw '&' would start a second field and cut the text short at "a". A raw '+' would be read
    // back as a space, so the plus sign and the space both have to travel as percent codes.
    EXPECT_EQ(rawBodies[0].find('&'), std::string::npos);
    EXPECT_EQ(rawBodies[0].find('+'), std::string::npos);
    bool ok = false;
    // posted[0] is already form-decoded, so parsing it undoes the second layer, the JSON escaping,
    // and must give back the original bytes.
    Json::Value back = parseJsonText(posted[0], &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(back["orderId"].asString(), nasty);

    // A text far past the old fixed buffer goes whole.
    std::string big(30000, 'z');
    sendQuery(big);
    ASSERT_TRUE(net->waitIdle(kWait));
    ASSERT_EQ(posted.size(), 2u);
    EXPECT_EQ(parseJsonText(posted[1])["orderId"].asString(), big);
}

TEST_F(NetSystemTest, AnswersNobodyTakesAreDropped) {
    struct Case { const char* name; std::string answer; bool connectionError; };
    std::string deep(5000, '[');
    // Only the number 0 as command id counts as a service error that the game hears about. The
    // text "0", a missing id, ids without a taker and bodies that do not parse to an object are
    // dropped silently. The 5000 open brackets test nesting depth rather than size.
    for (const Case& c : {Case{"service error", "{\"commandId\":0}", true},
                          Case{"user 3", "{\"commandId\":2147487747,\"errorCode\":0}", false},
                          Case{"user 4", "{\"commandId\":2147487748}", false},
                          Case{"unknown id", "{\"commandId\":12345}", false},
                          Case{"negative id", "{\"commandId\":-1}", false},
                          Case{"text id", "{\"commandId\":\"0\"}", false},
                          Case{"no id", "{\"errorCode\":0}", false},
                          Case{"not json", "<html>busy</html>", false},
                          Case{"array", "[1,2]", false},
                          Case{"too deep", deep, false},
                          Case{"empty", "", false}}) {
        recorder.clear();
        server.route("/bill/inquire/rechargeDetailList",
                     [answer = c.answer](const HttpRequest&) { return HttpResponse::text(200, answer); });
        sendQuery("o");
        ASSERT_TRUE(net->waitIdle(kWait)) << c.name;
        // Checked before Tick: a dropped answer never enters the queue, so it does not use up a
        // frame either.
        EXPECT_EQ(net->pendingAnswers(), 0u) << c.name;
        net->Tick();
        EXPECT_TRUE(delivered.empty()) << c.name;
        bool gameHeard = false;
        for (const kittest::GameNote& note : recorder.game()) {
            // Plain assignment, so the last note of type 514 decides; with no such note the flag
            // stays false.
            if (note.type == 514) gameHeard = note.code == 3 && note.message == "Connection server error!";
        }
        EXPECT_EQ(gameHeard, c.connectionError) << c.name;
        std::vector<std::string> java = recorder.java();
        // Compares two truths: the Java text must be the last one sent when an error is expected,
        // and must not be when it is not.
        EXPECT_EQ(!java.empty() && java.back() == "{\"notifyType\":1026,\"notifyCode\":-1}", c.connectionError) << c.name;
    }
}

TEST_F(NetSystemTest, NoAnswerTellsTheGameTheConnectionFailed) {
    struct Case { const char* name; HttpResponse response; };
    HttpResponse cut = HttpResponse::text(200, "{\"commandId\":2147487750,\"errorCode\":0,\"orderId\":\"long\"}");
    // Announces 200 bytes but closes after 5, so the transfer breaks off although the status was
    // 200.
    cut.closeAfter = 5;
    cut.contentLength = 200;
    // The 500 answer carries a known command id on purpose: the status alone must make it a
    // failure, and its body must not be delivered.
    for (const Case& c : {Case{"server error status", HttpResponse::text(500, "{\"commandId\":2147487750}")},
                          Case{"cut body", cut}}) {
        recorder.clear();
        HttpResponse response = c.response;
        server.route("/bill/inquire/rechargeDetailList", [response](const HttpRequest&) { return response; });
        sendQuery("o");
        ASSERT_TRUE(net->waitIdle(kWait)) << c.name;
        net->Tick();
        EXPECT_TRUE(delivered.empty()) << c.name;
        EXPECT_TRUE(recorder.hasGame(514)) << c.name;
        EXPECT_FALSE(recorder.java().empty()) << c.name;
    }

    // A refused connection and an address that would send credentials in the clear.
    uint16_t closedPort = 0;
    {
        // The inner server exists only to obtain a port. Once the block ends nothing listens
        // there, so a connection to it is refused.
        testpeer::HttpServer gone;
        closedPort = gone.port();
    }
    // The second address is plain http to a host that is not loopback. It must end in the same
    // notification as a refused connection, not in a silent drop or an endless wait.
    for (const std::string& base : {"http://127.0.0.1:" + std::to_string(closedPort), std::string("http://example.com")}) {
        recorder.clear();
        net->setServiceAddresses({base, base});
        sendQuery("o");
        ASSERT_TRUE(net->waitIdle(kWait)) << base;
        EXPECT_TRUE(recorder.hasGame(514)) << base;
    }
}

TEST_F(NetSystemTest, OnlyHttpsOrLoopbackAddressesAreUsed) {
    struct Case { const char* address; bool allowed; };
    for (Case c : {Case{"https://pay.example.com/order?", true}, Case{"HTTPS://pay.example.com", true},
                   Case{"http://127.0.0.1:8080/user?", true}, Case{"http://localhost/user?", true},
                   Case{"http://[::1]:9/user?", true}, Case{"http://example.com/user?", false},
                   Case{"http://127.0.0.1.evil.net/user?", false}, Case{"http://127.0.0.1@evil.net/", false},
                   Case{"ftp://127.0.0.1/", false}, Case{"/user?", false}, Case{"", false}, Case{"https://", false},
                   Case{"http://127.8.0.1/user?", true}, Case{"http://0.0.0.0/user?", false},
                   Case{"http://127.1/user?", false}, Case{"http://127.0.0.256/", false},
                   Case{"http://127.0.0.1./", false}, Case{"http://LOCALHOST/", true}}) {
        EXPECT_EQ(isAllowedServiceAddress(c.address), c.allowed) << c.address;
    }
}

TEST_F(NetSystemTest, SecretsStayOutOfTheLog) {
    answerWith("/acc/user",
               "{\"commandId\":2147487745,\"errorCode\":0,\"token\":\"answer-secret\",\"mobile\":\"13800000000\"}");
    // Plants known values in the login record so that the next login check carries them.
    wdl_UserInfo::GetSingleton()->modify([](wdl_UserInfo::Fields& f) {
        f.token.channelToken = "channel-secret";
        f.user.password = "pass-secret";
    });
    ASSERT_TRUE(net->SendPacket(wdl_UserInfo::GetSingleton()->CreateLoginCheckPack(), false));
    ASSERT_TRUE(net->waitForAnswers(1, kWait));
    std::string log = recorder.joinedLog();
    // These two checks prove that the request and the answer were logged at all; without them an
    // empty log would pass the search below.
    EXPECT_NE(log.find("wdl_NetSystem::SubmitNetMessage request::" + server.baseUrl() + "/acc/user?key={"), std::string::npos);
    EXPECT_NE(log.find("write_data:"), std::string::npos);
    // The first two values travel in the request and the last two come back in the answer, so both
    // directions of logging are covered.
    for (const char* secret : {"channel-secret", "pass-secret", "answer-secret", "13800000000"}) {
        EXPECT_EQ(log.find(secret), std::string::npos) << secret;
    }
    // The secrets did travel.
    EXPECT_NE(posted[0].find("channel-secret"), std::string::npos);
}

TEST_F(NetSystemTest, RefusedIdsStartNoWorkerAndHandlersRunPerRegistration) {
    // A complete pack except for its id, so the id must be what gets it refused. The worker starts
    // with the first accepted pack, not with the attempt.
    auto pack = std::make_unique<DATA_PACK>();
    pack->packetId = 12;
    pack->bean = std::make_unique<QueryResultOrder>();
    EXPECT_FALSE(net->SendPacket(std::move(pack), false));
    EXPECT_FALSE(net->SendPacket(nullptr, false));
    EXPECT_FALSE(net->isWorkerStarted());

    // Registered twice: runs twice, in registration order. Ids past the table and null handlers are ignored.
    net->RegisterDataPack(11, record, reinterpret_cast<void*>(intptr_t{2}));
    net->RegisterDataPack(12, record, nullptr);
    net->RegisterDataPack(11, nullptr, nullptr);
    answerWith("/bill/inquire/rechargeDetailList", "{\"commandId\":2147487750,\"errorCode\":0}");
    sendQuery("o");
    EXPECT_TRUE(net->isWorkerStarted());
    ASSERT_TRUE(net->waitForAnswers(1, kWait));
    net->Tick();
    // One answer and one Tick give two entries: the limit of one per frame counts answers, not
    // handler calls.
    ASSERT_EQ(delivered.size(), 2u);
    EXPECT_EQ(delivered[0].tag, 1);
    EXPECT_EQ(delivered[1].tag, 2);
}

TEST_F(NetSystemTest, StoppingAbortsASilentTransferAndJoins) {
    HttpResponse silent;
    silent.silent = true;
    server.route("/bill/inquire/rechargeDetailList", [silent](const HttpRequest&) { return silent; });
    sendQuery("o1");
    sendQuery("o2");
    ASSERT_TRUE(net->isWorkerStarted());
    auto deadline = std::chrono::steady_clock::now() + kWait;
    // Waits until a request has reached the server, so that stopWorker has to break off a transfer
    // under way and not just empty a queue.
    while (server.requestCount("POST", "/bill/inquire/rechargeDetailList") == 0 &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::yield();
    }
    auto start = std::chrono::steady_clock::now();
    net->stopWorker();
    // The server never answers, so a stop that waited for the transfer to finish would overrun
    // this bound.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    EXPECT_FALSE(net->isWorkerStarted());
    EXPECT_FALSE(recorder.hasGame(514));   // stopping is no connection failure

    // A later send starts the worker again.
    answerWith("/bill/inquire/rechargeDetailList", "{\"commandId\":2147487750,\"errorCode\":0}");
    sendQuery("o3");
    ASSERT_TRUE(net->waitForAnswers(1, kWait));
    net->Tick();
    // The handler from SetUp still receives the answer, so stopping the worker leaves
    // registrations in place.
    EXPECT_EQ(delivered.size(), 1u);
}

TEST_F(NetSystemTest, EventQueueChannelsAndDelivery) {
    wdl_EventSystem* events = wdl_EventSystem::getSingleton();
    // Static because the handler must be a plain function pointer: a lambda with captures could
    // not convert to one, while a static local needs no capture. It outlives the test, hence the
    // clear when the test is run again.
    static std::vector<std::string> seen;
    seen.clear();
    auto handler = +[](const wdl_Event& event, void* user) {
        std::string line = std::to_string(event.channel) + ":" + static_cast<const char*>(user);
        for (const std::string& arg : event.args) line += "," + arg;
        seen.push_back(line);
    };
    events->RegisterEvent(0, handler, const_cast<char*>("a"));
    events->RegisterEvent(1, handler, const_cast<char*>("b"));
    events->RegisterEvent(2, handler, const_cast<char*>("c"));
    // Channel 2 has a handler and channel 5 has none, yet neither queues anything: the channel
    // number decides, not the registration.
    events->PushEvent(2);
    events->PushEvent(2, "x");
    events->PushEvent(5, 1, 2);
    EXPECT_EQ(events->pendingEvents(), 0u);
    events->PushEvent(1, 7, -8);
    events->PushEvent(0, "p", "q");
    events->PushEvent(1);
    events->ProcessEvent();
    // Events come out in the order pushed, not grouped by channel, and a single ProcessEvent call
    // empties the queue. Numbers arrive as text, so -8 becomes "-8".
    EXPECT_EQ(seen, (std::vector<std::string>{"1:b,7,-8", "0:a,p,q", "1:b"}));
    EXPECT_EQ(events->pendingEvents(), 0u);
}
