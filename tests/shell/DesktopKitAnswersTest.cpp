// The desktop shell's Java side of the SDK kit: what it answers to the kit's notifications, through
// the natives the kit registers, at the next runJavaSide.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "shell/DesktopShell.h"

namespace {

std::vector<std::pair<std::string, std::string>> g_natives;  // (native, text)
shell::DesktopShell* g_reenter = nullptr;

void onLoginResult(const std::string& json) { g_natives.emplace_back("SetLoginReslutInfo", json); }
void onJavaToC(const std::string& json) {
    g_natives.emplace_back("javaToCCallBack", json);
    // The kit may call the shell again from inside a native.
    if (g_reenter) g_reenter->cToJavaCallBack("{\"notifyType\":1,\"notifyCode\":-1}");
}

class DesktopKitAnswersTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_natives.clear();
        g_reenter = nullptr;
        shell::registerKitNatives({&onLoginResult, &onJavaToC});
    }
    void TearDown() override { shell::registerKitNatives({}); }

    static shell::DesktopShellSettings answering(bool withAccount) {
        shell::DesktopShellSettings settings;
        settings.kitAnswers = true;
        if (withAccount) settings.account = shell::DesktopAccount{"wan\"derer", "s3cret"};
        return settings;
    }
};

TEST_F(DesktopKitAnswersTest, AnswersTheKitsCallsAtTheNextTurn) {
    struct Case {
        const char* name;
        bool withAccount;
        std::string call;
        std::vector<std::pair<std::string, std::string>> answers;
    };
    const std::vector<Case> cases = {
        {"the SDK is ready", true, "{\"notifyType\":1,\"notifyCode\":-1}",
         {{"javaToCCallBack", "{\"notifyType\":1,\"notifyCode\":0}"}}},
        {"the login view logs the account in", true, "{\"notifyType\":2,\"notifyCode\":-1}",
         {{"SetLoginReslutInfo", "{\"token\":\"s3cret\",\"userid\":\"wan\\\"derer\"}"},
          {"javaToCCallBack", "{\"notifyType\":8,\"notifyCode\":0}"}}},
        {"no account: the login fails", false, "{\"notifyType\":2,\"notifyCode\":-1}",
         {{"javaToCCallBack", "{\"notifyType\":8,\"notifyCode\":-1}"}}},
        {"logging out", true, "{\"notifyType\":769,\"notifyCode\":-1}",
         {{"javaToCCallBack", "{\"notifyType\":769,\"notifyCode\":0}"}}},
        {"calls it does not answer", true, "{\"notifyType\":513,\"notifyCode\":-1}", {}},
        {"not the kit's form", true, "{\"notifyType\":2}", {}},
        {"trailing bytes", true, "{\"notifyType\":2,\"notifyCode\":-1}x", {}},
    };
    for (const Case& c : cases) {
        g_natives.clear();
        shell::DesktopShell desktop(answering(c.withAccount));
        EXPECT_TRUE(desktop.cToJavaCallBack(c.call)) << c.name;
        EXPECT_TRUE(g_natives.empty()) << c.name << ": the Java side answers later, never inside the call";
        desktop.runJavaSide();
        EXPECT_EQ(g_natives, c.answers) << c.name;
        EXPECT_EQ(desktop.pendingAnswers(), 0u) << c.name;
        for (const shell::ShellCall& call : desktop.calls()) {
            for (const std::string& arg : call.args) EXPECT_EQ(arg.find("s3cret"), std::string::npos) << c.name;
        }
    }
}

TEST_F(DesktopKitAnswersTest, SilentUnlessAskedAndCallsFromANativeWaitForTheNextTurn) {
    shell::DesktopShell quiet;  // the default: only records, as tests of the kit expect
    quiet.cToJavaCallBack("{\"notifyType\":1,\"notifyCode\":-1}");
    quiet.runJavaSide();
    EXPECT_TRUE(g_natives.empty());
    EXPECT_EQ(quiet.callsOf("cToJavaCallBack").size(), 1u);

    shell::DesktopShell desktop(answering(true));
    g_reenter = &desktop;
    desktop.cToJavaCallBack("{\"notifyType\":1,\"notifyCode\":-1}");
    desktop.runJavaSide();
    EXPECT_EQ(g_natives.size(), 1u);
    EXPECT_EQ(desktop.pendingAnswers(), 1u) << "the native's own call is answered at the next turn";
    g_reenter = nullptr;
    desktop.runJavaSide();
    EXPECT_EQ(g_natives.size(), 2u);

    // Without registered natives the answers have nowhere to go and are dropped.
    shell::registerKitNatives({});
    desktop.cToJavaCallBack("{\"notifyType\":1,\"notifyCode\":-1}");
    desktop.runJavaSide();
    EXPECT_EQ(g_natives.size(), 2u);
    EXPECT_EQ(desktop.pendingAnswers(), 0u);
}

}  // namespace
