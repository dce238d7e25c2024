// A private chat window with one partner: a small tag when minimised, the conversation panel when
// maximised. So far opening, the two view states, the window's place in the chat store, the
// conversation's bubbles and blinking; the scrolling list, dragging and the input bar come with
// the chat panel.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/CCGeometry.h"
#include "core/CCNode.h"
#include "ext/CCStandardLoaders.h"
#include "ui/UIHandle.h"
#include "ui/ccb/CcbObject.h"

class ChatBubble;
class TagNode;
class TouchableLabel;
class UDButton;

enum kChatPrivState { kChatPrivMin = 0, kChatPrivMax = 1 };

class ChatPrivate : public ccbClass<ChatPrivate, cocos2d::CCNode>, public UIHandleTouchDelegate {
public:
    static constexpr const char* kLayoutName = "ChatPrivate";
    static constexpr const char* kLayoutFolder = "ccb/ccb";
    static constexpr int kDefaultChannel = 7;
    // The system channel: its windows have no player menu.
    static constexpr int kSystemChannel = 9;
    static constexpr int kPlayerMenuTag = 10;
    // The partner's head picture inside "_head".
    static constexpr int kHeadPictureTag = 1;
    // Loaded centred this far above the middle: both the minimised and the maximised place.
    static constexpr float kRaise = 90;
    static constexpr float kShineInterval = 0.3f;
    // The store keeps ten lines per partner; a long-open window keeps a few screens of them.
    static constexpr size_t kMaxShownLines = 30;
    // The band at the top of the maximised panel that drags the window.
    static constexpr float kTitleBandY = 405;
    // The input bar a maximised window opens on the window root.
    static constexpr int kInputBarTag = 1;
    static constexpr int kInputBarZOrder = -1;

    // The layout read from its file, or null.
    static ChatPrivate* createFromLayout();

    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    cocos2d::SEL_MenuHandler onResolveCCBCCMenuItemSelector(cocos2d::CCObject* pTarget,
                                                            const char* pSelectorName) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;
    void onEnter() override;
    void onExit() override;

    bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    void ccTouchMoved(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    void ccTouchEnded(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    // Hides the main page's lower views (floating chat box, joystick) and an open main menu, or
    // shows them again.
    static void hideDownsideViews(bool hide);

    // Keeps the partner, shows the name, enters the window in the chat store under the id and
    // replays the partner's stored lines.
    void initTargetInfo(int32_t id, const std::string& name, int headId);
    // A laid-out line in a bubble: left when the partner wrote it, right for the hero.
    void addMessage(TagNode* line, bool fromPartner);
    const std::vector<ChatBubble*>& getMessages() const { return m_messages; }
    // The name blinks while the window is minimised with unread lines.
    void beginShine();
    void stopShine();
    bool isShining() const { return m_shining; }
    void setViewState(int state);
    int getViewState() const { return m_viewState; }
    void minimizeWindow(cocos2d::CCObject* sender = nullptr);
    void closeClicked(cocos2d::CCObject* sender = nullptr);
    // The partner's player menu under the name (not for the system channel's windows).
    void titleBtnClicked(cocos2d::CCObject* sender = nullptr);
    // Only item links act in a private window.
    void touchableLabelTouched(TouchableLabel* label);

    int32_t getTargetId() const { return m_targetId; }
    void setTargetId(int32_t id) { m_targetId = id; }
    int getChannelType() const { return m_channelType; }
    void setChannelType(int type) { m_channelType = type; }
    const std::string& getTargetName() const { return m_targetName; }

    // Windows open in the maximised state, over the whole process.
    static int maximisedCount() { return s_maximised; }

    cocos2d::CCNode* getNameLabel() const { return m_name; }
    cocos2d::CCNode* getMaxView() const { return m_maxView; }
    cocos2d::CCNode* getHead() const { return m_head; }
    cocos2d::CCNode* getMinView() const { return m_minView; }

    const cocos2d::CCPoint& getMinPosition() const { return m_minPosition; }
    const cocos2d::CCPoint& getMaxPosition() const { return m_maxPosition; }

private:
    void leaveMaximised();
    void openInputBar();
    void showHead(int headId);
    void takeFocus();
    void recolourName(cocos2d::CCObject* object);
    void shine(float dt);
    void layoutMessages();

    cocos2d::CCNode* m_name = nullptr;
    cocos2d::CCNode* m_head = nullptr;
    cocos2d::CCNode* m_maxView = nullptr;
    cocos2d::CCNode* m_minView = nullptr;
    cocos2d::CCNode* m_close = nullptr;
    cocos2d::CCNode* m_minBtn = nullptr;
    cocos2d::CCNode* m_maxNameBg = nullptr;
    cocos2d::CCNode* m_titleBtn = nullptr;
    int32_t m_targetId = -1;
    std::string m_targetName;
    int m_channelType = kDefaultChannel;
    int m_viewState = -1;  // neither, until first set
    cocos2d::CCPoint m_minPosition;
    cocos2d::CCPoint m_maxPosition;
    cocos2d::CCNode* m_list = nullptr;  // a child holding the bubbles
    std::vector<ChatBubble*> m_messages;  // children of m_list
    bool m_shining = false;
    bool m_dimmed = false;
    bool m_touchMoved = false;
    bool m_dragging = false;
    bool m_touchDone = false;
    static inline int s_maximised = 0;
};

class ChatPrivateLoader : public ccbClassLoader<ChatPrivate, ChatPrivateLoader, cocos2d::extension::CCNodeLoader> {};
