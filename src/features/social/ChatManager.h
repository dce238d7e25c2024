// The chat store, so far as the private windows need it: the open private windows by partner id,
// the partner in focus, the chat state and the public channel last chosen. The saved lines come
// with the chat panel.
#pragma once
#include <cstdint>

#include "app/Singleton.h"
#include "core/CCDictionary.h"

enum kChatState { kChatPublic = 0, kChatPrivate7 = 1, kChatPrivate9 = 2 };

class ChatManager : public cocos2d::CCObject, public Utility::Singleton<ChatManager> {
    friend class Utility::Singleton<ChatManager>;

public:
    ~ChatManager() override;

    // Partner id -> open ChatPrivate window.
    virtual cocos2d::CCDictionary* getPrivates() { return m_privates; }
    virtual void setPrivates(cocos2d::CCDictionary* privates);
    virtual int32_t getCurTargetId() { return m_curTargetId; }
    virtual void setCurTargetId(int32_t id) { m_curTargetId = id; }
    virtual int getChatState() { return m_chatState; }
    virtual void setChatState(int state) { m_chatState = state; }
    virtual int getSendChannelType() { return m_sendChannelType; }
    virtual void setSendChannelType(int type) { m_sendChannelType = type; }

private:
    ChatManager();

    cocos2d::CCDictionary* m_privates = nullptr;  // retained
    int32_t m_curTargetId = -1;
    int m_chatState = kChatPublic;
    int m_sendChannelType = 0;
};
