// The application object: the engine calls its launch handler once the GL surface exists, and
// its background and foreground handlers as the app leaves and comes back.
#pragma once
#include "core/CCApplication.h"

class AppDelegate : public cocos2d::CCApplication {
public:
    static constexpr float kDesignWidth = 960;
    static constexpr float kDesignHeight = 640;
    static constexpr double kFrameInterval = 1.0 / 45;
    static constexpr const char* kSplashImage = "png/sp_logo.png";
    static constexpr const char* kFastLoadSheet = "fastLoad/fastLoad.plist";
    static constexpr const char* kWaitingSheet = "fastLoad/waiting.plist";

    AppDelegate();
    ~AppDelegate() override;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    // Makes the resource root the engine's one search path (an empty root keeps the default).
    void setResourceSearchPath();

    // The larger of 960 / w and 640 / h: the design size then covers at least 960 x 640.
    static float designScaleFor(float width, float height);

private:
    bool m_curlReady = false;
};
