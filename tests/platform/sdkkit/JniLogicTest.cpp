// The kit's Java-facing natives: the notifications Java sends, the texts it reads and writes, and
// the login and payment roads across the boundary with the kit's centres on loopback.
#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <mutex>
#include <string>
#include <vector>

#include "KitFixture.h"
#include "httpserver/HttpServer.h"
#include "platform/sdkkit/JniLogic.h"
#include "platform/sdkkit/WendrelPlatform.h"

using namespace sp_platform;
using testpeer::HttpRequest;
using testpeer::HttpResponse;
namespace jni = sp_platform::jni_logic;

namespace {

constexpr std::chrono::seconds kWait{20};

// The "key" form field, decoded.
std::string keyField(const std::string& body) {
    const std::string prefix = "key=";
    if (body.compare(0, prefix.size(), prefix) != 0) return "";
    std::string out;
    for (size_t i = prefix.size(); i < body.size(); ++i) {
        char c = body[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%' && i + 2 < body.size()) {
            out += static_cast<char>(std::stoi(body.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

class JniLogicTest : public kittest::KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        WendrelPlatform::setSdkInit(false);
        jni::InitWendrelSDK();
        control = wdl_PlatformControl::current();
        ASSERT_NE(control, nullptr);
        control->netSystem()->setServiceAddresses({server.baseUrl(), server.baseUrl()});
        recorder.clear();
    }
    void TearDown() override {
        WendrelPlatform::setSdkInit(false);
        KitTest::TearDown();
    }

    void serve(const std::string& path, const std::string& answer) {
        server.route(path, [this, answer](const HttpRequest& request) {
            std::lock_guard<std::mutex> lock(postedMutex);
            posted.push_back(keyField(request.body));
            return HttpResponse::text(200, answer);
        });
    }
    // Waits for the request the last call sent and delivers its answer in one frame.
    void deliver() {
        ASSERT_TRUE(control->netSystem()->waitIdle(kWait));
        ASSERT_TRUE(control->netSystem()->waitForAnswers(1, kWait));
        WendrelPlatform::GetWendrelSdkThreadFunctionPointer()(1.0f / 45);
    }
    std::vector<std::string> postedBodies() {
        std::lock_guard<std::mutex> lock(postedMutex);
        return posted;
    }
    std::string java(int type, int code) {
        return "{\"notifyType\":" + std::to_string(type) + ",\"notifyCode\":" + std::to_string(code) + "}";
    }
    wdl_UserInfo::Fields record() const { return wdl_UserInfo::GetSingleton()->snapshot(); }

    testpeer::HttpServer server;
    wdl_PlatformControl* control = nullptr;
    std::mutex postedMutex;
    std::vector<std::string> posted;
};

struct Note {
    int type;
    int code;
};

}  // namespace

TEST_F(JniLogicTest, JavaNotificationsReachTheGameAsTheirGameTypes) {
    struct Case { const char* text; std::vector<Note> game; const char* logged; };
    const Case cases[] = {
        {"{\"notifyType\":2,\"notifyCode\":0}", {{2, 0}}, "ANDROID_NOTIFY_TYPE_OPEN_LOGIN_VIEW"},
        {"{\"notifyType\":4,\"notifyCode\":1}", {{3, 1}}, "ANDROID_NOTIFY_TYPE_CLOSE_LOGIN_VIEW"},
        {"{\"notifyType\":7,\"notifyCode\":0}", {{7, 0}}, "ANDROID_NOTIFY_TYPE_EXIT_GAME"},
        {"{\"notifyType\":8,\"notifyCode\":-1}", {{4, -1}}, "ANDROID_NOTIFY_TYPE_LOGIN_RESLUT"},
        {"{\"notifyType\":769,\"notifyCode\":0}", {{5, 0}}, "ANDROID_NOTIFY_TYPE_LOGIN_OUT"},
        {"{\"notifyType\":258,\"notifyCode\":2}", {{263, 2}}, "ANDROID_NOTIFY_TYPE_ORDERSUBMITED"},
        // Codes above 3 never reach the game.
        {"{\"notifyType\":8,\"notifyCode\":4}", {}, "ANDROID_NOTIFY_TYPE_LOGIN_RESLUT"},
        {"{\"notifyType\":513,\"notifyCode\":0}", {}, "ANDROID_NOTIFY_TYPE_OPEN_USER_CENTER"},
        {"{\"notifyType\":770,\"notifyCode\":0}", {}, "ANDROID_NOTIFY_TYPE_REGIST"},
        {"{\"notifyType\":1026,\"notifyCode\":0}", {}, "ANDROID_NOTIFY_TYPE_CONNECTION_TIMEOUT"},
        // Paying is not under way: a closed web view is no pay result.
        {"{\"notifyType\":1281,\"notifyCode\":0}", {}, "ANDROID_NOTIFY_TYPE_WBEVIEW_COLSE"},
        {"{\"notifyType\":9999,\"notifyCode\":0}", {}, "notify: default ---"},
        {"{\"notifyType\":", {}, "notify: default ---"},
        {"", {}, "notify: default ---"},
        {"[8,0]", {}, "notify: default ---"},
    };
    for (const Case& c : cases) {
        recorder.clear();
        jni::javaToCCallBack(c.text);
        std::vector<kittest::GameNote> got = recorder.game();
        ASSERT_EQ(got.size(), c.game.size()) << c.text;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].type, c.game[i].type) << c.text;
            EXPECT_EQ(got[i].code, c.game[i].code) << c.text;
            EXPECT_EQ(got[i].message, "") << c.text;
        }
        EXPECT_NE(recorder.joinedLog().find(c.logged), std::string::npos) << c.text;
        EXPECT_TRUE(recorder.java().empty()) << c.text;
    }
}

TEST_F(JniLogicTest, TheSdkInitialisedFlagFollowsEachReport) {
    WendrelPlatform* sdk = WendrelPlatform::getWendrelSDK();
    EXPECT_FALSE(sdk->isSdkInit());
    jni::javaToCCallBack("{\"notifyType\":1,\"notifyCode\":0}");
    EXPECT_TRUE(sdk->isSdkInit());
    ASSERT_EQ(recorder.game().size(), 1u);
    EXPECT_EQ(recorder.game()[0].type, 1);
    EXPECT_EQ(recorder.game()[0].code, 0);
    // A failed start clears the flag; code 5 is above what the game takes.
    jni::javaToCCallBack("{\"notifyType\":1,\"notifyCode\":5}");
    EXPECT_FALSE(sdk->isSdkInit());
    EXPECT_EQ(recorder.game().size(), 1u);
}

TEST_F(JniLogicTest, Set3rdSdkInfoTakesOnlyWellTypedMembers) {
    IWendrelPlatform* platform = IWendrelPlatform::GetPlatform();
    WendrelPlatform* sdk = WendrelPlatform::getWendrelSDK();
    struct Case { const char* text; bool centreAfter; const char* channelAfter; };
    const Case cases[] = {
        {"{\"isHaveUserCenter\":1,\"anysdkChannelId\":\"000023\"}", true, "000023"},
        {"{\"isHaveUserCenter\":\"0\"}", true, "000023"},          // a text changes nothing
        {"{\"isHaveUserCenter\":2}", false, "000023"},            // only 1 means yes
        {"{\"isHaveUserCenter\":1,\"anysdkChannelId\":7}", true, "000023"},
        {"not json {", true, "000023"},
        {"{\"anysdkChannelId\":\"500026\"}", true, "500026"},
    };
    for (const Case& c : cases) {
        jni::Set3rdSdkInfo(c.text);
        EXPECT_EQ(platform->isHaveGameCenter(), c.centreAfter) << c.text;
        EXPECT_EQ(sdk->isHaveGameCenter(), c.centreAfter) << c.text;
        EXPECT_EQ(sdk->getAnySDKChannelId(), c.channelAfter) << c.text;
    }
    EXPECT_NE(recorder.joinedLog().find("msg = {\"isHaveUserCenter\":2}"), std::string::npos);
    EXPECT_NE(recorder.joinedLog().find("isHaveUserCenter = 2"), std::string::npos);
}

TEST_F(JniLogicTest, InitInfoIsTheKitsBaseInfoInOrder) {
    std::string info = jni::GetInitInfo();
    EXPECT_EQ(info,
              "{\"is_target_android\":true,\"m_platform_type\":42,\"m_platform_own_type\":-1,\"m_game_type\":2,"
              "\"m_app_code\":\"MIRELO\",\"m_game_version\":\"\",\"m_execute_type\":1,\"m_orientation_type\":0,"
              "\"s_rotate_type\":true,\"cp_channel_id\":45,\"cp_channel_code\":\"TARVOK\",\"login_url\":\"\","
              "\"pay_url\":\"\",\"securePay_url\":\"\"}");
    EXPECT_NE(recorder.joinedLog().find("sdkInfo = " + info), std::string::npos);
}

TEST_F(JniLogicTest, LoginResultNeedsBothTextsAndFeedsTheDoubleCheck) {
    WendrelPlatform* sdk = WendrelPlatform::getWendrelSDK();
    jni::SetLoginCheckInfo("{\"userId\":\"cu-1\",\"token\":\"chan-secret\",\"reserved\":\"res\"}");
    for (const char* refused : {"{\"token\":\"t\"}", "{\"token\":\"t\",\"userid\":5}", "{\"token\":", "null"}) {
        jni::SetLoginReslutInfo(refused);
        EXPECT_EQ(record().token.loginToken, "") << refused;
        EXPECT_EQ(record().user.userId, "") << refused;
    }
    jni::SetLoginReslutInfo("{\"token\":\"sp-secret\",\"userid\":\"u-9\"}");
    jni::javaToCCallBack("{\"notifyType\":8,\"notifyCode\":0}");
    ASSERT_FALSE(recorder.game().empty());
    EXPECT_EQ(recorder.game().back().type, WENDREL_NOTIFY_TYPE_LOGIN_RESULT);

    _Wendrel_Double_Check check = sdk->getDoubleCheckData();
    EXPECT_EQ(check.appCode, "MIRELO");
    EXPECT_EQ(check.token, "sp-secret");
    EXPECT_EQ(check.userId, "u-9");
    EXPECT_EQ(check.reserved, "res");
    EXPECT_EQ(jni::GetWendrelTokenParam(), "{\"cpToken\":\"chan-secret\",\"cpOrderId\":\"cu-1\",\"spToken\":\"sp-secret\","
                                           "\"payOrderId\":\"\",\"notifyURL\":\"\"}");
    std::string log = recorder.joinedLog();
    EXPECT_NE(log.find("cu-1"), std::string::npos);
    EXPECT_EQ(log.find("chan-secret"), std::string::npos);
    EXPECT_EQ(log.find("sp-secret"), std::string::npos);
}

TEST_F(JniLogicTest, KitLoginCheckSendsTheChannelLoginAndReportsTheAnswer) {
    serve("/user", "{\"commandId\":2147487745,\"errorCode\":0,\"errorMsg\":\"welcome\",\"userid\":\"77\","
                   "\"token\":\"kit-token\"}");
    jni::SetLoginCheckInfo("{\"userId\":\"cu-2\",\"token\":\"chan-tk\",\"reserved\":\"nick\"}");
    jni::javaToCCallBack("{\"notifyType\":3,\"notifyCode\":0}");
    deliver();
    std::vector<std::string> bodies = postedBodies();
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_NE(bodies[0].find("\"channelUserid\":\"cu-2\",\"channelUsername\":\"nick\""), std::string::npos);
    EXPECT_NE(bodies[0].find("\"token\":\"chan-tk\""), std::string::npos);
    ASSERT_FALSE(recorder.game().empty());
    kittest::GameNote answer = recorder.game().back();
    EXPECT_EQ(answer.type, 4);
    EXPECT_EQ(answer.code, 0);
    EXPECT_EQ(answer.message, "welcome");
    EXPECT_EQ(WendrelPlatform::getWendrelSDK()->getDoubleCheckData().token, "kit-token");
    EXPECT_EQ(recorder.joinedLog().find("chan-tk"), std::string::npos);
}

TEST_F(JniLogicTest, PaymentRoadFromTheGameThroughJavaAndTheBillingCentre) {
    WendrelPlatform* sdk = WendrelPlatform::getWendrelSDK();
    serve("/order", "{\"commandId\":2147487749,\"errorCode\":0,\"orderNo\":\"ord-5\",\"commodity\":\"Gem \\\"x\\\"\","
                    "\"commodityId\":\"p1\",\"amount\":2,\"unitPrice\":3,\"money\":6,\"reserve_1\":\"r\"}");
    jni::SetLoginReslutInfo("{\"token\":\"sp\",\"userid\":\"u-1\"}");
    _Wendrel_Pay_Param pay;
    pay.roleId = "role-1";
    pay.amount = 2;
    pay.productName = "Gem";
    pay.serverCode = "s1";
    pay.productId = "p1";
    pay.unitPriceFen = 300;
    pay.totalMoneyFen = 600;
    ASSERT_TRUE(sdk->WDL_SubmitBuy(pay));
    // The Android platform only asks Java; no request yet.
    EXPECT_EQ(recorder.java(), std::vector<std::string>{java(258, -1)});
    EXPECT_TRUE(postedBodies().empty());
    EXPECT_TRUE(IWendrelPlatform::GetPlatform()->isPaying());
    // A second purchase while this one is under way is refused.
    EXPECT_FALSE(sdk->WDL_SubmitBuy(pay));
    EXPECT_EQ(recorder.java().size(), 1u);

    jni::javaToCCallBack(java(257, 0));
    deliver();
    std::vector<std::string> bodies = postedBodies();
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_NE(bodies[0].find("\"act\":\"CREATE\",\"userid\":\"u-1\",\"roleid\":\"role-1\",\"amount\":2"),
              std::string::npos);
    ASSERT_FALSE(recorder.game().empty());
    EXPECT_EQ(recorder.game().back().type, 262);
    EXPECT_EQ(recorder.game().back().code, 0);
    EXPECT_EQ(recorder.java().back(), java(257, 0));
    EXPECT_EQ(sdk->getBilling(), "ord-5");
    EXPECT_EQ(sdk->getPayParam().productName, "Gem \"x\"");

    EXPECT_EQ(jni::GetOrderParam(), "{\"payOrderId\":\"ord-5\",\"roleId\":\"role-1\",\"serverCode\":\"s1\","
                                    "\"productId\":\"p1\",\"productName\":\"Gem \\\"x\\\"\",\"amount\":2,"
                                    "\"unitPrice\":3,\"totalMoney\":6,\"reserve_1\":\"r\"}");
    EXPECT_NE(jni::GetWendrelTokenParam().find("\"payOrderId\":\"ord-5\""), std::string::npos);

    recorder.clear();
    jni::javaToCCallBack(java(258, 0));
    ASSERT_EQ(recorder.game().size(), 1u);
    EXPECT_EQ(recorder.game()[0].type, 263);
    EXPECT_FALSE(IWendrelPlatform::GetPlatform()->isPaying());
    // Closing the view after the result is no second result.
    jni::javaToCCallBack(java(1281, 0));
    EXPECT_EQ(recorder.game().size(), 1u);
}

TEST_F(JniLogicTest, AClosedPayViewOrARefusedOrderEndsThePayment) {
    WendrelPlatform* sdk = WendrelPlatform::getWendrelSDK();
    IWendrelPlatform* platform = IWendrelPlatform::GetPlatform();
    _Wendrel_Pay_Param pay;
    pay.roleId = "r";
    ASSERT_TRUE(sdk->WDL_SubmitBuy(pay));
    jni::javaToCCallBack(java(1281, 1));
    ASSERT_EQ(recorder.game().size(), 1u);
    EXPECT_EQ(recorder.game()[0].type, 263);
    EXPECT_EQ(recorder.game()[0].code, 1);
    EXPECT_FALSE(platform->isPaying());

    serve("/order", "{\"commandId\":2147487749,\"errorCode\":9,\"errorMsg\":\"closed\"}");
    ASSERT_TRUE(sdk->WDL_SubmitBuy(pay));
    jni::javaToCCallBack(java(257, 0));
    deliver();
    EXPECT_EQ(recorder.game().back().type, 262);
    EXPECT_EQ(recorder.game().back().code, 1);
    EXPECT_EQ(recorder.game().back().message, "closed");
    EXPECT_EQ(recorder.java().back(), java(257, 1));
    EXPECT_FALSE(platform->isPaying());
    EXPECT_TRUE(sdk->WDL_SubmitBuy(pay));

    // The game's own pay result also ends it.
    recorder.clear();
    platform->SendPayNotifyToGame(0);
    ASSERT_EQ(recorder.game().size(), 1u);
    EXPECT_EQ(recorder.game()[0].type, 263);
    EXPECT_EQ(recorder.game()[0].message, "pay result");
    EXPECT_FALSE(platform->isPaying());
}

TEST_F(JniLogicTest, PayParametersFromJavaAndRoleDataForJava) {
    jni::SetPayParam("{\"roleId\":\"r7\",\"amount\":3,\"serverCode\":\"s\",\"productId\":\"p\",\"productName\":\"n\","
                     "\"unitPrice\":1.5,\"totalMoney\":4.5,\"reserve_1\":\"x\"}");
    _Wendrel_Pay_Param pay = WendrelPlatform::getWendrelSDK()->getPayParam();
    EXPECT_EQ(pay.roleId, "r7");
    EXPECT_EQ(pay.amount, 3);
    EXPECT_EQ(pay.unitPriceFen, 150);
    EXPECT_EQ(pay.totalMoneyFen, 450);
    EXPECT_EQ(pay.reserve_1, "x");
    jni::SetPayParam("{\"roleId\":");
    EXPECT_EQ(WendrelPlatform::getWendrelSDK()->getPayParam().roleId, "r7");
    // A price finer than a fen or past the range is refused, from Java and from the billing centre
    // alike: the parameters stay as they were, and the order answer counts as failed.
    for (const char* price : {"0.105", "1e40", "-1e300", "0.001"}) {
        jni::SetPayParam(std::string("{\"roleId\":\"r8\",\"unitPrice\":") + price + ",\"totalMoney\":1}");
        EXPECT_EQ(WendrelPlatform::getWendrelSDK()->getPayParam().roleId, "r7") << price;
        auto bad = BillingCheckDataHandle::CreateBeanForJson(
            parseJsonText(std::string("{\"errorCode\":0,\"unitPrice\":1,\"money\":") + price + "}"));
        ASSERT_NE(bad, nullptr);
        EXPECT_EQ(bad->getErrorCode(), BillingCheckDataHandle::kBadPriceCode) << price;
    }
    auto bean = BillingCheckDataHandle::CreateBeanForJson(parseJsonText("{\"errorCode\":0,\"unitPrice\":0.1,\"money\":19.99}"));
    ASSERT_NE(bean, nullptr);
    EXPECT_EQ(bean->getErrorCode(), 0);
    EXPECT_EQ(bean->unitPriceFen, 10);
    EXPECT_EQ(bean->moneyFen, 1999);

    // Java asks for role data; the game's provider is asked first.
    WendrelPlatform::getWendrelSDK()->setRoleInfoUpdateSelect([] {
        _Wendrel_Role_Info role;
        role.level = 12;
        role.roleName = "O'Neil";
        return role;
    });
    EXPECT_EQ(jni::GetRoleInfo(), "{'balance':0,'vip':'','level':12,'partyName':'','roleName':'O\\'Neil','roleId':'',"
                                  "'serverName':'','serverID':''}");
}
