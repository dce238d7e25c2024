/*
 * Keeps the list of live IME delegates and passes keyboard events on to them. Delegates join and
 * leave the list from their own constructor and destructor. Text input goes to at most one of
 * them, m_attached, whereas the show and hide notifications go to the whole list. showKeyboard()
 * and hideKeyboard() build the rectangles and send the will and did notifications in that order.
 */
#include "ext/CCIMEDispatcher.h"

#include <algorithm>

NS_CC_BEGIN

CCIMEDelegate::CCIMEDelegate() { CCIMEDispatcher::sharedDispatcher()->addDelegate(this); }

CCIMEDelegate::~CCIMEDelegate() { CCIMEDispatcher::sharedDispatcher()->removeDelegate(this); }

bool CCIMEDelegate::attachWithIME() { return CCIMEDispatcher::sharedDispatcher()->attachDelegateWithIME(this); }

bool CCIMEDelegate::detachWithIME() { return CCIMEDispatcher::sharedDispatcher()->detachDelegateWithIME(this); }

CCIMEDispatcher* CCIMEDispatcher::sharedDispatcher() {
    // Never destroyed: delegates unregister from their destructors, even during process exit.
    static CCIMEDispatcher* dispatcher = new CCIMEDispatcher();
    return dispatcher;
}

void CCIMEDispatcher::addDelegate(CCIMEDelegate* delegate) {
    if (delegate && std::find(m_delegates.begin(), m_delegates.end(), delegate) == m_delegates.end())
        m_delegates.push_back(delegate);
}

void CCIMEDispatcher::removeDelegate(CCIMEDelegate* delegate) {
    m_delegates.erase(std::remove(m_delegates.begin(), m_delegates.end(), delegate), m_delegates.end());
    // No didDetachWithIME() here: the call comes from the base destructor, when the derived part
    // of the delegate is already gone.
    if (m_attached == delegate) m_attached = nullptr;
}

// Only a registered delegate can attach, and attaching the current one again succeeds without
// callbacks. The default canAttachWithIME() answers false, so a delegate must override it to
// receive text.
bool CCIMEDispatcher::attachDelegateWithIME(CCIMEDelegate* delegate) {
    if (!delegate || std::find(m_delegates.begin(), m_delegates.end(), delegate) == m_delegates.end()) return false;
    if (m_attached == delegate) return true;
    if (m_attached) {
        // Both sides are asked before anything changes, so a refusal leaves the old delegate
        // attached.
        if (!m_attached->canDetachWithIME() || !delegate->canAttachWithIME()) return false;
        CCIMEDelegate* old = m_attached;
        m_attached = nullptr;
        old->didDetachWithIME();
    } else if (!delegate->canAttachWithIME()) {
        return false;
    }
    m_attached = delegate;
    delegate->didAttachWithIME();
    return true;
}

bool CCIMEDispatcher::detachDelegateWithIME(CCIMEDelegate* delegate) {
    if (!delegate || m_attached != delegate || !delegate->canDetachWithIME()) return false;
    // Cleared before the callback, so the delegate is no longer attached when it hears of it.
    m_attached = nullptr;
    delegate->didDetachWithIME();
    return true;
}

void CCIMEDispatcher::dispatchInsertText(const char* text, int len) {
    if (m_attached && text && len > 0) m_attached->insertText(text, len);
}

void CCIMEDispatcher::dispatchDeleteBackward() {
    if (m_attached) m_attached->deleteBackward();
}

const char* CCIMEDispatcher::getContentText() { return m_attached ? m_attached->getContentText() : ""; }

// Over a snapshot: a delegate may go away (or another arrive) while it is told.
template <class Fn>
void CCIMEDispatcher::each(Fn&& fn) {
    std::vector<CCIMEDelegate*> snapshot = m_delegates;
    // The live list is checked again before each call. With A, B and C in the snapshot, if A's
    // handler destroys B, B is skipped and C is still told. A delegate added meanwhile waits for
    // the next notification.
    for (CCIMEDelegate* d : snapshot)
        if (std::find(m_delegates.begin(), m_delegates.end(), d) != m_delegates.end()) fn(d);
}

void CCIMEDispatcher::dispatchKeyboardWillShow(CCIMEKeyboardNotificationInfo& info) {
    each([&](CCIMEDelegate* d) { d->keyboardWillShow(info); });
}

void CCIMEDispatcher::dispatchKeyboardDidShow(CCIMEKeyboardNotificationInfo& info) {
    each([&](CCIMEDelegate* d) { d->keyboardDidShow(info); });
}

void CCIMEDispatcher::dispatchKeyboardWillHide(CCIMEKeyboardNotificationInfo& info) {
    each([&](CCIMEDelegate* d) { d->keyboardWillHide(info); });
}

void CCIMEDispatcher::dispatchKeyboardDidHide(CCIMEKeyboardNotificationInfo& info) {
    each([&](CCIMEDelegate* d) { d->keyboardDidHide(info); });
}

void CCIMEDispatcher::showKeyboard(const CCRect& endRect, float duration) {
    CCIMEKeyboardNotificationInfo info;
    info.end = endRect;
    // The start is one keyboard height lower: an end of origin (0, 0) and size 320 by 200 begins
    // at (0, -200).
    info.begin = CCRect(endRect.origin.x, endRect.origin.y - endRect.size.height, endRect.size.width,
                        endRect.size.height);
    info.duration = duration;
    // State is set before the notifications, so isKeyboardShown() already answers true inside a
    // handler.
    m_keyboardShown = true;
    m_keyboardRect = endRect;
    dispatchKeyboardWillShow(info);
    dispatchKeyboardDidShow(info);
}

void CCIMEDispatcher::hideKeyboard(float duration) {
    CCIMEKeyboardNotificationInfo info;
    // Reverses the last showKeyboard(): its end rectangle is the start here, and the keyboard
    // leaves downwards by its own height.
    info.begin = m_keyboardRect;
    info.end = CCRect(m_keyboardRect.origin.x, m_keyboardRect.origin.y - m_keyboardRect.size.height,
                      m_keyboardRect.size.width, m_keyboardRect.size.height);
    info.duration = duration;
    m_keyboardShown = false;
    dispatchKeyboardWillHide(info);
    dispatchKeyboardDidHide(info);
}

NS_CC_END
