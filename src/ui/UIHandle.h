// The one node under which every in-game window, panel, prompt and overlay is placed. Callers hand
// it a window with a tag, a z-order and a kind; it decides what closes, hides or dims, where half
// panels go, and which node receives a touch (its own depth-first routing at priority -146).
#pragma once
#include <map>

#include "app/Singleton.h"
#include "core/CCArray.h"
#include "core/CCNode.h"
#include "core/CCTouchDelegateProtocol.h"

// Asked whether a touch that `node` accepted ends the search for further targets.
class UIHandleDelegate {
public:
    virtual ~UIHandleDelegate() = default;
    // True unless the node is a scroll view, so a scroll view lets a window below take the touch too.
    virtual bool willSwallowTouchForTarget(cocos2d::CCNode* node);
};

// What windows and widgets derive from to get touches from the window root.
class UIHandleTouchDelegate : public UIHandleDelegate, public cocos2d::CCTargetedTouchDelegate {};

// How the views above the toolkit follow the full-screen windows. An unset call does nothing.
struct UIHandleCompanions {
    void (*showMainPage)(bool visible) = nullptr;  // the main page, hidden under full-screen windows
    void (*showMenuBar)(bool visible) = nullptr;   // the main menu's lower bar
    void (*showChatInput)(bool visible) = nullptr;
    void (*closeChatInput)() = nullptr;
};

class UIHandle : public cocos2d::CCNode,
                 public cocos2d::CCTargetedTouchDelegate,
                 public Utility::Singleton<UIHandle> {
public:
    enum kChildType {
        kChildNormal = 0,
        kChildKeep = 1,       // hidden while shading is up, never closed by closeViews
        kChildResident = 2,   // never closed by closeViews
        kChildHalfPanel = 3,  // placed by the half-panel rule
        kChildSecondary = 4,  // also closed by closeViews(true)
        kChildExclusive = 6,  // closeViews() first
    };
    static constexpr int kTouchPriority = -146;
    static constexpr int kShaderTag = -1;
    static constexpr int kShaderZOrder = -1;

    // The HUD and the chat input box live above the toolkit: each installs, when it first comes up,
    // how it follows the full-screen windows (UIHandleCompanions).
    static inline UIHandleCompanions companions;

    UIHandle();
    ~UIHandle() override;

    void setVisible(bool visible) override;
    // The two-argument form takes a tag, not a z-order: the node keeps its own z-order. Every
    // form is a kind-0 add.
    void addChild(cocos2d::CCNode* node) override;
    void addChild(cocos2d::CCNode* node, int tag) override;
    void addChild(cocos2d::CCNode* node, int zOrder, int tag) override;
    void addChild(cocos2d::CCNode* node, int tag, int kind, int zOrder);
    void addChildAtCenter(cocos2d::CCNode* node, int tag, int kind, int zOrder);
    void addChildWithShader(cocos2d::CCNode* node, int tag, int zOrder, bool animate, int kind, bool hideMain);
    void addChildWithShader(cocos2d::CCNode* node);

    void removeChild(cocos2d::CCNode* node) override;
    void removeChild(cocos2d::CCNode* node, bool cleanup) override;
    void removeChildByTag(int tag) override;
    void removeChildByTag(int tag, bool cleanup) override;
    void removeAllChildren() override;
    // Forgets the lists, slots and shading without removing any node.
    void clear();

    void closeViews();
    void closeViews(bool onlySecondary);
    void closeViews(cocos2d::CCNode* keep, bool onlySecondary);
    // Bound straight to close buttons (as a menu or control callback with the root as target).
    void closeViews(cocos2d::CCObject* sender) { closeViews(); }
    // The window-closing sound ("open_ui"), then closeViews(); also bound straight to buttons.
    void closeViewsWithSoundEffect();
    // Closes the chat input box when it is open.
    void closeChatInput();
    void closeViewsWithSoundEffect(cocos2d::CCObject* sender) { closeViewsWithSoundEffect(); }

    void putHalfPanelOn(cocos2d::CCNode* node, int side);
    void addHalfPanel(cocos2d::CCNode* node);

    void onEnter() override;
    void onExit() override;

    bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    void ccTouchMoved(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    void ccTouchEnded(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    // A cancelled touch is ended for its targets too, so no press stays held.
    void ccTouchCancelled(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;

    // Depth-first search for the nodes that take a touch that began; appends them to the
    // touch's targets. True ends the search.
    bool checkTouchForChildren(cocos2d::CCNode* node, cocos2d::CCTouch* touch, cocos2d::CCEvent* event);
    bool handleUDCutNode(cocos2d::CCNode* node, cocos2d::CCTouch* touch);
    bool handleLayer(cocos2d::CCNode* node);
    bool handleScrollView(cocos2d::CCNode* node, cocos2d::CCTouch* touch);

    // Read-back for callers and tests.
    cocos2d::CCArray* getKeepViews() { return m_keepViews; }
    cocos2d::CCArray* getResidentViews() { return m_residentViews; }
    cocos2d::CCArray* getSecondaryViews() { return m_secondaryViews; }
    cocos2d::CCNode* getHalfLeft() { return m_halfLeft; }
    cocos2d::CCNode* getHalfCenter() { return m_halfCenter; }
    cocos2d::CCNode* getHalfRight() { return m_halfRight; }
    const cocos2d::CCPoint& getHalfLeftPos() const { return m_halfLeftPos; }
    const cocos2d::CCPoint& getHalfCenterPos() const { return m_halfCenterPos; }
    const cocos2d::CCPoint& getHalfRightPos() const { return m_halfRightPos; }
    bool getReplaceRightNext() const { return m_replaceRightNext; }
    cocos2d::CCNode* getShaderLayer() { return m_shaderLayer; }
    // The nodes that took the touch (by finger), or null when it has none.
    cocos2d::CCArray* getTouchTargets(cocos2d::CCTouch* touch);

private:
    // Targets are kept per finger, so a second finger does not drop the first one's targets.
    cocos2d::CCArray* targetsFor(cocos2d::CCTouch* touch, bool create);
    void dropTargets(cocos2d::CCTouch* touch);
    void finishTouch(cocos2d::CCTouch* touch, cocos2d::CCEvent* event, bool cancelled);
    // While the tutorial guide runs, moves are not routed.
    static bool isGuideRunning();
    cocos2d::CCNode* topLevelWindowOf(cocos2d::CCNode* node);
    bool askAncestors(cocos2d::CCNode* node);
    void showMain(bool visible);
    void restoreAfterShading();
    void setSlotsFree(cocos2d::CCNode* node);
    void placeHalf(cocos2d::CCNode* node, int side);

    std::map<int, cocos2d::CCArray*> m_touchTargets;  // retained arrays
    cocos2d::CCArray* m_keepViews;
    cocos2d::CCArray* m_residentViews;
    cocos2d::CCArray* m_secondaryViews;
    cocos2d::CCNode* m_halfLeft = nullptr;
    cocos2d::CCNode* m_halfCenter = nullptr;
    cocos2d::CCNode* m_halfRight = nullptr;
    cocos2d::CCPoint m_halfLeftPos;
    cocos2d::CCPoint m_halfCenterPos;
    cocos2d::CCPoint m_halfRightPos;
    bool m_replaceRightNext = false;
    cocos2d::CCNode* m_shaderLayer = nullptr;
};
