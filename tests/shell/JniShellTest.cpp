// The game's device bridge over a real JVM: the natives' library is loaded by Java's System.load,
// the game's JNI functions reach a Java GameJni class through the JNI shell, and the natives fill
// the message queue from Java's own threads.
#include <gtest/gtest.h>
#include <jni.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/GameJni.h"
#include "platform/WendrelSdkInterface.h"
#include "shell/JavaText.h"
#include "shell/JniShell.h"
#include "shell/WendrelMsgContener.h"

// The JVM keeps its own allocations for the life of the process.
extern "C" const char* __lsan_default_suppressions() { return "leak:libjvm.so\n"; }

using shell::JniShell;

namespace {

// The tests here drive the game's own functions and check both ends: the value that comes back to
// C++, and the record that the Java classes keep of what reached them. Control runs from a game
// function through the shell installed in ShellBridge into Java, or from Java's threads through
// the natives into WendrelMsgContener. One JVM, its GameJni class and the message queue are shared
// by the tests, so SetUp empties the call record and TearDown puts the loaded shell back. The
// library has to be loaded before a test body runs, because the shells are built on the VM that
// the library kept.
constexpr jint kVersion = JNI_VERSION_1_8;

// One JVM per process, made on first use and destroyed after the last test. Its heap is small so
// that references the native side leaks keep enough alive to run out.
class Jvm {
public:
    static Jvm& get() {
        static Jvm* jvm = new Jvm();
        // Noted apart from the local static so that destroy() can tell whether a JVM was ever
        // made. Going through get() there would start one just to end it, in a run whose filter
        // picks no test from this file.
        s_made = jvm;
        return *jvm;
    }
    static void destroy() {
        if (s_made && s_made->m_vm) s_made->m_vm->DestroyJavaVM();
        s_made = nullptr;
    }
    JavaVM* vm() const { return m_vm; }
    // GetEnv answers for the calling thread only. The thread that created the JVM is attached by
    // that, so the helpers below belong on the test's main thread; on a thread the JVM does not
    // know, this gives null.
    JNIEnv* env() {
        JNIEnv* e = nullptr;
        m_vm->GetEnv(reinterpret_cast<void**>(&e), kVersion);
        return e;
    }
    jclass gameJni() const { return m_gameJni; }
    bool loaded() const { return m_loaded; }

    // Java's record of the calls the native side made, emptied.
    std::vector<std::string> takeCalls() {
        JNIEnv* e = env();
        jmethodID method = e->GetStaticMethodID(m_gameJni, "takeCalls", "()[Ljava/lang/String;");
        auto array = static_cast<jobjectArray>(e->CallStaticObjectMethod(m_gameJni, method));
        std::vector<std::string> out;
        // With an exception pending, hardly any JNI call is allowed, the array reads below
        // included, so it is printed and cleared first and the caller sees an empty list.
        if (e->ExceptionCheck()) {
            e->ExceptionDescribe();
            e->ExceptionClear();
            return out;
        }
        for (jsize i = 0; array && i < e->GetArrayLength(array); ++i) {
            auto item = static_cast<jstring>(e->GetObjectArrayElement(array, i));
            // Text that gives no value is listed as "<null>", so it cannot be mistaken for an
            // empty string in a comparison.
            out.push_back(shell::utf8OfJava(e, item).value_or("<null>"));
            // This thread never returns into Java, so nothing frees its local references by
            // itself. The last test reads 4000 entries in one go, and they would all stay alive.
            e->DeleteLocalRef(item);
        }
        if (array) e->DeleteLocalRef(array);
        return out;
    }
    // What JavaLogic.cToJavaCallBack received, emptied.
    std::vector<std::string> takeReceived() {
        JNIEnv* e = env();
        std::vector<std::string> out;
        // With no Java caller on the stack, FindClass asks the system class loader, which reads
        // the class path given at start-up. A class it cannot find leaves an exception pending,
        // hence the clearing below.
        jclass kit = e->FindClass("wendrel/sdk/android/framework/JavaLogic");
        if (!kit) {
            e->ExceptionClear();
            return out;
        }
        jmethodID method = e->GetStaticMethodID(kit, "takeReceived", "()[Ljava/lang/String;");
        auto array = static_cast<jobjectArray>(e->CallStaticObjectMethod(kit, method));
        for (jsize i = 0; array && i < e->GetArrayLength(array); ++i) {
            auto item = static_cast<jstring>(e->GetObjectArrayElement(array, i));
            out.push_back(shell::utf8OfJava(e, item).value_or("<null>"));
            e->DeleteLocalRef(item);
        }
        if (array) e->DeleteLocalRef(array);
        e->DeleteLocalRef(kit);
        return out;
    }
    void setBigAnswers(bool on) {
        JNIEnv* e = env();
        e->SetStaticBooleanField(m_gameJni, e->GetStaticFieldID(m_gameJni, "bigAnswers", "Z"), on ? JNI_TRUE : JNI_FALSE);
    }
    // True when the Java method came back without throwing. An exception is printed and cleared
    // here, so the next JNI call starts with none pending.
    bool answerFromJavaThreads(const std::string& login, const std::string& pay) {
        JNIEnv* e = env();
        jmethodID method =
            e->GetStaticMethodID(m_gameJni, "answerFromJavaThreads", "(Ljava/lang/String;Ljava/lang/String;)V");
        // NewStringUTF would not do for these texts: it expects JNI's modified UTF-8, where a
        // character past U+FFFF is two halves of three bytes each, and the login text holds such a
        // character in plain four-byte UTF-8.
        jstring a = shell::javaOfUtf8(e, login);
        jstring b = shell::javaOfUtf8(e, pay);
        e->CallStaticVoidMethod(m_gameJni, method, a, b);
        const bool ok = !e->ExceptionCheck();
        if (!ok) {
            e->ExceptionDescribe();
            e->ExceptionClear();
        }
        e->DeleteLocalRef(a);
        e->DeleteLocalRef(b);
        return ok;
    }

private:
    Jvm() {
        std::string classPath = std::string("-Djava.class.path=") + SHELL_JAVA_CLASSES;
        JavaVMOption options[4];
        // The option holds a bare pointer, so classPath has to live until JNI_CreateJavaVM has
        // returned.
        options[0].optionString = classPath.data();
        options[1].optionString = const_cast<char*>("-Xrs");  // the process's signals stay its own
        options[2].optionString = const_cast<char*>("-Xmx48m");
        // The JVM checks the arguments and state of JNI calls as they are made, so misuse by the
        // native side is reported where it happens.
        options[3].optionString = const_cast<char*>("-Xcheck:jni");
        // Zeroed, so ignoreUnrecognized is false: an option this JVM does not know makes the
        // creation fail and is not skipped.
        JavaVMInitArgs args{};
        args.version = kVersion;
        args.nOptions = 4;
        args.options = options;
        JNIEnv* e = nullptr;
        if (JNI_CreateJavaVM(&m_vm, reinterpret_cast<void**>(&e), &args) != JNI_OK) {
            // A null m_vm is what SetUp and destroy() test for. env() does not test it, so SetUp
            // has to stop the test before any helper runs.
            m_vm = nullptr;
            return;
        }
        jclass local = e->FindClass("wendrel/engine/lib/GameJni");
        // Returning here leaves m_loaded false, which SetUp reports.
        if (!local) {
            e->ExceptionDescribe();
            e->ExceptionClear();
            return;
        }
        // A local reference holds only on this thread and until it is freed. The class is used by
        // every later helper call, so it is kept as a global one.
        m_gameJni = static_cast<jclass>(e->NewGlobalRef(local));
        e->DeleteLocalRef(local);
        // Java loads the game's library itself, as the shell does on the device.
        jmethodID load = e->GetStaticMethodID(m_gameJni, "load", "(Ljava/lang/String;)V");
        jstring path = e->NewStringUTF(GAME_JNI_LIBRARY);
        e->CallStaticVoidMethod(m_gameJni, load, path);
        // Java reports a library it cannot load by throwing, so a pending exception is the only
        // sign of failure.
        m_loaded = !e->ExceptionCheck();
        if (!m_loaded) {
            e->ExceptionDescribe();
            e->ExceptionClear();
        }
        e->DeleteLocalRef(path);
    }

    static inline Jvm* s_made = nullptr;
    JavaVM* m_vm = nullptr;
    jclass m_gameJni = nullptr;
    bool m_loaded = false;
};

class JvmEnvironment : public ::testing::Environment {
public:
    void TearDown() override { Jvm::destroy(); }
};
// The initialiser registers the environment before main runs. GoogleTest owns the object from then
// on and deletes it, and nothing reads the variable again.
[[maybe_unused]] ::testing::Environment* const g_jvm = ::testing::AddGlobalTestEnvironment(new JvmEnvironment);

class JniShellTest : public ::testing::Test {
protected:
    // A failed ASSERT here skips the test body. The order matters: the VM is checked first,
    // because takeCalls() and setBigAnswers() go straight through it.
    void SetUp() override {
        ASSERT_NE(Jvm::get().vm(), nullptr);
        ASSERT_TRUE(Jvm::get().loaded());
        ASSERT_EQ(shell::loadedJavaVm(), Jvm::get().vm()) << "the library's JNI_OnLoad kept the VM";
        Jvm::get().takeCalls();
        // Also undoes the switch for a test that ended before turning it off itself.
        Jvm::get().setBigAnswers(false);
    }
    // Back to what loading the library installed.
    void TearDown() override { shell::ShellBridge::install(shell::loadedJniShell()); }
    static Jvm& jvm() { return Jvm::get(); }
};

}  // namespace

TEST_F(JniShellTest, LoadingTheLibraryInstallsTheJniShellSoTheGameAsksJava) {
    // The cast gives null when the installed shell is of another type, which is the case the next
    // line stops on.
    auto* installed = dynamic_cast<JniShell*>(&shell::ShellBridge::current());
    ASSERT_NE(installed, nullptr) << "a device host must not get the desktop stand-in's answers";
    EXPECT_EQ(installed, shell::loadedJniShell());
    EXPECT_TRUE(installed->hasGameJni()) << "found through the loading thread's class loader";
    EXPECT_EQ(toGetSystemSecondTimeJNI(), 1767225600);
    EXPECT_EQ(WendrelSdkInterface::getVersionCode(), 31);
    EXPECT_EQ(WendrelSdkInterface::getSdCardPath(), "/sdcard/wendrel");
    // Getters leave no entry in Java's record; only actions do.
    EXPECT_TRUE(jvm().takeCalls().empty());
}

TEST_F(JniShellTest, TheGamesFunctionsGetTheJavaShellsValues) {
    // Built on the test's stack with no kit class. It is installed for this test alone, and
    // TearDown replaces it before the next one asks.
    JniShell bridge(shell::loadedJavaVm(), JniShell::kGameJniClass, nullptr);
    ASSERT_TRUE(bridge.hasGameJni());
    shell::ShellBridge::install(&bridge);
    EXPECT_EQ(toGetSystemSecondTimeJNI(), 1767225600);
    // The same instant as the seconds above, 1767225600 * 1000 + 123, handed over as text.
    EXPECT_EQ(toGetSystemMillisecondJNI(), "1767225600123");
    EXPECT_EQ(WendrelSdkInterface::getFreeStorage(), 123456789012LL);
    EXPECT_EQ(getDeviceInfoJNI(), "Pixel test device");
    EXPECT_FALSE(WendrelSdkInterface::isNetworkOnline());
    EXPECT_EQ(WendrelSdkInterface::getSdCardPath(), "/sdcard/wendrel");
    // 2147483648 is 2^31, one more than a 32-bit int holds, so a narrowing on the way would show
    // as a negative number. The free storage above is past that range too.
    EXPECT_EQ(WendrelSdkInterface::getDeviceFreeMemory(), 2147483648LL);
    EXPECT_EQ(WendrelSdkInterface::getAppUsedMemory(), 104857600LL);
    EXPECT_EQ(WendrelSdkInterface::getVersionCode(), 31);
    const _DeviceParam device = WendrelSdkInterface::GetDeviceParam();
    EXPECT_EQ(device.deviceBrand, "Wendrel");
    EXPECT_EQ(device.deviceModel, "W1");
    EXPECT_EQ(device.deviceId, "id-42");
    EXPECT_EQ(device.deviceName, "Tester \xF0\x9F\x93\xB1") << "a character past U+FFFF in UTF-8, not in JNI's halves";
    EXPECT_EQ(device.telephonyNo, "unknown") << "a member the shell leaves out";
    // A Java method that throws: cleared, and the caller's fallback.
    EXPECT_EQ(getApkPath(), "");
    // An exception left pending by the call before would spoil this one and those after it.
    EXPECT_EQ(getPackageNameJNI(), "") << "and the calls after it still work";
    EXPECT_EQ(WendrelSdkInterface::getVersionCode(), 31);
    EXPECT_TRUE(jvm().takeCalls().empty());
}

TEST_F(JniShellTest, MessagesAlarmsLibraryCopyAndRestartReachJava) {
    JniShell bridge(shell::loadedJavaVm(), JniShell::kGameJniClass, nullptr);
    shell::ShellBridge::install(&bridge);
    // An empty address sends nothing: eight calls are made here and seven entries are expected.
    WendrelSdkInterface::toOpenWebviewUrl("");
    WendrelSdkInterface::toOpenWebviewUrl("https://notice.example/a?b=\"c\"");
    WendrelSdkInterface::toCallUrl("https://terms.example/");
    WendrelSdkInterface::toSetupNewVersion("/sdcard/wendrel/new.apk");
    WendrelSdkInterface::toUpdateMainLibrary("/sdcard/wendrel/lib");
    WendrelSdkInterface::restartApplication();
    WendrelSdkInterface::addLocalNotifyFromClock(2, 6, "Boss \xF0\x9F\x90\x89 at eight", 0, 20, 0, 0);
    WendrelSdkInterface::cancleLocalNotify(2, 6);
    const std::vector<std::string> calls = jvm().takeCalls();
    // Fatal on a mismatch, because the lines below index up to calls[6].
    ASSERT_EQ(calls.size(), 7u);
    // The whole text is compared, so key order, the three-space indent and the escaping count: a
    // quote in the address arrives as a backslash and a quote.
    EXPECT_EQ(calls[0], "toGetMessage {\n   \"head\" : 1005,\n   \"url\" : \"https://notice.example/a?b=\\\"c\\\"\"\n}");
    EXPECT_EQ(calls[1], "toGetMessage {\n   \"head\" : 1004,\n   \"url\" : \"https://terms.example/\"\n}");
    EXPECT_EQ(calls[2], "toGetMessage {\n   \"head\" : 1003,\n   \"path\" : \"/sdcard/wendrel/new.apk\"\n}");
    // rfind with position 0 looks at the start only, so this is a prefix test. The argument
    // between the folder and the file names is left open.
    EXPECT_EQ(calls[3].rfind("copyGameLibrary /sdcard/wendrel/lib", 0), 0u) << calls[3];
    EXPECT_NE(calls[3].find(" libgame.so version.so"), std::string::npos) << calls[3];
    EXPECT_EQ(calls[4], "restartApplication");
    EXPECT_EQ(calls[5], "addAlarmNotify 2 6 Boss \xF0\x9F\x90\x89 at eight 0 20 0 0");
    EXPECT_EQ(calls[6], "cancleAlarmNotify 2 6");
}

TEST_F(JniShellTest, AShellWithoutTheMethodsGivesEveryFallback) {
    // This class exists but has none of the methods, so hasGameJni() is true and each lookup fails
    // by itself.
    JniShell bare(shell::loadedJavaVm(), "wendrel/engine/bare/GameJni", nullptr);
    ASSERT_TRUE(bare.hasGameJni());
    shell::ShellBridge::install(&bare);
    EXPECT_EQ(toGetSystemSecondTimeJNI(), 0);
    EXPECT_EQ(toGetSystemMillisecondJNI(), "");
    // The largest 64-bit value, 2^63 - 1: unknown storage reads as plenty, while the memory
    // figures below fall back to 0.
    EXPECT_EQ(getFreeStorageJNI(), "9223372036854775807");
    EXPECT_EQ(WendrelSdkInterface::getFreeStorage(), INT64_MAX);
    EXPECT_EQ(getDeviceInfoJNI(), "");
    EXPECT_EQ(getDeviceParamJNI(), "");
    // An unknown network state counts as online.
    EXPECT_TRUE(isNetworkOnlineJNI());
    EXPECT_EQ(getSdCardPathJNI(), "");
    EXPECT_EQ(getDeceiveFreeMemoryJNI(), "0");
    EXPECT_EQ(getAppUsedMemorySizeJNI(), "0");
    EXPECT_EQ(getVersionCodeJNI(), 0);
    EXPECT_EQ(WendrelSdkInterface::GetDeviceParam().deviceBrand, "android");
    // Asked directly, the shell says only that it could not do it, with false or no value. The
    // fallback values above are added by the functions that call it.
    EXPECT_FALSE(bare.toGetMessage("{}"));
    EXPECT_FALSE(bare.restartApplication());
    EXPECT_FALSE(bare.addAlarmNotify(1, 1, "x", 0, 1, 2, 0));
    EXPECT_FALSE(bare.cancleAlarmNotify(1, 1));
    EXPECT_FALSE(bare.copyGameLibrary("a", "b", "c"));
    EXPECT_FALSE(bare.tryStartTalkRecord());
    EXPECT_EQ(bare.tryEndTalkRecord(), std::nullopt);
    const uint8_t wav[] = {1, 2};
    EXPECT_FALSE(bare.tryPlaySound(wav, sizeof wav));
    EXPECT_FALSE(bare.tryStopPlay());
    EXPECT_FALSE(bare.cToJavaCallBack("{}")) << "no kit class given";

    // A class that is not there at all: the same fallbacks.
    JniShell missing(shell::loadedJavaVm(), "wendrel/engine/none/GameJni", nullptr);
    EXPECT_FALSE(missing.hasGameJni());
    EXPECT_EQ(missing.getFreeStorage(), std::nullopt);
    EXPECT_EQ(missing.isNetworkOnline(), std::nullopt);
}

TEST_F(JniShellTest, VoiceBytesGoBothWaysWhole) {
    JniShell bridge(shell::loadedJavaVm(), JniShell::kGameJniClass, nullptr);
    EXPECT_TRUE(bridge.tryStartTalkRecord());
    const std::optional<std::vector<uint8_t>> recorded = bridge.tryEndTalkRecord();
    ASSERT_TRUE(recorded.has_value());
    // 0x80 is -128 as a Java byte and 0x7F is 127, so both ends of the signed range have to come
    // back as the same bits.
    EXPECT_EQ(*recorded, (std::vector<uint8_t>{1, 2, 3, 0x80, 0x7F}));
    const uint8_t wav[] = {0x52, 0x49, 0xFF, 0x00};
    EXPECT_TRUE(bridge.tryPlaySound(wav, sizeof wav));
    EXPECT_FALSE(bridge.tryPlaySound(nullptr, 4)) << "nothing to hand over";
    EXPECT_FALSE(bridge.tryPlaySound(wav, 0));
    EXPECT_TRUE(bridge.tryStopPlay());
    // Java prints its signed bytes: 0x52 is 82, 0x49 is 73 and 0xFF is -1. The closing 0 shows
    // that the size decides the length, not a terminator. The two refused calls left no entry.
    EXPECT_EQ(jvm().takeCalls(),
              (std::vector<std::string>{"startTalkRecord", "endTalkRecord", "playSound 82 73 -1 0", "stopPlay"}));
}

TEST_F(JniShellTest, TheKitsNotificationsReachJavaLogicFromAnyThread) {
    JniShell bridge(shell::loadedJavaVm(), JniShell::kGameJniClass, JniShell::kJavaLogicClass);
    shell::ShellBridge::install(&bridge);
    EXPECT_TRUE(cToJavaCallBackJNI("{\"notifyType\":2,\"notifyCode\":-1}"));
    bool fromWorker = false;
    std::thread worker([&] { fromWorker = cToJavaCallBackJNI("{\"notifyType\":1026,\"notifyCode\":-1}"); });
    // The join comes before fromWorker is read, so the flag needs no lock.
    worker.join();
    EXPECT_TRUE(fromWorker) << "a thread the JVM did not know is attached for the call";
    // The order is certain, because the first call has returned before the worker starts.
    EXPECT_EQ(jvm().takeReceived(),
              (std::vector<std::string>{"{\"notifyType\":2,\"notifyCode\":-1}", "{\"notifyType\":1026,\"notifyCode\":-1}"}));
    // GameJni is found here and only the kit class is not, so the two lookups are shown to be
    // independent.
    JniShell noKit(shell::loadedJavaVm(), JniShell::kGameJniClass, "wendrel/sdk/none/JavaLogic");
    EXPECT_FALSE(noKit.cToJavaCallBack("{\"notifyType\":2,\"notifyCode\":-1}")) << "nothing is sent";
    EXPECT_TRUE(jvm().takeReceived().empty());
}

TEST_F(JniShellTest, TheNativesQueueWhatJavaSendsFromItsThreads) {
    // The queue is shared by the whole process, so what earlier tests left is taken out first.
    while (!shell::WendrelMsgContener::popMsg().empty()) {
    }
    EXPECT_EQ(shell::WendrelMsgContener::popMsg(), "") << "an empty queue gives an empty text";
    ASSERT_TRUE(jvm().answerFromJavaThreads("{\"login\":\"ok\",\"name\":\"\xE5\xBC\xA0\xF0\x9F\x90\x89\"}", "{\"pay\":7}"));
    // Both messages have to be queued by the time the Java call returns; nothing here waits for
    // them.
    EXPECT_EQ(shell::WendrelMsgContener::size(), 2u);
    EXPECT_EQ(shell::WendrelMsgContener::popMsg(), "{\"login\":\"ok\",\"name\":\"\xE5\xBC\xA0\xF0\x9F\x90\x89\"}");
    EXPECT_EQ(shell::WendrelMsgContener::popMsg(), "{\"pay\":7}");
    EXPECT_EQ(shell::WendrelMsgContener::popMsg(), "");
    JNIEnv* env = jvm().env();
    env->CallStaticVoidMethod(jvm().gameJni(), env->GetStaticMethodID(jvm().gameJni(), "sendOddText", "()V"));
    ASSERT_FALSE(env->ExceptionCheck());
    // The length is given because the text holds a zero: a, zero, b, three bytes of U+FFFD and c
    // make 7. The literal is split before the c, which would otherwise be read as another hex
    // digit of \xBD.
    EXPECT_EQ(shell::WendrelMsgContener::popMsg(), std::string("a\0b\xEF\xBF\xBD" "c", 7)) << "a real zero; U+FFFD for the half";
}

TEST_F(JniShellTest, ManyCallsFromAnyThreadLeakNoLocalReference) {
    JniShell bridge(shell::loadedJavaVm(), JniShell::kGameJniClass, nullptr);
    shell::ShellBridge::install(&bridge);
    // Each answer is 64 KB of Java string; 4000 of them kept alive by leaked references would need
    // far more than the 48 MB heap.
    jvm().setBigAnswers(true);
    size_t good = 0;
    for (int i = 0; i < 4000; ++i) {
        const std::string info = getDeviceInfoJNI();
        // 17 is the length of "Pixel test device", and the 65536 characters after it are the
        // padding. Good answers are counted, so a fault shows as one failure and not as thousands.
        if (info.size() == 17 + 65536 && info.rfind("Pixel test device", 0) == 0) ++good;
        WendrelSdkInterface::toOpenWebviewUrl("https://notice.example/");
    }
    EXPECT_EQ(good, 4000u);
    // One entry for each opened address; the device info calls add none.
    EXPECT_EQ(jvm().takeCalls().size(), 4000u);
    // A native thread of its own is attached for its calls and let go after them.
    std::string fromThread;
    std::thread worker([&] {
        for (int i = 0; i < 500; ++i) fromThread = getFreeStorageJNI();
    });
    worker.join();
    // Only the start is compared, since big answers are still switched on. The text is the last of
    // the 500 answers, read after the join.
    EXPECT_EQ(fromThread.rfind("123456789012", 0), 0u);
    JNIEnv* env = nullptr;
    // The shell may detach only a thread that it attached itself. This one was attached by
    // creating the JVM, and losing it would leave env() with null.
    EXPECT_EQ(jvm().vm()->GetEnv(reinterpret_cast<void**>(&env), kVersion), JNI_OK) << "this thread stays attached";
    jvm().setBigAnswers(false);
}
