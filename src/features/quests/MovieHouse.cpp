/*
 * Plays cut-scenes written in Lua: a script runs as a coroutine in a restricted environment, puts
 * actors, walks, camera pans and dialogs on the current map, and yields until the scheduler
 * resumes it. play() hides the normal interface through start(), loads the base text and the
 * script as one chunk and gives the first resume; timeout(), movieActFinished() and resume() bring
 * about the later ones. A finished, failed or skipped scene goes through allEnd(), which gives
 * back the interface, the hero and the camera. While m_resuming is set, the coroutine is on the C
 * stack and its removal is put off.
 */
#include "features/quests/MovieHouse.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <memory>

#include "app/DataCenter.h"
#include "app/ServerNumbers.h"
#include "app/Global.h"
#include "app/Strings.h"
#include "core/CCActionInstant.h"
#include "core/CCActionInterval.h"
#include "core/CCDirector.h"
#include "core/CCScene.h"
#include "core/CCScheduler.h"
#include "ext/CCLuaEngine.h"
#include "ext/CCScriptSupport.h"
#include "features/quests/movie/DialogScene.h"
#include "features/quests/movie/MovieShader.h"
#include "features/quests/movie/MovieShake.h"
#include "roles/QuestLinks.h"
#include "features/social/ChatManager.h"
#include "gfx/CCLabelBMFont.h"
#include "gfx/CCLabelTTF.h"
#include "hud/MainUIPage.h"
#include "resources/ResManager.h"
#include "roles/CMonster.h"
#include "roles/Effect.h"
#include "roles/HangSettingManager.h"
#include "roles/HeadTitle.h"
#include "roles/Hero.h"
#include "roles/NPC.h"
#include "ui/UIHandle.h"
#include "ui/widgets/UDButton.h"
#include "ui/widgets/UDMoveTo.h"
#include "world/GMapLayer.h"
#include "world/GPathFinder.h"

extern "C" {
#include "lauxlib.h"
#include "lua.h"
#include "luajit.h"
}

USING_NS_CC;

namespace {

constexpr int kBreakoffAll = 0;
constexpr const char* kSkipFallbackFont = "Arial";
constexpr float kSkipFallbackSize = 22;

// A script runs on the main thread from one wait to the next: one that loops without waiting is
// stopped after this many instructions instead of freezing the game. Its code is interpreted (the
// compiler's traces do not see the hook), which costs nothing a cut-scene would notice.
constexpr int kInstructionsPerCheck = 10000;
constexpr int kChecksPerResume = 1000;
// Refilled before each resume, so the limit applies to one stretch between two waits: 1000 checks
// of 10000 instructions, about ten million.
int g_checksLeft = 0;

// A script's own pcall can catch this error, but the counter stays below zero, so the next check
// raises it again until the script stops.
void countInstructions(lua_State* L, lua_Debug*)
{
    if (--g_checksLeft < 0) luaL_error(L, "the script ran %d instructions without waiting",
                                       kInstructionsPerCheck * kChecksPerResume);
}

// What a cut-scene script may reach: the player, points, the waits and a safe part of the base
// library. No files, no loading of code, no debug library, no ffi; and no engine objects it could
// release by hand (texts of a black screen come as a plain table).
constexpr const char* kSandboxGlobals[] = {
    "MovieHouse", "RoleBase", "CCPoint", "ccp", "wait", "waitForActionEnd",
    "assert", "error", "ipairs", "next", "pairs", "pcall", "print", "rawequal", "select", "setmetatable",
    "tonumber", "tostring", "type", "unpack",
};
constexpr const char* kSandboxStringFunctions[] = {
    "byte", "char", "find", "format", "gmatch", "gsub", "len", "lower", "match", "rep", "reverse", "sub", "upper",
};
constexpr const char* kSandboxLibraries[] = {"math", "table"};

// Both indexes must be absolute, because the value pushed in between would shift relative ones. A
// missing field arrives as nil and so leaves no entry.
void copyField(lua_State* L, int from, int to, const char* name) {
    lua_getfield(L, from, name);
    lua_setfield(L, to, name);
}

// Pushes a new table holding a shallow copy of the global table `name` (nil when it is missing).
void pushLibraryCopy(lua_State* L, const char* name, const char* const* only, size_t onlyCount) {
    lua_getglobal(L, name);
    // Exactly one value is left on the stack on either path, so the caller's lua_setfield works
    // without a check.
    if (!lua_istable(L, -1)) return;
    const int library = lua_gettop(L);
    lua_newtable(L);
    const int copy = lua_gettop(L);
    if (only) {
        for (size_t i = 0; i < onlyCount; ++i) copyField(L, library, copy, only[i]);
    } else {
        lua_pushnil(L);
        while (lua_next(L, library) != 0) {
            // lua_next needs its key again for the next round. The stack goes from key, value to
            // key, key, value; lua_settable takes the upper two and leaves the lower key.
            lua_pushvalue(L, -2);
            lua_insert(L, -2);
            lua_settable(L, copy);
        }
    }
    lua_remove(L, library);
}

// Pushes the environment of one play.
// LuaJIT's compiled chunks start with the escape byte of its signature.
bool isCompiledChunk(const std::string& text) { return !text.empty() && text[0] == LUA_SIGNATURE[0]; }

// Leaves one table on the stack. The string, math and table libraries are copied, so a script that
// overwrites string.format changes its own copy and not the table the rest of the game's Lua uses.
void pushSandbox(lua_State* L) {
    lua_newtable(L);
    const int env = lua_gettop(L);
    for (const char* name : kSandboxGlobals) {
        lua_getglobal(L, name);
        lua_setfield(L, env, name);
    }
    pushLibraryCopy(L, "string", kSandboxStringFunctions, std::size(kSandboxStringFunctions));
    lua_setfield(L, env, "string");
    for (const char* name : kSandboxLibraries) {
        pushLibraryCopy(L, name, nullptr, 0);
        lua_setfield(L, env, name);
    }
    // The environment names itself as _G, so _G.x in a script is the script's own global and not
    // one of the engine's.
    lua_pushvalue(L, env);
    lua_setfield(L, env, "_G");
}

int luaWait(lua_State* L) {
    const double seconds = luaL_checknumber(L, 1);
    MovieHouse* house = MovieHouse::existing();
    if (!house) return luaL_error(L, "wait: no cut-scene is playing");
    return house->waitSeconds(L, static_cast<float>(seconds));
}

int luaWaitForActionEnd(lua_State* L) {
    MovieHouse* house = MovieHouse::existing();
    if (!house) return luaL_error(L, "waitForActionEnd: no cut-scene is playing");
    return house->waitForActionEnd(L);
}

CCScheduler* scheduler() { return CCDirector::sharedDirector()->getScheduler(); }

GMapLayer* currentMap() { return Global::Instance()->getMap(); }

// Players and monsters keep their direction on their records.
void setRecordDirection(RoleBase* role, int direction) {
    // Only the low byte is kept: 258 becomes 2, and 255 becomes -1 in the signed field.
    const auto value = static_cast<int8_t>(direction & 0xff);
    if (auto* player = dynamic_cast<PlayerBase*>(role)) {
        player->getInfo()->setDirection(value);
    } else if (auto* monster = dynamic_cast<CMonster*>(role); monster && monster->getInfo()) {
        monster->getInfo()->setDirection(value);
    }
}

bool isPlayerOrMonster(RoleBase* role) {
    return role->getRoleType() == kRoleTypePlayer || role->getRoleType() == kRoleTypeMonster;
}

int16_t clampedShort(float value) {
    // Converting a float outside the target's range is undefined, and clamping does not help a
    // NaN. So 40000 becomes 32767 and a NaN becomes 0.
    if (!std::isfinite(value)) return 0;
    return static_cast<int16_t>(std::clamp(value, -32768.f, 32767.f));
}

// The layer position that puts the point at the window's centre, inside the map's edges.
CCPoint centring(GMapLayer* map, const CCPoint& point) {
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    const CCSize size = map->getContentSize();
    // With a 960 wide window and a 2000 wide map, the layer's x stays between -1040 and 0: point
    // 100 wants 380 and gets 0, point 1900 wants -1420 and gets -1040. A map narrower than the
    // window is held at 0.
    const float x = std::min(0.f, std::max(win.width - size.width, win.width / 2 - point.x));
    const float y = std::min(0.f, std::max(win.height - size.height, win.height / 2 - point.y));
    return CCPoint(x, y);
}

}  // namespace

MovieHouse::MovieHouse() {
    // Both callbacks look the player up when they are called instead of capturing this, so a late
    // call finds no player rather than a dangling pointer.
    questLinks.skipCutScene = [] {
        if (MovieHouse* house = existing()) house->skip();
    };
    CutScene::setActListener([] {
        if (MovieHouse* house = existing()) house->movieActFinished();
    });
}

// The scheduler holds the player while a wait is pending, so nothing is scheduled here; and the
// engine is asked only when a script coroutine is left over.
MovieHouse::~MovieHouse() {
    CutScene::setActListener(nullptr);
    if (m_threadRef >= 0 && m_mainState && m_mainState == engineState()) luaL_unref(m_mainState, LUA_REGISTRYINDEX, m_threadRef);
    for (RoleBase* actor : m_actors) actor->release();
    if (m_shader) m_shader->release();
    if (m_skipButton) m_skipButton->release();
    if (m_panFollow) m_panFollow->release();
}

std::string MovieHouse::shownKey(int movieId) {
    Global* global = Global::Instance();
    // Server and role are part of the key, so each role has its own record of what it saw. Server
    // "s1", role "r9" and movie 7 give "s1r9movie7".
    return global->getCurServ() + global->getCurRole() + "movie" + std::to_string(movieId);
}

bool MovieHouse::hasMovieShown(int movieId) const { return DataCenter::Instance()->getBoolForKey(shownKey(movieId)) != 0; }

std::string MovieHouse::movieFileName(int movieId) {
    char name[32];
    // Pads to two digits without cutting longer numbers: 7 gives movie07.lua, 123 gives
    // movie123.lua.
    std::snprintf(name, sizeof name, "movie%02d.lua", movieId);
    return name;
}

CCPoint MovieHouse::convertPos(const CCPoint& mapPoint) {
    // Script points count y from the map's top, the layer from its bottom: on a 1000 high map y
    // 200 becomes 800. The same subtraction turns it back, which move() uses for its trace.
    GMapLayer* map = currentMap();
    const float height = map ? static_cast<float>(map->getMapHeight()) : 0;
    return CCPoint(mapPoint.x, height - mapPoint.y);
}

bool MovieHouse::isActor(RoleBase* role) const {
    // Compares addresses only and never reads the role, so it can be asked about a pointer the
    // script kept after remove().
    return role && std::find(m_actors.begin(), m_actors.end(), role) != m_actors.end();
}

bool MovieHouse::isLiveRole(RoleBase* role) const {
    // The hero counts even when the script has not made it an actor through hero(). Outside a
    // scene no role counts, which makes the script calls built on this check do nothing.
    return isShowing && role && (isActor(role) || role == Hero::Instance());
}

// ---- the Lua side

lua_State* MovieHouse::engineState() {
    auto* engine = dynamic_cast<CCLuaEngine*>(CCScriptEngineManager::sharedManager()->getScriptEngine());
    return engine ? engine->getLuaStack()->getLuaState() : nullptr;
}

void MovieHouse::installGlobals(lua_State* L) {
    lua_pushcfunction(L, luaWait);
    lua_setglobal(L, "wait");
    lua_pushcfunction(L, luaWaitForActionEnd);
    lua_setglobal(L, "waitForActionEnd");
}

bool MovieHouse::makeThread() {
    dropThread();
    lua_State* L = engineState();
    if (!L) {
        CCLog("MovieHouse: no Lua engine is installed");
        return false;
    }
    // Installed at every play: cheap, and right even when the engine's state was made anew.
    m_mainState = L;
    installGlobals(L);
    // The new thread lies on the main stack until luaL_ref takes it off again, so the engine's
    // stack ends as it began.
    m_thread = lua_newthread(L);
    // Anchored in the registry, so a suspended script is not collected.
    m_threadRef = luaL_ref(L, LUA_REGISTRYINDEX);
    return true;
}

void MovieHouse::dropThread() {
    // The timers go first, also when the coroutine itself must stay a little longer, so that none
    // of them resumes a script that is meant to end.
    scheduler()->unscheduleSelector(schedule_selector(MovieHouse::timeout), this);
    scheduler()->unscheduleSelector(schedule_selector(MovieHouse::resume), this);
    m_waitingForActionEnd = false;
    m_actResumePending = false;
    if (m_resuming) {
        // The coroutine is on the C stack; it goes once its resume returns.
        m_dropAfterResume = true;
        return;
    }
    // A registry reference means something only in the state that issued it. If the engine's state
    // has changed, the number could belong to another object there, so it is just forgotten.
    if (m_threadRef >= 0 && m_mainState == engineState()) luaL_unref(m_mainState, LUA_REGISTRYINDEX, m_threadRef);
    m_threadRef = -1;
    m_thread = nullptr;
}

void MovieHouse::resumeThread() {
    // A second resume from inside the first is refused; a coroutine cannot be resumed while it
    // runs.
    if (!m_thread || m_resuming) return;
    lua_State* thread = m_thread;
    m_resuming = true;
    g_checksLeft = kChecksPerResume;
    lua_sethook(thread, countInstructions, LUA_MASKCOUNT, kInstructionsPerCheck);
    const int status = lua_resume(thread, 0);
    lua_sethook(thread, nullptr, 0, 0);
    m_resuming = false;
    // A yield is an ordinary stop only while the scene still plays and nobody asked for the
    // coroutine to go. A script that called allEnd() and then waits falls through and is dropped
    // here.
    if (status == LUA_YIELD && !m_dropAfterResume && isShowing) return;
    if (status != 0 && status != LUA_YIELD) {
        // The message lives on the coroutine's own stack, so it must be read before dropThread()
        // lets the coroutine go.
        const char* message = lua_tostring(thread, -1);
        CCLog("MovieHouse: %s failed: %s", m_playing.c_str(), message ? message : "(no message)");
    }
    // Both flags are down by now, so this dropThread() releases the coroutine instead of putting
    // it off again.
    m_dropAfterResume = false;
    dropThread();
    // A script that stops or fails without ending its scene must not leave the game covered.
    if (isShowing) {
        if (status == 0) CCLog("MovieHouse: %s ended without allEnd", m_playing.c_str());
        allEnd();
    }
}

int MovieHouse::waitSeconds(lua_State* L, float seconds) {
    if (!m_thread || L != m_thread || !isShowing) return luaL_error(L, "wait: not inside the running cut-scene");
    // Scheduling a selector that is already scheduled only updates its interval in CCScheduler, so
    // the old timer has to go or the new delay would be lost.
    scheduler()->unscheduleSelector(schedule_selector(MovieHouse::timeout), this);
    // Written as a negated comparison so that a NaN also becomes 0, like negative values.
    if (!(seconds > 0)) seconds = 0;
    // Interval 0, no repeats and the wait as the delay: the timer fires once.
    scheduler()->scheduleSelector(schedule_selector(MovieHouse::timeout), this, 0, 0, seconds, false);
    // In this Lua, lua_yield may only be called as the return expression of a C function, so the
    // result is passed straight up through luaWait().
    return lua_yield(L, 0);
}

int MovieHouse::waitForActionEnd(lua_State* L) {
    if (!m_thread || L != m_thread || !isShowing) return luaL_error(L, "waitForActionEnd: not inside the running cut-scene");
    if (m_actFinished) {
        // The act ended before the script asked: go on at once.
        m_actFinished = false;
        return 0;
    }
    m_waitingForActionEnd = true;
    return lua_yield(L, 0);
}

void MovieHouse::timeout(float) {
    // The script goes on in a second timer, so a wait lasts its seconds plus kResumeDelay.
    scheduler()->unscheduleSelector(schedule_selector(MovieHouse::resume), this);
    scheduler()->scheduleSelector(schedule_selector(MovieHouse::resume), this, 0, 0, kResumeDelay, false);
}

void MovieHouse::resume(float) {
    // Lowered before the script runs, so the ends of acts it starts in this stretch are counted
    // again.
    m_actResumePending = false;
    resumeThread();
}

void MovieHouse::movieActFinished() {
    // The end that wakes the script is the one it waited for; others before its resume are old.
    if (!isShowing || m_actResumePending) return;
    m_actFinished = true;
    // When nobody waits yet, the end stays noted in m_actFinished and the next waitForActionEnd()
    // returns at once. When the script does wait, the end is used up here, so it cannot also
    // satisfy a later wait.
    if (!m_waitingForActionEnd) return;
    m_waitingForActionEnd = false;
    m_actFinished = false;
    m_actResumePending = true;
    // Resumed from the scheduler, not from inside the action or touch that ended the act: the
    // script may stop that very action.
    scheduler()->unscheduleSelector(schedule_selector(MovieHouse::resume), this);
    scheduler()->scheduleSelector(schedule_selector(MovieHouse::resume), this, 0, 0, 0, false);
}

// ---- playing

void MovieHouse::doByMovieId(int movieId) {
    if (isShowing) {
        CCLog("MovieHouse::doByMovieId - movie %d refused: a cut-scene is playing", movieId);
        return;
    }
    // Noted before playing, so a movie that fails or is skipped also counts as shown and
    // playFromServer() does not start it again.
    DataCenter::Instance()->setBoolForKey(true, shownKey(movieId));
    play(movieFileName(movieId));
}

bool MovieHouse::playFromServer(const std::string& text) {
    // The whole text must be a movie number; anything else names no movie.
    if (text.empty() || text.size() > 6 || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        CCLog("MovieHouse: no movie for \"%s\"", text.c_str());
        return false;
    }
    // At most six digits reach this line, so the value is 999999 at most and std::stoi cannot
    // throw.
    const int movieId = std::stoi(text);
    if (hasMovieShown(movieId) || isShowing) return false;
    if (UIHandle* root = UIHandle::existing()) root->closeViews();
    CCLog("dialogSecneKey:%s", text.c_str());
    doByMovieId(movieId);
    // False also when the script failed or came to its end within its first stretch, since
    // allEnd() has then already run.
    return isShowing;
}

void MovieHouse::dofile(const std::string& fileName) {
    if (isShowing) return;
    // Takes plain file names only: "movie03.lua" plays, "a/movie03.lua" is refused. Unlike
    // doByMovieId(), this way in leaves no mark that the movie was shown.
    if (fileName.empty() || fileName.find('/') != std::string::npos || fileName.find('\\') != std::string::npos ||
        fileName.find("..") != std::string::npos) {
        CCLog("MovieHouse::dofile - refused name \"%s\"", fileName.c_str());
        return;
    }
    play(fileName);
}

void MovieHouse::start() {
    if (MainUIPage* page = MainUIPage::existing()) page->setVisible(false);
    if (UIHandle* root = UIHandle::existing()) root->setVisible(false);
    if (HangSettingManager* hang = HangSettingManager::existing(); hang && hang->isHanging()) hang->stopHangByClient();
    Global::Instance()->breakoffByAction(kBreakoffAll);

    CCScene* scene = CCDirector::sharedDirector()->getRunningScene();
    m_shader = MovieShader::create();
    // The player keeps its own reference beside the scene's, so the pointer stays valid if the
    // scene goes away first; allEnd() gives it back.
    m_shader->retain();
    if (scene) scene->addChild(m_shader);

    m_skipButton = UDButton::create();
    m_skipButton->retain();
    m_skipButton->setContentSize(CCSize(kSkipButtonWidth, kSkipButtonHeight));
    m_skipButton->setTouchRect(CCRect(0, 0, kSkipButtonWidth, kSkipButtonHeight));
    m_skipButton->setTouchPriority(kSkipButtonPriority);
    m_skipButton->registerCallFunc(this, callfunc_selector(MovieHouse::skip));
    const CCSize overlay = m_shader->getContentSize();
    m_skipButton->setPosition(CCPoint(overlay.width - kSkipButtonInset, overlay.height - kSkipButtonInset));
    const char* caption = Strings::shared()->strForKey(kSkipTextKey);
    CCNode* label = CCLabelBMFont::create(caption, kSkipFont);
    if (!label) label = CCLabelTTF::create(caption, kSkipFallbackFont, kSkipFallbackSize);
    if (label) {
        label->setAnchorPoint(CCPoint(0.5f, 0.5f));
        label->setPosition(CCPoint(kSkipButtonWidth / 2, kSkipButtonHeight / 2));
        m_skipButton->addChild(label);
    }
    if (scene) scene->addChild(m_skipButton, 1);

    isShowing = true;
    // npc() and monster() count up from here, so the actors of each play are numbered from 1.
    m_actorCounter = 0;
    m_actFinished = false;
    m_waitingForActionEnd = false;
}

void MovieHouse::play(const std::string& fileName) {
    m_playing = fileName;
    start();
    CCLog("MovieHouse::doByMovieId - movie id : %s", fileName.c_str());
    // Read once and kept for later plays; while it is still empty, the next play tries again.
    if (m_baseText.empty()) m_baseText = ResManager::shared()->readMovieScript(kBaseScript);
    std::string script = ResManager::shared()->readMovieScript(fileName);
    // The base text is put in front of the script, and the sandbox offers no require, so that line
    // is cut out together with everything above it. When no newline follows it, nothing is left
    // and the script is reported as empty.
    const size_t require = script.find(kBaseRequire);
    if (require != std::string::npos) {
        const size_t lineEnd = script.find('\n', require);
        script = lineEnd == std::string::npos ? std::string() : script.substr(lineEnd + 1);
    }
    if (script.empty()) {
        CCLog("MovieHouse: %s is missing or empty", fileName.c_str());
        allEnd();
        return;
    }
    // LuaJIT does not check bytecode: a compiled chunk could leave the sandbox, so only text plays.
    if (isCompiledChunk(script) || isCompiledChunk(m_baseText)) {
        CCLog("[ERROR] MovieHouse: %s is compiled Lua; only script text is played", fileName.c_str());
        allEnd();
        return;
    }
    if (!makeThread()) {
        allEnd();
        return;
    }
    // A newline between them, so the base's last line never runs into the script's first.
    const std::string chunk = m_baseText + "\n" + script;
    // The leading "=" makes Lua print the name as it is in its messages. The line numbers in them
    // count from the top of the base text, not of the script file.
    const std::string chunkName = "=" + fileName;
    // Mode "t" makes the loader itself refuse bytecode, in addition to the check above.
    if (luaL_loadbufferx(m_thread, chunk.data(), chunk.size(), chunkName.c_str(), "t") != 0) {
        const char* message = lua_tostring(m_thread, -1);
        CCLog("MovieHouse: %s does not compile: %s", fileName.c_str(), message ? message : "(no message)");
        dropThread();
        allEnd();
        return;
    }
    // Turns the compiler off for the loaded function and the functions nested in it, so that the
    // instruction hook gets its turns. It expects the chunk on top of the stack and so comes
    // before the sandbox is pushed.
    luaJIT_setmode(m_thread, -1, LUAJIT_MODE_ALLFUNC | LUAJIT_MODE_OFF);
    pushSandbox(m_thread);
    // Takes the environment off the stack and leaves the chunk alone there, as the first
    // lua_resume needs it. Functions the chunk creates inherit the environment.
    lua_setfenv(m_thread, -2);
    resumeThread();
}

void MovieHouse::skip() {
    // Goes on without a scene when a coroutine is left over, so that it is still dropped.
    if (!isShowing && m_threadRef < 0) return;
    dropThread();
    allEnd();
    // Removed last: isShowing is false by now, so an act end reported while the dialog goes is
    // ignored.
    removeDialog();
}

void MovieHouse::removeDialog() {
    CCScene* scene = CCDirector::sharedDirector()->getRunningScene();
    if (CCNode* dialog = scene ? scene->getChildByTag(kDialogTag) : nullptr) dialog->removeFromParentAndCleanup(true);
}

void MovieHouse::allEnd() {
    if (!isShowing) {
        dropThread();
        return;
    }
    CCScene* scene = CCDirector::sharedDirector()->getRunningScene();
    // Without a running scene the overlay and the button are not taken off their parent; only the
    // player's own reference is given up.
    const bool running = scene && scene->isRunning();
    if (m_shader) {
        if (running) m_shader->removeFromParentAndCleanup(true);
        m_shader->autorelease();
        m_shader = nullptr;
    }
    if (m_skipButton) {
        if (running) m_skipButton->removeFromParentAndCleanup(true);
        // The button may be inside its own touch handler (its tap skips): it goes at the frame's end.
        m_skipButton->autorelease();
        m_skipButton = nullptr;
    }
    if (MainUIPage* page = MainUIPage::existing()) page->setVisible(true);
    if (UIHandle* root = UIHandle::existing()) root->setVisible(true);

    Hero* hero = Hero::Instance();
    if (hero) {
        // The hero survives the scene, so walk, state, act and actor mark are put back by hand;
        // the other actors just leave the map.
        hero->getMoveManager()->stopMove();
        hero->setState(kRoleStateStand);
        hero->setMovieAct(kActNone);
        hero->setIsActor(false);
    }
    // The list is emptied first: an actor leaving the map may call back into the player.
    std::vector<RoleBase*> actors;
    actors.swap(m_actors);
    for (RoleBase* actor : actors) {
        if (actor != hero) actor->removeFromParentAndCleanup(true);
        actor->release();
    }
    // Lowered after the actors have left. An act end reported meanwhile is wiped by the next
    // lines, and a resume it scheduled is cancelled by the dropThread() at the end.
    isShowing = false;
    m_waitingForActionEnd = false;
    m_actFinished = false;
    if (hero) {
        if (HeadTitle* title = hero->getTitleLabel()) title->removeChatBubble();
    }
    if (m_panFollow) {
        m_panFollow->release();
        m_panFollow = nullptr;
    }
    followHero();
    // A script that ends its scene runs no further: its coroutine goes at its next stop.
    dropThread();
}

void MovieHouse::followHero() {
    GMapLayer* map = currentMap();
    if (!map) return;
    // The camera is an action on the map layer. A pan or follow still running would compete with
    // the new follow for the layer's position, so all of them stop first.
    map->stopAllActions();
    Hero* hero = Hero::Instance();
    if (!hero) return;
    const CCRect bounds(0, 0, static_cast<float>(map->getMapWidth()), static_cast<float>(map->getMapHeight()));
    if (UDFollow* follow = UDFollow::create(hero, bounds, CCPoint(0, GMapLayer::kHeroViewOffsetY))) map->runAction(follow);
}

// ---- the script interface

void MovieHouse::addActor(RoleBase* role) {
    // This reference is paired with the release in remove(), allEnd() or the destructor, and keeps
    // an actor valid while it is listed.
    role->retain();
    m_actors.push_back(role);
}

// Called as a new act begins: it also forgets an earlier act's end, which would otherwise let the
// next waitForActionEnd() return before the new act is over.
void MovieHouse::resetMovieActs() {
    for (RoleBase* actor : m_actors) actor->setMovieAct(kActNone);
    m_actFinished = false;
}

RoleBase* MovieHouse::hero() {
    if (!isShowing) return nullptr;
    Hero* hero = Hero::Instance();
    if (!hero) return nullptr;
    // A script may ask for the hero repeatedly; it is listed once, so remove() takes it out
    // completely.
    if (!isActor(hero)) addActor(hero);
    hero->setIsActor(true);
    return hero;
}

RoleBase* MovieHouse::npc(const std::string& name, int look, const CCPoint& point) {
    if (!isShowing) return nullptr;
    GMapLayer* map = currentMap();
    if (!map) {
        CCLog("MovieHouse::npc - no map for %s", name.c_str());
        return nullptr;
    }
    auto record = std::make_unique<ClientNPC>();
    // NPCs and monsters share this counter, so no two actors of a play get the same number.
    record->id = ++m_actorCounter;
    record->name = name;
    record->headName = name;
    record->appearance = static_cast<int8_t>(look & 0xff);
    record->questState = 0;
    return placeActor(NPC::create(std::move(record)), map, point);
}

RoleBase* MovieHouse::monster(const std::string& name, int monsterType, const CCPoint& point, int direction) {
    if (!isShowing) return nullptr;
    GMapLayer* map = currentMap();
    if (!map) {
        CCLog("MovieHouse::monster - no map for %s", name.c_str());
        return nullptr;
    }
    auto record = std::make_unique<Monster>();
    record->setId(++m_actorCounter);
    record->setName(name);
    record->setMonsterType(static_cast<int8_t>(monsterType & 0xff));
    record->setPoliticalCamp(kActorCamp);
    record->setDirection(static_cast<int8_t>(direction & 0xff));
    record->setState(0);
    return placeActor(CMonster::create(std::move(record)), map, point);
}

RoleBase* MovieHouse::placeActor(RoleBase* actor, GMapLayer* map, const CCPoint& point) {
    if (!actor) return nullptr;
    // Marked first: the role registry leaves actors out as they enter the map.
    actor->setIsActor(true);
    // The point is used as a layer position without conversion, while move() and effect() take map
    // points and convert them.
    actor->setPosition(point);
    map->addChild(actor, servernum::zOrderForY(point.y));
    addActor(actor);
    return actor;
}

void MovieHouse::remove(RoleBase* role) {
    if (!isActor(role)) return;
    m_actors.erase(std::find(m_actors.begin(), m_actors.end(), role));
    // The hero only stops acting: it stays on its map.
    if (role == Hero::Instance()) {
        role->setIsActor(false);
        role->setMovieAct(kActNone);
    } else {
        role->removeFromParentAndCleanup(true);
    }
    // Released last: the list's reference keeps the role alive while it is taken off its map.
    role->release();
}

void MovieHouse::move(RoleBase* role, const CCPoint& mapPoint) {
    if (!isLiveRole(role)) return;
    const CCPoint target = convertPos(mapPoint);
    // Comes before the walk act is set, because it clears the acts of all listed actors, this role
    // included.
    resetMovieActs();
    role->setMovieAct(kActWalk);
    if (Hero* hero = Hero::Instance(); role == hero) {
        MoveManager* walker = hero->getMoveManager();
        walker->moveTo(target, 0);
        if (!walker->isMoving()) {
            // Already there: nothing walks, so the act is over.
            role->setMovieAct(kActNone);
            movieActFinished();
        }
        return;
    }
    GMapLayer* map = currentMap();
    const CCPoint from = role->getPosition();
    std::vector<CCPoint> path;
    // A free straight line becomes a path of two points; the path finder is asked only when a
    // collision line lies between. Without a map the path stays empty and the act ends below.
    if (map && map->isWaylineIntersectCollisionLine(from, target)) {
        GPathFinder* finder = GPathFinder::create();
        path = finder->findNavigatorPath(map, from, target);
    } else if (map) {
        path = {from, target};
    }
    auto trace = std::make_unique<MoveTrace4Client>();
    trace->roleType = static_cast<int8_t>(role->getRoleType());
    trace->roleId = role->getId();
    const float height = map ? static_cast<float>(map->getMapHeight()) : 0;
    // The trace holds one length fewer than points, with y turned back to map coordinates. On a
    // 100 high map the path (0,0), (30,40), (30,40) gives the points (0,100) and (30,60) and one
    // length, 50; the repeated point is skipped.
    for (size_t i = 0; i < path.size(); ++i) {
        const float length = i == 0 ? 0 : path[i - 1].getDistance(path[i]);
        if (i > 0 && length < 1) continue;  // a point on the last one adds no leg
        trace->xs.push_back(clampedShort(path[i].x));
        trace->ys.push_back(clampedShort(height - path[i].y));
        if (i > 0) trace->segmentLengths.push_back(clampedShort(length));
    }
    if (trace->xs.size() < 2) {
        // No way there (or no way needed): the actor stands and the script goes on.
        if (path.empty()) CCLog("MovieHouse::move - no path for role %d", role->getId());
        role->setMovieAct(kActNone);
        movieActFinished();
        return;
    }
    role->setTrace(std::move(trace));
}

void MovieHouse::faceTo(RoleBase* role, int direction) {
    if (!isLiveRole(role) || !isPlayerOrMonster(role)) return;
    setRecordDirection(role, direction);
}

void MovieHouse::speak(RoleBase* role, const std::string& text, float seconds) {
    if (text.empty() || !isLiveRole(role)) return;
    // An infinite, NaN or negative time becomes 0. Speaking does not touch the act flags here, so
    // it neither starts nor ends an act for waitForActionEnd().
    if (!std::isfinite(seconds) || seconds < 0) seconds = 0;
    ChatManager::Instance()->showMsgOnRoleHead(role, text, seconds);
}

void MovieHouse::attack(RoleBase* attacker, RoleBase* target) {
    if (!isLiveRole(attacker) || attacker->getRoleType() == kRoleTypeNPC) return;
    // The target is optional: with none, or with an NPC, the attacker still strikes but keeps the
    // target and direction it had.
    if (isLiveRole(target) && target->getRoleType() != kRoleTypeNPC) {
        attacker->setTarget(target);
        if (isPlayerOrMonster(attacker)) setRecordDirection(attacker, attacker->getFourDirToTargetPoint(target->getPosition()));
    }
    resetMovieActs();
    attacker->setMovieAct(kActAttack);
    attacker->attack(kAttackKind);
}

// Expects a layer position; the callers convert before they call. A follow from an earlier pan is
// let go first, so that the end of this pan cannot attach the camera to the wrong role.
void MovieHouse::panTo(const CCPoint& point, float speed, CCNode* follow) {
    GMapLayer* map = currentMap();
    if (m_panFollow) {
        m_panFollow->release();
        m_panFollow = nullptr;
    }
    if (!map) {
        movieActFinished();
        return;
    }
    if (auto* role = dynamic_cast<RoleBase*>(follow)) {
        // Held through the pan, since the role may be removed from the scene before the camera
        // arrives; panEnded() gives it back.
        m_panFollow = role;
        role->retain();
    }
    const CCPoint wanted = centring(map, point);
    // This also stops a pan still under way, together with its closing callback, so that pan
    // reports no end of its own.
    map->stopAllActions();
    const float distance = map->getPosition().getDistance(wanted);
    // No usable speed: the camera is there at once.
    if (!(speed > 0) || !std::isfinite(speed) || distance <= 0) {
        map->setPosition(wanted);
        panEnded(map);
        return;
    }
    // Speed is in points per second: 600 points at 300 take 2 seconds.
    map->runAction(CCSequence::createWithTwoActions(CCMoveTo::create(distance / speed, wanted),
                                                    CCCallFuncN::create(this, callfuncN_selector(MovieHouse::panEnded))));
}

void MovieHouse::panEnded(CCNode* mapNode) {
    if (RoleBase* role = m_panFollow) {
        // The member is cleared before the follow starts and the local pointer carries the
        // reference to the release below. shake() ends here too, with no role held, and then only
        // the end is reported.
        m_panFollow = nullptr;
        auto* map = dynamic_cast<GMapLayer*>(mapNode);
        // A role that left this map during the pan is not followed; the camera stays where the pan
        // ended.
        if (map && role->getParent() == map) {
            const CCRect bounds(0, 0, static_cast<float>(map->getMapWidth()), static_cast<float>(map->getMapHeight()));
            if (UDFollow* follow = UDFollow::create(role, bounds, CCPoint(0, kRoleRaise))) map->runAction(follow);
        }
        role->release();
    }
    movieActFinished();
}

void MovieHouse::focusPos(const CCPoint& mapPoint, float speed) {
    if (!isShowing) return;
    resetMovieActs();
    panTo(convertPos(mapPoint), speed, nullptr);
}

void MovieHouse::focusRole(RoleBase* role, float speed) {
    if (!isShowing) return;
    // Only the remembered end is cleared; the actors' acts stay as they are, unlike in focusPos().
    m_actFinished = false;
    if (!isLiveRole(role)) {
        // A call that cannot do its work reports its act as ended, so a script that waits for it
        // is not left suspended.
        movieActFinished();
        return;
    }
    panTo(role->getPosition() + CCPoint(0, kRoleRaise), speed, role);
}

void MovieHouse::shake() {
    if (!isShowing) return;
    m_actFinished = false;
    GMapLayer* map = currentMap();
    // Without this, panEnded() would attach the camera to the role of an earlier pan when the
    // shake is over.
    if (m_panFollow) {
        m_panFollow->release();
        m_panFollow = nullptr;
    }
    if (!map) {
        movieActFinished();
        return;
    }
    map->stopAllActions();
    map->runAction(CCSequence::createWithTwoActions(MovieShake::create(kShakeSeconds, kShakeStrength),
                                                    CCCallFuncN::create(this, callfuncN_selector(MovieHouse::panEnded))));
}

void MovieHouse::dialog(int key) {
    if (!isShowing) return;
    m_actFinished = false;
    CCScene* scene = CCDirector::sharedDirector()->getRunningScene();
    // The dialogs share one tag, so an old one must go first; otherwise a lookup by tag could find
    // the wrong one.
    removeDialog();
    DialogScene* dialog = scene ? DialogScene::createWithKey(key) : nullptr;
    if (!dialog) {
        movieActFinished();
        return;
    }
    dialog->setIsMovieDialog(true);
    scene->addChild(dialog, 0, kDialogTag);
}

void MovieHouse::effect(const std::string& name, const CCPoint& mapPoint) {
    if (!isShowing) return;
    GMapLayer* map = currentMap();
    if (name.empty() || !map) return;
    Effect* made = Effect::create(name);
    if (!made) return;
    const CCPoint at = convertPos(mapPoint);
    // Depth comes from the converted y, the same rule placeActor() uses, so effects and actors
    // sort together. An effect touches no act flags, so a script that needs its length uses
    // wait().
    made->addToMap(map, at, servernum::zOrderForY(at.y));
}

void MovieHouse::effectOnRole(const std::string& name, RoleBase* role) {
    if (name.empty() || !isLiveRole(role)) return;
    if (Effect* made = Effect::create(name)) made->addToRole(role);
}

void MovieHouse::effectFly(const std::string& name, const CCPoint& mapStart, RoleBase* role) {
    GMapLayer* map = currentMap();
    if (name.empty() || !map || !isLiveRole(role)) return;
    const CCPoint start = convertPos(mapStart);
    const CCPoint origin = start + CCPoint(0, kRoleRaise);
    // Aims at the middle of the role's height: a role at y 300 with a 120 high bounding box is hit
    // at 360.
    const CCPoint target = role->getPosition() + CCPoint(0, role->getMaxBounding().size.height / 2);
    Effect* made = Effect::create(name, origin, target);
    if (!made) return;
    made->setAttackTarget(role);
    // Placed and sorted by the unraised start point, while the flight itself was given the raised
    // origin.
    made->addToMap(map, start, servernum::zOrderForY(start.y));
}

void MovieHouse::blackScreen(const std::vector<std::string>& texts) {
    if (!isShowing) return;
    resetMovieActs();
    if (!m_shader) {
        // With no overlay to write on, the act counts as over at once.
        movieActFinished();
        return;
    }
    m_shader->addSubtitles(texts);
}
