package wendrel.engine.lib;

import java.util.ArrayList;
import java.util.List;

// The Java shell's GameJni as the tests play it: fixed device answers, and a record of every
// call the native side made.
public final class GameJni {
    private GameJni() {}

    private static final List<String> calls = new ArrayList<>();
    private static byte[] recording = new byte[] {1, 2, 3, -128, 127};
    // Set by the tests: every text answer is a fresh 64 KB string, so a leaked reference keeps
    // megabytes alive.
    public static boolean bigAnswers = false;

    private static synchronized void record(String call) { calls.add(call); }

    public static synchronized String[] takeCalls() {
        String[] out = calls.toArray(new String[0]);
        calls.clear();
        return out;
    }

    private static String answer(String text) {
        if (!bigAnswers) return text;
        char[] filler = new char[65536];
        java.util.Arrays.fill(filler, 'x');
        return text + new String(filler);
    }

    public static void load(String path) { System.load(path); }

    public static native void callBackLogin(String json);
    public static native void callBackPay(String json);

    // What the shell's own threads do when the SDK answers.
    public static void answerFromJavaThreads(final String login, final String pay) throws InterruptedException {
        Thread first = new Thread(() -> callBackLogin(login));
        Thread second = new Thread(() -> callBackPay(pay));
        first.start();
        first.join();
        second.start();
        second.join();
    }

    // A zero and a lone surrogate, which only Java can put in a text.
    public static void sendOddText() { callBackPay("a\u0000b\uD800c"); }

    public static int toGetSystemSecondTime() { return 1767225600; }
    public static String toGetSystemMillisecond() { return "1767225600123"; }
    public static String getFreeStorage() { return answer("123456789012"); }
    public static String getDeviceInfo() { return answer("Pixel test device"); }
    public static String getDeviceParam() {
        return "{\"deviceBrand\":\"Wendrel\",\"deviceName\":\"Tester \uD83D\uDCF1\",\"deviceVersion\":\"14\","
            + "\"deviceModel\":\"W1\",\"deviceId\":\"id-42\"}";
    }
    public static boolean isNetworkOnline() { return false; }
    public static String getSdcardPath() { return "/sdcard/wendrel"; }
    public static void toGetMessage(String json) { record("toGetMessage " + json); }
    public static String getDeceiveFreeMemorySize() { return "2147483648"; }
    public static String getAppUsedMemorySize() { return "104857600"; }
    public static void cancleAlarmNotify(byte repeat, byte code) { record("cancleAlarmNotify " + repeat + " " + code); }
    public static void addAlarmNotify(byte repeat, byte code, String message, int days, int hour, int minute, byte week) {
        record("addAlarmNotify " + repeat + " " + code + " " + message + " " + days + " " + hour + " " + minute + " " + week);
    }
    public static void copyGameLibrary(String source, String library, String version) {
        record("copyGameLibrary " + source + " " + library + " " + version);
    }
    public static void restartApplication() { record("restartApplication"); }
    public static int getVersionCode() { return 31; }
    public static void startTalkRecord() { record("startTalkRecord"); }
    public static byte[] endTalkRecord() { record("endTalkRecord"); return recording; }
    public static void playSound(byte[] wav) {
        StringBuilder text = new StringBuilder("playSound");
        for (byte b : wav) text.append(' ').append(b);
        record(text.toString());
    }
    public static void stopPlay() { record("stopPlay"); }
    // A method that throws: the native side clears it and goes on.
    public static String getApkPath() { throw new IllegalStateException("no package"); }
}
