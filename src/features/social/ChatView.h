// The chat panel as far as the chat store talks to it: the open panel and its filtered lines.
// The table, tabs and input bar come with the panel's layout.
#pragma once
#include "core/CCLayer.h"

namespace cocos2d {
class CCArray;
}

class ChatView : public cocos2d::CCLayer {
public:
    CREATE_FUNC(ChatView)
    ~ChatView() override;

    static constexpr int kAllChannels = -1;

    // The open panel, or null.
    static ChatView* openedView;

    bool init() override;
    void onEnter() override;
    void onExit() override;

    // The channel shown; kAllChannels shows every saved line.
    int getFilter() const { return m_filter; }
    void setFilter(int channel);
    // Copies the chat store's saved lines of the channel shown.
    void filterMessages();
    // A new saved line at `index` of the store's lines.
    void insertMessage(int index);
    cocos2d::CCArray* getFilteredMessages() { return m_filtered; }

private:
    cocos2d::CCArray* m_filtered = nullptr;  // retained
    int m_filter = kAllChannels;
};
