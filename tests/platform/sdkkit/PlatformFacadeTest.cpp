// The facade the game's SDK bridge calls: what each operation asks of the Java side (through the
// shell), the role-data hand-over, the readers, the channel table and the kit's print.
#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "KitFixture.h"
#include "platform/WdlPrint.h"
#include "platform/sdkkit/AnysdkChannelCenter.h"
#include "platform/sdkkit/JniLogic.h"
#include "platform/sdkkit/WendrelPlatform.h"
#include "shell/DesktopShell.h"

using namespace sp_platform;

namespace {

// Java's side as the shell sees it: no test seam, so every notification goes to the desktop shell.
class PlatformFacadeTest : public kittest::KitTest {
protected:
    // A Java callback left in place would take the notifications away from the shell, so it is
    // removed after the base SetUp. Asking for the SDK starts the kit, which announces itself to
    // Java. The second clearCalls drops that announcement, so each case sees only the calls it
    // causes itself.
    void SetUp() override {
        KitTest::SetUp();
        setJavaCallBack(nullptr, nullptr);
        shell::DesktopShell::shared().setSettings(shell::DesktopShellSettings());
        shell::DesktopShell::shared().clearCalls();
        sdk = WendrelPlatform::getWendrelSDK();
        shell::DesktopShell::shared().clearCalls();
    }
    void TearDown() override {
        KitTest::TearDown();
        shell::DesktopShell::shared().setSettings(shell::DesktopShellSettings());
        shell::DesktopShell::shared().clearCalls();
    }
    // Filters the shell's call log by name and keeps the first argument of each call, in the order
    // the calls were made. A call recorded without arguments makes at(0) throw, which fails the
    // case instead of hiding the call.
    static std::vector<std::string> javaTexts() {
        std::vector<std::string> out;
        for (const shell::ShellCall& call : shell::DesktopShell::shared().callsOf("cToJavaCallBack")) {
            out.push_back(call.args.at(0));
        }
        return out;
    }
    // Builds the exact text the kit sends, so java(2, -1) gives {"notifyType":2,"notifyCode":-1}.
    // Texts are compared as whole strings, so the key order and the lack of spaces count too.
    static std::string java(int type, int code) {
        return "{\"notifyType\":" + std::to_string(type) + ",\"notifyCode\":" + std::to_string(code) + "}";
    }

    WendrelPlatform* sdk = nullptr;
};

}  // namespace

TEST_F(PlatformFacadeTest, StartingTheKitAnnouncesThePlatformToJavaOnce) {
    // SetUp started it; a fresh start after release announces again.
    wdl_PlatformControl::destroySingleton();
    // The log is cleared after the kit is released and before it starts, so the single java(1, -1)
    // expected below can only come from the two starts. The second InitWendrelSDK finds the kit
    // running and adds nothing.
    shell::DesktopShell::shared().clearCalls();
    jni_logic::InitWendrelSDK();
    jni_logic::InitWendrelSDK();
    EXPECT_EQ(javaTexts(), std::vector<std::string>{java(1, -1)});
    EXPECT_NE(recorder.joinedLog().find("---------- Platform_Android::getSingleton -----------"), std::string::npos);
}

TEST_F(PlatformFacadeTest, EachOperationAsksJavaWithItsType) {
    // The call is held as a function so that each row runs inside the loop, after the log was
    // cleared. Rows written with GetPlatform() look the platform up at that moment and reach
    // operations through the interface instead of the sdk pointer.
    struct Case { const char* name; std::function<void()> call; int type; };
    const Case cases[] = {
        {"LoginView", [&] { sdk->WDL_LoginView(); }, 2},
        {"CloseLoginView", [&] { sdk->WDL_CloseLoginView(); }, 4},
        {"LoginOut", [&] { sdk->WDL_LoginOut(); }, 769},
        {"EnterCenter", [&] { sdk->WDL_EnterCenter(); }, 513},
        {"gameExit", [&] { sdk->gameExit(); }, 7},
        {"accountSwitch", [&] { sdk->accountSwitch(); }, 772},
        {"OpenBBS", [] { IWendrelPlatform::GetPlatform()->WDL_OpenBBS(); }, 514},
        {"OpenUserReflect", [] { IWendrelPlatform::GetPlatform()->WDL_OpenUserReflect(); }, 515},
        {"gamePause", [] { IWendrelPlatform::GetPlatform()->gamePause(); }, 771},
    };
    for (const Case& c : cases) {
        shell::DesktopShell::shared().clearCalls();
        c.call();
        // The whole list is compared, so an operation that notified Java twice, or with a second
        // type, would fail as well as one that sent nothing.
        EXPECT_EQ(javaTexts(), std::vector<std::string>{java(c.type, -1)}) << c.name;
    }
    EXPECT_NE(recorder.joinedLog().find(" ~~~~~~~~~~Platform_Android::WDL_LoginView()~~~~~~~~~~~~"), std::string::npos);

    // Operations the Android kit has nothing to do for.
    shell::DesktopShell::shared().clearCalls();
    sdk->showToolBar();
    sdk->hideToolBar();
    sdk->destroy3rdRes();
    sdk->realNameRegister();
    sdk->antiAddictionQuery();
    sdk->submitLoginGameRole({{"roleId", "1"}});
    EXPECT_TRUE(javaTexts().empty());
    EXPECT_TRUE(recorder.game().empty());
}

TEST_F(PlatformFacadeTest, AShellWithoutTheKitGetsNothingAndNothingBreaks) {
    shell::DesktopShellSettings settings;
    settings.hasSdkKit = false;
    shell::DesktopShell::shared().setSettings(settings);
    // The shell still records the call before it reports the missing method, so the text shows up
    // in javaTexts() although the result is 0 and the log says "not found".
    EXPECT_EQ(AndroidNotifyCallBack::SendAndroidNotify(2, -1), 0);
    EXPECT_EQ(javaTexts(), std::vector<std::string>{java(2, -1)});
    EXPECT_NE(recorder.joinedLog().find("cToJavaCallBack not found"), std::string::npos);
}

TEST_F(PlatformFacadeTest, RoleDataGoesToJavaFirstTimeThenAsUpdates) {
    _Wendrel_Role_Info role;
    role.roleName = "ann";
    role.level = 3;
    // The type stays 1537 for both calls and only the code tells them apart: 0 for the first role
    // data since the record was created or reset, 1 for later data.
    sdk->setRoleInfo(role);
    role.level = 4;
    sdk->setRoleInfo(role);
    EXPECT_EQ(javaTexts(), (std::vector<std::string>{java(1537, 0), java(1537, 1)}));
    EXPECT_EQ(wdl_UserInfo::GetSingleton()->snapshot().role.level, 4);
    // A new login (record reset) starts with a first time again.
    wdl_UserInfo::GetSingleton()->reset();
    // The log was not cleared since the first two calls, so only the last text is looked at. Code
    // 0 here shows that the first-time mark goes away with the user record and not with the kit.
    sdk->setRoleInfo(role);
    EXPECT_EQ(javaTexts().back(), java(1537, 0));
}

TEST_F(PlatformFacadeTest, ReadersAndRefusalsWithoutAPlatform) {
    EXPECT_EQ(sdk->getHostDelegateByServerId(12), "");
    EXPECT_NE(recorder.joinedLog().find("sdk host delegate ip: "), std::string::npos);
    EXPECT_TRUE(sdk->WDL_QueryResultOrder("q-1"));
    EXPECT_EQ(wdl_UserInfo::GetSingleton()->snapshot().queryOrderId, "q-1");

    // Released kit: the tick and every operation do nothing, purchases are refused.
    WendrelSdkThreadFunction tick = WendrelPlatform::GetWendrelSdkThreadFunctionPointer();
    // The tick pointer is fetched before the release and called after it, as a game loop holding
    // the pointer would do.
    IWendrelPlatform::GetPlatform()->destroy();
    EXPECT_EQ(wdl_PlatformControl::current(), nullptr);
    EXPECT_EQ(IWendrelPlatform::GetPlatform(), nullptr);
    // The query above may have failed on the worker and said so; the worker is joined now.
    shell::DesktopShell::shared().clearCalls();
    recorder.clear();
    tick(1.0f / 45);
    // The sdk pointer from SetUp stays in use after destroy(), so the facade object must outlive
    // the kit behind it. With no kit, its calls have to fall back to doing nothing, false or an
    // empty string.
    sdk->WDL_LoginView();
    EXPECT_FALSE(sdk->WDL_SubmitBuy(_Wendrel_Pay_Param()));
    EXPECT_FALSE(sdk->WDL_QueryResultOrder("q-2"));
    EXPECT_FALSE(sdk->isHaveGameCenter());
    EXPECT_EQ(sdk->getAnySDKChannelId(), "");
    jni_logic::javaToCCallBack(java(257, 0));
    jni_logic::javaToCCallBack(java(3, 0));
    jni_logic::javaToCCallBack(java(1281, 0));
    EXPECT_TRUE(javaTexts().empty());
    // Neither the operations nor the incoming texts may start the kit again behind the game's
    // back.
    EXPECT_EQ(wdl_PlatformControl::current(), nullptr);
    // Java's notifications still reach the game.
    jni_logic::javaToCCallBack(java(2, 0));
    // Four texts came in since recorder.clear(), yet one entry is expected: types 257, 3 and 1281
    // left nothing for the game without a kit, and only type 2 arrived.
    ASSERT_EQ(recorder.game().size(), 1u);
    EXPECT_EQ(recorder.game()[0].type, 2);
}

TEST(ChannelTableTest, CodesByChannelId) {
    AnysdkChannelCenter& table = AnysdkChannelCenter::share();
    EXPECT_EQ(table.size(), 146u);
    struct Case { const char* id; const char* code; };
    // The ids must match in full: "00002" is one digit short of "000023" and "0000230" is one too
    // long for a six-digit id, and both give an empty code, as an unknown or empty id does.
    for (Case c : {Case{"000023", "360"}, Case{"500026", "applei"}, Case{"000000", "cb"}, Case{"500030", "xyi"},
                   Case{"000041", ""}, Case{"500036", ""}, Case{"123456", ""}, Case{"", ""}, Case{"00002", ""},
                   Case{"0000230", ""}}) {
        EXPECT_EQ(table.getCCId_by_ACId(c.id), c.code) << c.id;
        EXPECT_EQ(WendrelPlatform::getWendrelSDK()->getCCId_by_ACId(c.id), c.code) << c.id;
    }
    // This case has no fixture to clean up after it, and getWendrelSDK() in the loop started the
    // kit, so it is released here before other tests run.
    sp_platform::wdl_PlatformControl::destroySingleton();
}

namespace {

// The printers are plain functions without a user argument, so what they receive has to go into
// globals. The test empties both before it starts.
std::vector<std::string> g_first;
std::vector<std::string> g_second;

// Formats in two passes: the first only measures, the second writes into a string of that size.
// Measuring uses up a va_list, so it works on a copy and leaves args fresh for the real pass.
void capture(std::vector<std::string>& into, const char* format, va_list args) {
    va_list copy;
    va_copy(copy, args);
    int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string text(static_cast<size_t>(length), '\0');
    // The size passed is one more than the text because vsnprintf counts the closing zero, which
    // lands on the string's own terminator.
    std::vsnprintf(text.data(), text.size() + 1, format, args);
    into.push_back(text);
}

void firstPrinter(const char* format, ...) {
    va_list args;
    va_start(args, format);
    capture(g_first, format, args);
    va_end(args);
}

void secondPrinter(const char* format, ...) {
    va_list args;
    va_start(args, format);
    capture(g_second, format, args);
    va_end(args);
}

}  // namespace

TEST(WdlPrintTest, SecondPrinterFirstThenFirstAndLinesAreCut) {
    g_first.clear();
    g_second.clear();
    INIT_WDL_PRINT(&firstPrinter);
    WDL_Print("a %d", 1);
    INIT_WDL_PRINT_2(&secondPrinter);
    // While a second printer is set it takes the line alone, so g_first gets nothing from here
    // until it is removed. The underscore form also puts "wendrelSDK: " in front.
    _WDL_Print("b %s", "x");
    WDL_Print("%s", std::string(20000, 'z').c_str());
    // Taking the second printer away brings the first one back without setting it again, which is
    // why "c" follows "a 1" in g_first.
    INIT_WDL_PRINT_2(nullptr);
    WDL_Print("c");
    INIT_WDL_PRINT(nullptr);

    EXPECT_EQ(g_first, (std::vector<std::string>{"a 1\n", "c\n"}));
    ASSERT_EQ(g_second.size(), 2u);
    EXPECT_EQ(g_second[0], "wendrelSDK: b x\n");
    EXPECT_EQ(g_second[1], std::string(16383, 'z') + "\n");
}
