/*
 * Checks how account-centre requests are turned into query tails, how answers are read into result
 * objects, and which texts a failed exchange yields. The fixture gives each test its own directory
 * with a small package of two string-table entries, and drops the shared singletons afterwards so
 * that no state reaches the next test. The parsing tests hand text straight to filterResData. The
 * network tests point Global at a local HTTP server, send through HttpReq, and then call deliver,
 * which waits on CCHttpClient and steps CCDirector until the Answers object has collected the
 * expected number of callbacks.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "NpkWriter.h"
#include "app/DataCenter.h"
#include "app/Global.h"
#include "app/Strings.h"
#include "core/CCDirector.h"
#include "gfx/CCFileUtils.h"
#include "httpserver/HttpServer.h"
#include "platform/account/HttpReq.h"
#include "platform/account/HttpUCRequests.h"
#include "resources/ResManager.h"

USING_NS_CC;
USING_NS_CC_EXT;
namespace fs = std::filesystem;

namespace {

// Decodes %XX, as the account centre does with the query.
std::string urlDecode(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // Both hex digits must be present. For "a%2" the percent sign is at 1 and 1 + 2 is not
        // below the size 3, so it is copied as it stands, while in "%20" the test 2 < 3 holds and
        // a space comes out.
        if (text[i] == '%' && i + 2 < text.size()) {
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            // Skips the two digits; the loop's own increment passes the percent sign.
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Callback target for the requests. It derives from CCObject because the response selector is a
// CCObject member pointer, and it keeps one pair per answer in the order the callbacks arrive.
struct Answers : CCObject {
    std::vector<std::pair<bool, std::string>> got;
    void onResponse(CCHttpClient*, CCHttpResponse* response) {
        std::string text;
        // The flag and the text are kept together because the text is filled either way: with the
        // body on success, with a string-table message on failure.
        bool ok = HttpReq::getHttpRes(response, text);
        got.emplace_back(ok, text);
    }
};

class AccountRequestTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The running test's name makes the directory unique, and removing it first keeps files of
        // an earlier run from being read.
        base = fs::path(CLIENT_BINARY_DIR) / "account-tests" / info->name();
        fs::remove_all(base);
        fs::create_directories(base / "res/data");
        fixtures::NpkWriter package(27);
        package.add("Strings.plist",
                    "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>"
                    "<key>reqServerFail</key><string>no request</string>"
                    "<key>serverNoRes</key><string>no answer</string></dict></plist>",
                    0);
        // The package has to be on disk before the resource root is pointed at it. Its two texts
        // are the ones FailedAnswersGiveTheStringTableTexts expects back. A fatal failure here
        // keeps the test body from running.
        ASSERT_TRUE(package.writeFile((base / "res/data/config.cmd").string()));
        CCFileUtils* files = CCFileUtils::sharedFileUtils();
        files->setResourceRoot((base / "res").string());
        files->setWritablePath((base / "writable").string() + "/");
        files->setSearchPaths({(base / "res").string()});
        // Starts with one reference, owned by the fixture and given up in TearDown.
        answers = new Answers();
    }
    void TearDown() override {
        // The client goes before its callback target, so it can dispatch no further answer to the
        // released object.
        CCHttpClient::destroyInstance();
        answers->release();
        // These singletons hold configuration, texts and resources of this test's directory; the
        // next test must build them anew from its own.
        Global::DestoryInstance();
        Strings::purgeShared();
        ResManager::purgeShared();
        DataCenter::DestoryInstance();
        CCDirector::sharedDirector()->purgeDirector();
    }
    // The parameter hides the fixture's member of the same name: here it is a URL, not a
    // directory. It is pasted into the JSON unescaped, so it must hold no quote or backslash, and
    // it must end in a slash because the request tails have no leading one.
    void pointAccountCentreAt(const std::string& base) {
        std::string config = "{\"server\": \"" + base + "\"}";
        ASSERT_TRUE(Global::Instance()->applyConfig(config.data(), config.size()));
    }
    // Expected is the total since the test began, not the number of new answers: a test that has
    // already received one passes 2 to wait for the second. Each round waits for the client and
    // then steps one frame, and 50 rounds bound the loop when an answer never comes.
    void deliver(size_t expected) {
        for (int i = 0; i < 50 && answers->got.size() < expected; ++i) {
            CCHttpClient::getInstance()->waitForResponse(60000);
            CCDirector::sharedDirector()->stepFrames(1);
        }
        // Equality also catches a surplus answer, which the loop condition alone would let
        // through.
        ASSERT_EQ(answers->got.size(), expected);
    }

    fs::path base;
    Answers* answers = nullptr;
};

// Exposes the tail builder with a category of the test's choice.
struct AnyReq : BaseHttpUCReq {
    std::string category = "user";
    // Left empty because the test calls spliceUrlParamsExt directly with its own list.
    std::string makeUrlParams() override { return ""; }
    std::string getCatagory() override { return category; }
};

}  // namespace

// Within each request all values differ, so a swapped, dropped or reordered field changes the
// tail. A tail is category, slash, action, then the action again as the act parameter, then the
// fields in a fixed order. The version request has no category and so no slash.
TEST_F(AccountRequestTest, EveryRequestRendersItsTail) {
    HttpGetServerListReq list;
    list.setAppId("7");
    list.setUserId("42");
    list.setMinVer("1");
    list.setMaxVer("3");
    HttpGetAppVersionReq version;
    version.setAppId("9");
    HttpPlatformLoginReq sdk;
    sdk.setUserId("u");
    sdk.setToken("t");
    sdk.setAppCode("c");
    sdk.setDeviceNo("d");
    HttpNewAccountReq reg;
    reg.setUsername("n");
    reg.setPassword("p");
    reg.setSource("11");
    reg.setAppId("2");
    reg.setDeviceNo("d");
    HttpPaymentByAppStoreReq pay;
    pay.setOrderId("o");
    pay.setUserId("u");
    pay.setAppId("a");
    pay.setPlayerId("p");
    pay.setProductId("g");
    pay.setAmount("6");
    HttpGetOrderByOrderIdReq order;
    order.setOrderId("o");
    HttpResetPasswordReq reset;
    reset.setUsername("n");
    reset.setPassword("p");
    reset.setSKey("k");
    HttpLoginThirdReq third;
    third.setUserIdThirdParty("x");
    third.setThirdPartyId("y");
    struct Case {
        BaseHttpUCReq* request;
        const char* tail;
    };
    for (const Case& c : {
             Case{&list, "app/getServerList?act=getServerList&appId=7&userId=42&minVer=1&maxVer=3"},
             Case{&version, "getAppVersion?act=getAppVersion&appId=9"},
             Case{&sdk, "user/sdkLogin?act=sdkLogin&userId=u&token=t&appCode=c&deviceNo=d"},
             Case{&reg, "user/register?act=register&username=n&password=p&source=11&appId=2&deviceNo=d"},
             Case{&pay, "payment/paymentByAppStore?act=paymentByAppStore&orderId=o&userId=u&appId=a&playerId=p&"
                        "productId=g&amount=6"},
             Case{&order, "payment/getOrderByOrderId?act=getOrderByOrderId&orderId=o"},
             Case{&reset, "user/resetPassword?act=resetPassword&username=n&password=p&sKey=k"},
             Case{&third, "user/loginByThirdParty?act=loginByThirdParty&userIdThirdParty=x&thirdPartyId=y"},
         }) {
        // Called through the base pointer, so the override of each request class builds its own
        // tail.
        EXPECT_EQ(c.request->makeUrlParams(), c.tail);
    }
}

TEST_F(AccountRequestTest, TailCasesOfTheBuilder) {
    struct Case {
        const char* name;
        const char* category;
        // Flat sequence of key, value, key, value, not a list of pairs.
        std::vector<std::string> list;
        const char* tail;
    };
    // Pairs are taken two at a time, so {"a", "1", "b"} gives only a=1 and the lone key is
    // dropped. Values are percent-encoded byte by byte: in "a&b=c d+/" the space becomes %20
    // rather than a plus, and the plus itself becomes %2B, so neither can be mistaken for the
    // other. Letters, digits and - . _ ~ pass unchanged.
    for (const Case& c : {
             Case{"empty category", "", {"k", "v"}, "act?act=act&k=v"},
             Case{"odd list drops the last entry", "user", {"a", "1", "b"}, "user/act?act=act&a=1"},
             Case{"empty list", "user", {}, "user/act?act=act"},
             Case{"separators are encoded", "user", {"token", "a&b=c d+/"}, "user/act?act=act&token=a%26b%3Dc%20d%2B%2F"},
             Case{"unreserved stay", "user", {"k", "Az09-._~"}, "user/act?act=act&k=Az09-._~"},
         }) {
        AnyReq request;
        request.category = c.category;
        EXPECT_EQ(request.spliceUrlParamsExt("act", c.list), c.tail) << c.name;
    }
}

TEST_F(AccountRequestTest, KeyedAnswersFallBackToTheirDefaults) {
    struct Case {
        const char* name;
        std::string text;
        // Expected values of the keys code, minMainNum, maxResNum and updateApkMinVersionNumber,
        // in that order.
        int code, minMain, maxRes, apkMin;
        const char* resUrl;
        const char* apkUrl;
    };
    // Balanced brackets, so only the depth of 5000 can make the reader refuse it; the expected
    // result is plain defaults instead of an exhausted stack.
    const std::string deep = std::string(5000, '[') + std::string(5000, ']');
    // Integer fields accept a number or a text. A text is read by its leading digits after blanks,
    // so " 12ab" gives 12 and "-3" gives -3, and a value too large is held at INT32_MAX. Text
    // fields accept a number, so 7 becomes "7". Null, arrays, objects and absent keys give 0 or an
    // empty text.
    const Case cases[] = {
        {"texts", R"({"code":"1","minMainNum":"5","maxMainNum":"6","minResNum":"7","maxResNum":"9",
                     "dlResUrl":"http://r/","dlMainUrl":"m","noticeUrl":"n","updateApkMinVersionNumber":"4",
                     "downloadApkUrl":"a"})",
         1, 5, 9, 4, "http://r/", "a"},
        {"numbers are read too", R"({"code":1,"minMainNum":5,"maxResNum":9.0,"updateApkMinVersionNumber":4})", 1, 5, 9,
         4, "", ""},
        {"leading digits only", R"({"code":"1x","minMainNum":" 12ab","maxResNum":"-3"})", 1, 12, -3, 0, "", ""},
        {"missing keys and apk fields", R"({"minMainNum":"5","dlResUrl":"r"})", 0, 5, 0, 0, "r", ""},
        {"wrong types", R"({"code":[1],"minMainNum":{"a":1},"dlResUrl":7,"maxResNum":null})", 0, 0, 0, 0, "7", ""},
        {"huge number held", R"({"code":"99999999999999999999"})", INT32_MAX, 0, 0, 0, "", ""},
        {"not JSON", "<html>busy</html>", 0, 0, 0, 0, "", ""},
        {"array root", "[1,2]", 0, 0, 0, 0, "", ""},
        {"nested past the reader's limit", deep, 0, 0, 0, 0, "", ""},
        {"empty", "", 0, 0, 0, 0, "", ""},
    };
    for (const Case& c : cases) {
        // A new object for each case, so a default cannot be a value left by the case before.
        HttpGetAppVersionRes res;
        res.filterResData(c.text);
        EXPECT_EQ(res.getCode(), c.code) << c.name;
        EXPECT_EQ(res.getRequiredMainVersionNumber(), c.minMain) << c.name;
        EXPECT_EQ(res.getLatestResVersionNumber(), c.maxRes) << c.name;
        EXPECT_EQ(res.getUpdateApkMinVersionNumber(), c.apkMin) << c.name;
        EXPECT_EQ(res.getDownloadResUrl(), c.resUrl) << c.name;
        EXPECT_EQ(res.getDownloadApkUrl(), c.apkUrl) << c.name;
    }
}

// Unlike the version answer above, this one takes the code only from a text: "1" gives 1, but the
// number 1 leaves it at 0. The parsed document itself goes to Global.
TEST_F(AccountRequestTest, ServerListKeepsItsDocumentAndReadsOnlyATextCode) {
    struct Case {
        const char* name;
        const char* text;
        int code;
        bool document;
    };
    for (const Case& c : {Case{"text code", R"({"code":"1","servers":[]})", 1, true},
                          Case{"numeric code stays 0", R"({"code":1})", 0, true},
                          Case{"missing code", R"({"servers":[]})", 0, true},
                          Case{"not JSON stores null", "oops", 0, false}}) {
        // A text value is neither object nor null, so both possible outcomes show that the stored
        // list was really overwritten.
        Global::Instance()->getServerList() = Json::Value("stale");
        HttpGetServerListRes res;
        res.filterResData(c.text);
        EXPECT_EQ(res.getCode(), c.code) << c.name;
        EXPECT_EQ(Global::Instance()->getServerList().isObject(), c.document) << c.name;
        if (!c.document) {
            EXPECT_TRUE(Global::Instance()->getServerList().isNull()) << c.name;
        }
    }
}

TEST_F(AccountRequestTest, SessionPasswordAndAccountFieldsAreReadButSecretsNotLogged) {
    testing::internal::CaptureStderr();
    HttpPlatformLoginRes sdk;
    // The platform login reads errorCode only as a number and promptMsg only as a text, the
    // reverse of the code in the other answers here: "1" gives 0 and 7 gives an empty message.
    sdk.filterResData(R"({"errorCode":1,"promptMsg":"s3cret-session"})");
    HttpPlatformLoginRes textCode;
    textCode.filterResData(R"({"errorCode":"1","promptMsg":7})");
    HttpLoginRes login;
    login.filterResData(R"({"code":"1","success":"true","username":"ann","password":"hunter2","userId":"42"})");
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(sdk.getCode(), 1);
    EXPECT_EQ(sdk.getMsg(), "s3cret-session");
    EXPECT_EQ(textCode.getCode(), 0);
    EXPECT_EQ(textCode.getMsg(), "");
    EXPECT_EQ(login.getCode(), 1);
    EXPECT_EQ(login.getPassword(), "hunter2");
    EXPECT_EQ(login.getUserId(), "42");
    EXPECT_EQ(log.find("s3cret"), std::string::npos) << log;
    EXPECT_EQ(log.find("hunter2"), std::string::npos) << log;
    // Shows that the answer was logged at all; otherwise the two absent secrets above would prove
    // nothing.
    EXPECT_NE(log.find("username = ann"), std::string::npos) << log;

    HttpGetOrderByOrderIdRes order;
    order.filterResData(R"({"code":"1","orderId":"o1","amount":"600","completed":"1"})");
    EXPECT_EQ(order.getAmount(), 600);
    EXPECT_EQ(order.getOrderId(), "o1");
    HttpUserInfoRes user;
    user.filterResData(R"({"code":"1","eMail":"a@b","udid":"u"})");
    EXPECT_EQ(user.getEmail(), "a@b");
    EXPECT_EQ(user.getUdid(), "u");
}

TEST_F(AccountRequestTest, GetAndPostReachTheAccountCentre) {
    testpeer::HttpServer server;
    std::vector<testpeer::HttpRequest> seen;
    server.setFallback([&seen](const testpeer::HttpRequest& r) {
        seen.push_back(r);
        return testpeer::HttpResponse::text(200, R"({"code":"1"})", "application/json");
    });
    pointAccountCentreAt(server.url("/uc/"));

    HttpLoginReq login;
    // Sent unencoded, this name would split into username=ann and a second parameter admin=1. The
    // server must see one value and no admin parameter.
    login.setUsername("ann&admin=1");
    login.setPassword("p w");
    login.setDeviceNo("d");
    testing::internal::CaptureStderr();
    HttpReq::sendUCGetReq(&login, answers, httpresponse_selector(Answers::onResponse));
    HttpNewAccountReq reg;
    reg.setUsername("bob");
    reg.setPassword("pw");
    reg.setSource("11");
    reg.setAppId("2");
    reg.setDeviceNo("d");
    HttpReq::sendUCPostReq(&reg, answers, httpresponse_selector(Answers::onResponse));
    deliver(2);
    const std::string log = testing::internal::GetCapturedStderr();

    ASSERT_EQ(seen.size(), 2u);
    // The two requests may reach the server in either order, so they are told apart by method.
    const testpeer::HttpRequest& get = seen[0].method == "GET" ? seen[0] : seen[1];
    const testpeer::HttpRequest& post = seen[0].method == "POST" ? seen[0] : seen[1];
    EXPECT_EQ(get.path, "/uc/user/login");
    EXPECT_EQ(urlDecode(get.param("username")), "ann&admin=1");
    EXPECT_EQ(get.param("admin"), "");
    EXPECT_EQ(urlDecode(get.param("password")), "p w");
    EXPECT_EQ(post.path, "/uc/user/register");
    // The POST body is the same tail as a GET query, with its leading question mark; only the path
    // part goes into the URL.
    EXPECT_EQ(post.body, "?act=register&username=bob&password=pw&source=11&appId=2&deviceNo=d");
    EXPECT_EQ(answers->got[0], std::make_pair(true, std::string(R"({"code":"1"})")));
    // Only the paths are logged: the queries and bodies carry passwords.
    EXPECT_NE(log.find("request ==== " + server.url("/uc/user/login")), std::string::npos) << log;
    // Each search uses the form in which that request carries its password: encoded in the GET
    // query, plain in the POST body.
    EXPECT_EQ(log.find("p%20w"), std::string::npos) << log;
    EXPECT_EQ(log.find("password=pw"), std::string::npos) << log;
}

TEST_F(AccountRequestTest, FailedAnswersGiveTheStringTableTexts) {
    testpeer::HttpServer server;
    server.route("/getAppVersion", [](const testpeer::HttpRequest&) {
        return testpeer::HttpResponse::text(500, "boom");
    });
    pointAccountCentreAt(server.url("/"));
    HttpGetAppVersionReq version;
    version.setAppId("1");
    HttpReq::sendUCGetReq(&version, answers, httpresponse_selector(Answers::onResponse));
    deliver(1);
    // Nobody listens here any more.
    const std::string refused = server.url("/");
    // The address was taken while the server was running; stopping it makes the next connection
    // fail instead of returning a status.
    server.stop();
    HttpReq::sendGetReq(refused + "x", answers, httpresponse_selector(Answers::onResponse));
    deliver(2);
    // A status of 500 and a refused connection look the same to the caller: false with the
    // serverNoRes text. The body "boom" is not passed on.
    for (const auto& answer : answers->got) EXPECT_EQ(answer, std::make_pair(false, std::string("no answer")));

    std::string text;
    // A null response selects the other entry, reqServerFail.
    EXPECT_FALSE(HttpReq::getHttpRes(nullptr, text));
    EXPECT_EQ(text, "no request");
}
