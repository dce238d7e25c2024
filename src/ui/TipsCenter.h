// The tip centre: routes short texts to one of six presentations by kind, and holds the table of
// tip strings. Every text presentation is a queue: a new text waits until the one before it has
// had its time.
#pragma once
#include <deque>
#include <string>
#include <vector>

#include "app/Singleton.h"
#include "core/CCNode.h"

namespace cocos2d {
class CCDictionary;
}

namespace tips {
constexpr float kShowSeconds = 2.0f;
constexpr int kClosingStep = 2;  // pixels a frame
constexpr int kClosingEnd = 16;
constexpr int kMaxInstantBubbles = 3;
constexpr int kFullMsgDialogTag = 12;
// A text tip laid out in the tips' font and colours, `width` wide at most.
cocos2d::CCNode* makeText(int width, const std::string& text);
// The tips' background frame sized to `size`.
cocos2d::CCNode* makeBackground(const cocos2d::CCSize& size);
}  // namespace tips

// Kind 0: the broadcast bar near the top; texts pop in, stay 2 s, and the bar closes by
// shrinking from top and bottom when nothing waits.
class TipBoardcast : public cocos2d::CCNode {
public:
    CREATE_FUNC(TipBoardcast)
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void visit() override;
    void addMessage(const std::string& text);

    cocos2d::CCNode* getText() { return m_text; }
    size_t queued() const { return m_queue.size(); }
    bool isClosing() const { return m_closing; }
    int getClosingProgress() const { return m_progress; }

private:
    void showText(const std::string& text);
    void nextStep();
    void dropText();

    cocos2d::CCNode* m_text = nullptr;  // a child
    std::deque<std::string> m_queue;
    bool m_closing = false;
    int m_progress = 0;
};

// Kind 1: the system bar; texts scroll in from the right at 100 units a second, the next one
// following once the previous one's end has cleared 290 units of the right edge.
class TipSystem : public cocos2d::CCNode {
public:
    static constexpr int kBackgroundTag = 100;
    static constexpr float kSpeed = 100;
    static constexpr float kFollowGap = 290;
    CREATE_FUNC(TipSystem)
    ~TipSystem() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void addMessage(const std::string& text);

    cocos2d::CCNode* getText() { return m_text; }
    bool isScrolling() const { return m_scrolling; }
    size_t queued() const { return m_queue.size(); }

private:
    void startText(const std::string& text);
    void setText(cocos2d::CCNode* text);

    cocos2d::CCNode* m_text = nullptr;  // retained
    bool m_scrolling = false;
    std::deque<std::string> m_queue;
};

// Kind 2: up to three bubbles stacked in the middle of the screen, each for 2 s.
class TipInstance : public cocos2d::CCNode {
public:
    static constexpr float kBubbleHeight = 32;
    CREATE_FUNC(TipInstance)
    bool init() override;
    void onExit() override;
    void addMessage(const std::string& text);

    const std::vector<cocos2d::CCNode*>& bubbles() const { return m_bubbles; }
    size_t queued() const { return m_queue.size(); }

private:
    void bubbleDone(cocos2d::CCNode* bubble);

    std::vector<cocos2d::CCNode*> m_bubbles;  // children, oldest first
    std::deque<std::string> m_queue;
    cocos2d::CCPoint m_home;
};

// Kind 3: one bubble at a time for the whole program, below the top of the running scene.
class TipScene : public cocos2d::CCNode {
public:
    static void addMessage(const char* text);
    static bool isShowing();
    static size_t queued();
    // The bubble on screen, or null.
    static TipScene* current();

    void onExit() override;
    void visit() override;
    bool isClosing() const { return m_closing; }

private:
    static TipScene* make(const std::string& text);
    static void showNext();
    void timeUp(float dt);
    void finish();

    bool m_closing = false;
    bool m_finished = false;
    int m_progress = 0;
};

// The hero's attribute changes as rising image numbers, over the hero on the game scene.
class TipRoleAttribute : public cocos2d::CCNode {
public:
    static constexpr float kRise = 100;
    static constexpr float kRiseSeconds = 1.2f;
    static constexpr float kNextSeconds = 0.35f;
    // Without a stage nothing shows; the oldest waiting tips go beyond this many.
    static constexpr size_t kMaxWaiting = 32;

    CREATE_FUNC(TipRoleAttribute)
    ~TipRoleAttribute() override;
    // The image number of an attribute id, or 0 when the attribute has no tip.
    static int imageFor(int attrId);
    // The tip of one change: the attribute's image, then "%+d" of the delta as sprite
    // characters ('g' set for gains, 'r' for losses). Null when the attribute has no tip.
    static cocos2d::CCNode* buildTip(int attrId, int delta);
    void addMessage(const int& attrId, const int& delta);
    void onExit() override;
    size_t queued() const { return m_waiting.size(); }
    bool isShowing() const { return m_showing; }

    // The game scene's floater layer, and where the hero's title is (world points); the tips
    // rise from 20 above it. Null takes the stage away.
    using PointSource = cocos2d::CCPoint (*)();
    static void setStage(cocos2d::CCNode* floaterLayer, PointSource heroTitle);

private:
    void showNext();
    void nextDue();

    std::vector<cocos2d::CCNode*> m_waiting;  // retained
    bool m_showing = false;
};

class TipsCenter : public cocos2d::CCNode, public Utility::Singleton<TipsCenter> {
    friend class Utility::Singleton<TipsCenter>;

public:
    enum Kind {
        kBroadcast = 0,
        kSystem = 1,
        kInstant = 2,
        kScene = 3,
        kAlert = 4,
        kFullMessage = 5,
    };
    ~TipsCenter() override;

    void addMessage(std::string text, int kind);
    std::string getTipString(const std::string& key);

    TipBoardcast* boardcast() { return m_boardcast; }
    TipSystem* system() { return m_system; }
    TipInstance* instant() { return m_instant; }
    TipRoleAttribute* roleAttribute() { return m_roleAttribute; }

private:
    TipsCenter();
    void onStage(cocos2d::CCNode* node);

    cocos2d::CCDictionary* m_tipStrings = nullptr;
    TipBoardcast* m_boardcast = nullptr;
    TipSystem* m_system = nullptr;
    TipInstance* m_instant = nullptr;
    TipRoleAttribute* m_roleAttribute = nullptr;
};
