// The scene of the game world: everything after the role choice happens in it. It holds the
// current map layer, the main page, the window root, a layer for floating numbers and, while a
// map loads, the loading screen. It runs the entry into a map (at login and at every map change)
// with its 60-second limit, plays the map's music, turns a tap on the map into a walk and clears
// the game's per-player data when the world is left.
#pragma once
#include <functional>
#include <string>

#include "app/Singleton.h"
#include "core/CCLayer.h"
#include "app/AlertMsg.h"
#include "world/GMapLayer.h"

namespace cocos2d {
class CCScene;
}
class ControlStick;
class Effect;

class GameScene : public cocos2d::CCLayer, public GMapDelegate, public AlertViewDelegate,
                  public Utility::Singleton<GameScene> {
    friend class Utility::Singleton<GameScene>;

public:
    static constexpr int kSceneTag = 2;
    static constexpr int kLoadingTag = 4;
    static constexpr int kLoadingZOrder = 10;
    static constexpr int kBackgroundTag = 5;
    static constexpr int kFloaterZOrder = 1;
    static constexpr int kMapZOrder = -2;
    static constexpr int kTouchPriority = 7;
    static constexpr int kMiniMapTag = 0;
    static constexpr float kFirstEstimate = 5;
    static constexpr float kChangeTimeout = 60;
    static constexpr float kMusicCheckInterval = 1;
    static constexpr float kMusicRetryDelay = 10;
    static constexpr float kHurtFadeTime = 0.3f;
    static constexpr int kLoadFrames = 2;
    static constexpr int kLoadStep = 10;
    static constexpr int kLoadEnd = 150;
    static constexpr int kMusicDenySetting = 9;
    static constexpr int kBreakoffTap = 3;
    static constexpr int kBreakoffAll = 0;
    static constexpr const char* kOfflineNotification = "offline";
    static constexpr const char* kHurtPicture = "png/effect_beida.png";
    static constexpr const char* kLogoSheet = "logo.plist";
    static constexpr const char* kTapMarker = "dianjichangjing";

    enum AlertReason { kAlertQuit = 0, kAlertTimeout = 1 };

    // The open scene from the end of its entry transition until it leaves the stage.
    static inline GameScene* openedView = nullptr;

    // What the features keep that goes with a map, and what they keep for one session in the world:
    // the start-up installs how each is cleared, so the scene need not know the features.
    struct FeatureCleaners {
        std::function<void()> mapDiscarded;
        std::function<void()> leavingWorld;
    };
    static inline FeatureCleaners featureCleaners;

    // A scene holding a new game scene layer (tag 2) for the map.
    static cocos2d::CCScene* scene(const std::string& mapName);
    // Music type of a map by name; 0 for a name the table lacks.
    static int musicTypeOf(const std::string& mapName);

    ~GameScene() override;
    bool initWithMap(const std::string& mapName);

    virtual ControlStick* getStick() const { return m_stick; }
    virtual void setStick(ControlStick* stick) { m_stick = stick; }
    virtual bool getAdjustingHeroPos() const { return m_adjustingHeroPos; }
    virtual void setAdjustingHeroPos(bool on) { m_adjustingHeroPos = on; }
    virtual cocos2d::CCNode* getFloaterLayer() const { return m_floaterLayer; }

    void exchangeMap(const std::string& mapName);
    void mapCreateFinished() override;
    void enterGame();
    void showHurtEffect();
    void alertViewCallback(AlertMsg& msg, kAlertBtnType button) override;

    GMapLayer* getMap() const { return m_map; }
    const std::string& getMapName() const { return m_mapName; }
    int getLoadCountdown() const { return m_loadCountdown; }
    int getAlertReason() const { return m_alertReason; }
    bool isAlertShown() const { return m_alertShown; }
    bool isFirstEnter() const { return m_firstEnter; }

    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void update(float dt) override;
    void visit() override;
    void registerWithTouchDispatcher() override;
    void keyBackClicked() override;
    bool ccTouchBegan(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override;
    void ccTouchMoved(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override {}
    void ccTouchEnded(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override;

    void playBgMusic();

private:
    GameScene();

    void loadScene();
    void discardMapConfigs();
    void loadMap(const std::string& mapName);
    void checkTimeout(float dt);
    void checkBgMusicState(float dt);
    void playBgMusicDelay(float dt);
    void offline(cocos2d::CCObject* object);
    void clearPlayerData();
    void showTapMarker(const cocos2d::CCPoint& at);
    void dropTapMarker();

    ControlStick* m_stick = nullptr;  // the main page holds it
    bool m_adjustingHeroPos = false;
    GMapLayer* m_map = nullptr;  // a child while shown
    std::string m_mapName;
    int m_loadCountdown = -1;
    int m_alertReason = kAlertQuit;
    bool m_alertShown = false;
    bool m_firstEnter = true;
    bool m_observingOffline = false;
    cocos2d::CCNode* m_floaterLayer = nullptr;  // a child
    // The marker of the last tap, held: it removes itself when its timeline ends.
    Effect* m_tapMarker = nullptr;
};
