// The small vertical menu of labelled buttons that pops up over a window. It reports the chosen row
// by index to its owner and closes on a choice or on a touch elsewhere. The owner is not retained:
// it must outlive the menu or clear the handlers.
#pragma once
#include <string>
#include <vector>

#include "app/Lifeline.h"
#include "core/CCArray.h"
#include "core/CCNode.h"
#include "core/CCTouchDelegateProtocol.h"

typedef void (cocos2d::CCObject::*SEL_PopupChoice)(int);
#define popup_choice_selector(_SELECTOR) (SEL_PopupChoice)(&_SELECTOR)

class popup_menu : public cocos2d::CCNode, public cocos2d::CCTargetedTouchDelegate {
public:
    static constexpr float kSideMargin = 38;
    static constexpr float kRowGap = 15;
    static constexpr float kEndMargin = 21;
    static constexpr float kTopMargin = 18;

    CREATE_FUNC(popup_menu)
    using cocos2d::CCNode::init;

    // Builds one row per title (an array of CCString).
    bool init(cocos2d::CCArray* titles);
    bool init_with_string_vec(std::vector<std::string>& titles);
    // The owner is held by a reference that can tell: once it has closed, a choice reaches nobody.
    template <class T>
    void set_target(T* owner, SEL_PopupChoice choice, cocos2d::SEL_CallFunc close) {
        m_owner = CallerRef<cocos2d::CCObject>(owner);
        m_choice = choice;
        m_close = close;
    }
    void addCloseButton();
    void closeView();

    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;

    const std::string& get_default_bg() const { return m_defaultBg; }
    void set_default_bg(const std::string& frame) { m_defaultBg = frame; }
    const std::string& get_default_but() const { return m_defaultBut; }
    void set_default_but(const std::string& frame) { m_defaultBut = frame; }
    int get_touch_priority() const { return m_touchPriority; }
    void set_touch_priority(int priority) { m_touchPriority = priority; }
    bool get_auto_other_close() const { return m_autoOtherClose; }
    void set_auto_other_close(bool on) { m_autoOtherClose = on; }
    bool get_auto_button_close() const { return m_autoButtonClose; }
    void set_auto_button_close(bool on) { m_autoButtonClose = on; }
    bool get_use_bmfont() const { return m_useBmfont; }
    void set_use_bmfont(bool on) { m_useBmfont = on; }
    const std::string& getFntFile() const { return m_fntFile; }
    void setFntFile(const std::string& file) { m_fntFile = file; }
    bool get_auto_size() const { return m_autoSize; }
    void set_auto_size(bool on) { m_autoSize = on; }

private:
    void onRow(cocos2d::CCObject* sender);

    std::string m_defaultBg = "tips_panel.png";
    std::string m_defaultBut = "common_button_normal.png";
    int m_touchPriority = -128;
    bool m_autoOtherClose = true;
    bool m_autoButtonClose = true;
    bool m_useBmfont = true;
    std::string m_fntFile = "font/font_button.fnt";
    bool m_autoSize = false;
    CallerRef<cocos2d::CCObject> m_owner;
    SEL_PopupChoice m_choice = nullptr;
    cocos2d::SEL_CallFunc m_close = nullptr;
    bool m_registered = false;
};
