// The cut-scene player: one object that runs a story script at a time on a Lua coroutine and
// offers it the script interface (actors, walks, attacks, talk, camera, effects, subtitles and
// story dialogues). Each movie plays at most once per player on a device.
#pragma once
#include <string>
#include <vector>

#include "app/Singleton.h"
#include "core/CCGeometry.h"
#include "core/CCObject.h"
#include "world/CutScene.h"

extern "C" {
struct lua_State;
}

namespace cocos2d {
class CCNode;
}  // namespace cocos2d

class GMapLayer;
class RoleBase;
class MovieShader;
class UDButton;

class MovieHouse : public cocos2d::CCObject, public Utility::Singleton<MovieHouse> {
    friend class Utility::Singleton<MovieHouse>;

public:
    // The running scene's child that is the open story dialogue.
    static constexpr int kDialogTag = 3;
    static constexpr int kSkipButtonPriority = -150;
    static constexpr float kSkipButtonWidth = 120;
    static constexpr float kSkipButtonHeight = 40;
    static constexpr float kSkipButtonInset = 50;
    static constexpr const char* kSkipTextKey = "skip";
    static constexpr const char* kSkipFont = "font/font_button.fnt";
    static constexpr const char* kBaseScript = "base.lua";
    static constexpr const char* kBaseRequire = "require \"data/scene/base\"";
    static constexpr float kRoleRaise = 40;
    static constexpr float kShakeSeconds = 1;
    static constexpr float kShakeStrength = 8;
    static constexpr float kResumeDelay = 0.001f;
    // Scripted monsters belong to no side; an attack plays the attack animation of this kind.
    static constexpr int8_t kActorCamp = 99;
    static constexpr char kAttackKind = 3;
    // Actors of the script walk, attack, or do neither.
    enum MovieAct : char { kActNone = 0, kActAttack = 1, kActWalk = 2 };

    // True while a cut-scene plays.
    static inline bool& isShowing = CutScene::isShowing;

    static MovieHouse* shared() { return Instance(); }

    // The per-player flag: server text, role text, "movie", then the id in decimal.
    static std::string shownKey(int movieId);
    bool hasMovieShown(int movieId) const;
    // "movie%02d.lua".
    static std::string movieFileName(int movieId);
    // Map coordinates (y down from the top) to the map layer's (y up).
    static cocos2d::CCPoint convertPos(const cocos2d::CCPoint& mapPoint);

    // Plays the movie once for this player: the flag is set before anything shows. Refused while
    // another cut-scene runs.
    void doByMovieId(int movieId);
    // The server's operation text names the movie in decimal; a movie already shown plays nothing.
    // True when it started.
    bool playFromServer(const std::string& text);
    // Plays a script of the scene package by name, without the flag (debugging and tests). Names
    // with a folder are refused.
    void dofile(const std::string& fileName);
    // Ends the running cut-scene at once (the skip button, leaving the game scene).
    void skip();
    // An actor's walk or attack, a camera pan, a shake, the subtitles or a dialogue ended.
    void movieActFinished();
    // Whether a script waits for the end of an action, and whether the last one already ended.
    bool isWaitingForActionEnd() const { return m_waitingForActionEnd; }
    bool isActFinished() const { return m_actFinished; }
    // Whether a script coroutine exists (it is gone after a skip or the script's end).
    bool hasMovieThread() const { return m_threadRef >= 0; }

    // ---- the script interface; outside a running cut-scene each does nothing
    RoleBase* hero();
    RoleBase* npc(const std::string& name, int look, const cocos2d::CCPoint& point);
    RoleBase* monster(const std::string& name, int monsterType, const cocos2d::CCPoint& point, int direction);
    void remove(RoleBase* role);
    void move(RoleBase* role, const cocos2d::CCPoint& mapPoint);
    void faceTo(RoleBase* role, int direction);
    void speak(RoleBase* role, const std::string& text, float seconds);
    void attack(RoleBase* attacker, RoleBase* target);
    void focusPos(const cocos2d::CCPoint& mapPoint, float speed);
    void focusRole(RoleBase* role, float speed);
    void shake();
    void dialog(int key);
    void effect(const std::string& name, const cocos2d::CCPoint& mapPoint);
    void effectOnRole(const std::string& name, RoleBase* role);
    void effectFly(const std::string& name, const cocos2d::CCPoint& mapStart, RoleBase* role);
    void blackScreen(const std::vector<std::string>& texts);
    void allEnd();
    // Kept for scripts of old; it does nothing and is not exported.
    void dead(RoleBase* role) {}

    // The actors of the running cut-scene (the hero once `hero` was called). A role a script
    // hands back is used only while it is one of them.
    const std::vector<RoleBase*>& getActors() const { return m_actors; }
    bool isActor(RoleBase* role) const;
    bool isLiveRole(RoleBase* role) const;
    MovieShader* getShader() const { return m_shader; }
    UDButton* getSkipButton() const { return m_skipButton; }

    // ---- the script's waits (the global functions `wait` and `waitForActionEnd`)
    // Both yield the coroutine; they return the value the C function hands to Lua.
    int waitSeconds(lua_State* L, float seconds);
    int waitForActionEnd(lua_State* L);
    void timeout(float dt);
    void resume(float dt);

    ~MovieHouse() override;

protected:
    MovieHouse();

private:
    // The engine's Lua state, or null when no Lua engine is installed.
    static lua_State* engineState();
    void installGlobals(lua_State* L);
    bool makeThread();
    void dropThread();
    void start();
    void play(const std::string& fileName);
    void resumeThread();
    void resetMovieActs();
    void panTo(const cocos2d::CCPoint& layerTarget, float speed, cocos2d::CCNode* follow);
    void panEnded(cocos2d::CCNode* map);
    void followHero();
    void removeDialog();
    void addActor(RoleBase* role);
    RoleBase* placeActor(RoleBase* actor, GMapLayer* map, const cocos2d::CCPoint& point);

    std::vector<RoleBase*> m_actors;  // retained
    std::string m_baseText;
    std::string m_playing;  // the script's file name, for the log
    int m_actorCounter = 0;
    MovieShader* m_shader = nullptr;  // retained
    UDButton* m_skipButton = nullptr;  // retained
    lua_State* m_mainState = nullptr;
    lua_State* m_thread = nullptr;
    int m_threadRef = -1;
    bool m_waitingForActionEnd = false;
    // Set by movieActFinished and cleared by every actor command, so an act that ends before the
    // script waits for it is not lost.
    bool m_actFinished = false;
    bool m_actResumePending = false;
    bool m_resuming = false;
    bool m_dropAfterResume = false;
    RoleBase* m_panFollow = nullptr;  // the role a pan ends following
};

// The script interface of the cut-scene player on a Lua state.
int tolua_MyLuaClass_open(lua_State* L);
extern "C" int luaopen_MyLuaClass(lua_State* L);
