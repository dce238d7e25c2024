// The kit's boundary with a real JVM: Java classes with the kit's declarations call the natives
// from their own threads, and the native side's notifications reach Java's cToJavaCallBack through
// a shell that calls into the JVM (from the main thread and from the kit's HTTP worker).
#include <gtest/gtest.h>
#include <jni.h>

#include <chrono>
#include <string>
#include <vector>

#include "KitFixture.h"
#include "httpserver/HttpServer.h"
#include "platform/sdkkit/JniLogicNatives.h"
#include "platform/sdkkit/WendrelPlatform.h"
#include "shell/DesktopShell.h"
#include "shell/JavaText.h"

// The JVM keeps its own allocations for the life of the process.
extern "C" const char* __lsan_default_suppressions() { return "leak:libjvm.so\n"; }

using namespace sp_platform;
using testpeer::HttpRequest;
using testpeer::HttpResponse;

namespace {

constexpr std::chrono::seconds kWait{20};
constexpr jint kJniVersion = JNI_VERSION_1_8;

// One JVM per process (a JVM cannot be created twice); made on first use, so listing the tests
// starts none, and destroyed after the last test.
class Jvm {
public:
    static Jvm& get() {
        static Jvm* jvm = new Jvm();
        s_created = jvm;
        return *jvm;
    }
    static void destroy() {
        if (!s_created) return;
        s_created->m_vm->DestroyJavaVM();
        s_created = nullptr;
    }

    bool ok() const { return m_ok; }
    JNIEnv* env() {
        JNIEnv* env = nullptr;
        m_vm->GetEnv(reinterpret_cast<void**>(&env), kJniVersion);
        return env;
    }
    JavaVM* vm() const { return m_vm; }
    jclass jniLogic() const { return m_jniLogic; }
    jclass javaLogic() const { return m_javaLogic; }

    std::string callString(jclass cls, const char* name) {
        JNIEnv* e = env();
        jmethodID method = e->GetStaticMethodID(cls, name, "()Ljava/lang/String;");
        if (!method) return clear("<no method>");
        auto text = static_cast<jstring>(e->CallStaticObjectMethod(cls, method));
        if (e->ExceptionCheck()) return clear("<exception>");
        if (!text) return "<null>";
        const char* chars = e->GetStringUTFChars(text, nullptr);
        std::string out = chars ? chars : "";
        if (chars) e->ReleaseStringUTFChars(text, chars);
        e->DeleteLocalRef(text);
        return out;
    }
    // A static method taking texts and ints as Java's signature says; false on any exception.
    template <class... Args>
    bool callVoid(jclass cls, const char* name, const char* signature, Args... args) {
        JNIEnv* e = env();
        jmethodID method = e->GetStaticMethodID(cls, name, signature);
        if (!method) {
            clear("");
            return false;
        }
        e->CallStaticVoidMethod(cls, method, args...);
        if (e->ExceptionCheck()) {
            clear("");
            return false;
        }
        return true;
    }
    jstring text(const std::string& value) { return shell::javaOfUtf8(env(), value); }

    std::vector<std::string> takeReceived() {
        JNIEnv* e = env();
        jmethodID method = e->GetStaticMethodID(m_javaLogic, "takeReceived", "()[Ljava/lang/String;");
        auto array = static_cast<jobjectArray>(e->CallStaticObjectMethod(m_javaLogic, method));
        std::vector<std::string> out;
        if (!array) return out;
        for (jsize i = 0; i < e->GetArrayLength(array); ++i) {
            auto item = static_cast<jstring>(e->GetObjectArrayElement(array, i));
            const char* chars = e->GetStringUTFChars(item, nullptr);
            out.emplace_back(chars);
            e->ReleaseStringUTFChars(item, chars);
            e->DeleteLocalRef(item);
        }
        e->DeleteLocalRef(array);
        return out;
    }

private:
    Jvm() {
        std::string classPath = std::string("-Djava.class.path=") + SDKKIT_JAVA_CLASSES;
        JavaVMOption options[2];
        options[0].optionString = classPath.data();
        options[1].optionString = const_cast<char*>("-Xrs");   // leave the process's signals alone
        JavaVMInitArgs args{};
        args.version = kJniVersion;
        args.nOptions = 2;
        args.options = options;
        JNIEnv* e = nullptr;
        if (JNI_CreateJavaVM(&m_vm, reinterpret_cast<void**>(&e), &args) != JNI_OK) return;
        m_jniLogic = globalClass(e, "wendrel/sdk/android/framework/JniLogic");
        m_javaLogic = globalClass(e, "wendrel/sdk/android/framework/JavaLogic");
        m_ok = m_jniLogic && m_javaLogic && jni_logic::registerNatives(e, m_jniLogic);
    }
    static jclass globalClass(JNIEnv* e, const char* name) {
        jclass local = e->FindClass(name);
        if (!local) {
            e->ExceptionClear();
            return nullptr;
        }
        auto global = static_cast<jclass>(e->NewGlobalRef(local));
        e->DeleteLocalRef(local);
        return global;
    }
    std::string clear(const char* what) {
        env()->ExceptionDescribe();
        env()->ExceptionClear();
        return what;
    }

    static inline Jvm* s_created = nullptr;
    JavaVM* m_vm = nullptr;
    jclass m_jniLogic = nullptr;
    jclass m_javaLogic = nullptr;
    bool m_ok = false;
};

class JvmEnvironment : public ::testing::Environment {
public:
    void TearDown() override { Jvm::destroy(); }
};
[[maybe_unused]] ::testing::Environment* const g_jvmEnvironment =
    ::testing::AddGlobalTestEnvironment(new JvmEnvironment);

// What a device shell does for the kit: JavaLogic.cToJavaCallBack, attaching a native thread for
// the call and clearing whatever Java throws.
class JvmShell : public shell::DesktopShell {
public:
    bool cToJavaCallBack(const std::string& json) override {
        DesktopShell::cToJavaCallBack(json);
        Jvm& jvm = Jvm::get();
        JNIEnv* env = nullptr;
        bool attached = false;
        if (jvm.vm()->GetEnv(reinterpret_cast<void**>(&env), kJniVersion) == JNI_EDETACHED) {
            if (jvm.vm()->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) return false;
            attached = true;
        }
        bool sent = false;
        jmethodID method = env->GetStaticMethodID(jvm.javaLogic(), "cToJavaCallBack", "(Ljava/lang/String;)V");
        if (method) {
            jstring text = env->NewStringUTF(json.c_str());
            env->CallStaticVoidMethod(jvm.javaLogic(), method, text);
            env->DeleteLocalRef(text);
            sent = true;
        }
        if (env->ExceptionCheck()) env->ExceptionClear();
        if (attached) jvm.vm()->DetachCurrentThread();
        return sent;
    }
};

class JvmBridgeTest : public kittest::KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        ASSERT_TRUE(Jvm::get().ok());
        setJavaCallBack(nullptr, nullptr);
        shell::ShellBridge::install(&shellToJava);
        WendrelPlatform::setSdkInit(false);
        jvm().takeReceived();
    }
    void TearDown() override {
        KitTest::TearDown();
        shell::ShellBridge::install(nullptr);
        WendrelPlatform::setSdkInit(false);
    }
    static Jvm& jvm() { return Jvm::get(); }
    static std::string java(int type, int code) {
        return "{\"notifyType\":" + std::to_string(type) + ",\"notifyCode\":" + std::to_string(code) + "}";
    }
    void startKitFromJava() {
        ASSERT_TRUE(jvm().callVoid(jvm().jniLogic(), "InitWendrelSDK", "()V"));
        control = wdl_PlatformControl::current();
        ASSERT_NE(control, nullptr);
        control->netSystem()->setServiceAddresses({server.baseUrl(), server.baseUrl()});
    }

    JvmShell shellToJava;
    testpeer::HttpServer server;
    wdl_PlatformControl* control = nullptr;
};

}  // namespace

TEST_F(JvmBridgeTest, JavaStartsTheKitAndReadsItsTexts) {
    startKitFromJava();
    EXPECT_EQ(jvm().takeReceived(), std::vector<std::string>{java(1, -1)});
    std::string info = jvm().callString(jvm().jniLogic(), "GetInitInfo");
    EXPECT_EQ(info.rfind("{\"is_target_android\":true,\"m_platform_type\":42,", 0), 0u) << info;

    jstring third = jvm().text("{\"isHaveUserCenter\":1,\"anysdkChannelId\":\"000066\"}");
    ASSERT_TRUE(jvm().callVoid(jvm().jniLogic(), "Set3rdSdkInfo", "(Ljava/lang/String;)V", third));
    WendrelPlatform* sdk = WendrelPlatform::getWendrelSDK();
    EXPECT_TRUE(sdk->isHaveGameCenter());
    EXPECT_EQ(sdk->getCCId_by_ACId(sdk->getAnySDKChannelId()), "mi");
    // Java's null text is not JSON: nothing changes, nothing breaks.
    ASSERT_TRUE(jvm().callVoid(jvm().jniLogic(), "Set3rdSdkInfo", "(Ljava/lang/String;)V", static_cast<jstring>(nullptr)));
    ASSERT_TRUE(jvm().callVoid(jvm().jniLogic(), "javaToCCallBack", "(Ljava/lang/String;)V", static_cast<jstring>(nullptr)));
    EXPECT_TRUE(sdk->isHaveGameCenter());

    ASSERT_TRUE(jvm().callVoid(jvm().jniLogic(), "javaToCCallBack", "(Ljava/lang/String;)V",
                               jvm().text("{\"notifyType\":1,\"notifyCode\":0}")));
    EXPECT_TRUE(sdk->isSdkInit());
    sdk->WDL_LoginView();
    EXPECT_EQ(jvm().takeReceived(), std::vector<std::string>{java(2, -1)});
}

TEST_F(JvmBridgeTest, PublisherLoginOnAJavaThreadReachesTheGame) {
    startKitFromJava();
    ASSERT_TRUE(jvm().callVoid(jvm().javaLogic(), "publisherLogin", "(Ljava/lang/String;Ljava/lang/String;I)V",
                               jvm().text("sp-token"), jvm().text("u-31\xF0\x9F\x90\x89"), static_cast<jint>(-1)));
    std::vector<kittest::GameNote> game = recorder.game();
    ASSERT_EQ(game.size(), 1u);
    EXPECT_EQ(game[0].type, WENDREL_NOTIFY_TYPE_LOGIN_RESULT);
    EXPECT_EQ(game[0].code, -1);
    _Wendrel_Double_Check check = WendrelPlatform::getWendrelSDK()->getDoubleCheckData();
    EXPECT_EQ(check.token, "sp-token");
    EXPECT_EQ(check.userId, "u-31\xF0\x9F\x90\x89") << "a character past U+FFFF in UTF-8, not in JNI's halves";
    EXPECT_EQ(recorder.joinedLog().find("sp-token"), std::string::npos);
}

TEST_F(JvmBridgeTest, PaymentRoadWithJavaAndTheBillingCentre) {
    startKitFromJava();
    jvm().takeReceived();
    server.route("/order", [](const HttpRequest&) {
        return HttpResponse::text(200, "{\"commandId\":2147487749,\"errorCode\":0,\"orderNo\":\"jv-1\",\"commodity\":"
                                       "\"Gem\",\"commodityId\":\"p\",\"amount\":1,\"unitPrice\":6,\"money\":6}");
    });
    WendrelPlatform* sdk = WendrelPlatform::getWendrelSDK();
    ASSERT_TRUE(sdk->WDL_SubmitBuy(_Wendrel_Pay_Param()));
    EXPECT_EQ(jvm().takeReceived(), std::vector<std::string>{java(258, -1)});

    ASSERT_TRUE(jvm().callVoid(jvm().javaLogic(), "orderFor", "(Ljava/lang/String;)V",
                               jvm().text("{\"roleId\":\"r-1\",\"amount\":1,\"productName\":\"Gem\",\"unitPrice\":6,"
                                          "\"totalMoney\":6}")));
    ASSERT_TRUE(control->netSystem()->waitIdle(kWait));
    ASSERT_TRUE(control->netSystem()->waitForAnswers(1, kWait));
    WendrelPlatform::GetWendrelSdkThreadFunctionPointer()(1.0f / 45);
    EXPECT_EQ(jvm().takeReceived(), std::vector<std::string>{java(257, 0)});
    std::string order = jvm().callString(jvm().jniLogic(), "GetOrderParam");
    EXPECT_EQ(order.rfind("{\"payOrderId\":\"jv-1\",\"roleId\":\"r-1\"", 0), 0u) << order;

    ASSERT_TRUE(jvm().callVoid(jvm().jniLogic(), "javaToCCallBack", "(Ljava/lang/String;)V",
                               jvm().text(java(258, 0))));
    ASSERT_FALSE(recorder.game().empty());
    EXPECT_EQ(recorder.game().back().type, WENDREL_NOTIFY_TYPE_PAY_RESULT);
    EXPECT_FALSE(IWendrelPlatform::GetPlatform()->isPaying());
}

TEST_F(JvmBridgeTest, TheWorkerThreadTellsJavaOfAFailedConnection) {
    startKitFromJava();
    jvm().takeReceived();
    server.route("/user", [](const HttpRequest&) { return HttpResponse::text(503, "busy"); });
    ASSERT_TRUE(jvm().callVoid(jvm().jniLogic(), "javaToCCallBack", "(Ljava/lang/String;)V",
                               jvm().text(java(3, 0))));
    ASSERT_TRUE(control->netSystem()->waitIdle(kWait));
    // Sent from the worker, a thread the JVM did not know; the shell attached and detached it.
    EXPECT_EQ(jvm().takeReceived(), std::vector<std::string>{java(1026, -1)});
    EXPECT_TRUE(recorder.hasGame(WENDREL_NOTIFY_TYPE_CONNECTION_TIMEOUT));
}
