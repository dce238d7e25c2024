// The floating chat box of the main screen: the last few public lines in a small list. The main
// page makes it; the box it has on stage is the one the chat store writes to.
#pragma once
#include <vector>

#include "core/CCNode.h"

class TagNode;

class ChatFloatBox : public cocos2d::CCNode {
public:
    CREATE_FUNC(ChatFloatBox)
    ~ChatFloatBox() override;

    static constexpr float kHeight = 100;
    static constexpr size_t kMaxLines = 3;

    // The box on stage, or null.
    static ChatFloatBox* openedView;

    bool init() override;
    void onEnter() override;
    void onExit() override;

    // Width of the list's lines.
    float getCellWidth() const { return m_width - 45; }
    // Takes a laid-out line, dropping the oldest lines that no longer fit.
    void addMessage(TagNode* line);
    const std::vector<TagNode*>& getLines() const { return m_lines; }
    // Opens the chat panel, or closes it when it is open.
    void button_chat(cocos2d::CCObject* sender = nullptr);
    cocos2d::CCNode* getButton() const { return m_button; }

private:
    void clearLines();
    void layoutLines();

    float m_width = 0;
    cocos2d::CCNode* m_list = nullptr;  // a child
    cocos2d::CCNode* m_button = nullptr;  // a child
    std::vector<TagNode*> m_lines;      // children of m_list
};
