// The chat store: every chat line passes through here. It keeps the laid-out public lines for
// the chat panel, the recent private lines per partner, the open private windows and the send
// state of the input bar, and routes each line to the panel, the floating box, a private window
// and a bubble over the speaker's head.
#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>

#include "app/Singleton.h"
#include "core/CCDictionary.h"
#include "core/ccTypes.h"
#include "net/messages/SocialMessages.h"

namespace cocos2d {
class CCArray;
}

class ChatBubble;
class RoleBase;
class TagNode;

enum kChatState { kChatPublic = 0, kChatPrivate7 = 1, kChatPrivate9 = 2 };

class ChatManager : public cocos2d::CCObject, public Utility::Singleton<ChatManager> {
    friend class Utility::Singleton<ChatManager>;

public:
    static constexpr unsigned kMaxSavedLines = 50;
    static constexpr size_t kMaxPrivateLines = 10;
    static constexpr int kMaxChannel = 9;
    static constexpr int kPanelWidth = 795;
    static constexpr int kBubbleWidth = 250;
    static constexpr int kPrivateWidth = 300;
    static constexpr float kHeadBubbleSeconds = 5;
    static constexpr int kFloatBoxTextSize = 18;
    // One refusal per partner in this time, so two refusing players cannot answer each other forever.
    static constexpr int64_t kRefusalGapMillis = 60 * 1000;
    static constexpr int kPrivateTextTag = 0;
    static constexpr int kPrivateVoiceTag = 1;
    static constexpr const char* kRefuseTextKey = "refusePrivateChat";

    // Who speaks on the map: the roles install how a player id finds its role (null when the
    // player is not on the map) and how a bubble reaches a role's head title.
    using RoleFinder = std::function<RoleBase*(int32_t playerId)>;
    using HeadBubbleSink = std::function<void(RoleBase*, ChatBubble*)>;
    static void setRoleFinder(RoleFinder finder);
    static void setHeadBubbleSink(HeadBubbleSink sink);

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

    // A line received or just typed: played, stored and shown by its channel.
    void showMessage(ChatMsg& msg);
    // The markup of a public line; `forFloatBox` gives the short voice form of the floating box.
    static std::string makeString(const ChatMsg& msg, bool forFloatBox);
    // Colour of typed text on the channels 0 to 4 of the input bar; white otherwise.
    static cocos2d::ccColor3B getColor(int8_t channel);
    // A bubble with the markup over the role's head, gone after `seconds` (never for 0). The bubble
    // is returned (autoreleased) whether or not a role took it.
    ChatBubble* showMsgOnRoleHead(RoleBase* role, const std::string& markup, float seconds);
    // Makes the frontmost maximised private window the one in focus.
    void focusOnFrontChatPrivateView();
    // The partner's private lines, oldest first; null when there are none.
    const std::deque<ChatMsg>* loadSavedPrivateMsg(int32_t partnerId) const;
    // Leaving the game scene: the lines go, the windows and the send state stay.
    void clearMessages();

    // The laid-out public lines, oldest first; each node's tag is its channel.
    cocos2d::CCArray* getSavedMessages() { return m_savedMessages; }

    // A voice broadcast as a chat line (chat mode 1).
    static ChatMsg fromVoice(const VoiceMessage& voice);
    // Received content keeps only what an input bar composes: text runs, face pictures and item
    // links, rebuilt so that no text of it can open a tag. Name links, voice marks and any other
    // tag are dropped: the client makes those itself from the server's fields.
    static std::string sanitizeContent(const std::string& content);
    // A private line laid out for a private window; null for an unknown chat mode.
    static TagNode* makePrivateLine(const ChatMsg& msg);
    static bool isHero(int32_t playerId);

private:
    ChatManager();

    void showPublic(const ChatMsg& msg);
    void showPrivate(const ChatMsg& msg);
    void answerRefusal(const ChatMsg& msg);
    void showHeadBubble(const ChatMsg& msg);

    cocos2d::CCDictionary* m_privates = nullptr;       // retained
    cocos2d::CCArray* m_savedMessages = nullptr;       // retained
    std::map<int32_t, std::deque<ChatMsg>> m_mPrivateMsgs;
    std::map<int32_t, int64_t> m_lastRefusal;          // partner -> time of the last refusal sent
    int32_t m_curTargetId = -1;
    int m_chatState = kChatPublic;
    int m_sendChannelType = 0;
};
