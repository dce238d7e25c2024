// An edit box over a label: the label shows the text while the player is not editing, the edit
// box's own text only while editing.
#pragma once
#include <string>

#include "core/CCLayer.h"
#include "ext/CCEditBox.h"

namespace cocos2d {
class CCLabelTTF;
}  // namespace cocos2d

class UDEditBoxExp : public cocos2d::CCLayerColor, public cocos2d::extension::CCEditBoxDelegate {
public:
    static constexpr int kEditFontSize = 22;

    ~UDEditBoxExp() override;
    static UDEditBoxExp* create(const cocos2d::CCSize& size, cocos2d::extension::CCScale9Sprite* background, int labelFontSize,
                                const char* fontName);

    std::string getText() const;
    void setText(const std::string& text);
    cocos2d::extension::CCEditBox* getEditBox() { return m_editBox; }
    cocos2d::CCLabelTTF* getLabel() { return m_label; }

    void editBoxEditingDidBegin(cocos2d::extension::CCEditBox* editBox) override;
    void editBoxEditingDidEnd(cocos2d::extension::CCEditBox* editBox) override;
    void editBoxTextChanged(cocos2d::extension::CCEditBox* editBox, const std::string& text) override;
    void editBoxReturn(cocos2d::extension::CCEditBox* editBox) override;

private:
    bool initWith(const cocos2d::CCSize& size, cocos2d::extension::CCScale9Sprite* background, int labelFontSize,
                  const char* fontName);
    void showLabel();

    cocos2d::extension::CCEditBox* m_editBox = nullptr;
    cocos2d::CCLabelTTF* m_label = nullptr;
};
