// One lazily created instance per class. Utility::Singleton<X> owns its instance and drops it at
// process exit (or when DestoryInstance is called, e.g. between test cases); once_singleton<T> only
// remembers the most recently constructed T, for windows reached through a class-wide pointer.
#pragma once
#include <cstdlib>
#include <type_traits>

#include "core/CCObject.h"

namespace Utility {

template <class X>
class Singleton {
public:
    static X* Instance() {
        if (!s_instance) {
            // A class may set the pointer itself in its constructor; both ways end up the same.
            X* made = new X();
            if (!s_instance) s_instance = made;
            registerExit();
        }
        return s_instance;
    }
    static X* shared() { return Instance(); }
    // The instance when one exists; never creates it.
    static X* existing() { return s_instance; }

    static void DestoryInstance() {
        X* instance = s_instance;
        if (!instance) return;
        s_instance = nullptr;
        // Engine objects may still be held by a parent node; they go when the last holder lets go.
        if constexpr (std::is_base_of_v<cocos2d::CCObject, X>) {
            instance->release();
        } else {
            delete instance;
        }
    }

protected:
    Singleton() = default;
    virtual ~Singleton() {
        Singleton* mine = s_instance;  // an upcast: the X part is already gone here
        if (mine == this) s_instance = nullptr;
    }
    // For classes that set the pointer from their own constructor.
    static void setInstance(X* instance) {
        s_instance = instance;
        registerExit();
    }

private:
    static void registerExit() {
        static bool registered = false;
        if (!registered) {
            registered = true;
            std::atexit(&Singleton::DestoryInstance);
        }
    }
    static inline X* s_instance = nullptr;
};

}  // namespace Utility

template <class T>
class once_singleton {
    static inline once_singleton* s_last = nullptr;

public:
    // Reads as a T*: the most recently constructed T that still exists, or null. Kept as the base
    // pointer and turned into a T* only when read, when the T is whole.
    struct Pointer {
        operator T*() const { return s_last ? static_cast<T*>(s_last) : nullptr; }
        T* operator->() const { return *this; }
    };
    static inline Pointer singleton;

protected:
    once_singleton() { s_last = this; }
    ~once_singleton() {
        if (s_last == this) s_last = nullptr;
    }
    once_singleton(const once_singleton&) = delete;
    once_singleton& operator=(const once_singleton&) = delete;
};
