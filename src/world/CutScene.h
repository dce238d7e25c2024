#pragma once

// The running cut-scene as the scene and its roles see it. The cut-scene player sets the flag while
// a script runs and installs where an actor's finished act goes, so the roles need not know it.
class CutScene {
public:
    // True while a cut-scene script runs: roles that are not actors hide, and broadcast skills wait.
    static inline bool isShowing = false;

    static void setActListener(void (*listener)()) { s_actListener = listener; }

    // An actor finished the act (walk, attack, death) the script may be waiting for.
    static void actFinished()
    {
        if (isShowing && s_actListener) s_actListener();
    }

private:
    static inline void (*s_actListener)() = nullptr;
};
