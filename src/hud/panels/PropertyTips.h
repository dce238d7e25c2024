// The rich-text tip bubble of the character panels: fades in, holds, fades out; any touch while
// it shows fades it away. One bubble per panel, moved and refilled for the next tip.
#pragma once
#include <memory>
#include <string>

#include "core/CCNode.h"
#include "core/CCTouchDelegateProtocol.h"

namespace cocos2d::extension {
class CCScale9Sprite;
}  // namespace cocos2d::extension
class TagNode;
class TagParser;

class PropertyTips : public cocos2d::CCNode, public cocos2d::CCTargetedTouchDelegate {
public:
    static constexpr float kMinHeight = 91;
    static constexpr int kTextSize = 20;

    static PropertyTips* create(const cocos2d::CCSize& size, const char* bgFrame, const std::string& text,
                                int holdSeconds, float fadeSeconds);
    ~PropertyTips() override;
    // The panels' one bubble: moved and refilled while open, otherwise made (369 x 91 on
    // "tips_panel.png", 5 s hold, 0.2 s fades) and added to the page.
    static void showOn(cocos2d::CCNode* page, PropertyTips*& open, const std::string& text, const cocos2d::CCPoint& point);

    void showTips();
    void updateTips(const std::string& text);
    void hideTips();

    cocos2d::extension::CCScale9Sprite* getbgSprite() { return m_bgSprite; }
    TagParser* gettagParser() { return m_tagParser.get(); }
    TagNode* gettagNode() { return m_tagNode; }

    void onEnter() override;
    bool ccTouchBegan(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override;

private:
    bool initTips(const cocos2d::CCSize& size, const char* bgFrame, const std::string& text, int holdSeconds,
                  float fadeSeconds);
    // Builds the text node and sizes the bubble to it, never lower than minHeight.
    void layoutText(const std::string& text, float minHeight);
    void dropText();
    void hidden();

    cocos2d::extension::CCScale9Sprite* m_bgSprite = nullptr;  // a child
    std::unique_ptr<TagParser> m_tagParser;
    TagNode* m_tagNode = nullptr;  // a child of the background
    int m_holdSeconds = 0;
    float m_fadeSeconds = 0;
};
