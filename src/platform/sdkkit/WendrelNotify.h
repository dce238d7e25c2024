// The kit's two notification paths: kit -> game (the callback the game's SDK bridge registers;
// any thread may send) and native -> Java ({"notifyType":T,"notifyCode":C} to the Java side).
#pragma once
#include <string>

namespace sp_platform {

enum wendrel_CallBackNotifyType {
    WENDREL_NOTIFY_TYPE_NONE = -1,
    WENDREL_NOTIFY_TYPE_CONTEXT_INIT = 0,
    WENDREL_NOTIFY_TYPE_CP_INIT = 1,
    WENDREL_NOTIFY_TYPE_LOGIN_VIEW = 2,
    WENDREL_NOTIFY_TYPE_LOGIN_COLSE = 3,
    WENDREL_NOTIFY_TYPE_LOGIN_RESULT = 4,
    WENDREL_NOTIFY_TYPE_LOGIN_OUT = 5,
    WENDREL_NOTIFY_TYPE_REGIST = 6,
    WENDREL_NOTIFY_TYPE_EXIT_GAME = 7,
    WENDREL_NOTIFY_TYPE_CREATE_ORDER = 262,
    WENDREL_NOTIFY_TYPE_PAY_RESULT = 263,
    WENDREL_NOTIFY_TYPE_QUERY_ORDER = 264,
    WENDREL_NOTIFY_TYPE_CONNECTION_CREATE = 513,
    WENDREL_NOTIFY_TYPE_CONNECTION_TIMEOUT = 514,
    WENDREL_NOTIFY_TYPE_ALERT_MESSAGE = 1025,
};

enum AndroidNotifyType {
    ANDROID_NOTIFY_TYPE_CP_INIT = 1,
    ANDROID_NOTIFY_TYPE_OPEN_LOGIN_VIEW = 2,
    ANDROID_NOTIFY_TYPE_LOGIN_CHECK = 3,
    ANDROID_NOTIFY_TYPE_CLOSE_LOGIN_VIEW = 4,
    ANDROID_NOTIFY_TYPE_EXIT_GAME = 7,
    ANDROID_NOTIFY_TYPE_LOGIN_RESLUT = 8,
    ANDROID_NOTIFY_TYPE_CREATE_ORDER = 257,
    ANDROID_NOTIFY_TYPE_ORDERSUBMITED = 258,
    ANDROID_NOTIFY_TYPE_OPEN_USER_CENTER = 513,
    ANDROID_NOTIFY_TYPE_OPEN_BBS = 514,
    ANDROID_NOTIFY_TYPE_OPEN_REFLECT = 515,
    ANDROID_NOTIFY_TYPE_LOGIN_OUT = 769,
    ANDROID_NOTIFY_TYPE_REGIST = 770,
    ANDROID_NOTIFY_TYPE_GAME_PAUSE = 771,
    ANDROID_NOTIFY_TYPE_ACCOUNT_SWITCH = 772,
    ANDROID_NOTIFY_TYPE_CONNECTION_CREATE = 1025,
    ANDROID_NOTIFY_TYPE_CONNECTION_TIMEOUT = 1026,
    ANDROID_NOTIFY_TYPE_WBEVIEW_COLSE = 1281,
    ANDROID_NOTIFY_TYPE_ROLE_INFO = 1537,
};

struct _wendrel_CallBackNotifyData {
    int notifyCode = 3;   // 0 success, 1 failure, 3 when not given
    int notifyType = WENDREL_NOTIFY_TYPE_NONE;
    std::string message;
};

using WendrelNotifyCallBack = void (*)(const _wendrel_CallBackNotifyData& data, void* sender);

// Registers the game's callback when both are set (logs the outcome either way).
void InitNotifyCallBack(WendrelNotifyCallBack callback, void* user);
// Takes the registration back (the game's bridge going away, tests).
void ClearNotifyCallBack();
// Calls the game's callback with the sender's pointer, when one is registered and the code is at
// most 3 and the type at most 1025; anything else is dropped.
void SendWendrelNotify(const _wendrel_CallBackNotifyData& data, void* sender);

// Native <-> Java notification.
struct AndroidNotifyCallBack {
    int notifyType = -1;
    int notifyCode = -1;

    AndroidNotifyCallBack() = default;
    AndroidNotifyCallBack(int type, int code) : notifyType(type), notifyCode(code) {}
    // Reads "notifyType" and "notifyCode" of Java's text; a text that is not JSON logs and reads zeros.
    explicit AndroidNotifyCallBack(const std::string& text);

    std::string toString() const;

    // Builds the text, logs it and hands it to the Java side's cToJavaCallBack (the shell's, unless
    // a callback is installed below). A shell without the method gets nothing. Returns 0.
    static int SendAndroidNotify(int type, int code);
};

// Takes the place of the shell's cToJavaCallBack while set (nullptr goes back to the shell).
// Called from whichever thread sends (the HTTP worker among them).
using JavaCallBack = void (*)(const std::string& text, void* user);
void setJavaCallBack(JavaCallBack callback, void* user);

}  // namespace sp_platform
