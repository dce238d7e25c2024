// The chat input bar. So far only what the window root needs: the open bar, which modal windows
// hide and closing them shows again. Its input field and sending come with the chat itself.
#pragma once
#include "core/CCNode.h"

class ChatInputBox : public cocos2d::CCNode {
public:
    CREATE_FUNC(ChatInputBox)
    ~ChatInputBox() override;

    // The open bar (on stage), or null.
    static ChatInputBox* openedView;

    void onEnter() override;
    void onExit() override;
};
