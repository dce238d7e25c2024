// A private chat window with one partner: a small tag when minimised, the conversation panel when
// maximised. So far opening, the two view states and the window's place in the chat store; the
// conversation list, blinking and the input bar come with the chat panel.
#pragma once
#include <cstdint>
#include <string>

#include "core/CCGeometry.h"
#include "core/CCNode.h"
#include "ext/CCStandardLoaders.h"
#include "ui/ccb/CcbObject.h"

class UDButton;

enum kChatPrivState { kChatPrivMin = 0, kChatPrivMax = 1 };

class ChatPrivate : public ccbClass<ChatPrivate, cocos2d::CCNode> {
public:
    static constexpr const char* kLayoutName = "ChatPrivate";
    static constexpr const char* kLayoutFolder = "ccb/ccb";
    static constexpr int kDefaultChannel = 7;
    // Loaded centred this far above the middle: both the minimised and the maximised place.
    static constexpr float kRaise = 90;

    // The layout read from its file, or null.
    static ChatPrivate* createFromLayout();

    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    cocos2d::SEL_MenuHandler onResolveCCBCCMenuItemSelector(cocos2d::CCObject* pTarget,
                                                            const char* pSelectorName) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;
    void onExit() override;

    // Keeps the partner, shows the name and enters the window in the chat store under the id.
    void initTargetInfo(int32_t id, const std::string& name, int headId);
    void setViewState(int state);
    int getViewState() const { return m_viewState; }
    void minimizeWindow(cocos2d::CCObject* sender = nullptr);
    void closeClicked(cocos2d::CCObject* sender = nullptr);

    int32_t getTargetId() const { return m_targetId; }
    void setTargetId(int32_t id) { m_targetId = id; }
    int getChannelType() const { return m_channelType; }
    void setChannelType(int type) { m_channelType = type; }
    const std::string& getTargetName() const { return m_targetName; }

    // Windows open in the maximised state, over the whole process.
    static int maximisedCount() { return s_maximised; }

    cocos2d::CCNode* getNameLabel() const { return m_name; }
    cocos2d::CCNode* getMaxView() const { return m_maxView; }
    cocos2d::CCNode* getMinView() const { return m_minView; }

private:
    void leaveMaximised();

    cocos2d::CCNode* m_name = nullptr;
    cocos2d::CCNode* m_head = nullptr;
    cocos2d::CCNode* m_maxView = nullptr;
    cocos2d::CCNode* m_minView = nullptr;
    cocos2d::CCNode* m_close = nullptr;
    cocos2d::CCNode* m_minBtn = nullptr;
    int32_t m_targetId = -1;
    std::string m_targetName;
    int m_channelType = kDefaultChannel;
    int m_viewState = -1;  // neither, until first set
    cocos2d::CCPoint m_minPosition;
    cocos2d::CCPoint m_maxPosition;
    static inline int s_maximised = 0;
};

class ChatPrivateLoader : public ccbClassLoader<ChatPrivate, ChatPrivateLoader, cocos2d::extension::CCNodeLoader> {};
