// The service terms window of the registration screen: five paragraphs of rich text under a
// title bar, stacked in one scrolling box inside the shared window frame. Closing it shows the
// registration screen again.
#pragma once
#include <string>

#include "app/Singleton.h"
#include "core/CCNode.h"
#include "ui/UIHandle.h"

class MainWindow;
class UDFormatText;

class ServiceTerms : public cocos2d::CCNode, public UIHandleTouchDelegate, public once_singleton<ServiceTerms> {
public:
    static constexpr const char* kStrings = "ServiceTermsText";
    static constexpr const char* kBoxFrame = "textbox_blue.png";
    static constexpr const char* kBarFrame = "title_01.png";
    static constexpr const char* kBarFont = "font/font_label_bluestroke.fnt";
    static constexpr int kParagraphs = 5;
    static constexpr int kTextTag = 24;
    static constexpr int kParagraphSize = 22;
    static constexpr int kTextSize = 18;
    static constexpr float kTextDelay = 0.1f;
    static constexpr float kBarGap = 30;
    static constexpr float kBarTop = 10;

    static ServiceTerms* create();
    // create, then the text in the box; null when that fails.
    static ServiceTerms* createWithStr(const std::string& text);

    bool init() override;
    // False while the box is not there yet (before setText ran).
    bool initWithStr(const std::string& text);
    void closeClick(cocos2d::CCNode* sender);
    bool ccTouchBegan(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override { return true; }

    MainWindow* getFrame() const { return m_frame; }
    UDFormatText* getTextBox() const { return m_text; }
    // The scroll content built by setText, null before.
    cocos2d::CCNode* getContent() const { return m_content; }

private:
    void setText(float dt);

    MainWindow* m_frame = nullptr;   // a child
    UDFormatText* m_text = nullptr;  // a child of the frame
    cocos2d::CCNode* m_content = nullptr;
};
