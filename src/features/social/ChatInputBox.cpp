#include "features/social/ChatInputBox.h"

ChatInputBox* ChatInputBox::openedView = nullptr;

ChatInputBox::~ChatInputBox() {
    if (openedView == this) openedView = nullptr;
}

void ChatInputBox::onEnter() {
    CCNode::onEnter();
    openedView = this;
}

void ChatInputBox::onExit() {
    if (openedView == this) openedView = nullptr;
    CCNode::onExit();
}
