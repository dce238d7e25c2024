// The map loading screen: a full-screen picture with a bar and a percentage over the game scene
// while a map loads. The progress is one process-wide percentage that the game scene raises in
// steps; the bar also creeps forward on its own over an estimate, so the screen never looks
// frozen. At a map change the screen starts the change itself on its first drawing.
#pragma once
#include <string>

#include "core/CCLayer.h"
#include "core/CCTouchDelegateProtocol.h"
#include "ext/CCStandardLoaders.h"
#include "gfx/CCSprite.h"
#include "ui/ccb/CcbObject.h"

namespace cocos2d {
class CCLabelTTF;
class CCParticleSystemQuad;
}  // namespace cocos2d

// The bar: a sprite with a particle dot that runs along it; left of the dot is drawn.
class LoadingBar : public cocos2d::CCSprite {
public:
    static constexpr const char* kDotFile = "data/particle/loadDot.plist";

    // Null when the frame is missing.
    static LoadingBar* createWithSpriteFrameName(const char* frameName);

    // Moves the dot to that percentage of the bar, only forwards.
    void setRatio(int percent);
    int getRatio() const;
    // The dot runs across the whole bar in that time.
    void run(float seconds);
    bool isRunning() const { return m_running; }
    float getDotX() const { return m_dotX; }

    void update(float dt) override;
    void visit() override;

private:
    bool initBar();
    void placeDot(float x);

    cocos2d::CCParticleSystemQuad* m_dot = nullptr;  // a child, may be missing
    float m_dotX = 0;
    float m_speed = 0;  // points per second while running
    bool m_running = false;
};

class LoadingLayer : public ccbClass<LoadingLayer, cocos2d::CCLayer> {
public:
    static constexpr const char* kClassName = "LoadingLayer";
    static constexpr const char* kFolder = "ccb/ccb";
    static constexpr const char* kPictureFile = "loading/loading_0.jpg";
    static constexpr const char* kBarFrame = "loading_jindu_line.png";
    static constexpr const char* kResourceFile = "loadingBar";
    static constexpr int kTouchPriority = -147;
    static constexpr int kSceneTag = 4;
    static constexpr int kSceneZOrder = 10;
    static constexpr int kGameLayerTag = 2;
    static constexpr float kDesignWidth = 960;
    static constexpr float kRemoveDelay = 0.1f;
    static constexpr float kLabelFontSize = 20;
    // Tags of the layout's children.
    static constexpr int kTopBandTag = 0;
    static constexpr int kBottomBandTag = 1;
    static constexpr int kTopMarkTag = 3;
    static constexpr int kBottomMarkTag = 4;
    static constexpr int kBarHolderTag = 5;

    ~LoadingLayer() override;
    bool init() override;

    virtual const std::string& getMapName() const { return m_mapName; }
    virtual void setMapName(const std::string& name) { m_mapName = name; }
    virtual float getEstimate() const { return m_estimate; }
    virtual void setEstimate(float seconds) { m_estimate = seconds; }

    // Raises the shared progress; anything that would pass 99 makes it 100.
    static void increase(int n);
    static int getCurPercent() { return _curPercent; }

    // Puts the screen on the game scene (the running scene's child with tag 2).
    void show();
    // Starts the map change behind the screen.
    void changeMap();

    LoadingBar* getBar() const { return m_bar; }
    cocos2d::CCLabelTTF* getLoadValue() const { return m_loadValue; }
    cocos2d::CCSprite* getPicture() const { return m_picture; }
    int getShownPercent() const { return m_shownPercent; }

    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;
    void onEnter() override;
    void onExit() override;
    void visit() override;
    bool ccTouchBegan(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override { return true; }

private:
    void removeSelf();

    static inline int _curPercent = 0;

    std::string m_mapName;
    float m_estimate = 0;
    cocos2d::CCLabelTTF* m_loadValue = nullptr;
    LoadingBar* m_bar = nullptr;
    cocos2d::CCSprite* m_picture = nullptr;
    std::string m_pictureName;
    int m_shownPercent = 0;
    bool m_changePending = false;
    bool m_touchRegistered = false;
};

class LoadingLayerLoader
    : public ccbClassLoader<LoadingLayer, LoadingLayerLoader, cocos2d::extension::CCLayerLoader> {};
