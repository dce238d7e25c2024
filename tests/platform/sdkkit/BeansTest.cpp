// The beans' exact JSON forms, the answer beans' reading of untrusted answers, and the login
// record's builders and savers.
#include <gtest/gtest.h>

#include <string>

#include "KitFixture.h"
#include "platform/sdkkit/BaseDataModel.h"
#include "platform/sdkkit/KitText.h"
#include "platform/sdkkit/wdl_UserInfo.h"

using namespace sp_platform;

namespace {

// Adds nothing to the kit fixture and only gives these tests their suite name; the log recorder
// used further down comes from the base.
class BeansTest : public kittest::KitTest {};

// A null pack or a pack without a bean gives an empty text, so a comparison fails with a readable
// message instead of a crash.
std::string packText(const std::unique_ptr<http_net::DATA_PACK>& pack) {
    return pack && pack->bean ? pack->bean->toJsonString() : std::string();
}

}  // namespace

TEST_F(BeansTest, FreshRecordBuildsTheExactLoginCheck) {
    auto pack = wdl_UserInfo::GetSingleton()->CreateLoginCheckPack();
    EXPECT_EQ(pack->packetId, 0u);
    // The whole text is compared, so the order of the keys counts as well as the values. Unset
    // members are still written, as empty texts, and the client type has a default of its own.
    EXPECT_EQ(packText(pack),
              "{\"commandId\":4097,\"act\":\"LOGIN\",\"channelUserid\":\"\",\"channelUsername\":\"\",\"password\":\"\","
              "\"appCode\":\"MIRELO\",\"channelCode\":\"TARVOK\",\"version\":\"\",\"token\":\"\",\"clientType\":\"Unknown\"}");
}

TEST_F(BeansTest, MoneyIsWrittenAsExactYuanNumbers) {
    struct Case { int64_t fen; const char* text; };
    // The input is an integer count of fen, 100 to the yuan, and trailing zeros are dropped: 1234
    // gives 12.34, 50 gives 0.5 and 600 gives 6. For -50 the whole part is 0, so the sign has to
    // be written separately. The largest case does not fit in 32 bits.
    for (const Case& c : {Case{600, "6"}, Case{50, "0.5"}, Case{1234, "12.34"}, Case{5, "0.05"}, Case{0, "0"},
                          Case{-50, "-0.5"}, Case{99999999999, "999999999.99"}}) {
        EXPECT_EQ(yuanText(c.fen), c.text) << c.fen;
    }
}

TEST_F(BeansTest, CreateOrderWritesYuanNumbersAndEscapesTexts) {
    _Wendrel_Pay_Param pay;
    pay.roleId = "r1";
    pay.amount = 3;
    // A quote, a backslash and a line break, the characters that would break the JSON text if
    // written as they are.
    pay.productName = "Gold \"big\" \\ pack\n";
    pay.productId = "p9";
    pay.serverCode = "s2";
    pay.unitPriceFen = 600;
    // The total is not worked out from the other fields: 3 pieces at 600 fen would be 18 yuan, yet
    // the 50 fen given here go out as 0.5.
    pay.totalMoneyFen = 50;
    pay.reserve_1 = "x";
    // The buyer's id comes from the login record, not from the pay parameters.
    wdl_UserInfo::GetSingleton()->modify([](wdl_UserInfo::Fields& f) { f.user.userId = "u7"; });
    auto pack = wdl_UserInfo::GetSingleton()->CreateCreateBuyPack(pay);
    EXPECT_EQ(pack->packetId, 8u);
    EXPECT_EQ(packText(pack),
              "{\"commandId\":4101,\"act\":\"CREATE\",\"userid\":\"u7\",\"roleid\":\"r1\",\"amount\":3,"
              "\"commodity\":\"Gold \\\"big\\\" \\\\ pack\\n\",\"commodityId\":\"p9\",\"unitPrice\":6,\"money\":0.5,"
              "\"appCode\":\"MIRELO\",\"serverCode\":\"s2\",\"channelCode\":\"TARVOK\",\"reserve_1\":\"x\"}");
    // The builder keeps the parameters it was given.
    EXPECT_EQ(wdl_UserInfo::GetSingleton()->snapshot().pay.productName, pay.productName);
    // The text is JSON a standard reader takes back.
    bool ok = false;
    Json::Value back = parseJsonText(packText(pack), &ok);
    ASSERT_TRUE(ok);
    // Reading the text back gives the original name, so the escapes are undone exactly.
    EXPECT_EQ(back["commodity"].asString(), pay.productName);
}

TEST_F(BeansTest, FloatFormsAndCardInfo) {
    struct FloatCase { float value; const char* text; };
    // Floats are written with six significant digits, so 1234567 turns into 1.23457e+06. The money
    // fields above go through integer fen and keep all their digits.
    for (FloatCase c : {FloatCase{6, "6"}, FloatCase{0.5f, "0.5"}, FloatCase{12.25f, "12.25"}, FloatCase{0, "0"},
                        FloatCase{1234567, "1.23457e+06"}, FloatCase{-3.5f, "-3.5"}}) {
        EXPECT_EQ(BaseDataModel::getJsonPair("v", c.value), std::string("\"v\":") + c.text) << c.text;
    }

    BillingCheckData order;
    // An order without card data leaves the whole cardInfo member out instead of writing it empty.
    EXPECT_EQ(order.toJsonString().find("cardInfo"), std::string::npos);
    struct CardCase { int type; const char* name; };
    // Types 1, 2 and 3 have names; a number outside that range, here 0 and 9, falls back to the
    // name of type 1.
    for (CardCase c : {CardCase{1, "CM"}, CardCase{2, "CU"}, CardCase{3, "CT"}, CardCase{0, "CM"}, CardCase{9, "CM"}}) {
        // The same order is used for all the cases, so each one sets the card fields again.
        order.card.cardType = c.type;
        order.card.cardValue = "50";
        order.card.cardNo = "1234";
        order.card.cardPassword = "pw";
        std::string text = order.toJsonString();
        std::string expected = std::string(",\"reserve_1\":\"\",\"cardInfo\":{\"cardType\":\"") + c.name +
                               "\",\"cardValue\":\"50\",\"cardNo\":\"1234\",\"cardPassword\":\"pw\",\"reserved\":\"\"}}";
        // Guards the subtraction below: with a shorter text the unsigned difference would wrap and
        // substr would throw.
        ASSERT_GE(text.size(), expected.size());
        // Only the end is compared: cardInfo comes last, right after reserve_1, and the second
        // brace closes the order itself.
        EXPECT_EQ(text.substr(text.size() - expected.size()), expected) << c.type;
    }
}

TEST_F(BeansTest, QueryAndUnusedBeanForms) {
    auto pack = wdl_UserInfo::GetSingleton()->CreateQueryResultOrderPack("ord-1");
    EXPECT_EQ(pack->packetId, 10u);
    // The action is spelled "Query" here, not in capitals like LOGIN and CREATE.
    EXPECT_EQ(packText(pack), "{\"commandId\":4102,\"act\":\"Query\",\"orderId\":\"ord-1\"}");
    // Building the pack also stores the order id in the record.
    EXPECT_EQ(wdl_UserInfo::GetSingleton()->snapshot().queryOrderId, "ord-1");

    // This bean takes its command id and action from the constructor; members that were not set
    // are written as empty texts.
    ModefyUserInfoBean modify(7, "MODIFY");
    modify.userId = "1";
    modify.email = "a@b";
    EXPECT_EQ(modify.toJsonString(),
              "{\"commandId\":7,\"act\":\"MODIFY\",\"userId\":\"1\",\"userName\":\"\",\"nickName\":\"\","
              "\"password\":\"\",\"email\":\"a@b\"}");
}

TEST_F(BeansTest, AnswerBeansReadGoodAnswersAndDefaultWrongTypes) {
    Json::Value good = parseJsonText(
        "{\"commandId\":2147487745,\"errorCode\":0,\"errorMsg\":\"ok\",\"username\":\"ann\",\"userid\":\"42\","
        "\"nickName\":\"A\",\"gender\":\"f\",\"createdDate\":4000000000,\"mobile\":\"555\",\"email\":\"a@b\","
        "\"token\":\"t0k\",\"action\":\"login\"}");
    auto login = LoginCheckDataHandle::CreateBeanForJson(good);
    // The answer's id is the request's id with the top bit set: 4097 is 0x1001 and 2147487745 is
    // 0x80001001. That is beyond a signed 32-bit integer, so it has to be read as a wider type.
    EXPECT_EQ(login->getCommandId(), 0x80001001LL);
    EXPECT_EQ(login->getErrorCode(), 0);
    EXPECT_EQ(login->getErrorMsg(), "ok");
    EXPECT_EQ(login->userid, "42");
    // Also above the signed 32-bit range, so the date must be kept unsigned.
    EXPECT_EQ(login->createdDate, 4000000000u);
    EXPECT_EQ(login->token, "t0k");
    // The error code and message were read but are not written back; only the command id and the
    // account members are.
    EXPECT_EQ(login->toJsonString(),
              "{\"commandId\":2147487745,\"username\":\"ann\",\"userid\":\"42\",\"nickName\":\"A\",\"gender\":\"f\","
              "\"createdDate\":4000000000,\"mobile\":\"555\",\"email\":\"a@b\",\"token\":\"t0k\",\"action\":\"login\"}");

    // Members of the wrong type read as their defaults; nothing throws.
    Json::Value odd = parseJsonText(
        "{\"commandId\":\"x\",\"username\":7,\"userid\":[1],\"createdDate\":-5,\"token\":{\"a\":1},"
        "\"amount\":\"9\",\"unitPrice\":\"1.5\",\"money\":2.25,\"orderNo\":null}");
    auto wrong = LoginCheckDataHandle::CreateBeanForJson(odd);
    // An answer with no errorCode counts as success, so its members are read, each with its own
    // default.
    EXPECT_EQ(wrong->getErrorCode(), 0);
    EXPECT_EQ(wrong->getCommandId(), 0);
    EXPECT_EQ(wrong->username, "");
    EXPECT_EQ(wrong->userid, "");
    // A negative number does not fit the unsigned date and gives 0 instead of wrapping to a huge
    // value.
    EXPECT_EQ(wrong->createdDate, 0u);
    EXPECT_EQ(wrong->token, "");
    auto billing = BillingCheckDataHandle::CreateBeanForJson(odd);
    EXPECT_EQ(billing->amount, 0);
    EXPECT_EQ(billing->unitPriceFen, 0);
    // A real number is turned into fen, 2.25 into 225, while the text "1.5" for the unit price is
    // not parsed and gives 0.
    EXPECT_EQ(billing->moneyFen, 225);
    EXPECT_EQ(billing->orderNo, "");

    // Not even an object: every bean comes out empty.
    auto query = QueryResultOrderHandle::CreateBeanForJson(Json::Value("text"));
    EXPECT_EQ(query->getErrorCode(), 0);
    EXPECT_EQ(query->orderId, "");
    EXPECT_EQ(query->money, 0);
}

TEST_F(BeansTest, AFailedAnswerKeepsOnlyTheError) {
    struct Case { const char* answer; int code; const char* message; };
    // A nonzero integer is passed on unchanged. A text "0" or a 0.5 becomes -1; converting them
    // would give 0 and turn a malformed answer into a success.
    for (Case c : {Case{"{\"commandId\":2147487749,\"errorCode\":1,\"errorMsg\":\"x\",\"orderNo\":\"o1\"}", 1, "x"},
                   Case{"{\"commandId\":2147487749,\"errorCode\":-7,\"orderNo\":\"o1\",\"amount\":5}", -7, ""},
                   // A code that is not an integer is not taken for success.
                   Case{"{\"commandId\":2147487749,\"errorCode\":\"0\",\"orderNo\":\"o1\"}", -1, ""},
                   Case{"{\"commandId\":2147487749,\"errorCode\":0.5,\"orderNo\":\"o1\"}", -1, ""}}) {
        auto bean = BillingCheckDataHandle::CreateBeanForJson(parseJsonText(c.answer));
        EXPECT_EQ(bean->getErrorCode(), c.code) << c.answer;
        EXPECT_EQ(bean->getErrorMsg(), c.message) << c.answer;
        // A failed answer reports -1 even though the text holds a command id, which differs from
        // the 0 of an id with the wrong type in a successful answer.
        EXPECT_EQ(bean->getCommandId(), -1) << c.answer;
        EXPECT_EQ(bean->orderNo, "") << c.answer;
        EXPECT_EQ(bean->amount, 0) << c.answer;
    }
}

// Feeds one parsed answer to each saver and then checks which section of the record every value
// ends up in: user, token, pay or query.
TEST_F(BeansTest, SaversFollowTheRecordTable) {
    wdl_UserInfo* record = wdl_UserInfo::GetSingleton();
    auto login = LoginCheckDataHandle::CreateBeanForJson(parseJsonText(
        "{\"commandId\":2147487745,\"errorCode\":0,\"username\":\"ann\",\"userid\":\"42\",\"nickName\":\"A\","
        "\"mobile\":\"555\",\"email\":\"a@b\",\"token\":\"login-token\"}"));
    record->SaveLoginCheckData(*login);
    auto order = BillingCheckDataHandle::CreateBeanForJson(parseJsonText(
        "{\"commandId\":2147487749,\"errorCode\":0,\"orderNo\":\"o-1\",\"commodity\":\"Gem\",\"commodityId\":\"g1\","
        "\"amount\":2,\"unitPrice\":1.5,\"money\":3,\"reserve_1\":\"r\"}"));
    record->SaveCreateBuyData(*order);
    auto query = QueryResultOrderHandle::CreateBeanForJson(parseJsonText(
        "{\"commandId\":2147487750,\"errorCode\":0,\"orderId\":\"o-1\",\"tradingTime\":\"2026-12-31\",\"money\":3}"));
    record->SaveReQueryBuyData(*query);

    wdl_UserInfo::Fields f = record->snapshot();
    EXPECT_EQ(f.user.userId, "42");
    EXPECT_EQ(f.user.userName, "ann");
    EXPECT_EQ(f.user.nickName, "A");
    EXPECT_EQ(f.user.mobile, "555");
    EXPECT_EQ(f.user.email, "a@b");
    EXPECT_EQ(f.token.loginToken, "login-token");
    // The login saver leaves the password alone; the token of a login answer goes to the token
    // section.
    EXPECT_EQ(f.user.password, "");
    // The order number is kept with the tokens, while the rest of the order goes to the pay
    // section.
    EXPECT_EQ(f.token.orderNo, "o-1");
    EXPECT_EQ(f.pay.productName, "Gem");
    EXPECT_EQ(f.pay.productId, "g1");
    EXPECT_EQ(f.pay.amount, 2);
    EXPECT_EQ(f.pay.unitPriceFen, 150);
    // The order's 3 yuan are stored as 300 fen, but the money of the query answer below stays 3,
    // so the two fields must not be compared or mixed without converting.
    EXPECT_EQ(f.pay.totalMoneyFen, 300);
    EXPECT_EQ(f.pay.reserve_1, "r");
    EXPECT_EQ(f.query.orderId, "o-1");
    EXPECT_EQ(f.query.tradingTime, "2026-12-31");
    EXPECT_EQ(f.query.money, 3);

    // The create order reads the saved user id.
    EXPECT_NE(packText(record->CreateCreateBuyPack()).find("\"userid\":\"42\""), std::string::npos);

    record->reset();
    // The snapshot is a copy, so it has to be taken again to see the reset.
    f = record->snapshot();
    EXPECT_EQ(f.user.userId, "");
    // Resetting brings back the starting values, which are not all empty: the client type, the
    // first-role flag and the head's codes have defaults that later requests need.
    EXPECT_EQ(f.user.clientType, "Unknown");
    EXPECT_EQ(f.token.orderNo, "");
    EXPECT_EQ(f.pay.amount, 0);
    EXPECT_TRUE(f.firstRoleData);
    EXPECT_EQ(f.head.appCode, "MIRELO");
    EXPECT_EQ(f.head.channelId, 45);
}

TEST_F(BeansTest, LoginCheckReadsTheJavaIdentityAndTheRegistrationToken) {
    wdl_UserInfo* record = wdl_UserInfo::GetSingleton();
    // These three members go out under other names in the login check: channelUserId as
    // channelUserid, reserved as channelUsername and channelToken as token.
    record->modify([](wdl_UserInfo::Fields& f) {
        f.token.channelUserId = "cu-1";
        f.token.channelToken = "ch-token";
        f.token.reserved = "nick";
    });
    auto regist = LoginCheckDataHandle::CreateBeanForJson(parseJsonText(
        "{\"commandId\":2147487746,\"errorCode\":0,\"username\":\"bob\",\"token\":\"reg-secret\"}"));
    // The token of a registration answer is stored as the password, so the next login check sends
    // it in that field. The registered name "bob" is saved but is not what goes out as
    // channelUsername.
    record->SaveRegistData(*regist);
    EXPECT_EQ(record->snapshot().user.userName, "bob");
    EXPECT_EQ(packText(record->CreateLoginCheckPack()),
              "{\"commandId\":4097,\"act\":\"LOGIN\",\"channelUserid\":\"cu-1\",\"channelUsername\":\"nick\","
              "\"password\":\"reg-secret\",\"appCode\":\"MIRELO\",\"channelCode\":\"TARVOK\",\"version\":\"\","
              "\"token\":\"ch-token\",\"clientType\":\"Unknown\"}");
}

TEST_F(BeansTest, RoleInfoSingleQuotedAndProvided) {
    _Wendrel_Role_Info role;
    role.balance = 120;
    role.vip = "3";
    role.level = 45;
    // In memory this is O'Neil\s. The role data uses single quotes around its texts, so the
    // apostrophe and the backslash each need a backslash in front, while a double quote would not
    // end the text.
    role.partyName = "O'Neil\\s";
    role.roleName = "Ann";
    role.roleId = "9";
    role.serverName = "S1";
    role.serverId = "1";
    EXPECT_EQ(role.toJsonString(),
              "{'balance':120,'vip':'3','level':45,'partyName':'O\\'Neil\\\\s','roleName':'Ann','roleId':'9',"
              "'serverName':'S1','serverID':'1'}");

    wdl_UserInfo* record = wdl_UserInfo::GetSingleton();
    record->setRoleInfo(role);
    // With no provider set, the stored role is returned.
    EXPECT_EQ(record->getRoleInfo().roleName, "Ann");
    // Once a provider is set, getRoleInfo asks it and also stores the result, which is why the
    // snapshot then shows level 46 instead of 45.
    record->setRoleInfoProvider([] {
        _Wendrel_Role_Info fresh;
        fresh.roleName = "Fresh";
        fresh.level = 46;
        return fresh;
    });
    EXPECT_EQ(record->getRoleInfo().roleName, "Fresh");
    EXPECT_EQ(record->snapshot().role.level, 46);
    EXPECT_NE(recorder.joinedLog().find("update role info"), std::string::npos);
}

TEST_F(BeansTest, TransformToStr) {
    struct Case { float value; int decimals; const char* text; };
    // With zero or negative decimals the value is cut towards zero, so 3.75 gives 3 and -3.75
    // gives -3, and a value beyond the int range is held at 2147483647. With positive decimals it
    // is rounded, so 3.75 with one decimal gives 3.8.
    for (Case c : {Case{3.75f, 0, "3"}, Case{-3.75f, -2, "-3"}, Case{3.75f, 1, "3.8"}, Case{0.5f, 3, "0.500"},
                   Case{1e30f, 0, "2147483647"}}) {
        EXPECT_EQ(wdl_Global::TransformToStr(c.value, c.decimals), c.text) << c.value << " " << c.decimals;
    }
    EXPECT_EQ(wdl_Global::TransformToStr(1.0f, 100000).size(), 22u);   // "1." and the capped 20 decimals
}

// Plain text functions without kit state, so no fixture is needed.
TEST(KitTextTest, RedactionAndFormEncoding) {
    struct Case { const char* in; const char* out; };
    // A key must match as a whole but in either letter case: "Token" is masked, "tokenish" is not,
    // and neither is the word token as a value. An escaped quote does not end a value, so nothing
    // after it leaks out. A bare number is replaced by bare stars, a value cut off in the middle
    // is still masked and closed with a quote, and a key with nothing after it stays as it is.
    for (Case c : {
             Case{"{\"token\":\"abc\",\"userid\":\"42\"}", "{\"token\":\"***\",\"userid\":\"42\"}"},
             Case{"{\"password\":\"a\\\"b\",\"x\":1}", "{\"password\":\"***\",\"x\":1}"},
             Case{"{\"cardInfo\":{\"cardNo\":\"1234\",\"cardPassword\":\"99\"}}",
                  "{\"cardInfo\":{\"cardNo\":\"***\",\"cardPassword\":\"***\"}}"},
             Case{"{\"Token\" : 12345, \"mobile\":\"555\"}", "{\"Token\" : ***, \"mobile\":\"***\"}"},
             Case{"{\"email\":\"a@b", "{\"email\":\"***\""},           // an answer cut mid-value
             Case{"{\"tokenish\":\"keep\",\"x\":\"token\"}", "{\"tokenish\":\"keep\",\"x\":\"token\"}"},
             Case{"{\"token\":", "{\"token\":"},
         }) {
        EXPECT_EQ(redactSecrets(c.in), c.out) << c.in;
    }
    // The space becomes %20 and not a plus, and a real plus becomes %2B, so the whole JSON text
    // can travel as one form value.
    EXPECT_EQ(formEncode("{\"a\":\"x&y=z+1 %\"}"), "%7B%22a%22%3A%22x%26y%3Dz%2B1%20%25%22%7D");
    EXPECT_EQ(formEncode("Az09-_.~"), "Az09-_.~");
}

TEST(KitTextTest, MalformedJsonGivesNullNeverThrows) {
    // One hundred thousand open brackets: the reader has to stop at a depth limit, not recurse
    // through them all.
    std::string deep(100000, '[');
    for (const std::string& text : {deep, std::string("{\"a\":"), std::string("\xff\xfe"), std::string()}) {
        // Starts as true, so the parser has to set it to false itself.
        bool ok = true;
        Json::Value value = parseJsonText(text, &ok);
        EXPECT_FALSE(ok);
        EXPECT_TRUE(value.isNull());
        // The readers accept the null value and give their defaults, so a caller may read members
        // without checking the flag first.
        EXPECT_EQ(readText(value, "a"), "");
        EXPECT_EQ(readInt(value, "a"), 0);
    }
}
