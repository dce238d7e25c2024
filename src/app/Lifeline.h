// A window that hands itself to a helper able to outlive it (a number keypad, an input dialog, an
// alert, a tip, a delayed call) carries a Lifeline, and the helper keeps it as a CallerRef. The
// reference reads null once its caller is freed or, for a node, off the screen, so a late press or a
// late timer reaches nobody and sends nothing for a window that has closed.
#pragma once
#include <memory>
#include <type_traits>

#include "core/CCNode.h"

class Lifeline {
public:
    Lifeline() = default;
    // A copy is another object with a life of its own.
    Lifeline(const Lifeline&) {}
    Lifeline& operator=(const Lifeline&) { return *this; }
    virtual ~Lifeline() = default;

    // Made on first use: most nodes never hand themselves over.
    std::weak_ptr<const void> lifeToken() const {
        if (!m_token) m_token = std::make_shared<char>(0);
        return m_token;
    }

private:
    mutable std::shared_ptr<const void> m_token;
};

// T is what the helper calls through (a delegate interface, or CCObject for a member-function
// target); the caller handed over must carry a Lifeline.
template <class T>
class CallerRef {
public:
    CallerRef() = default;
    template <class U>
    CallerRef(U* caller) : m_caller(caller) {  // NOLINT: a hand-over reads as the plain pointer
        static_assert(std::is_base_of_v<Lifeline, U>, "a helper's caller must carry a Lifeline");
        if (!caller) return;
        m_token = static_cast<const Lifeline*>(caller)->lifeToken();
        m_node = dynamic_cast<cocos2d::CCNode*>(caller);
    }
    CallerRef(std::nullptr_t) {}  // NOLINT

    // For a pointer whose class is known only at run time (a record filled in by hand): the
    // reference when the object carries a Lifeline, else an empty one that never answers.
    template <class U>
    static CallerRef found(U* caller) {
        CallerRef ref;
        const auto* life = dynamic_cast<const Lifeline*>(caller);
        if (!life) return ref;
        ref.m_caller = caller;
        ref.m_token = life->lifeToken();
        ref.m_node = dynamic_cast<cocos2d::CCNode*>(caller);
        return ref;
    }

    // The caller while it lives and, for a node, while it is on the screen; else null.
    T* get() const {
        if (!alive()) return nullptr;
        if (m_node && !m_node->isRunning()) return nullptr;
        return m_caller;
    }
    // Not freed, on the screen or not.
    bool alive() const { return m_caller && !m_token.expired(); }
    // The pointer handed over, for comparing only: it may be freed.
    const void* address() const { return m_caller; }
    void reset() { *this = CallerRef(); }

private:
    T* m_caller = nullptr;
    cocos2d::CCNode* m_node = nullptr;
    std::weak_ptr<const void> m_token;
};
