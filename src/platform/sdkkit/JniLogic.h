// What the kit's Java class wendrel.sdk.android.framework.JniLogic asks of the native side. Every
// text in and out is JSON. The exported JNI functions (JniLogicExports.cpp) only convert texts and
// call these; they run on the Java side's threads.
#pragma once
#include <string>

namespace sp_platform::jni_logic {

void InitWendrelSDK();
// The kit's base info for the Java side.
std::string GetInitInfo();
// The role record, single-quoted, after asking the game's provider for fresh data.
std::string GetRoleInfo();
// {"userId","token","reserved"}: the channel login the kit's own login check sends.
void SetLoginCheckInfo(const std::string& json);
// {"token","userid"}: the publisher SDK's login; stored only when both are texts.
void SetLoginReslutInfo(const std::string& json);
// {"roleId","amount","serverCode","productId","productName","unitPrice","totalMoney","reserve_1"}.
void SetPayParam(const std::string& json);
// The saved order number with the pay parameters.
std::string GetOrderParam();
// {"cpToken","cpOrderId","spToken","payOrderId","notifyURL"}; never logged.
std::string GetWendrelTokenParam();
// {"isHaveUserCenter":int,"anysdkChannelId":text}.
void Set3rdSdkInfo(const std::string& json);
// {"notifyType","notifyCode"}: the Java side's notifications.
void javaToCCallBack(const std::string& json);

}  // namespace sp_platform::jni_logic
