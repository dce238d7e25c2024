#include "platform/sdkkit/JniLogic.h"

#include "platform/sdkkit/BaseDataModel.h"
#include "platform/sdkkit/IWendrelPlatform.h"
#include "platform/sdkkit/KitText.h"
#include "platform/sdkkit/WendrelPlatform.h"
#include "platform/sdkkit/wdl_PlatformControl.h"
#include "platform/sdkkit/wdl_UserInfo.h"

namespace sp_platform::jni_logic {

namespace {

constexpr const char* kNotifyBanner = "--- NotifyFromJava::WendrelNotify notify: ";

// An object, or nothing: a text that is not a JSON object changes nothing.
bool parseObject(const std::string& json, Json::Value* out) {
    bool ok = false;
    *out = parseJsonText(json, &ok);
    return ok && out->isObject();
}

void toGame(int type, int code) {
    _wendrel_CallBackNotifyData data = IWendrelPlatform::CreateWendrel_CallBackNotify(type, code, "");
    if (IWendrelPlatform* platform = IWendrelPlatform::GetPlatform()) {
        platform->SendNotifyToGame(data);
    } else {
        SendWendrelNotify(data, nullptr);
    }
}

const char* notifyName(int type) {
    switch (type) {
        case ANDROID_NOTIFY_TYPE_CP_INIT: return "ANDROID_NOTIFY_TYPE_CP_INIT";
        case ANDROID_NOTIFY_TYPE_OPEN_LOGIN_VIEW: return "ANDROID_NOTIFY_TYPE_OPEN_LOGIN_VIEW";
        case ANDROID_NOTIFY_TYPE_LOGIN_CHECK: return "ANDROID_NOTIFY_TYPE_LOGIN_CHECK";
        case ANDROID_NOTIFY_TYPE_CLOSE_LOGIN_VIEW: return "ANDROID_NOTIFY_TYPE_CLOSE_LOGIN_VIEW";
        case ANDROID_NOTIFY_TYPE_EXIT_GAME: return "ANDROID_NOTIFY_TYPE_EXIT_GAME";
        case ANDROID_NOTIFY_TYPE_LOGIN_RESLUT: return "ANDROID_NOTIFY_TYPE_LOGIN_RESLUT";
        case ANDROID_NOTIFY_TYPE_CREATE_ORDER: return "ANDROID_NOTIFY_TYPE_CREATE_ORDER";
        case ANDROID_NOTIFY_TYPE_ORDERSUBMITED: return "ANDROID_NOTIFY_TYPE_ORDERSUBMITED";
        case ANDROID_NOTIFY_TYPE_OPEN_USER_CENTER: return "ANDROID_NOTIFY_TYPE_OPEN_USER_CENTER";
        case ANDROID_NOTIFY_TYPE_OPEN_BBS: return "ANDROID_NOTIFY_TYPE_OPEN_BBS";
        case ANDROID_NOTIFY_TYPE_OPEN_REFLECT: return "ANDROID_NOTIFY_TYPE_OPEN_REFLECT";
        case ANDROID_NOTIFY_TYPE_LOGIN_OUT: return "ANDROID_NOTIFY_TYPE_LOGIN_OUT";
        case ANDROID_NOTIFY_TYPE_REGIST: return "ANDROID_NOTIFY_TYPE_REGIST";
        case ANDROID_NOTIFY_TYPE_CONNECTION_CREATE: return "ANDROID_NOTIFY_TYPE_CONNECTION_CREATE";
        case ANDROID_NOTIFY_TYPE_CONNECTION_TIMEOUT: return "ANDROID_NOTIFY_TYPE_CONNECTION_TIMEOUT";
        case ANDROID_NOTIFY_TYPE_WBEVIEW_COLSE: return "ANDROID_NOTIFY_TYPE_WBEVIEW_COLSE";
        default: return nullptr;
    }
}

}  // namespace

void InitWendrelSDK() { WendrelPlatform::getWendrelSDK(); }

std::string GetInitInfo() {
    JsonObjectText info;
    info.add(BaseDataModel::getJsonPair("is_target_android", true))
        .add(BaseDataModel::getJsonPair("m_platform_type", wdl_PlatformCreator::kPlatformType))
        .add(BaseDataModel::getJsonPair("m_platform_own_type", -1))
        .add(BaseDataModel::getJsonPair("m_game_type", 2))
        .add(BaseDataModel::getJsonPair("m_app_code", "MIRELO"))
        .add(BaseDataModel::getJsonPair("m_game_version", ""))
        .add(BaseDataModel::getJsonPair("m_execute_type", 1))
        .add(BaseDataModel::getJsonPair("m_orientation_type", 0))
        .add(BaseDataModel::getJsonPair("s_rotate_type", true))
        .add(BaseDataModel::getJsonPair("cp_channel_id", 45))
        .add(BaseDataModel::getJsonPair("cp_channel_code", "TARVOK"))
        .add(BaseDataModel::getJsonPair("login_url", ""))
        .add(BaseDataModel::getJsonPair("pay_url", ""))
        .add(BaseDataModel::getJsonPair("securePay_url", ""));
    std::string text = info.str();
    kitLog("sdkInfo = " + text);
    return text;
}

std::string GetRoleInfo() { return wdl_UserInfo::GetSingleton()->getRoleInfo().toJsonString(); }

void SetLoginCheckInfo(const std::string& json) {
    Json::Value value;
    if (!parseObject(json, &value)) {
        kitLog("SetLoginCheckInfo: not a JSON object");
        return;
    }
    std::string userId = readText(value, "userId");
    wdl_UserInfo::GetSingleton()->modify([&](wdl_UserInfo::Fields& fields) {
        fields.token.channelUserId = userId;
        fields.token.channelToken = readText(value, "token");
        fields.token.reserved = readText(value, "reserved");
    });
    kitLog("SetLoginCheckInfo userId = " + userId);
}

void SetLoginReslutInfo(const std::string& json) {
    Json::Value value;
    if (!parseObject(json, &value) || !value["token"].isString() || !value["userid"].isString()) {
        kitLog("SetLoginReslutInfo: no token and userid");
        return;
    }
    wdl_UserInfo::GetSingleton()->modify([&](wdl_UserInfo::Fields& fields) {
        fields.token.loginToken = value["token"].asString();
        fields.user.userId = value["userid"].asString();
    });
    kitLog("SetLoginReslutInfo userid = " + value["userid"].asString());
}

void SetPayParam(const std::string& json) {
    Json::Value value;
    if (!parseObject(json, &value)) {
        kitLog("SetPayParam: not a JSON object");
        return;
    }
    _Wendrel_Pay_Param pay;
    pay.roleId = readText(value, "roleId");
    pay.amount = readInt(value, "amount");
    pay.serverCode = readText(value, "serverCode");
    pay.productId = readText(value, "productId");
    pay.productName = readText(value, "productName");
    const std::optional<int64_t> unitPrice = readFen(value, "unitPrice");
    const std::optional<int64_t> totalMoney = readFen(value, "totalMoney");
    if (!unitPrice || !totalMoney) {
        kitLog("SetPayParam: refused, a price is not a whole number of fen");
        return;
    }
    pay.unitPriceFen = *unitPrice;
    pay.totalMoneyFen = *totalMoney;
    pay.reserve_1 = readText(value, "reserve_1");
    wdl_UserInfo::GetSingleton()->setPayData(pay);
}

std::string GetOrderParam() {
    wdl_UserInfo::Fields fields = wdl_UserInfo::GetSingleton()->snapshot();
    const _Wendrel_Pay_Param& pay = fields.pay;
    JsonObjectText order;
    order.add(BaseDataModel::getJsonPair("payOrderId", fields.token.orderNo))
        .add(BaseDataModel::getJsonPair("roleId", pay.roleId))
        .add(BaseDataModel::getJsonPair("serverCode", pay.serverCode))
        .add(BaseDataModel::getJsonPair("productId", pay.productId))
        .add(BaseDataModel::getJsonPair("productName", pay.productName))
        .add(BaseDataModel::getJsonPair("amount", pay.amount))
        .add(BaseDataModel::getYuanPair("unitPrice", pay.unitPriceFen))
        .add(BaseDataModel::getYuanPair("totalMoney", pay.totalMoneyFen))
        .add(BaseDataModel::getJsonPair("reserve_1", pay.reserve_1));
    std::string text = order.str();
    kitLog("orderParam = " + redactSecrets(text) + "\n");
    return text;
}

std::string GetWendrelTokenParam() {
    _Wendrel_Token_Param token = wdl_UserInfo::GetSingleton()->snapshot().token;
    JsonObjectText text;
    text.add(BaseDataModel::getJsonPair("cpToken", token.channelToken))
        .add(BaseDataModel::getJsonPair("cpOrderId", token.channelUserId))
        .add(BaseDataModel::getJsonPair("spToken", token.loginToken))
        .add(BaseDataModel::getJsonPair("payOrderId", token.orderNo))
        .add(BaseDataModel::getJsonPair("notifyURL", token.notifyUrl));
    return text.str();
}

void Set3rdSdkInfo(const std::string& json) {
    kitLog("msg = " + redactSecrets(json));
    IWendrelPlatform* platform = IWendrelPlatform::GetPlatform();
    Json::Value value;
    if (!platform || !parseObject(json, &value)) return;
    const Json::Value& userCenter = value["isHaveUserCenter"];
    if (userCenter.isInt()) {
        int has = userCenter.asInt();
        platform->setHaveUserCenter(has == 1);
        kitLog("isHaveUserCenter = " + std::to_string(has));
    }
    const Json::Value& channel = value["anysdkChannelId"];
    if (channel.isString()) platform->setChannelId(channel.asString());
}

void javaToCCallBack(const std::string& json) {
    AndroidNotifyCallBack notify(json);
    const int type = notify.notifyType;
    const int code = notify.notifyCode;
    if (const char* name = notifyName(type)) {
        kitLog(std::string(kNotifyBanner) + name);
    } else {
        kitLog("--- NotifyFromJava::WendrelNotify notify: default ---");
        return;
    }
    IWendrelPlatform* platform = IWendrelPlatform::GetPlatform();
    switch (type) {
        case ANDROID_NOTIFY_TYPE_CP_INIT:
            WendrelPlatform::setSdkInit(code == 0);
            toGame(WENDREL_NOTIFY_TYPE_CP_INIT, code);
            break;
        case ANDROID_NOTIFY_TYPE_OPEN_LOGIN_VIEW: toGame(WENDREL_NOTIFY_TYPE_LOGIN_VIEW, code); break;
        case ANDROID_NOTIFY_TYPE_LOGIN_CHECK:
            if (platform) platform->LoninCheck();
            break;
        case ANDROID_NOTIFY_TYPE_CLOSE_LOGIN_VIEW: toGame(WENDREL_NOTIFY_TYPE_LOGIN_COLSE, code); break;
        case ANDROID_NOTIFY_TYPE_EXIT_GAME: toGame(WENDREL_NOTIFY_TYPE_EXIT_GAME, code); break;
        case ANDROID_NOTIFY_TYPE_LOGIN_RESLUT: toGame(WENDREL_NOTIFY_TYPE_LOGIN_RESULT, code); break;
        case ANDROID_NOTIFY_TYPE_CREATE_ORDER:
            if (platform) platform->WDL_SubmitBuy();
            break;
        case ANDROID_NOTIFY_TYPE_ORDERSUBMITED:
            if (platform) platform->setPayState(false);
            toGame(WENDREL_NOTIFY_TYPE_PAY_RESULT, code);
            break;
        case ANDROID_NOTIFY_TYPE_LOGIN_OUT: toGame(WENDREL_NOTIFY_TYPE_LOGIN_OUT, code); break;
        case ANDROID_NOTIFY_TYPE_WBEVIEW_COLSE:
            if (platform && platform->clearPayState()) toGame(WENDREL_NOTIFY_TYPE_PAY_RESULT, code);
            break;
        default:
            // 513, 514, 515, 770, 1025, 1026: the Java side only tells.
            break;
    }
}

}  // namespace sp_platform::jni_logic
