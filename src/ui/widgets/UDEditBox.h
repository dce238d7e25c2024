// A node holding an edit box made on first need (from a layout file the node's size decides the
// box's), with one delegate told when Return is pressed in it.
#pragma once
#include <string>

#include "ext/CCEditBox.h"
#include "ext/CCStandardLoaders.h"
#include "ui/ccb/CcbObject.h"

class UDEditBoxDelegate {
public:
    virtual ~UDEditBoxDelegate() = default;
    virtual void editBoxReturn(cocos2d::extension::CCEditBox* editBox) = 0;
};

class UDEditBox : public CcbObject<UDEditBox, cocos2d::CCNode>, public cocos2d::extension::CCEditBoxDelegate {
public:
    static constexpr const char* kLoaderName = "UDEditBox";
    static constexpr int kDefaultFontSize = 22;

    ~UDEditBox() override;
    static UDEditBox* createWithContentSize(const cocos2d::CCSize& size);
    bool initWithContentSize(const cocos2d::CCSize& size);

    // Once per box: later calls change nothing.
    void initEditBox(int fontSize, cocos2d::extension::EditBoxInputMode inputMode, int maxLength,
                     const std::string& text);
    cocos2d::extension::CCEditBox* getEditBox();

    void setText(const std::string& text);
    std::string getText() const;
    void setDelegate(UDEditBoxDelegate* delegate) { m_delegate = delegate; }
    UDEditBoxDelegate* getDelegate() const { return m_delegate; }

    void onEnter() override;
    void onExit() override;
    void editBoxReturn(cocos2d::extension::CCEditBox* editBox) override;

private:
    void initDefault();

    cocos2d::extension::CCEditBox* m_editBox = nullptr;
    UDEditBoxDelegate* m_delegate = nullptr;
    bool m_initialised = false;
};

class UDEditBoxLoader : public ccbClassLoader<UDEditBox, UDEditBoxLoader, cocos2d::extension::CCNodeLoader> {};
