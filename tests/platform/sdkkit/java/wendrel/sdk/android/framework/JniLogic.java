package wendrel.sdk.android.framework;

// The kit's native methods as the Java side declares them.
public final class JniLogic {
    private JniLogic() {}

    public static native void InitWendrelSDK();
    public static native String GetInitInfo();
    public static native String GetRoleInfo();
    public static native void SetLoginCheckInfo(String json);
    public static native void SetLoginReslutInfo(String json);
    public static native void SetPayParam(String json);
    public static native String GetOrderParam();
    public static native String GetWendrelTokenParam();
    public static native void Set3rdSdkInfo(String json);
    public static native void javaToCCallBack(String json);
}
