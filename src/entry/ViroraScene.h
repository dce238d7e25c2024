// The start scene: a dark layer shown once the version check is done. While it is built the
// resource manager preloads what the login scene and the game need; once on stage it loads the
// animation and building data and goes on to the login scene.
#pragma once
#include <functional>

#include "core/CCLayer.h"

namespace cocos2d {
class CCScene;
}

class ViroraScene : public cocos2d::CCLayerColor {
public:
    static constexpr const char* kAnimationFiles[] = {"full/3.dat", "full/4.dat", "full/5.dat"};

    static cocos2d::CCScene* scene();
    static ViroraScene* create();

    // The login scene's maker (for sequence -1): the login scene's own unless replaced (tests).
    using LoginScene = std::function<cocos2d::CCScene*()>;
    static void setLoginScene(LoginScene next);

    // Animation data files, then the building configuration.
    static void load();
    // Loads, then replaces the running scene with the login scene.
    static void replaceScene();

    ~ViroraScene() override;
    bool init() override;
    void onEnterTransitionDidFinish() override;
};
