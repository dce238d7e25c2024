// A fixed-size box that shows markup (TagParser) in a vertical scroll view; it scrolls only when
// the text is taller than the box. Loadable from layout files as "UDFormatText".
#pragma once
#include <string>

#include "ext/CCScrollView.h"
#include "ui/ccb/CcbObject.h"

class UDFormatText : public ccbClass<UDFormatText, cocos2d::CCNode> {
public:
    static constexpr int kTouchPriority = -150;

    static UDFormatText* createWithContentSize(const cocos2d::CCSize& size);
    static UDFormatText* createWithText(std::string text, const cocos2d::CCSize& size);
    bool init() override;

    void setText(std::string text, bool stroke, int size);
    const std::string& getText() const { return m_text; }
    // Shows a node of the caller's instead of text, top-aligned.
    void setContainer(cocos2d::CCNode* node);

    cocos2d::CCSize getViewSize() const;
    void setViewSize(const cocos2d::CCSize& size);
    void initHeight(float h);

    int getFontSize() const { return m_fontSize; }
    void setFontSize(int size) { m_fontSize = size; }
    bool getIsDynamicSize_y() const { return m_dynamicHeight; }
    void setIsDynamicSize_y(bool dynamic);
    const cocos2d::CCSize& getMaxSize() const { return m_maxSize; }

    cocos2d::extension::CCScrollView* getScrollView() { return m_scrollView; }

    void setContentSize(const cocos2d::CCSize& size) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;

private:
    void layoutView();
    void showTopAligned(cocos2d::CCNode* node);

    std::string m_text;
    int m_fontSize = 18;
    bool m_dynamicHeight = false;
    bool m_ready = false;
    cocos2d::extension::CCScrollView* m_scrollView = nullptr;
    cocos2d::CCSize m_maxSize;
};

class UDFormatTextLoader : public ccbClassLoader<UDFormatText, UDFormatTextLoader, cocos2d::extension::CCNodeLoader> {};
