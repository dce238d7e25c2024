// What the player sees of a tutorial step: the screen dimmed but for a hole around the control to
// use, a frame shrinking onto the hole, a pointing finger with a pulsing ring, and the guide
// character talking. GuideView is the one full-screen node holding them and routing touches.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "app/Singleton.h"
#include "core/CCLayer.h"
#include "core/CCNode.h"
#include "core/CCTouchDelegateProtocol.h"
#include "features/quests/NewGuideManager.h"
#include "gfx/CCSprite.h"

class GuideTalk;

// The yellow outline of its content rectangle.
class LineBox : public cocos2d::CCNode {
public:
    static LineBox* create();
    void draw() override;
};

// The ring growing and fading under the finger, a new one every 0.4 s.
class Ripple : public cocos2d::CCNode {
public:
    static constexpr float kInterval = 0.4f;
    static constexpr const char* kRingFrame = "guangquan.png";
    static Ripple* create();
    void onEnter() override;
    void onExit() override;
    void addRipple(float seconds);
};

// The pointing finger, anchored and turned by its direction (0 to 3).
class GuideArrow : public cocos2d::CCSprite {
public:
    static constexpr const char* kFirstFrame = "shouzhi-1.png";
    static constexpr const char* kSecondFrame = "shouzhi-2.png";
    static constexpr float kFrameTime = 0.4f;
    static GuideArrow* create(GuideArrowDir dir);
    void onEnter() override;
    GuideArrowDir getDir() const { return m_dir; }

private:
    bool initWithDir(GuideArrowDir dir);
    GuideArrowDir m_dir = 0;
};

// The mask, frame and finger of one step.
class GuideShader : public cocos2d::CCLayer {
public:
    static constexpr int kPanelCount = 4;
    static constexpr uint8_t kPanelOpacity = 150;
    static constexpr float kLineBoxSize = 600;
    static constexpr float kLineBoxTime = 0.5f;

    static GuideShader* create(const cocos2d::CCRect& rect, GuideType type, GuideArrowDir dir,
                               const cocos2d::CCPoint& anchor);
    void onEnter() override;

    void addShader();
    void hideShader();
    // The dimming exists and is visible.
    bool isShader() const;
    const cocos2d::CCRect& getRect() const { return m_rect; }
    cocos2d::CCNode* getShaderNode() const { return m_shader; }
    GuideArrow* getArrow() const { return m_arrow; }

private:
    bool initWith(const cocos2d::CCRect& rect, GuideType type, GuideArrowDir dir, const cocos2d::CCPoint& anchor);
    cocos2d::CCRect m_rect;
    cocos2d::CCNode* m_shader = nullptr;  // child; made on first use
    GuideArrow* m_arrow = nullptr;        // child
};

class GuideView : public cocos2d::CCNode, public cocos2d::CCTargetedTouchDelegate, public once_singleton<GuideView> {
public:
    static constexpr int kTouchPriority = -149;
    static constexpr int kTalkZOrder = 1;
    // The talk goes to the side away from the target.
    static inline const cocos2d::CCPoint kTalkRight{750, 150};
    static inline const cocos2d::CCPoint kTalkLeft{250, 150};

    // The open view, or null. A closed view may live on until the frame's pool lets it go; it no
    // longer counts.
    static GuideView* existing() {
        GuideView* view = once_singleton<GuideView>::singleton;
        return view && view->getParent() ? view : nullptr;
    }

    // Full-screen, on the game scene (the running scene when no game scene is open).
    static GuideView* create();
    static GuideView* createWithData(const std::vector<std::string>& lines, cocos2d::CCNode* node, GuideType type,
                                     GuideArrowDir dir, const cocos2d::CCPoint& anchor);
    static GuideView* createWithData(const std::vector<std::string>& lines, const cocos2d::CCRect& rect,
                                     GuideType type, GuideArrowDir dir, const cocos2d::CCPoint& anchor);
    // False for a missing node.
    bool initWithData(const std::vector<std::string>& lines, cocos2d::CCNode* node, GuideType type, GuideArrowDir dir,
                      const cocos2d::CCPoint& anchor);
    bool initWithData(const std::vector<std::string>& lines, const cocos2d::CCRect& rect, GuideType type,
                      GuideArrowDir dir, const cocos2d::CCPoint& anchor);
    void addTalker(const std::vector<std::string>& lines, const cocos2d::CCPoint& point);
    void closeView();

    // The node's drawn box on screen: its scale and its ancestors' up to the window root, whose own
    // scale is left out.
    static cocos2d::CCRect targetRectOf(cocos2d::CCNode* node);

    GuideShader* getShader() const { return m_shader; }
    GuideTalk* getTalk() const { return m_talk; }

    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override;

    bool init() override;

private:
    GuideShader* m_shader = nullptr;  // child
    GuideTalk* m_talk = nullptr;      // child
};
