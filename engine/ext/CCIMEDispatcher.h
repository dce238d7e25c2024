// The keyboard's notifications on the main thread: every IME delegate is attached from its
// construction to its destruction and hears will-show / did-show / will-hide / did-hide.
#pragma once
#include <string>
#include <vector>

#include "core/CCGeometry.h"

NS_CC_BEGIN

struct CCIMEKeyboardNotificationInfo {
    CCRect begin;     // where the keyboard starts, in GL points
    CCRect end;       // where it ends up
    float duration;   // of its animation, seconds
};

class CCIMEDelegate {
public:
    virtual ~CCIMEDelegate();
    virtual bool attachWithIME();
    virtual bool detachWithIME();

protected:
    friend class CCIMEDispatcher;
    CCIMEDelegate();

    virtual bool canAttachWithIME() { return false; }
    virtual void didAttachWithIME() {}
    virtual bool canDetachWithIME() { return false; }
    virtual void didDetachWithIME() {}
    virtual void insertText(const char* text, int len) {}
    virtual void deleteBackward() {}
    virtual const char* getContentText() { return ""; }

    virtual void keyboardWillShow(CCIMEKeyboardNotificationInfo& info) {}
    virtual void keyboardDidShow(CCIMEKeyboardNotificationInfo& info) {}
    virtual void keyboardWillHide(CCIMEKeyboardNotificationInfo& info) {}
    virtual void keyboardDidHide(CCIMEKeyboardNotificationInfo& info) {}
};

class CCIMEDispatcher {
public:
    static CCIMEDispatcher* sharedDispatcher();

    void dispatchInsertText(const char* text, int len);
    void dispatchDeleteBackward();
    const char* getContentText();
    void dispatchKeyboardWillShow(CCIMEKeyboardNotificationInfo& info);
    void dispatchKeyboardDidShow(CCIMEKeyboardNotificationInfo& info);
    void dispatchKeyboardWillHide(CCIMEKeyboardNotificationInfo& info);
    void dispatchKeyboardDidHide(CCIMEKeyboardNotificationInfo& info);

    // The desktop keyboard: will-show then did-show with the keyboard's final rectangle, and the
    // same for hiding. The begin rectangle is the end one pushed below the screen.
    void showKeyboard(const CCRect& endRect, float duration);
    void hideKeyboard(float duration);
    bool isKeyboardShown() const { return m_keyboardShown; }

    size_t delegateCount() const { return m_delegates.size(); }

protected:
    friend class CCIMEDelegate;
    void addDelegate(CCIMEDelegate* delegate);
    void removeDelegate(CCIMEDelegate* delegate);
    bool attachDelegateWithIME(CCIMEDelegate* delegate);
    bool detachDelegateWithIME(CCIMEDelegate* delegate);

private:
    CCIMEDispatcher() = default;
    template <class Fn>
    void each(Fn&& fn);

    std::vector<CCIMEDelegate*> m_delegates;
    CCIMEDelegate* m_attached = nullptr;
    bool m_keyboardShown = false;
    CCRect m_keyboardRect;
};

NS_CC_END
