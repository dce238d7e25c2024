package wendrel.sdk.android.framework;

import java.util.ArrayList;
import java.util.List;

// A stand-in of the kit's Java side: keeps what the native side sends, and plays the publisher
// SDK's login and payment on threads of its own, as the device does.
public final class JavaLogic {
    private static final List<String> received = new ArrayList<>();

    private JavaLogic() {}

    public static synchronized void cToJavaCallBack(String json) {
        received.add(json);
    }

    public static synchronized String[] takeReceived() {
        String[] out = received.toArray(new String[0]);
        received.clear();
        return out;
    }

    private static void onOwnThread(Runnable work) throws InterruptedException {
        Thread thread = new Thread(work, "publisher-sdk");
        thread.start();
        thread.join();
    }

    public static void publisherLogin(String token, String userId, int code) throws InterruptedException {
        onOwnThread(() -> {
            JniLogic.SetLoginReslutInfo("{\"token\":\"" + token + "\",\"userid\":\"" + userId + "\"}");
            JniLogic.javaToCCallBack("{\"notifyType\":8,\"notifyCode\":" + code + "}");
        });
    }

    // What Java does on the kit's 258: hands over the parameters and asks for the order.
    public static void orderFor(String payParam) throws InterruptedException {
        onOwnThread(() -> {
            JniLogic.SetPayParam(payParam);
            JniLogic.javaToCCallBack("{\"notifyType\":257,\"notifyCode\":0}");
        });
    }
}
